#pragma once

#include <string>

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Loads panel.
class TForm07_Belastung : public ui::Form {
public:
    explicit TForm07_Belastung(PanelContext& context);

    PanelContext& context() { return context_; }

    // Moves the panel's group boxes into its accordion panel, once (filled with the loads panel).
    void DockIntoCategoryPanel() {}
    bool isDocked = false;
    // Applies the chosen load arrangement to the panel and the model (filled with the loads panel).
    void ApplyLoadType() {}
    // First part of every load's name in the load grid, set by the language tables.
    std::string loadNamePrefix;

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::ComboBox& CB_Lasttyp; // load arrangement: single, pair, regular, arbitrary
    ui::Edit& E_VerschibDef;  // displacement range
    ui::CheckBox& ChB_Bemes;
    ui::Label& L_WertYG;
    ui::Label& L_WertYQ;
    ui::Label& Label3;
    ui::Label& Label4;
    ui::Label& Label5;
    ui::Label& Label6;
    ui::Edit& E_WertYG;
    ui::Edit& E_WertYQ;
    ui::Label& L_Lastabst;
    ui::Label& Label1;
    ui::Edit& E_Lastabst;
    ui::Label& L_AnzahlLast;
    ui::Label& Label2;
    ui::Edit& E_AnzahlLast;
    ui::CheckBox& ChB_VerschibDef;
    ui::CheckBox& ChB_Dynam;
    ui::Label& L_Lastwechselzahl;
    ui::Label& Label7;
    ui::Edit& E_Lastwechselzahl;
    ui::Label& L_Lastschwingbreite;
    ui::Label& Label13;
    ui::Label& Label14;
    ui::Edit& E_Lastschwingbreite;
    ui::CheckBox& ChB_Brandbelastung07;
    ui::Label& L_FeuerWiderStDauer;
    ui::ComboBox& CB_FeuerWiderStDauer;
    ui::Label& L_BeflammRichtung;
    ui::ComboBox& CB_BeflammRichtung;
    ui::StringGrid& StrGrid;
};
