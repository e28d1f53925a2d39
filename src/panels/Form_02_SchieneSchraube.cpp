/*
 * Carries values between the channel and bolt controls and the document's input, in both
 * directions. A handler reads its control, writes the input, corrects what depends on it (profile,
 * length, bolt size, anchor counts, spacing) and tells the panel services which field changed. The
 * other way, Show and ShowLoadedRow write the controls from the document with the events held, so
 * no handler answers. Selecting a list item in code runs no change handler, so code choosing for
 * the user calls the handler itself, whereas a box changed in code runs its click. Docking fills
 * the material and profile lists.
 */
#include "panels/Form_02_SchieneSchraube.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/BoltSizeNames.h"
#include "panels/PanelChoiceRows.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

namespace {

// Standard channel lengths in mm, in list order.
const std::vector<std::string> kStandardLengths = {"100", "150", "200", "250", "300", "350",  "400",  "450",
                                                   "550", "650", "800", "850", "900", "1050", "3050", "6050"};

constexpr int kEndDistanceColumn = 3; // profileTable column: end distance of the outer anchor
// The column a user h_ef is compared with when a new profile is taken up.
constexpr int kChannelHeightColumn = 2;

// The rows the handlers below commit through the generic commit.
// clang-format off
constexpr ControlBinding kRows[] = {
    {"CB_Material", BindingKind::ComboItem, member<&ProjectInput::channelMaterial>(), 0, 0, -kNoLimit, kNoLimit, 1,
     "L_Material", "Material"},
    {"CB_Schienenprofil", BindingKind::ComboItem, member<&ProjectInput::profileIndex>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "L_Schienenprofil", "Schienenprofil"},
    {"CB_Werkstoffgute", BindingKind::ComboItem, member<&ProjectInput::boltGrade>(), 0, 0, -kNoLimit, kNoLimit, 1,
     "L_Werkstoffgute", "Werkstoffgute"},
    {"CB_Durchmesser", BindingKind::ComboItem, member<&ProjectInput::boltSizePerProfile>(), kSelectedProfile, 0,
     -kNoLimit, kNoLimit, 0, "L_Durchmesser", "Durchmesser"},
    // the least length is the selected profile's (profile 5's for all channels)
    {"E_Lange", BindingKind::WholeNumberEdit, member<&ProjectInput::channelLength>(), 0, 0, kRuleLimits, kRuleLimits, 0,
     "L_Lange", "Lange"},
    {"E_Anbauteildicke", BindingKind::WholeNumberEdit, member<&ProjectInput::fixtureThickness>(), 0, 0, 0, kNoLimit, 0,
     "L_Anbauteildicke", "Anbauteildicke", 6, InputField::FixtureThickness},
    {"E_Abstand", BindingKind::WholeNumberEdit, member<&ProjectInput::standoffDistance>(), 0, 0, 0, kNoLimit, 0,
     "L_Abstand", "Abstand", 6, InputField::StandoffDistance},
    {"E_Einspanngrad", BindingKind::DecimalEdit, member<&ProjectInput::restraintFactor>(), 0, 1, 1.0, 2.0, 0,
     "L_Einspanngrad", "Einspanngrad", 5, InputField::Restraint},
    {"ChB_Langloch", BindingKind::CheckBox, member<&ProjectInput::slottedHoleEnabled>(), 0, 0, -kNoLimit, kNoLimit, 0,
     "ChB_Langloch", "LanglochEnable"},
    {"E_Zahnschebendicke", BindingKind::WholeNumberEdit, member<&ProjectInput::serratedWasherThickness>(), 0, 0,
     -kNoLimit, kNoLimit, 0, "L_Zahnschebendicke", "Zahnschebendicke"},
    {"E_KonsoleEinspanngrad", BindingKind::DecimalEdit, member<&ProjectInput::bracketRestraintFactor>(), 0, 1, 1.0,
     2.0, 0, "L_KonsoleEinspanngrad", "KonsoleEinspanngrad", 5, InputField::BracketRestraint},
    {"ChB_VIRN_Plus", BindingKind::CheckBox, member<&ProjectInput::plusChannelEnabled>(), 0, 0, -kNoLimit, kNoLimit,
     0, "ChB_VIRN_Plus", "VIRN_PlusEnable"},
    {"ChB_VIRN_Z4122", BindingKind::CheckBox, member<&ProjectInput::z4122ChannelEnabled>(), 0, 0, -kNoLimit,
     kNoLimit, 0, "ChB_VIRN_Z4122", "VIRN_Z4122Enable"},
};
// clang-format on

const ControlBinding& row(BoundControl<kRows> control) {
    // The row holds the control's kind, decimals, limits and, for some controls, the field that a
    // commit tells, so a limit is changed in the table above and not in the handler.
    return TForm02_SchieneSchraube::bindings.at(control.name);
}

void showNumber(ui::Edit& edit, double value, int decimals) {
    edit.setText(ui::formatFixed(value, 6, decimals, edit.ui().decimalSeparator()));
}

} // namespace

const BindingTable kChannelBoltBindings{windows::kChannelBolt.name, kRows};
const BindingTable& TForm02_SchieneSchraube::bindings = kChannelBoltBindings;

// The names given here are the keys by which the binding rows, the reset rows and the by-name
// lists further down find the controls, so a rename has to be made in all of them. Each group box
// is created before the controls that take it as their parent. The events are wired last, so
// nothing set up in the body can run a handler of this panel.
TForm02_SchieneSchraube::TForm02_SchieneSchraube(PanelContext& context)
    : ui::Form(context.ui(), windows::kChannelBolt.name), context_(context),
      GrB_Schiene(add<ui::GroupBox>("GrB_Schiene", this)),
      L_Material(add<ui::Label>("L_Material", &GrB_Schiene)),
      CB_Material(add<ui::ComboBox>("CB_Material", &GrB_Schiene)),
      ChB_VIRN_Plus(add<ui::CheckBox>("ChB_VIRN_Plus", &GrB_Schiene)),
      ChB_VIRN_Z4122(add<ui::CheckBox>("ChB_VIRN_Z4122", &GrB_Schiene)),
      L_Schienenprofil(add<ui::Label>("L_Schienenprofil", &GrB_Schiene)),
      CB_Schienenprofil(add<ui::ComboBox>("CB_Schienenprofil", &GrB_Schiene)),
      L_TypLange(add<ui::Label>("L_TypLange", &GrB_Schiene)),
      CB_TypLange(add<ui::ComboBox>("CB_TypLange", &GrB_Schiene)),
      L_Lange(add<ui::Label>("L_Lange", &GrB_Schiene)), CB_Lange(add<ui::ComboBox>("CB_Lange", &GrB_Schiene)),
      E_Lange(add<ui::Edit>("E_Lange", &GrB_Schiene)),
      ChB_AnzahlAnker(add<ui::CheckBox>("ChB_AnzahlAnker", &GrB_Schiene)),
      E_AnzahlAnker(add<ui::Edit>("E_AnzahlAnker", &GrB_Schiene)),
      L_Anbauteildicke(add<ui::Label>("L_Anbauteildicke", &GrB_Schiene)),
      E_Anbauteildicke(add<ui::Edit>("E_Anbauteildicke", &GrB_Schiene)),
      GrB_Schraube(add<ui::GroupBox>("GrB_Schraube", this)),
      L_Werkstoffgute(add<ui::Label>("L_Werkstoffgute", &GrB_Schraube)),
      CB_Werkstoffgute(add<ui::ComboBox>("CB_Werkstoffgute", &GrB_Schraube)),
      L_Durchmesser(add<ui::Label>("L_Durchmesser", &GrB_Schraube)),
      CB_Durchmesser(add<ui::ComboBox>("CB_Durchmesser", &GrB_Schraube)),
      ChB_AbstMont(add<ui::CheckBox>("ChB_AbstMont", &GrB_Schraube)),
      L_Abstand(add<ui::Label>("L_Abstand", &GrB_Schraube)),
      E_Abstand(add<ui::Edit>("E_Abstand", &GrB_Schraube)),
      L_Einspanngrad(add<ui::Label>("L_Einspanngrad", &GrB_Schraube)),
      E_Einspanngrad(add<ui::Edit>("E_Einspanngrad", &GrB_Schraube)),
      ChB_Langloch(add<ui::CheckBox>("ChB_Langloch", &GrB_Schraube)),
      L_Zahnschebendicke(add<ui::Label>("L_Zahnschebendicke", &GrB_Schraube)),
      E_Zahnschebendicke(add<ui::Edit>("E_Zahnschebendicke", &GrB_Schraube)),
      L_KonsoleEinspanngrad(add<ui::Label>("L_KonsoleEinspanngrad", &GrB_Schraube)),
      E_KonsoleEinspanngrad(add<ui::Edit>("E_KonsoleEinspanngrad", &GrB_Schraube)) {
    for (ui::ComboBox* box :
         {&CB_Material, &CB_Schienenprofil, &CB_TypLange, &CB_Lange, &CB_Werkstoffgute, &CB_Durchmesser})
        box->setStyle(ui::ComboStyle::DropDownList);
    // Item 0 is then overwritten with the automatic choice. From item 1 on, the item's index is
    // the size number that CB_DurchmesserChange stores for the profiles, so the order of the names
    // must not change.
    CB_Durchmesser.setItems({kBoltSizeNames.begin(), kBoltSizeNames.end()});
    CB_Durchmesser.setItem(0, automaticChoiceText);
    CB_Durchmesser.setItemIndex(0);
    CB_Lange.setItems(kStandardLengths);
    ChB_VIRN_Plus.setCaption("VIRN Plus");
    ChB_VIRN_Z4122.setCaption("VIRN Z41/22");
    // The panel starts in standard-length mode: the list shows, the edit for a user's length is
    // hidden, and the anchor count cannot be typed until CB_TypLangeChange enables its box.
    E_Lange.hide();
    ChB_AnzahlAnker.setEnabled(false);
    E_AnzahlAnker.setEnabled(false);
    // the stand-off rows wait for their box, the slotted-hole rows for theirs
    for (ui::Control* c :
         {static_cast<ui::Control*>(&L_Abstand), static_cast<ui::Control*>(&E_Abstand),
          static_cast<ui::Control*>(&L_Einspanngrad), static_cast<ui::Control*>(&E_Einspanngrad),
          static_cast<ui::Control*>(&L_Zahnschebendicke), static_cast<ui::Control*>(&E_Zahnschebendicke),
          static_cast<ui::Control*>(&L_KonsoleEinspanngrad),
          static_cast<ui::Control*>(&E_KonsoleEinspanngrad)})
        c->setEnabled(false);
    layOut();
    wireEvents();
}

