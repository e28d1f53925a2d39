#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Document;

// What a table's load asks of the windows once it has written the stored values into the document:
// each window shows them, and a stored choice runs the steps there that the same choice of the user
// runs. The composition root implements it on the real windows; storage itself names no control.
class TableViews {
public:
    virtual ~TableViews() = default;
    // The options window shows the position's calculation options.
    virtual void showOptions(const Document& m) = 0;
    // The working h_ef of every profile follows the options (the user's depth switched on or off).
    virtual void setWorkingHef() = 0;
    // The reinforcement panel shows the member's reinforcement type; a type other than the one it
    // showed runs what a click on its button runs.
    virtual void showReinforcementType(const Document& m) = 0;
    // The loads panel shows the displacement range of the selected profile.
    virtual void showDisplacementRange(const Document& m) = 0;

    // ---- what a loaded row runs around the windows, as the same choice of the user does
    // The input checks (with the member and edge checks) run on the document.
    virtual void runInputChecks() = 0;
    // The main window's design-rule button shows the document's design rule.
    virtual void showDesignRuleButton() = 0;
    // The channel panel's profile list filled for the document's rule, material and series, the
    // item given selected.
    virtual void fillChannelProfileList(Document& m, std::int32_t itemToSelect) = 0;
    // The three bracket load panels show the document (their fire settings with it).
    virtual void showBracketLoadPanels(const Document& m) = 0;
    // The channel panel shows the document.
    virtual void showChannelBolt(const Document& m) = 0;
    // The reinforcement panels' choices read into the document, as after a choice of the user.
    virtual void readReinforcementChoices() = 0;
    // The bond condition shown on both reinforcement panels.
    virtual void showBondCondition() = 0;

    // ---- the concrete panel
    // The concrete type and the typed-strengths switch of the document, each ticked as the user
    // ticks it; then the panel opens as the user would open it.
    virtual void showConcreteType(const Document& m) = 0;
    // The strengths, the class, its designation, cracked or uncracked, thickness and cover.
    virtual void showConcrete(const Document& m) = 0;
    // One edge (4 = c1,1, 3 = c1,2, 1 = c2,1, 2 = c2,2): its distance shown, its box ticked as the
    // user ticks it.
    virtual void showConcreteEdge(const Document& m, int edge) = 0;

    // ---- the load settings of the loads panel
    // The document's arrangement shown; a stored design switch (0 or 1; -1: none) ticked as the
    // user ticks it.
    virtual void showLoadArrangement(const Document& m, int design) = 0;
    // The shown arrangement applied to the panel, the grid's layout and the number of loads.
    virtual void applyLoadArrangement() = 0;
    // The partial factors, the load spacing and the number of loads.
    virtual void showLoadFactors(const Document& m) = 0;
    // The displacement range box, and the fatigue box, ticked as the user ticks it.
    virtual void showRangeTick(bool range) = 0;
    virtual void showFatigueTick(bool fatigue) = 0;
    // The fatigue cycles, taken as the edit's exit takes them, and the fatigue load range.
    virtual void showFatigue(const Document& m) = 0;
    // The resistance class and flame direction shown, then the fire box ticked as the user ticks it.
    virtual void showFire(const Document& m, bool fire) = 0;

    // ---- the load grid of the loads panel
    // The grid shows the document's loads in `rows` rows, each named in the interface language;
    // then the arrangement's layout and the grid's commit run as a choice of the arrangement runs
    // them.
    virtual void showLoadGrid(const Document& m, int rows) = 0;

    // ---- bracket dimension, bolt grid and bracket load tables
    // What the variant's (1 to 3) stored dimensions ask of the document runs, as its sliding-range
    // and width exits run it; then its dimension panel shows the document, no handler running.
    virtual void showBracketDimensions(int variant, const Document& m) = 0;
    // The bolt grid shows the document's bolts.
    virtual void showBoltRows() = 0;
    // The bracket load panel of the variant shows the document's loads (no handler runs).
    virtual void showBracketLoads(int variant) = 0;
    // Its fire switch set as a user sets it: what its click runs runs when the state changes.
    virtual void showBracketFireSwitch(int variant, bool on) = 0;
    // The document's fire resistance class and flame direction shown on the loads panel and every
    // bracket load panel.
    virtual void showBracketFireLists(int variant) = 0;

    // ---- hanger reinforcement, edge reinforcement, channel and bolt
    // The hanger panel's switch shows the document's hanger reinforcement; a switch other than the
    // one it showed runs what a click on it runs.
    virtual void showHangerSwitch(const Document& m) = 0;
    // The hanger panel's lists and leg edit show the document's hanger reinforcement.
    virtual void showHangerReinforcement(const Document& m) = 0;
    // The edge panel shows the document's kind of edge reinforcement, sized for it; for kinds 3 and 4
    // the kind's pair of buttons is checked as stored, a button checked anew running what its click
    // runs.
    virtual void showEdgeReinforcementKind(const Document& m, bool first, bool second) = 0;
    // The edge panel's lists and leg edit show the document's edge reinforcement.
    virtual void showEdgeReinforcement(const Document& m) = 0;
    // What a loaded channel-and-bolt row holds beyond the document: whether it has a bracket.
    struct LoadedChannelBolt {
        bool bracket = false;
    };
    // The channel panel shows the document's channel and bolt as a position loads them, with its
    // events held: material, the channel variants and the lists, profile, length, anchors, bolt, then
    // the stand-off rows or the bracket rows with the bracket windows docked. Where a box shows
    // another state than before, what its click leaves that the row does not hold follows by name
    // (the other profiles' anchor counts, no stand-off distance beside a bracket).
    virtual void showChannelBoltRow(const Document& m, const LoadedChannelBolt& row) = 0;
};
