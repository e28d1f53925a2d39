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
};