// Rows are placed from a running y that each helper moves on by 24, so the order of the calls is
// the order on screen. In the first group the seven rows start at 18 and the last edit ends at 162
// + 22 = 184, inside the height of 190. A further row needs a taller group and a lower second one.
void TForm02_SchieneSchraube::layOut() {
    // lists beside short captions; number edits narrower, beside the longer captions
    constexpr int kLabelX = 8, kBoxX = 150, kBoxW = 160, kEditX = 214, kEditW = 96, kRow = 24;
    GrB_Schiene.setBounds(2, 2, 322, 190);
    int y = 18;
    auto listRow = [&](ui::Control& label, ui::Control& box) {
        label.setBounds(kLabelX, y + 3, kBoxX - kLabelX - 2, 18);
        box.setBounds(kBoxX, y, kBoxW, 22);
        y += kRow;
    };
    auto editRow = [&](ui::Control& label, ui::Control& edit, int indent) {
        // The indent marks rows that belong to a box above them. The caption's right edge stays
        // where it is, so an indent of 16 makes it 16 narrower: 214 - 8 - 16 - 2 = 188.
        label.setBounds(kLabelX + indent, y + (indent > 0 ? 3 : 1), kEditX - kLabelX - indent - 2, 20);
        edit.setBounds(kEditX, y, kEditW, 22);
        y += kRow;
    };
    listRow(L_Material, CB_Material);
    ChB_VIRN_Plus.setBounds(kLabelX, y, 130, 20);
    ChB_VIRN_Z4122.setBounds(kBoxX, y, kBoxW, 20);
    y += kRow;
    listRow(L_Schienenprofil, CB_Schienenprofil);
    listRow(L_TypLange, CB_TypLange);
    // The edit takes the same place as the list CB_Lange, since one of the two shows at a time. It
    // has to be placed before listRow moves y to the next row.
    E_Lange.setBounds(kBoxX, y, kBoxW, 22);
    listRow(L_Lange, CB_Lange);
    editRow(ChB_AnzahlAnker, E_AnzahlAnker, 0);
    editRow(L_Anbauteildicke, E_Anbauteildicke, 0);

    GrB_Schraube.setBounds(2, 194, 322, 210);
    y = 18;
    L_Werkstoffgute.setBounds(kLabelX, y + 3, 100, 18);
    // Wider to the left by 40 for its longer items; the right edge stays at 310 like that of the
    // other lists (110 + 200 = 150 + 160) and of the edits (214 + 96).
    CB_Werkstoffgute.setBounds(kBoxX - 40, y, kBoxW + 40, 22);
    y += kRow;
    listRow(L_Durchmesser, CB_Durchmesser);
    ChB_AbstMont.setBounds(kLabelX, y, 300, 20);
    y += kRow;
    editRow(L_Abstand, E_Abstand, 16);
    editRow(L_Einspanngrad, E_Einspanngrad, 16);
    ChB_Langloch.setBounds(kLabelX, y, 300, 20);
    y += kRow;
    editRow(L_Zahnschebendicke, E_Zahnschebendicke, 16);
    editRow(L_KonsoleEinspanngrad, E_KonsoleEinspanngrad, 16);
}

void TForm02_SchieneSchraube::wireEvents() {
    auto list = [](ui::ComboBox& box, void (TForm02_SchieneSchraube::*handler)(),
                   TForm02_SchieneSchraube* self) {
        // This event answers the user's own choice. Selecting an item in code does not raise it,
        // which is why several methods below call the handler right after selectItem.
        box.OnChange = [self, handler](ui::Control&) { (self->*handler)(); };
    };
    list(CB_Material, &TForm02_SchieneSchraube::CB_MaterialChange, this);
    list(CB_Schienenprofil, &TForm02_SchieneSchraube::CB_SchienenprofilChange, this);
    list(CB_TypLange, &TForm02_SchieneSchraube::CB_TypLangeChange, this);
    list(CB_Lange, &TForm02_SchieneSchraube::CB_LangeChange, this);
    list(CB_Werkstoffgute, &TForm02_SchieneSchraube::CB_WerkstoffguteChange, this);
    list(CB_Durchmesser, &TForm02_SchieneSchraube::CB_DurchmesserChange, this);

    auto click = [this](ui::Control& c, void (TForm02_SchieneSchraube::*handler)()) {
        // Changing the tick in code runs this handler as well, though not when the box already has
        // that state. The two VIRN handlers tell the cases apart with changedByUser; the others do
        // their full work either way.
        c.OnClick = [this, handler](ui::Control&) { (this->*handler)(); };
    };
    click(ChB_AnzahlAnker, &TForm02_SchieneSchraube::ChB_AnzahlAnkerClick);
    click(ChB_AbstMont, &TForm02_SchieneSchraube::ChB_AbstMontClick);
    click(ChB_Langloch, &TForm02_SchieneSchraube::ChB_LanglochClick);
    click(ChB_VIRN_Plus, &TForm02_SchieneSchraube::ChB_VIRN_PlusClick);
    click(ChB_VIRN_Z4122, &TForm02_SchieneSchraube::ChB_VIRN_Z4122Click);
    ChB_AbstMont.OnMouseEnter = [this](ui::Control&) { ChB_AbstMontMouseEnter(); };
    ChB_AbstMont.OnMouseLeave = [this](ui::Control&) { ChB_AbstMontMouseLeave(); };

    auto edit = [this](ui::Edit& e, void (TForm02_SchieneSchraube::*handler)(), bool decimal) {
        ui::wireNumberEdit(
            e, [this, handler](ui::Control&) { (this->*handler)(); }, decimal);
    };
    // The last argument lets decimals be typed. The two restraint factors need it, as their rows
    // hold one decimal between 1.0 and 2.0; lengths, thicknesses and the anchor count are entered
    // as whole numbers.
    edit(E_Lange, &TForm02_SchieneSchraube::E_LangeExit, false);
    edit(E_AnzahlAnker, &TForm02_SchieneSchraube::E_AnzahlAnkerExit, false);
    edit(E_Anbauteildicke, &TForm02_SchieneSchraube::E_AnbauteildickeExit, false);
    edit(E_Abstand, &TForm02_SchieneSchraube::E_AbstandExit, false);
    edit(E_Einspanngrad, &TForm02_SchieneSchraube::E_EinspanngradExit, true);
    edit(E_Zahnschebendicke, &TForm02_SchieneSchraube::E_ZahnschebendickeExit, false);
    edit(E_KonsoleEinspanngrad, &TForm02_SchieneSchraube::E_KonsoleEinspanngradExit, true);
}

