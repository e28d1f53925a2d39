// The bracket variant switch and the bracket load panels on the Qt backend after a real start-up:
// the menu's variant 1, a force typed and left by mouse, the fire switch by mouse; and (with
// QORVANE_SCREENSHOT_DIR set) pictures of variant 1 with the dimension and the load panel open.
#include <QCheckBox>

#include "model/Document.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "qt/PicturePack.h"
#include "typed_panels.h"

namespace {

struct Started : StartedWithScenes {
    using StartedWithScenes::StartedWithScenes;
    TForm10_1_KonsolenBelastung& loads1() { return app->window<TForm10_1_KonsolenBelastung>(); }
};

} // namespace

class TestBracketLoadPanels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(picturepack::load(packPath())); }
    void cleanupTestCase() { picturepack::unload(); }

    void variantOneByTheMenuAndItsLoads() {
        Started s;
        s.main().get<ui::MenuItem>("KonsoleV1").click();
        QCoreApplication::processEvents();
        QCOMPARE(s.app->model().input.bracketVariant, 1);
        QCOMPARE(s.host.exceptions, 0);
        QCOMPARE(s.host.messages, 0);
        s.open(10);
        QVERIFY(s.widget(s.loads1().get<ui::Edit>("E_KonNd"))->isVisible());
        // typed "1500" stops at 1000; a second "-" never reaches the edit
        typeInto(s, s.loads1().get<ui::Edit>("E_KonNd"), QStringLiteral("1500"),
                 s.loads1().get<ui::Edit>("E_KonVyd"));
        QCOMPARE(s.loads1().get<ui::Edit>("E_KonNd").text(),
                 std::string(s.app->ui().decimalSeparator() == ',' ? "1000,00" : "1000.00"));
        typeInto(s, s.loads1().get<ui::Edit>("E_KonVyd"), QStringLiteral("--4"),
                 s.loads1().get<ui::Edit>("E_KonNd"));
        QCOMPARE(s.app->model().input.bracketVyd, -4.0f);
        // the fire switch by mouse ticks the loads panel's too
        QTest::mouseClick(s.widget(s.loads1().get<ui::CheckBox>("ChB_Brandbelastung")), Qt::LeftButton, {},
                          QPoint(6, 8));
        QTRY_VERIFY(s.loads1().get<ui::CheckBox>("ChB_Brandbelastung").checked());
        QVERIFY(s.app->window<TForm07_Belastung>().get<ui::CheckBox>("ChB_Brandbelastung07").checked());
        QVERIFY(s.widget(s.loads1().get<ui::ComboBox>("CB_Feuerwiderst"))->isEnabled());
    }

    void screenshots() {
        for (int language : {0, 2}) {
            Started s(language);
            const QString tag = QStringList{"de", "en", "zh", "fr"}.at(language);
            s.main().get<ui::MenuItem>("KonsoleV1").click();
            QCoreApplication::processEvents();
            s.open(9);
            shoot(s.widget(s.main()), QStringLiteral("variant1_panel9_") + tag);
            s.open(10);
            s.main().app().drawingPages().RefreshBracketViews();
            QCoreApplication::processEvents();
            shoot(s.widget(s.main()), QStringLiteral("variant1_panel10_") + tag);
            s.main().get<ui::MenuItem>("KonsoleV3").click();
            QCoreApplication::processEvents();
            s.open(10);
            shoot(s.widget(s.main()), QStringLiteral("variant3_panel10_") + tag);
        }
    }
};

QTEST_MAIN(TestBracketLoadPanels)
#include "tst_bracket_load_panels.moc"
