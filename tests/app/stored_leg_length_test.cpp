// The leg length of the calculated edge reinforcement follows the position shown: what the leg's
// commit remembered for another position or project never decides the leg of the one loaded.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "PositionTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_06_Randbewehrung.h"
#include "support/PrivateTemp.h"

namespace {

// The list item whose text holds `part`, chosen as the user does.
void pick(ui::ComboBox& box, const std::string& part) {
    const auto& items = box.items();
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const std::string& s) { return s.find(part) != std::string::npos; });
    ASSERT_NE(it, items.end()) << part;
    box.selectByUser(static_cast<int>(it - items.begin()));
}

TForm06_Randbewehrung& edgePanel(StoredApp& s) {
    return s.app->window<TForm06_Randbewehrung>();
}

// 54/33 on 300 mm, 300 thick, cover 25, only edge C1,2 (typed `c12`), hooked stirrups of 16 mm
// (kind 3), then the leg typed. The leg needed is 7 x 16 + c1,2 - 25 = 87 + c1,2.
void edgeInput(StoredApp& s, const std::string& c12, const std::string& leg) {
    TForm00_Haupt& main = s.app->mainWindow();
    auto& channel = s.app->window<TForm02_SchieneSchraube>();
    auto& concrete = s.app->window<TForm03_Beton>();
    TForm06_Randbewehrung& edge = edgePanel(s);
    main.get<ui::CategoryPanel>("CategoryPanel2").expand();
    pick(channel.get<ui::ComboBox>("CB_Schienenprofil"), "54/33");
    pick(channel.get<ui::ComboBox>("CB_Lange"), "300");
    main.get<ui::CategoryPanel>("CategoryPanel3").expand();
    type(concrete.get<ui::Edit>("E_BetonDicke"), "300");
    type(concrete.get<ui::Edit>("E_BetonDeckung"), "25");
    if (!concrete.get<ui::CheckBox>("ChB_Randabstand3").checked())
        concrete.get<ui::CheckBox>("ChB_Randabstand3").click();
    type(concrete.get<ui::Edit>("E_Randabstand3"), c12);
    main.get<ui::CategoryPanel>("CategoryPanel6").expand();
    edge.get<ui::ComboBox>("CB_RandBewehrung").selectByUser(3);
    pick(edge.get<ui::ComboBox>("CB_DurchmesBug"), "16");
    edge.get<ui::ComboBox>("CB_Bugelform2").selectByUser(1);
    type(edge.get<ui::Edit>("E_SchenkelLgQ"), leg);
}

// The user tabs through the leg's edit without typing: it commits the text it shows.
void tabThroughLeg(StoredApp& s) {
    s.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel6").expand();
    edgePanel(s).get<ui::Edit>("E_SchenkelLgQ").setFocus();
    s.app->mainWindow().get<ui::Edit>("E_FocusAus").setFocus();
}

struct Leg {
    std::string shown;
    float leg, c12;
    bool operator==(const Leg&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Leg& l) {
    return os << "shown " << l.shown << " leg " << l.leg << " c1,2 " << l.c12;
}
Leg legOf(StoredApp& s) {
    const Document& m = s.app->model();
    return {edgePanel(s).get<ui::Edit>("E_SchenkelLgQ").text(),
            m.input.shearLegLengths[static_cast<size_t>(m.input.profileIndex)], m.input.edgeDistanceC12};
}

std::string projectPath(const char* name) {
    return (privateTempFolder() /
            (std::string("qorvane-stored-leg-") + std::to_string(::getpid()) + "-" + name + ".qor"))
        .string();
}

} // namespace

// Position "typed": c1,2 = 225 and a typed leg of 400 (it needs only 87 + 225 = 312), shown 400.
// Position "computed": c1,2 = 313 and no typed leg; it needs 87 + 313 = 400, shown 400 as well.
// After "computed" computed its leg, "typed" is loaded (switched to, or its project opened) and the
// user tabs through the leg: it stays the 400 typed for it, as when the project is opened in a
// fresh program, and does not fall to the computed 312.
TEST(StoredLegLength, ALoadedPositionKeepsItsLegWhateverWasShownBefore) {
    const std::string typedProject = projectPath("typed");
    const std::string computedProject = projectPath("computed");
    // Each project saved from a program of its own.
    struct Saved {
        const char* c12;
        const char* leg;
        Leg shown;
        const std::string& path;
    };
    for (const Saved& saved : {Saved{"225", "400", Leg{"400", 400, 225}, typedProject},
                               Saved{"313", "0", Leg{"400", 400, 313}, computedProject}}) {
        StoredApp s;
        edgeInput(s, saved.c12, saved.leg);
        ASSERT_EQ(legOf(s), saved.shown);
        s.host.fileAnswers.push_back(saved.path);
        s.click("SpBtn_SaveAs");
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
    }

    // The fresh program: the project opened, the leg tabbed through.
    Leg fresh;
    {
        StoredApp s({typedProject});
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
        tabThroughLeg(s);
        fresh = legOf(s);
        EXPECT_EQ(fresh, (Leg{"400", 400, 225}));
    }

    // Each way has "computed" compute its leg, then loads "typed".
    struct Way {
        const char* name;
        std::function<void(StoredApp&)> computedThenTyped;
    };
    const Way ways[] = {
        {"positions of one project",
         [](StoredApp& s) {
             edgeInput(s, "225", "400");
             addPosition(s, "computed");
             edgeInput(s, "313", "0");
             ASSERT_EQ(legOf(s), (Leg{"400", 400, 313}));
             switchTo(s, 1);
         }},
        {"a project opened",
         [&](StoredApp& s) {
             s.host.messageAnswers.push_back(ui::ModalResult::No); // the unnamed project not saved
             s.host.fileAnswers.push_back(computedProject);
             s.click("SpBtn_PrjOpen");
             // the diameter chosen again computes the leg afresh
             s.app->mainWindow().get<ui::CategoryPanel>("CategoryPanel6").expand();
             pick(edgePanel(s).get<ui::ComboBox>("CB_DurchmesBug"), "16");
             ASSERT_EQ(legOf(s), (Leg{"400", 400, 313}));
             s.host.fileAnswers.push_back(typedProject);
             s.click("SpBtn_PrjOpen");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        StoredApp s;
        way.computedThenTyped(s);
        ASSERT_TRUE(s.host.exceptions.empty()) << s.host.exceptions.front();
        ASSERT_EQ(edgePanel(s).get<ui::Edit>("E_SchenkelLgQ").text(), "400");
        tabThroughLeg(s);
        EXPECT_EQ(legOf(s), fresh);
    }
    std::filesystem::remove(typedProject);
    std::filesystem::remove(computedProject);
}
