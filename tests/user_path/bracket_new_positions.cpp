// A French user's brackets: each variant in a new position of its own, chosen from the bracket
// button with the inputs it comes with, and calculated. The general bracket's own inputs put its
// second bolt beyond the new position's channel: the program lists exactly that, and a longer
// channel calculates at once.

#include "user_path/ProgramSteps.h"
#include "user_path/UserPath.h"

#include "engine/InputChecks.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "texts/InterfaceTexts.h"

using namespace userpath;

class UserPathBracketNewPositions : public QObject {
    Q_OBJECT
private slots:
    // Variants 1 and 2 calculate as they come. The general bracket comes as its window gives it:
    // x 0, b 200, bolts at 50 and 150 on the plate, so the loads stand at 50 and 150 on the new
    // position's 150 channel, whose end distance is 25: the second lies beyond 150 - 25 = 125.
    // Both "outside the channel" findings are listed and nothing else (no finding of the bracket
    // beyond the member, nothing the positions before left), and Calculate is refused. A longer
    // channel calculates at the first Calculate.
    void eachVariantInANewPositionInFrench() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        const Document& m = app.model();
        auto& channel = app.window<TForm02_SchieneSchraube>();
        QVERIFY(switchLanguage(p, 3));
        const auto message = [&](InputMessage id) {
            return QString::fromStdString(app.texts().text(kMainWindow, InputMessageTextId(id)));
        };
        for (int variant = 1; variant <= 3; ++variant) {
            const QString name = QStringLiteral("K%1").arg(variant);
            QVERIFY(addPosition(p, name));
            QVERIFY(chooseBracketVariant(p, variant));
            shot(QStringLiteral("fr-%1-chosen").arg(name));
            if (variant == 3) {
                QCOMPARE(m.input.channelLength, 150.0f);
                QCOMPARE(m.input.bracketX, 0.0f);
                QCOMPARE(m.input.bracketB, 200.0f);
                QCOMPARE(m.input.loadCount, 2);
                QCOMPARE(m.input.loadX[1], 50.0f);
                QCOMPARE(m.input.loadX[2], 150.0f);
                QCOMPARE(p.messages(), (QStringList{message(InputMessage::LoadsOutsideChannelEnds),
                                                    message(InputMessage::LoadsOutsideChannel)}));
                const CalculateOutcome refused = calculate(p);
                QVERIFY(!refused.resultsWindow);
                QVERIFY(!refused.refusal.isEmpty());
                QVERIFY(p.openFold(2));
                QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
                QCOMPARE(m.input.channelLength, 300.0f);
            }
            QCOMPARE(p.messages(), QStringList{});
            QCOMPARE(m.derived.hasInputErrors, uint8_t{0});
            const CalculateOutcome outcome = calculate(p);
            QVERIFY2(outcome.resultsWindow, qPrintable(name + ": " + outcome.refusal));
            QCOMPARE(m.design.results.hasValidResults, 1);
        }
    }
};

USER_PATH_MAIN(UserPathBracketNewPositions, "bracket_new_positions")
#include "bracket_new_positions.moc"
