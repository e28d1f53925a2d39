#include "model/HintPictures.h"

#include <algorithm>
#include <array>

namespace {

// Ids whose picture is the same in every language.
constexpr std::array<int, 3> kLanguageFree = {71, 72, 73};
constexpr std::array<int, 10> kByLanguage = {21, 31, 32, 33, 41, 42, 51, 61, 74, 75};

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
