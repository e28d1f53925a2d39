#pragma once

#include "storage/TableViews.h"

class App;

// The windows that show what a table's load wrote into the document, and the steps a stored choice
// runs there.
class AppTableViews final : public TableViews {
public:
    explicit AppTableViews(App& app) : app_(app) {}
    void showOptions(const Document& m) override;
    double shownUserHef(double fallback) override;
    void setWorkingHef() override;
    void showReinforcementType(const Document& m) override;
    double shownDisplacementRange(double fallback) override;
    void showDisplacementRange(const Document& m) override;

    // ---- hanger reinforcement, edge reinforcement, channel and bolt
    void showHangerSwitch(const Document& m) override;
    void showHangerReinforcement(const Document& m) override;
    double shownHangerLeg(double fallback) override;
    void showEdgeReinforcementKind(const Document& m, bool first, bool second) override;
    void showEdgeReinforcement(const Document& m) override;
    std::pair<bool, bool> shownWeldedRebarGrade() override;
    double shownEdgeLeg(double fallback) override;

private:
    App& app_;
};
