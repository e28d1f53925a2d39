#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Loads panel.
class TForm07_Belastung : public ui::Form {
public:
    explicit TForm07_Belastung(PanelContext& context);

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::ComboBox& CB_Lasttyp; // load arrangement: single, pair, regular, arbitrary
    ui::Edit& E_VerschibDef;  // displacement range
};
