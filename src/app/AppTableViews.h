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
    // ---- bracket dimension, bolt grid and bracket load tables
    TypedBracketDimensions typedBracketDimensions(int variant) override;
    void showBracketDimensions(int variant, const Document& m) override;
    std::string boltNamePrefix() override;
    int currentBoltRow() override;
    void showBoltRows() override;
    void showBracketLoads(int variant) override;
    void showBracketFireSwitch(int variant, bool on) override;
    void showBracketFireLists(int variant) override;

private:
    App& app_;
};
