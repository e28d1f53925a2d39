// The bracket drawing on the Qt backend after a real start-up: choosing a bracket from the menu
// shows the bracket views on the "Konsole" page, as the widget paints them, for the bracket on the
// slab top and the general bracket; with QORVANE_SCREENSHOT_DIR set the main window is saved with
// the bracket panels open (slab-top bracket; general bracket with five bolts in German and
// Chinese).
#include <QImage>
#include <QTabWidget>
#include <QWidget>
#include <QtTest>

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/SceneResourcePack.h"
#include "started_app.h"

namespace {

struct Started : StartedApp<> {
    SceneResourcePack pack{QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc")};
    explicit Started(int language = 0) : StartedApp(language) { app->setScenePack(pack); }
    // The user's choice in the bracket menu, and the window given time to paint.
    void choose(int variant) {
        TForm00_Haupt& w = main();
        (variant == 1   ? w.get<ui::MenuItem>("KonsoleV1")
         : variant == 2 ? w.get<ui::MenuItem>("KonsoleV2")
                        : w.get<ui::MenuItem>("KonsoleV3"))
            .click();
        QVERIFY(QTest::qWaitForWindowExposed(widget(w)));
        QCoreApplication::processEvents();
    }
};

// Pixels of the colour in the picture.
int count(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
}

} // namespace

class TestBracketSwitchDrawing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        InstallQtImageCanvases();
        QVERIFY(picturepack::load(packPath()));
    }
    void cleanupTestCase() { picturepack::unload(); }

    // What the bracket widget shows after the switch: the concrete grey of the member and the teal
    // base plate of the top view, on the page that is shown.
    void theBracketDrawingShowsAfterASwitch() {
        for (int variant : {1, 3}) {
            Started s;
            TForm00_Haupt& main = s.main();
            QVERIFY(QTest::qWaitForWindowExposed(s.widget(main)));
            s.choose(variant);
            QCOMPARE(s.host.exceptions, 0);
            QCOMPARE(s.app->model().input.bracketVariant, variant);
            auto* pages = qobject_cast<QTabWidget*>(s.widget(main.get<ui::PageControl>("PageControl1")));
            QVERIFY(pages);
            QCOMPARE(pages->currentWidget(), s.widget(main.get<ui::TabSheet>("TabSheet2")));
            QWidget* image = s.widget(main.get<ui::Image>("Image2"));
            QVERIFY(image);
            QVERIFY(image->isVisible());
            QVERIFY(image->width() > 100 && image->height() > 100);
            QCOMPARE(image->size(),
                     QSize(main.get<ui::Image>("Image2").width(), main.get<ui::Image>("Image2").height()));
            const QImage shown = image->grab().toImage();
            QVERIFY2(count(shown, 0xA8A9AB) > 1000, qPrintable(QStringLiteral("variant %1").arg(variant)));
            QVERIFY2(count(shown, 0x008080) > 0, qPrintable(QStringLiteral("variant %1").arg(variant)));
        }
    }

    void screenshots() {
        {
            Started s;
            s.choose(1);
            for (int panel : {9, 10}) {
                s.open(panel);
                shoot(s.widget(s.main()), QStringLiteral("switch_v1_panel%1_de").arg(panel));
            }
        }
        for (int language : {0, 2}) {
            Started s(language);
            // a channel of 1000 mm typed in its panel, under a plate of 300 mm
            auto& channel = s.app->window<TForm02_SchieneSchraube>();
            channel.get<ui::ComboBox>("CB_TypLange").selectByUser(1);
            channel.get<ui::Edit>("E_Lange").setFocus();
            channel.get<ui::Edit>("E_Lange").setText("1000");
            s.main().get<ui::Edit>("E_FocusAus").setFocus();
            QCOMPARE(s.app->model().input.channelLength, 1000.0f);
            s.app->model().input.bracketB = 300;
            s.choose(3);
            s.open(9);
            auto& b = s.app->window<TForm09_3_Konsolenabmessungen>();
            for (int i = 0; i < 3; ++i)
                b.get<ui::Button>("BitBtn_3_Hinzufugen").click();
            QCoreApplication::processEvents();
            QCOMPARE(s.app->model().input.bracketBoltCount, 5);
            shoot(s.widget(s.main()), QStringLiteral("switch_v3_five_bolts_") +
                                          (language == 0 ? QStringLiteral("de") : QStringLiteral("zh")));
        }
    }
};

QTEST_MAIN(TestBracketSwitchDrawing)
#include "tst_bracket_switch_drawing.moc"
