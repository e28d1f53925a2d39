// A position calculated over every profile, with another profile picked in the results window,
// stays calculable with that profile after the user switches to another position and back, and
// after the project is saved, the program started again and the project opened.

#include <QRegularExpression>

#include "user_path/ProgramSteps.h"

#include "model/ProjectModel.h"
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
    QVERIFY2(names5433(QString::fromStdString(channel.CB_Schienenprofil.text())),
             channel.CB_Schienenprofil.text().c_str());
    QVERIFY2(p.messages().isEmpty(), qPrintable(p.messages().join(" / ")));
    const CalculateOutcome again = calculate(p);
    QVERIFY2(again.resultsWindow, qPrintable(again.refusal));
    QVERIFY2(names5433(again.chosenProfile), qPrintable(again.chosenProfile));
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
        QVERIFY(p.choose(channel.CB_Schienenprofil, "49/30"));
        QVERIFY(p.choose(channel.CB_Lange, "300"));
        QVERIFY(p.choose(channel.CB_Schienenprofil, "Alle Schienen"));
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
