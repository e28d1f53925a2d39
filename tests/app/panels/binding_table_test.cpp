// The binding tables of the windows: every row names a control of its window, the generic commit
// writes every row's member, and the rows agree with the limits and decimals the panels' own
// descriptions give (the expected table below is written from those, not from the rows).

#include "model/InitialState.h"
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/App.h"
#include "model/Document.h"
#include "panels/BindingTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedHost.h"

namespace {

ui::Form& windowNamed(App& app, const std::string& name) {
    for (ui::Form* f : app.windows())
        if (f->name() == name) return *f;
    throw std::runtime_error("no window " + name);
}

bool kindMatches(const ui::Control* c, BindingKind kind) {
    switch (kind) {
    case BindingKind::DecimalEdit:
    case BindingKind::WholeNumberEdit:
        return dynamic_cast<const ui::Edit*>(c) != nullptr;
    case BindingKind::ComboItem:
        return dynamic_cast<const ui::ComboBox*>(c) != nullptr;
    case BindingKind::CheckBox:
        return dynamic_cast<const ui::CheckBox*>(c) != nullptr;
    case BindingKind::RadioButton:
        return dynamic_cast<const ui::RadioButton*>(c) != nullptr;
    }
    return false;
}

class BindingTables : public ::testing::Test {
protected:
    App app;
    Document& m = app.model();
    void SetUp() override {
        // the product tables in place, as at start-up: a check box's click handler may read them
        InitialiseProjectData(m, nullptr);
        app.ui().setDecimalSeparator('.');
        m.input.profileIndex = 3;
    }
};

TEST_F(BindingTables, EveryRowNamesAControlOfItsKindOnItsWindow) {
    ASSERT_FALSE(bindingTables().empty());
    for (const BindingTable* table : bindingTables()) {
        ui::Form& window = windowNamed(app, table->window);
        for (const ControlBinding& row : table->rows) {
            SCOPED_TRACE(std::string(table->window) + "." + row.control);
            EXPECT_TRUE(kindMatches(window.findControl(row.control), row.kind));
        }
    }
}

// Each row's commit reaches its member (at the selected profile for per-profile members) and
// nothing else of the rows' members.
TEST_F(BindingTables, GenericCommitWritesEveryRowsMember) {
    for (const BindingTable* table : bindingTables()) {
        ui::Form& window = windowNamed(app, table->window);
        for (const ControlBinding& row : table->rows) {
            SCOPED_TRACE(std::string(table->window) + "." + row.control);
            double entered = 0;
            switch (row.kind) {
            case BindingKind::DecimalEdit:
            case BindingKind::WholeNumberEdit: {
                // a value inside the row's limits
                entered = hasRuleLimits(row) ? 150 : std::isfinite(row.lower) ? row.lower + 1 : 37;
                window.get<ui::Edit>(row.control).setText(std::to_string(static_cast<int>(entered)));
                break;
            }
            case BindingKind::ComboItem: {
                auto& combo = window.get<ui::ComboBox>(row.control);
                combo.setItems({"a", "b", "c", "d", "e"});
                combo.setItemIndex(2);
                entered = 2 + row.itemOffset;
                break;
            }
            case BindingKind::CheckBox:
                window.get<ui::CheckBox>(row.control).setChecked(true);
                entered = 1;
                break;
            case BindingKind::RadioButton:
                window.get<ui::RadioButton>(row.control).setChecked(true);
                entered = 1;
                break;
            }
            row.member.write(m, bindingIndex(row, m.input), -5);
            const double stored =
                hasRuleLimits(row) ? commitBound(window, row, m, 0, 2000) : commitBound(window, row, m);
            EXPECT_EQ(stored, entered);
            EXPECT_EQ(readBound(row, m), entered);
        }
    }
}

// Written from the panels' descriptions: window, control, the member as the description names it,
// decimals shown, limits.
struct Expected {
    const char* window;
    const char* control;
    std::function<float&(Document&)> member;
    int decimals;
    double lower, upper;
};

const Expected kExpected[] = {
    // concrete strengths: whole numbers, fck 12 .. 90, fck,cube 15 .. 105
    {"Form03_Beton", "E_fck", [](Document& m) -> float& { return m.input.fck; }, 0, 12, 90},
    {"Form03_Beton", "E_fckcube", [](Document& m) -> float& { return m.input.fckCube; }, 0, 15, 105},
    // leg lengths of the selected profile, no limits of their own
    {"Form05_Zulagebewehrung", "E_SchenkelLgZ",
     [](Document& m) -> float& {
         return m.input.tensionLegLengths[static_cast<size_t>(m.input.profileIndex)];
     },
     0, -kNoLimit, kNoLimit},
    {"Form06_Randbewehrung", "E_SchenkelLgQ",
     [](Document& m) -> float& { return m.input.shearLegLengths[static_cast<size_t>(m.input.profileIndex)]; },
     0, -kNoLimit, kNoLimit},
    // displacement range of the selected profile, 0 decimals, no limits
    {"Form07_Belastung", "E_VerschibDef",
     [](Document& m) -> float& {
         return m.input.displacementRangePerProfile[static_cast<size_t>(m.input.profileIndex)];
     },
     0, -kNoLimit, kNoLimit},
    // the bracket panels' sliding tolerance, 0 decimals
    {"Form09_1_Konsolenabmessungen", "E_Kon_Dx",
     [](Document& m) -> float& { return m.input.bracketOffsetDx; }, 0, -kNoLimit, kNoLimit},
    {"Form09_2_Konsolenabmessungen", "E_2_Kon_Dx",
     [](Document& m) -> float& { return m.input.bracketOffsetDx; }, 0, -kNoLimit, kNoLimit},
    {"Form09_3_Konsolenabmessungen", "E_3_Kon_Dx",
     [](Document& m) -> float& { return m.input.bracketOffsetDx; }, 0, -kNoLimit, kNoLimit},
};

TEST_F(BindingTables, RowsAgreeWithThePanelDescriptions) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(std::string(e.window) + "." + e.control);
        const BindingTable* table = bindingTableOf(e.window);
        ASSERT_NE(table, nullptr);
        const ControlBinding* row = table->find(e.control);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->decimals, e.decimals);
        EXPECT_EQ(row->lower, e.lower);
        EXPECT_EQ(row->upper, e.upper);
        // the row writes the member the description names
        e.member(m) = 0;
        row->member.write(m, bindingIndex(*row, m.input), 44);
        EXPECT_EQ(e.member(m), 44.0f);
    }
}

