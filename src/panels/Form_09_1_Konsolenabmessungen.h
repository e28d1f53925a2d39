#pragma once

#include "platform/ui/Form.h"

class App;

// Dimension panel of bracket variant 1.
class TForm09_1_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_1_Konsolenabmessungen(App& app);

    App& app() { return app_; }

private:
    App& app_;

public:
    ui::Edit& E_Kon_Dx; // sliding tolerance dx of the bracket
};
