#pragma once
// Steps of this program that several user paths take, each done as the user does it (the tree,
// the toolbar, its popup menus and dialogs), and the two views of a project that the paths
// compare: what the panels show and what the project file holds.

#include <QMap>

#include <string>

#include "user_path/UserPath.h"

#include "model/Document.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"

namespace userpath {

// The project tree's widget.
inline QTreeWidget* projectTree(RunningProgram& p) {
    return qobject_cast<QTreeWidget*>(
        p.widget(p.app().window<TForm01_Projektverwaltung>().get<ui::TreeView>("VST_Form01")));
}

// Position names are compared with their blanks simplified (the first position of a new project
// is " Position  1").

// The name of the position the program works on.
inline QString currentPosition(RunningProgram& p) {
    return QString::fromStdString(p.app().window<TForm01_Projektverwaltung>().currentName()).simplified();
}

// The position names in the tree, in order.
inline QStringList treePositions(RunningProgram& p) {
    QStringList names;
    QTreeWidget* tree = projectTree(p);
    for (int i = 1; tree && i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0).simplified();
    return names;
}

// The position the tree shows as selected ("" when none).
inline QString selectedTreePosition(RunningProgram& p) {
    QTreeWidget* tree = projectTree(p);
    const auto selected = tree ? tree->selectedItems() : QList<QTreeWidgetItem*>();
    return selected.isEmpty() ? QString() : selected.first()->text(0).simplified();
}

// Clicks the position in the project tree.
inline bool switchToPosition(RunningProgram& p, const QString& name) {
    if (!p.openFold(1)) return false;
    QTreeWidget* tree = projectTree(p);
    QList<QTreeWidgetItem*> found;
    for (int i = 1; tree && i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0).simplified() == name) found << tree->topLevelItem(i);
    if (found.isEmpty()) {
        qWarning("switchToPosition: no position '%s' in the tree", qPrintable(name));
        return false;
    }
    if (!clickIndex(tree, tree->indexFromItem(found.first(), 0))) return false;
    if (!waitFor([&] { return currentPosition(p) == name; }, 10000)) {
        qWarning("switchToPosition: '%s' did not become current ('%s' is)", qPrintable(name),
                 qPrintable(currentPosition(p)));
        return false;
    }
    return true;
}

// Adds a position through the tree's add row and its dialog (name typed, OK clicked).
inline bool addPosition(RunningProgram& p, const QString& name) {
    if (!p.openFold(1)) return false;
    QTreeWidget* tree = projectTree(p);
    if (!tree || tree->topLevelItemCount() == 0) return false;
    auto& dialog = p.app().window<TForm01_PositionHinzufugen>();
    bool shown = false;
    whenModal([&](QWidget* window) {
        shown = window == p.widget(dialog);
        QVERIFY(shown);
        QVERIFY(p.click(dialog.get<ui::Edit>("E_PosNames")));
        QVERIFY(replaceText(name));
        shot(QStringLiteral("add-position"));
        QVERIFY(p.click(dialog.get<ui::Button>("BitBtn_PosHin_OK")));
    });
    if (!clickIndex(tree, tree->indexFromItem(tree->topLevelItem(0), 2))) return false;
    if (!waitFor([&] { return shown && currentPosition(p) == name; }, 10000)) {
        qWarning("addPosition: '%s' did not become current ('%s' is)", qPrintable(name),
                 qPrintable(currentPosition(p)));
        return false;
    }
    return true;
}

// Clicks entry `index` (from 0, separators not counted) of an open popup menu.
inline bool clickMenuEntryAt(QMenu* menu, int index) {
    int i = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (i++ == index) return clickAt(menu, menu->actionGeometry(a).center());
    }
    qWarning("clickMenuEntryAt: the menu has no entry %d", index);
    return false;
}

