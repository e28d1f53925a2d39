#include "panels/Form_07_Belastung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/BracketLoadLayout.h"
#include "panels/PanelChoiceRows.h"
#include "panels/PanelContext.h"
#include "panels/PanelStorage.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberEntry.h"

namespace {

// clang-format off
constexpr ControlBinding kRows[] = {
    {"CB_Lasttyp", BindingKind::ComboItem, member<&ProjectInput::loadArrangement>(), 0, 0, -kNoLimit, kNoLimit, 1,
     "L_Lasttyp", "Lasttyp"},
    {"E_VerschibDef", BindingKind::DecimalEdit, member<&ProjectInput::displacementRangePerProfile>(), kSelectedProfile,
     0, -kNoLimit, kNoLimit, 0, "ChB_VerschibDef", "E_VerschibDef", 6, InputField::DisplacementRange},
    {"E_WertYG", BindingKind::DecimalEdit, member<&ProjectInput::gammaG>(), 0, 2, 0, 5, 0, "L_WertYG", "WertYG", 6,
     InputField::PartialFactorG},
    {"E_WertYQ", BindingKind::DecimalEdit, member<&ProjectInput::gammaQ>(), 0, 2, 0, 5, 0, "L_WertYQ", "WertYQ", 6,
     InputField::PartialFactorQ},
    // a negative factor or load range would turn the fatigue load range negative
    {"E_WertYFatf", BindingKind::DecimalEdit, member<&ProjectInput::gammaFFat>(), 0, 2, 0, kNoLimit, 0,
     "L_WertYFatf", "WertYFatf", 6, InputField::PartialFactorFatigue},
    // one decimal, as a stored position and the fitted spacing show it
    {"E_Lastabst", BindingKind::DecimalEdit, member<&ProjectInput::loadSpacing>(), 0, 1, -kNoLimit, kNoLimit, 0,
     "L_Lastabst", "Lastabst", 6, InputField::LoadSpacing},
    // the per-load arrays hold 50 loads
    {"E_AnzahlLast", BindingKind::WholeNumberEdit, member<&ProjectInput::loadCount>(), 0, 0, 1, 50, 0,
     "L_AnzahlLast", "AnzahlLast", 6, InputField::LoadCount},
    // an int32 count
    {"E_Lastwechselzahl", BindingKind::DecimalEdit, member<&ProjectInput::fatigueCycles>(), 0, 0, 0, 2147483647.0, 0,
     "L_Lastwechselzahl", "LastwechselzahlN"},
    {"E_Lastschwingbreite", BindingKind::DecimalEdit, member<&ProjectInput::fatigueLoadRange>(), 0, 2, 0, kNoLimit,
     0, "L_Lastschwingbreite", "deltaNEk", 6, InputField::FatigueLoadRange},
    {"CB_FeuerWiderStDauer", BindingKind::ComboItem, member<&ProjectInput::fireResistanceClass>(), 0, 0, -kNoLimit,
     kNoLimit, 1, "L_FeuerWiderStDauer", "FeuerWiderStDauer"},
    {"CB_BeflammRichtung", BindingKind::ComboItem, member<&ProjectInput::flameDirection>(), 0, 0, -kNoLimit,
     kNoLimit, 1, "L_BeflammRichtung", "BeflammRichtung"},
};
// clang-format on

const ControlBinding& row(BoundControl<kRows> control) {
    return TForm07_Belastung::bindings.at(control.name);
}

// The number a text shows (an edit's or a grid cell's), or `held` when the text shows none.
float shownNumber(const std::string& text, float held, char sep) {
    try {
        return static_cast<float>(ui::textToFloat(ui::normaliseNumericText(text, sep), sep));
    } catch (const ui::ConversionError&) {
        return held;
    }
}

// The commit of a decimal edit whose member holds the value as the edit shows it (a value typed with
// more decimals than the edit shows is designed, and stored, as shown), then the change told.
void commitAsShown(PanelContext& context, ui::Form& window, const ControlBinding& row) {
    commitBoundAsShown(window, row, context.model());
    context.services().Changed(*row.field);
}

void selectItem(ui::ComboBox& box, int item) {
    if (item >= 0 && item < box.itemCount()) box.setText(box.items()[static_cast<size_t>(item)]);
    box.setItemIndex(item);
}

void enable(std::initializer_list<ui::Control*> controls, bool on) {
    for (ui::Control* c : controls)
        c->setEnabled(on);
}

// The fatigue cycles as the edit's exit shows them: large counts in the general exponent form,
// 2000000 as "2E6".
std::string cyclesText(int32_t cycles, char sep) {
    std::string text = ui::formatFixed(cycles, 6, 0, sep);
    if (const auto plus = text.find("E+"); plus != std::string::npos) text.erase(plus + 1, 1);
    return text;
}

} // namespace

const BindingTable kLoadsBindings{windows::kLoads.name, kRows};
const BindingTable& TForm07_Belastung::bindings = kLoadsBindings;

