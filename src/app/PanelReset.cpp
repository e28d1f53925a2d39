#include "app/PanelReset.h"

#include <algorithm>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_3_Konsolenabmessungen.h"
#include "panels/PanelContext.h"
#include "panels/ReinforcementChoices.h"
#include "panels/RuleViews.h"
#include "platform/ui/Form.h"
#include "platform/ui/NumberEntry.h"

namespace {

using Op = PanelResetRow::Op;

constexpr int kEditPrecision = 6;          // significant digits of the panels' edits
constexpr int kResetConcreteClassItem = 4; // C30/37 in the concrete class list

int p(const ProjectInput& input) {
    return std::clamp(input.profileIndex, 0, 10);
}

ui::Form* windowNamed(App& app, const std::string& name) {
    for (ui::Form* f : app.windows())
        if (f->name() == name) return f;
    return nullptr;
}

bool isBracketWindow(const std::string& window) {
    return window.rfind("Form09_", 0) == 0 || window.rfind("Form10_", 0) == 0;
}

void apply(App& app, const PanelResetRow& row) {
    ui::Form* form = windowNamed(app, row.window);
    ui::Control* c = form ? form->findControl(row.control) : nullptr;
    if (!c) return; // a control its window does not have yet
    const Document& m = app.model();
    switch (row.op) {
    case Op::Item:
        if (auto* box = dynamic_cast<ui::ComboBox*>(c)) {
            box->setItemIndex(row.arg < box->itemCount() ? row.arg : -1);
            if (box->itemIndex() >= 0) box->setText(box->items()[static_cast<size_t>(box->itemIndex())]);
        }
        break;
    case Op::Checked:
        if (auto* check = dynamic_cast<ui::CheckBox*>(c)) check->setChecked(row.arg != 0);
        if (auto* radio = dynamic_cast<ui::RadioButton*>(c)) radio->setChecked(row.arg != 0);
        break;
    case Op::Enabled:
        c->setEnabled(row.arg != 0);
        // in the bracket panels an edit's label follows its enabled state
        if (isBracketWindow(row.window) && std::string(row.control).rfind("E_", 0) == 0)
            if (ui::Control* label = form->findControl("L_" + std::string(row.control).substr(2)))
                label->setEnabled(row.arg != 0);
        break;
    case Op::Visible:
        c->setVisible(row.arg != 0);
        break;
    case Op::DropDownList:
        if (auto* box = dynamic_cast<ui::ComboBox*>(c)) box->setStyle(ui::ComboStyle::DropDownList);
        break;
    case Op::Number:
        c->setText(ui::formatFixed(row.value(m), kEditPrecision, row.arg, app.ui().decimalSeparator()));
        break;
    case Op::WholeNumber:
        c->setText(std::to_string(static_cast<int>(row.value(m))));
        break;
    }
}

} // namespace

