#include "model/ShowingDocument.h"

#include <algorithm>
#include <vector>

namespace {

// The documents being shown now, once per mark (a program has one document; tests run several
// programs one after another).
std::vector<const Document*>& shown() {
    static std::vector<const Document*> documents;
    return documents;
}

} // namespace

ShowingDocument::ShowingDocument(const Document& m) : m_(&m) {
    shown().push_back(m_);
}

ShowingDocument::~ShowingDocument() {
    auto& documents = shown();
    if (const auto it = std::find(documents.rbegin(), documents.rend(), m_); it != documents.rend())
        documents.erase(std::next(it).base());
}

bool documentBeingShown(const Document& m) {
    const auto& documents = shown();
    return std::find(documents.begin(), documents.end(), &m) != documents.end();
}
