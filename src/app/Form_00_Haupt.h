#pragma once

#include "platform/ui/Form.h"

class App;

// The main window.
class TForm00_Haupt : public ui::Form {
public:
    explicit TForm00_Haupt(App& app);

    App& app() { return app_; }

private:
    App& app_;
};
