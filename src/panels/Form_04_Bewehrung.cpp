#include "panels/Form_04_Bewehrung.h"

#include "panels/PanelContext.h"

TForm04_Bewehrung::TForm04_Bewehrung(PanelContext& context)
    : ui::Form(context.ui(), "Form04_Bewehrung"), context_(context),
      GrB_Bewehrung(add<ui::GroupBox>("GrB_Bewehrung")),
      RB_Unbewehrter(add<ui::RadioButton>("RB_Unbewehrter", &GrB_Bewehrung)),
      RB_Normal(add<ui::RadioButton>("RB_Normal", &GrB_Bewehrung)),
      RB_Dicht(add<ui::RadioButton>("RB_Dicht", &GrB_Bewehrung)) {
    GrB_Bewehrung.setBounds(0, 0, 340, 84);
    RB_Unbewehrter.setBounds(10, 8, 320, 22);
    RB_Normal.setBounds(10, 32, 320, 22);
    RB_Dicht.setBounds(10, 56, 320, 22);
}
