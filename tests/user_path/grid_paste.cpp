// A text pasted into the load grid's cell editor that is no number: 500 digits pasted over the N_d
// of a single load (double-click into the cell, Ctrl+A, Ctrl+V with the X server's own mouse and
// keys). Whichever way the cell is committed (Return, a click that leaves the grid, a click on the
// drawing, Tab, Calculate), the refusal comes then, once, in the interface language; the cell and
// the model keep their value, no editor is left holding the text, and the next Calculate designs
// without a further box. The message quotes at most the text's first 40 characters, so a long text
// typed into a cell stays inside the box that refuses it. A number typed into the cell and left the
// same ways is what the cell shows then and what Calculate designs with.

#include "user_path/ProgramSteps.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "texts/InterfaceTexts.h"

using namespace userpath;

namespace {

// Keys pressed on the X server's keyboard (xdotool names: "ctrl+a", "Return"); they reach the
// window that has the keyboard, as a user's keys do.
bool xKeys(const QString& keys) {
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) != 0)
        return stepFailed(QStringLiteral("xdotool does not press %1").arg(keys));
    QTest::qWait(300);
    return true;
}

// A double-click of the X server's mouse at `local` of `target`, which the user must see there.
bool xDoubleClickAt(QWidget* target, const QPoint& local) {
    const QPoint global = target->mapToGlobal(local);
    QWidget* hit = widgetSeenAt(global);
    if (hit != target && !target->isAncestorOf(hit))
        return stepFailed(QStringLiteral("the user sees %1, not %2").arg(describe(hit), describe(target)));
    const int rc = QProcess::execute(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
         QString::number(global.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
         QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
    QTest::qWait(300);
    return rc == 0 || stepFailed(QStringLiteral("xdotool does not double-click"));
}

// How many pixels the widest line of a message box's text reaches past the box's text area, the
// text laid out as its label wraps it (at word breaks only) in the label's font; 0 when every
// line fits and the text area lies within the box on the screen.
int textOverrun(QMessageBox* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return 1 << 20;
    const int width = label->contentsRect().width();
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    const QRect area(label->mapToGlobal(label->contentsRect().topLeft()), label->contentsRect().size());
    const QRect shown = QRect(box->mapToGlobal(QPoint(0, 0)), box->size()) & box->screen()->geometry();
    const int outside = shown.contains(area) ? 0 : std::max(area.right() - shown.right(), 1);
    return std::max({0, static_cast<int>(std::ceil(widest)) - width, outside});
}

// Every message box that comes up: its text and how far the text runs past its box kept, answered
// with a click on its OK.
class MessageBoxes {
public:
    MessageBoxes() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == answering_) return;
            answering_ = box;
            texts << box->text();
            overruns << textOverrun(box);
            shot(QStringLiteral("refusal"));
            clickBoxButton(box, QMessageBox::Ok);
        });
        timer_.start(50);
    }
    QStringList texts;
    QList<int> overruns;

private:
    QTimer timer_;
    QPointer<QMessageBox> answering_;
};

