#pragma once

#include <array>

#include "panels/BindingTable.h"
#include "panels/ControlReset.h"
#include "panels/InputControls.h"
#include "platform/ui/Form.h"

class App;

// The options window: the calculation options of the position and the hint switch. A modal
// dialog shown from the toolbar; it shows and enters the document's options, which the position's
// options row stores.
class TFormOptions : public ui::Form {
public:
    explicit TFormOptions(App& app);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    // The window's bound controls (see panels/OptionsBindings.h).
    static const BindingTable& bindings;

    // The controls from the model, once at start-up.
    void InitControls();
    // The double-serrated bolts box shows the model's option, open to the user's tick or barred
    // (shown only: no handler runs).
    void ShowDoubleSerratedBolts(bool open);
    // The controls show the position's calculation options (a position loaded; shown only: no
    // handler runs).
    void ShowOptions(const Document& m);
    // The user h_ef edit shows the selected profile's working h_ef.
    void ShowUserHef();
    // The hint display of the main window's tool buttons follows hintsEnabled.
    void ApplyHintSetting();
    // The working h_ef of every profile: the user's value (at least the profile's own channel
    // height) while it is on, else the table value of the design rule.
    void SetWorkingHef();

    void FormShow();
    // Return is consumed and moves the focus to the next control.
    void FormKeyPress(char32_t& key);

private:
    App& app_;
    // The event handlers of the window's controls.
    void E_StreckgrenzeExit();
    void ChB_HintEnabClick();
    void ChB_AuslastZulClick();
    void RB_Options1Click();
    void RB_Options2Click();
    void ChB_hefbenutzerdefClick();
    void E_hefbenutzerdefExit();
    void BitBtn_KonfWiederherClick();
    // Writes the position's options row, closes the window and refreshes the drawing.
    void BitBtn_CloseClick();
    // A tick of the user switches the product options over; a tick set in code only mirrors.
    void ChB_DoppelkerbzahnschraubenClick();
    void ChB_maxKcrVClick();

    void layOut();
    void wireEvents();
    // The steps after the window closes, by the close button or the close box.
    void afterClosing();
    // The options the calculation reads, as they were when the window opened.
    struct CalculationOptions {
        float yieldStrength = 0;
        float allowedUtilisation = 0;
        int calculationOption = 0;
        int userHefEnabled = 0;
        float userHef = 0;
        int doubleSerratedBolts = 0;
        int maxKcrVEnabled = 0;
        bool operator==(const CalculationOptions&) const = default;
    };
    CalculationOptions calculationOptions() const;
    CalculationOptions atShow_{};

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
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

public:
    // The findings' marks on the inputs this window shows: each control of a marked input takes the
    // mark's colour, the others their own background.
    void MarkInputs(const InputMarks& marks);

private:
    MarkedControls markedInputs_;
};
