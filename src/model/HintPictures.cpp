#include "model/HintPictures.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/WindowNames.h"

namespace {

// Ids whose picture is the same in every language.
constexpr std::array<int, 3> kLanguageFree = {71, 72, 73};
constexpr std::array<int, 10> kByLanguage = {21, 31, 32, 33, 41, 42, 51, 61, 74, 75};

// The caption of each worded hint: the caption of the control it explains, or of the fold or
// title that names the thing.
constexpr std::pair<int, HintCaptionRow> kCaptionRows[] = {
    {21, {windows::kChannelBolt.className, "ChB_AbstMont", 0, false}},
    {31, {windows::kConcrete.className, "L_Betongute", 0, false}},
    {32, {windows::kConcrete.className, "L_Vgrund", 0, false}},
    {33, {windows::kConcrete.className, "ChB_Randabstand4", 0, true}},
    {41, {windows::kReinforcement.className, "RB_Normal", 0, false}},
    {42, {windows::kReinforcement.className, "RB_Dicht", 0, false}},
    {51, {windows::kMain.className, "CategoryPanel5", 0, false}},
    {61, {windows::kMain.className, "CategoryPanel6", 0, false}},
    {74, {windows::kLoads.className, "ChB_VerschibDef", 0, true}},
    {75, {windows::kResults.className, "", 21, false}},
};

} // namespace

std::string HintPictureName(int id, int languageIndex) {
    const std::string base = "PngImage_" + std::to_string(id);
    if (std::find(kLanguageFree.begin(), kLanguageFree.end(), id) != kLanguageFree.end()) return base;
    if (std::find(kByLanguage.begin(), kByLanguage.end(), id) == kByLanguage.end()) return {};
    switch (languageIndex) {
    case 0:
        return base + "_De";
    case 1:
        return base + "_En";
    case 3:
        return base + "_Fr";
    default:
        return {};
    }
}

const HintCaptionRow* HintCaptionRowOf(int id) {
    for (const auto& [hint, row] : kCaptionRows)
        if (hint == id) return &row;
    return nullptr;
}
