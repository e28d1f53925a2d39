// The bracket menu of the main window: a position without a bracket or with bracket variant 1, 2
// or 3. Each handler rearranges the window, the channel panel and the two bracket accordion
// panels, lets the project file give or take the variant's rows, and stores the position.

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_ProgressBar.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/RulesPlacement.h"
#include "model/WindowNames.h"
#include "panels/BindingTable.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Host.h"

namespace {

constexpr int kTab2D = 0;
constexpr int kTabBracket = 1;
constexpr int kTab3D = 2;

// Per variant (index 1 to 3): glyph, dimension panel height, load panel height.
struct VariantLayout {
    const char* glyph;
    int dimensionHeight;
    int loadHeight;
};
constexpr std::array<VariantLayout, 4> kLayouts = {{
    {"04_V0_konsole_QOR", 0, 0},
    {"04_V1_konsole_QOR", 342, 262},
    {"04_V2_konsole_QOR", 286, 262},
    {"04_V3_konsole_QOR", 510, 332},
}};
constexpr int kDimensionPanelTop = 200;
constexpr int kLoadPanelTop = 250;

// The dimension windows' group boxes by variant.
constexpr const WindowName* kDimensionWindows[] = {
    nullptr, &windows::kBracketDimensions1, &windows::kBracketDimensions2, &windows::kBracketDimensions3};

// The model's bracket in the variant's edits and in the channel panel's bracket rows, as the docks
// show it; the general bracket's grid refilled from the bolt positions.
void showModelBracket(App& app, int variant, BracketLoadPanel& loads) {
    const Document& m = app.model();
    app.window<TForm02_SchieneSchraube>().ShowBracketRowValues(m);
    if (ui::Form* window = app.findWindow(*kDimensionWindows[variant]))
        if (const BindingTable* table = bindingTableOf(window->name()))
            for (const ControlBinding& row : table->rows)
                if (row.kind == BindingKind::WholeNumberEdit || row.kind == BindingKind::DecimalEdit)
                    showBound(*window, row, m);
    if (variant == 3) app.window<TForm09_3_Konsolenabmessungen>().ShowBoltRows();
    loads.ShowModelValues();
}

// The bracket members each variant's panels show and its rows store; the others are no input of a
// position with that variant.
using BracketMember = float ProjectInput::*;
constexpr BracketMember kHeldBy1[] = {&ProjectInput::bracketH,  &ProjectInput::bracketBp,
                                      &ProjectInput::bracketCp, &ProjectInput::bracketBoltSpacing,
                                      &ProjectInput::bracketAx, &ProjectInput::bracketAz};
constexpr BracketMember kHeldBy2[] = {&ProjectInput::bracketH, &ProjectInput::bracketA,
                                      &ProjectInput::bracketBoltSpacing, &ProjectInput::bracketAy,
                                      &ProjectInput::bracketAz};
constexpr BracketMember kHeldBy3[] = {&ProjectInput::bracketX,   &ProjectInput::bracketBp,
                                      &ProjectInput::bracketCp,  &ProjectInput::bracketAx,
                                      &ProjectInput::bracketAy,  &ProjectInput::bracketMzd,
                                      &ProjectInput::bracketMxd, &ProjectInput::bracketMyd};
// The members held by one variant and not by another.
constexpr BracketMember kVariantMembers[] = {
    &ProjectInput::bracketH,   &ProjectInput::bracketA,   &ProjectInput::bracketX,
    &ProjectInput::bracketBp,  &ProjectInput::bracketCp,  &ProjectInput::bracketBoltSpacing,
    &ProjectInput::bracketAx,  &ProjectInput::bracketAy,  &ProjectInput::bracketAz,
    &ProjectInput::bracketMzd, &ProjectInput::bracketMxd, &ProjectInput::bracketMyd};

// A variant takes a new position's values for the members it does not show: the file holds them
// only in another variant's rows, so a fresh program opens the position with these values, and a
// value typed for another variant or left by another position must not be drawn or printed here.
void takeNewMembersOutsideVariant(ProjectInput& input, int variant) {
    ProjectInput fresh;
    SetNewPositionBracketInputs(fresh);
    std::span<const BracketMember> held = variant == 1   ? std::span<const BracketMember>(kHeldBy1)
                                          : variant == 2 ? std::span<const BracketMember>(kHeldBy2)
                                                         : std::span<const BracketMember>(kHeldBy3);
    for (BracketMember member : kVariantMembers)
        if (std::find(held.begin(), held.end(), member) == held.end()) input.*member = fresh.*member;
    // the compression point: brackets 1 and 3 give one, the front bracket none
    if (variant == 2) input.compressionPointGiven = 0;
}

// The channel panel's bracket rows in the stand-off rows' places; no stand-off.
void showChannelRowsForBracket(App& app) {
    auto& channel = app.window<TForm02_SchieneSchraube>();
    channel.ShowBracketRows();
    channel.UntickStandoffMounting();
    channel.HideStandoffRows();
}

} // namespace