// ---- Helpers ----------------------------------------------------------------------------------

void TForm02_SchieneSchraube::selectItem(ui::ComboBox& box, int item) {
    // An item outside the list leaves the text alone but still passes the index on, so -1 can be
    // used to select nothing.
    if (item >= 0 && item < box.itemCount()) box.setText(box.items()[static_cast<size_t>(item)]);
    box.setItemIndex(item);
}

void TForm02_SchieneSchraube::ShowAnchorCount() {
    const Document& m = context_.model();
    // The edit shows the count of the profile in hand out of one count per profile, so it has to
    // be called again whenever the profile or the counts change. The checked access throws on a
    // profile index outside the array.
    E_AnzahlAnker.setText(
        std::to_string(m.input.anchorCountPerProfile.at(static_cast<size_t>(m.input.profileIndex))));
}

// The anchors stand evenly between the two end distances, with one gap fewer than there are
// anchors. A length of 250 with end distances of 25 and 3 anchors gives (250 - 50) / 2 = 100. With
// a count of 1 there is no gap to divide by, and the stored spacing stays.
void TForm02_SchieneSchraube::updateSelectedSpacing() {
    Document& m = context_.model();
    const auto p = static_cast<size_t>(m.input.profileIndex);
    const int count = m.input.anchorCountPerProfile.at(p);
    if (count > 1)
        m.derived.anchorSpacingPerProfile[p] =
            (m.input.channelLength - 2 * m.catalog.profileTable[p][kEndDistanceColumn]) /
            static_cast<float>(count - 1);
}

void TForm02_SchieneSchraube::applyStandardLengthCounts() {
    // The counts come first: both the edit and the spacing are taken from the count this sets for
    // the profile in hand.
    SetAnchorCountsForLength(context_.model().input);
    ShowAnchorCount();
    updateSelectedSpacing();
}

// ---- Docking ----------------------------------------------------------------------------------

void TForm02_SchieneSchraube::DockIntoCategoryPanel() {
    // Docking happens once. A second call would put the lists back to their first items and undo
    // what the user has chosen since.
    if (isDocked) return;
    Document& m = context_.model();
    PanelServices& s = context_.services();
    showNumber(E_Abstand, m.input.standoffDistance, 0);
    // Read back from the edit so that the model holds the whole number on display, not a fraction
    // the edit does not show.
    m.input.standoffDistance = static_cast<float>(ui::textToInt(E_Abstand.text()));
    showNumber(E_Einspanngrad, m.input.restraintFactor, 1);
    showNumber(E_Anbauteildicke, m.input.fixtureThickness, 0);
    // the bracket rows, hidden until a bracket variant shows them, show their values as well
    showNumber(E_Zahnschebendicke, m.input.serratedWasherThickness, 0);
    showNumber(E_KonsoleEinspanngrad, m.input.bracketRestraintFactor, 1);
    FillMaterialList(m, s);
    FillChannelProfileList(m, s, m.input.profileIndex);
    CB_TypLange.setItems({standardLengthText, userDefinedLengthText});
    selectItem(CB_TypLange, 0);
    CB_Lange.setItems(kStandardLengths);
    // Item 1 is "150". Selecting it runs no handler, so the model's channelLength is not taken
    // from the list here; CB_LangeChange does that when the user picks a length.
    selectItem(CB_Lange, 1);
    CB_Durchmesser.setItem(0, automaticChoiceText);
    selectItem(CB_Durchmesser, 0);
    CB_Werkstoffgute.setItems({galvanisedBoltGradesText, stainlessBoltGradesText});
    selectItem(CB_Werkstoffgute, 0);
    // Lower than the 210 of layOut because the slotted-hole rows are hidden: the last stand-off
    // row ends at 114 + 22 = 136.
    GrB_Schraube.setHeight(162);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&ChB_Langloch), static_cast<ui::Control*>(&L_Zahnschebendicke),
          static_cast<ui::Control*>(&E_Zahnschebendicke), static_cast<ui::Control*>(&L_KonsoleEinspanngrad),
          static_cast<ui::Control*>(&E_KonsoleEinspanngrad)})
        c->hide();
    PanelServices& services = context_.services();
    services.ExpandCategoryPanel(2);
    services.DockIntoCategoryPanel(2, GrB_Schiene);
    services.DockIntoCategoryPanel(2, GrB_Schraube);
    isDocked = true;
    services.CollapseCategoryPanel(2);
}

// ---- What the catalogue rules derived ---------------------------------------------------------

void TForm02_SchieneSchraube::Show(const Document& m) {
    // Held for the whole method: otherwise changing a box could run its click handler or have a
    // choice written back into the document being shown.
    const HeldEvents held(*this);
    const ProfileListContents profiles =
        ShownProfileList(m.input, allChannelsText, context_.services().MainWindowText("galvanisedSuffix", 0));
    // Empty contents mean there is nothing to show for this input, and the list keeps what it has.
    // The same holds for the material list, and for the bolt list when its stored item is
    // negative.
    if (!profiles.items.empty()) ShowListItems(CB_Schienenprofil, profiles.items, profiles.selected);
    const ProfileListContents materials =
        ShownMaterialList(m.input, materialTextGalvanised, materialTextStainless);
    if (!materials.items.empty()) ShowListItems(CB_Material, materials.items, materials.selected);
    if (m.input.choices.boltItem >= 0) ShowListItem(CB_Durchmesser, m.input.choices.boltItem);
    ChB_VIRN_Plus.setChecked(m.input.plusChannelEnabled != 0);
    ChB_VIRN_Z4122.setChecked(m.input.z4122ChannelEnabled != 0);
    const int32_t p = m.input.profileIndex;
    // An index outside 1 to kProfileCount leaves the count's edit unchanged rather than reading
    // outside the profiles.
    if (p >= 1 && p <= kProfileCount)
        E_AnzahlAnker.setText(std::to_string(m.input.anchorCountPerProfile[static_cast<size_t>(p)]));
}

// ---- Channel ----------------------------------------------------------------------------------

void TForm02_SchieneSchraube::CB_MaterialChange() {
    // A change of material is a chain. The bolt grade goes with the material, the profile list is
    // refilled for it, a profile it does not offer is replaced, and the edge factors are set once
    // all of that is settled. The field is told at the end, so listeners find material, grade and
    // profile in agreement.
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // Item 1 is stainless, stored as 2; any other index, including no selection, counts as
    // galvanised and is stored as 1.
    const bool stainless = CB_Material.itemIndex() == 1;
    m.input.channelMaterial = stainless ? 2 : 1;
    m.input.boltGrade = stainless ? 2 : 1;
    RefillProfileListForProfile(m, s);
    // A profile the material's list does not hold (the stainless lists end at item 6) is not taken
    // on under the new material: the nearest profile the list offers is chosen, as the user would.
    if (CB_Schienenprofil.itemIndex() < 0) {
        selectItem(CB_Schienenprofil, OfferedProfileItem(m.input.profileIndex));
        // Called by hand because selecting raised no event. It takes the replacement profile into
        // the model with its length, bolt and anchor counts, and tells its own change before the
        // material's is told.
        CB_SchienenprofilChange();
    }
    selectItem(CB_Werkstoffgute, stainless ? 1 : 0);
    // the welded rebar of the edge reinforcement follows the material
    s.Follow(PanelStep::WeldedRebarForMaterial);
    SetConcreteEdgeFactors(m);
    s.Changed(InputField::ChannelMaterial);
    s.FocusMainWindow();
}

