// A new user's first position: channel, bolt, concrete and edge, two loads placed along the
// channel (the second added with the add button and typed into its new row), Calculate over
// every profile, another profile picked in the results window, Weiter; then in Chinese every
// profile calculated again: the results window and the results fold in the new language.

#include "user_path/ProgramSteps.h"
#include "user_path/UserPath.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_08_Ergebnis.h"
#include "panels/Form_Ergebnis.h"

using namespace userpath;

class UserPathPositionCalculate : public QObject {
    Q_OBJECT
private slots:
    void fillCalculatePickAnotherProfile() {
        RunningProgram p;
        QVERIFY(p.started());
        shot("started");
        App& app = p.app();
        Document& m = app.model();

        // channel 49/30, length 300, bolt M16
        auto& channel = app.window<TForm02_SchieneSchraube>();
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "49/30"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Durchmesser"), "M16"));
        QCOMPARE(m.input.channelLength, 300.0f);
        shot("channel-and-bolt");

        // concrete C25/30, 200 thick, edge c1,1 = 100
        auto& concrete = app.window<TForm03_Beton>();
        QVERIFY(p.openFold(3));
        QVERIFY(p.choose(concrete.get<ui::ComboBox>("CB_Beton"), "C25/30"));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), "200"));
        QVERIFY(p.click(concrete.get<ui::CheckBox>("ChB_Randabstand4")));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_Randabstand4"), "100"));
        QCOMPARE(m.input.memberThickness, 200.0f);
        QCOMPARE(m.input.edgeC11Present, 1);
        QCOMPARE(m.input.edgeDistanceC11, 100.0f);
        shot("concrete");

        // arbitrary loads: load 1 typed into the first row, load 2 added and typed into its row
        auto& loads = app.window<TForm07_Belastung>();
        QVERIFY(p.openFold(7));
        QVERIFY(p.choose(loads.get<ui::ComboBox>("CB_Lasttyp"), "beliebige Last"));
        QWidget* grid = p.widget(loads.get<ui::StringGrid>("StrGrid"));
        QVERIFY(clickCell(grid, 1, 1));
        for (const char* value : {"8", "4", "0", "80"}) {
            QVERIFY(typeText(value));
            QVERIFY(pressKey(Qt::Key_Return));
        }
        shot("load-1");
        QVERIFY(p.click(loads.get<ui::Button>("BitBtn_Hinzufugen")));
        QTRY_COMPARE(m.input.loadCount, 2);
        QVERIFY(clickCell(grid, 2, 1));
        for (const char* value : {"6", "2.5", "0", "275"}) {
            QVERIFY(typeText(value));
            QVERIFY(pressKey(Qt::Key_Return));
        }
        shot("load-2");
        // both loads as typed: the second did not overwrite the first
        QCOMPARE(m.input.loadCount, 2);
        QCOMPARE(m.input.loadNEdPerProfile[1][1], 8.0f);
        QCOMPARE(m.input.loadVyEd[1], 4.0f);
        QCOMPARE(m.input.gridLoadX[1], 80.0f);
        QCOMPARE(m.input.loadNEdPerProfile[1][2], 6.0f);
        QCOMPARE(m.input.loadVyEd[2], 2.5f);
        QCOMPARE(m.input.gridLoadX[2], 275.0f);
        auto* table = qobject_cast<QTableWidget*>(grid);
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("8.00"));
        QCOMPARE(table->item(2, 4)->text(), QStringLiteral("275"));

        // every profile, Calculate; in the results window 54/33 instead of the proposal, Weiter
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "Alle Schienen"));
        auto& results = app.window<TFormErgebnis>();
        QString proposal;
        bool resultsShown = false;
        whenModal([&](QWidget* window) {
            resultsShown = window == p.widget(results);
            shot("results-proposal");
            proposal = QString::fromStdString(results.get<ui::Label>("L_Schiene_Bez").caption());
            QVERIFY(clickTreeItem(p.widget(results.get<ui::TreeView>("VST")), "54/33"));
            QTRY_VERIFY(
                QString::fromStdString(results.get<ui::Label>("L_Schiene_Bez").caption()).contains("54"));
            shot("results-54-33");
            QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
        });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc")));
        QTRY_VERIFY(resultsShown);
        QTRY_VERIFY(!p.widget(results)->isVisible());
        QVERIFY2(!proposal.contains("54"), qPrintable(proposal));
        shot("after-weiter");

        // the position now carries 54/33: the model, the summary fold and the channel list
        const auto& items = channel.get<ui::ComboBox>("CB_Schienenprofil").items();
        QVERIFY(m.input.profileIndex >= 1 && m.input.profileIndex < static_cast<int>(items.size()));
        QVERIFY2(QString::fromStdString(items[static_cast<size_t>(m.input.profileIndex)]).contains("54/33"),
                 items[static_cast<size_t>(m.input.profileIndex)].c_str());
        auto& summary = app.window<TForm08_Ergebnis>();
        QVERIFY2(QString::fromStdString(summary.get<ui::Label>("L_Schiene_Bez").caption()).contains("54"),
                 summary.get<ui::Label>("L_Schiene_Bez").caption().c_str());
        QVERIFY(p.widget(summary.get<ui::Label>("L_Schiene_Bez"))->isVisible());

        // Chinese, every profile, Calculate: the results window captions its designations as the
        // channel panel captions its groups in the new language; the results fold names what the
        // window named
        QVERIFY(switchLanguage(p, 2));
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"),
                         QString::fromStdString(channel.get<ui::ComboBox>("CB_Schienenprofil").items()[0])));
        shot("channel-zh");
        QString channelCaption;
        QString boltCaption;
        QString shownChannel;
        QString shownBolt;
        resultsShown = false;
        whenModal([&](QWidget* window) {
            resultsShown = window == p.widget(results);
            shot("results-zh");
            channelCaption = QString::fromStdString(results.get<ui::Label>("L_Schiene").caption());
            boltCaption = QString::fromStdString(results.get<ui::Label>("L_Schraube").caption());
            shownChannel = QString::fromStdString(results.get<ui::Label>("L_Schiene_Bez").caption());
            shownBolt = QString::fromStdString(results.get<ui::Label>("L_Schraube_Bez").caption());
            QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
        });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc")));
        QTRY_VERIFY(resultsShown);
        QTRY_VERIFY(!p.widget(results)->isVisible());
        QVERIFY(p.openFold(8));
        shot("after-weiter-zh");
        QCOMPARE(channelCaption, QString::fromStdString(channel.get<ui::GroupBox>("GrB_Schiene").caption()));
        QCOMPARE(boltCaption, QString::fromStdString(channel.get<ui::GroupBox>("GrB_Schraube").caption()));
        QVERIFY2(channelCaption != QStringLiteral("Schiene"), qPrintable(channelCaption));
        QVERIFY2(shownBolt.contains(QStringLiteral("M16x")), qPrintable(shownBolt));
        QCOMPARE(QString::fromStdString(summary.get<ui::Label>("L_Schiene_Bez").caption()), shownChannel);
        QCOMPARE(QString::fromStdString(summary.get<ui::Label>("L_Schraube_Bez").caption()), shownBolt);
    }
};

USER_PATH_MAIN(UserPathPositionCalculate, "position_calculate")
#include "position_calculate.moc"
