/*
 * Drives a form's controls through a scripted host and checks which handlers run, in what order
 * and with what state. Controls are added to the fixture's form; their handlers append short
 * strings to a shared log, and the expected sequence is compared as a whole, so a missing, extra
 * or swapped event fails. Much of it contrasts a change made in code with the same change made by
 * the user. Focus, docking and ownership are checked through the UI context, to which a test can
 * attach an observer that it must detach again before leaving.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedHost.h"

using namespace ui;

namespace {

// Records every event by "<control>.<event>".
struct EventLog {
    std::vector<std::string> events;
    // The returned handler keeps a pointer to this log and its own copy of the event word. The log
    // must therefore stay where it is while a control can still call the handler; the word may be
    // a temporary.
    NotifyEvent record(const std::string& what) {
        return [this, what](Control& c) { events.push_back(c.name() + "." + what); };
    }
};

// Records what the backend would be told.
struct RecordingObserver : UiObserver {
    // Names are stored instead of pointers, so the entries stay readable after the control that
    // caused them is destroyed.
    std::vector<std::pair<std::string, Change>> changes;
    std::vector<std::string> focus;
    void controlChanged(Control& c, Change ch) override { changes.emplace_back(c.name(), ch); }
    void controlDestroyed(Control&) override {}
    void focusChanged(Control* previous, Control* current) override {
        // A move reads "previous>current", with "-" for no control: the first focus on E_1 gives
        // "->E_1", a move on to E_2 gives "E_1>E_2". A request for the control that already has
        // the focus is written as "=E_1" by focusKept.
        focus.push_back((previous ? previous->name() : "-") + ">" + (current ? current->name() : "-"));
    }
    void focusKept(Control& c) override { focus.push_back("=" + c.name()); }
    // True if the pair came up at least once; order and repeats are not looked at.
    bool saw(const std::string& name, Change ch) const {
        for (const auto& [n, c] : changes)
            if (n == name && c == ch) return true;
        return false;
    }
};

// GoogleTest builds a new fixture for each test, so tests can reuse control names and start with
// an empty log and empty answer queues.
class Controls : public ::testing::Test {
protected:
    // The order of these members matters: the context is built on the host and the form on the
    // context, and destruction runs the other way, so the form goes before what it refers to.
    ScriptedHost host;
    UiContext ui{host};
    Form form{ui, "Form_Demo"};
    EventLog log;
};

} // namespace

// State before, state set in code, and the number of clicks that must follow.
struct CheckCase {
    bool initial;
    bool set;
    int clicks;
};

TEST_F(Controls, SettingCheckedInCodeClicksOnlyWhenTheStateChanges) {
    // The four combinations of old and new state: the two that differ click once, the two that are
    // equal do not click.
    const CheckCase cases[] = {{false, true, 1}, {true, false, 1}, {false, false, 0}, {true, true, 0}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "initial " << c.initial << " set " << c.set);
        // The counter gives ChB_0, ChB_1 and so on, because the boxes share one form and adding a
        // name twice throws.
        auto& box = form.add<CheckBox>("ChB_" + std::to_string(n++));
        // The starting state is set before the handler is attached, so this step cannot be counted
        // as a click.
        box.setChecked(c.initial);
        int clicks = 0;
        // Starts as the opposite of the expected state. A handler that ran before the box took its
        // new state would leave it wrong and fail the check below.
        bool seenState = !c.set;
        box.OnClick = [&](Control&) {
            ++clicks;
            seenState = box.checked(); // the handler sees the new state
        };
        box.setChecked(c.set);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(box.checked(), c.set);
        if (c.clicks) {
            EXPECT_EQ(seenState, c.set);
        }
    }
}

TEST_F(Controls, ClickingACheckBoxTogglesItAndClicksOnce) {
    auto& box = form.add<CheckBox>("ChB_Fatigue");
    box.OnClick = log.record("click");
    box.click();
    box.click();
    // Two clicks go from off to on and back to off, yet both are logged: turning a check box off
    // clicks too, unlike a radio button.
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(log.events, (std::vector<std::string>{"ChB_Fatigue.click", "ChB_Fatigue.click"}));
}

TEST_F(Controls, RadioButtonsAreExclusiveWithinTheirParentOnly) {
    auto& groupA = form.add<GroupBox>("GrB_A");
    auto& groupB = form.add<GroupBox>("GrB_B");
    auto& a1 = form.add<RadioButton>("RB_A1", &groupA);
    auto& a2 = form.add<RadioButton>("RB_A2", &groupA);
    auto& a3 = form.add<RadioButton>("RB_A3", &groupA);
    auto& b1 = form.add<RadioButton>("RB_B1", &groupB);
    for (RadioButton* r : {&a1, &a2, &a3, &b1})
        r->OnClick = log.record("click");

    // Checking a1 and then a2 moves the mark inside groupA, while b1 in groupB keeps its own.
    // Three buttons are checked in code, so three clicks are expected although four states change.
    a1.setChecked(true);
    b1.setChecked(true);
    a2.setChecked(true);
    EXPECT_FALSE(a1.checked());
    EXPECT_TRUE(a2.checked());
    EXPECT_FALSE(a3.checked());
    EXPECT_TRUE(b1.checked()) << "another parent's radio button is not touched";
    // the sibling turned off raises nothing; only the newly checked one clicks
    EXPECT_EQ(log.events, (std::vector<std::string>{"RB_A1.click", "RB_B1.click", "RB_A2.click"}));

    log.events.clear();
    a2.setChecked(true);  // no change
    a2.click();           // the user clicks the checked one: no change
    // Clears a2 without choosing a replacement, so the group has no checked button when a3 is
    // clicked next.
    a2.setChecked(false); // turning off raises no click
    EXPECT_TRUE(log.events.empty());
    a3.click();
    EXPECT_EQ(log.events, (std::vector<std::string>{"RB_A3.click"}));
}

TEST_F(Controls, ItemIndexInCodeRaisesNoChangeButTheUsersChoiceDoes) {
    auto& combo = form.add<ComboBox>("CB_Schienenprofil");
    combo.setItems({"a", "b", "c"});
    combo.OnChange = log.record("change");
    combo.OnClick = log.record("click");
    // Index 2 of a, b, c selects "c" and updates the text at once, but neither handler runs, so
    // code can fill a combo box without triggering the program's reaction to a choice.
    combo.setItemIndex(2);
    EXPECT_EQ(combo.text(), "c");
    EXPECT_TRUE(log.events.empty());
    // The same kind of selection made as the user runs both handlers, OnClick first and OnChange
    // after it. Handlers that depend on each other rely on this order.
    combo.selectByUser(1);
    EXPECT_EQ(combo.itemIndex(), 1);
    EXPECT_EQ(combo.text(), "b");
    EXPECT_EQ(log.events, (std::vector<std::string>{"CB_Schienenprofil.click", "CB_Schienenprofil.change"}));
    // With three items the valid indexes are 0 to 2. An index beyond them neither throws nor keeps
    // the old choice; it clears the selection to -1 and the text with it.
    combo.setItemIndex(7); // out of range: nothing selected
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "");

    auto& list = form.add<ListBox>("LB_Feler_Meldungen");
    list.setItems({"x", "y"});
    list.OnClick = log.record("click");
    log.events.clear();
    list.setItemIndex(1);
    EXPECT_TRUE(log.events.empty());
    list.selectByUser(0);
    EXPECT_EQ(log.events, (std::vector<std::string>{"LB_Feler_Meldungen.click"}));
}

TEST_F(Controls, ExitFiresWhenTheFocusMovesToAnotherControl) {
    auto& e1 = form.add<Edit>("E_1");
    auto& e2 = form.add<Edit>("E_2");
    auto& sink = form.add<Edit>("E_FocusAus");
    // Hiding does not bar a control from the focus here, whereas disabling does. The two controls
    // set up next to each other show the difference.
    sink.hide();
    auto& off = form.add<Edit>("E_Off");
    off.setEnabled(false);
    for (Edit* e : {&e1, &e2, &sink, &off}) {
        e->OnExit = log.record("exit");
        e->OnEnter = log.record("enter");
    }
    RecordingObserver observer;
    ui.setObserver(&observer);

    e1.setFocus();
    e1.setFocus(); // already focused: no handler; the backend puts its keyboard back there
    // The old control's exit runs before the new control's enter, and the observer gets one entry
    // for the whole move.
    e2.setFocus();
    // A refused request leaves no trace: E_2 keeps the focus and neither the event log nor the
    // observer gets an entry, so the next move still starts from E_2.
    EXPECT_FALSE(off.setFocus()) << "a disabled control cannot take the focus";
    EXPECT_TRUE(sink.setFocus()) << "the invisible focus sink can";
    EXPECT_EQ(ui.focused(), &sink);
    EXPECT_EQ(log.events, (std::vector<std::string>{"E_1.enter", "E_1.exit", "E_2.enter", "E_2.exit",
                                                    "E_FocusAus.enter"}));
    EXPECT_EQ(observer.focus, (std::vector<std::string>{"->E_1", "=E_1", "E_1>E_2", "E_2>E_FocusAus"}));
    // The observer is a local, while the context belongs to the fixture and outlives it. Without
    // this the context would keep a dangling pointer during teardown.
    ui.setObserver(nullptr);
}

TEST_F(Controls, AFocusRequestFromAnExitHandlerRunsAfterTheMove) {
    auto& e1 = form.add<Edit>("E_1");
    auto& e2 = form.add<Edit>("E_2");
    auto& sink = form.add<Edit>("E_FocusAus");
    // Asks for the focus while the move from e1 to e2 is still under way, which is the nested case
    // this test is about.
    e1.OnExit = [&](Control& c) {
        log.events.push_back(c.name() + ".exit");
        sink.setFocus();
    };
    e2.OnEnter = log.record("enter");
    e2.OnExit = log.record("exit");
    sink.OnEnter = log.record("enter");
    e1.setFocus();
    // The move under way is completed first, so e2 is entered; then the waiting request is carried
    // out, so e2 is left and the sink entered. Running the request at once would let the sink's
    // enter come before e2's.
    e2.setFocus();
    EXPECT_EQ(ui.focused(), &sink);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"E_1.exit", "E_2.enter", "E_2.exit", "E_FocusAus.enter"}));
}

// One edit with its text and selection, the characters typed into it, and the text expected
// afterwards. A selLength of 0 means a plain caret at selStart.
struct TypingCase {
    std::string name;
    std::string text;
    int selStart;
    int selLength;
    // UTF-32 holds one character per element, so an umlaut reaches the handler as one key although
    // the edit's text stores it as two UTF-8 bytes.
    std::u32string typed;
    std::string expected;
};

TEST_F(Controls, KeyPressSeesEachTypedCharacterAndMayDiscardOrChangeIt) {
    const TypingCase cases[] = {
        {"plain insert at caret", "ab", 1, 0, U"X", "aXb"},
        {"discarded", "ab", 2, 0, U"q", "ab"},
        {"changed by handler", "ab", 2, 0, U"u", "abU"},
        {"replaces selection", "abcd", 1, 2, U"Z", "aZd"},
        {"backspace before caret", "abc", 3, 0, U"\b", "ab"},
        {"backspace on selection", "abc", 0, 2, U"\b", "c"},
        {"backspace at start", "abc", 0, 0, U"\b", "abc"},
        {"return changes no text", "abc", 3, 0, U"\r", "abc"},
        {"umlaut", "", 0, 0, U"\u00e4", "\xc3\xa4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built on the stack instead of through the form's add, so it is destroyed at the end of
        // the iteration and the next case can use the same name.
        Edit edit(ui, "E_T", &form);
        edit.setText(c.text);
        edit.setSelection(c.selStart, c.selLength);
        std::u32string seen;
        edit.OnKeyPress = [&](Control&, char32_t& key) {
            // Recorded before the handler alters the key, so seen holds what was typed and not
            // what was inserted. It also shows that backspace and return pass through the handler.
            seen.push_back(key);
            // The key is passed by reference: 0 discards the character, another value replaces it.
            // So q leaves "ab" as it is, and u arrives as U and gives "abU".
            if (key == U'q') key = 0;
            if (key == U'u') key = U'U';
        };
        for (char32_t k : c.typed)
            edit.typeChar(k);
        EXPECT_EQ(edit.text(), c.expected);
        EXPECT_EQ(seen, c.typed);
    }
}

TEST_F(Controls, EditChangeFiresOncePerTextChange) {
    auto& edit = form.add<Edit>("E_Len");
    edit.OnChange = log.record("change");
    edit.setText("12");
    edit.setText("12");
    // The first setText is one change, the second sets an equal text and raises nothing, and this
    // typed character is the other change, which makes two.
    edit.typeText("3");
    EXPECT_EQ(edit.text(), "312") << "setting the text puts the caret at the start";
    EXPECT_EQ(log.events.size(), 2u);
}

TEST_F(Controls, ControlsAreFoundByNameAndKind) {
    auto& combo = form.add<ComboBox>("CB_Schienenprofil");
    EXPECT_EQ(form.findControl("CB_Schienenprofil"), &combo);
    EXPECT_EQ(form.find<ComboBox>("CB_Schienenprofil"), &combo);
    // find gives null when the name exists but the control is of another kind, just as for an
    // unknown name; get throws in the case of the wrong kind, for callers that cannot go on
    // without the control.
    EXPECT_EQ(form.find<Edit>("CB_Schienenprofil"), nullptr);
    EXPECT_EQ(form.findControl("CB_Missing"), nullptr);
    EXPECT_THROW(form.get<Edit>("CB_Schienenprofil"), std::logic_error);
    // Names are unique on a form whatever the kind: an Edit cannot take the name of an existing
    // ComboBox.
    EXPECT_THROW(form.add<Edit>("CB_Schienenprofil"), std::logic_error);
}

TEST_F(Controls, GroupBoxesDockIntoACategoryPanelOfAnotherWindow) {
    Form mainWindow(ui, "Form00_Haupt");
    auto& group = mainWindow.add<CategoryPanelGroup>("Panel_Group");
    auto& panel2 = mainWindow.add<CategoryPanel>("CategoryPanel2", &group);

    auto panelWindow = std::make_unique<Form>(ui, "Form02_SchieneSchraube");
    // Owned by the panel window, and first shown there too; the test then changes the parent
    // alone.
    auto& grb = panelWindow->add<GroupBox>("GrB_Schiene");
    auto& edit = panelWindow->add<Edit>("E_Laenge", &grb);
    grb.setBounds(4, 8, 300, 120);

    RecordingObserver observer;
    ui.setObserver(&observer);
    // Docking changes where the box is shown, not who owns it. It moves from the window's children
    // to the panel's, its inner edit goes along, and its bounds are kept as they were.
    grb.setParent(&panel2);
    EXPECT_TRUE(observer.saw("GrB_Schiene", Change::Parent));
    EXPECT_EQ(grb.parent(), &panel2);
    EXPECT_EQ(panel2.children(), std::vector<Control*>{&grb});
    EXPECT_TRUE(panelWindow->children().empty());
    EXPECT_EQ(grb.owner(), panelWindow.get()) << "the window that created it still owns it";
    EXPECT_EQ(edit.parentForm(), &mainWindow) << "it is shown in the main window now";
    EXPECT_EQ(panelWindow->find<Edit>("E_Laenge"), &edit) << "found by name on its own window";
    EXPECT_EQ(grb.bounds(), (Rect{4, 8, 300, 120}));

    // Accepting this would make a cycle of parents, with the box inside its own edit. The request
    // is ignored without an exception and the old parent stays.
    grb.setParent(&edit); // a control cannot go into its own child
    EXPECT_EQ(grb.parent(), &panel2);

    edit.setFocus();
    // Destroys the box and the edit while the panel shows one and the context has the focus on the
    // other. Both must drop their pointers. From here on grb and edit are dangling references and
    // must not be used.
    panelWindow.reset(); // the owner goes first: the panel forgets the docked box
    EXPECT_TRUE(panel2.children().empty());
    EXPECT_EQ(ui.focused(), nullptr);
    ui.setObserver(nullptr);
}

TEST_F(Controls, CategoryPanelsRaiseExpandAndCollapseOnChangeOnly) {
    auto& group = form.add<CategoryPanelGroup>("Panel_Group");
    auto& p1 = form.add<CategoryPanel>("CategoryPanel1", &group);
    auto& p2 = form.add<CategoryPanel>("CategoryPanel2", &group);
    auto& p3 = form.add<CategoryPanel>("CategoryPanel3", &group);
    for (CategoryPanel* p : {&p1, &p2, &p3}) {
        p->OnExpand = log.record("expand");
        p->OnCollapse = log.record("collapse");
    }
    p1.collapse();
    // Already collapsed, so nothing is raised. The same holds for the expand after the click,
    // which leaves one event of either kind out of four calls.
    p1.collapse();
    p1.click(); // the user opens it again
    p1.expand();
    EXPECT_EQ(log.events, (std::vector<std::string>{"CategoryPanel1.collapse", "CategoryPanel1.expand"}));

    // one-open behaviour is the window's: an expand handler collapses the others
    log.events.clear();
    p2.collapse();
    p3.collapse();
    // Replaces the logging handler of p2. The collapses it makes happen inside p2's own expand, so
    // the panel must cope with its siblings changing while its handler runs.
    p2.OnExpand = [&](Control&) {
        for (CategoryPanel* p : group.panels())
            if (p != &p2) p->collapse();
    };
    // p1 was open and is collapsed by the handler; p3 was collapsed already, so its call changes
    // nothing.
    p2.expand();
    EXPECT_TRUE(p1.collapsed());
    EXPECT_FALSE(p2.collapsed());

    // a panel hidden and shown again keeps its place in the stack
    p1.hide();
    // Hiding twice must not disturb the stack either. The order is p1, p2, p3 again even though
    // two panels were away at the same time.
    p1.hide();
    p2.hide();
    p1.show();
    p2.show();
    EXPECT_EQ(group.panels(), (std::vector<CategoryPanel*>{&p1, &p2, &p3}));
}

TEST_F(Controls, PageChoiceInCodeRaisesNoChange) {
    auto& pages = form.add<PageControl>("PageControl1");
    form.add<TabSheet>("TabSheet1", &pages);
    auto& t2 = form.add<TabSheet>("TabSheet2", &pages);
    form.add<TabSheet>("TabSheet3", &pages);
    pages.OnChange = log.record("change");
    // Indexes start at 0, so this is TabSheet3.
    pages.setActivePageIndex(2);
    EXPECT_TRUE(log.events.empty());
    // Hiding a tab does not renumber the others: the active page is still index 2, and index 1
    // still means the hidden sheet, which is why choosing it is refused.
    t2.setTabVisible(false);
    pages.selectByUser(1); // a hidden tab cannot be chosen
    EXPECT_EQ(pages.activePageIndex(), 2);
    pages.selectByUser(0);
    EXPECT_EQ(pages.activePageIndex(), 0);
    // One event for three page requests: the one in code is silent, the one for the hidden tab is
    // refused, and the move from 2 to 0 counts.
    EXPECT_EQ(log.events, (std::vector<std::string>{"PageControl1.change"}));
}

TEST_F(Controls, GridCellsSelectionAndEditing) {
    auto& grid = form.add<StringGrid>("StrGrid1");
    grid.setColCount(4);
    grid.setRowCount(3);
    grid.setCell(3, 2, "7.5");
    // Cells are addressed as column, then row. Growing from three rows to four must leave the text
    // at column 3, row 2 where it was.
    grid.setRowCount(4);
    EXPECT_EQ(grid.cell(3, 2), "7.5") << "resizing keeps the cells";
    // Four columns are numbered 0 to 3, so column 4 is the first one out of range.
    EXPECT_THROW(grid.cell(4, 0), std::out_of_range);

    std::vector<std::string> seen;
    grid.OnSelectCell = [&](Control&, int col, int row, bool& canSelect) {
        seen.push_back(std::to_string(col) + "," + std::to_string(row));
        // The handler's veto: column 2 is refused, and selectCell reports that as false.
        canSelect = col != 2;
    };
    grid.OnSetEditText = [&](Control&, int col, int row, const std::string& v) {
        seen.push_back("edit " + std::to_string(col) + "," + std::to_string(row) + "=" + v);
    };
    EXPECT_FALSE(grid.selectCell(2, 1));
    // Refused before the handler is asked, so seen has no "0,1" entry; the cell in column 2 is
    // refused by the handler and does have one.
    EXPECT_FALSE(grid.selectCell(0, 1)) << "fixed column";
    EXPECT_TRUE(grid.selectCell(3, 3));
    // Stands for the user typing into the cell: it stores the text and then tells OnSetEditText
    // the cell and the new value.
    grid.editCellByUser(3, 3, "12");
    EXPECT_EQ(grid.cell(3, 3), "12");
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"2,1", "3,3", "edit 3,3=12"}));
}

// The user leaving the cell editor tells the program once a text is held, with the held text's
// cell current (a move of the current cell in between is taken back); without a held text, or once
// the program's commit took it, nothing is told.
TEST_F(Controls, GridEditorLeftByUserTellsTheHeldCell) {
    auto& grid = form.add<StringGrid>("StrGrid1");
    grid.setColCount(4);
    grid.setRowCount(3);
    std::vector<std::string> told;
    grid.OnEditorLeft = [&](Control&) {
        told.push_back(std::to_string(grid.col()) + "," + std::to_string(grid.row()));
    };
    grid.editorLeftByUser();
    EXPECT_TRUE(told.empty()) << "nothing held";
    grid.selectCell(1, 1);
    grid.editTextByUser(1, 1, "7.5");
    // Moves the current cell away while the text for 1,1 is still held. The handler must
    // nevertheless read 1,1 from col and row, or the program would commit the text to the wrong
    // cell.
    grid.selectCell(2, 1);
    grid.editorLeftByUser();
    EXPECT_EQ(told, (std::vector<std::string>{"1,1"}));
    // Being told does not use the text up. It stays held until it is taken here, which returns
    // true and leaves it in its cell.
    EXPECT_TRUE(grid.takeEditText());
    EXPECT_EQ(grid.cell(1, 1), "7.5");
    grid.editorLeftByUser();
    EXPECT_EQ(told.size(), 1u) << "taken by the program's commit";
    grid.editTextByUser(1, 1, "8");
    // Drops the held "8", so leaving the editor afterwards has nothing to tell and the count stays
    // at 1.
    grid.cancelEditing();
    grid.editorLeftByUser();
    EXPECT_EQ(told.size(), 1u) << "the program ended the editing";
}

TEST_F(Controls, ModalButtonsEndTheModalShowing) {
    Form dialog(ui, "Form01_EditPosition");
    auto& ok = dialog.add<Button>("BitBtn_OK");
    ok.setModalResult(ModalResult::Ok);
    ok.OnClick = log.record("click");
    // Runs while the dialog is shown modally and plays the user. Clicking the button sets the
    // dialog's result to Ok, so returning None leaves that result in force.
    host.modalAnswers.push_back([&](Form& f) {
        EXPECT_TRUE(f.visible());
        f.get<Button>("BitBtn_OK").click();
        return ModalResult::None; // whatever the window's result is
    });
    EXPECT_EQ(dialog.showModal(), ModalResult::Ok);
    EXPECT_FALSE(dialog.visible());
    // The Ok of the first showing must not carry over: with the queue used up, the second one ends
    // as Cancel and clicks nothing.
    EXPECT_EQ(dialog.showModal(), ModalResult::Cancel) << "no answer queued";
    EXPECT_EQ(host.modalForms, (std::vector<std::string>{"Form01_EditPosition", "Form01_EditPosition"}));
    EXPECT_EQ(log.events, (std::vector<std::string>{"BitBtn_OK.click"}));
}

TEST_F(Controls, ScriptedHostRecordsMessagesAndGivesQueuedAnswers) {
    host.messageAnswers.push_back(ModalResult::No);
    EXPECT_EQ(host.messageBox("Speichern?", "Qorvane-VIRN", MessageIcon::Question, mbYes | mbNo | mbCancel),
              ModalResult::No);
    // With no answer queued the host picks one from the offered buttons: Ok when that is the sole
    // button, Yes when Yes and No are offered.
    EXPECT_EQ(host.messageBox("Fehler", "Qorvane", MessageIcon::Error, mbOk), ModalResult::Ok);
    EXPECT_EQ(host.messageBox("?", "Qorvane", MessageIcon::Question, mbYes | mbNo), ModalResult::Yes);
    // Stops the test if the count is wrong, so the indexed reads below stay within the vector.
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0].caption, "Qorvane-VIRN");
    EXPECT_EQ(host.messages[1].icon, MessageIcon::Error);

    host.fileAnswers.push_back("/tmp/a.qor");
    EXPECT_EQ(host.openFileName({}), std::optional<std::string>("/tmp/a.qor"));
    // No answer is queued for saving, which counts as a cancelled dialog and gives no name.
    EXPECT_EQ(host.saveFileName({}), std::nullopt);

    auto& menu = form.add<PopupMenu>("PopupMenu1");
    auto& item = form.add<MenuItem>("Kurzform", &menu);
    item.OnClick = log.record("click");
    host.popupAnswers = {"Kurzform", ""};
    // Opened twice but clicked once: an item runs its click handler when the answer names it, here
    // Kurzform.
    menu.popup(10, 20);
    menu.popup(10, 20);
    EXPECT_EQ(log.events, (std::vector<std::string>{"Kurzform.click"}));
    EXPECT_EQ(host.popupPositions.at(0), (Point{10, 20}));
}

TEST_F(Controls, ErrorsEscapingAHandlerGoToTheExceptionBox) {
    auto& button = form.add<SpeedButton>("SpBtn_Calc");
    button.OnClick = [](Control&) { throw std::runtime_error("boom"); };
    // The click lets the handler's exception through; runGuarded catches it and hands its text to
    // the host, so it does not reach the test.
    runGuarded(host, [&] { button.click(); });
    EXPECT_EQ(host.exceptions, (std::vector<std::string>{"boom"}));
}

TEST_F(Controls, SpeedButtonsOfOneGroupStayDownOneAtATime) {
    auto& one = form.add<SpeedButton>("SpBtn_Einz");
    auto& three = form.add<SpeedButton>("SpBtn_Drei");
    one.setGroupIndex(1);
    three.setGroupIndex(1);
    one.click();
    // Sharing group index 1 ties the two together: pressing the second releases the first, much
    // like radio buttons.
    three.click();
    EXPECT_FALSE(one.down());
    EXPECT_TRUE(three.down());
}

TEST_F(Controls, FormShowAndHideEvents) {
    form.OnShow = log.record("show");
    form.OnHide = log.record("hide");
    EXPECT_FALSE(form.visible());
    form.show();
    // The form is already visible, so this raises nothing. The later close counts as hiding and
    // raises OnHide once.
    form.show();
    form.close();
    EXPECT_EQ(log.events, (std::vector<std::string>{"Form_Demo.show", "Form_Demo.hide"}));
}

namespace state_by_user {

// Each state change told to OnStateChanged as "<control>:user" or "<control>:code".
struct StateLog {
    std::vector<std::string> changes;
    // Asks the sender during the callback, since the mark for the user's change holds just while
    // that change is being told. The handler keeps a pointer to this log.
    void watch(Control& c) {
        c.OnStateChanged = [this](Control& sender, Change) {
            changes.push_back(sender.name() + (sender.stateChangedByUser() ? ":user" : ":code"));
        };
    }
};

} // namespace state_by_user

// The user's own change of a list, a box or a radio (and of the radios that turns off) is told as
// the user's; the same change in code, also by a handler the user's change runs, is not.
TEST_F(Controls, AStateChangeTellsWhetherTheUserMadeIt) {
    state_by_user::StateLog states;
    auto& list = form.add<ComboBox>("CB_List");
    list.setItems({"a", "b", "c"});
    auto& box = form.add<CheckBox>("ChB_Box");
    auto& group = form.add<GroupBox>("GrB_Group");
    auto& r1 = form.add<RadioButton>("RB_1", &group);
    auto& r2 = form.add<RadioButton>("RB_2", &group);
    for (Control* c : std::initializer_list<Control*>{&list, &box, &r1, &r2})
        states.watch(*c);
    // the list's handler ticks the box in code
    list.OnChange = [&](Control&) { box.setChecked(!box.checked()); };

    // Gives three entries: the list's text and item as the user's, then the box as code's. The
    // handler runs inside the user's action, so the mark must not spread to what the handler
    // changes.
    list.selectByUser(1);
    list.setItemIndex(2);
    box.click();
    box.setChecked(true);
    r1.setChecked(true);
    // Two entries, both the user's: r2 turning on comes first, r1 turning off second. The same
    // exchange in code, in the next step, gives the pair marked as code.
    r2.click();
    r1.setChecked(true);
    // a list's selection tells its text and then its item
    EXPECT_EQ(states.changes,
              (std::vector<std::string>{"CB_List:user", "CB_List:user", "ChB_Box:code", "CB_List:code",
                                        "CB_List:code", "ChB_Box:user", "ChB_Box:code", "RB_1:code",
                                        "RB_2:user", "RB_1:user", "RB_1:code", "RB_2:code"}));
    // Outside a user's change the mark is off again, so a later change in code cannot be mistaken
    // for the user's.
    EXPECT_FALSE(list.stateChangedByUser());
    EXPECT_FALSE(r1.stateChangedByUser());
}
