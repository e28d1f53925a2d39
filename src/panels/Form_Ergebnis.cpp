// The results window at the end of a calculation: its layout on the screen, the designations of
// channel and bolt with the bolt length list, and the results tree, one row per evaluated profile
// (its edge checks, or its anchors and load points with their verifications). Focusing a profile's
// row makes it the project's profile and shows the bolt length that profile needs (a longer one can
// be chosen in the length list); Weiter closes the window, and the calculation's finish then places
// the loads for that profile.
#include "panels/Form_Ergebnis.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "model/Document.h"
#include "model/NoResistanceRatio.h"
#include "model/ProfileGeometry.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/WindowNames.h"
#include "panels/BoltSizeNames.h"
#include "panels/DocumentView.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/ScreenPlacement.h"

namespace {

// As designed: a client area of 840 x 595.
constexpr int kDesignWidth = 840;
constexpr int kDesignHeight = 595;
constexpr int kEdgeButtonWidth = 110;
constexpr int kEdgeButtonHeight = 26;
constexpr int kTreeButtonSize = 34;
constexpr int kProgressStepPerProfile = 7;

// Candidate bolt lengths of the length list (mm), in list order.
constexpr int kBoltLengths[] = {20, 25, 30, 35,  40,  45,  50,  55,  60, 65,
                                70, 75, 80, 100, 125, 150, 200, 250, 300};

// Whether a ratio is a start value of a running maximum rather than a result.
bool isStartValue(float ratio) {
    return ratio <= kUtilisationStart;
}

// A number rounded once to five significant digits, but to no more than `decimals` decimals, and
// written with exactly `decimals` decimals (1234.5678 -> "1234.60"); more than five digits before
// the separator switch to exponent form. The reports write their numbers with the same format.
std::string fiveDigits(double value, int decimals, char separator) {
    return ui::formatFixed(value, 5, decimals, separator);
}

} // namespace

