// A kind of edge reinforcement or the channel material chosen after "Alle Schienen" and M16: the
// profile list follows the selected profile, 28/15, which takes at most M12. The bolt list then
// shows M12, Calculate designs 28/15 with an M12 bolt, Weiter brings no message box and the short
// report item is enabled, for each of the four kinds and for stainless steel, one after the other
// in one program.

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_08_Ergebnis.h"

using namespace userpath;

class UserPathEdgeKindBolt : public QObject {
    Q_OBJECT
private slots:
    void aProfileListMovedOntoAProfileKeepsTheBoltWithinIt() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& channel = app.window<TForm02_SchieneSchraube>();
        auto& concrete = app.window<TForm03_Beton>();
        auto& edge = app.window<TForm06_Randbewehrung>();
        auto& summary = app.window<TForm08_Ergebnis>();

        QVERIFY(p.openFold(3));
        QVERIFY(p.click(concrete.get<ui::CheckBox>("ChB_Randabstand4")));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_Randabstand4"), "100"));

        struct Step {
            const char* name;
            int kind;       // the kind of edge reinforcement chosen, -1: none
            bool stainless; // the stainless material chosen
        };
        const Step steps[] = {{"kind-1", 1, false},
                              {"kind-2", 2, false},
                              {"kind-3", 3, false},
                              {"kind-4", 4, false},
                              {"stainless", -1, true}};
        for (const Step& step : steps) {
            QVERIFY(p.openFold(2));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "Alle Schienen"));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Durchmesser"), "M16"));
            if (step.stainless) {
                QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Material"), "Edelstahl"));
            } else {
                QVERIFY(p.openFold(6));
                QVERIFY(p.choose(
                    edge.get<ui::ComboBox>("CB_RandBewehrung"),
                    QString::fromStdString(
                        edge.get<ui::ComboBox>("CB_RandBewehrung").items()[static_cast<size_t>(step.kind)])));
                QVERIFY(p.openFold(2));
            }
            shot(QStringLiteral("%1-chosen").arg(step.name));
            QVERIFY2(channel.get<ui::ComboBox>("CB_Schienenprofil").text().find("28/15") != std::string::npos,
                     channel.get<ui::ComboBox>("CB_Schienenprofil").text().c_str());
            QCOMPARE(QString::fromStdString(channel.get<ui::ComboBox>("CB_Durchmesser").text()),
                     QStringLiteral("M12"));

            const CalculateOutcome outcome = calculate(p);
            QVERIFY2(outcome.resultsWindow, qPrintable(outcome.refusal));
            QVERIFY2(outcome.chosenProfile.contains("28-0300"), qPrintable(outcome.chosenProfile));
            QTest::qWait(300);
            QVERIFY2(!QApplication::activeModalWidget(), "a message box after Weiter");
            shot(QStringLiteral("%1-after-weiter").arg(step.name));
            QVERIFY2(summary.get<ui::Label>("L_Schraube_Bez").caption().find("M12") != std::string::npos,
                     summary.get<ui::Label>("L_Schraube_Bez").caption().c_str());
            QVERIFY(p.main().get<ui::MenuItem>("Kurzform").enabled());
            if (step.stainless) {
                QVERIFY(p.openFold(2));
                QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Material"), "feuerverzinkt"));
            } else {
                QVERIFY(p.openFold(6));
                QVERIFY(
                    p.choose(edge.get<ui::ComboBox>("CB_RandBewehrung"),
                             QString::fromStdString(edge.get<ui::ComboBox>("CB_RandBewehrung").items()[0])));
            }
        }
    }
};

USER_PATH_MAIN(UserPathEdgeKindBolt, "edge_kind_bolt")
#include "edge_kind_bolt.moc"
