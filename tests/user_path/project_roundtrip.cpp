// A project as a user builds it: Save as, a position per bracket variant, switching positions,
// the interface in English, French and Chinese and back, Save. Then the program starts again on
// the same home and opens the file: every input of every position is back, and a Save after
// walking through all positions writes the same rows. No language switch changes the current
// position or what is stored.

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"

using namespace userpath;

namespace {

QString projectFile() {
    return dataFolder() + QStringLiteral("/Projects/Halle7.qor");
}

const QStringList kPositions = {"Position 1", "Konsole V1", "Konsole V2", "Konsole V3"};

// Shared by the two test functions: what the first one saw and stored.
QMap<QString, QStringList>& savedPanels() {
    static QMap<QString, QStringList> panels;
    return panels;
}
QStringList& savedRows() {
    static QStringList rows;
    return rows;
}

bool clickSave(RunningProgram& p) {
    return p.click(p.main().get<ui::SpeedButton>("SpBtn_Save")) &&
           waitFor([] { return !QApplication::activeModalWidget(); });
}

} // namespace

class UserPathProjectRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void buildSaveAndSwitchLanguages() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& channel = app.window<TForm02_SchieneSchraube>();
        auto& concrete = app.window<TForm03_Beton>();

        // the first position, without bracket
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "49/30"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Durchmesser"), "M16"));
        QVERIFY(p.openFold(3));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), "250"));
        QVERIFY(p.click(concrete.get<ui::CheckBox>("ChB_Randabstand4")));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_Randabstand4"), "100"));
        QDir().mkpath(dataFolder() + QStringLiteral("/Projects"));
        QVERIFY(saveAs(p, projectFile()));
        shot("saved-as");

        // one position per bracket variant, each with its own member thickness
        for (int variant = 1; variant <= 3; ++variant) {
            const QString name = kPositions[variant];
            QVERIFY(addPosition(p, name));
            QVERIFY(chooseBracketVariant(p, variant));
            QVERIFY(p.openFold(3));
            QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), QString::number(200 + 20 * variant)));
            QCOMPARE(app.model().input.memberThickness, float(200 + 20 * variant));
            shot(QStringLiteral("bracket-v%1").arg(variant));
        }
        QCOMPARE(treePositions(p), kPositions);

        // through every position; each shows what was entered for it
        for (const QString& name : kPositions) {
            QVERIFY(switchToPosition(p, name));
            const int index = kPositions.indexOf(name);
            QCOMPARE(app.model().input.bracketVariant, index);
            QCOMPARE(app.model().input.memberThickness, index == 0 ? 250.0f : float(200 + 20 * index));
            savedPanels()[name] = panelSnapshot(p);
        }
        // back to the first (not the last) position, and Save
        QVERIFY(switchToPosition(p, "Position 1"));
        QCOMPARE(panelSnapshot(p), savedPanels()["Position 1"]);
        QVERIFY(clickSave(p));
        const QStringList rows = projectRows(projectFile());
        QVERIFY(!rows.isEmpty());

        // the languages: the current position stays current and selected, its inputs stay
        for (int language : {1, 3, 2, 0}) {
            QVERIFY(switchLanguage(p, language));
            shot(QStringLiteral("language-%1").arg(language));
            QCOMPARE(currentPosition(p), QStringLiteral("Position 1"));
            QCOMPARE(selectedTreePosition(p), QStringLiteral("Position 1"));
            QVERIFY2(p.widget(p.main())->windowTitle().simplified().endsWith(QStringLiteral("Position 1")),
                     qPrintable(p.widget(p.main())->windowTitle()));
        }
        QCOMPARE(panelSnapshot(p), savedPanels()["Position 1"]);
        QVERIFY(clickSave(p));
        const QStringList after = projectRows(projectFile());
        QVERIFY2(after == rows, qPrintable(differences(rows, after)));
        // and every position still holds its own inputs
        for (const QString& name : kPositions) {
            QVERIFY(switchToPosition(p, name));
            const QStringList shown = panelSnapshot(p);
            QVERIFY2(shown == savedPanels()[name],
                     qPrintable(name + "\n" + differences(savedPanels()[name], shown)));
        }
        QVERIFY(switchToPosition(p, "Position 1"));
        QVERIFY(clickSave(p));
        savedRows() = projectRows(projectFile());
        QVERIFY2(savedRows() == rows, qPrintable(differences(rows, savedRows())));
        QVERIFY(p.exit());
    }

    void reopenedProjectHoldsEveryInput() {
        QVERIFY2(!savedRows().isEmpty(), "runs after buildSaveAndSwitchLanguages");
        RunningProgram p;
        QVERIFY(p.started());
        QVERIFY(openProject(p, projectFile()));
        shot("reopened");
        QCOMPARE(treePositions(p), kPositions);
        for (const QString& name : kPositions) {
            QVERIFY(switchToPosition(p, name));
            shot(QStringLiteral("reopened-%1").arg(kPositions.indexOf(name)));
            const QStringList shown = panelSnapshot(p);
            QVERIFY2(shown == savedPanels()[name],
                     qPrintable(name + "\n" + differences(savedPanels()[name], shown)));
        }
        QVERIFY(switchToPosition(p, "Position 1"));
        QVERIFY(clickSave(p));
        const QStringList rows = projectRows(projectFile());
        QVERIFY2(rows == savedRows(), qPrintable(differences(savedRows(), rows)));
    }
};

USER_PATH_MAIN(UserPathProjectRoundTrip, "project_roundtrip")
#include "project_roundtrip.moc"
