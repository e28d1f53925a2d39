#include "texts/ModelTexts.h"

#include <string>

#include "model/ProjectModel.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

struct ModelString {
    const char* key;
    std::string ProjectModel::*member;
};

constexpr ModelString kModelStrings[] = {
    {"titlePrefix", &ProjectModel::titlePrefix},
    {"titleFileSeparator", &ProjectModel::titleFileSeparator},
    {"captionFrontView", &ProjectModel::captionFrontView},
    {"captionTopView", &ProjectModel::captionTopView},
    {"captionSectionView", &ProjectModel::captionSectionView},
};

} // namespace

void attachModelTexts(TextStore& store, ProjectModel& model) {
    for (const ModelString& s : kModelStrings)
        store.attach(kMainWindow, s.key, 0, model.*(s.member));
}
