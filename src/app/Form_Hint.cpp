#include "app/Form_Hint.h"

#include <algorithm>
#include <array>

#include "app/App.h"
#include "model/Document.h"
#include "model/WindowNames.h"

namespace {

constexpr int kChinese = 2;
constexpr int kSize = 256;

// Ids whose picture is the same in every language.
constexpr std::array<int, 3> kLanguageFree = {71, 72, 73};
constexpr std::array<int, 10> kByLanguage = {21, 31, 32, 33, 41, 42, 51, 61, 74, 75};

} // namespace

TFormHint::TFormHint(App& app)
    : ui::Form(app.ui(), windows::kHint.name), app_(app), Image_Hint(add<ui::Image>("Image_Hint")) {
    setBorderless(true);
    // The picture sits beside the cursor: it must neither catch the pointer (the input under it
    // would lose its mouse-leave and the window would stay) nor take the keyboard.
    setPassive(true);
    setBounds(0, 0, kSize, kSize);
    Image_Hint.setBounds(0, 0, kSize, kSize);
    Image_Hint.setStretch(true);
    OnShow = [this](ui::Control&) { setBounds(left(), top(), kSize, kSize); };
}

std::string TFormHint::pictureName(int id, int languageIndex) {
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

void TFormHint::ShowPictureHint(int id, int on) {
    const int language = app_.model().settings.languageIndex;
    if (language == kChinese) return;
    if (on != 1) {
        hide();
        return;
    }
    show();
    const std::string name = pictureName(id, language);
    if (!name.empty()) Image_Hint.setPicture(name);
}