// The commit on the controls: "1,5" and "1.5" read alike in a decimal edit; below and above the
// limits the limit is stored; an empty edit shows the stored value again.
TEST_F(BindingTables, CommitOfEditsByCase) {
    struct Case {
        const char* window;
        const char* control;
        const char* text;
        float stored;      // member before the commit
        float expected;    // member after it
        const char* shown; // the edit's text after it
    };
    const Case cases[] = {
        // 1.5 stored as typed, shown with 0 decimals (rounded half away from zero)
        // a typed value is taken as shown (and as the file stores it), halves away from zero
        {"Form07_Belastung", "E_VerschibDef", "1,5", 50, 2.0f, "2"},
        {"Form07_Belastung", "E_VerschibDef", "1.5", 50, 2.0f, "2"},
        {"Form07_Belastung", "E_VerschibDef", "", 50, 50, "50"},
        {"Form09_1_Konsolenabmessungen", "E_Kon_Dx", "12,4", 0, 12.0f, "12"},
        {"Form09_2_Konsolenabmessungen", "E_2_Kon_Dx", "", 25, 25, "25"},
        // fck 12 .. 90: "5" gives 12, "95" gives 90; fck,cube "200" gives 105
        {"Form03_Beton", "E_fck", "5", 30, 12, "12"},
        {"Form03_Beton", "E_fck", "95", 30, 90, "90"},
        {"Form03_Beton", "E_fck", "", 30, 30, "30"},
        {"Form03_Beton", "E_fckcube", "200", 37, 105, "105"},
        {"Form05_Zulagebewehrung", "E_SchenkelLgZ", "", 180, 180, "180"},
        {"Form06_Randbewehrung", "E_SchenkelLgQ", "240", 0, 240, "240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.control + " \"" + c.text + "\"");
        ui::Form& window = windowNamed(app, c.window);
        const ControlBinding& row = *bindingTableOf(c.window)->find(c.control);
        row.member.write(m, bindingIndex(row, m.input), c.stored);
        auto& edit = window.get<ui::Edit>(c.control);
        edit.setText(c.text);
        commitBound(window, row, m);
        EXPECT_FLOAT_EQ(static_cast<float>(readBound(row, m)), c.expected);
        EXPECT_EQ(edit.text(), c.shown);
    }
}

// Pasted text that is no number: the error box, then the stored value again.
TEST_F(BindingTables, UnreadableTextRestoresTheStoredValue) {
    ui::Form& window = windowNamed(app, "Form07_Belastung");
    const ControlBinding& row = *bindingTableOf("Form07_Belastung")->find("E_VerschibDef");
    row.member.write(m, bindingIndex(row, m.input), 50);
    window.get<ui::Edit>("E_VerschibDef").setText("5x");
    commitBound(window, row, m);
    EXPECT_EQ(readBound(row, m), 50);
    EXPECT_EQ(window.get<ui::Edit>("E_VerschibDef").text(), "50");
    EXPECT_EQ(app.scriptedHost()->exceptions.size(), 1u);
}

// A row whose limits come from a catalogue rule cannot be committed without them.
TEST_F(BindingTables, RuleLimitedRowNeedsItsLimits) {
    ui::Form& window = windowNamed(app, "Form03_Beton");
    const ControlBinding& row = *bindingTableOf("Form03_Beton")->find("E_Randabstand4");
    window.get<ui::Edit>("E_Randabstand4").setText("30");
    EXPECT_THROW(commitBound(window, row, m), std::logic_error);
    EXPECT_EQ(commitBound(window, row, m, 50, 2000), 50);
    EXPECT_EQ(m.input.edgeDistanceC11, 50);
}

} // namespace