const std::vector<PanelResetRow>& panelResetRows() {
    static const std::vector<PanelResetRow> rows = {
        {"Form02_SchieneSchraube", "CB_Material", Op::Item, 0},
        {"Form02_SchieneSchraube", "CB_Schienenprofil", Op::Item, 1},
        {"Form02_SchieneSchraube", "CB_TypLange", Op::Item, 0},
        {"Form02_SchieneSchraube", "CB_Lange", Op::Visible, 1},
        {"Form02_SchieneSchraube", "CB_Lange", Op::DropDownList, 0},
        {"Form02_SchieneSchraube", "CB_Lange", Op::Item, 1},
        {"Form02_SchieneSchraube", "E_Lange", Op::Visible, 0},
        {"Form02_SchieneSchraube", "ChB_AnzahlAnker", Op::Enabled, 0},
        {"Form02_SchieneSchraube", "ChB_AnzahlAnker", Op::Checked, 0},
        {"Form02_SchieneSchraube", "E_AnzahlAnker", Op::WholeNumber, 0,
         [](const Document& m) { return static_cast<float>(m.input.anchorCountPerProfile[p(m.input)]); }},
        {"Form02_SchieneSchraube", "E_Anbauteildicke", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.fixtureThickness); }},
        {"Form02_SchieneSchraube", "CB_Werkstoffgute", Op::Item, 0},
        {"Form02_SchieneSchraube", "CB_Durchmesser", Op::Item, 0},
        {"Form02_SchieneSchraube", "ChB_AbstMont", Op::Checked, 0},
        {"Form02_SchieneSchraube", "E_Abstand", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.standoffDistance); }},
        {"Form02_SchieneSchraube", "E_Einspanngrad", Op::Number, 1,
         [](const Document& m) { return static_cast<float>(m.input.restraintFactor); }},
        {"Form02_SchieneSchraube", "ChB_Langloch", Op::Checked, 0},
        {"Form02_SchieneSchraube", "E_Zahnschebendicke", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.serratedWasherThickness); }},
        {"Form02_SchieneSchraube", "E_KonsoleEinspanngrad", Op::Number, 1,
         [](const Document& m) { return static_cast<float>(m.input.bracketRestraintFactor); }},
        {"Form03_Beton", "RB_BetonNormal", Op::Checked, 1},
        {"Form03_Beton", "RB_BetonLeicht", Op::Enabled, 0},
        {"Form03_Beton", "RB_BetonLeicht", Op::Checked, 0},
        {"Form03_Beton", "ChB_zusBeton", Op::Checked, 0},
        // the class the reset designs with (C30/37), shown beside its fck and fck,cube
        {"Form03_Beton", "CB_Beton", Op::Item, kResetConcreteClassItem},
        {"Form03_Beton", "E_fck", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.fck); }},
        {"Form03_Beton", "E_fckcube", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.fckCube); }},
        {"Form03_Beton", "L_BetonRohdichte", Op::Enabled, 0},
        {"Form03_Beton", "CB_BetonRohdichte", Op::Enabled, 0},
        {"Form03_Beton", "CB_Vgrund", Op::Item, 0},
        {"Form03_Beton", "E_BetonDicke", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.memberThickness); }},
        {"Form03_Beton", "E_BetonDeckung", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.concreteCover); }},
        {"Form03_Beton", "ChB_Randabstand4", Op::Checked, 0},
        {"Form03_Beton", "ChB_Randabstand3", Op::Checked, 0},
        {"Form03_Beton", "ChB_Randabstand1", Op::Checked, 0},
        {"Form03_Beton", "ChB_Randabstand2", Op::Checked, 0},
        {"Form03_Beton", "E_Randabstand4", Op::Enabled, 0},
        {"Form03_Beton", "E_Randabstand4", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.edgeDistanceC11); }},
        {"Form03_Beton", "E_Randabstand3", Op::Enabled, 0},
        {"Form03_Beton", "E_Randabstand3", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.edgeDistanceC12); }},
        {"Form03_Beton", "E_Randabstand1", Op::Enabled, 0},
        {"Form03_Beton", "E_Randabstand1", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.edgeDistanceC21); }},
        {"Form03_Beton", "E_Randabstand2", Op::Enabled, 0},
        {"Form03_Beton", "E_Randabstand2", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.edgeDistanceC22); }},
        {"Form04_Bewehrung", "RB_Unbewehrter", Op::Checked, 1},
        {"Form05_Zulagebewehrung", "ChB_Zbewehrung", Op::Checked, 0},
        {"Form05_Zulagebewehrung", "CB_DurchmesBug", Op::Item, 0},
        {"Form05_Zulagebewehrung", "CB_AnzAnker", Op::Item, 0},
        {"Form05_Zulagebewehrung", "CB_Verbund", Op::Item, 0},
        {"Form05_Zulagebewehrung", "CB_Bugelform", Op::Item, 0},
        {"Form06_Randbewehrung", "CB_RandBewehrung", Op::Item, 0},
        {"Form06_Randbewehrung", "RB_SteckerBu", Op::Checked, 1},
        {"Form06_Randbewehrung", "CB_Bugelform2", Op::Item, 0},
        {"Form06_Randbewehrung", "CB_Bugelform2", Op::Enabled, 1},
        {"Form06_Randbewehrung", "CB_DurchmesBug", Op::Item, 0},
        {"Form06_Randbewehrung", "CB_AnzAnker", Op::Item, 0},
        {"Form06_Randbewehrung", "E_SchenkelLgQ", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.shearLegLengths[p(m.input)]); }},
        {"Form06_Randbewehrung", "CB_Verbund2", Op::Item, 0},
        {"Form06_Randbewehrung", "CB_Bugelform2", Op::Item, 0},
        {"Form07_Belastung", "CB_Lasttyp", Op::Item, 0},
        {"Form07_Belastung", "ChB_Bemes", Op::Checked, 1},
        {"Form07_Belastung", "L_WertYG", Op::Enabled, 0},
        {"Form07_Belastung", "L_WertYQ", Op::Enabled, 0},
        {"Form07_Belastung", "Label3", Op::Enabled, 0},
        {"Form07_Belastung", "Label4", Op::Enabled, 0},
        {"Form07_Belastung", "Label5", Op::Enabled, 0},
        {"Form07_Belastung", "Label6", Op::Enabled, 0},
        {"Form07_Belastung", "E_WertYG", Op::Enabled, 0},
        {"Form07_Belastung", "E_WertYG", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.gammaG); }},
        {"Form07_Belastung", "E_WertYQ", Op::Enabled, 0},
        {"Form07_Belastung", "E_WertYQ", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.gammaQ); }},
        {"Form07_Belastung", "L_Lastabst", Op::Enabled, 0},
        {"Form07_Belastung", "Label1", Op::Enabled, 0},
        {"Form07_Belastung", "E_Lastabst", Op::Number, 1,
         [](const Document& m) { return static_cast<float>(m.input.loadSpacing); }},
        {"Form07_Belastung", "L_AnzahlLast", Op::Enabled, 0},
        {"Form07_Belastung", "Label2", Op::Enabled, 0},
        {"Form07_Belastung", "E_AnzahlLast", Op::WholeNumber, 0,
         [](const Document& m) { return static_cast<float>(float(m.input.loadCount)); }},
        {"Form07_Belastung", "ChB_VerschibDef", Op::Enabled, 1},
        {"Form07_Belastung", "ChB_VerschibDef", Op::Checked, 0},
        {"Form07_Belastung", "E_VerschibDef", Op::Enabled, 0},
        {"Form07_Belastung", "E_VerschibDef", Op::Number, 1,
         [](const Document& m) {
             return static_cast<float>(m.input.displacementRangePerProfile[p(m.input)]);
         }},
        {"Form07_Belastung", "ChB_Dynam", Op::Checked, 0},
        {"Form07_Belastung", "L_Lastwechselzahl", Op::Enabled, 0},
        {"Form07_Belastung", "Label7", Op::Enabled, 0},
        {"Form07_Belastung", "E_Lastwechselzahl", Op::Enabled, 0},
        {"Form07_Belastung", "L_Lastschwingbreite", Op::Enabled, 0},
        {"Form07_Belastung", "Label13", Op::Enabled, 0},
        {"Form07_Belastung", "Label14", Op::Enabled, 0},
        {"Form07_Belastung", "E_Lastschwingbreite", Op::Enabled, 0},
        {"Form07_Belastung", "ChB_Brandbelastung07", Op::Checked, 0},
        {"Form07_Belastung", "L_FeuerWiderStDauer", Op::Enabled, 0},
        {"Form07_Belastung", "CB_FeuerWiderStDauer", Op::Enabled, 0},
        {"Form07_Belastung", "L_BeflammRichtung", Op::Enabled, 0},
        {"Form07_Belastung", "CB_BeflammRichtung", Op::Enabled, 0},
        {"Form07_Belastung", "CB_FeuerWiderStDauer", Op::Item, 0},
        {"Form07_Belastung", "CB_BeflammRichtung", Op::Item, 0},
        {"FormOptions", "E_Streckgrenze", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.reinforcementYieldStrength); }},
        {"FormOptions", "ChB_AuslastZul", Op::Checked, 0},
        {"FormOptions", "RB_Options1", Op::Checked, 1},
        {"FormOptions", "ChB_hefbenutzerdef", Op::Checked, 0},
        {"FormOptions", "E_hefbenutzerdef", Op::Enabled, 0},
        {"FormOptions", "E_hefbenutzerdef", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.catalog.hefTr047PerProfile[p(m.input)]); }},
        {"FormOptions", "ChB_Doppelkerbzahnschrauben", Op::Checked, 0},
        {"Form09_1_Konsolenabmessungen", "E_KonAr1", Op::Enabled, 1},
        {"Form09_1_Konsolenabmessungen", "E_KonAr1", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr1); }},
        {"Form09_1_Konsolenabmessungen", "E_KonAr2", Op::Enabled, 1},
        {"Form09_1_Konsolenabmessungen", "E_KonAr2", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr2); }},
        {"Form09_1_Konsolenabmessungen", "E_KonH", Op::Enabled, 1},
        {"Form09_1_Konsolenabmessungen", "E_KonH", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketH); }},
        {"Form09_1_Konsolenabmessungen", "E_KonB", Op::Enabled, 1},
        {"Form09_1_Konsolenabmessungen", "E_KonB", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketB); }},
        {"Form09_1_Konsolenabmessungen", "ChB_Druckpunkt", Op::Checked, 0},
        {"Form09_1_Konsolenabmessungen", "E_KonBp", Op::Enabled, 0},
        {"Form09_1_Konsolenabmessungen", "E_KonBp", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketBp); }},
        {"Form09_1_Konsolenabmessungen", "E_KonCp", Op::Enabled, 0},
        {"Form09_1_Konsolenabmessungen", "E_KonCp", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketCp); }},
        {"Form09_1_Konsolenabmessungen", "E_KonDS", Op::Enabled, 1},
        {"Form09_1_Konsolenabmessungen", "E_KonDS", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketBoltSpacing); }},
        {"Form09_1_Konsolenabmessungen", "E_KonAnz", Op::Enabled, 1},
        {"Form09_1_Konsolenabmessungen", "E_KonAnz", Op::WholeNumber, 0,
         [](const Document& m) { return static_cast<float>(float(m.input.bracketBoltCount)); }},
        {"Form09_1_Konsolenabmessungen", "ChB_Kon_Dx", Op::Checked, 0},
        {"Form09_1_Konsolenabmessungen", "E_Kon_Dx", Op::Enabled, 0},
        {"Form09_1_Konsolenabmessungen", "E_Kon_Dx", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketOffsetDx); }},
        {"Form10_1_KonsolenBelastung", "E_KonAx", Op::Enabled, 1},
        {"Form10_1_KonsolenBelastung", "E_KonAx", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAx); }},
        {"Form10_1_KonsolenBelastung", "E_KonAz", Op::Enabled, 1},
        {"Form10_1_KonsolenBelastung", "E_KonAz", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAz); }},
        {"Form10_1_KonsolenBelastung", "E_KonNd", Op::Enabled, 1},
        {"Form10_1_KonsolenBelastung", "E_KonNd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketNd); }},
        {"Form10_1_KonsolenBelastung", "E_KonVyd", Op::Enabled, 1},
        {"Form10_1_KonsolenBelastung", "E_KonVyd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVyd); }},
        {"Form10_1_KonsolenBelastung", "E_KonVxd", Op::Enabled, 1},
        {"Form10_1_KonsolenBelastung", "E_KonVxd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVxd); }},
        {"Form10_1_KonsolenBelastung", "ChB_Brandbelastung", Op::Checked, 0},
        {"Form10_1_KonsolenBelastung", "CB_Feuerwiderst", Op::Enabled, 0},
        {"Form10_1_KonsolenBelastung", "CB_Feuerwiderst", Op::Item, 0},
        {"Form10_1_KonsolenBelastung", "CB_Beflammungs", Op::Enabled, 0},
        {"Form10_1_KonsolenBelastung", "CB_Beflammungs", Op::Item, 0},
        {"Form09_2_Konsolenabmessungen", "GrB_Konsole2", Op::Visible, 1},
        {"Form09_2_Konsolenabmessungen", "GrB_Schrauben2", Op::Visible, 1},
        {"Form09_2_Konsolenabmessungen", "E_2_KonAr1", Op::Enabled, 1},
        {"Form09_2_Konsolenabmessungen", "E_2_KonAr1", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr1); }},
        {"Form09_2_Konsolenabmessungen", "E_2_KonAr2", Op::Enabled, 1},
        {"Form09_2_Konsolenabmessungen", "E_2_KonAr2", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr2); }},
        {"Form09_2_Konsolenabmessungen", "E_2_KonH", Op::Enabled, 1},
        {"Form09_2_Konsolenabmessungen", "E_2_KonH", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketH); }},
        {"Form09_2_Konsolenabmessungen", "E_2_KonB", Op::Enabled, 1},
        {"Form09_2_Konsolenabmessungen", "E_2_KonB", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketB); }},
        {"Form09_2_Konsolenabmessungen", "E_2_KonA", Op::Enabled, 1},
        {"Form09_2_Konsolenabmessungen", "E_2_KonA", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketA); }},
        {"Form09_2_Konsolenabmessungen", "E_2_KonDS", Op::Enabled, 1},
        {"Form09_2_Konsolenabmessungen", "E_2_KonDS", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketBoltSpacing); }},
        {"Form09_2_Konsolenabmessungen", "E_2_KonAnz", Op::Enabled, 1},
        {"Form09_2_Konsolenabmessungen", "E_2_KonAnz", Op::WholeNumber, 0,
         [](const Document& m) { return static_cast<float>(float(m.input.bracketBoltCount)); }},
        {"Form09_2_Konsolenabmessungen", "ChB_2_Kon_Dx", Op::Checked, 0},
        {"Form09_2_Konsolenabmessungen", "Label21", Op::Enabled, 0},
        {"Form09_2_Konsolenabmessungen", "E_2_Kon_Dx", Op::Enabled, 0},
        {"Form09_2_Konsolenabmessungen", "E_2_Kon_Dx", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketOffsetDx); }},
        {"Form10_2_KonsolenBelastung", "GrB_KonsoleBelastung2", Op::Visible, 1},
        {"Form10_2_KonsolenBelastung", "E_2_KonAy", Op::Enabled, 1},
        {"Form10_2_KonsolenBelastung", "E_2_KonAy", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAy); }},
        {"Form10_2_KonsolenBelastung", "E_2_KonAz", Op::Enabled, 1},
        {"Form10_2_KonsolenBelastung", "E_2_KonAz", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAz); }},
        {"Form10_2_KonsolenBelastung", "E_2_KonNd", Op::Enabled, 1},
        {"Form10_2_KonsolenBelastung", "E_2_KonNd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketNd); }},
        {"Form10_2_KonsolenBelastung", "E_2_KonVyd", Op::Enabled, 1},
        {"Form10_2_KonsolenBelastung", "E_2_KonVyd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVyd); }},
        {"Form10_2_KonsolenBelastung", "E_2_KonVxd", Op::Enabled, 1},
        {"Form10_2_KonsolenBelastung", "E_2_KonVxd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVxd); }},
        {"Form10_2_KonsolenBelastung", "ChB_2_Brandbelastung", Op::Checked, 0},
        {"Form10_2_KonsolenBelastung", "CB_2_Feuerwiderst", Op::Enabled, 0},
        {"Form10_2_KonsolenBelastung", "CB_2_Feuerwiderst", Op::Item, 0},
        {"Form10_2_KonsolenBelastung", "CB_2_Beflammungs", Op::Enabled, 0},
        {"Form10_2_KonsolenBelastung", "CB_2_Beflammungs", Op::Item, 0},
        {"Form09_3_Konsolenabmessungen", "GrB_Konsole3", Op::Visible, 1},
        {"Form09_3_Konsolenabmessungen", "GrB_Schrauben3", Op::Visible, 1},
        {"Form09_3_Konsolenabmessungen", "E_3_KonX", Op::Enabled, 1},
        {"Form09_3_Konsolenabmessungen", "E_3_KonX", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketX); }},
        {"Form09_3_Konsolenabmessungen", "E_3_KonAr1", Op::Enabled, 1},
        {"Form09_3_Konsolenabmessungen", "E_3_KonAr1", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr1); }},
        {"Form09_3_Konsolenabmessungen", "E_3_KonAr2", Op::Enabled, 1},
        {"Form09_3_Konsolenabmessungen", "E_3_KonAr2", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAr2); }},
        {"Form09_3_Konsolenabmessungen", "E_3_KonB", Op::Enabled, 1},
        {"Form09_3_Konsolenabmessungen", "E_3_KonB", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketB); }},
        {"Form09_3_Konsolenabmessungen", "ChB_3_Druckpunkt", Op::Checked, 0},
        {"Form09_3_Konsolenabmessungen", "E_3_KonBp", Op::Enabled, 0},
        {"Form09_3_Konsolenabmessungen", "E_3_KonBp", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketBp); }},
        {"Form09_3_Konsolenabmessungen", "E_3_KonCp", Op::Enabled, 0},
        {"Form09_3_Konsolenabmessungen", "E_3_KonCp", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketCp); }},
        {"Form09_3_Konsolenabmessungen", "ChB_3_Kon_Dx", Op::Checked, 0},
        {"Form09_3_Konsolenabmessungen", "Label21", Op::Enabled, 0},
        {"Form09_3_Konsolenabmessungen", "E_3_Kon_Dx", Op::Enabled, 0},
        {"Form09_3_Konsolenabmessungen", "E_3_Kon_Dx", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketOffsetDx); }},
        {"Form09_3_Konsolenabmessungen", "BitBtn_3_Hinzufugen", Op::Enabled, 0},
        {"Form10_3_KonsolenBelastung", "GrB_KonsoleBelastung3", Op::Visible, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonAx", Op::Enabled, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonAx", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAx); }},
        {"Form10_3_KonsolenBelastung", "E_3_KonAy", Op::Enabled, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonAy", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.bracketAy); }},
        {"Form10_3_KonsolenBelastung", "E_3_KonNd", Op::Enabled, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonNd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketNd); }},
        {"Form10_3_KonsolenBelastung", "E_3_KonVyd", Op::Enabled, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonVyd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVyd); }},
        {"Form10_3_KonsolenBelastung", "E_3_KonVxd", Op::Enabled, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonVxd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketVxd); }},
        {"Form10_3_KonsolenBelastung", "E_3_KonMzd", Op::Enabled, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonMzd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketMzd); }},
        {"Form10_3_KonsolenBelastung", "E_3_KonMxd", Op::Enabled, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonMxd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketMxd); }},
        {"Form10_3_KonsolenBelastung", "E_3_KonMyd", Op::Enabled, 1},
        {"Form10_3_KonsolenBelastung", "E_3_KonMyd", Op::Number, 2,
         [](const Document& m) { return static_cast<float>(m.input.bracketMyd); }},
        {"Form10_3_KonsolenBelastung", "ChB_3_Brandbelastung", Op::Checked, 0},
        {"Form10_3_KonsolenBelastung", "CB_3_Feuerwiderst", Op::Enabled, 0},
        {"Form10_3_KonsolenBelastung", "CB_3_Feuerwiderst", Op::Item, 0},
        {"Form10_3_KonsolenBelastung", "CB_3_Beflammungs", Op::Enabled, 0},
        {"Form10_3_KonsolenBelastung", "CB_3_Beflammungs", Op::Item, 0},
    };
    return rows;
}

