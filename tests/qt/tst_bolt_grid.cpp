// The general bracket's dimension panel on the Qt backend after a real start-up: a bolt cell typed
// and Return, adding and removing bolts by mouse; and (with QORVANE_SCREENSHOT_DIR set) pictures of
// the panel with five bolts for a person to look at.
#include <QAbstractButton>
#include <QTableWidget>

#include "model/Document.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "qt/PicturePack.h"
#include "typed_panels.h"

namespace {

struct Started : StartedWithScenes {
    using StartedWithScenes::StartedWithScenes;
    TForm09_3_Konsolenabmessungen& bracket() { return app->window<TForm09_3_Konsolenabmessungen>(); }
    QTableWidget* table() {
        return qobject_cast<QTableWidget*>(widget(bracket().get<ui::StringGrid>("StrGrid_3_Kon")));
    }
    // The general bracket taken (the variant switch's panel steps) and its dimension panel open.
    void openGeneralBracket() {
        // a 1000 mm channel under a 300 mm plate: the default bolts lie within every bound
        app->model().input.channelLength = 1000;
        app->model().input.bracketB = 300;
        app->model().input.bracketVariant = 3;
        main().get<ui::CategoryPanel>("CategoryPanel9").show();
        bracket().DockIntoCategoryPanel();
        open(9);
    }
    QPoint cellCentre(int row, int col) {
        return table()->visualRect(table()->model()->index(row, col)).center();
    }
    void clickCell(int row, int col) {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(row, col));
        QTRY_COMPARE(bracket().get<ui::StringGrid>("StrGrid_3_Kon").row(), row);
        QTRY_COMPARE(bracket().get<ui::StringGrid>("StrGrid_3_Kon").col(), col);
    }
    // Clicks a bolt's X cell and types into it (the first key opens the cell editor).
    void typeCell(int row, const QString& text) {
        clickCell(row, 1);
        QTest::keyClicks(table(), text.left(1));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != table());
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    }
    void clickButton(ui::Button& b) {
        QWidget* w = widget(b);
        QVERIFY(w && w->isEnabled());
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestBoltGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(picturepack::load(packPath())); }
    void cleanupTestCase() { picturepack::unload(); }

    // The first bolt typed beyond the second: Return takes it, the rows are sorted anew.
    void typingABoltAndReturnCommitsAndSorts() {
        Started s;
        s.openGeneralBracket();
        QVERIFY(s.table()->isVisible());
        s.typeCell(1, QStringLiteral("170"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Document& m = s.app->model();
        QCOMPARE(m.input.bracketBoltX[1], 150.0f);
        QCOMPARE(m.input.bracketBoltX[2], 170.0f);
        QTRY_COMPARE(s.table()->item(1, 1)->text(), QStringLiteral("150"));
        QTRY_COMPARE(s.table()->item(2, 1)->text(), QStringLiteral("170"));
        QCOMPARE(s.table()->item(2, 0)->text(), QStringLiteral(" Schrauben Nr.2"));
        // a letter never reaches the cell
        s.typeCell(2, QStringLiteral("1x80"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m.input.bracketBoltX[2], 180.0f);
        QTRY_COMPARE(s.table()->item(2, 1)->text(), QStringLiteral("180"));
        QCOMPARE(s.host.exceptions, 0);
    }

    void addAndRemoveByMouse() {
        Started s;
        s.openGeneralBracket();
        Document& m = s.app->model();
        s.clickCell(2, 0); // the name column: the buttons as the count allows
        s.clickButton(s.bracket().get<ui::Button>("BitBtn_3_Hinzufugen"));
        QCOMPARE(m.input.bracketBoltCount, 3);
        QTRY_COMPARE(s.table()->rowCount(), 4);
        QCOMPARE(s.table()->item(2, 1)->text(), QStringLiteral("100"));
        s.clickCell(1, 0);
        s.clickButton(s.bracket().get<ui::Button>("BitBtn_3_Entfernen"));
        QCOMPARE(m.input.bracketBoltCount, 2);
        QTRY_COMPARE(s.table()->rowCount(), 3);
        QCOMPARE(s.table()->item(1, 1)->text(), QStringLiteral("100"));
        QCOMPARE(s.table()->item(1, 0)->text(), QStringLiteral(" Schrauben Nr.1"));
        QVERIFY(!s.widget(s.bracket().get<ui::Button>("BitBtn_3_Entfernen"))->isEnabled());
    }

    void screenshots() {
        for (int language : {0, 2}) {
            Started s(language);
            const QString tag = QStringList{"de", "en", "zh", "fr"}.at(language);
            s.openGeneralBracket();
            // the variant switch sizes the accordion panel to the variant's group boxes
            s.main().get<ui::CategoryPanel>("CategoryPanel9").setHeight(480);
            auto& b = s.bracket();
            for (int i = 0; i < 3; ++i)
                b.get<ui::Button>("BitBtn_3_Hinzufugen").click();
            QCoreApplication::processEvents();
            QCOMPARE(s.app->model().input.bracketBoltCount, 5);
            shoot(s.widget(s.main()), QStringLiteral("panel9_general_bracket_") + tag);
        }
        // the slab-top bracket's panel beside it, for comparison
        Started s;
        s.app->model().input.bracketVariant = 1;
        s.main().get<ui::CategoryPanel>("CategoryPanel9").show();
        s.app->window<TForm09_1_Konsolenabmessungen>().DockIntoCategoryPanel();
        s.open(9);
        shoot(s.widget(s.main()), QStringLiteral("panel9_slab_top_bracket_de"));
    }
};

QTEST_MAIN(TestBoltGrid)
#include "tst_bolt_grid.moc"
