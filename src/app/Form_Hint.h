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
    // picture held before. The caller places the window (cursor + 5) before it shows.
    void ShowPictureHint(int id, int on);

private:
    App& app_;

public:
    ui::Image& Image_Hint;
};
