/*
 * Ties the view captions in the project model to their store keys, using a small table of key and
 * member accessor.
 */
#include "texts/ModelTexts.h"

#include <string>

#include "model/Document.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

struct ModelString {
    const char* key;
    std::string& (*member)(Document&);
};

constexpr ModelString kModelStrings[] = {
    {"captionFrontView", [](Document& m) -> std::string& { return m.geometry.captionFrontView; }},
    {"captionTopView", [](Document& m) -> std::string& { return m.geometry.captionTopView; }},
    {"captionSectionView", [](Document& m) -> std::string& { return m.geometry.captionSectionView; }},
};

} // namespace

void attachModelTexts(TextStore& store, Document& model) {
    // The store keeps the address of each member, so the model must neither move nor die while
    // these keys are still written.
    for (const ModelString& s : kModelStrings)
        store.attach(kMainWindow, s.key, 0, s.member(model));
}