// Takes the list's item as the new profile, but first moves it to one the current options permit,
// then brings everything that depends on the profile into line. The numbered steps build on each
// other: the bolt limits, the fatigue sizes and the anchor counts all read the profile and the
// length set by steps 2 and 3. Other methods call it after selecting an item in code.
void TForm02_SchieneSchraube::CB_SchienenprofilChange() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const bool fatigueOrPlus = m.input.fatigueEnabled != 0 || m.input.plusChannelEnabled != 0;

    // 1. the item the options allow
    int item = CB_Schienenprofil.itemIndex();
    // Later rules override earlier ones. Double-serrated bolts raise item 2 to 7, but stainless
    // with fatigue or Plus then forces 3. Galvanised with fatigue or Plus moves 5 to 7 and 1 to 3,
    // and leaves 3 and anything from 7 on alone. Item 0, all channels, is moved by these rules
    // too.
    if (m.input.doubleSerratedBolts != 0 && item < 7) item = 7;
    if (m.input.channelMaterial == 2 && fatigueOrPlus && item != 3) item = 3;
    if (m.input.channelMaterial == 1 && fatigueOrPlus) {
        if (item >= 4 && item <= 6)
            item = 7;
        else if (item < 3)
            item = 3;
    }
    // a profile the list does not offer (the Z41/22 list's, a rule's placeholder) is never taken
    // up: the nearest one it offers is
    if (item > 0) item = OfferedProfileItem(item);
    if (item != CB_Schienenprofil.itemIndex()) selectItem(CB_Schienenprofil, item);

    const bool standardLength = CB_TypLange.itemIndex() == 0;
    if (item > 0) { // 2. one profile
        m.input.profileIndex = item;
        m.input.profilesToEvaluate = 1;
        if (standardLength &&
            m.input.channelLength <= m.catalog.minChannelLengthPerProfile[static_cast<size_t>(item)]) {
            // The minimum need not be a standard length, so the list's item is looked up for it
            // and CB_LangeChange then reads the length back from that item's text. After this the
            // model, the list and the length's edit agree.
            m.input.channelLength = m.catalog.minChannelLengthPerProfile[static_cast<size_t>(item)];
            selectItem(CB_Lange, RoundChannelLengthToStandard(m.input));
            CB_LangeChange();
        }
    } else { // 3. all channels
        // All channels still need one profile in hand for the count's edit and the spacing, and
        // that is profile 1; the number of profiles to evaluate is what makes the calculation
        // cover the rest.
        m.input.profileIndex = 1;
        m.input.profilesToEvaluate = m.design.calc.candidateProfileCount;
        const bool fromSeven = m.input.doubleSerratedBolts != 0 || fatigueOrPlus;
        const float least = m.catalog.minChannelLengthPerProfile[fromSeven ? 7 : 1];
        if (m.input.channelLength <= least) m.input.channelLength = least;
    }
    const auto p = static_cast<size_t>(m.input.profileIndex);
    // the loads panel shows the range of the profile taken up, the reinforcement panels its legs
    ShowProfileInHand(s, m);

    // 4. a user h_ef is at least the channel height
    if (m.input.userHefEnabled != 0) {
        const float height = m.catalog.profileTable[p][kChannelHeightColumn];
        // The test looks at the profile in hand, but the new value goes to all ten, since a user
        // h_ef is one value for every profile. With a height of 50, an h_ef of 45 becomes 50
        // throughout.
        if (m.design.calc.hefPerProfile[p] - height <= 0)
            for (size_t i = 1; i <= 10; ++i)
                m.design.calc.hefPerProfile[i] = height;
        s.Follow(PanelStep::UserHefShown);
    }
    // 5. the channel length
    showNumber(E_Lange, m.input.channelLength, 0);
    // 6. the concrete panel's limits of the new profile
    s.Follow(PanelStep::ConcreteLimitsForProfile);
    // 7. a chosen bolt within the profile's sizes
    if (CB_Durchmesser.itemIndex() != 0) LimitBoltDiameterToProfile(m, s);
    // 8. fatigue takes the bolt its profile needs
    if (m.input.fatigueEnabled != 0) {
        // Set after step 7, so the size fatigue asks for has the last word over the limiting.
        // Model and list are written separately because selecting an item does not run
        // CB_DurchmesserChange.
        if (item == 3 || item == 7) {
            m.input.boltSizePerProfile[p] = 3;
            selectItem(CB_Durchmesser, 3);
        } else if (item == 8 || item == 9) {
            m.input.boltSizePerProfile[p] = 4;
            selectItem(CB_Durchmesser, 4);
        }
    }
    // 9. the anchors for a standard length, spaced evenly
    if (standardLength) {
        // Done after steps 2 and 3, because the counts follow from the channel length and the
        // spacing from the count of the new profile. A user's length keeps its counts.
        SetAnchorCountsForLength(m.input);
        updateSelectedSpacing();
    }
    // 10. the anchor count, the views and the checks
    ShowAnchorCount();
    s.Changed(InputField::ChannelProfile);
    s.FocusMainWindow();
}

// Switches between the list of standard lengths and a typed length. Going back to the list gives
// up the typed count: the counts are set for the standard length and the count's box is cleared
// and locked.
void TForm02_SchieneSchraube::CB_TypLangeChange() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    if (CB_TypLange.itemIndex() == 1) {
        ChB_AnzahlAnker.setEnabled(true);
        CB_Lange.hide();
        E_Lange.show();
    } else {
        selectItem(CB_Lange, RoundChannelLengthToStandard(m.input));
        applyStandardLengthCounts();
        CB_Lange.show();
        ChB_AnzahlAnker.setEnabled(false);
        ChB_AnzahlAnker.setChecked(false); // runs its click handler when it was ticked
        E_Lange.hide();
    }
    showNumber(E_Lange, m.input.channelLength, 0);
    // The length is taken from the text just shown, so the model keeps the same whole number the
    // user sees.
    m.input.channelLength = static_cast<float>(ui::textToInt(E_Lange.text()));
    s.Changed(InputField::ChannelLengthMode);
    s.FocusMainWindow();
}

void TForm02_SchieneSchraube::CB_LangeChange() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    // The item's text is itself the length: "150" gives 150. Entries of kStandardLengths therefore
    // have to stay plain numbers.
    m.input.channelLength = static_cast<float>(ui::textToInt(CB_Lange.text()));
    showNumber(E_Lange, m.input.channelLength, 0);
    s.SetChannelLabelText(4, E_Lange.text());
    const bool standardLength = CB_TypLange.itemIndex() == 0;
    if (standardLength) applyStandardLengthCounts();
    // A typed anchor count goes with a typed length. For a standard length the counts have just
    // been set from the length, so the box is locked.
    ChB_AnzahlAnker.setEnabled(!standardLength);
    s.Changed(InputField::StandardChannelLength);
    s.FocusMainWindow();
}

void TForm02_SchieneSchraube::E_LangeExit() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int least = CB_Schienenprofil.itemIndex() == 0 ? 5 : m.input.profileIndex;
    // The limits are handed in because the row itself holds kRuleLimits: the least length depends
    // on the profile and the greatest on the catalogue. With all channels selected, profile 5's
    // minimum applies even though profile 1 is the one in hand.
    commitBound(*this, row("E_Lange"), m, m.catalog.minChannelLengthPerProfile.at(static_cast<size_t>(least)),
                LongestTypedChannel(m.catalog));
    s.SetChannelLabelText(4, E_Lange.text());
    // The spacing follows the new length at the present anchor count, so this has to come after
    // the commit has stored the length.
    updateSelectedSpacing();
    s.Changed(InputField::ChannelLength);
}

void TForm02_SchieneSchraube::ChB_AnzahlAnkerClick() {
    const bool on = ChB_AnzahlAnker.checked();
    E_AnzahlAnker.setEnabled(on);
    WriteChangedChoice(E_AnzahlAnker, context_.model());
    // Committed when the box is cleared as well as when it is ticked, so the counts of all
    // profiles are worked out again either way. The focus and the selection come afterwards, so
    // the text selected is the count the commit has just written.
    E_AnzahlAnkerExit();
    context_.services().Changed(InputField::AnchorCountGiven);
    if (on) {
        E_AnzahlAnker.setFocus();
        E_AnzahlAnker.selectAll();
    }
}