// Calculate from the toolbar; the results window, when it comes, left with Weiter. A message box on
// the way is the watcher's.
bool calculateDesigns(RunningProgram& p) {
    auto& results = p.app().window<TFormErgebnis>();
    QWidget* window = p.widget(results);
    bool shown = false;
    QPointer<QTimer> wait = whenModal(
        [&](QWidget*) {
            shown = true;
            shot(QStringLiteral("results"));
            QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
        },
        [window](QWidget* w) { return w == window; }, 20000);
    if (!p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc"))) return false;
    waitFor([&] { return shown && !QApplication::activeModalWidget(); }, 20000);
    delete wait.data();
    return shown;
}

enum class Commit { Return, LeaveTheGrid, ClickTheDrawing, Tab, Calculate };

const char* nameOf(Commit commit) {
    switch (commit) {
    case Commit::Return:
        return "return";
    case Commit::LeaveTheGrid:
        return "leave-the-grid";
    case Commit::ClickTheDrawing:
        return "click-the-drawing";
    case Commit::Tab:
        return "tab";
    case Commit::Calculate:
        return "calculate";
    }
    return "";
}

// A click of the X server's mouse on an empty corner of the channel drawing, which the user sees
// there. The drawing takes no keyboard focus.
bool xClickTheDrawing(RunningProgram& p) {
    QWidget* drawing = p.widget(p.main().get<ui::Image>("Image1"));
    const QPoint global = drawing->mapToGlobal(QPoint(12, 12));
    QWidget* hit = widgetSeenAt(global);
    if (hit != drawing && !drawing->isAncestorOf(hit))
        return stepFailed(QStringLiteral("the user sees %1, not the drawing").arg(describe(hit)));
    const int rc =
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                           QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(300);
    return rc == 0 || stepFailed(QStringLiteral("xdotool does not click"));
}

// Leaves the cell editor the way `commit` names (Calculate: the toolbar button).
bool leaveTheCell(RunningProgram& p, Commit commit) {
    switch (commit) {
    case Commit::Return:
        return xKeys(QStringLiteral("Return"));
    case Commit::LeaveTheGrid: {
        // a click on the concrete fold's header, then into its member thickness
        auto& concrete = p.app().window<TForm03_Beton>();
        return p.openFold(3) && p.click(concrete.get<ui::Edit>("E_BetonDicke"));
    }
    case Commit::ClickTheDrawing:
        return xClickTheDrawing(p);
    case Commit::Tab:
        return xKeys(QStringLiteral("Tab"));
    case Commit::Calculate:
        return p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc"));
    }
    return false;
}

// No cell editor of the grid is open on N_d of load 1.
bool noEditorOnNd(QTableWidget* table) {
    for (QLineEdit* open : table->findChildren<QLineEdit*>())
        if (open->isVisible() && table->indexAt(open->geometry().center()) == table->model()->index(1, 1))
            return stepFailed(QStringLiteral("an editor on N_d holds \"%1\"").arg(open->text().left(20)));
    return true;
}

// 500 digits pasted over N_d and committed by `commit`: one refusal then, in the interface
// language; the cell and the model keep their value and no editor holds the text; the next
// Calculate designs without a box.
void pasteAndCommit(RunningProgram& p, Commit commit) {
    App& app = p.app();
    const Document& m = app.model();
    auto& loads = app.window<TForm07_Belastung>();
    QVERIFY(p.openFold(7));
    auto* table = qobject_cast<QTableWidget*>(p.widget(loads.get<ui::StringGrid>("StrGrid")));
    QVERIFY(table);
    const float kept = m.input.loadNEdPerProfile[1][1];
    const QString keptText = QString::number(kept, 'f', 2);
    QCOMPARE(QString::fromStdString(loads.get<ui::StringGrid>("StrGrid").cell(1, 1)), keptText);

    const QString pasted(500, u'7');
    QGuiApplication::clipboard()->setText(pasted);
    MessageBoxes boxes;
    QVERIFY(xDoubleClickAt(table->viewport(), table->visualRect(table->model()->index(1, 1)).center()));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor && table->isAncestorOf(editor), qPrintable(describe(QApplication::focusWidget())));
    QVERIFY(xKeys(QStringLiteral("ctrl+a")));
    QVERIFY(xKeys(QStringLiteral("ctrl+v")));
    QTRY_COMPARE(editor->text(), pasted);
    shot(QStringLiteral("pasted-") + nameOf(commit));
    QVERIFY(boxes.texts.isEmpty());

    // at Calculate the refusal stops the command: no results window comes
    QVERIFY(leaveTheCell(p, commit));
    QTRY_COMPARE(boxes.texts.size(), 1);
    const QString sentence = QString::fromStdString(app.texts().text(kMainWindow, "msgGridCellNotANumber"))
                                 .replace("%1", pasted.left(40) + QStringLiteral("…"));
    QVERIFY(sentence.contains(QStringLiteral("ist keine gültige Zahl")));
    QCOMPARE(boxes.texts.first(), sentence);
    QCOMPARE(boxes.overruns.first(), 0);
    QVERIFY(!p.widget(app.window<TFormErgebnis>())->isVisible());

    // the cell and the model keep the last good value; no editor holds the text
    for (size_t profile = 1; profile <= 10; ++profile)
        QCOMPARE(m.input.loadNEdPerProfile[profile][1], kept);
    QCOMPARE(QString::fromStdString(loads.get<ui::StringGrid>("StrGrid").cell(1, 1)), keptText);
    QVERIFY(p.openFold(7));
    QTRY_COMPARE(table->item(1, 1)->text(), keptText);
    QVERIFY(noEditorOnNd(table));
    QVERIFY(!loads.get<ui::StringGrid>("StrGrid").holdsEditText());
    shot(QStringLiteral("cell-kept-") + nameOf(commit));

    QVERIFY(calculateDesigns(p));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(m.input.loadNEdPerProfile[1][1], kept);
}

