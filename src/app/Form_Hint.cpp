#include "app/Form_Hint.h"

#include <algorithm>

#include "app/App.h"
#include "model/HintPictures.h"
#include "model/WindowNames.h"
#include "platform/ui/Host.h"

namespace {

constexpr int kChinese = 2;
constexpr int kSize = 256;
constexpr int kCursorGap = 5;

// The start of a window `size` long beside the cursor at `at`, inside [from, from + length):
// after the cursor, before it where the window would run past the end, and pushed inside where
// neither side has room.
int BesideCursor(int at, int from, int length, int size) {
    int start = at + kCursorGap;
    if (start + size > from + length) start = at - kCursorGap - size;
    return std::max(from, std::min(start, from + length - size));
}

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

void TFormHint::PlaceBesideCursor(ui::Point cursor) {
    const ui::Rect area = app_.host().workArea();
    if (area.width <= 0 || area.height <= 0) {
        setLeft(cursor.x + kCursorGap);
        setTop(cursor.y + kCursorGap);
        return;
    }
    setLeft(BesideCursor(cursor.x, area.left, area.width, kSize));
    setTop(BesideCursor(cursor.y, area.top, area.height, kSize));
}