void resetInputPanels(App& app, int newProject) {
    Document& m = app.model();
    TForm00_Haupt& main = app.mainWindow();
    PanelServices& services = app.panelContext().services();
    // 1. a new project starts with empty project data
    if (newProject == 1) app.services().storage->ResetProjectData();
    // 2. the design rule's button
    main.SpBtn_BerRegel.setGlyph(m.input.designRule == 0 ? "CEN_TS_BerRegel_QOR" : "TR047_BerRegel_QOR");
    // 3. the channel profile list
    FillChannelProfileList(m, services, m.input.profileIndex);
    // 4.-11. the panels' tables
    auto& loads = app.window<TForm07_Belastung>();
    for (const PanelResetRow& row : panelResetRows()) {
        apply(app, row);
        const std::string window = row.window;
        const std::string control = row.control;
        // the class's designation, which the reports print and the position stores, names the
        // class the list shows
        if (row.op == Op::Item && control == "CB_Beton") app.window<TForm03_Beton>().ShowClassDesignation();
        if (window == windows::kEdgeReinforcement.name && control == "CB_RandBewehrung")
            app.window<TForm06_Randbewehrung>().ApplyShownKind();
        // the load grid down to its header and one load with the model's first load
        if (window == windows::kLoads.name && control == "CB_BeflammRichtung" && row.op == Op::Item) {
            loads.ShowFirstLoadInGrid(m);
            loads.ApplyLoadType();
        }
        // the general bracket's bolt grid: two bolts with their positions; adding is off
        if (window == windows::kBracketDimensions3.name && control == "BitBtn_3_Hinzufugen")
            app.window<TForm09_3_Konsolenabmessungen>().ShowFirstBoltsInGrid(m);
        if (window == windows::kEdgeReinforcement.name && control == "E_SchenkelLgQ") {
            app.window<TForm06_Randbewehrung>().ForgetLegLengthEntry();
            // the edge reinforcement panel's accordion fold takes its reset height
            ui::CategoryPanel& panel = main.categoryPanel(6);
            panel.expand();
            panel.setHeight(86);
            panel.collapse();
        }
    }
    // 12. one single load, placed along the channel
    loads.SelectLoadTypeItem(0);
    m.input.loadCount = 1;
    m.input.loadArrangement = 1;
    PlaceLoadsAlongChannel(m, services);
    // the calculation's reinforcement choices as the reset controls show them
    ReadReinforcementChoices(app.panelContext());
    app.services().storage->RebuildPositionTree();
}

std::vector<std::string> missingResetControls(App& app) {
    std::vector<std::string> missing;
    for (const PanelResetRow& row : panelResetRows()) {
        ui::Form* form = windowNamed(app, row.window);
        const std::string name = std::string(row.window) + "." + row.control;
        if ((!form || !form->findControl(row.control)) &&
            std::find(missing.begin(), missing.end(), name) == missing.end())
            missing.push_back(name);
    }
    return missing;
}