TFormErgebnis::TFormErgebnis(PanelContext& context)
    : ui::Form(context.ui(), windows::kResults.name), context_(context),
      Panel_Set(add<ui::Panel>("Panel_Set")), GrB_Optim(add<ui::GroupBox>("GrB_Optim", &Panel_Set)),
      BitBtn_c12(add<ui::Button>("BitBtn_c12", &GrB_Optim)),
      BitBtn_c11(add<ui::Button>("BitBtn_c11", &GrB_Optim)),
      BitBtn_c21(add<ui::Button>("BitBtn_c21", &GrB_Optim)),
      BitBtn_c22(add<ui::Button>("BitBtn_c22", &GrB_Optim)),
      GrB_Beschr(add<ui::GroupBox>("GrB_Beschr", &Panel_Set)),
      L_Durcmesser(add<ui::Label>("L_Durcmesser", &GrB_Beschr)),
      CB_Durchmesser(add<ui::ComboBox>("CB_Durchmesser", &GrB_Beschr)),
      L_Gute(add<ui::Label>("L_Gute", &GrB_Beschr)), CB_Gute(add<ui::ComboBox>("CB_Gute", &GrB_Beschr)),
      L_Lange(add<ui::Label>("L_Lange", &GrB_Beschr)), CB_Lange(add<ui::ComboBox>("CB_Lange", &GrB_Beschr)),
      L_Schiene(add<ui::Label>("L_Schiene", &GrB_Beschr)),
      L_Schiene_Bez(add<ui::Label>("L_Schiene_Bez", &GrB_Beschr)),
      L_Schraube(add<ui::Label>("L_Schraube", &GrB_Beschr)),
      L_Schraube_Bez(add<ui::Label>("L_Schraube_Bez", &GrB_Beschr)),
      L_Verfug(add<ui::Label>("L_Verfug", &GrB_Beschr)),
      L_Lagerware(add<ui::Label>("L_Lagerware", &GrB_Beschr)),
      Panel_BitButton(add<ui::Panel>("Panel_BitButton")),
      BitBtn_TreeO(add<ui::Button>("BitBtn_TreeO", &Panel_BitButton)),
      BitBtn_TreeC(add<ui::Button>("BitBtn_TreeC", &Panel_BitButton)),
      BitBtn_Weiter(add<ui::Button>("BitBtn_Weiter", &Panel_BitButton)),
      Panel_VST(add<ui::Panel>("Panel_VST")), VST(add<ui::TreeView>("VST", &Panel_VST)) {
    hide();
    setBorderless(true);
    setBounds(0, 0, kDesignWidth, kDesignHeight);
    const ui::Font small{"Tahoma", 9, false, false, false, ui::colorDefault};
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &L_Durcmesser, &CB_Durchmesser, &L_Gute, &CB_Gute, &L_Lange, &CB_Lange, &L_Schiene,
             &L_Schiene_Bez, &L_Schraube, &L_Schraube_Bez, &L_Verfug, &L_Lagerware})
        c->setFont(small);
    for (ui::GroupBox* g : {&GrB_Optim, &GrB_Beschr})
        g->setFont(ui::Font{"Tahoma", 9, true, false, false, ui::colorDefault});
    for (ui::ComboBox* list : {&CB_Durchmesser, &CB_Gute, &CB_Lange}) {
        list->setStyle(ui::ComboStyle::DropDownList);
        list->setEnabled(false);
    }
    for (ui::Label* l : {&L_Schiene_Bez, &L_Schraube_Bez, &L_Lagerware})
        l->setColor(ui::rgb(128, 255, 128));
    for (ui::Label* l : {&L_Durcmesser, &L_Gute, &L_Lange, &L_Schiene, &L_Schiene_Bez, &L_Schraube,
                         &L_Schraube_Bez, &L_Verfug, &L_Lagerware})
        l->setBounds(0, 0, 112, 18);
    for (ui::Label* l : {&L_Schiene_Bez, &L_Schraube_Bez})
        l->setWidth(220);
    for (ui::Button* b : {&BitBtn_c12, &BitBtn_c11, &BitBtn_c21, &BitBtn_c22})
        b->setBounds(0, 0, kEdgeButtonWidth, kEdgeButtonHeight);
    BitBtn_TreeO.setBounds(6, 0, kTreeButtonSize, kTreeButtonSize);
    BitBtn_TreeC.setBounds(46, 0, kTreeButtonSize, kTreeButtonSize);
    BitBtn_Weiter.setBounds(86, 0, 120, kTreeButtonSize);
    VST.setColumnCount(3);
    VST.setShowRootButtons(true);
    VST.setGridLines(true);
    VST.setHeaderHeight(20);
    VST.setColumnMinWidth(0, 200);
    VST.setColumnMinWidth(2, 200);
    VST.setColumnFixed(1, true);
    VST.setColumnFixed(2, true);
    wireEvents();
}

void TFormErgebnis::wireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    VST.OnFocusChanged = [this](ui::Control&, ui::TreeNode* node) { VSTFocusChanged(node); };
    VST.OnGetText = [this](const ui::TreeNode& node, int column) { return VSTGetText(node, column); };
    VST.OnBeforeCellPaint = [this](const ui::TreeNode& node, int column) {
        return VSTBeforeCellPaint(node, column);
    };
    BitBtn_Weiter.OnClick = [this](ui::Control&) { BitBtn_WeiterClick(); };
    BitBtn_TreeO.OnClick = [this](ui::Control&) { BitBtn_TreeOClick(); };
    BitBtn_TreeC.OnClick = [this](ui::Control&) { BitBtn_TreeCClick(); };
    CB_Lange.OnChange = [this](ui::Control&) { CB_LangeChange(); };
}

std::vector<std::string> TFormErgebnis::profileItems() const {
    return ShownProfileList(context_.model().input, allChannelsText,
                            context_.services().MainWindowText("galvanisedSuffix", 0))
        .items;
}

void TFormErgebnis::setReportItemsEnabled(bool on) {
    context_.services().SetReportItemsEnabled(on);
}

// ---- Set-up -------------------------------------------------------------------------------------

