#pragma once

#include "storage/TableViews.h"

class App;
class PanelServices;

// The windows that show what a table's load wrote into the document, and the steps a stored choice
// runs there.
class AppTableViews final : public TableViews {
public:
    explicit AppTableViews(App& app) : app_(app) {}
    void showOptions(const Document& m) override;
    void setWorkingHef() override;
    void showReinforcementType(const Document& m) override;
    void showDisplacementRange(const Document& m) override;
    // around the windows
    void runInputChecks() override;
    void showDesignRuleButton() override;
    void fillChannelProfileList(Document& m, std::int32_t itemToSelect) override;
    void showBracketLoadPanels(const Document& m) override;
    void showChannelBolt(const Document& m) override;
    void readReinforcementChoices() override;
    void showBondCondition() override;
    // the concrete panel
    void showConcreteType(const Document& m) override;
    void showConcrete(const Document& m) override;
    void showConcreteEdge(const Document& m, int edge) override;
    // the load settings
    void showLoadArrangement(const Document& m, int design) override;
    void showLoadFactors(const Document& m) override;
    void applyLoadArrangement() override;
    void showRangeTick(bool range) override;
    void showFatigueTick(bool fatigue) override;
    void showFatigue(const Document& m) override;
    void showFire(const Document& m, bool fire) override;
    // the load grid
    void showLoadGrid(const Document& m, int rows) override;
    // ---- bracket dimension, bolt grid and bracket load tables
    void showBracketDimensions(int variant, const Document& m) override;
    void showBoltRows() override;
    void showBracketLoads(int variant) override;
    void showBracketFireSwitch(int variant, bool on) override;
    void showBracketFireLists(int variant) override;

    // ---- hanger reinforcement, edge reinforcement, channel and bolt
    void showHangerSwitch(const Document& m) override;
    void showHangerReinforcement(const Document& m) override;
    void showEdgeReinforcementKind(const Document& m, bool first, bool second) override;
    void showEdgeReinforcement(const Document& m) override;
    void showChannelBoltRow(const Document& m, const LoadedChannelBolt& row) override;

private:
    // The main window's services that the steps around the windows run through.
    PanelServices& services();
    App& app_;
};