TForm07_Belastung::TForm07_Belastung(PanelContext& context)
    : ui::Form(context.ui(), windows::kLoads.name), context_(context),
      GrB_Belastung(add<ui::GroupBox>("GrB_Belastung", this)),
      L_Lasttyp(add<ui::Label>("L_Lasttyp", &GrB_Belastung)),
      CB_Lasttyp(add<ui::ComboBox>("CB_Lasttyp", &GrB_Belastung)),
      ChB_Bemes(add<ui::CheckBox>("ChB_Bemes", &GrB_Belastung)),
      L_WertYG(add<ui::Label>("L_WertYG", &GrB_Belastung)), Label5(add<ui::Label>("Label5", &GrB_Belastung)),
      Label6(add<ui::Label>("Label6", &GrB_Belastung)), E_WertYG(add<ui::Edit>("E_WertYG", &GrB_Belastung)),
      L_WertYQ(add<ui::Label>("L_WertYQ", &GrB_Belastung)), Label3(add<ui::Label>("Label3", &GrB_Belastung)),
      Label4(add<ui::Label>("Label4", &GrB_Belastung)), E_WertYQ(add<ui::Edit>("E_WertYQ", &GrB_Belastung)),
      L_WertYFatf(add<ui::Label>("L_WertYFatf", &GrB_Belastung)),
      Label9(add<ui::Label>("Label9", &GrB_Belastung)), Label10(add<ui::Label>("Label10", &GrB_Belastung)),
      E_WertYFatf(add<ui::Edit>("E_WertYFatf", &GrB_Belastung)),
      L_Lastabst(add<ui::Label>("L_Lastabst", &GrB_Belastung)),
      Label1(add<ui::Label>("Label1", &GrB_Belastung)),
      E_Lastabst(add<ui::Edit>("E_Lastabst", &GrB_Belastung)), PopupMenu1(add<ui::PopupMenu>("PopupMenu1")),
      Anpassen1(add<ui::MenuItem>("Anpassen1", &PopupMenu1)),
      L_AnzahlLast(add<ui::Label>("L_AnzahlLast", &GrB_Belastung)),
      Label2(add<ui::Label>("Label2", &GrB_Belastung)),
      E_AnzahlLast(add<ui::Edit>("E_AnzahlLast", &GrB_Belastung)),
      ChB_VerschibDef(add<ui::CheckBox>("ChB_VerschibDef", &GrB_Belastung)),
      Label11(add<ui::Label>("Label11", &GrB_Belastung)), Label12(add<ui::Label>("Label12", &GrB_Belastung)),
      E_VerschibDef(add<ui::Edit>("E_VerschibDef", &GrB_Belastung)),
      ChB_Dynam(add<ui::CheckBox>("ChB_Dynam", &GrB_Belastung)),
      L_Lastwechselzahl(add<ui::Label>("L_Lastwechselzahl", &GrB_Belastung)),
      Label7(add<ui::Label>("Label7", &GrB_Belastung)),
      E_Lastwechselzahl(add<ui::Edit>("E_Lastwechselzahl", &GrB_Belastung)),
      L_Lastschwingbreite(add<ui::Label>("L_Lastschwingbreite", &GrB_Belastung)),
      Label13(add<ui::Label>("Label13", &GrB_Belastung)), Label14(add<ui::Label>("Label14", &GrB_Belastung)),
      E_Lastschwingbreite(add<ui::Edit>("E_Lastschwingbreite", &GrB_Belastung)),
      ChB_Brandbelastung07(add<ui::CheckBox>("ChB_Brandbelastung07", &GrB_Belastung)),
      L_FeuerWiderStDauer(add<ui::Label>("L_FeuerWiderStDauer", &GrB_Belastung)),
      CB_FeuerWiderStDauer(add<ui::ComboBox>("CB_FeuerWiderStDauer", &GrB_Belastung)),
      L_BeflammRichtung(add<ui::Label>("L_BeflammRichtung", &GrB_Belastung)),
      CB_BeflammRichtung(add<ui::ComboBox>("CB_BeflammRichtung", &GrB_Belastung)),
      StrGrid(add<ui::StringGrid>("StrGrid", &GrB_Belastung)),
      BitBtn_Hinzufugen(add<ui::Button>("BitBtn_Hinzufugen", &GrB_Belastung)),
      BitBtn_Entfernen(add<ui::Button>("BitBtn_Entfernen", &GrB_Belastung)) {
    for (ui::ComboBox* box : {&CB_Lasttyp, &CB_FeuerWiderStDauer, &CB_BeflammRichtung})
        box->setStyle(ui::ComboStyle::DropDownList);
    Label5.setCaption("γ");
    Label6.setCaption("G");
    Label3.setCaption("γ");
    Label4.setCaption("Q");
    Label9.setCaption("γ");
    Label10.setCaption("Fat,f");
    Label1.setCaption("a");
    Label2.setCaption("n");
    Label11.setCaption("Δ");
    Label12.setCaption("x");
    Label7.setCaption("n");
    Label13.setCaption("ΔN");
    Label14.setCaption("Ek");
    E_Lastabst.setPopupMenu(&PopupMenu1);
    // every edit and every label but the arrangement's starts disabled
    for (ui::Control* c : GrB_Belastung.children())
        if ((dynamic_cast<ui::Label*>(c) && c != &L_Lasttyp) || dynamic_cast<ui::Edit*>(c))
            c->setEnabled(false);
    enable({&CB_FeuerWiderStDauer, &CB_BeflammRichtung, &BitBtn_Entfernen}, false);
    // a header row and one load
    StrGrid.setColCount(12);
    StrGrid.setRowCount(2);
    StrGrid.setFixedRows(1);
    StrGrid.setFixedCols(0);
    StrGrid.setEditing(true);
    layOut();
    wireEvents();
}

