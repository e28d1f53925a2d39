#pragma once

#include <string>

#include "platform/ui/Form.h"

class PanelContext;

// The results panel of the accordion: designations of the chosen channel and bolt and the
// calculation option, written by the results window.
class TForm08_Ergebnis : public ui::Form {
public:
    explicit TForm08_Ergebnis(PanelContext& context);

    PanelContext& context() { return context_; }

    // Once: the group box moves into the results panel of the accordion, the labels take their
    // places and the panel folds.
    void DockIntoCategoryPanel();
    bool isDocked = false;
    // The designations of the channel and bolt the results window shows, and the calculation
    // option in force.
    void ShowDesignations(const std::string& channel, const std::string& bolt);

private:
    PanelContext& context_;

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_Ergebnis;
    ui::Label& L_Schiene;
    ui::Label& L_Schiene_Bez;
    ui::Label& L_Schraube;
    ui::Label& L_Schraube_Bez;
    ui::Label& L_BerechnungOption;
    ui::Label& L_BerechnungOption_Bez;
};