void TFormErgebnis::FormShow() {
    Document& m = context_.model();
    shownProfileCount = m.input.choices.profileItem == 0 ? m.input.profilesToEvaluate : 1;
    placeWindow();
    layOut();
    placeEdgeButtons();
    // The window shows the document as the calculation left it (the length it derived for the
    // profile in hand): showing writes nothing, and the tree's row selected below runs no handler.
    const HeldEvents held(*this);
    fillGradeList();
    showBoltLengthList();
    UpdateDesignations();
    L_Schiene.setCaption(channelGroupCaption);
    L_Schraube.setCaption(boltGroupCaption);
    // the columns, the emptied tree and its new rows reach the screen in one piece
    VST.beginUpdate();
    VST.setHeaderFontSize(10);
    // 500, 140 and 420 are the narrowest the columns get: each widens to what its title and its
    // texts need in the language shown, and the last one takes the room the tree has beyond them
    const std::string* titles[] = {&designationColumnTitle, &maxUtilisationColumnTitle, &resultColumnTitle};
    const int widths[] = {500, 140, 420};
    for (int c = 0; c < 3; ++c) {
        VST.setColumnCaption(c, *titles[c]);
        VST.setColumnWidth(c, widths[c]);
        VST.setColumnFitsTexts(c, true);
    }
    VST.setLastColumnFills(true);
    VST.setFullRowSelect(true);
    VST.clear(); // empty already unless the last showing ended without "Weiter"
    context_.services().StartProgress();
    {
        const auto focusChanged = std::exchange(VST.OnFocusChanged, nullptr);
        BuildResultTree();
        VST.OnFocusChanged = focusChanged;
    }
    // the reports follow the profile in hand as a choice of its row has them follow
    if (selectedProfileRow) setReportItemsEnabled(profileFits());
    VST.endUpdate();
    context_.services().EndProgress();
}

void TFormErgebnis::placeWindow() {
    ui::Host& h = host();
    const ui::Rect screen = h.screenRect();
    const ui::Rect work = h.workArea();
    setBounds(ui::fillBesideTaskBar(screen, work));
    if (!shownBefore_) {
        shownBefore_ = true;
        setBounds(work.left + (work.width - width()) / 2, work.top + (work.height - height()) / 2, width(),
                  height());
    }
}

void TFormErgebnis::layOut() {
    const int w = width();
    const int h = height();
    Panel_Set.setBounds(0, 2, w - 2, 150);
    Panel_Set.setCaption("");
    GrB_Optim.setBounds(2, 2, Panel_Set.width() / 2 - 2, Panel_Set.height() - 4);
    GrB_Optim.setEnabled(true);
    Panel_BitButton.setBounds(0, Panel_Set.height() + 4, w - 2, 40);
    Panel_BitButton.setCaption("");
    for (ui::Button* b : {&BitBtn_TreeO, &BitBtn_TreeC, &BitBtn_Weiter})
        b->setTop((40 - b->height()) / 2);
    Panel_VST.setBounds(0, 190, w - 2, h - 194);
    Panel_VST.setCaption("");
    VST.setBounds(0, 0, Panel_VST.width(), Panel_VST.height());

    GrB_Beschr.setBounds(Panel_Set.width() / 2 + 2, 2, Panel_Set.width() / 2 - 4, Panel_Set.height() - 4);
    const struct {
        ui::Control* control;
        int left, top, width;
    } places[] = {
        {&L_Durcmesser, 14, 30, 0},    {&CB_Durchmesser, 130, 26, 140}, {&L_Gute, 14, 70, 0},
        {&CB_Gute, 130, 66, 140},      {&L_Lange, 14, 110, 0},          {&CB_Lange, 130, 106, 140},
        {&L_Schiene, 290, 30, 0},      {&L_Schiene_Bez, 380, 30, 0},    {&L_Schraube, 290, 70, 0},
        {&L_Schraube_Bez, 380, 70, 0}, {&L_Verfug, 290, 110, 0},        {&L_Lagerware, 380, 110, 0},
    };
    for (const auto& p : places)
        p.control->setBounds(p.left, p.top, p.width ? p.width : p.control->width(), p.control->height());
}