void TForm07_Belastung::layOut() {
    constexpr int kLabelX = 8, kSymbolX = 200, kEditX = 240, kEditW = 80, kRow = 24;
    GrB_Belastung.setBounds(0, 0, 341, 583);
    int y = 18;
    L_Lasttyp.setBounds(kLabelX, y + 3, 120, 18);
    CB_Lasttyp.setBounds(140, y, 180, 22);
    y += kRow;
    ChB_Bemes.setBounds(kLabelX, y, 312, 20);
    y += kRow;
    auto editRow = [&](ui::Control& label, ui::Control& symbol, ui::Control* index, ui::Control& edit) {
        label.setBounds(kLabelX, y + 3, kSymbolX - kLabelX - 4, 18);
        symbol.setBounds(kSymbolX, y + 3, 12, 18);
        if (index) index->setBounds(kSymbolX + 12, y + 8, 26, 16);
        edit.setBounds(kEditX, y, kEditW, 22);
        y += kRow;
    };
    editRow(L_WertYG, Label5, &Label6, E_WertYG);
    editRow(L_WertYQ, Label3, &Label4, E_WertYQ);
    editRow(L_Lastabst, Label1, nullptr, E_Lastabst);
    editRow(L_AnzahlLast, Label2, nullptr, E_AnzahlLast);
    ChB_VerschibDef.setBounds(kLabelX, y, kSymbolX - kLabelX - 4, 20);
    Label11.setBounds(kSymbolX, y + 3, 12, 18);
    Label12.setBounds(kSymbolX + 12, y + 3, 12, 18);
    E_VerschibDef.setBounds(kEditX, y, kEditW, 22);
    y += kRow;
    ChB_Dynam.setBounds(kLabelX, y, 312, 20);
    y += kRow;
    editRow(L_Lastwechselzahl, Label7, nullptr, E_Lastwechselzahl);
    L_Lastschwingbreite.setBounds(kLabelX, y + 3, kSymbolX - kLabelX - 14, 18);
    Label13.setBounds(kSymbolX - 8, y + 3, 20, 18);
    Label14.setBounds(kSymbolX + 12, y + 8, 26, 16);
    E_Lastschwingbreite.setBounds(kEditX, y, kEditW, 22);
    y += kRow;
    editRow(L_WertYFatf, Label9, &Label10, E_WertYFatf);
    ChB_Brandbelastung07.setBounds(kLabelX, y, 312, 20);
    y += kRow;
    L_FeuerWiderStDauer.setBounds(kLabelX, y + 3, 174, 18);
    CB_FeuerWiderStDauer.setBounds(184, y, 136, 22);
    y += kRow;
    L_BeflammRichtung.setBounds(kLabelX, y + 3, 174, 18);
    CB_BeflammRichtung.setBounds(184, y, 136, 22);
    y += kRow + 6;
    // the header and six loads in view (more scroll), the buttons right below
    StrGrid.setBounds(kLabelX, y, 325, 32 + 6 * 16 + 4);
    y += StrGrid.height() + 6;
    BitBtn_Hinzufugen.setBounds(kLabelX, y, 156, 26);
    BitBtn_Entfernen.setBounds(kLabelX + 169, y, 156, 26);
}

void TForm07_Belastung::wireEvents() {
    CB_Lasttyp.OnChange = [this](ui::Control&) { CB_LasttypChange(); };
    CB_FeuerWiderStDauer.OnChange = [this](ui::Control&) { CB_FeuerWiderStDauerChange(); };
    CB_BeflammRichtung.OnChange = [this](ui::Control&) { CB_BeflammRichtungChange(); };
    ChB_Bemes.OnClick = [this](ui::Control&) { ChB_BemesClick(); };
    ChB_VerschibDef.OnClick = [this](ui::Control&) { ChB_VerschibDefClick(); };
    ChB_Brandbelastung07.OnClick = [this](ui::Control&) { ChB_Brandbelastung07Click(); };
    ChB_Dynam.OnClick = [this](ui::Control&) { ChB_DynamClick(); };
    ChB_VerschibDef.OnMouseEnter = [this](ui::Control&) { ChB_VerschibDefMouseEnter(); };
    ChB_VerschibDef.OnMouseLeave = [this](ui::Control&) { ChB_VerschibDefMouseLeave(); };
    Anpassen1.OnClick = [this](ui::Control&) { Anpassen1Click(); };

    auto edit = [this](ui::Edit& e, void (TForm07_Belastung::*handler)(), bool decimal) {
        ui::wireNumberEdit(
            e, [this, handler](ui::Control&) { (this->*handler)(); }, decimal);
    };
    edit(E_WertYG, &TForm07_Belastung::E_WertYGExit, true);
    edit(E_WertYQ, &TForm07_Belastung::E_WertYQExit, true);
    edit(E_WertYFatf, &TForm07_Belastung::E_WertYFatfExit, true);
    edit(E_Lastabst, &TForm07_Belastung::E_LastabstExit, true);
    edit(E_AnzahlLast, &TForm07_Belastung::E_AnzahlLastExit, false);
    edit(E_VerschibDef, &TForm07_Belastung::E_VerschibDefExit, false);
    edit(E_Lastwechselzahl, &TForm07_Belastung::E_LastwechselzahlExit, false);
    edit(E_Lastschwingbreite, &TForm07_Belastung::E_LastschwingbreiteExit, true);

    BitBtn_Hinzufugen.OnClick = [this](ui::Control&) { BitBtn_HinzufugenClick(); };
    BitBtn_Entfernen.OnClick = [this](ui::Control&) { BitBtn_EntfernenClick(); };
    StrGrid.OnClick = [this](ui::Control&) { StrGridClick(); };
    StrGrid.OnEnter = [this](ui::Control&) { StrGridEnter(); };
    StrGrid.OnExit = [this](ui::Control&) { StrGridExit(); };
    StrGrid.OnKeyPress = [this](ui::Control&, char32_t& key) { StrGridKeyPress(key); };
    StrGrid.OnKeyDown = [this](ui::Control&, char32_t key, ui::ShiftState) { StrGridKeyDown(key); };
    StrGrid.OnEditorLeft = [this](ui::Control&) { StrGridEditorLeft(); };
    StrGrid.OnMouseActivate = [this](ui::Control&, ui::MouseButton button, ui::ShiftState shift, int, int) {
        StrGridMouseActivate(button, shift);
    };
    StrGrid.OnDrawCell = [this](ui::Control&, int col, int row) { StrGridDrawCell(col, row); };
    StrGrid.OnMouseMove = [this](ui::Control&, ui::ShiftState, int x, int y) { StrGridMouseMove(x, y); };
    StrGrid.OnMouseLeave = [this](ui::Control&) { ChB_VerschibDefMouseLeave(); };
}

// ---- Helpers ----------------------------------------------------------------------------------

float TForm07_Belastung::endDistance() const {
    const Document& m = context_.model();
    return m.catalog.profileTable.at(static_cast<size_t>(m.input.profileIndex))[3];
}

bool TForm07_Belastung::designMode() const {
    return ChB_Bemes.checked();
}

int TForm07_Belastung::positionColumn() const {
    return designMode() ? 4 : 11;
}

void TForm07_Belastung::setKeyPreviewOfMainWindow(bool on) {
    context_.services().SetMainWindowKeyPreview(on);
}

// ---- What the catalogue rules derived ---------------------------------------------------------