void TForm00_Haupt::wireBracketVariantEvents() {
    KonsoleV0.OnClick = [this](ui::Control&) {
        ui::runGuarded(host(), [this] {
            CommitOpenEdit();
            KonsoleV0Click();
        });
    };
    KonsoleV1.OnClick = [this](ui::Control&) {
        ui::runGuarded(host(), [this] {
            CommitOpenEdit();
            KonsoleV1Click();
        });
    };
    KonsoleV2.OnClick = [this](ui::Control&) {
        ui::runGuarded(host(), [this] {
            CommitOpenEdit();
            KonsoleV2Click();
        });
    };
    KonsoleV3.OnClick = [this](ui::Control&) {
        ui::runGuarded(host(), [this] {
            CommitOpenEdit();
            KonsoleV3Click();
        });
    };
}

void TForm00_Haupt::KonsoleV0Click() {
    Document& m = app_.model();
    ProjectStorage& storage = *app_.services().storage;
    auto& channel = app_.window<TForm02_SchieneSchraube>();
    auto& loads = app_.window<TForm07_Belastung>();
    if (app_.session().isLoadingProject == 0) storage.StoreBeforeVariantChange();
    try {
        // 1. covers over the drawing and the accordion, every panel folded
        Panel_Image_Blink_Aus.show();
        accordion_.ShowCover(true);
        accordion_.CollapseAll();
        // 2. the menu and the button
        KonsoleV0.setEnabled(false);
        for (ui::MenuItem* item : {&KonsoleV1, &KonsoleV2, &KonsoleV3})
            item->setEnabled(true);
        SpBtn_Konsolen.setGlyph(kLayouts[0].glyph);
        // 3. a user's choice: one single load on the first profile at the first standard length,
        // each chosen as the user chooses it in its panel, so the model follows the lists
        if (app_.session().isLoadingProject == 0) {
            // the results are stale from the choice on: the profile taken up holds the bolt its
            // list shows, as after a user's choice of it
            m.design.results.hasValidResults = 0;
            m.input.bracketVariant = 0;
            m.input.loadCount = 1;
            m.input.loadArrangement = 1;
            channel.ChooseFirstProfileAtStandardLength();
            loads.ChooseSingleLoad();
        }
        // a position without a bracket holds no bracket of its own, whether the user took it away
        // (its rows stay in the file for a switch back) or the position was stored so: it holds a
        // new position's, as the program holds after opening it
        SetNewPositionBracketInputs(m.input);
        // the channel panel's hidden bracket rows show them too, as a fresh program's Open shows
        // them: a value loaded for a bracket position before (an older file's 0) stays no longer
        channel.ShowBracketRowValues(m);
        // 4. the pages: "2D" and "3D"
        if (PageControl1.activePageIndex() == kTab3D) PageControl1.setActivePageIndex(kTab2D);
        TabSheet1.setTabVisible(true);
        TabSheet3.setTabVisible(true);
        TabSheet2.setTabVisible(false);
        // 5. no slotted hole; the stand-off rows instead of the bracket rows
        channel.UntickSlottedHole();
        channel.ShowStandoffRows();
        // 6. the channel loads again
        m.design.results.hasValidResults = 0;
        PlaceLoadsAlongChannel(m, panelServices());
        ComputeLoadSlidingRange(m, panelServices(), m.input.profileIndex, 1);
        RefreshChannelViews();
        RunInputChecks();
        // 7. the 2D tab with its zoom bar; the focus back on the position tree
        PageControl1.setActivePageIndex(kTab2D);
        ShowZoomBarForPage();
        storage.FocusPositionTree();
        // 8. covers off, the channel panel unfolded
        Panel_Image_Blink_Aus.hide();
        accordion_.ShowCover(false);
        accordion_.Expand(1);
    } catch (...) {
        Panel_Image_Blink_Aus.hide();
        accordion_.ShowCover(false);
        throw;
    }
    // 9. the project remembers that the position has no bracket
    storage.StoreBracketVariant(0);
}

