// The names a window looks its own controls up by: each names a control of the window, and a control
// that no binding row binds is a programming error that says which. (A literal a window hands its
// own rows, row("E_..."), is checked while compiling: BoundControl.)

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "model/Bindings.h"
#include "model/WindowNames.h"
#include "panels/BindingTable.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace control_names {

// One list of names a window finds its own controls by.
struct NameList {
    const ui::Form* window;
    std::string what;
    std::vector<std::string> names;
    bool labels = false; // each names a label
};

std::vector<NameList> nameLists(const App& app) {
    std::vector<NameList> lists = {
        {app.findWindow(windows::kChannelBolt), "stand-off and bracket rows",
         TForm02_SchieneSchraube::RowControlNames()},
    };
    // A bracket load window enables each edit's caption with its edit, by the caption its row names.
    for (const ui::Form* window : app.windows()) {
        if (!dynamic_cast<const BracketLoadPanel*>(window)) continue;
        NameList captions{window, "captions of the edit rows", {}, true};
        for (const ControlBinding& row : bindingTableOf(window->name())->rows)
            if (row.kind == BindingKind::DecimalEdit || row.kind == BindingKind::WholeNumberEdit)
                captions.names.emplace_back(row.textKey);
        lists.push_back(std::move(captions));
    }
    return lists;
}

TEST(WindowControlNames, EveryNameAWindowLooksUpNamesAControlOfIt) {
    App app;
    const std::vector<NameList> lists = nameLists(app);
    ASSERT_EQ(lists.size(), 4u); // the channel panel's rows, the captions of three bracket load windows
    for (const NameList& list : lists) {
        ASSERT_NE(list.window, nullptr) << list.what;
        ASSERT_FALSE(list.names.empty()) << list.window->name() << ": " << list.what;
        for (const std::string& name : list.names) {
            SCOPED_TRACE(list.window->name() + ", " + list.what + ": " + name);
            EXPECT_NE(list.window->findControl(name), nullptr);
            if (list.labels) {
                EXPECT_NE(list.window->find<ui::Label>(name), nullptr);
            }
        }
    }
}

constexpr ControlBinding kRows[] = {
    {"E_WertYG", BindingKind::DecimalEdit, member<&ProjectInput::gammaG>()},
    {"CB_Lasttyp", BindingKind::ComboItem, member<&ProjectInput::loadArrangement>()},
};

TEST(WindowControlNames, ARowOfAControlNoRowBindsIsAProgrammingErrorNamingIt) {
    const BindingTable table{"Form07_Belastung", kRows};
    EXPECT_EQ(&table.at("CB_Lasttyp"), &kRows[1]);
    // a literal row name compiles only when a row binds it
    const BoundControl<kRows> bound = "E_WertYG";
    EXPECT_EQ(&table.at(bound.name), &kRows[0]);
    try {
        table.at("E_Nope");
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Form07_Belastung binds no control E_Nope");
    }
}

} // namespace control_names