// The range edit shows the range of the profile in hand: the one Calculate designs and a store
// writes as shown.
void TForm07_Belastung::Show(const Document& m) {
    const HeldEvents held(*this);
    ShowEditNumber(E_VerschibDef,
                   m.input.displacementRangePerProfile.at(static_cast<size_t>(m.input.profileIndex)), 0);
}

// ---- What a position's stored load settings show ---------------------------------------------

void TForm07_Belastung::ShowLoadArrangement(const Document& m, int design) {
    {
        const HeldEvents held(*this);
        selectItem(CB_Lasttyp, m.input.loadArrangement - 1);
        if (design == 0 || design == 1) showDesignSwitch(design == 1);
    }
    WriteShownChoice(CB_Lasttyp, context_.model());
}

// The design switch and what shows with it: the partial factors take input for characteristic
// loads only, and the grid's rows show the loads of the mode ticked.
void TForm07_Belastung::showDesignSwitch(bool design) {
    if (ChB_Bemes.checked() == design) return;
    ChB_Bemes.setChecked(design);
    enable({&L_WertYG, &L_WertYQ, &Label3, &Label4, &Label5, &Label6, &E_WertYG, &E_WertYQ}, !design);
    for (int r = 1; r <= loadRows(); ++r)
        showLoadRow(r, r);
}

void TForm07_Belastung::ShowLoadFactors(const Document& m) {
    const HeldEvents held(*this);
    const char sep = ui().decimalSeparator();
    E_WertYG.setText(ui::formatFixed(m.input.gammaG, 6, 2, sep));
    E_WertYQ.setText(ui::formatFixed(m.input.gammaQ, 6, 2, sep));
    E_WertYFatf.setText(ui::formatFixed(m.input.gammaFFat, 6, 2, sep));
    E_Lastabst.setText(ui::formatFixed(m.input.loadSpacing, 6, 1, sep));
    E_AnzahlLast.setText(std::to_string(m.input.loadCount));
}

void TForm07_Belastung::ShowRangeTick(bool range) {
    const HeldEvents held(*this);
    ChB_VerschibDef.setChecked(range);
    enable({&E_VerschibDef, &Label11, &Label12}, range);
}

void TForm07_Belastung::ShowFatigueTick(bool fatigue) {
    if (ChB_Dynam.checked() == fatigue) return;
    {
        const HeldEvents held(*this);
        ChB_Dynam.setChecked(fatigue);
        enable({&L_Lastwechselzahl, &Label7, &E_Lastwechselzahl, &L_Lastschwingbreite, &Label13, &Label14,
                &E_Lastschwingbreite, &L_WertYFatf, &Label9, &Label10, &E_WertYFatf},
               fatigue);
    }
    // the bracket variants and the double-serrated bolts are offered as the fatigue design allows
    PanelServices& s = context_.services();
    s.Follow(fatigue ? PanelStep::DoubleSerratedBoltsBarred : PanelStep::DoubleSerratedBoltsOpen);
    s.SetBracketVariantItemsEnabled(!fatigue);
}

void TForm07_Belastung::ShowFatigue(const Document& m) {
    const HeldEvents held(*this);
    const char sep = ui().decimalSeparator();
    E_Lastwechselzahl.setText(cyclesText(m.input.fatigueCycles, sep));
    E_Lastschwingbreite.setText(ui::formatFixed(m.input.fatigueLoadRange, 6, 2, sep));
}

void TForm07_Belastung::ShowFire(const Document& m, bool fire) {
    const HeldEvents held(*this);
    selectItem(CB_FeuerWiderStDauer, m.input.fireResistanceClass - 1);
    selectItem(CB_BeflammRichtung, m.input.flameDirection - 1);
    ChB_Brandbelastung07.setChecked(fire);
    enable({&L_FeuerWiderStDauer, &CB_FeuerWiderStDauer, &L_BeflammRichtung, &CB_BeflammRichtung}, fire);
}

void TForm07_Belastung::ShowStoredLoadGrid(const Document& m, int loads) {
    {
        const HeldEvents held(*this);
        const char sep = ui().decimalSeparator();
        // Each value as a cell shows what is typed into it: the column's decimals, every digit before
        // them (six significant digits would show 10710.15 as 10710.20 over the 10710.15 designed).
        auto put = [&](int col, int row, float value, int decimals) {
            StrGrid.setCell(col, row, ui::formatFixed(value, 15, decimals, sep));
        };
        if (StrGrid.colCount() < 12) StrGrid.setColCount(12);
        StrGrid.setCell(1, 1, ui::formatFixed(0.0, 6, 2, sep));
        const int rows = std::clamp(loads, 0, static_cast<int>(kMaxLoads));
        setLoadRows(rows);
        const auto p = static_cast<size_t>(std::clamp(m.input.profileIndex, 1, 10));
        for (int j = 1; j <= rows; ++j) {
            const auto i = static_cast<size_t>(j);
            StrGrid.setCell(0, j, loadNamePrefix + std::to_string(j));
            put(1, j, m.input.loadNEdPerProfile.at(p).at(i), 2);
            put(2, j, m.input.loadVyEd.at(i), 2);
            put(3, j, m.input.loadVxEd.at(i), 2);
            put(4, j, m.input.gridLoadX.at(i), 0);
            put(5, j, m.input.loadNg.at(i), 2);
            put(6, j, m.input.loadNq.at(i), 2);
            put(7, j, m.input.loadVyg.at(i), 2);
            put(8, j, m.input.loadVyq.at(i), 2);
            put(9, j, m.input.loadVxg.at(i), 2);
            put(10, j, m.input.loadVxq.at(i), 2);
            put(11, j, m.input.gridLoadX.at(i), 0);
        }
    }
    // The arrangement in the list (its choice row follows it), its layout and the grid's commit, as
    // a choice of the arrangement runs them; the trimming they do writes nothing while a load runs.
    if (m.input.loadArrangement >= 1 && m.input.loadArrangement <= 4) {
        selectItem(CB_Lasttyp, m.input.loadArrangement - 1);
        CB_LasttypChange();
        CommitLoadGridCell();
    }
}

