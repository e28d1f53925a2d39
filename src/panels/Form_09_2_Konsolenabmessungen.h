#pragma once

#include "platform/ui/Form.h"

class App;

// Dimension panel of bracket variant 2.
class TForm09_2_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_2_Konsolenabmessungen(App& app);

    App& app() { return app_; }

private:
    App& app_;

public:
    ui::Edit& E_2_Kon_Dx; // sliding tolerance dx of the bracket
};