void TFormErgebnis::placeEdgeButtons() {
    const Document& m = context_.model();
    const PanelChoices& ticked = m.input.choices;
    const char sep = context_.ui().decimalSeparator();
    const int gw = GrB_Optim.width();
    const int gh = GrB_Optim.height();
    BitBtn_c12.setBounds(gw / 2 - BitBtn_c12.width() / 2, 12, BitBtn_c12.width(), BitBtn_c12.height());
    BitBtn_c11.setBounds(BitBtn_c12.left(), gh - BitBtn_c11.height() - 4, BitBtn_c11.width(),
                         BitBtn_c11.height());
    const int middle = (gh - BitBtn_c21.height()) / 2;
    BitBtn_c21.setBounds(BitBtn_c12.left() - BitBtn_c21.width() - 30, middle, BitBtn_c21.width(),
                         BitBtn_c21.height());
    BitBtn_c22.setBounds(BitBtn_c12.left() + BitBtn_c12.width() + 30, middle, BitBtn_c22.width(),
                         BitBtn_c22.height());
    const struct {
        ui::Button* button;
        const char* label;
        float distance;
        bool present;
        const char* glyph;
    } edges[] = {
        {&BitBtn_c12, "c1,2 = ", m.input.edgeDistanceC12, ticked.edgeC12Ticked == 1, "Tree_Oben"},
        {&BitBtn_c11, "c1,1 = ", m.input.edgeDistanceC11, ticked.edgeC11Ticked == 1, "Tree_Unten"},
        {&BitBtn_c21, "c2,1 = ", m.input.edgeDistanceC21, ticked.edgeC21Ticked == 1, "Tree_Links"},
        {&BitBtn_c22, "c2,2 = ", m.input.edgeDistanceC22, ticked.edgeC22Ticked == 1, "Tree_Rechts"},
    };
    for (const auto& e : edges) {
        e.button->setCaption(e.label + ui::formatGeneral(e.distance, sep));
        e.button->setEnabled(e.present);
        e.button->setGlyph(e.glyph);
    }
    // The button showing "Tree_Expand" collapses the tree, the one showing "Tree_Collapsse" expands it.
    BitBtn_TreeO.setGlyph("Tree_Expand");
    BitBtn_TreeC.setGlyph("Tree_Collapsse");
}

void TFormErgebnis::fillGradeList() {
    // the bolt material chosen on the channel panel (grade 1 galvanised, 2 stainless), as the bolt
    // designation names it (the grades stand in the designation)
    auto word = [](const std::string& text) {
        return text.substr(std::min(text.find_first_not_of(' '), text.size()));
    };
    CB_Gute.setItems({word(galvanisedBoltText), word(stainlessBoltText)});
    CB_Gute.setItemIndex(context_.model().input.boltGrade - 1);
}

void TFormErgebnis::FillBoltLengthList() {
    Document& m = context_.model();
    const int p = m.input.profileIndex;
    // The length the profile in hand needs with its bolt, as the input refresh derives it: the one
    // shown, the shortest offered. A longer one the user chose in the list for it stays.
    context_.services().Follow(PanelStep::DerivedBoltLength);
    const BoltLengthRange range =
        ClampBoltLength(m.input, p, m.input.boltSizePerProfile[static_cast<size_t>(p)]);
    const float needed = m.input.boltLength;
    const float chosenLength = m.design.results.confirmedBoltLength;
    if (chosenLength > needed && chosenLength <= range.highest) m.input.boltLength = chosenLength;
    showBoltLengthList(needed, range);
}

void TFormErgebnis::showBoltLengthList() {
    const Document& m = context_.model();
    const int p = m.input.profileIndex;
    // the document holds the length the calculation derived for the profile in hand
    ProjectInput held = m.input;
    const BoltLengthRange range =
        ClampBoltLength(held, p, m.input.boltSizePerProfile[static_cast<size_t>(p)]);
    showBoltLengthList(held.boltLength, range);
}

void TFormErgebnis::showBoltLengthList(float needed, const BoltLengthRange& range) {
    const Document& m = context_.model();
    // the list goes to the window in one piece (item by item, the shown list is refilled each time)
    std::vector<std::string> lengths;
    int chosen = -1;
    for (int length : kBoltLengths) {
        const auto l = static_cast<float>(length);
        if (l >= needed && l >= range.lowest && l <= range.highest) {
            if (l == m.input.boltLength) chosen = static_cast<int>(lengths.size());
            lengths.push_back(std::to_string(length));
        }
    }
    CB_Lange.setItems(lengths);
    if (chosen >= 0) CB_Lange.setItemIndex(chosen);
}

void TFormErgebnis::CB_LangeChange() {
    Document& m = context_.model();
    if (CB_Lange.itemIndex() < 0) return;
    m.input.boltLength =
        static_cast<float>(std::atoi(CB_Lange.items()[static_cast<size_t>(CB_Lange.itemIndex())].c_str()));
    // the user's choice: the finish and every redraw while these results hold keep it
    m.design.results.confirmedBoltLength = m.input.boltLength;
    UpdateDesignations();
}