// ---- Docking ----------------------------------------------------------------------------------

void TForm07_Belastung::DockIntoCategoryPanel() {
    if (isDocked) return;
    Document& m = context_.model();
    const char sep = ui().decimalSeparator();
    // 1. the model holds each value exactly as shown
    auto shown = [sep](ui::Edit& edit, auto& value, int decimals) {
        edit.setText(ui::formatFixed(value, 6, decimals, sep));
        value = static_cast<std::remove_reference_t<decltype(value)>>(
            ui::textToFloat(ui::normaliseNumericText(edit.text(), sep), sep));
    };
    shown(E_WertYQ, m.input.gammaQ, 2);
    shown(E_WertYG, m.input.gammaG, 2);
    shown(E_Lastabst, m.input.loadSpacing, 1);
    shown(E_VerschibDef, m.input.displacementRangePerProfile.at(static_cast<size_t>(m.input.profileIndex)),
          0);
    E_VerschibDef.setEnabled(false);
    // the fatigue edits show their values from the start, as their exits write them
    showBound(*this, row("E_WertYFatf"), m);
    showBound(*this, row("E_Lastschwingbreite"), m);
    E_Lastwechselzahl.setText(std::to_string(m.input.fatigueCycles));
    E_LastwechselzahlExit();
    // 2. the load arrangements, a single load chosen
    CB_Lasttyp.setItems({singleLoadText, loadPairText, regularLoadsText, anyLoadsText});
    selectItem(CB_Lasttyp, 0);
    if (CB_Lasttyp.text() == singleLoadText) {
        ChB_Bemes.setChecked(true);
        E_Lastabst.setEnabled(false);
    }
    // 3. the fire lists here and on the bracket load panels
    const std::vector<std::string> classes = {kFireResistanceClasses.begin(), kFireResistanceClasses.end()};
    const std::vector<std::string> directions = {
        context_.services().MainWindowText("flameDirectionOneSidedText", 0),
        context_.services().MainWindowText("flameDirectionMultiSidedText", 0)};
    CB_FeuerWiderStDauer.setItems(classes);
    selectItem(CB_FeuerWiderStDauer, 0);
    CB_BeflammRichtung.setItems(directions);
    selectItem(CB_BeflammRichtung, 0);
    context_.services().Follow(PanelStep::BracketFireListsFilled);
    // 4. one load: no adding, removing, spacing or count; no sliding range
    enable({&BitBtn_Hinzufugen, &BitBtn_Entfernen}, false);
    m.input.loadCount = 1;
    E_AnzahlLast.setText("1");
    enable({&L_Lastabst, &Label1, &E_Lastabst, &L_AnzahlLast, &Label2, &E_AnzahlLast}, false);
    ChB_VerschibDef.setEnabled(true);
    ChB_VerschibDef.setChecked(false);
    enable({&Label11, &Label12, &E_VerschibDef}, false);
    // 5. the load grid's starting layout
    SetGridLayout(GridLayout::Starting, designMode());
    // 6. the captions of the sliding range and of the load range
    Label11.setCaption("Δ");
    Label13.setCaption("ΔN");
    // 7. the group box docked into its accordion fold
    PanelServices& services = context_.services();
    services.ExpandCategoryPanel(7);
    services.DockIntoCategoryPanel(7, GrB_Belastung);
    isDocked = true;
    services.CollapseCategoryPanel(7);
}

// ---- Arrangement ------------------------------------------------------------------------------

void TForm07_Belastung::ApplyLoadType() {
    applyLoadType(true);
}

void TForm07_Belastung::applyLoadType(bool checkEachStep) {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    auto shows = [this](int k) {
        return k - 1 < CB_Lasttyp.itemCount() &&
               CB_Lasttyp.text() == CB_Lasttyp.items()[static_cast<size_t>(k - 1)];
    };
    auto layouts = [this, &m](GridLayout layout) {
        if (ChB_Bemes.checked() || m.input.designLoadsEntered == 1) SetGridLayout(layout, true);
        if (!ChB_Bemes.checked() || m.input.designLoadsEntered == 0) SetGridLayout(layout, false);
    };
    // The displacement range belongs to the arrangement it was given for: a new arrangement
    // starts without it, while the one in force applied again (a language switch, a position
    // loaded) keeps the tick and the range.
    int shown = 0;
    for (int k = 1; k <= 4; ++k)
        if (shows(k)) shown = k;
    const bool newArrangement = shown != 0 && shown != m.input.loadArrangement;
    for (int k = 1; k <= 3; ++k) {
        if (!shows(k) && m.input.loadArrangement != k) continue;
        while (loadRows() > 1)
            BitBtn_EntfernenClick();
        m.input.loadArrangement = k;
        enable({&BitBtn_Hinzufugen, &BitBtn_Entfernen}, false);
        if (k == 1 || k == 2) {
            // with a bracket its bolts are the loads, whatever the list shows: a bracket whose
            // analysis gave nothing keeps the arrangement it was chosen on, and its bolts
            if (m.input.bracketVariant == 0) m.input.loadCount = k;
            E_AnzahlLast.setText(std::to_string(m.input.loadCount));
        }
        enable({&L_Lastabst, &Label1, &E_Lastabst}, k != 1);
        enable({&L_AnzahlLast, &Label2, &E_AnzahlLast}, k == 3);
        ChB_VerschibDef.setEnabled(true);
        if (newArrangement) ChB_VerschibDef.setChecked(false);
        enable({&Label11, &Label12, &E_VerschibDef}, ChB_VerschibDef.checked());
        layouts(GridLayout::Regular);
        if (k >= 2) E_LastabstExit();
        if (k == 3) E_AnzahlLastExit();
        if (checkEachStep) s.Changed(InputField::LoadArrangementStep);
    }
    if (shows(4) || m.input.loadArrangement == 4) {
        m.input.loadArrangement = 4;
        // at 50 loads adding stays off: the per-load arrays hold no more
        BitBtn_Hinzufugen.setEnabled(loadRows() < 50);
        // removing, as after an added load, while the grid holds more than one
        BitBtn_Entfernen.setEnabled(loadRows() >= 2);
        enable({&L_Lastabst, &Label1, &E_Lastabst, &L_AnzahlLast, &Label2, &E_AnzahlLast}, false);
        ChB_VerschibDef.setEnabled(true);
        enable({&Label11, &Label12, &E_VerschibDef}, ChB_VerschibDef.checked());
        // with a bracket its bolts are the loads: the grid, hidden then, holds none of them
        m.input.loadCount = m.input.bracketVariant != 0 ? m.input.bracketBoltCount : loadRows();
        E_AnzahlLast.setText(std::to_string(m.input.loadCount));
        layouts(GridLayout::Arbitrary);
    }
}

