// Removing a position shows the last position left afterwards. When that position's rows cannot be
// loaded (a value the checks at Open refuse), the remove is refused before anything changes, as a
// switch to that position is: the list, every window, the document and the file stay as they were.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/AppStorage.h"
#include "app/ProgramRun.h"
#include "storage/ProjectDatabase.h"

namespace refused_remove_tests {

using program_run::Program;
using program_run::ProgramFolder;
namespace fs = std::filesystem;

namespace {

TDataModule1& dataOf(Program& p) {
    return dynamic_cast<AppStorage&>(*p.app->services().storage).data();
}

// Every edit, list, box and radio button of every window, shown or not, with its state.
std::string everyControl(App& app) {
    std::ostringstream o;
    for (ui::Form* f : app.windows()) {
        o << f->name() << ":";
        for (ui::Control* c : f->controls()) {
            if (auto* e = dynamic_cast<ui::Edit*>(c))
                o << " " << c->name() << "=" << e->text();
            else if (auto* b = dynamic_cast<ui::ComboBox*>(c))
                o << " " << c->name() << "=" << b->itemIndex();
            else if (auto* x = dynamic_cast<ui::CheckBox*>(c))
                o << " " << c->name() << "=" << x->checked();
            else if (auto* r = dynamic_cast<ui::RadioButton*>(c))
                o << " " << c->name() << "=" << r->checked();
        }
        o << "\n";
    }
    return o.str();
}

std::vector<std::string> listed(Program& p) {
    std::vector<std::string> names;
    for (int row = 1; row <= p.tree().positionCount(); ++row)
        names.push_back(p.tree().positionName(row));
    return names;
}

} // namespace

TEST(RefusedRemove, AnUnloadablePositionLeftToShowRefusesTheRemoveBeforeAnythingChanges) {
    // The position shown, the one removed and the one that the remove would show afterwards (the
    // last one left) of " Position  1", "P2", "P3".
    struct Case {
        int shown;
        int removed;
        const char* shownAfter;
    };
    for (const Case k : {Case{3, 3, "P2"}, Case{1, 1, "P3"}, Case{1, 2, "P3"}}) {
        SCOPED_TRACE("row " + std::to_string(k.shown) + " shown, row " + std::to_string(k.removed) +
                     " removed");
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "three.qor";
        Program p(folder.path);
        p.saveAs(file);
        p.addPosition("P2");
        p.addPosition("P3");
        p.switchTo(k.shown);
        // the position shown holds input of its own: a bolt grade and a thickness
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Werkstoffgute"), 1);
        p.fold(3);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), "313");
        p.switchTo(k.shown == 1 ? 2 : 1);
        p.switchTo(k.shown);
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        ASSERT_EQ(p.m().input.boltGrade, 2);
        // the position that would be shown after the remove holds a thickness that is no number
        dataOf(p).live().execute("UPDATE Menu03_Beton SET BetonDicke = 'abc' WHERE PositionNames = :n",
                                 {{"n", k.shownAfter}});
        const std::string controls = everyControl(*p.app);
        const std::string input = program_run::shownInput(p);
        const auto rows = program_run::storedRows(file);
        const std::string caption = p.main().caption();
        const std::vector<std::string> names = listed(p);
        const std::string shownName = p.tree().currentName();
        ASSERT_EQ(names.size(), 3u);

        // the refusal (the tree's click handler throws it to the frame that shows it)
        std::string refused;
        try {
            p.removePosition(k.removed);
        } catch (const std::exception& e) {
            refused = e.what();
        }
        p.host.modalAnswers.clear();
        EXPECT_NE(refused.find(k.shownAfter), std::string::npos) << refused;
        EXPECT_NE(refused.find("BetonDicke"), std::string::npos) << refused;
        EXPECT_EQ(listed(p), names);
        EXPECT_EQ(p.tree().currentName(), shownName);
        EXPECT_EQ(p.main().caption(), caption);
        EXPECT_EQ(everyControl(*p.app), controls);
        EXPECT_EQ(program_run::shownInput(p), input);
        EXPECT_EQ(p.m().input.boltGrade, 2);
        EXPECT_TRUE(program_run::storedRows(file) == rows) << "the file was written";
        // the position shown goes on as before: another position can be shown and it comes back
        p.host.exceptions.clear();
        p.switchTo(k.shown == 1 ? 2 : 1);
        p.switchTo(k.shown);
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        EXPECT_EQ(p.concrete().get<ui::Edit>("E_BetonDicke").text(), "313");
        EXPECT_EQ(p.m().input.boltGrade, 2);
    }
}

} // namespace refused_remove_tests
