// The windows fit the screen and what the user sees stays true, tried as a user tries it on a
// 1280 x 800 screen: Tab through number edits, the open list of a drop-down, the accordion that
// scrolls to every control, the standard dialogs in the interface language, the results window
// beside the task bar with nothing cut, the zoom bar after a switch made on the 3D page.

#include "user_path/UserPath.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "platform/ui/Controls.h"

using namespace userpath;

namespace {

// How many pixels of a screen rectangle differ clearly from its most common colour (the text
// drawn on a row's background), and that background.
struct RowInk {
    int inked = 0;
    QRgb background = 0;
};

RowInk inkOf(const QRect& globalRect) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage image =
        screen->grabWindow(0, globalRect.x(), globalRect.y(), globalRect.width(), globalRect.height())
            .toImage();
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    RowInk ink;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ink.background = it.key();
        }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int contrast = std::abs(qGray(p) - qGray(ink.background));
            if (contrast > 96) ++ink.inked;
        }
    return ink;
}

// The scroll area of the accordion.
QScrollArea* accordionArea(RunningProgram& p) {
    QWidget* group = p.widget(p.main().get<ui::CategoryPanelGroup>("Panel_Group"));
    return group ? group->findChild<QScrollArea*>() : nullptr;
}

// Scrolls the accordion as the user does, with clicks into the scroll bar's track below its
// handle, until `target` is seen whole in it (or the bar ends).
bool scrollAccordionTo(RunningProgram& p, QWidget* target) {
    QScrollArea* area = accordionArea(p);
    if (!area || !target) return false;
    QScrollBar* bar = area->verticalScrollBar();
    for (int i = 0; i < 40; ++i) {
        const QRect seen(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        const QRect where(target->mapToGlobal(QPoint(0, 0)), target->size());
        if (seen.contains(where)) return true;
        if (!bar->isVisible() || bar->value() == bar->maximum()) break;
        // the track just above the bar's lower arrow pages down
        if (!clickAt(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 4))) return false;
        QTest::qWait(50);
    }
    qWarning("scrollAccordionTo: %s stays out of view", qPrintable(describe(target)));
    return false;
}

// Entry `index` (from 0, separators not counted) of an open popup menu.
bool clickMenuEntryAt(QMenu* menu, int index) {
    int i = 0;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (i++ == index) return clickAt(menu, menu->actionGeometry(a).center());
    }
    qWarning("clickMenuEntryAt: the menu has no entry %d", index);
    return false;
}

// The interface language (0 German, 1 English, 2 Chinese, 3 French) from the flag menu.
bool switchLanguage(RunningProgram& p, int language) {
    whenPopup([language](QMenu* menu) { QVERIFY(clickMenuEntryAt(menu, language)); });
    return p.click(p.main().get<ui::SpeedButton>("SpBtn_Lng")) &&
           waitFor([&] { return p.app().settings().languageIndex == language; });
}

// A bracket variant (0 none, 1 to 3) from the toolbar's bracket menu.
bool chooseBracketVariant(RunningProgram& p, int variant) {
    whenPopup([variant](QMenu* menu) { QVERIFY(clickMenuEntryAt(menu, variant)); });
    return p.click(p.main().get<ui::SpeedButton>("SpBtn_Konsolen")) &&
           waitFor([&] { return p.app().model().input.bracketVariant == variant; });
}

} // namespace

class UserPathWindowFit : public QObject {
    Q_OBJECT
private slots:
    // Each path starts the program afresh: the working copy a path leaves behind is not the
    // next start's business (it would be offered as a recovered project).
    void init() {
        const QDir projects(dataFolder() + QStringLiteral("/Projects"));
        for (const QString& file : projects.entryList({QStringLiteral("*.qor1")}, QDir::Files))
            QFile::remove(projects.filePath(file));
    }

