#pragma once

#include "platform/ui/Form.h"

class App;

// Dimension panel of bracket variant 3.
class TForm09_3_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_3_Konsolenabmessungen(App& app);

    App& app() { return app_; }

private:
    App& app_;

public:
    ui::Edit& E_3_Kon_Dx; // sliding tolerance dx of the bracket
};
