#pragma once

#include "platform/ui/Form.h"

// The project-data dialog: title, component, office, person in charge, date.
class PanelContext;

class TForm01_Projektdaten : public ui::Form {
public:
    explicit TForm01_Projektdaten(ui::UiContext& ui);
    explicit TForm01_Projektdaten(PanelContext& context);

    ui::Edit& E_Bauvorhaben;
    ui::Edit& E_Bauteil;   // never shown
    ui::Edit& M_BuroFirma; // several lines, joined by line breaks
    ui::Edit& E_Bearbeiter;
    ui::Edit& E_Datum;
};
