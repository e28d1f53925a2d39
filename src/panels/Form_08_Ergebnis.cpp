/*
 * Builds a small results box with three pairs of caption and value labels and fills in the
 * channel, the bolt and the calculation option. The constructor sets provisional bounds and empty
 * values, docking then moves the box into category panel 8 and lays the labels out once, and
 * ShowDesignations writes the current texts. Docking puts the option number at 176, so
 * ShowDesignations has to run after it for the offset of the language to hold.
 */
#include "panels/Form_08_Ergebnis.h"

#include <algorithm>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/PanelContext.h"

TForm08_Ergebnis::TForm08_Ergebnis(PanelContext& context)
    : ui::Form(context.ui(), windows::kResultsSummary.name), context_(context),
      GrB_Ergebnis(add<ui::GroupBox>("GrB_Ergebnis")), L_Schiene(add<ui::Label>("L_Schiene", &GrB_Ergebnis)),
      L_Schiene_Bez(add<ui::Label>("L_Schiene_Bez", &GrB_Ergebnis)),
      L_Schraube(add<ui::Label>("L_Schraube", &GrB_Ergebnis)),
      L_Schraube_Bez(add<ui::Label>("L_Schraube_Bez", &GrB_Ergebnis)),
      L_BerechnungOption(add<ui::Label>("L_BerechnungOption", &GrB_Ergebnis)),
      L_BerechnungOption_Bez(add<ui::Label>("L_BerechnungOption_Bez", &GrB_Ergebnis)) {
    GrB_Ergebnis.setBounds(0, 0, 340, 130);
    const ui::Font font{"Tahoma", 11, false, false, false, ui::colorDefault};
    for (ui::Label* l : {&L_Schiene, &L_Schiene_Bez, &L_Schraube, &L_Schraube_Bez, &L_BerechnungOption,
                         &L_BerechnungOption_Bez}) {
        l->setFont(font);
        // The positions are provisional, but docking reads the width and height back from the
        // labels, so these sizes carry over.
        l->setBounds(0, 0, 180, 20);
    }
    L_Schiene_Bez.setCaption("");
    L_Schraube_Bez.setCaption("");
    L_BerechnungOption_Bez.setCaption("");
    L_Schiene_Bez.setColor(ui::rgb(128, 255, 128));
    L_Schraube_Bez.setColor(ui::rgb(128, 255, 128));
}

void TForm08_Ergebnis::DockIntoCategoryPanel() {
    // A second call changes nothing, so a panel width that changes later is not picked up here.
    if (isDocked) return;
    PanelServices& services = context_.services();
    services.DockIntoCategoryPanel(8, GrB_Ergebnis);
    // the box fills the panel; before the accordion has its size it keeps its own width
    const int panelWidth = services.CategoryPanelWidth(8);
    // With a box still 340 wide, a designation label at 90 gets max(180, 340 - 90 - 4) = 246.
    const int width = panelWidth > 0 ? panelWidth : GrB_Ergebnis.width();
    GrB_Ergebnis.setBounds(0, 0, width, GrB_Ergebnis.height());
    isDocked = true;
    const std::pair<ui::Label*, ui::Point> places[] = {
        {&L_Schiene, {10, 20}},      {&L_Schiene_Bez, {90, 20}},       {&L_Schraube, {10, 60}},
        {&L_Schraube_Bez, {90, 60}}, {&L_BerechnungOption, {10, 100}}, {&L_BerechnungOption_Bez, {176, 100}}};
    for (const auto& [label, at] : places)
        label->setBounds(at.x, at.y, label->width(), label->height());
    // the designations are long: their labels start right after the short captions and reach the
    // box's right edge
    for (ui::Label* value : {&L_Schiene_Bez, &L_Schraube_Bez})
        value->setBounds(value->left(), value->top(), std::max(value->width(), width - value->left() - 4),
                         value->height());
    services.CollapseCategoryPanel(8);
}

void TForm08_Ergebnis::ShowDesignations(const std::string& channel, const std::string& bolt) {
    L_Schiene_Bez.setCaption(channel);
    L_Schraube_Bez.setCaption(bolt);
    // far enough right that the option number clears its caption in the panel's face
    constexpr int optionLeft[] = {184, 158, 106};
    // An index outside 0 to 2 would read past the table, so the label then stays where it is;
    // index 1 moves it to 158.
    if (const int32_t language = context_.services().languageIndex(); language >= 0 && language <= 2)
        L_BerechnungOption_Bez.setLeft(optionLeft[language]);
    // Any stored option other than 2, including 0, is shown as 1.
    L_BerechnungOption_Bez.setCaption(context_.model().input.calculationOption == 2 ? "2" : "1");
}