    // Tab in a number edit commits it and moves on; Shift+Tab comes back. The edit reached by
    // either key has its whole text selected, so typing replaces it, and the edit left shows no
    // selection.
    void tabLeavesANumberEdit() {
        RunningProgram p;
        QVERIFY(p.started());
        auto& concrete = p.app().window<TForm03_Beton>();
        QVERIFY(p.openFold(3));
        auto* thickness = qobject_cast<QLineEdit*>(p.widget(concrete.get<ui::Edit>("E_BetonDicke")));
        auto* cover = qobject_cast<QLineEdit*>(p.widget(concrete.get<ui::Edit>("E_BetonDeckung")));
        QVERIFY(thickness && cover);
        // a click selects the whole text (as before): typing replaces it
        QVERIFY(p.click(concrete.get<ui::Edit>("E_BetonDicke")));
        QCOMPARE(thickness->selectedText(), thickness->text());
        QVERIFY(typeText("300"));
        QVERIFY(pressKey(Qt::Key_Tab));
        QCOMPARE(p.app().model().input.memberThickness, 300.0f);
        QCOMPARE(QApplication::focusWidget(), cover);
        QCOMPARE(cover->selectedText(), cover->text());
        QVERIFY(!thickness->hasSelectedText());
        QVERIFY(typeText("30"));
        QVERIFY(pressKey(Qt::Key_Tab));
        shot("tab-from-cover");
        QCOMPARE(p.app().model().input.concreteCover, 30.0f);
        QCOMPARE(cover->text(), QStringLiteral("30"));
        QVERIFY(!cover->hasSelectedText());
        // back with Shift+Tab: the cover again, whole text selected, and typing replaces it
        QVERIFY(pressKey(Qt::Key_Backtab, Qt::ShiftModifier));
        QCOMPARE(QApplication::focusWidget(), cover);
        QCOMPARE(cover->selectedText(), QStringLiteral("30"));
        QVERIFY(typeText("45"));
        QVERIFY(pressKey(Qt::Key_Backtab, Qt::ShiftModifier));
        shot("backtab-to-thickness");
        QCOMPARE(p.app().model().input.concreteCover, 45.0f);
        QCOMPARE(QApplication::focusWidget(), thickness);
        QCOMPARE(thickness->selectedText(), QStringLiteral("300"));
        QVERIFY(!cover->hasSelectedText());
    }

