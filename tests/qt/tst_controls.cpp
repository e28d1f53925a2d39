/*
 * Builds one small window from the program's own controls, shows it through a QtControlRenderer
 * and checks that control state and Qt widgets follow each other in both directions. A test either
 * changes a control in code and reads the widget, or sends mouse and key input to the widget and
 * reads the control. Handlers attached to the demo window append "name.event" strings to one
 * shared list, and many tests compare that list exactly, so both the order and the absence of
 * events count. Window and renderer are built anew for each test, and the list is cleared once the
 * window is active.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "platform/ui/Form.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtControlRenderer.h"

using namespace ui;

namespace {

// A small window with one control of each kind our input panels use.
struct DemoForm {
    // The order of these members matters: ui is built from host and form from ui, so each has to
    // be declared after the one it needs.
    ScriptedHost host;
    UiContext ui{host};
    Form form{ui, "Form_Demo"};
    std::vector<std::string> events;

    // Returns a handler that holds this and its own copy of the event word, so the DemoForm must
    // stay at its address while handlers can run. On ChB_Brand, record("click") appends
    // "ChB_Brand.click".
    NotifyEvent record(const std::string& what) {
        return [this, what](Control& c) { events.push_back(c.name() + "." + what); };
    }

    DemoForm() {
        form.setCaption("Qorvane controls");
        form.setBounds(40, 40, 720, 500);
        auto& input = form.add<GroupBox>("GrB_Eingabe");
        input.setCaption("Schiene");
        input.setBounds(8, 8, 340, 190);
        auto& l1 = form.add<Label>("L_Laenge", &input);
        l1.setCaption("Länge [mm]");
        l1.setBounds(12, 30, 100, 22);
        auto& length = form.add<Edit>("E_Laenge", &input);
        length.setBounds(130, 28, 110, 24);
        // The key comes by reference so that the filter can discard it. Recording comes before the
        // filter, so refused keys are counted too.
        length.OnKeyPress = [this](Control& c, char32_t& key) {
            events.push_back(c.name() + ".key");
            decimalKeyFilter(c, key);
        };
        auto& l2 = form.add<Label>("L_Anzahl", &input);
        l2.setCaption("Anzahl");
        l2.setBounds(12, 62, 100, 22);
        auto& count = form.add<Edit>("E_Anzahl", &input);
        count.setBounds(130, 60, 110, 24);
        // The filter is set directly, without a recorder, so typing here adds change events but no
        // key events.
        count.OnKeyPress = wholeNumberKeyFilter;
        auto& profile = form.add<ComboBox>("CB_Schienenprofil", &input);
        profile.setBounds(12, 94, 228, 26);
        // Item 0 is the entry for all profiles, so the first real profile, VIRN-CE 28/15-A4, has
        // index 1.
        profile.setItems({" Alle Schienen ", "VIRN-CE 28/15-A4", "VIRN-CE 38/17-A4", "VIRN-CE 40/25-A4"});
        auto& fatigue = form.add<CheckBox>("ChB_Ermuedung", &input);
        fatigue.setCaption("Ermüdung");
        fatigue.setBounds(12, 128, 150, 24);
        auto& fire = form.add<CheckBox>("ChB_Brand", &input);
        fire.setCaption("Brand");
        fire.setBounds(12, 154, 150, 24);

        auto& kind = form.add<GroupBox>("GrB_Lastart");
        kind.setCaption("Lastart");
        kind.setBounds(8, 204, 340, 110);
        const char* radios[][2] = {{"RB_Bemessung", "Bemessungswerte"},
                                   {"RB_Charakteristisch", "Charakteristische Werte"},
                                   {"RB_Ermuedung", "Ermüdungslasten"}};
        // The three buttons share GrB_Lastart as parent, and the tests expect checking one to
        // uncheck the others. Their tops are 26, 52 and 78, so the last ends at 102 inside the box
        // height of 110.
        for (int i = 0; i < 3; ++i) {
            auto& r = form.add<RadioButton>(radios[i][0], &kind);
            r.setCaption(radios[i][1]);
            r.setBounds(12, 26 + 26 * i, 300, 24);
        }

        auto& grid = form.add<StringGrid>("StrGrid_Lasten");
        grid.setBounds(8, 322, 340, 130);
        grid.setColCount(4);
        grid.setRowCount(4);
        grid.setDefaultColWidth(80);
        grid.setEditing(true);
        const char* head[] = {"Nr", "N [kN]", "Vy [kN]", "Vx [kN]"};
        // setCell takes the column first. Row 0 becomes the header and column 0 the row numbers,
        // which leaves columns 1 to 3 of rows 1 to 3 for values.
        for (int c = 0; c < 4; ++c)
            grid.setCell(c, 0, head[c]);
        for (int r = 1; r < 4; ++r)
            grid.setCell(0, r, std::to_string(r));

        auto& calc = form.add<SpeedButton>("SpBtn_Calc");
        calc.setCaption("Rechnen");
        calc.setBounds(8, 460, 100, 30);

        auto& group = form.add<CategoryPanelGroup>("Panel_Group");
        group.setBounds(360, 8, 350, 482);
        const char* captions[] = {"Projekt", "Beton"};
        for (int i = 0; i < 2; ++i) {
            // Names count from 1 while the captions are indexed from 0: "Projekt" belongs to
            // CategoryPanel1 and "Beton" to CategoryPanel2.
            auto& p = form.add<CategoryPanel>("CategoryPanel" + std::to_string(i + 1), &group);
            p.setCaption(captions[i]);
            p.setHeight(200);
        }
        auto& hint = form.add<Label>("L_Projekt", form.find<CategoryPanel>("CategoryPanel1"));
        hint.setCaption("Position 1");
        hint.setBounds(10, 10, 200, 22);
        auto& pages = form.add<PageControl>("PageControl1", form.find<CategoryPanel>("CategoryPanel1"));
        pages.setBounds(10, 40, 320, 130);
        for (const char* tab : {"2D", "Konsole", "3D"})
            form.add<TabSheet>(std::string("TabSheet_") + tab, &pages).setCaption(tab);
        // A hidden page keeps its place in the order, so "3D" is still page 2 and not page 1.
        form.get<TabSheet>("TabSheet_Konsole").setTabVisible(false);
        pages.OnChange = record("change");
        // The accordion, docking and fold tests rely on this panel starting closed. Its OnCollapse
        // is not set yet, so folding it here records nothing.
        form.get<CategoryPanel>("CategoryPanel2").collapse();

        auto& timer = form.add<Timer>("Timer1");
        timer.setActive(false);
        timer.setInterval(10);

        // A hidden edit that code can give the focus to, which takes it away from whichever
        // visible control had it.
        auto& sink = form.add<Edit>("E_FocusAus");
        sink.hide();

        // record the events the tests check
        for (const char* name : {"E_Laenge", "E_Anzahl", "E_FocusAus"}) {
            auto& e = form.get<Edit>(name);
            e.OnExit = record("exit");
            e.OnChange = record("change");
        }
        profile.OnChange = record("change");
        profile.OnClick = record("click");
        for (const char* name :
             {"ChB_Ermuedung", "ChB_Brand", "RB_Bemessung", "RB_Charakteristisch", "RB_Ermuedung"})
            form.findControl(name)->OnClick = record("click");
        calc.OnClick = record("click");
        // The column comes before the row in the handler's arguments and in the recorded text:
        // "edit 1,2=4.5" means column 1, row 2.
        grid.OnSetEditText = [this](Control& c, int col, int row, const std::string& v) {
            events.push_back(c.name() + ".edit " + std::to_string(col) + "," + std::to_string(row) + "=" + v);
        };
        // one open panel at a time is the window's rule
        for (CategoryPanel* p : group.panels()) {
            // The expand event is recorded before the other panels are folded, so opening panel 2
            // gives "CategoryPanel2.expand" and then "CategoryPanel1.collapse". The handler uses
            // the group after the constructor has returned; that works because group refers to the
            // control itself, not to a local copy.
            p->OnExpand = [this, p, &group](Control& c) {
                events.push_back(c.name() + ".expand");
                for (CategoryPanel* other : group.panels())
                    if (other != p) other->collapse();
            };
            p->OnCollapse = record("collapse");
        }
    }
};

// Gives null when the control has no widget yet or its widget is not a W. The name itself must
// exist in the form, since the found control is dereferenced unchecked.
template <class W> W* widgetOf(QtControlRenderer& r, Form& form, const char* name) {
    return qobject_cast<W*>(r.existingWidget(*form.findControl(name)));
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private:
    // The renderer is built on demo->ui, so it is declared after demo and thereby destroyed before
    // it.
    std::unique_ptr<DemoForm> demo;
    std::unique_ptr<QtControlRenderer> renderer;
    // Borrowed from the renderer and set anew by init, so it must not be deleted here or used
    // after cleanup.
    QWidget* window = nullptr;

    // With QORVANE_SCREENSHOT=<name>.png (run under a real display) the screen is saved as
    // <name>-<tag>.png for a look by eye.
    void screenshot(const char* tag) {
        if (!qEnvironmentVariableIsSet("QORVANE_SCREENSHOT")) return;
        // Gives the desktop time to paint the latest changes before the screen is grabbed.
        QTest::qWait(200);
        QString path = qEnvironmentVariable("QORVANE_SCREENSHOT");
        // With shot.png in the variable, the tag "docked" gives shot-docked.png.
        path.replace(".png", QString("-%1.png").arg(tag));
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(path));
    }

private slots:
    void init() {
        demo = std::make_unique<DemoForm>();
        renderer = std::make_unique<QtControlRenderer>(demo->ui);
        renderer->adopt(demo->form);
        demo->form.show();
        window = renderer->existingWidget(demo->form);
        QVERIFY(window);
        QApplication::setActiveWindow(window);
        // The focus tests need an active window, as Qt gives the keyboard focus to a widget only
        // in the active one.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Building and showing the window may already have raised events; clearing here lets each
        // test compare just what it caused itself.
        demo->events.clear();
    }
    void cleanup() {
        // The renderer goes first because it works on the UiContext inside demo.
        renderer.reset();
        demo.reset();
    }

    // The close box asks the window first: a refusal keeps it on screen, an accepting answer
    // closes it once, through the window's own close.
    void closeBoxAsksTheWindowFirst() {
        Form& f = demo->form;
        int asked = 0, closed = 0;
        bool allow = false;
        // The answer travels back through canClose. The lambda reads allow by reference, so
        // changing the variable later changes the answer of the same handler.
        f.OnCloseQuery = [&](ui::Control&, bool& canClose) {
            ++asked;
            canClose = allow;
        };
        f.OnClose = [&](ui::Control&) { ++closed; };
        // QWidget::close returns false when the close is refused. OnClose must not have run by
        // then: asked is 1 and closed is still 0.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QVERIFY(f.visible());
        QCOMPARE(asked, 1);
        QCOMPARE(closed, 0);
        allow = true;
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QVERIFY(!f.visible());
        QCOMPARE(asked, 2);
        QCOMPARE(closed, 1);
    }

    void widgetsShowTheState() {
        Form& f = demo->form;
        QCOMPARE(window->windowTitle(), QStringLiteral("Qorvane controls"));
        auto* box = widgetOf<QGroupBox>(*renderer, f, "GrB_Eingabe");
        QCOMPARE(box->title(), QStringLiteral("Schiene"));
        // Bounds carry over to the widget's geometry unchanged, with no scaling or offset.
        QCOMPARE(box->geometry(), QRect(8, 8, 340, 190));
        auto* combo = widgetOf<QComboBox>(*renderer, f, "CB_Schienenprofil");
        QCOMPARE(combo->count(), 4);
        QVERIFY(!widgetOf<QLineEdit>(*renderer, f, "E_FocusAus")->isVisible());
    }

    void codeChangesShowAtOnce() {
        Form& f = demo->form;
        f.get<Edit>("E_Laenge").setText("250.00");
        QCOMPARE(widgetOf<QLineEdit>(*renderer, f, "E_Laenge")->text(), QStringLiteral("250.00"));
        // Unlike setText and setChecked, choosing an item in code records nothing, although the
        // combo has both handlers set. The event list at the end has no entry for it.
        f.get<ComboBox>("CB_Schienenprofil").setItemIndex(2);
        QCOMPARE(widgetOf<QComboBox>(*renderer, f, "CB_Schienenprofil")->currentIndex(), 2);
        f.get<CheckBox>("ChB_Brand").setChecked(true);
        QVERIFY(widgetOf<QCheckBox>(*renderer, f, "ChB_Brand")->isChecked());
        // Checking the second button unchecks the first, but only the newly checked one raises a
        // click. That is why the list holds one click for each of the two buttons.
        f.get<RadioButton>("RB_Bemessung").setChecked(true);
        f.get<RadioButton>("RB_Ermuedung").setChecked(true);
        QVERIFY(!widgetOf<QRadioButton>(*renderer, f, "RB_Bemessung")->isChecked());
        QVERIFY(widgetOf<QRadioButton>(*renderer, f, "RB_Ermuedung")->isChecked());
        f.get<Edit>("E_Anzahl").setEnabled(false);
        QVERIFY(!widgetOf<QLineEdit>(*renderer, f, "E_Anzahl")->isEnabled());
        f.get<GroupBox>("GrB_Lastart").setCaption("Art der Last");
        QCOMPARE(widgetOf<QGroupBox>(*renderer, f, "GrB_Lastart")->title(), QStringLiteral("Art der Last"));
        // A cell set in code shows in the table without raising OnSetEditText; only an edit made
        // in the table does that.
        f.get<StringGrid>("StrGrid_Lasten").setCell(1, 1, "12.5");
        QCOMPARE(widgetOf<QTableWidget>(*renderer, f, "StrGrid_Lasten")->item(1, 1)->text(),
                 QStringLiteral("12.5"));
        f.get<Edit>("E_Laenge").setBounds(130, 28, 90, 24);
        QCOMPARE(widgetOf<QLineEdit>(*renderer, f, "E_Laenge")->geometry(), QRect(130, 28, 90, 24));
        screenshot("state");
        // setting Checked in code raised the handler, as it does without a screen
        QCOMPARE(demo->events, (std::vector<std::string>{"E_Laenge.change", "ChB_Brand.click",
                                                         "RB_Bemessung.click", "RB_Ermuedung.click"}));
    }

    void typingPassesTheKeyFilter() {
        Form& f = demo->form;
        auto* le = widgetOf<QLineEdit>(*renderer, f, "E_Laenge");
        QTest::mouseClick(le, Qt::LeftButton);
        // Of these seven keys the letter and the final point are refused, which leaves "-12,5" in
        // both the control and the widget.
        QTest::keyClicks(le, "-1a2,5.");
        QCOMPARE(f.get<Edit>("E_Laenge").text(), std::string("-12,5"));
        QCOMPARE(le->text(), QStringLiteral("-12,5"));
        QTest::keyClick(le, Qt::Key_Backspace);
        QCOMPARE(f.get<Edit>("E_Laenge").text(), std::string("-12,"));
        QTest::keyClick(le, Qt::Key_Return); // the decimal filter discards Return
        int keys = 0, changes = 0;
        for (const auto& e : demo->events) {
            // The nine keys are the seven typed characters, Backspace and Return. A comparison
            // counts as 1 when true, so each sum is the number of matching events.
            keys += e == "E_Laenge.key";
            changes += e == "E_Laenge.change";
        }
        QCOMPARE(keys, 9);    // every typed character reached OnKeyPress
        QCOMPARE(changes, 6); // - 1 2 , 5 and the Backspace changed the text

        // a selection is replaced by the typed digit
        le->selectAll();
        // The text was "-12," and wholly selected, so the result has to be "7" and not "-12,7".
        QTest::keyClicks(le, "7");
        QCOMPARE(f.get<Edit>("E_Laenge").text(), std::string("7"));
        auto* whole = widgetOf<QLineEdit>(*renderer, f, "E_Anzahl");
        QTest::mouseClick(whole, Qt::LeftButton);
        // The point and the minus are dropped and the digits kept, so "1.5-2" becomes "152".
        QTest::keyClicks(whole, "1.5-2");
        QCOMPARE(f.get<Edit>("E_Anzahl").text(), std::string("152"));
    }

    void focusMovesRaiseExit() {
        Form& f = demo->form;
        auto* length = widgetOf<QLineEdit>(*renderer, f, "E_Laenge");
        auto* count = widgetOf<QLineEdit>(*renderer, f, "E_Anzahl");
        // This edit already has the focus from the opening of the window, so the click raises no
        // exit. The first exit comes with the click on the second edit.
        QTest::mouseClick(length, Qt::LeftButton);
        QCOMPARE(demo->ui.focused(), f.findControl("E_Laenge"));
        QTest::mouseClick(count, Qt::LeftButton);
        QCOMPARE(demo->ui.focused(), f.findControl("E_Anzahl"));
        // the tool button takes no focus: no exit
        QVERIFY(count->hasFocus());
        // The click is recorded between the two exits, which shows that pressing the button did
        // not end the stay in E_Anzahl.
        QTest::mouseClick(widgetOf<QToolButton>(*renderer, f, "SpBtn_Calc"), Qt::LeftButton);
        QVERIFY(count->hasFocus());
        // the focus sink takes it in code: the edit is left, the widget loses the keyboard
        f.get<Edit>("E_FocusAus").setFocus();
        // A hidden widget cannot hold the keyboard in Qt. The program's focus moves to the sink
        // all the same, and the visible edit has to give the keyboard up.
        QVERIFY(!count->hasFocus());
        // Compared before the focus moves back, because E_FocusAus records its own exit as well.
        QCOMPARE(demo->events,
                 (std::vector<std::string>{"E_Laenge.exit", "SpBtn_Calc.click", "E_Anzahl.exit"}));
        // code moves the focus back into an edit
        f.get<Edit>("E_Laenge").setFocus();
        QVERIFY(length->hasFocus());
    }

    // A click on a drawing in a scroll area gives the scroll area the keyboard, but no control of
    // the program: the control that kept the focus takes the keyboard back when the program asks
    // for it once more, and no exit runs; a grid's open cell editor keeps the keyboard.
    void aControlAskedAgainTakesTheKeyboardBack() {
        Form& f = demo->form;
        // The window grows to 680 so that the scroll box, which ends at 670, fits below the other
        // controls.
        f.setBounds(40, 40, 720, 680);
        auto& box = f.add<ScrollBox>("ScrollBox1");
        box.setBounds(8, 500, 340, 170);
        f.add<Image>("Image1", &box).setBounds(0, 0, 500, 300);
        auto* length = widgetOf<QLineEdit>(*renderer, f, "E_Laenge");
        auto* area = widgetOf<QScrollArea>(*renderer, f, "ScrollBox1");
        auto* drawing = widgetOf<QLabel>(*renderer, f, "Image1");
        QVERIFY(area && drawing && drawing->isVisible());
        f.get<Edit>("E_Laenge").setFocus();
        QVERIFY(length->hasFocus());
        QTest::mouseClick(drawing, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), area);
        // The two notions of focus now differ: Qt reports the scroll area, the program still
        // reports E_Laenge. Asking for E_Laenge again changes nothing for the program but must
        // still move the keyboard.
        QCOMPARE(demo->ui.focused(), f.findControl("E_Laenge"));
        f.get<Edit>("E_Laenge").setFocus();
        QVERIFY(length->hasFocus());

        auto& grid = f.get<StringGrid>("StrGrid_Lasten");
        auto* table = widgetOf<QTableWidget>(*renderer, f, "StrGrid_Lasten");
        // This is a real change of focus from E_Laenge to the grid and causes the only exit in the
        // list checked at the end.
        grid.setFocus();
        QVERIFY(table->hasFocus());
        QTest::mouseClick(drawing, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), area);
        grid.setFocus();
        QVERIFY(table->hasFocus());
        table->setCurrentCell(1, 1);
        table->editItem(table->item(1, 1));
        // The open editor is a child widget of the table and holds the keyboard itself. QPointer
        // turns null if the editor is destroyed, so the checks below notice an editor closed by
        // setFocus instead of reading a dead pointer.
        const QPointer<QWidget> editor = QApplication::focusWidget();
        QVERIFY(editor && editor != table && table->isAncestorOf(editor));
        grid.setFocus();
        // Lets queued events run before the check, so a focus change that comes late is caught
        // too.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), editor.data());
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(demo->events, (std::vector<std::string>{"E_Laenge.exit"}));
    }

    void clicksReachTheState() {
        Form& f = demo->form;
        const QPoint indicator(8, 12); // buttons take clicks on their indicator and caption only
        QTest::mouseClick(widgetOf<QCheckBox>(*renderer, f, "ChB_Ermuedung"), Qt::LeftButton, {}, indicator);
        QVERIFY(f.get<CheckBox>("ChB_Ermuedung").checked());
        auto* r1 = widgetOf<QRadioButton>(*renderer, f, "RB_Bemessung");
        auto* r2 = widgetOf<QRadioButton>(*renderer, f, "RB_Charakteristisch");
        QTest::mouseClick(r1, Qt::LeftButton, {}, indicator);
        QTest::mouseClick(r2, Qt::LeftButton, {}, indicator);
        QTest::mouseClick(r2, Qt::LeftButton, {}, indicator); // already checked: no change, no event
        QVERIFY(f.get<RadioButton>("RB_Charakteristisch").checked());
        QVERIFY(!f.get<RadioButton>("RB_Bemessung").checked());
        QVERIFY(r2->isChecked());
        QVERIFY(!r1->isChecked());
        auto* combo = widgetOf<QComboBox>(*renderer, f, "CB_Schienenprofil");
        // Gives the Down key a known start: from item 0 it must reach item 1. The selection set
        // here in code adds no event, while the key adds a click and then a change.
        f.get<ComboBox>("CB_Schienenprofil").setItemIndex(0);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(f.get<ComboBox>("CB_Schienenprofil").itemIndex(), 1);
        QCOMPARE(f.get<ComboBox>("CB_Schienenprofil").text(), std::string("VIRN-CE 28/15-A4"));
        // the window gave its first edit the focus when it opened; the check box takes it away
        QCOMPARE(demo->events,
                 (std::vector<std::string>{"E_Laenge.exit", "ChB_Ermuedung.click", "RB_Bemessung.click",
                                           "RB_Charakteristisch.click", "CB_Schienenprofil.click",
                                           "CB_Schienenprofil.change"}));
    }

    void gridEditsReachTheState() {
        Form& f = demo->form;
        auto* table = widgetOf<QTableWidget>(*renderer, f, "StrGrid_Lasten");
        // QTableWidget::item takes the row first, the control's cell takes the column first. So
        // item(2, 1) here and cell(1, 2) below are the same cell.
        QVERIFY(!(table->item(0, 1)->flags() & Qt::ItemIsEditable)); // header row
        QVERIFY(table->item(2, 1)->flags() & Qt::ItemIsEditable);
        table->item(2, 1)->setText("4.5"); // what the cell editor does when the user commits
        QCOMPARE(f.get<StringGrid>("StrGrid_Lasten").cell(1, 2), std::string("4.5"));
        QCOMPARE(demo->events, (std::vector<std::string>{"StrGrid_Lasten.edit 1,2=4.5"}));
    }

    void accordionFollowsTheState() {
        Form& f = demo->form;
        auto* p1 = renderer->existingWidget(*f.findControl("CategoryPanel1"));
        auto* p2 = renderer->existingWidget(*f.findControl("CategoryPanel2"));
        // The first panel fills the group's width of 350 at its height of 200, and the second
        // starts right below it.
        QCOMPARE(p1->geometry(), QRect(0, 0, 350, 200));
        QCOMPARE(p2->geometry().y(), 200);
        // The second panel has no content in this test, so the one tool button found in it is its
        // header.
        auto* header2 = p2->findChild<QToolButton*>();
        QTest::mouseClick(header2, Qt::LeftButton);
        QCOMPARE(demo->events,
                 (std::vector<std::string>{"CategoryPanel2.expand", "CategoryPanel1.collapse"}));
        QVERIFY(f.get<CategoryPanel>("CategoryPanel1").collapsed());
        // A folded panel keeps its header on screen, so its height shrinks below 40 but not to
        // nothing. The next panel moves up to that edge and opens at its full 200.
        QVERIFY(p1->geometry().height() < 40);
        QCOMPARE(p2->geometry().y(), p1->geometry().height());
        QCOMPARE(p2->geometry().height(), 200);
    }

    void timersTickWhileActive() {
        auto& timer = demo->form.get<Timer>("Timer1");
        int ticks = 0;
        timer.OnTimer = [&](Control&) { ++ticks; };
        // Waits five intervals of 10 ms, long enough for a timer that wrongly runs to show itself.
        QTest::qWait(50);
        QCOMPARE(ticks, 0);
        timer.setActive(true);
        // Two ticks are needed to show that the timer repeats and does not fire just once.
        QTRY_VERIFY(ticks >= 2);
        timer.setActive(false);
        const int stopped = ticks;
        QTest::qWait(50);
        QCOMPARE(ticks, stopped);
    }

    void pagesFollowTheState() {
        Form& f = demo->form;
        auto& pages = f.get<PageControl>("PageControl1");
        auto* tabs = widgetOf<QTabWidget>(*renderer, f, "PageControl1");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        // The hidden page still counts among the three tabs, so indices mean the same in the
        // control and the widget.
        QVERIFY(!tabs->isTabVisible(1));
        pages.setActivePageIndex(2); // in code: no event
        QCOMPARE(tabs->currentIndex(), 2);
        // The click leaves page 2, set in code just before, for page 0. Just this move by the user
        // is recorded.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        QCOMPARE(pages.activePageIndex(), 0);
        QCOMPARE(demo->events, (std::vector<std::string>{"PageControl1.change"}));
    }

    void dockingMovesTheWidget() {
        Form& f = demo->form;
        auto& kind = f.get<GroupBox>("GrB_Lastart");
        auto& panel2 = f.get<CategoryPanel>("CategoryPanel2");
        QWidget* box = renderer->existingWidget(kind);
        kind.setParent(&panel2);
        kind.setBounds(4, 4, 330, 110);
        // Docking has to move the existing widget, not replace it: a pointer taken before
        // setParent stays valid afterwards.
        QCOMPARE(renderer->existingWidget(kind), box);
        QVERIFY(renderer->existingWidget(panel2)->isAncestorOf(box));
        // The box was docked into a closed panel, so it can be visible only after the panel opens.
        panel2.expand();
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), QRect(4, 4, 330, 110));
        // a control docked from another window shows there too
        Form other(demo->ui, "Form03_Beton");
        auto& concrete = other.add<GroupBox>("GrB_Beton");
        concrete.setCaption("Beton");
        concrete.setBounds(4, 120, 330, 60);
        other.add<Edit>("E_BetonDicke", &concrete).setBounds(10, 24, 80, 24);
        // The second window is neither adopted nor shown, so the group box and the edit inside it
        // can get widgets only through the panel they are docked into.
        concrete.setParent(&panel2);
        // its widgets are made once the code that docked it is done, before any paint
        QCoreApplication::processEvents();
        QWidget* cw = renderer->existingWidget(concrete);
        QVERIFY(cw && renderer->existingWidget(panel2)->isAncestorOf(cw));
        QVERIFY(renderer->existingWidget(*other.findControl("E_BetonDicke")));
        screenshot("docked");
    }

    // Controls docked into a closed fold get no widgets until the fold opens; then each shows
    // the state it was given meanwhile, its own face among them (a label of a larger font in a
    // window of a smaller one keeps its font).
    void closedFoldMakesItsWidgetsWhenOpened() {
        Form& f = demo->form;
        auto& panel2 = f.get<CategoryPanel>("CategoryPanel2");
        QVERIFY(panel2.collapsed());
        // The window gets 9 points and the label 14. After opening, the box, which was given no
        // font, must read 9 while the label keeps 14.
        f.setFont(ui::Font{"Tahoma", 9, false, false, false, ui::colorDefault});
        Form other(demo->ui, "Form08_Ergebnis");
        auto& box = other.add<GroupBox>("GrB_Ergebnis");
        box.setBounds(0, 0, 340, 130);
        auto& label = other.add<Label>("L_Schiene", &box);
        label.setFont(ui::Font{"Tahoma", 14, false, false, false, ui::colorDefault});
        label.setBounds(10, 20, 180, 24);
        box.setParent(&panel2);
        // Set after docking, while no widget exists to receive it, so the caption must be taken
        // from the control's state when the widget is made.
        label.setCaption("Schiene");
        QCoreApplication::processEvents();
        // Pending events have run by now, so the missing widgets are held back by the closed fold
        // and not merely late.
        QVERIFY(!renderer->existingWidget(box));
        QVERIFY(!renderer->existingWidget(label));

        // No events are processed between this call and the checks, so the widgets have to exist
        // and be visible as soon as expand returns.
        panel2.expand();
        auto* lw = qobject_cast<QLabel*>(renderer->existingWidget(label));
        QVERIFY(lw && lw->isVisible());
        QVERIFY(renderer->existingWidget(panel2)->isAncestorOf(lw));
        QCOMPARE(lw->text(), QStringLiteral("Schiene"));
        QCOMPARE(lw->geometry(), QRect(10, 20, 180, 24));
        QCOMPARE(lw->font().pointSize(), 14);
        QCOMPARE(renderer->existingWidget(box)->font().pointSize(), 9);
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be
// included at the end of this same file.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
