// The order of the accordion's folds after each way a user restacks them: a language switch, a
// fold opened and then the project fold, a bracket variant chosen and left. Whatever hides and
// shows the folds, they stand in the order a fresh start shows: without a bracket 1 to 8, with
// one the two bracket folds on top and then 1 to 6 and the results fold.

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "PanelTestSupport.h"

namespace {

const std::vector<int> kWithoutBracket{1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> kWithBracket{9, 10, 1, 2, 3, 4, 5, 6, 8};

std::vector<int> foldsShown(TForm00_Haupt& main) {
    std::vector<int> order;
    for (ui::CategoryPanel* p : main.get<ui::CategoryPanelGroup>("Panel_Group").panels())
        if (p->visible()) order.push_back(std::stoi(p->name().substr(std::string("CategoryPanel").size())));
    return order;
}

struct Case {
    const char* name;
    std::function<void(TForm00_Haupt&)> steps;
    const std::vector<int>& expected;
};

} // namespace

TEST(FoldOrder, EveryRestackKeepsTheOrderOfAFreshStart) {
    const Case cases[] = {
        {"fresh start", [](TForm00_Haupt&) {}, kWithoutBracket},
        {"German to French", [](TForm00_Haupt& w) { w.SwitchLanguage(3); }, kWithoutBracket},
        {"German to Chinese to English",
         [](TForm00_Haupt& w) {
             w.SwitchLanguage(2);
             w.SwitchLanguage(1);
         },
         kWithoutBracket},
        {"concrete fold, then project fold",
         [](TForm00_Haupt& w) {
             w.get<ui::CategoryPanel>("CategoryPanel3").click();
             w.get<ui::CategoryPanel>("CategoryPanel1").click();
         },
         kWithoutBracket},
        {"bracket 1, then the first fold",
         [](TForm00_Haupt& w) {
             w.ApplyBracketVariant(1);
             w.get<ui::CategoryPanel>("CategoryPanel2").click();
             w.get<ui::CategoryPanel>("CategoryPanel1").click();
         },
         kWithBracket},
        {"bracket 2, then French",
         [](TForm00_Haupt& w) {
             w.ApplyBracketVariant(2);
             w.SwitchLanguage(3);
         },
         kWithBracket},
        {"bracket 3 and back, then French",
         [](TForm00_Haupt& w) {
             w.ApplyBracketVariant(3);
             w.ApplyBracketVariant(0);
             w.SwitchLanguage(3);
         },
         kWithoutBracket},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelFixture f;
        c.steps(f.main());
        EXPECT_EQ(foldsShown(f.main()), c.expected);
    }
}
