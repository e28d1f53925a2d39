#pragma once

#include "platform/ui/Form.h"

class App;

// The splash window: program picture, name and version with a small animation while the main
// window sets itself up. Its timer, running from program start, ends the splash once and brings
// the main window (placed off screen by the start-up) to the top edge of the screen.
class TForm_VideoLaden : public ui::Form {
public:
    explicit TForm_VideoLaden(App& app);

    void FormShow();

private:
    App& app_;
    // The event handlers of the window's controls.
    void Timer_VideoLadenTimer();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Image& Image_Load;
    ui::AnimatedImage& Image_Gif;
    ui::Label& L_ProgName;
    ui::Label& L_Ver;
    ui::Timer& Timer_VideoLaden;
};
