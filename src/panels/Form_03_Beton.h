#pragma once

#include "panels/BindingTable.h"
#include "platform/ui/Form.h"

class PanelContext;

// Concrete panel: member, concrete class and edge distances.
class TForm03_Beton : public ui::Form {
public:
    explicit TForm03_Beton(PanelContext& context);

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable bindings;

private:
    PanelContext& context_;

public:
    ui::Edit& E_fck;
    ui::Edit& E_fckcube;
    ui::Edit& E_Betongute;
    // Edges: 4 = C1,1, 3 = C1,2, 1 = C2,1, 2 = C2,2.
    ui::CheckBox& ChB_Randabstand1;
    ui::CheckBox& ChB_Randabstand2;
    ui::CheckBox& ChB_Randabstand3;
    ui::CheckBox& ChB_Randabstand4;
    ui::Edit& E_Randabstand3;
    ui::Edit& E_Randabstand4;
};
