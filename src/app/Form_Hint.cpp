#include "app/Form_Hint.h"

#include "app/App.h"
#include "model/HintPictures.h"
#include "model/WindowNames.h"

namespace {

constexpr int kChinese = 2;
constexpr int kSize = 256;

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

void TFormHint::ShowPictureHint(int id, int on) {
    const int language = app_.settings().languageIndex;
    if (language == kChinese) return;
    if (on != 1) {
        hide();
        return;
    }
    show();
    const std::string name = HintPictureName(id, language);
    if (!name.empty()) Image_Hint.setPicture(name);
}
