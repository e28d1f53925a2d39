#pragma once

#include "platform/ui/Form.h"

class App;

// Supplementary (hanger) reinforcement panel.
class TForm05_Zulagebewehrung : public ui::Form {
public:
    explicit TForm05_Zulagebewehrung(App& app);

    App& app() { return app_; }

private:
    App& app_;

public:
    ui::CheckBox& ChB_Zbewehrung;
    ui::ComboBox& CB_Bugelform; // stirrup shape: 0 straight, 1 hooked
    ui::Edit& E_SchenkelLgZ;    // leg length
};
