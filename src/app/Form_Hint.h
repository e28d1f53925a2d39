#pragma once

#include <string>

#include "platform/ui/Form.h"

class App;

// The picture hint: a small borderless window beside the cursor that shows a picture of what
// the input under the mouse means. One window serves every input.
class TFormHint : public ui::Form {
public:
    explicit TFormHint(App& app);

    // on 1 shows the window with the picture of the id (in the interface language); any other
    // value hides it. Nothing at all happens with the Chinese interface. An unknown id shows the
    // picture held before. The caller places the window (PlaceBesideCursor) before it shows.
    void ShowPictureHint(int id, int on);

    // Places the window beside the cursor at `cursor` (screen pixels), whole inside the screen's
    // area for windows: 5 px right of and below it, left of it where the area has no room at
    // the right, above it where the area has no room below.
    void PlaceBesideCursor(ui::Point cursor);

private:
    App& app_;

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Image& Image_Hint;
};
