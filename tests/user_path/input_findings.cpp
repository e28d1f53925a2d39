// A user types a member thickness the channel does not fit into: the message list says so and the
// thickness edit turns pale red; a thickness that fits clears both. Then an edge distance below
// c_min with its override on: a warning, and the edge's edit turns pale amber.

#include "user_path/UserPath.h"

#include <QImage>
#include <QPalette>

#include "engine/InputChecks.h"
#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "texts/InterfaceTexts.h"

using namespace userpath;

namespace {

// The background the user sees inside an edit: a pixel of its grabbed picture just inside the
// frame, above the text line.
QColor seenBackground(QWidget* edit) {
    const QImage picture = edit->grab().toImage();
    return picture.pixelColor(picture.width() / 2, 3);
}

QColor shown(ui::Color c) {
    return QColor(color::rgbRed(c), color::rgbGreen(c), color::rgbBlue(c));
}

} // namespace

class UserPathInputFindings : public QObject {
    Q_OBJECT
private slots:
    void findingMarksItsControlUntilMended() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        Document& m = app.model();
        auto& concrete = app.window<TForm03_Beton>();
        QVERIFY(p.openFold(3));
        QWidget* thickness = p.widget(concrete.get<ui::Edit>("E_BetonDicke"));
        const QColor own = seenBackground(thickness);
        QVERIFY2(own != shown(kFindingErrorColor), qPrintable(own.name()));
        const QString tooThin = QString::fromStdString(
            app.texts().text(kMainWindow, InputMessageTextId(InputMessage::MemberTooThin)));
        QVERIFY(!tooThin.isEmpty());

        // 28/15 with its anchor reaches 47 mm deep: 40 mm is too thin
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), "40"));
        QCOMPARE(m.input.memberThickness, 40.0f);
        QTRY_VERIFY(p.messages().contains(tooThin));
        QTRY_COMPARE(seenBackground(thickness), shown(kFindingErrorColor));
        QCOMPARE(thickness->palette().color(QPalette::Base), shown(kFindingErrorColor));
        shot("thickness-too-thin");

        // 200 mm fits: the message goes and the edit looks as before
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), "200"));
        QCOMPARE(m.input.memberThickness, 200.0f);
        QTRY_VERIFY(!p.messages().contains(tooThin));
        QTRY_COMPARE(seenBackground(thickness), own);
        shot("thickness-fits");

        // edge C1,1 far below c_min (10 typed, the edit keeps its least value 20) with the override of
        // its least distance on (Ctrl+U): a warning
        QVERIFY(p.click(concrete.get<ui::CheckBox>("ChB_Randabstand4")));
        QVERIFY(pressKey(Qt::Key_U, Qt::ControlModifier));
        QTRY_COMPARE(m.input.edgeC11MinOverrideEnabled, 1);
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_Randabstand4"), "10"));
        QWidget* edge = p.widget(concrete.get<ui::Edit>("E_Randabstand4"));
        const QString outside = QString::fromStdString(
            app.texts().text(kMainWindow, InputMessageTextId(InputMessage::EdgeDistanceOutsideApproval), 0));
        QTRY_VERIFY(p.messages().contains(outside));
        QTRY_COMPARE(seenBackground(edge), shown(kFindingWarningColor));
        QCOMPARE(seenBackground(thickness), own);
        shot("edge-outside-approval");
    }
};

USER_PATH_MAIN(UserPathInputFindings, "input_findings")
#include "input_findings.moc"
