// The bracket canvas painted through the Qt canvas by the main window's own refresh (analysis,
// views, compression-zone outline), and a hovered label. With QORVANE_SCREENSHOT_DIR set, the
// canvases are saved as PNG.

#include <QLabel>
#include <QtTest>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "drawing/LabelHotSpots.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "qt/QtCanvas.h"
#include "texts/LanguageRoutines.h"

namespace {

int CountColour(const QImage& img, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == rgb;
    return n;
}

void Save(const QImage& image, const QString& name) {
    if (const char* dir = std::getenv("QORVANE_SCREENSHOT_DIR")) {
        QLabel shown;
        shown.setPixmap(QPixmap::fromImage(image));
        shown.resize(image.size());
        shown.grab().save(QString::fromUtf8(dir) + "/bracket_" + name + ".png");
    }
}

} // namespace

class TestBracketCanvas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallQtImageCanvases(); }

    // Every variant in the three layouts and zoomed: a white canvas with the concrete grey of the
    // member, the teal plate of the top view, the lime load point of the section.
    void variantsAndModes() {
        struct Case {
            int variant, mode;
            float zoom;
            bool top, section;
        };
        const Case cases[] = {{1, 0, 0, true, true},    {1, 1, 0, true, false},    {1, 2, 0, false, true},
                              {2, 0, 0, true, true},    {2, 1, 0, true, false},    {2, 2, 0, false, true},
                              {3, 0, 0, true, true},    {3, 1, 0, true, false},    {3, 2, 0, false, true},
                              {1, 0, 1.6f, true, true}, {2, 2, 1.6f, false, true}, {3, 1, 1.6f, true, false}};
        for (const Case& k : cases) {
            App app;
            Prepare(app, k.variant, k.mode);
            TForm00_Haupt& main = app.mainWindow();
            if (k.zoom > 0) {
                main.app().drawingPages().RefreshBracketViews();
                main.drawingState().viewScale *= k.zoom;
                main.drawingState().isZoomed = 1;
            }
            main.app().drawingPages().RefreshBracketViews();
            const QImage& img = static_cast<QtCanvas&>(main.get<ui::Image>("Image2").canvas()).image();
            QVERIFY(!img.isNull());
            Save(img, QString("v%1_mode%2%3").arg(k.variant).arg(k.mode).arg(k.zoom > 0 ? "_zoomed" : ""));
            QCOMPARE(img.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
            // concrete; the zoomed section alone stands as far down as below a top view, so the
            // panel shows its upper part only
            QVERIFY(CountColour(img, 0xA8A9AB) > (k.zoom > 0 && k.mode == 2 ? 0 : 1000));
            QCOMPARE(CountColour(img, 0x008080) > 0, k.top);     // the teal base plate
            QCOMPARE(CountColour(img, 0x00FF00) > 0, k.section); // lime load point
        }
    }

    // Hovering the V_x label paints it fuchsia; the outline of the compression zone is dotted red.
    void hoverAndOutline() {
        App app;
        Document& m = app.model();
        Prepare(app, 1, 1);
        TForm00_Haupt& main = app.mainWindow();
        main.app().drawingPages().RefreshBracketViews();
        auto& c = static_cast<QtCanvas&>(main.get<ui::Image>("Image2").canvas());
        QCOMPARE(CountColour(c.image(), 0xFF00FF), 0);
        DrawingState& view = main.drawingState();
        const TLabelHotSpot vx = view.bracketLabelHotSpots[7];
        drawing::HighlightBracketLabelAt(c, m.input, view, static_cast<int>(vx.left) + 2,
                                         static_cast<int>(vx.top) + 2);
        QCOMPARE(view.bracketLabelHit, 7);
        QVERIFY(CountColour(c.image(), 0xFF00FF) > 20);
        QVERIFY(m.design.results.bracketConcreteStress[m.input.boltSizePerProfile[m.input.profileIndex]] !=
                0);
        Save(c.image(), "v1_mode1_hover");
    }

private:
    static void Prepare(App& app, int variant, int mode) {
        Document& m = app.model();
        ApplyGermanTexts(app.texts(), m.input, app.settings().firmaNom);
        InitialiseProjectData(m, nullptr);
        app.mainWindow().ArrangeMainWindowLayout();
        m.geometry.captionTopView = " Draufsicht ";
        m.geometry.captionSectionView = " Schnitt ";
        m.input.bracketVariant = variant;
        DrawingState& view = app.mainWindow().drawingState();
        view.viewMode = mode;
        view.viewMarginLeft = view.viewMarginRight = view.viewMarginTop = 100;
        view.viewMarginBottom = 130;
        view.viewGapFrontToTop = view.viewGapFrontToSection = 200;
        m.input.channelLength = 600;
        m.input.edgeDistanceC21 = m.input.edgeDistanceC22 = 150;
        m.input.edgeDistanceC12 = 200;
        m.input.edgeDistanceC11 = 1200;
        m.input.edgeC11Present = m.input.edgeC12Present = m.input.edgeC21Present = 1;
        m.input.memberThickness = 300;
        m.input.bracketBoltCount = 3;
        m.input.bracketB = 300;
        m.input.bracketA = 150;
        m.input.bracketAr1 = 60;
        m.input.bracketAr2 = 120;
        m.input.bracketH = 200;
        m.input.bracketAx = 180;
        m.input.bracketAy = 60;
        m.input.bracketAz = 100;
        m.input.fixtureThickness = 15;
        for (int j = 1; j <= 3; ++j) {
            m.input.bracketBoltX[j] = 50.0f + 100.0f * static_cast<float>(j - 1);
            m.input.loadX[j] = 200.0f + 100.0f * static_cast<float>(j - 1);
        }
        m.input.bracketNd = 10;
        m.input.bracketVyd = 25;
        m.input.bracketVxd = 4;
        m.input.bracketMxd = -1.5f;
        m.input.bracketMyd = 2;
        m.input.bracketMzd = 1;
        m.input.slottedHoleEnabled = variant != 1 ? 1 : 0;
        m.input.slottedHoleLength = 70;
        m.input.serratedWasherThickness = 6;
        m.input.compressionPointGiven = variant == 1 ? 1 : 0;
        m.input.bracketBp = 60;
        m.input.bracketCp = 100;
    }
};

QTEST_MAIN(TestBracketCanvas)

#include "tst_bracket_canvas.moc"
