#pragma once

#include <string>

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Channel and bolt panel: channel material, profile and bolt lists.
class TForm02_SchieneSchraube : public ui::Form {
public:
    explicit TForm02_SchieneSchraube(PanelContext& context);

    PanelContext& context() { return context_; }

    // Moves the panel's group boxes into its accordion panel, once (filled with the channel panel).
    void DockIntoCategoryPanel() {}
    bool isDocked = false;
    // List handlers and the Z41/22 untick routine (filled with the channel panel).
    void CB_MaterialChange() {}
    void CB_DurchmesserChange() {}
    void UntickZ4122Channel() {}

    // The window's bound controls, one row each.
    static const BindingTable bindings;

    // Item texts of the lists, set by the language tables.
    std::string allChannelsText;
    std::string materialTextGalvanised;
    std::string materialTextStainless;

private:
    PanelContext& context_;

public:
    ui::ComboBox& CB_Material;
    ui::ComboBox& CB_Schienenprofil;
    ui::ComboBox& CB_Werkstoffgute;
    ui::ComboBox& CB_Durchmesser;
    ui::CheckBox& ChB_AbstMont;
    ui::ComboBox& CB_TypLange;
    ui::ComboBox& CB_Lange;
    ui::Edit& E_Lange;
    ui::CheckBox& ChB_AnzahlAnker;
    ui::Edit& E_AnzahlAnker;
    ui::Edit& E_Anbauteildicke;
    ui::Edit& E_Abstand;
    ui::Edit& E_Einspanngrad;
    ui::CheckBox& ChB_Langloch;
    ui::Edit& E_Zahnschebendicke;
    ui::Edit& E_KonsoleEinspanngrad;
    ui::CheckBox& ChB_VIRN_Plus;
    ui::CheckBox& ChB_VIRN_Z4122;
};