void TForm02_SchieneSchraube::E_AnzahlAnkerExit() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const auto selected = static_cast<size_t>(m.input.profileIndex);
    // the typed count, as a float, at least 2
    const double r =
        ui::commitDecimalEdit(E_AnzahlAnker, {0, 6}, m.input.anchorCountPerProfile.at(selected), 2, kNoLimit);
    // The floor of 2 in the commit matters here: it keeps the r - 1 that the spacing is divided by
    // from being zero. The count shown afterwards can differ from the typed one, since each
    // profile's spacing limits may have changed it.
    countAnchorsOfEveryProfile(r);
    ShowAnchorCount();
    s.Changed(InputField::AnchorCount);
}

// Gives each of the ten profiles the count r, changed where the spacing would leave that profile's
// limits. Both tests use the spacing that r itself gives, not a count already corrected. r must be
// above 1.
void TForm02_SchieneSchraube::countAnchorsOfEveryProfile(double r) {
    Document& m = context_.model();
    for (size_t i = 1; i <= 10; ++i) {
        const double free = m.input.channelLength - 2.0 * m.catalog.anchorEndDistancePerProfile[i];
        double count = r;
        if (free / (r - 1) < m.catalog.sMinPerProfile[i])
            count = std::floor(free / m.catalog.sMinPerProfile[i]) + 1;
        if (free / (r - 1) > m.catalog.sMaxPerProfile[i]) {
            const double g = free / m.catalog.sMaxPerProfile[i];
            const double h = std::floor(g);
            // Too far apart: one gap more unless the maximum divides the length evenly. With 1000
            // free and a maximum of 250, g is 4 and 5 anchors do; with 300, g is 3.33 and 3 + 2 =
            // 5 anchors stand 250 apart. The 0.001 keeps a rounding remainder from adding an
            // anchor.
            count = g - h < 0.001 ? h + 1 : h + 2;
        }
        // A channel shorter than one minimum gap gives floor(0.x) + 1 = 1 above, but needs an
        // anchor at each end.
        if (count < 2) count = 2;
        m.input.anchorCountPerProfile[i] = static_cast<int32_t>(count);
    }
}

void TForm02_SchieneSchraube::E_AnbauteildickeExit() {
    commitChanged(context_, *this, row("E_Anbauteildicke"));
}

void TForm02_SchieneSchraube::UntickZ4122Channel() {
    ChB_VIRN_Z4122.setChecked(false); // set in code: its handler does nothing
    context_.model().input.z4122ChannelEnabled = 0;
}

void TForm02_SchieneSchraube::TickZ4122Channel() {
    ChB_VIRN_Z4122.setChecked(true); // set in code: its handler does nothing
    context_.model().input.z4122ChannelEnabled = 1;
}

void TForm02_SchieneSchraube::ShowChannelVariantsOfModel(const Document& m) {
    ChB_VIRN_Plus.setChecked(m.input.plusChannelEnabled != 0);
    // This clears the Z41/22 box when the model has the variant off, but does not tick it when the
    // model has it on; TickZ4122Channel is there for that.
    if (m.input.z4122ChannelEnabled == 0 && ChB_VIRN_Z4122.checked()) UntickZ4122Channel();
}

// Each selection is followed by its handler, as if the user had made it. The length type goes back
// to standard before the length is chosen, because CB_LangeChange sets the anchor counts from the
// length in that mode alone. The length ends at item 1, "150".
void TForm02_SchieneSchraube::ChooseFirstProfileAtStandardLength() {
    selectItem(CB_Schienenprofil, 1);
    CB_SchienenprofilChange();
    selectItem(CB_TypLange, 0);
    CB_TypLangeChange();
    CB_Lange.setStyle(ui::ComboStyle::DropDownList);
    CB_Lange.show();
    selectItem(CB_Lange, 1);
    CB_LangeChange();
    ShowAnchorCount();
}

bool TForm02_SchieneSchraube::OffersProfile(int item) const {
    // Item 0, all channels, is not a profile and gives false, as does no selection. Placeholder
    // items keep later profiles at the index that is their number, so an item's text has to be
    // asked whether it is a real one.
    return item >= 1 && item < CB_Schienenprofil.itemCount() &&
           IsProfileItem(CB_Schienenprofil.items()[static_cast<size_t>(item)]);
}

// Looks downwards first and upwards after that, so a lower profile wins even where a higher one is
// closer: with 3 and 7 offered, item 6 gives 3 and item 2 gives 3. Items below 1 come back
// unchanged, and so does the item when the list offers no profile at all.
int TForm02_SchieneSchraube::OfferedProfileItem(int item) const {
    if (item < 1 || OffersProfile(item)) return item;
    for (int below = item - 1; below >= 1; --below)
        if (OffersProfile(below)) return below;
    for (int above = item + 1; above < CB_Schienenprofil.itemCount(); ++above)
        if (OffersProfile(above)) return above;
    return item;
}

bool TForm02_SchieneSchraube::ShowOfferedProfile(int profile) {
    // A placeholder is recognised by the "xx/xx" in its text. It, or a profile past the end of the
    // list, gives false and leaves the list untouched.
    if (CB_Schienenprofil.itemCount() <= profile ||
        CB_Schienenprofil.items()[static_cast<size_t>(profile)].find("xx/xx") != std::string::npos)
        return false;
    CB_Schienenprofil.setItemIndex(profile);
    CB_Schienenprofil.setText(CB_Schienenprofil.items()[static_cast<size_t>(profile)]);
    return true;
}

// ---- A loaded position ------------------------------------------------------------------------

