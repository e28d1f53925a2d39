// A new user's brackets: each variant chosen from the bracket button with the inputs it comes
// with (the general bracket on a channel long enough for its bolts), and calculated: no error is
// listed and the results window comes.

#include "user_path/ProgramSteps.h"
#include "user_path/UserPath.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_Ergebnis.h"

using namespace userpath;

class UserPathBracketCalculate : public QObject {
    Q_OBJECT
private slots:
    void eachVariantAsItComes() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& results = app.window<TFormErgebnis>();
        auto& channel = app.window<TForm02_SchieneSchraube>();
        for (int variant = 1; variant <= 3; ++variant) {
            QVERIFY(chooseBracketVariant(p, variant));
            shot(QStringLiteral("v%1-chosen").arg(variant));
            if (variant == 3) {
                // the general bracket comes with its bolts at 50 and 150 on the plate, which lies at
                // the channel's start: on the 150 channel the second bolt is outside the end
                // distance, and the program says so; the user takes a longer channel
                QCOMPARE(app.model().derived.hasInputErrors, uint8_t{1});
                QVERIFY(p.openFold(2));
                QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
                QCOMPARE(app.model().input.channelLength, 300.0f);
                shot("v3-longer-channel");
            }
            QCOMPARE(app.model().derived.hasInputErrors, uint8_t{0});

            bool resultsShown = false;
            whenModal([&](QWidget* window) {
                resultsShown = window == p.widget(results);
                shot(QStringLiteral("v%1-results").arg(variant));
                if (resultsShown) QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
            });
            QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc")));
            QTRY_VERIFY(resultsShown);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QCOMPARE(app.model().design.results.hasValidResults, 1);
        }
    }
};

USER_PATH_MAIN(UserPathBracketCalculate, "bracket_calculate")
#include "bracket_calculate.moc"