    // The open list of a drop-down shows the current and the hovered item readably.
    void dropDownItemsReadable() {
        RunningProgram p;
        QVERIFY(p.started());
        auto& channel = p.app().window<TForm02_SchieneSchraube>();
        QVERIFY(p.openFold(2));
        auto* combo = qobject_cast<QComboBox*>(p.widget(channel.get<ui::ComboBox>("CB_Schienenprofil")));
        QVERIFY(combo);
        QVERIFY(clickAt(combo));
        QAbstractItemView* list = combo->view();
        QVERIFY(waitFor([&] { return list->isVisible(); }, 3000));
        // the current item, then one under the mouse
        const int current = combo->currentIndex();
        const int hovered = current + 2 < combo->count() ? current + 2 : 0;
        for (int row : {current, hovered}) {
            const QModelIndex index = list->model()->index(row, combo->modelColumn(), list->rootIndex());
            const QRect rect = list->visualRect(index);
            QTest::mouseMove(list->viewport(), rect.center());
            QTest::qWait(200);
            shot(QStringLiteral("list-row-%1").arg(row));
            const QRect global(list->viewport()->mapToGlobal(rect.topLeft()), rect.size());
            const RowInk ink = inkOf(global.adjusted(2, 1, -2, -1));
            QVERIFY2(ink.background != qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("row %1 is not marked").arg(row)));
            QVERIFY2(ink.inked > 20,
                     qPrintable(QStringLiteral("row %1 shows no text (%2 px)").arg(row).arg(ink.inked)));
        }
        QVERIFY(pressKey(Qt::Key_Escape));
    }

    // An open fold taller than the accordion scrolls: the loads panel's buttons in French and the
    // last fold's header of bracket variant 3 in Chinese are reached and work.
    void accordionScrollsToEveryControl() {
        RunningProgram p;
        QVERIFY(p.started());
        QVERIFY(switchLanguage(p, 3));
        auto& loads = p.app().window<TForm07_Belastung>();
        QVERIFY(p.openFold(7));
        QVERIFY(p.choose(loads.get<ui::ComboBox>("CB_Lasttyp"),
                         QString::fromStdString(loads.anyLoadsText).trimmed()));
        shot("loads-fr");
        QWidget* add = p.widget(loads.get<ui::Button>("BitBtn_Hinzufugen"));
        QVERIFY(scrollAccordionTo(p, add));
        shot("loads-fr-scrolled");
        const int before = p.app().model().input.loadCount;
        QVERIFY(p.click(loads.get<ui::Button>("BitBtn_Hinzufugen")));
        QTRY_COMPARE(p.app().model().input.loadCount, before + 1);

        QVERIFY(switchLanguage(p, 2));
        QVERIFY(chooseBracketVariant(p, 3));
        QVERIFY(p.openFold(9));
        shot("bracket-v3-zh");
        // the last fold in the accordion's order (9, 10, 8, 1 .. 6)
        ui::CategoryPanel& last = p.main().get<ui::CategoryPanel>("CategoryPanel6");
        QWidget* fold = p.widget(last);
        auto* header = fold ? fold->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        QVERIFY(scrollAccordionTo(p, header));
        QVERIFY(clickAt(header));
        QTRY_VERIFY(!last.collapsed());
        shot("bracket-v3-zh-last-fold");
    }

    // Message boxes and Qt's file dialog speak the interface language; the save question keeps
    // its three buttons.
    void dialogsSpeakTheInterfaceLanguage() {
        RunningProgram p;
        QVERIFY(p.started());
        struct Case {
            int language;
            QString yes, no, cancel;
        };
        const Case cases[] = {{0, "Ja", "Nein", "Abbrechen"}, {3, "Oui", "Non", "Annuler"}};
        for (const Case& c : cases) {
            QVERIFY(switchLanguage(p, c.language));
            QStringList buttons;
            whenModal(
                [&](QWidget* box) {
                    auto* mb = qobject_cast<QMessageBox*>(box);
                    for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                        buttons << (mb->button(which) ? mb->button(which)->text() : QString());
                    shot(QStringLiteral("save-question-%1").arg(c.language));
                    QVERIFY(clickBoxButton(box, QMessageBox::Cancel));
                },
                isMessageBox);
            QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Exit")));
            QTRY_COMPARE(buttons, (QStringList{c.yes, c.no, c.cancel}));
            QVERIFY(p.main().visible());
        }
        // Save as in French: Qt's own dialog, its cancel button in French
        QString cancelText;
        whenModal(
            [&](QWidget* window) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                QVERIFY(dialog);
                shot("save-as-fr");
                for (auto* b : dialog->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Annuler")) cancelText = b->text();
                dialog->reject();
            },
            isFileDialog);
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_SaveAs")));
        QTRY_COMPARE(cancelText, QStringLiteral("Annuler"));
    }

    // The main window and the results window take the screen beside the task bar (here the
    // whole screen: no task bar); the results window shows its designations whole.
    void windowsFillTheScreen() {
        RunningProgram p;
        QVERIFY(p.started());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget* main = p.widget(p.main());
        QTRY_COMPARE(main->frameGeometry().united(main->geometry()).size(), area.size());
        auto& results = p.app().window<TFormErgebnis>();
        QStringList cut;
        QSize resultsSize;
        whenModal([&](QWidget* window) {
            QVERIFY(window == p.widget(results));
            resultsSize = window->size();
            for (ui::Control* c : {static_cast<ui::Control*>(&results.get<ui::Label>("L_Schiene_Bez")),
                                   static_cast<ui::Control*>(&results.get<ui::Label>("L_Schraube_Bez")),
                                   static_cast<ui::Control*>(&results.get<ui::Label>("L_Lagerware"))}) {
                auto* label = qobject_cast<QLabel*>(p.widget(*c));
                QVERIFY(label);
                const int right = label->mapTo(window, QPoint(label->sizeHint().width(), 0)).x();
                if (right > window->width()) cut << label->text();
            }
            shot("results-window");
            QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
        });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc")));
        QTRY_VERIFY(!resultsSize.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(resultsSize, area.size());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    }

    // A bracket variant chosen while the 3D page shows brings the zoom bar back with its page.
    void zoomBarAfterASwitchOnThe3DPage() {
        RunningProgram p;
        QVERIFY(p.started());
        auto* tabs = qobject_cast<QTabWidget*>(p.widget(p.main().get<ui::PageControl>("PageControl1")));
        QVERIFY(tabs);
        QVERIFY(clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(2).center()));
        QTRY_VERIFY(!p.widget(p.main().get<ui::Panel>("Panel_Zoom"))->isVisible());
        QVERIFY(chooseBracketVariant(p, 1));
        QTRY_VERIFY(p.widget(p.main().get<ui::Panel>("Panel_Zoom"))->isVisible());
        shot("zoom-bar-after-switch");
    }
};

USER_PATH_MAIN(UserPathWindowFit, "window_fit")
#include "window_fit.moc"