void TForm02_SchieneSchraube::ShowLoadedRow(const Document& m, bool bracket,
                                            const std::function<void()>& dockBracketWindows) {
    // Shows the stored position m, while what the boxes' steps change is written to the panel's
    // own document. The order matters: remember the old ticks, show everything with the events
    // held, then carry out by name the steps the changed ticks ask for. The anchor count is copied
    // first, because recounting overwrites it.
    Document& doc = context_.model();
    PanelServices& s = context_.services();
    const PanelChoices& c = m.input.choices;
    const auto sel = static_cast<size_t>(m.input.profileIndex);
    const int32_t count = m.input.anchorCountPerProfile.at(sel);
    const bool typedLength = c.lengthTypeItem != 0;
    const bool countTyped = c.anchorCountTyped != 0;
    // The boxes as the previous position left them: where the stored one shows another state, the
    // steps its click takes follow by name, after it is shown.
    const bool countBoxWas = ChB_AnzahlAnker.checked();
    const bool standoffWas = ChB_AbstMont.checked();
    ui::Control* standoffRows[] = {&L_Abstand, &E_Abstand, &L_Einspanngrad, &E_Einspanngrad};
    ui::Control* slotRows[] = {&ChB_Langloch, &L_Zahnschebendicke, &E_Zahnschebendicke,
                               &L_KonsoleEinspanngrad, &E_KonsoleEinspanngrad};
    {
        const HeldEvents held(*this);
        // 1.-3. material, the channel variants, the lists and the profile
        Show(m);
        // 4. the length: a typed one in its edit, or the standard list (its anchor count no choice)
        selectItem(CB_TypLange, c.lengthTypeItem);
        // A standard length must be one of the list's items, so the list takes no free text; with
        // a typed length the list is hidden and E_Lange stands in its place.
        CB_Lange.setStyle(typedLength ? ui::ComboStyle::DropDown : ui::ComboStyle::DropDownList);
        CB_Lange.setVisible(!typedLength);
        ChB_AnzahlAnker.setEnabled(typedLength);
        E_Lange.setVisible(typedLength);
        if (!typedLength) {
            ChB_AnzahlAnker.setChecked(false);
            selectItem(CB_Lange, c.standardLengthItem);
        }
        showNumber(E_Lange, m.input.channelLength, 0);
        // 5. the anchor count as stored
        ChB_AnzahlAnker.setChecked(countTyped);
        E_AnzahlAnker.setEnabled(countTyped);
        E_AnzahlAnker.setText(std::to_string(count));
        // 6. fixture, bolt grade and size
        showNumber(E_Anbauteildicke, m.input.fixtureThickness, 0);
        selectItem(CB_Werkstoffgute, m.input.boltGrade == 2 ? 1 : 0);
        selectItem(CB_Durchmesser, c.boltItem);
        // 7. the restraint of a stand-off installation, kept with a bracket too
        showNumber(E_Einspanngrad, m.input.restraintFactor, 1);
    }
    for (int n = 1; n <= 10; ++n)
        s.CollapseCategoryPanel(n);
    const bool standoff = c.standoffMountingTicked != 0;
    const bool slot = m.input.slottedHoleEnabled != 0;
    if (!bracket) {
        {
            const HeldEvents held(*this);
            ChB_AbstMont.show();
            for (ui::Control* control : standoffRows)
                control->show();
            for (ui::Control* control : slotRows)
                control->hide();
        }
        s.ShowCategoryPanel(10, false);
        s.ShowCategoryPanel(9, false);
        // A second hold, since the first ended before the category panels were switched. Without
        // it, ticking the box would run ChB_AbstMontClick, which moves the focus and reports a
        // change.
        const HeldEvents held(*this);
        ChB_AbstMont.setChecked(standoff);
        for (ui::Control* control : standoffRows)
            control->setEnabled(standoff);
        // the distance in force: without the box none, as the box's clearing shows it
        showNumber(E_Abstand, m.input.standoffDistance, 0);
    } else {
        const HeldEvents held(*this);
        ChB_AbstMont.setChecked(false);
        ChB_AbstMont.hide();
        for (ui::Control* control : standoffRows)
            control->hide();
        for (ui::Control* control : slotRows)
            control->show();
        ChB_Langloch.setChecked(slot);
        // The box itself stays usable, as it is what switches the other slotted-hole rows on.
        for (ui::Control* control : slotRows)
            if (control != &ChB_Langloch) control->setEnabled(slot);
        // The same tops as in kBracketControls, which ShowBracketRows uses; a change to one has to
        // be made in the other.
        ChB_Langloch.setTop(75);
        E_Zahnschebendicke.setTop(98);
        L_Zahnschebendicke.setTop(106);
        E_KonsoleEinspanngrad.setTop(125);
        L_KonsoleEinspanngrad.setTop(134);
        showNumber(E_Zahnschebendicke, m.input.serratedWasherThickness, 0);
        showNumber(E_KonsoleEinspanngrad, m.input.bracketRestraintFactor, 1);
    }

    // ---- what the boxes shown ask for, by name: only what a box's click leaves that the row does not
    // hold; the changes a click would tell are the position's own refresh after its tables load
    // A standard length clears the count's box: where it was ticked, its click's commit counts
    // every profile from the stored count. A stored box that shows another state than the one
    // before it counts the other profiles from the stored count as well. The loaded count stays the
    // selected profile's either way: a count the session refused (2 anchors typed before a longer
    // length) is not taken into the spacing limits at the loaded length, and is refused alike.
    if (!typedLength && countBoxWas) FollowAnchorCountCleared(count);
    // For a typed length the other profiles are recounted when the box now shows another state
    // than before: ticked after unticked, or the reverse. For a standard length the first part is
    // false, so a stored tick alone leads to a recount.
    if ((typedLength && countBoxWas) != countTyped) countAnchorsOfEveryProfile(count);
    // Recounting may have changed this profile's count to fit its spacing limits; the stored one
    // is put back.
    doc.input.anchorCountPerProfile.at(sel) = count;
    if (!bracket) {
        return;
    }
    // a bracket takes no stand-off: a box that was ticked is cleared, and its distance with it
    if (standoffWas) FollowStandoffCleared();
    dockBracketWindows();
}

void TForm02_SchieneSchraube::FollowAnchorCountCleared(int32_t count) {
    context_.model().input.choices.anchorCountTyped = 0;
    countAnchorsOfEveryProfile(count);
}

// Does what clearing the stand-off box does, without its click: the controls are written under a
// hold, so the model's distance has to be set to 0 here. Unlike the click it tells no change,
// which the caller leaves to the refresh of the whole position.
void TForm02_SchieneSchraube::FollowStandoffCleared() {
    Document& m = context_.model();
    {
        const HeldEvents held(*this);
        E_Abstand.setText("0");
        for (ui::Control* c :
             {static_cast<ui::Control*>(&L_Abstand), static_cast<ui::Control*>(&E_Abstand),
              static_cast<ui::Control*>(&L_Einspanngrad), static_cast<ui::Control*>(&E_Einspanngrad)})
            c->setEnabled(false);
    }
    m.input.standoffDistance = 0;
}

void TForm02_SchieneSchraube::ChooseGalvanisedMaterial() {
    CB_Material.setItemIndex(0);
    if (CB_Material.itemCount() > 0) CB_Material.setText(CB_Material.items()[0]);
    // The handler takes the choice on: material and bolt grade become 1 and the profile list is
    // refilled, even if this item was already selected.
    CB_MaterialChange();
}

namespace {

// The channel panel's bracket controls and where they stand with a bracket.
struct PlacedControl {
    const char* name;
    int top;
};
// With a bracket these rows move up into the space of the hidden stand-off rows, which is why they
// fit the group's docked height of 162: the lowest label starts at 134 and is 20 high. The labels'
// tops lie 8 or 9 below those of their edits.
constexpr PlacedControl kBracketControls[] = {
    {"ChB_Langloch", 75},           {"E_Zahnschebendicke", 98},     {"L_Zahnschebendicke", 106},
    {"E_KonsoleEinspanngrad", 125}, {"L_KonsoleEinspanngrad", 134},
};
constexpr const char* kStandoffControls[] = {"ChB_AbstMont", "L_Abstand", "E_Abstand", "L_Einspanngrad",
                                             "E_Einspanngrad"};

} // namespace

std::vector<std::string> TForm02_SchieneSchraube::RowControlNames() {
    std::vector<std::string> names(std::begin(kStandoffControls), std::end(kStandoffControls));
    for (const PlacedControl& c : kBracketControls)
        names.emplace_back(c.name);
    return names;
}

void TForm02_SchieneSchraube::ShowStandoffRows() {
    // Visibility alone changes here; ticks, enabled states and values stay. Hiding the bracket
    // rows first matters because both sets take up the same space.
    for (const PlacedControl& c : kBracketControls)
        get<ui::Control>(c.name).hide();
    for (const char* name : kStandoffControls)
        get<ui::Control>(name).show();
}

void TForm02_SchieneSchraube::ShowBracketRows() {
    // The stand-off rows are not hidden here, so a switch to a bracket needs HideStandoffRows as
    // well, or the two sets overlap.
    for (const PlacedControl& c : kBracketControls) {
        ui::Control& control = get<ui::Control>(c.name);
        control.show();
        control.setTop(c.top);
    }
}

void TForm02_SchieneSchraube::ShowBracketRowValues(const Document& m) {
    // Held so that writing the two edits is not taken for input by the user.
    const HeldEvents held(*this);
    showNumber(E_Zahnschebendicke, m.input.serratedWasherThickness, 0);
    showNumber(E_KonsoleEinspanngrad, m.input.bracketRestraintFactor, 1);
}

void TForm02_SchieneSchraube::HideStandoffRows() {
    for (const char* name : kStandoffControls)
        get<ui::Control>(name).hide();
}

void TForm02_SchieneSchraube::UntickSlottedHole() {
    // The click's work has to be done exactly once. Clearing a ticked box runs the handler by
    // itself; an already clear box raises nothing, so the handler is called directly and the model
    // and the rows are brought into line all the same.
    const bool slotted = ChB_Langloch.checked();
    ChB_Langloch.setChecked(false);
    if (!slotted) ChB_LanglochClick();
}

void TForm02_SchieneSchraube::UntickStandoffMounting() {
    const bool standoff = ChB_AbstMont.checked();
    SetTick(ChB_AbstMont, false, context_.model());
    // As with the slotted hole, the handler runs once whichever state the box had. The stand-off
    // distance thus ends at 0 even if the box was already clear.
    if (!standoff) ChB_AbstMontClick();
}

