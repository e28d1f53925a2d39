#pragma once

#include "platform/ui/Form.h"

class App;

// The options window: the calculation options of the position and the hint switch.
class TFormOptions : public ui::Form {
public:
    explicit TFormOptions(App& app);

    // The controls from the model, once at start-up (filled with the options window).
    void InitControls() {}
    // The hint display of the main window's tool buttons follows hintsEnabled.
    void ApplyHintSetting();

private:
    App& app_;

public:
    ui::PageControl& PageControl1;
    ui::TabSheet& TabSheet1;
    ui::Label& L_Streckgrenze;
    ui::Edit& E_Streckgrenze;
    ui::CheckBox& ChB_HintEnab;
    ui::CheckBox& ChB_AuslastZul;
    ui::GroupBox& GB_Options;
    ui::RadioButton& RB_Options1;
    ui::RadioButton& RB_Options2;
    ui::CheckBox& ChB_hefbenutzerdef;
    ui::Edit& E_hefbenutzerdef;
    ui::CheckBox& ChB_Doppelkerbzahnschrauben;
    ui::CheckBox& ChB_maxKcrV;
    ui::Button& BitBtn_KonfWiederher;
    ui::Button& BitBtn_Close;
};