// The bracket variant (0 none, 1 to 3) through the toolbar's bracket menu.
inline bool chooseBracketVariant(RunningProgram& p, int variant) {
    whenPopup([variant](QMenu* menu) { QVERIFY(clickMenuEntryAt(menu, variant)); });
    return p.click(p.main().get<ui::SpeedButton>("SpBtn_Konsolen")) &&
           waitFor([&] { return p.app().model().input.bracketVariant == variant; }, 10000);
}

// The interface language (0 German, 1 English, 2 Chinese, 3 French) through the flag menu, whose
// entries show each language's name beside its flag.
inline bool switchLanguage(RunningProgram& p, int language) {
    whenPopup([language](QMenu* menu) {
        QStringList names;
        for (QAction* a : menu->actions()) {
            names << a->text().trimmed();
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        }
        QCOMPARE(names, (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English"),
                                     QStringLiteral("Chinese"), QStringLiteral("French")}));
        QVERIFY(clickMenuEntryAt(menu, language));
    });
    return p.click(p.main().get<ui::SpeedButton>("SpBtn_Lng")) &&
           waitFor([&] { return p.app().settings().languageIndex == language; }, 10000);
}

// Save as through the toolbar and Qt's file dialog.
inline bool saveAs(RunningProgram& p, const QString& path) {
    bool dialog = false;
    whenModal(
        [&](QWidget* window) {
            dialog = true;
            QVERIFY(enterFileName(window, path));
        },
        isFileDialog);
    return p.click(p.main().get<ui::SpeedButton>("SpBtn_SaveAs")) && waitFor([&] { return dialog; }) &&
           waitFor([] { return !QApplication::activeModalWidget(); }) && QFileInfo::exists(path);
}

// A file command of the toolbar that names a project file (Open, New): the save question, when it
// comes, answered No; then Qt's file dialog, `path` typed.
inline bool fileCommand(RunningProgram& p, const char* button, const QString& path) {
    bool dialog = false;
    // both windows open from the click's handler, one after the other
    QPointer<QTimer> question =
        whenModal([](QWidget* box) { QVERIFY(clickBoxButton(box, QMessageBox::No)); }, isMessageBox);
    whenModal(
        [&](QWidget* window) {
            dialog = true;
            QVERIFY(enterFileName(window, path));
        },
        isFileDialog);
    const bool done = p.click(p.main().get<ui::SpeedButton>(button)) && waitFor([&] { return dialog; }) &&
                      waitFor([] { return !QApplication::activeModalWidget(); }, 20000);
    delete question.data(); // no question came
    return done;
}

// Open through the toolbar.
inline bool openProject(RunningProgram& p, const QString& path) {
    return fileCommand(p, "SpBtn_PrjOpen", path);
}

// New through the toolbar: the new project's file is `path`.
inline bool newProject(RunningProgram& p, const QString& path) {
    return fileCommand(p, "SpBtn_PrjNew", path);
}

// Row `row` of the loads panel's grid typed from its N cell on, Return after each value.
inline bool typeLoad(RunningProgram& p, int row, const QStringList& values) {
    auto& loads = p.app().window<TForm07_Belastung>();
    if (!clickCell(p.widget(loads.get<ui::StringGrid>("StrGrid")), row, 1)) return false;
    for (const QString& value : values)
        if (!typeText(value) || !pressKey(Qt::Key_Return)) return false;
    return true;
}