// Fatigue and the Z41/22 variant exclude each other, so the variant goes off first and the profile
// list is then filled without it. With no material selected yet, the list and the bolt are left
// alone.
void TForm02_SchieneSchraube::FollowFatigueOn() {
    Document& m = context_.model();
    if (ChB_VIRN_Z4122.checked()) UntickZ4122Channel();
    m.input.z4122ChannelEnabled = 0;
    if (CB_Material.itemIndex() >= 0) {
        FillChannelProfileList(m, context_.services(), m.input.profileIndex);
        selectItem(CB_Durchmesser, 3);
        // Written beside the list because selectItem does not run the handler that would store the
        // size.
        m.input.boltSizePerProfile.at(static_cast<size_t>(m.input.profileIndex)) = 3;
    }
}

void TForm02_SchieneSchraube::ChooseAutomaticBolt() {
    selectItem(CB_Durchmesser, 0);
    // With item 0 the handler stores size 1 for every profile, and then applies the profile's
    // limits and the fatigue sizes.
    CB_DurchmesserChange();
}

void TForm02_SchieneSchraube::ShowConfirmedBoltSize() {
    Document& m = context_.model();
    const int32_t confirmed = m.input.boltSizePerProfile[static_cast<size_t>(m.input.profileIndex)];
    // (a profile the run left without a bolt shows the user's choice)
    if (CB_Durchmesser.itemIndex() != 0 && confirmed >= 1) {
        // The list shows the size the confirmed profile takes. That is what the calculation made of
        // the user's choice, not a choice: the next calculation starts every profile from the size
        // the user chose.
        PanelChoices& choices = m.input.choices;
        // The first remembered choice is kept across repeated calculations. If the user chose 2
        // and a run confirms 4, the list shows 4 and boltItemChosen is 2; a later run that
        // confirms 5 still finds 2 here.
        const int32_t chosen = choices.boltItemChosen >= 0 ? choices.boltItemChosen : choices.boltItem;
        CB_Durchmesser.setItemIndex(confirmed);
        if (choices.boltItem != chosen) choices.boltItemChosen = chosen;
    }
    // the confirmed profile's anchor count
    Show(m);
}

void TForm02_SchieneSchraube::ChB_VIRN_PlusClick() {
    // Ends here when the box was set in code, so code that sets the box has to write the model's
    // flag itself.
    if (!ChB_VIRN_Plus.changedByUser()) return;
    Document& m = context_.model();
    PanelServices& s = context_.services();
    if (ChB_VIRN_Plus.checked()) {
        m.input.plusChannelEnabled = 1;
        // Plus and Z41/22 exclude each other. The flag is looked at as well as the box, in case
        // the two differ, and it is cleared before the profile list is refilled from the model.
        if (ChB_VIRN_Z4122.checked() || m.input.z4122ChannelEnabled != 0) UntickZ4122Channel();
    } else {
        m.input.plusChannelEnabled = 0;
    }
    // the profiles whose raised k12 the report flags depend on the Plus state, as on the material
    SetConcreteEdgeFactors(m);
    RefillProfileListForProfile(m, s);
    s.Changed(InputField::PlusChannel);
}

void TForm02_SchieneSchraube::ChB_VIRN_Z4122Click() {
    if (!ChB_VIRN_Z4122.changedByUser()) return;
    Document& m = context_.model();
    PanelServices& s = context_.services();
    if (ChB_VIRN_Z4122.checked()) {
        // Clearing the Plus box in code makes its handler return at once, so the flag is cleared
        // by the next line. Fatigue is excluded as well and is switched off by its own step before
        // the variant is stored.
        if (ChB_VIRN_Plus.checked()) ChB_VIRN_Plus.setChecked(false);
        m.input.plusChannelEnabled = 0;
        s.Follow(PanelStep::FatigueOff);
        m.input.fatigueEnabled = 0;
        m.input.z4122ChannelEnabled = 1;
    } else {
        UntickZ4122Channel();
    }
    SetConcreteEdgeFactors(m);
    // The factors and the list depend on the variant flags, so they are renewed after those are
    // set. The bolt is limited last, to the profile in hand once the list is filled.
    FillChannelProfileList(m, s, m.input.profileIndex);
    LimitBoltDiameterToProfile(m, s);
    s.Changed(InputField::Z4122Channel);
}

// ---- Bolt -------------------------------------------------------------------------------------

void TForm02_SchieneSchraube::CB_WerkstoffguteChange() {
    Document& m = context_.model();
    // No selection is treated as item 0. The grade is the item plus one, so the second item stores
    // 2, the same number CB_MaterialChange gives for stainless.
    const int item = CB_Werkstoffgute.itemIndex() == 1 ? 1 : 0;
    m.input.boltGrade = item + 1;
    selectItem(CB_Werkstoffgute, item);
    context_.services().Changed(InputField::BoltGrade);
    context_.services().FocusMainWindow();
}

void TForm02_SchieneSchraube::CB_DurchmesserChange() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int k = CB_Durchmesser.itemIndex();
    for (size_t i = 1; i <= 10; ++i)
        m.input.boltSizePerProfile[i] = k > 0 ? k : 1;
    // Skipped for all channels, where no single profile's sizes apply.
    if (CB_Schienenprofil.itemIndex() != 0) LimitBoltDiameterToProfile(m, s);
    if (m.input.fatigueEnabled != 0) {
        const int item = CB_Schienenprofil.itemIndex();
        const auto p = static_cast<size_t>(m.input.profileIndex);
        // Fatigue overrides the user's pick: with profile 8 selected, choosing item 5 ends at size
        // 4 in both the model and the list.
        if (item == 7) {
            m.input.boltSizePerProfile[p] = 3;
            selectItem(CB_Durchmesser, 3);
        } else if (item == 8 || item == 9) {
            m.input.boltSizePerProfile[p] = 4;
            selectItem(CB_Durchmesser, 4);
        }
    }
    s.Changed(InputField::BoltDiameter);
    s.FocusMainWindow();
}

void TForm02_SchieneSchraube::ChB_AbstMontClick() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const bool on = ChB_AbstMont.checked();
    for (ui::Control* c :
         {static_cast<ui::Control*>(&L_Abstand), static_cast<ui::Control*>(&E_Abstand),
          static_cast<ui::Control*>(&L_Einspanngrad), static_cast<ui::Control*>(&E_Einspanngrad)})
        c->setEnabled(on);
    if (on) {
        E_Abstand.setFocus();
        E_Abstand.selectAll();
        showNumber(E_Abstand, m.input.standoffDistance, 0);
        m.input.standoffDistance = static_cast<float>(ui::textToInt(E_Abstand.text()));
    } else {
        // Clearing the box drops the distance itself and not just its display, so ticking the box
        // again starts from 0.
        E_Abstand.setText("0");
        m.input.standoffDistance = 0;
    }
    s.Changed(InputField::StandoffGiven);
}

void TForm02_SchieneSchraube::E_AbstandExit() {
    commitChanged(context_, *this, row("E_Abstand"));
}

void TForm02_SchieneSchraube::commitRestraint(ui::Edit& edit) {
    // an empty restraint edit means full restraint, "1.0"
    if (edit.text().empty()) edit.setText(ui::formatFixed(1.0, 5, 1, edit.ui().decimalSeparator()));
    // The edit's own name finds the row, so one method serves both restraint edits; each row
    // limits its factor to 1.0 to 2.0.
    commitChanged(context_, *this, bindings.at(edit.name()));
}

void TForm02_SchieneSchraube::E_EinspanngradExit() {
    commitRestraint(E_Einspanngrad);
}

void TForm02_SchieneSchraube::E_KonsoleEinspanngradExit() {
    commitRestraint(E_KonsoleEinspanngrad);
}

void TForm02_SchieneSchraube::ChB_LanglochClick() {
    Document& m = context_.model();
    const bool on = ChB_Langloch.checked();
    m.input.slottedHoleEnabled = on ? 1 : 0;
    // Clearing the box disables the rows but keeps the washer thickness in the model, unlike the
    // stand-off box, so ticking it again brings the old value back.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&L_Zahnschebendicke), static_cast<ui::Control*>(&E_Zahnschebendicke),
          static_cast<ui::Control*>(&L_KonsoleEinspanngrad),
          static_cast<ui::Control*>(&E_KonsoleEinspanngrad)})
        c->setEnabled(on);
    if (on) {
        E_Zahnschebendicke.setFocus();
        E_Zahnschebendicke.selectAll();
        showNumber(E_Zahnschebendicke, m.input.serratedWasherThickness, 0);
        m.input.serratedWasherThickness = static_cast<float>(ui::textToInt(E_Zahnschebendicke.text()));
    }
    context_.services().Changed(InputField::SlottedHole);
}

