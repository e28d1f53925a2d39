// A position calculated over every profile, with another profile picked in the results window,
// stays calculable with that profile after the user switches to another position and back, and
// after the project is saved, the program started again and the project opened.

#include <QRegularExpression>

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"

using namespace userpath;

namespace {

const QString kProfile = QStringLiteral("54/33");

// Whether a list item ("VIRN-CE 54/33- fv") or a designation ("VIRN-CE 54-0300-2A-33- fv") names
// the 54/33 profile.
bool names5433(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral(R"(\b54\b.*\b33\b)")));
}

QString projectFile() {
    return dataFolder() + QStringLiteral("/Projects/Switching.qor");
}

// What the user sees of the first position: the profile the list shows, the messages, and
// whether Calculate brings the results window.
void checkCalculableWithPickedProfile(RunningProgram& p) {
    auto& channel = p.app().window<TForm02_SchieneSchraube>();
    QVERIFY2(names5433(QString::fromStdString(channel.get<ui::ComboBox>("CB_Schienenprofil").text())),
             channel.get<ui::ComboBox>("CB_Schienenprofil").text().c_str());
    QVERIFY2(p.messages().isEmpty(), qPrintable(p.messages().join(" / ")));
    const CalculateOutcome again = calculate(p);
    QVERIFY2(again.resultsWindow, qPrintable(again.refusal));
    QVERIFY2(names5433(again.chosenProfile), qPrintable(again.chosenProfile));
}

// The accordion's folds from the top down, by their numbers, as the user sees them.
QList<int> foldsFromTheTop(RunningProgram& p) {
    QList<QPair<int, int>> shown; // (top on screen, fold)
    for (int n = 1; n <= 10; ++n) {
        QWidget* w = p.widget(p.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)));
        if (w && w->isVisible()) shown << qMakePair(w->mapToGlobal(QPoint(0, 0)).y(), n);
    }
    std::sort(shown.begin(), shown.end());
    QList<int> folds;
    for (const auto& [top, n] : shown)
        folds << n;
    return folds;
}

} // namespace

class UserPathPositionSwitch : public QObject {
    Q_OBJECT
private slots:
    void switchingAwayAndBackKeepsThePickedProfile() {
        RunningProgram p;
        QVERIFY(p.started());
        auto& channel = p.app().window<TForm02_SchieneSchraube>();
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "49/30"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "Alle Schienen"));
        const CalculateOutcome first = calculate(p, kProfile);
        QVERIFY2(first.resultsWindow, qPrintable(first.refusal));
        QVERIFY2(names5433(first.chosenProfile), qPrintable(first.chosenProfile));
        QVERIFY2(p.messages().isEmpty(), qPrintable(p.messages().join(" / ")));
        shot("picked-54-33");

        QVERIFY(addPosition(p, "Position 2"));
        shot("second-position");
        QVERIFY(switchToPosition(p, "Position 1"));
        shot("back-to-first");
        checkCalculableWithPickedProfile(p);

        QVERIFY(saveAs(p, projectFile()));
        QVERIFY(p.exit());
    }

    // The add-position dialog from the keyboard alone: the name is typed over the proposed one,
    // Return goes on to the quantity, Return to OK, and Return presses it. The accordion keeps
    // its folds in their order.
    void addingAPositionByKeyboard() {
        RunningProgram p;
        QVERIFY(p.started());
        QVERIFY(p.openFold(1));
        const QList<int> before = foldsFromTheTop(p);
        auto& dialog = p.app().window<TForm01_PositionHinzufugen>();
        whenModal([&](QWidget* window) {
            QCOMPARE(window, p.widget(dialog));
            QCOMPARE(QApplication::focusWidget(), p.widget(dialog.get<ui::Edit>("E_PosNames")));
            QVERIFY(typeText("Wall 3"));
            QVERIFY(pressKey(Qt::Key_Return));
            QCOMPARE(QApplication::focusWidget(), p.widget(dialog.get<ui::Edit>("E_Stuckzahl")));
            QVERIFY(typeText("4"));
            QVERIFY(pressKey(Qt::Key_Return));
            QCOMPARE(QApplication::focusWidget(), p.widget(dialog.get<ui::Button>("BitBtn_PosHin_OK")));
            shot("add-position-ok-focused");
            QVERIFY(pressKey(Qt::Key_Return));
        });
        QTreeWidget* tree = projectTree(p);
        QVERIFY(clickIndex(tree, tree->indexFromItem(tree->topLevelItem(0), 2)));
        QVERIFY(waitFor([&] { return currentPosition(p) == QLatin1String("Wall 3"); }, 10000));
        QCOMPARE(treePositions(p), QStringList({"Position 1", "Wall 3"}));
        QCOMPARE(tree->topLevelItem(2)->text(1).trimmed(), QStringLiteral("4"));
        shot("position-added-by-keyboard");
        QCOMPARE(foldsFromTheTop(p), before);
        QVERIFY(p.exit());
    }

    void reopenedProjectKeepsThePickedProfile() {
        RunningProgram p;
        QVERIFY(p.started());
        QVERIFY(openProject(p, projectFile()));
        shot("reopened");
        QCOMPARE(treePositions(p), QStringList({"Position 1", "Position 2"}));
        QVERIFY(switchToPosition(p, "Position 2"));
        QVERIFY(switchToPosition(p, "Position 1"));
        shot("reopened-first");
        checkCalculableWithPickedProfile(p);
    }
};

USER_PATH_MAIN(UserPathPositionSwitch, "position_switch")
#include "position_switch.moc"
