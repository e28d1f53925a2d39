// The two bracket accordion panels after a switch by the menu: every visible control of the
// variant's group boxes lies inside the height the switch gives the accordion panel (below the
// fold's header), and inside its group box.

#include <gtest/gtest.h>

#include <string>

#include "PanelTestSupport.h"

namespace {

// The fold's header takes this much of a panel's height; the body below it holds the group boxes.
constexpr int kFoldHeader = 24;

struct Lowest {
    int bottom = 0;
    std::string name;
};

// Walks the visible controls below `parent` (whose body starts at `originY` in the panel) and
// keeps the lowest bottom; a control that reaches out of its parent is a failure of its own.
void walkVisible(const ui::Control& parent, int originY, Lowest& low) {
    for (const ui::Control* c : parent.children()) {
        if (!c->visible()) continue;
        const int bottom = originY + c->top() + c->height();
        if (bottom > low.bottom) low = {bottom, c->name()};
        if (dynamic_cast<const ui::CategoryPanel*>(&parent) == nullptr) {
            EXPECT_LE(c->top() + c->height(), parent.height()) << c->name() << " below " << parent.name();
            EXPECT_LE(c->left() + c->width(), parent.width()) << c->name() << " right of " << parent.name();
        }
        walkVisible(*c, originY + c->top(), low);
    }
}

} // namespace

TEST(BracketPanelLayout, EveryVisibleControlLiesWithinThePanelHeightTheSwitchSets) {
    struct Case {
        int variant;
        int panel;
        const char* lowestGroup; // the group box whose bottom is lowest
    };
    const Case cases[] = {
        {1, 9, "GrB_Schrauben1"},         {1, 10, "GrB_KonsoleBelastung1"}, {2, 9, "GrB_Schrauben2"},
        {2, 10, "GrB_KonsoleBelastung2"}, {3, 9, "GrB_Schrauben3"},         {3, 10, "GrB_KonsoleBelastung3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + ", panel " + std::to_string(c.panel));
        PanelFixture f;
        TForm00_Haupt& w = f.main();
        (c.variant == 1   ? w.get<ui::MenuItem>("KonsoleV1")
         : c.variant == 2 ? w.get<ui::MenuItem>("KonsoleV2")
                          : w.get<ui::MenuItem>("KonsoleV3"))
            .click();
        ASSERT_EQ(f.m().input.bracketVariant, c.variant);
        const ui::CategoryPanel& panel = w.get<ui::CategoryPanel>("CategoryPanel" + std::to_string(c.panel));
        Lowest low;
        walkVisible(panel, 0, low);
        // the variant's own group boxes are the ones shown, the lowest of them last
        EXPECT_EQ(low.name, c.lowestGroup);
        EXPECT_LE(low.bottom + kFoldHeader, panel.height()) << low.name << " ends at " << low.bottom;
    }
}
