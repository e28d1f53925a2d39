/*
 * Start resets the bar to 0 of 100 and shows the window, Advance adds to the position and End
 * closes it, so steps that sum to 100 fill the bar.
 */
#include "app/Form_ProgressBar.h"

#include "app/App.h"
#include "model/WindowNames.h"

TFormProgressBar::TFormProgressBar(App& app)
    : ui::Form(app.ui(), windows::kProgress.name), app_(app),
      ProgressBar1(add<ui::ProgressBar>("ProgressBar1")) {
    setBorderless(true);
    setCentred(true);
    setBounds(0, 0, 598, 48);
    ProgressBar1.setBounds(0, 0, 598, 48);
}

void TFormProgressBar::Start() {
    ProgressBar1.setMaximum(100);
    ProgressBar1.setPosition(0);
    show();
}

void TFormProgressBar::Advance(int step) {
    ProgressBar1.stepBy(step);
}

void TFormProgressBar::End() {
    close();
}