void TForm07_Belastung::CB_LasttypChange() {
    PanelServices& s = context_.services();
    applyLoadType(false);
    s.Changed(InputField::LoadArrangement);
    s.FocusMainWindow();
}

void TForm07_Belastung::ChB_BemesClick() {
    Document& m = context_.model();
    const bool design = ChB_Bemes.checked();
    // The design loads the characteristic input formed become the input as the grid shows them,
    // with two decimals, as a file gives them back: every load in use, the copies of load 1 that a
    // pair or regular loads place too.
    if (design && m.input.designLoadsEntered == 0 && m.input.bracketVariant == 0)
        for (int j = 1; j <= std::clamp(std::max(m.input.loadCount, loadRows()), 0, kMaxLoads); ++j)
            takeDesignLoadsAsShown(static_cast<size_t>(j));
    for (int r = 1; r <= loadRows(); ++r)
        showLoadRow(r, r);
    m.input.designLoadsEntered = design ? 1 : 0;
    enable({&L_WertYG, &L_WertYQ, &Label3, &Label4, &Label5, &Label6, &E_WertYG, &E_WertYQ}, !design);
    // the input refresh checks the new arrangement
    applyLoadType(false);
    context_.services().Changed(InputField::DesignLoadsEntered);
}

void TForm07_Belastung::ChB_VerschibDefClick() {
    Document& m = context_.model();
    const bool on = ChB_VerschibDef.checked();
    m.input.displacementRangeEnabled = on ? 1 : 0;
    enable({&E_VerschibDef, &Label11, &Label12}, on);
    context_.services().Changed(InputField::DisplacementRangeGiven);
}

// ---- Fire -------------------------------------------------------------------------------------

void TForm07_Belastung::ChB_Brandbelastung07Click() {
    Document& m = context_.model();
    const bool on = ChB_Brandbelastung07.checked();
    m.input.fireDesignEnabled = on ? 1 : 0;
    enable({&L_FeuerWiderStDauer, &CB_FeuerWiderStDauer, &L_BeflammRichtung, &CB_BeflammRichtung}, on);
    // the bracket load panels show the fire design
    context_.services().Follow(PanelStep::FireDesignShown);
    context_.services().Changed(InputField::FireDesign);
}

void TForm07_Belastung::CB_FeuerWiderStDauerChange() {
    Document& m = context_.model();
    const int item = CB_FeuerWiderStDauer.itemIndex();
    m.input.fireResistanceClass = item + 1;
    context_.services().Follow(PanelStep::FireResistanceShown);
    context_.services().FocusMainWindow();
}

void TForm07_Belastung::CB_BeflammRichtungChange() {
    Document& m = context_.model();
    const int item = CB_BeflammRichtung.itemIndex();
    m.input.flameDirection = item + 1;
    context_.services().Follow(PanelStep::FlameDirectionShown);
    context_.services().Changed(InputField::FlameDirection);
    context_.services().FocusMainWindow();
}

// ---- Fatigue ----------------------------------------------------------------------------------

void TForm07_Belastung::ShowFireDesign() {
    const HeldEvents held(*this);
    const bool on = context_.model().input.fireDesignEnabled != 0;
    ChB_Brandbelastung07.setChecked(on);
    enable({&L_FeuerWiderStDauer, &CB_FeuerWiderStDauer, &L_BeflammRichtung, &CB_BeflammRichtung}, on);
}

void TForm07_Belastung::ShowFireResistance() {
    const HeldEvents held(*this);
    ShowListItem(CB_FeuerWiderStDauer, context_.model().input.fireResistanceClass - 1);
}

void TForm07_Belastung::ShowFlameDirection() {
    const HeldEvents held(*this);
    ShowListItem(CB_BeflammRichtung, context_.model().input.flameDirection - 1);
}

void TForm07_Belastung::ChooseSingleLoad() {
    Document& m = context_.model();
    selectItem(CB_Lasttyp, 0);
    ApplyLoadType();
    m.input.loadCount = 1;
    E_AnzahlLast.setText("1");
    // The single load keeps the loads of the bracket's bolt 1 at its last analysis as its grid row
    // shows them, as a reopened file gives them.
    takeDesignLoadsAsShown(1);
    showLoadRow(1, 1);
    // The single load has a displacement range exactly while the range box shows one: a bracket's
    // sliding range, given in the bracket's box that shares the member, is no range of the channel's
    // load once the bracket is gone.
    m.input.displacementRangeEnabled = ChB_VerschibDef.checked() ? 1 : 0;
}

void TForm07_Belastung::takeDesignLoadsAsShown(size_t j) {
    ProjectInput& in = context_.model().input;
    const auto asInCell = [](float value) { return static_cast<float>(ui::asFormattedFixed(value, 15, 2)); };
    const float nEd =
        asInCell(in.loadNEdPerProfile.at(static_cast<size_t>(std::clamp(in.profileIndex, 1, 10)))[j]);
    for (size_t p = 1; p <= 10; ++p)
        in.loadNEdPerProfile[p][j] = nEd;
    in.loadVyEd.at(j) = asInCell(in.loadVyEd[j]);
    in.loadVxEd.at(j) = asInCell(in.loadVxEd[j]);
}

void TForm07_Belastung::SelectLoadTypeItem(int item) {
    CB_Lasttyp.setItemIndex(item);
    WriteShownChoice(CB_Lasttyp, context_.model());
}