// What the panels docked in the main window show: one line per input control (edits, lists,
// check boxes, radio buttons, grid cells), "window.control = value", sorted.
inline QStringList panelSnapshot(RunningProgram& p) {
    QStringList lines;
    ui::Form& main = p.main();
    for (ui::Form* window : p.app().windows()) {
        for (ui::Control* c : window->controls()) {
            if (c->parentForm() != &main || !c->showing()) continue;
            QString value;
            if (auto* e = dynamic_cast<ui::Edit*>(c))
                value = QString::fromStdString(e->text());
            else if (auto* cb = dynamic_cast<ui::ComboBox*>(c))
                value = QStringLiteral("#%1 %2").arg(cb->itemIndex()).arg(QString::fromStdString(cb->text()));
            else if (auto* ch = dynamic_cast<ui::CheckBox*>(c))
                value = ch->checked() ? QStringLiteral("ticked") : QStringLiteral("clear");
            else if (auto* rb = dynamic_cast<ui::RadioButton*>(c))
                value = rb->checked() ? QStringLiteral("on") : QStringLiteral("off");
            else if (auto* g = dynamic_cast<ui::StringGrid*>(c)) {
                QStringList cells;
                for (int row = g->fixedRows(); row < g->rowCount(); ++row)
                    for (int col = 0; col < g->colCount(); ++col)
                        cells << QString::fromStdString(g->cell(col, row));
                value = cells.join(u'|');
            } else {
                continue;
            }
            lines << QString::fromStdString(window->name() + "." + c->name()) + QStringLiteral(" = ") + value;
        }
    }
    lines.sort();
    return lines;
}

// Every row of every table of a project file, one line each, "table: column=value ...", sorted.
inline QStringList projectRows(const QString& path) {
    QStringList lines;
    db::Database d(path.toStdString(), db::OpenMode::ReadOnly);
    for (const std::string& table : d.listTables()) {
        for (const db::Row& row : d.query(db::Sql::composed("SELECT * FROM " + db::quoteIdentifier(table)))) {
            QString line = QString::fromStdString(table) + u':';
            for (const std::string& column : row.columns())
                line +=
                    u' ' + QString::fromStdString(column) + u'=' +
                    (row.isNull(column) ? QStringLiteral("NULL") : QString::fromStdString(row.text(column)));
            lines << line;
        }
    }
    lines.sort();
    return lines;
}

// The lines of `after` that differ from `before`, for a failure message.
inline QString differences(const QStringList& before, const QStringList& after) {
    QStringList out;
    for (const QString& l : before)
        if (!after.contains(l)) out << QStringLiteral("- ") + l;
    for (const QString& l : after)
        if (!before.contains(l)) out << QStringLiteral("+ ") + l;
    return out.mid(0, 40).join(u'\n');
}

} // namespace userpath

namespace userpath {

// What a click on Calculate brought up.
struct CalculateOutcome {
    bool resultsWindow = false; // the results window (confirmed with Weiter)
    QString refusal;            // or the text of the message box that came instead
    QString chosenProfile;      // the profile line the results window showed when Weiter was clicked
};

// Calculate; in the results window optionally another profile (a row of the results tree that
// holds `profile`), then Weiter. A message box instead of the results window is answered OK and
// its text returned.
inline CalculateOutcome calculate(RunningProgram& p, const QString& profile = {}) {
    CalculateOutcome out;
    auto& results = p.app().window<TFormErgebnis>();
    whenModal([&](QWidget* window) {
        if (isMessageBox(window)) {
            out.refusal = boxText(window);
            shot(QStringLiteral("calculate-refused"));
            QVERIFY(clickBoxButton(window, QMessageBox::Ok));
            return;
        }
        out.resultsWindow = window == p.widget(results);
        QVERIFY(out.resultsWindow);
        if (!profile.isEmpty()) {
            QVERIFY(clickTreeItem(p.widget(results.get<ui::TreeView>("VST")), profile));
            QTRY_VERIFY(QString::fromStdString(results.get<ui::Label>("L_Schiene_Bez").caption())
                            .contains(profile.left(2)));
        }
        shot(QStringLiteral("results"));
        out.chosenProfile = QString::fromStdString(results.get<ui::Label>("L_Schiene_Bez").caption());
        QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
    });
    if (!p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc"))) return out;
    waitFor(
        [&] { return (out.resultsWindow || !out.refusal.isEmpty()) && !QApplication::activeModalWidget(); },
        30000);
    return out;
}

} // namespace userpath