void TFormErgebnis::UpdateDesignations() {
    Document& m = context_.model();
    const char sep = context_.ui().decimalSeparator();
    const int p = m.input.profileIndex;
    const auto ps = static_cast<size_t>(p);

    // Channel: "VIRN-CE 28/15-A4" gives "VIRN-CE 28-0300-2A-15-A4" (the slash at position 11 drops).
    std::string channelText;
    const std::vector<std::string> profiles = profileItems();
    if (p >= 0 && static_cast<size_t>(p) < profiles.size()) {
        const std::string& item = profiles[ps];
        channelText = item.substr(0, 10) + "-" + (m.input.channelLength < 1000 ? "0" : "") +
                      ui::formatGeneral(m.input.channelLength, sep) + "-" +
                      std::to_string(m.input.anchorCountPerProfile[ps]) + "A-" +
                      (item.size() > 11 ? item.substr(11) : std::string());
    }
    L_Schiene_Bez.setCaption(channelText);

    // Bolt: "HS M12x60verzinkt 8.8" (the material word in the interface language).
    const int size = m.input.boltSizePerProfile[ps];
    const bool stainless = m.input.boltGrade != 1;
    std::string boltText;
    if (size >= 1 && size < static_cast<int>(kBoltSizeNames.size())) {
        const bool qor =
            m.input.boltGrade >= 0 && m.input.boltGrade < 5 && size < 10 &&
            m.catalog.boltTypeTable[static_cast<size_t>(m.input.boltGrade)][static_cast<size_t>(size)][ps] ==
                2;
        const std::string& material = stainless ? stainlessBoltText : galvanisedBoltText;
        // Grade texts by grade index: 1, 2 galvanised, 3, 4 stainless. A grade that does not belong
        // to the bolt material gets no grade text.
        constexpr const char* kGrades[] = {"", " 4.6", " 8.8", " A4-50", " A4-70"};
        const int gradeIndex = m.design.results.boltGradeIndexPerProfile[ps];
        const bool stainlessGrade = gradeIndex == 3 || gradeIndex == 4;
        const bool known = gradeIndex >= 1 && gradeIndex <= 4 && stainlessGrade == stainless;
        const char* grade = known ? kGrades[gradeIndex] : "";
        boltText = std::string(qor ? "HS/QOR " : "HS ") + kBoltSizeNames[static_cast<size_t>(size)] + "x" +
                   ui::formatGeneral(m.input.boltLength, sep) + material + grade;
    }
    L_Schraube_Bez.setCaption(boltText);

    // the results panel of the accordion shows them too
    context_.services().ShowResultDesignations(channelText, boltText);
}

// ---- Choosing the profile and confirming --------------------------------------------------------

void TFormErgebnis::VSTFocusChanged(ui::TreeNode* node) {
    if (!node) return;
    Document& m = context_.model();
    if (shownProfileCount != 1) {
        if (!node->parent && m.input.profileIndex != record(*node).profile) {
            m.input.profileIndex = record(*node).profile;
            // a length chosen in the list was for the profile left: the one picked takes its own
            m.design.results.confirmedBoltLength = 0;
            // the loads panel shows the range of the profile picked, the reinforcement panels its legs
            ShowProfileInHand(context_.services(), m);
        }
        FillBoltLengthList();
        UpdateDesignations();
        setReportItemsEnabled(profileFits());
    }
    if (node->children.empty()) {
        // A verification line: back to the row selected when the tree was built.
        VST.setSelected(nullptr);
        VST.setFocusedNode(selectedProfileRow);
        if (selectedProfileRow) VST.setSelected(selectedProfileRow);
        VST.setFocus();
        setReportItemsEnabled(false);
    } else {
        setReportItemsEnabled(profileFits());
    }
}

bool TFormErgebnis::profileFits() const {
    const int p = context_.model().input.profileIndex;
    return p >= 1 && p <= kProfileCount && CheckProfileGeometry(context_.model(), p).fits();
}

void TFormErgebnis::BitBtn_WeiterClick() {
    GrB_Optim.setEnabled(false);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&GrB_Beschr, &L_Durcmesser, &L_Gute, &L_Lange, &CB_Lange,
                                             &L_Schiene, &L_Schraube, &L_Verfug, &L_Lagerware})
        c->setEnabled(true);
    context_.services().Follow(PanelStep::ConfirmedBoltSize);
    VST.clear();
    selectedProfileRow = nullptr;
    // No report prints a profile that does not fit the member or its edges as verified.
    setReportItemsEnabled(profileFits());
    // The calculation's finish places the loads where the profile left here governs, and its
    // redraw checks the inputs for that profile.
    close();
}