void TForm07_Belastung::ShowFirstLoadInGrid(const Document& m) {
    const auto fixed = [this](float value, int decimals) {
        return ui::formatFixed(value, 15, decimals, ui().decimalSeparator());
    };
    const auto p = static_cast<size_t>(std::clamp(m.input.profileIndex, 0, 10));
    if (StrGrid.colCount() < 12) StrGrid.setColCount(12);
    setLoadRows(1);
    StrGrid.setCell(0, 1, loadNamePrefix + "1");
    StrGrid.setCell(1, 1, fixed(m.input.loadNEdPerProfile[p][1], 2));
    StrGrid.setCell(2, 1, fixed(m.input.loadVyEd[1], 2));
    StrGrid.setCell(3, 1, fixed(m.input.loadVxEd[1], 2));
    StrGrid.setCell(4, 1, fixed(m.input.gridLoadX[1], 0));
    const float characteristic[] = {m.input.loadNg[1],  m.input.loadNq[1],  m.input.loadVyg[1],
                                    m.input.loadVyq[1], m.input.loadVxg[1], m.input.loadVxq[1]};
    for (int k = 0; k < 6; ++k)
        StrGrid.setCell(5 + k, 1, fixed(characteristic[k], 2));
    StrGrid.setCell(11, 1, fixed(m.input.gridLoadX[1], 0));
}

void TForm07_Belastung::ShowLoadSpacing() {
    const HeldEvents held(*this);
    ShowEditNumber(E_Lastabst, context_.model().input.loadSpacing, 1);
}

void TForm07_Belastung::ShowLoadCount() {
    const HeldEvents held(*this);
    ShowEditNumber(E_AnzahlLast, static_cast<float>(context_.model().input.loadCount), 0);
}

void TForm07_Belastung::ShowDisplacementRange() {
    const Document& m = context_.model();
    Show(m);
    // the range tick shares its member with a bracket's sliding-range box, which has just set it
    const bool on = m.input.displacementRangeEnabled == 1;
    const HeldEvents held(*this);
    ChB_VerschibDef.setChecked(on);
    enable({&E_VerschibDef, &Label11, &Label12}, on);
}

void TForm07_Belastung::SwitchFatigueOff() {
    if (ChB_Dynam.checked()) ChB_Dynam.setChecked(false);
}

void TForm07_Belastung::ChB_DynamClick() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const bool on = ChB_Dynam.checked();
    // A stored position brings its own bolt choice and product options: while it loads, the
    // box sets only its flag and the enabling.
    const bool loading = context_.storage() && context_.storage()->tableLoadRunning();
    m.input.fatigueEnabled = on ? 1 : 0;
    enable({&L_Lastwechselzahl, &Label7, &E_Lastwechselzahl, &L_Lastschwingbreite, &Label13, &Label14,
            &E_Lastschwingbreite, &L_WertYFatf, &Label9, &Label10, &E_WertYFatf},
           on);
    if (on && !loading) {
        s.Follow(PanelStep::ChannelForFatigue);
        s.Follow(PanelStep::DoubleSerratedBoltsOff);
        E_Lastschwingbreite.setFocus();
        E_Lastschwingbreite.selectAll();
    } else if (on) {
        s.Follow(PanelStep::DoubleSerratedBoltsBarred);
    } else if (!loading) {
        // back to the automatic bolt choice, in the model as in the list
        s.Follow(PanelStep::AutomaticBolt);
        s.Follow(PanelStep::DoubleSerratedBoltsOpen);
    } else {
        s.Follow(PanelStep::DoubleSerratedBoltsOpen);
    }
    s.SetBracketVariantItemsEnabled(!on);
    if (on && !loading) {
        m.input.plusChannelEnabled = 1;
        s.Follow(PanelStep::PlusChannelTicked);
    }
    SetConcreteEdgeFactors(m);
    if (!loading) FillChannelProfileList(m, s, m.input.profileIndex);
    s.Changed(InputField::Fatigue);
}

// ---- Edits ------------------------------------------------------------------------------------

void TForm07_Belastung::E_WertYGExit() {
    commitAsShown(context_, *this, row("E_WertYG"));
}

void TForm07_Belastung::E_WertYQExit() {
    commitAsShown(context_, *this, row("E_WertYQ"));
}

void TForm07_Belastung::E_WertYFatfExit() {
    commitAsShown(context_, *this, row("E_WertYFatf"));
}

void TForm07_Belastung::E_LastabstExit() {
    commitAsShown(context_, *this, row("E_Lastabst"));
}

void TForm07_Belastung::E_AnzahlLastExit() {
    commitChanged(context_, *this, row("E_AnzahlLast"));
}

void TForm07_Belastung::E_VerschibDefExit() {
    commitChanged(context_, *this, row("E_VerschibDef"));
}

void TForm07_Belastung::E_LastwechselzahlExit() {
    Document& m = context_.model();
    const double value = commitBound(*this, row("E_Lastwechselzahl"), m);
    m.input.fatigueCycles = static_cast<int32_t>(std::trunc(value));
    E_Lastwechselzahl.setText(cyclesText(m.input.fatigueCycles, ui().decimalSeparator()));
}

void TForm07_Belastung::E_LastschwingbreiteExit() {
    commitAsShown(context_, *this, row("E_Lastschwingbreite"));
}

void TForm07_Belastung::Anpassen1Click() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const auto p = static_cast<size_t>(m.input.profileIndex);
    // 1. the load spacing at least the bolt spacing
    SetMinimumBoltSpacing(m.derived, m.input.profileIndex, m.input.boltSizePerProfile.at(p));
    m.input.loadSpacing = std::max(m.input.loadSpacing, m.derived.minBoltSpacing);
    // 2. a single load has no spacing to spread
    if (CheckLoadsWithinChannel(m) != 0 && m.input.loadCount >= 2)
        m.input.loadSpacing =
            (m.input.channelLength - 2 * endDistance()) / static_cast<float>(m.input.loadCount - 1);
    // 3. the spacing shown and designed as shown, the loads placed
    const char sep = ui().decimalSeparator();
    E_Lastabst.setText(ui::formatFixed(m.input.loadSpacing, 6, 1, sep));
    m.input.loadSpacing = shownNumber(E_Lastabst.text(), m.input.loadSpacing, sep);
    s.Changed(InputField::LoadsFitted);
}

