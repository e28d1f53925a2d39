#pragma once

#include "platform/ui/Form.h"

class PanelContext;

// Loads panel.
class TForm07_Belastung : public ui::Form {
public:
    explicit TForm07_Belastung(PanelContext& context);

    PanelContext& context() { return context_; }

private:
    PanelContext& context_;

public:
    ui::ComboBox& CB_Lasttyp; // load arrangement: single, pair, regular, arbitrary
    ui::Edit& E_VerschibDef;  // displacement range
};