void TForm00_Haupt::KonsoleV1Click() {
    switchToBracket(1);
}
void TForm00_Haupt::KonsoleV2Click() {
    switchToBracket(2);
}
void TForm00_Haupt::KonsoleV3Click() {
    switchToBracket(3);
}

// The variant's dimension group boxes shown, the other variants' hidden.
void TForm00_Haupt::arrangeBracketPanels(int variant) {
    app_.window<TForm09_1_Konsolenabmessungen>().ShowDimensionGroups(variant == 1);
    app_.window<TForm09_2_Konsolenabmessungen>().ShowDimensionGroups(variant == 2);
    app_.window<TForm09_3_Konsolenabmessungen>().ShowDimensionGroups(variant == 3);
}

void TForm00_Haupt::switchToBracket(int n) {
    ProjectStorage& storage = *app_.services().storage;
    TFormProgressBar& progress = app_.window<TFormProgressBar>();
    BracketLoadPanel& loadPanel = bracketLoadPanel(n);
    if (app_.session().isLoadingProject == 0) storage.StoreBeforeVariantChange();
    try {
        // 1. covers, panels folded, menu and button; 2. the progress window
        coverForBracketSwitch(n);
        progress.Start();
        // 3. the members the variant does not hold are a new position's; a user's switch shows the
        // model's bracket in the variant's panels
        takeNewMembersOutsideVariant(app_.model().input, n);
        if (app_.session().isLoadingProject == 0) showUsersBracket(n);
        if (n != 3) bracket_panel::centreBoltsOnPlate(app_.model().input);
        // 4. before the docks, which act only for their own variant
        app_.model().input.bracketVariant = n;
        // 5. to 8. the pages, the channel panel's rows and the two bracket panels
        arrangeWindowForBracket(n);
        // 9. the bracket's loads on the channel
        placeBracketLoads(n);
        // 10. the tabs read "Konsole", "3D"
        PageControl1.setActivePageIndex(kTabBracket);
        ShowZoomBarForPage();
        TabSheet3.setTabVisible(true);
        // 11. the variant's rows: created, inserted or loaded. The panel shows the position's fire
        // settings first, so that rows inserted now hold what the model holds (stored rows, when
        // the file has them, then set their own).
        loadPanel.Show(app_.model());
        storage.RunBracketTableStep(n);
        // The reloaded channel row was stored before this switch, so it may say "no bracket" (the
        // position had none, or "Keine Konsole" came just before): the channel panel is laid out
        // for the bracket being chosen, as step 6 laid it out, whatever that row says.
        showChannelRowsForBracket(app_);
        // The loads on the channel and their sliding range once more, from the rows just loaded: a
        // switch back to a variant brings its own bolts as the loads, as the position opened
        // again derives them (step 9 worked them out from the loads held before).
        placeBracketLoads(n);
        storage.FocusPositionTree();
        // 12. covers off, the bracket panels and the channel panel unfolded
        Panel_Image_Blink_Aus.hide();
        accordion_.ShowCover(false);
        accordion_.Expand(9);
        accordion_.Expand(10);
        accordion_.Expand(1);
        progress.End();
    } catch (...) {
        Panel_Image_Blink_Aus.hide();
        accordion_.ShowCover(false);
        progress.End();
        throw;
    }
    // 13. the project remembers the position's bracket variant
    storage.StoreBracketVariant(n);
}

BracketLoadPanel& TForm00_Haupt::bracketLoadPanel(int variant) {
    if (variant == 1) return app_.window<TForm10_1_KonsolenBelastung>();
    if (variant == 2) return app_.window<TForm10_2_KonsolenBelastung>();
    return app_.window<TForm10_3_KonsolenBelastung>();
}