void TForm07_Belastung::ChB_VerschibDefMouseEnter() {
    context_.services().ShowPictureHint(74, context_.services().hintsEnabled());
}

void TForm07_Belastung::ChB_VerschibDefMouseLeave() {
    context_.services().ShowPictureHint(31, 0);
}

const std::vector<ControlResetRow>& TForm07_Belastung::ResetRows() {
    using Op = ControlResetRow::Op;
    static const std::vector<ControlResetRow> rows = {
        {"CB_Lasttyp", Op::Item, 0},
        {"ChB_Bemes", Op::Checked, 1},
        {"L_WertYG", Op::Enabled, 0},
        {"L_WertYQ", Op::Enabled, 0},
        {"Label3", Op::Enabled, 0},
        {"Label4", Op::Enabled, 0},
        {"Label5", Op::Enabled, 0},
        {"Label6", Op::Enabled, 0},
        {"E_WertYG", Op::Enabled, 0},
        {"E_WertYG", Op::Number, 2, [](const Document& m) { return static_cast<float>(m.input.gammaG); }},
        {"E_WertYQ", Op::Enabled, 0},
        {"E_WertYQ", Op::Number, 2, [](const Document& m) { return static_cast<float>(m.input.gammaQ); }},
        {"L_Lastabst", Op::Enabled, 0},
        {"Label1", Op::Enabled, 0},
        {"E_Lastabst", Op::Number, 1,
         [](const Document& m) { return static_cast<float>(m.input.loadSpacing); }},
        {"L_AnzahlLast", Op::Enabled, 0},
        {"Label2", Op::Enabled, 0},
        {"E_AnzahlLast", Op::WholeNumber, 0,
         [](const Document& m) { return static_cast<float>(float(m.input.loadCount)); }},
        {"ChB_VerschibDef", Op::Enabled, 1},
        {"ChB_VerschibDef", Op::Checked, 0},
        {"E_VerschibDef", Op::Enabled, 0},
        {"E_VerschibDef", Op::Number, 1,
         [](const Document& m) {
             return static_cast<float>(m.input.displacementRangePerProfile[ResetProfileIndex(m.input)]);
         }},
        {"ChB_Dynam", Op::Checked, 0},
        {"L_Lastwechselzahl", Op::Enabled, 0},
        {"Label7", Op::Enabled, 0},
        {"E_Lastwechselzahl", Op::Enabled, 0},
        {"L_Lastschwingbreite", Op::Enabled, 0},
        {"Label13", Op::Enabled, 0},
        {"Label14", Op::Enabled, 0},
        {"E_Lastschwingbreite", Op::Enabled, 0},
        {"ChB_Brandbelastung07", Op::Checked, 0},
        {"L_FeuerWiderStDauer", Op::Enabled, 0},
        {"CB_FeuerWiderStDauer", Op::Enabled, 0},
        {"L_BeflammRichtung", Op::Enabled, 0},
        {"CB_BeflammRichtung", Op::Enabled, 0},
        {"CB_FeuerWiderStDauer", Op::Item, 0},
        {"CB_BeflammRichtung", Op::Item, 0},
    };
    return rows;
}

void TForm07_Belastung::ResetControls(const Document& m) {
    // the reset's ticks write the document by their steps: the arrangement and the design loads,
    // the sliding range, fatigue and fire design switched as the reset shows them
    ControlResetOptions options;
    options.held = &context_.model();
    options.ticked = [this](const ControlResetRow& row) {
        const std::string_view control = row.control;
        if (control == "ChB_Bemes")
            ChB_BemesClick();
        else if (control == "ChB_VerschibDef")
            ChB_VerschibDefClick();
        else if (control == "ChB_Dynam")
            ChB_DynamClick();
        else if (control == "ChB_Brandbelastung07")
            ChB_Brandbelastung07Click();
        else
            return false;
        return true;
    };
    ApplyControlResetRows(*this, ResetRows(), m, options);
    {
        // the fatigue edits show the reset's values, which a tick of the fatigue box then takes
        const HeldEvents held(*this);
        showBound(*this, row("E_WertYFatf"), m);
        showBound(*this, row("E_Lastschwingbreite"), m);
        E_Lastwechselzahl.setText(cyclesText(m.input.fatigueCycles, ui().decimalSeparator()));
    }
    // the load grid down to its header and one load with the model's first load
    ShowFirstLoadInGrid(m);
    ApplyLoadType();
}

// ---- Marks of the findings and labels of the views --------------------------------------------

void TForm07_Belastung::MarkInputs(const InputMarks& marks) {
    markedInputs_.Mark(marks, {
                                  {InputField::FireDesign, &ChB_Brandbelastung07},
                                  {InputField::LoadSpacing, &E_Lastabst},
                              });
}

void TForm07_Belastung::OpenLoadLabel(LoadGridValue value) {
    const bool design = ChB_Bemes.checked();
    switch (value) {
    case LoadGridValue::N:
        FocusLoadGridCell(design ? 1 : 5, 1);
        break;
    case LoadGridValue::Vy:
        FocusLoadGridCell(design ? 2 : 7, 1);
        break;
    case LoadGridValue::Vx:
        FocusLoadGridCell(design ? 3 : 9, 1);
        break;
    case LoadGridValue::Position: {
        constexpr int kArbitrary = 3;
        if (kArbitrary < CB_Lasttyp.itemCount())
            CB_Lasttyp.setText(CB_Lasttyp.items()[static_cast<size_t>(kArbitrary)]);
        CB_Lasttyp.setItemIndex(kArbitrary);
        if (CB_Lasttyp.OnChange) CB_Lasttyp.OnChange(CB_Lasttyp);
        FocusLoadGridCell(4, 1);
        break;
    }
    }
}
