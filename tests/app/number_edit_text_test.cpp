// A number edit of an input window that is left holding no number tells the user nothing a
// programmer would write: a sign or a separator alone (all the key filters let through short of a
// number) reads as an empty edit, and a pasted text that is no number is told in the interface
// language. Either way the member keeps its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "model/Bindings.h"
#include "panels/BindingTable.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "texts/TextStore.h"

namespace {

using program_run::Program;
using program_run::ProgramFolder;

TEST(NumberEditText, NoEditOfAnInputWindowTellsAConversionError) {
    ProgramFolder folder;
    Program p(folder.path);
    // a load type whose spacing and count edits are open
    Program::choose(p.loads().get<ui::ComboBox>("CB_Lasttyp"), 1);
    std::string told = p.app->texts().text("TForm00_Haupt", "msgGridCellNotANumber");
    ASSERT_NE(told.find("%1"), std::string::npos);
    ui::Form* windows[] = {&p.channel(), &p.concrete(), &p.app->window<TForm05_Zulagebewehrung>(), &p.edge(),
                           &p.loads()};
    std::vector<std::string> edits;
    for (ui::Form* window : windows) {
        const BindingTable* table = bindingTableOf(window->name());
        ASSERT_NE(table, nullptr) << window->name();
        for (const ControlBinding& row : table->rows) {
            if (row.kind != BindingKind::DecimalEdit && row.kind != BindingKind::WholeNumberEdit) continue;
            ui::Edit& edit = window->get<ui::Edit>(row.control);
            if (!edit.enabled() || !edit.visible()) continue;
            edits.push_back(row.control);
            for (const std::string text : {"-", "+", ",", "-.", " . ", "1-2", "x"}) {
                SCOPED_TRACE(std::string(row.control) + " \"" + text + "\"");
                p.host.exceptions.clear();
                const double before = readBound(row, p.m());
                p.enter(edit, text);
                EXPECT_EQ(readBound(row, p.m()), before);
                if (text.find_first_not_of("+-., ") == std::string::npos) {
                    EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
                } else {
                    // a panel may also read such a paste as an emptied edit; what it tells is the
                    // language's text
                    ASSERT_LE(p.host.exceptions.size(), 1u);
                    if (p.host.exceptions.empty()) continue;
                    std::string expected = told;
                    expected.replace(expected.find("%1"), 2, text);
                    EXPECT_EQ(p.host.exceptions.front(), expected);
                }
            }
        }
    }
    // the load spacing the walk met, among the others
    EXPECT_NE(std::find(edits.begin(), edits.end(), "E_Lastabst"), edits.end());
}

} // namespace