void TFormErgebnis::BitBtn_TreeOClick() {
    VST.fullCollapse();
}

void TFormErgebnis::BitBtn_TreeCClick() {
    VST.fullExpand();
}

// ---- The results tree ---------------------------------------------------------------------------

const ResultNodeData& TFormErgebnis::record(const ui::TreeNode& node) {
    static const ResultNodeData empty;
    const auto* data = std::any_cast<ResultNodeData>(&node.data);
    return data ? *data : empty;
}

std::string TFormErgebnis::VSTGetText(const ui::TreeNode& node, int column) const {
    const ResultNodeData& r = record(node);
    switch (column) {
    case 0:
        return r.name;
    case 1:
        return r.utilisationText;
    case 2:
        return r.detail;
    default:
        return {};
    }
}

ui::Color TFormErgebnis::VSTBeforeCellPaint(const ui::TreeNode& node, int column) const {
    if (column != 1 && column != 2) return ui::colorDefault;
    const ResultNodeData& r = record(node);
    // The limit is 100 % whatever the options allow; exactly 100 % is green.
    if (r.utilisation <= 1.0f) return r.failureKind != 0 ? kResultRed : kResultGreen;
    return kResultRed;
}

std::string TFormErgebnis::percent(float ratio) const {
    if (isStartValue(ratio)) return {};
    // A check without any resistance shows as unbounded, as the reports print it; every other
    // ratio, however large, is a number.
    if (IsNoResistanceRatio(ratio)) return "\xE2\x88\x9E %";
    return fiveDigits(static_cast<double>(ratio) * 100.0, 2, context_.ui().decimalSeparator()) + " %";
}

std::string TFormErgebnis::kilonewtons(float value) const {
    return fiveDigits(value, 2, context_.ui().decimalSeparator());
}

int TFormErgebnis::profileOfRow(int row) const {
    const Document& m = context_.model();
    if (shownProfileCount == 1) return row == 0 ? m.input.profileIndex : 0;
    for (int p = 1; p <= m.input.profilesToEvaluate; ++p)
        if (ProfileListOffers(m.input, p) && row-- == 0) return p;
    return 0;
}

ui::TreeNode& TFormErgebnis::addRow(ui::TreeNode* parent, ResultNodeData data) {
    ui::TreeNode& node = VST.addNode(parent, {});
    node.data = std::move(data);
    return node;
}

// The geometry checks of a profile row, each profile judged by its own values; true when an edge
// check failed.
bool TFormErgebnis::checkProfileGeometry(int p, ResultNodeData& row) const {
    const Document& m = context_.model();
    const auto ps = static_cast<size_t>(p);
    const char sep = context_.ui().decimalSeparator();
    auto whole = [sep](float v) { return fiveDigits(v, 0, sep); };
    auto mark = [&row](int kind, const std::string& line) {
        row.failureKind = kind;
        row.detail += line;
    };
    auto message = [this](const char* id, int32_t slot = 0) {
        return context_.services().MainWindowText(id, slot);
    };
    const ProfileGeometry g = CheckProfileGeometry(m, p);
    if (g.memberTooThin)
        mark(3, "- " + message("msgMemberTooThin") + whole(m.input.memberThickness) + " mm < " +
                    whole(g.memberDepth) + " mm\n");
    const float s = m.derived.anchorSpacingPerProfile[ps];
    if (g.spacingTooSmall)
        mark(2, "- " + message("msgAnchorSpacingTooSmall") + whole(s) + " mm < " +
                    whole(m.catalog.sMinPerProfile[ps]) + " mm\n");
    if (g.spacingTooLarge)
        mark(2, "- " + message("msgAnchorSpacingTooLarge") + whole(s) + " mm > " +
                    whole(m.catalog.sMaxPerProfile[ps]) + " mm\n");
    const float distances[] = {m.input.edgeDistanceC11, m.input.edgeDistanceC12, m.input.edgeDistanceC21,
                               m.input.edgeDistanceC22};
    for (size_t e = 0; e < 4; ++e) {
        if (!g.edgeTooSmall[e]) continue;
        row.utilisationText.clear();
        mark(1, message("msgEdgeDistanceTooSmall", static_cast<int32_t>(e)) + "\n" +
                    ui::formatGeneral(distances[e], sep) + " mm < " + ui::formatGeneral(g.edgeLimit[e], sep) +
                    " mm\n");
    }
    return g.edgeFailed();
}