// `typed` typed over N_d with the X server's keys and the cell left by `commit`: no box, and the
// cell shows the number then, in the column's format, as the model holds it for every profile;
// the next Calculate designs with it.
void typeAndLeave(RunningProgram& p, Commit commit, const QString& typed) {
    App& app = p.app();
    const Document& m = app.model();
    auto& loads = app.window<TForm07_Belastung>();
    QVERIFY(p.openFold(7));
    auto* table = qobject_cast<QTableWidget*>(p.widget(loads.get<ui::StringGrid>("StrGrid")));
    QVERIFY(table);
    const float value = typed.toFloat();
    QVERIFY(m.input.loadNEdPerProfile[1][1] != value);
    const QString shown = QString::number(value, 'f', 2);

    MessageBoxes boxes;
    QVERIFY(xDoubleClickAt(table->viewport(), table->visualRect(table->model()->index(1, 1)).center()));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor && table->isAncestorOf(editor), qPrintable(describe(QApplication::focusWidget())));
    QVERIFY(xKeys(QStringLiteral("ctrl+a")));
    QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), typed}) == 0);
    QTRY_COMPARE(editor->text(), typed);
    shot(QStringLiteral("typed-") + nameOf(commit));

    QVERIFY(leaveTheCell(p, commit));
    QTest::qWait(300);
    shot(QStringLiteral("typed-left-") + nameOf(commit));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
    for (size_t profile = 1; profile <= 10; ++profile)
        QCOMPARE(m.input.loadNEdPerProfile[profile][1], value);
    QCOMPARE(QString::fromStdString(loads.get<ui::StringGrid>("StrGrid").cell(1, 1)), shown);
    QTRY_COMPARE(table->item(1, 1)->text(), shown);
    QVERIFY(noEditorOnNd(table));
    QVERIFY(!loads.get<ui::StringGrid>("StrGrid").holdsEditText());

    QVERIFY(calculateDesigns(p));
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(m.input.loadNEdPerProfile[1][1], value);
}

} // namespace

class UserPathGridPaste : public QObject {
    Q_OBJECT
    WindowManager windowManager_;

private slots:
    void initTestCase() { QVERIFY(windowManager_.start()); }

    // One program, the paste committed in each way in turn.
    void pastedTextRefusedAtItsCommit() {
        RunningProgram p;
        QVERIFY(p.started());
        for (Commit commit : {Commit::Return, Commit::LeaveTheGrid, Commit::ClickTheDrawing, Commit::Tab,
                              Commit::Calculate}) {
            pasteAndCommit(p, commit);
            if (QTest::currentTestFailed()) QFAIL(nameOf(commit));
        }
        QVERIFY(p.exit());
    }

    // One program, a number typed and the cell left in each way in turn (Calculate commits it
    // itself: that way is the paste's).
    void typedNumberShownWhenTheCellIsLeft() {
        RunningProgram p;
        QVERIFY(p.started());
        const QList<QPair<Commit, QString>> steps = {{Commit::ClickTheDrawing, QStringLiteral("7.5")},
                                                     {Commit::Tab, QStringLiteral("5.25")},
                                                     {Commit::LeaveTheGrid, QStringLiteral("6")},
                                                     {Commit::Return, QStringLiteral("3.5")}};
        for (const auto& [commit, typed] : steps) {
            typeAndLeave(p, commit, typed);
            if (QTest::currentTestFailed()) QFAIL(nameOf(commit));
        }
        QVERIFY(p.exit());
    }

    // 200 characters "1-1-…" typed into N_d and Return: the refusal quotes the first 40 and "…",
    // and its text stays within the box's width.
    void longTypedTextStaysWithinItsBox() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& loads = app.window<TForm07_Belastung>();
        QVERIFY(p.openFold(7));
        auto* table = qobject_cast<QTableWidget*>(p.widget(loads.get<ui::StringGrid>("StrGrid")));
        QVERIFY(table);
        std::optional<MessageBoxes> boxes(std::in_place);
        QVERIFY(xDoubleClickAt(table->viewport(), table->visualRect(table->model()->index(1, 1)).center()));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(editor && table->isAncestorOf(editor), qPrintable(describe(QApplication::focusWidget())));
        QVERIFY(xKeys(QStringLiteral("ctrl+a")));
        const QString typed = QStringLiteral("1-").repeated(100);
        QCOMPARE(
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                          QStringLiteral("5"), typed}),
            0);
        QTRY_COMPARE(editor->text(), typed);
        QVERIFY(xKeys(QStringLiteral("Return")));
        QTRY_COMPARE(boxes->texts.size(), 1);
        const QString sentence =
            QString::fromStdString(app.texts().text(kMainWindow, "msgGridCellNotANumber"))
                .replace("%1", typed.left(40) + QStringLiteral("…"));
        QCOMPARE(boxes->overruns.first(), 0);
        QCOMPARE(boxes->texts.first(), sentence);
        QCOMPARE(loads.get<ui::StringGrid>("StrGrid").cell(1, 1), std::string("4.00"));
        QCOMPARE(app.model().input.loadNEdPerProfile[1][1], 4.0f);
        boxes.reset(); // the exit's own question is the exit's
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathGridPaste, "grid_paste")
#include "grid_paste.moc"
