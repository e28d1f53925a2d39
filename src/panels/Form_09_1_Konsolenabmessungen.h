#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Dimension panel of bracket variant 1.
class TForm09_1_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_1_Konsolenabmessungen(PanelContext& context);

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::Edit& E_Kon_Dx; // sliding tolerance dx of the bracket
};
