#include "texts/ModelTexts.h"

#include <string>

#include "model/ProjectModel.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

struct ModelString {
    const char* key;
    std::string& (*member)(ProjectModel&);
};

constexpr ModelString kModelStrings[] = {
    {"titlePrefix", [](ProjectModel& m) -> std::string& { return m.session.titlePrefix; }},
    {"titleFileSeparator", [](ProjectModel& m) -> std::string& { return m.session.titleFileSeparator; }},
    {"captionFrontView", [](ProjectModel& m) -> std::string& { return m.geometry.captionFrontView; }},
    {"captionTopView", [](ProjectModel& m) -> std::string& { return m.geometry.captionTopView; }},
    {"captionSectionView", [](ProjectModel& m) -> std::string& { return m.geometry.captionSectionView; }},
};

} // namespace

void attachModelTexts(TextStore& store, ProjectModel& model) {
    for (const ModelString& s : kModelStrings)
        store.attach(kMainWindow, s.key, 0, s.member(model));
}