void TForm00_Haupt::coverForBracketSwitch(int n) {
    Panel_Image_Blink_Aus.show();
    accordion_.ShowCover(true);
    accordion_.CollapseAll();
    for (int k = 0; k <= 3; ++k)
        (k == 0 ? KonsoleV0 : k == 1 ? KonsoleV1 : k == 2 ? KonsoleV2 : KonsoleV3).setEnabled(k != n);
    SpBtn_Konsolen.setGlyph(kLayouts[static_cast<size_t>(n)].glyph);
}

// The rows the table step writes and the calculation agree: the variant's panels show the model's
// bracket; brackets 1 and 2 carry 2 to 10 bolts, centred on the plate; the bracket starts without
// a sliding range, as its box shows it, and the loads panel's range tick, which shares the member,
// follows.
// The loads on the channel of brackets 1 and 2 are their bolts: as many as the bolts, at the bolt
// spacing (a pair or regular loads), whatever the loads panel held before. Without this the loads
// kept a spacing typed for loads alone while a plate width commit centred them at the bolt spacing,
// so the position stored and opened again put them elsewhere than the running program did.
void TForm00_Haupt::showUsersBracket(int n) {
    Document& m = app_.model();
    if (n != 3) {
        m.input.bracketBoltCount = std::clamp(m.input.bracketBoltCount, 2, 10);
        m.input.loadCount = m.input.bracketBoltCount;
        m.input.loadSpacing = m.input.bracketBoltSpacing;
        m.input.loadArrangement = m.input.bracketBoltCount == 2 ? 2 : 3;
        panelServices().Follow(PanelStep::LoadCountShown);
        panelServices().Follow(PanelStep::LoadSpacingShown);
    }
    showModelBracket(app_, n, bracketLoadPanel(n));
    m.input.displacementRangeEnabled = 0;
    if (n == 1) app_.window<TForm09_1_Konsolenabmessungen>().ShowNoSlidingRange();
    if (n == 2) app_.window<TForm09_2_Konsolenabmessungen>().ShowNoSlidingRange();
    if (n == 3) app_.window<TForm09_3_Konsolenabmessungen>().ShowNoSlidingRange();
    panelServices().Follow(PanelStep::DisplacementShown);
}

void TForm00_Haupt::arrangeWindowForBracket(int n) {
    const VariantLayout& layout = kLayouts[static_cast<size_t>(n)];
    // 5. the pages: "Konsole" only, for now
    if (PageControl1.activePageIndex() == kTab3D) PageControl1.setActivePageIndex(kTabBracket);
    TabSheet3.setTabVisible(false);
    TabSheet1.setTabVisible(false);
    TabSheet2.setTabVisible(true);
    // 6. the bracket rows of the channel panel in the stand-off rows' places; no stand-off
    showChannelRowsForBracket(app_);
    // 7. the dimensions panel
    accordion_.Expand(9);
    arrangeBracketPanels(n);
    accordion_.SetHeight(9, layout.dimensionHeight);
    accordion_.SetTop(9, kDimensionPanelTop);
    if (n == 1) app_.window<TForm09_1_Konsolenabmessungen>().DockIntoCategoryPanel();
    if (n == 2) app_.window<TForm09_2_Konsolenabmessungen>().DockIntoCategoryPanel();
    if (n == 3) app_.window<TForm09_3_Konsolenabmessungen>().DockIntoCategoryPanel();
    // 8. the loads panel
    if (n == 2) accordion_.Show(10, true);
    accordion_.Expand(10);
    for (int k = 1; k <= 3; ++k)
        bracketLoadPanel(k).ShowGroupBox(k == n);
    accordion_.SetHeight(10, layout.loadHeight);
    accordion_.SetTop(10, kLoadPanelTop);
    bracketLoadPanel(n).DockIntoCategoryPanel();
}

void TForm00_Haupt::placeBracketLoads(int n) {
    Document& m = app_.model();
    m.design.results.hasValidResults = 0;
    PlaceLoadsAlongChannel(m, panelServices());
    ComputeLoadSlidingRange(m, panelServices(), m.input.profileIndex, 1);
    RefreshBracketViews();
    if (n == 1) RunInputChecks();
}
