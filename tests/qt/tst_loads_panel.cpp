// The loads panel on the Qt backend after a real start-up: typing a grid cell and Return,
// leaving the grid, the spacing edit's own popup menu; and (with QORVANE_SCREENSHOT_DIR set)
// pictures of the panel for a person to look at.
#include <QLineEdit>
#include <QTableWidget>

#include "model/Document.h"
#include "panels/Form_07_Belastung.h"
#include "qt/PicturePack.h"
#include "started_app.h"

namespace {

// Answers a popup menu with the item of a given name, as a person choosing it would.
class ChoosingHost : public CountingHost {
public:
    std::string choose;
    ui::MenuItem* popupMenu(ui::PopupMenu& menu, ui::Point) override {
        for (ui::MenuItem* item : menu.items())
            if (item->name() == choose) return item;
        return nullptr;
    }
};

struct Started : StartedApp<ChoosingHost> {
    using StartedApp::StartedApp;
    TForm07_Belastung& loads() { return app->window<TForm07_Belastung>(); }
    QTableWidget* table() {
        return qobject_cast<QTableWidget*>(widget(loads().get<ui::StringGrid>("StrGrid")));
    }
    // Clicks a grid cell and types into it (the first key opens the cell editor).
    void typeCell(int row, int col, const QString& text) {
        QTableWidget* t = table();
        const QRect cell = t->visualRect(t->model()->index(row, col));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(loads().get<ui::StringGrid>("StrGrid").row(), row);
        QTRY_COMPARE(loads().get<ui::StringGrid>("StrGrid").col(), col);
        QTest::keyClicks(t, text.left(1));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != t);
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    }
};

} // namespace

class TestLoadsPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(picturepack::load(packPath())); }
    void cleanupTestCase() { picturepack::unload(); }

    void typingACellAndReturnCommits() {
        Started s;
        s.open(7);
        QVERIFY(s.table()->isVisible());
        s.typeCell(1, 1, QStringLiteral("12.5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        for (size_t p = 1; p <= 10; ++p)
            QCOMPARE(s.app->model().input.loadNEdPerProfile[p][1], 12.5f);
        QTRY_COMPARE(s.table()->item(1, 1)->text(), QStringLiteral("12.50"));
        // the commit moved on to the next value column
        QCOMPARE(s.loads().get<ui::StringGrid>("StrGrid").col(), 2);
        // a letter never reaches the cell
        s.typeCell(1, 2, QStringLiteral("4x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(s.app->model().input.loadVyEd[1], 4.0f);
        QCOMPARE(s.host.exceptions, 0);
    }

    void leavingTheGridCommits() {
        Started s;
        s.open(7);
        s.loads().get<ui::CheckBox>("ChB_Dynam").click(); // opens the fatigue edits
        QCoreApplication::processEvents();
        s.typeCell(1, 3, QStringLiteral("7"));
        QWidget* other = s.widget(s.loads().get<ui::Edit>("E_Lastschwingbreite"));
        QTest::mouseClick(other, Qt::LeftButton);
        QTRY_VERIFY(s.loads().get<ui::Edit>("E_Lastschwingbreite").focused());
        QCOMPARE(s.app->model().input.loadVxEd[1], 7.0f);
        QTRY_COMPARE(s.table()->item(1, 3)->text(), QStringLiteral("7.00"));
        QVERIFY(s.main().keyPreview());
    }

    void thePopupItemOfTheSpacingAdjustsIt() {
        Started s;
        s.open(7);
        s.loads().get<ui::ComboBox>("CB_Lasttyp").selectByUser(1); // a load pair: the spacing edit is open
        QCoreApplication::processEvents();
        auto* edit = qobject_cast<QLineEdit*>(s.widget(s.loads().get<ui::Edit>("E_Lastabst")));
        QVERIFY(edit && edit->isEnabled());
        Document& m = s.app->model();
        m.input.loadSpacing = 1;
        s.host.choose = "Anpassen1";
        emit edit->customContextMenuRequested(QPoint(5, 5));
        // at least the least spacing of the bolts, shown with one decimal
        QVERIFY(m.input.loadSpacing > 1);
        QTRY_COMPARE(edit->text(), QString::number(static_cast<double>(m.input.loadSpacing), 'f', 1));
    }

    void screenshots() {
        for (int language : {0, 1, 3}) {
            Started s(language);
            const QString tag = QStringList{"de", "en", "zh", "fr"}.at(language);
            s.open(7);
            auto& l = s.loads();
            l.get<ui::ComboBox>("CB_Lasttyp").selectByUser(3);
            l.get<ui::Button>("BitBtn_Hinzufugen").click();
            l.get<ui::Button>("BitBtn_Hinzufugen").click();
            l.get<ui::CheckBox>("ChB_Dynam").click();
            l.get<ui::CheckBox>("ChB_Brandbelastung07").click();
            QCoreApplication::processEvents();
            shoot(s.widget(s.main()), QStringLiteral("panel7_design_") + tag);
            l.get<ui::CheckBox>("ChB_Bemes").click();
            QCoreApplication::processEvents();
            shoot(s.widget(s.main()), QStringLiteral("panel7_characteristic_") + tag);
        }
    }
};

QTEST_MAIN(TestLoadsPanel)
#include "tst_loads_panel.moc"