void TFormErgebnis::addProfileRows(int p) {
    const Document& m = context_.model();
    const ResultArrays& r = m.design.results;
    const auto ps = static_cast<size_t>(p);
    const std::vector<std::string> profiles = profileItems();

    ResultNodeData profileRow;
    profileRow.name = ps < profiles.size() ? profiles[ps] : std::string();
    profileRow.utilisationText = percent(r.utilisationPerProfile[ps]);
    profileRow.utilisation = r.utilisationPerProfile[ps];
    profileRow.profile = p;
    const bool edgeFailed = checkProfileGeometry(p, profileRow);
    const bool marked = profileRow.failureKind != 0;
    ui::TreeNode& profileNode = addRow(nullptr, std::move(profileRow));
    profileNode.multiLine = marked;
    // A failed edge leaves the row with its failure lines only.
    if (edgeFailed) return;

    auto ratioRow = [this](const std::string& name, float ratio) {
        ResultNodeData d;
        d.name = name;
        d.utilisationText = percent(ratio);
        d.utilisation = isStartValue(ratio) ? 0.0f : ratio;
        return d;
    };
    // A verification: action and the resistance that follows from it (0 when the ratio is 0). The
    // sign between them goes with the line's colour: "<=" up to 100 %, ">" above, as the reports
    // compare action and resistance.
    auto verification = [&](ui::TreeNode* parent, const std::string& name, float ratio,
                            const std::string& actionLabel, float action,
                            const std::string& resistanceLabel) {
        ResultNodeData d = ratioRow(name, ratio);
        const float resistance = d.utilisation == 0.0f ? 0.0f : action / d.utilisation;
        const char* sign = d.utilisation <= 1.0f ? " kN <= " : " kN > ";
        d.detail =
            actionLabel + kilonewtons(action) + sign + resistanceLabel + kilonewtons(resistance) + " kN";
        addRow(parent, std::move(d));
    };
    auto interaction = [&](ui::TreeNode* parent, const std::string& name, float ratio,
                           const std::string& formula) {
        ResultNodeData d = ratioRow(name, ratio);
        d.detail = formula + d.utilisationText;
        addRow(parent, std::move(d));
    };

    ui::TreeNode& anchors = addRow(&profileNode, ratioRow(resultTexts[10], r.maxAnchorUtilisation[ps]));
    for (int k = 1; k <= m.input.anchorCountPerProfile[ps] && k <= kMaxLoads; ++k) {
        const auto ks = static_cast<size_t>(k);
        ui::TreeNode* anchor = &addRow(
            &anchors, ratioRow(resultTexts[10] + std::to_string(k), r.maxUtilisationPerAnchor[ps][ks]));
        const float nEd = r.anchorNEd[ks][ps];
        const float vEdY = r.anchorVEdY[ks][ps];
        verification(anchor, resultTexts[11], r.betaN2PerAnchor[ks][ps], "NEd,a = ", nEd, " NRd,s,c = ");
        verification(anchor, resultTexts[12], r.betaN6PerAnchor[ks][ps], "NEd,a = ", nEd, "NRd,p = ");
        verification(anchor, resultTexts[13], r.betaN7PerAnchor[ks][ps], "NEd,a = ", nEd, "NRd,c = ");
        verification(anchor, resultTexts[14], r.betaV3yPerAnchor[ks][ps], "VEd,a,y = ", vEdY, "VRd,s,c,y = ");
        verification(anchor, resultTexts[15], r.betaV6yPerAnchor[ks][ps], "VEd,a,y = ", vEdY, "VRd,cp = ");
        // Both C1 lines show the nearer C1 edge (edge case 1); each profile its own pass's edges.
        if (r.edgeCheckC11RequiredPerProfile[ps] == 1)
            verification(anchor, resultTexts[16] + "1,1", r.betaV7yPerAnchor[ks][1][ps], "VEd,a,y = ", vEdY,
                         "VRd,c = ");
        if (r.edgeCheckC12RequiredPerProfile[ps] == 1)
            verification(anchor, resultTexts[16] + "1,2", r.betaV7yPerAnchor[ks][1][ps], "VEd,a = ", vEdY,
                         "VRd,c = ");
        if (r.edgeCheckC21RequiredPerProfile[ps] == 1)
            verification(anchor, resultTexts[16] + "2,1", r.betaV7yPerAnchor[ks][2][ps], "VEd,a = ", vEdY,
                         "VRd,c = ");
        if (r.edgeCheckC22RequiredPerProfile[ps] == 1)
            verification(anchor, resultTexts[16] + "2,2", r.betaV7yPerAnchor[ks][3][ps], "VEd,a = ", vEdY,
                         "VRd,c = ");
        interaction(anchor, resultTexts[17], r.etaK3[ps][ks], "\xC3\x9FN^2 + \xC3\x9FVx^2 + \xC3\x9FVy^2 = ");
        if (r.etaK4oForm[ks][ps] == 1)
            interaction(anchor, resultTexts[18], r.etaK4o1[ks][ps],
                        "\xC3\x9FN^1.5 + \xC3\x9FVx^1.5 + \xC3\x9FVy^1.5 = ");
        else
            interaction(anchor, resultTexts[18], r.etaK4o2[ks][ps], "(\xC3\x9FN + \xC3\x9FV) / 1,20 = ");
    }

    ui::TreeNode& loads = addRow(&profileNode, ratioRow(resultTexts[21], r.maxLoadPointUtilisation[ps]));
    for (int j = 1; j <= m.input.loadCount && j <= kMaxLoads; ++j) {
        const auto js = static_cast<size_t>(j);
        ui::TreeNode* load = &addRow(
            &loads, ratioRow(resultTexts[22] + std::to_string(j), r.maxUtilisationPerLoadPoint[ps][js]));
        const float nEd = m.input.loadNEdPerProfile[ps][js];
        const float vEdY = m.input.loadVyEd[js];
        verification(load, resultTexts[23], r.betaN3PerLoad[js][ps], "NEd = ", nEd, " NRd,s,l = ");
        verification(load, resultTexts[24], r.betaN4PerLoad[js][ps], "NEd = ", nEd, " NRd,s = ");
        const float boltShear =
            m.input.standoffDistance != 0 ? r.betaV5PerLoad[js][ps] : r.betaV1PerLoad[js][ps];
        verification(load, resultTexts[25], boltShear, "VEd,y = ", vEdY, " VRd,s = ");
        verification(load, resultTexts[26], r.betaV4yPerLoad[js][ps], "VEd,y = ", vEdY, " VRd,s,y = ");
        interaction(load, resultTexts[27], r.etaK2[ps][js], "\xC3\x9FN^2 + \xC3\x9FVx^2 + \xC3\x9FVy^2 = ");
        interaction(load, resultTexts[28], r.etaK1[ps][js], "\xC3\x9FN^2 + \xC3\x9FVx^2 + \xC3\x9FVy^2 = ");
    }
}

