#pragma once

#include "platform/ui/Form.h"

class App;

// The results window, shown modally by the design calculation. Its contents (profile rows, results
// tree, confirm button) come with the input panels.
class TFormErgebnis : public ui::Form {
public:
    explicit TFormErgebnis(App& app);

    App& app() { return app_; }

private:
    App& app_;
};
