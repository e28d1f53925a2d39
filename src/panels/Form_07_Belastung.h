#pragma once

#include "platform/ui/Form.h"

class App;

// Loads panel.
class TForm07_Belastung : public ui::Form {
public:
    explicit TForm07_Belastung(App& app);

    App& app() { return app_; }

private:
    App& app_;

public:
    ui::ComboBox& CB_Lasttyp; // load arrangement: single, pair, regular, arbitrary
    ui::Edit& E_VerschibDef;  // displacement range
};