void TFormErgebnis::BuildResultTree() {
    Document& m = context_.model();
    selectedProfileRow = nullptr;
    const int rows = shownProfileCount == 1 ? 1 : m.input.profilesToEvaluate;
    // Built in one pass; the screen shows it once it stands (the progress window repaints between
    // profiles, user input waits, the other windows are painted when the event loop runs next).
    VST.beginUpdate();
    for (int row = 0; row < rows; ++row) {
        const int p = profileOfRow(row);
        if (p < 1) break;
        // the progress window paints its step; the main window under it waits for the end
        context_.services().StepProgress(kProgressStepPerProfile);
        addProfileRows(p);
    }
    VST.endUpdate();
    // The row of the selected profile, found by its number.
    for (const auto& node : VST.roots())
        if (shownProfileCount == 1 || record(*node).profile == m.input.profileIndex) {
            selectedProfileRow = node.get();
            break;
        }
    if (selectedProfileRow) {
        VST.setSelected(nullptr);
        VST.setSelected(selectedProfileRow);
        VST.setFocusedNode(selectedProfileRow);
        VST.setFocus();
    }
}

// ---- Marks of the findings --------------------------------------------------------------------

void TFormErgebnis::MarkInputs(const InputMarks& marks) {
    markedInputs_.Mark(marks, {{InputField::BoltDiameter, &CB_Durchmesser}});
}