void TForm02_SchieneSchraube::E_ZahnschebendickeExit() {
    Document& m = context_.model();
    const double stored = m.input.serratedWasherThickness;
    // a thickness of 0 or less keeps the previous one
    const double value =
        ui::commitWholeNumberEdit(E_Zahnschebendicke, static_cast<int>(stored), INT_MIN, INT_MAX);
    // The commit is given the whole int range, so a 0 gets through to this test and is refused
    // rather than raised to a limit: with 8 stored, typing 0 shows 8 again and the model is not
    // written.
    if (value <= 0)
        showNumber(E_Zahnschebendicke, stored, 0);
    else
        m.input.serratedWasherThickness = static_cast<float>(value);
    context_.services().Changed(InputField::SerratedWasherThickness);
}

void TForm02_SchieneSchraube::ChB_AbstMontMouseEnter() {
    // Entering hands on the user's hint setting; leaving passes 0 whatever that setting is.
    context_.services().ShowPictureHint(21, context_.services().hintsEnabled());
}

void TForm02_SchieneSchraube::ChB_AbstMontMouseLeave() {
    context_.services().ShowPictureHint(21, 0);
}

const std::vector<ControlResetRow>& TForm02_SchieneSchraube::ResetRows() {
    using Op = ControlResetRow::Op;
    // The order counts, because a row's value is read when the row is applied. The rows that clear
    // a box stand before the edits it governs: clearing the count's box recounts the anchors and
    // clearing the stand-off box sets the distance to 0, and the edits after them then show the
    // new values.
    static const std::vector<ControlResetRow> rows = {
        {"CB_Material", Op::Item, 0},
        {"CB_Schienenprofil", Op::Item, 1},
        {"CB_TypLange", Op::Item, 0},
        {"CB_Lange", Op::Visible, 1},
        {"CB_Lange", Op::DropDownList, 0},
        {"CB_Lange", Op::Item, 1},
        {"E_Lange", Op::Visible, 0},
        {"ChB_AnzahlAnker", Op::Enabled, 0},
        {"ChB_AnzahlAnker", Op::Checked, 0},
        {"E_AnzahlAnker", Op::WholeNumber, 0,
         [](const Document& m) {
             // Goes through ResetProfileIndex so that an index outside the tables still reads an
             // existing entry.
             return static_cast<float>(m.input.anchorCountPerProfile[ResetProfileIndex(m.input)]);
         }},
        {"E_Anbauteildicke", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.fixtureThickness); }},
        {"CB_Werkstoffgute", Op::Item, 0},
        {"CB_Durchmesser", Op::Item, 0},
        {"ChB_AbstMont", Op::Checked, 0},
        {"E_Abstand", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.standoffDistance); }},
        {"E_Einspanngrad", Op::Number, 1,
         [](const Document& m) { return static_cast<float>(m.input.restraintFactor); }},
        {"ChB_Langloch", Op::Checked, 0},
        {"E_Zahnschebendicke", Op::Number, 0,
         [](const Document& m) { return static_cast<float>(m.input.serratedWasherThickness); }},
        {"E_KonsoleEinspanngrad", Op::Number, 1,
         [](const Document& m) { return static_cast<float>(m.input.bracketRestraintFactor); }},
    };
    return rows;
}

void TForm02_SchieneSchraube::ResetControls(const Document& m) {
    // the lists' choices written as the reset shows them; the anchor count, the stand-off and the
    // slotted hole switched by their steps
    ControlResetOptions options;
    options.held = &context_.model();
    // Finds the click handler by the box's name, since the held events keep it from running by
    // itself. A new reset row for a box that has a click handler needs a branch here too:
    // returning false for it makes ApplyControlResetRows throw.
    options.ticked = [this](const ControlResetRow& row) {
        const std::string_view control = row.control;
        if (control == "ChB_AnzahlAnker")
            ChB_AnzahlAnkerClick();
        else if (control == "ChB_AbstMont")
            ChB_AbstMontClick();
        else if (control == "ChB_Langloch")
            ChB_LanglochClick();
        else if (control == "ChB_VIRN_Plus")
            ChB_VIRN_PlusClick();
        else if (control == "ChB_VIRN_Z4122")
            ChB_VIRN_Z4122Click();
        else
            return false;
        return true;
    };
    ApplyControlResetRows(*this, ResetRows(), m, options);
    // The profile row's item 1 is a placeholder in a list that offers one profile at another item
    // (Z41/22, Plus, double-serrated bolts): the list keeps the item its fill selected, the profile
    // in hand.
    if (!OffersProfile(1) && OffersProfile(m.input.profileIndex))
        selectItem(CB_Schienenprofil, m.input.profileIndex);
}

void TForm02_SchieneSchraube::ShowChannelLengthText(const std::string& text) {
    E_Lange.setText(text);
}

bool TForm02_SchieneSchraube::FocusInput(SceneInput input) {
    switch (input) {
    case SceneInput::ChannelProfile:
        return CB_Schienenprofil.setFocus();
    case SceneInput::ChannelLength:
        // Exactly one of the two is meant to show, and the visible one is asked. The result is
        // false when the control refuses the focus.
        return CB_Lange.visible() ? CB_Lange.setFocus() : E_Lange.setFocus();
    case SceneInput::FixtureThickness:
        return E_Anbauteildicke.setFocus();
    default:
        return false;
    }
}

// ---- Marks of the findings and labels of the views --------------------------------------------

void TForm02_SchieneSchraube::MarkInputs(const InputMarks& marks) {
    // Pairs each field a finding can name with the control that carries its mark; a field of this
    // panel that should be markable has to be added here.
    markedInputs_.Mark(marks, {
                                  {InputField::AnchorCount, &E_AnzahlAnker},
                                  {InputField::ChannelLength, &E_Lange},
                                  {InputField::BoltDiameter, &CB_Durchmesser},
                                  {InputField::StandoffDistance, &E_Abstand},
                                  {InputField::StandoffGiven, &ChB_AbstMont},
                              });
}

bool TForm02_SchieneSchraube::OpenLabelInput(InputField input) {
    switch (input) {
    case InputField::ChannelLength:
        // the list of standard lengths while it shows, else the user's length
        if (CB_Lange.visible())
            FocusAndSelect(CB_Lange);
        else
            FocusAndSelect(E_Lange);
        return true;
    case InputField::AnchorCount:
        // a user's length, so that the count's edit shows and takes the user's count
        CB_TypLange.setItemIndex(1);
        // Selecting the item raised no change event, so the handler is run by hand to show the
        // length's edit and enable the count's box. The test is needed because calling an empty
        // function throws.
        if (CB_TypLange.OnChange) CB_TypLange.OnChange(CB_TypLange);
        ChB_AnzahlAnker.setEnabled(true);
        ChB_AnzahlAnker.setChecked(true);
        // Set explicitly because a box that was already ticked raises no click to enable the edit,
        // and a disabled edit could not be used for the count.
        E_AnzahlAnker.setEnabled(true);
        WriteChangedChoice(E_AnzahlAnker, context_.model());
        FocusAndSelect(E_AnzahlAnker);
        return true;
    case InputField::StandoffDistance:
        // The box is ticked first, since its click is what enables the distance's edit.
        SetTick(ChB_AbstMont, true, context_.model());
        FocusAndSelect(E_Abstand);
        return true;
    default:
        // The fixture thickness has no box to tick, hence the null; the washer thickness needs the
        // slotted-hole box before its edit can be used.
        return OpenLabelInputOf(input,
                                {
                                    {InputField::FixtureThickness, nullptr, &E_Anbauteildicke},
                                    {InputField::SerratedWasherThickness, &ChB_Langloch, &E_Zahnschebendicke},
                                });
    }
}
