// The Qt canvas: GDI-style boxes, cosmetic dotted pens, opaque and rotated text, and the channel
// views painted through it. With QORVANE_SCREENSHOT_DIR set, the drawn canvases are saved as PNG.

#include <QLabel>
#include <QtTest>
#include <vector>

#include "app/App.h"
#include "drawing/CanvasChannelViews.h"
#include "drawing/ChannelViews.h"
#include "model/Document.h"
#include "model/DrawingState.h"
#include "model/InitialState.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "qt/QtCanvas.h"

namespace {

bool IsWhite(QRgb c) {
    return (c & 0xFFFFFF) == 0xFFFFFF;
}
bool IsDark(QRgb c) {
    return qGray(c) < 100;
}

} // namespace

class TestChannelCanvas : public QObject {
    Q_OBJECT

private slots:
    // rectangle(10, 10, 20, 20): outline on columns and rows 10 and 19; 20 stays untouched.
    void rectangleExcludesRightAndBottomEdges() {
        QtCanvas c;
        c.resize(40, 40);
        c.setPenColor(canvas::clBlack);
        c.setBrushColor(canvas::clRed);
        c.rectangle(10, 10, 20, 20);
        const QImage& img = c.image();
        QVERIFY(IsDark(img.pixel(10, 15)));
        QVERIFY(IsDark(img.pixel(19, 15)));
        QVERIFY(IsDark(img.pixel(15, 19)));
        QVERIFY(IsWhite(img.pixel(20, 15)));
        QVERIFY(IsWhite(img.pixel(15, 20)));
        QCOMPARE(img.pixel(15, 15) & 0xFFFFFF, 0xFF0000u); // filled red
    }

    // A 1 px dotted line alternates set and unset pixels; a solid one has no gap.
    void dottedLineHasGaps() {
        QtCanvas c;
        c.resize(60, 20);
        c.setPenColor(canvas::clBlack);
        c.setPenStyle(canvas::PenStyle::Dot);
        c.moveTo(5, 5);
        c.lineTo(45, 5);
        c.setPenStyle(canvas::PenStyle::Solid);
        c.moveTo(5, 10);
        c.lineTo(45, 10);
        int dotted = 0, solid = 0;
        for (int x = 10; x < 40; ++x) {
            dotted += IsDark(c.image().pixel(x, 5)) ? 1 : 0;
            solid += IsDark(c.image().pixel(x, 10)) ? 1 : 0;
        }
        QVERIFY(dotted >= 12 && dotted <= 18);
        QCOMPARE(solid, 30);
    }

    // Opaque text paints its cell with the brush colour over what was there.
    void textIsOpaque() {
        QtCanvas c;
        c.resize(200, 60);
        c.setBrushColor(canvas::clBlack);
        c.rectangle(0, 0, 200, 60);
        c.setBrushColor(canvas::clWhite);
        c.setFontColor(canvas::clBlue);
        c.setFont(drawing::kLabelFace, 20, 1000, 0);
        c.textOut(10, 10, "Vyd1");
        const int w = c.textWidth("Vyd1");
        const int h = c.textHeight("Vyd1");
        QVERIFY(w > 20 && h >= 20);
        QVERIFY(IsWhite(c.image().pixel(11, 11)));
        QVERIFY(IsWhite(c.image().pixel(10 + w - 1, 10 + h - 1)));
        QVERIFY(IsDark(c.image().pixel(10 + w + 2, 10 + h / 2)));
        bool blue = false;
        for (int x = 10; x < 10 + w; ++x)
            for (int y = 10; y < 10 + h; ++y)
                if ((c.image().pixel(x, y) & 0xFFFFFF) == 0x0000FF) blue = true;
        QVERIFY(blue);
    }

    // A rotated label reads upwards from its corner: its ink lies within x left..left + height and
    // y top - width..top, nothing below or right of that box.
    void rotatedLabelStaysInItsBox() {
        QtCanvas c;
        c.resize(200, 400);
        c.setFontColor(canvas::clRed);
        c.setFont(drawing::kLabelFace, 16, 1000, 899);
        const int w = c.textWidth("Nd1=4.00kN");
        const int h = c.textHeight("Nd1=4.00kN");
        c.textOut(50, 300, "Nd1=4.00kN");
        int inside = 0, outside = 0;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 400; ++y) {
                if ((c.image().pixel(x, y) & 0xFFFFFF) != 0xFF0000) continue;
                const bool in = x >= 48 && x <= 50 + h + 1 && y >= 300 - w - 2 && y <= 301;
                (in ? inside : outside) += 1;
            }
        QVERIFY(inside > 20);
        QCOMPARE(outside, 0);
    }

    // Each drawing call starts afresh whatever the call before it drew with: a line after a rotated
    // label runs where its points say, an outline after a filled box is filled with its own brush,
    // and drawing after the bitmap was read lands on it.
    void callsDoNotInheritEachOther() {
        QtCanvas c;
        c.resize(200, 200);
        c.setFontColor(canvas::clRed);
        c.setFont(drawing::kLabelFace, 16, 1000, 899);
        c.textOut(50, 120, "Nd1=4.00kN");
        c.setPenColor(canvas::clBlack);
        c.moveTo(10, 150);
        c.lineTo(190, 150);
        for (int x : {10, 100, 189})
            QVERIFY2(IsDark(c.image().pixel(x, 150)), qPrintable(QString::number(x)));
        c.setBrushColor(canvas::clRed);
        c.rectangle(10, 10, 30, 30);
        c.setBrushColor(canvas::clBlue);
        c.rectangle(40, 10, 60, 30);
        QCOMPARE(c.image().pixel(20, 20) & 0xFFFFFF, 0xFF0000u);
        QCOMPARE(c.image().pixel(50, 20) & 0xFFFFFF, 0x0000FFu);
        // the text cell's fill is the brush of the moment, the label upright again
        c.setFont(drawing::kLabelFace, 16, 400, 0);
        c.setBrushColor(canvas::clWhite);
        c.textOut(100, 170, "W");
        const int w = c.textWidth("W");
        int red = 0;
        for (int x = 100; x < 100 + w; ++x)
            for (int y = 170; y < 170 + c.textHeight("W"); ++y)
                red += (c.image().pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
        QVERIFY(red > 5);
    }

    // A resize keeps what was drawn and adds white; a canvas never drawn on reads white at its size,
    // also after it was resized, emptied or grown again. What a shrink cut off does not come back
    // when the canvas grows again, and a copy taken before a resize keeps its pixels.
    void resizeKeepsDrawingAndAddsWhite() {
        enum Pixel { White, Dark, Outside };
        const struct {
            const char* name;
            bool drawFirst;           // dark boxes over (5, 5)..(15, 15) and (24, 24)..(34, 34)
            std::vector<QSize> sizes; // the resizes after the first one to 40 x 40
            bool firstBoxStays;
            Pixel at32; // the pixel (32, 32), inside the second box
        } cases[] = {
            {"untouched, grown", false, {{80, 60}}, false, White},
            {"untouched, shrunk", false, {{20, 30}}, false, Outside},
            {"untouched, emptied and grown", false, {{0, 0}, {50, 50}}, false, White},
            {"drawn, grown", true, {{80, 60}}, true, Dark},
            {"drawn, grown twice", true, {{60, 60}, {90, 70}}, true, Dark},
            {"drawn, shrunk", true, {{30, 20}}, true, Outside},
            {"drawn, shrunk twice", true, {{36, 36}, {30, 20}}, true, Outside},
            {"drawn, shrunk and grown", true, {{30, 20}, {50, 50}}, true, White},
            {"drawn, shrunk and grown within the old size", true, {{30, 20}, {38, 38}}, true, White},
            {"drawn, narrower and taller", true, {{30, 60}}, true, Outside},
            {"drawn, emptied and grown", true, {{0, 40}, {50, 50}}, false, White},
        };
        for (const auto& k : cases) {
            QtCanvas c;
            c.resize(40, 40);
            if (k.drawFirst) {
                c.setPenColor(canvas::clBlack);
                c.setBrushColor(canvas::clBlack);
                c.rectangle(5, 5, 16, 16);
                c.rectangle(24, 24, 35, 35);
            }
            const QImage before = c.image();
            for (const QSize& s : k.sizes)
                c.resize(s.width(), s.height());
            const QImage& img = c.image();
            const QSize last = k.sizes.back();
            QVERIFY2(img.size() == last, k.name);
            QVERIFY2(IsWhite(img.pixel(last.width() - 1, last.height() - 1)), k.name);
            QVERIFY2(IsWhite(img.pixel(last.width() - 1, 0)), k.name);
            QVERIFY2(IsWhite(img.pixel(17, 17)), k.name);
            QVERIFY2(IsDark(img.pixel(10, 10)) == k.firstBoxStays, k.name);
            if (k.at32 != Outside) QVERIFY2(IsDark(img.pixel(32, 32)) == (k.at32 == Dark), k.name);
            // a later drawing lands on that bitmap, not on the copy taken before
            c.setPenColor(canvas::clBlack);
            c.moveTo(0, last.height() - 2);
            c.lineTo(last.width(), last.height() - 2);
            QVERIFY2(IsDark(c.image().pixel(last.width() / 2, last.height() - 2)), k.name);
            QVERIFY2(before.size() == QSize(40, 40), k.name);
            QVERIFY2(IsDark(before.pixel(10, 10)) == k.drawFirst, k.name);
            QVERIFY2(IsDark(before.pixel(32, 32)) == k.drawFirst, k.name);
            QVERIFY2(IsWhite(before.pixel(17, 17)), k.name);
            for (int y : {18, 36, 38})
                QVERIFY2(IsWhite(before.pixel(12, y)), k.name);
        }
        // nothing to draw on while the canvas is empty
        QtCanvas empty;
        empty.resize(0, 30);
        empty.moveTo(0, 0);
        empty.lineTo(10, 10);
        QVERIFY(empty.image().isNull());
    }

    // The whole channel canvas through the refresh; saved for a look when asked.
    void channelViewsPaint() {
        const struct {
            const char* name;
            int mode;
            float zoom; // 0: fitted; otherwise the fitted scale times this
            int profile = 1, group = 1, z4122 = 0;
        } cases[] = {{"three_views", 0, 0},
                     {"front", 1, 0},
                     {"top", 2, 0},
                     {"front_zoomed", 1, 1.1f},
                     {"top_zoomed", 2, 2.5f},
                     {"section", 3, 0},
                     {"three_views_profile3", 0, 0, 3, 3},
                     {"section_profile7", 3, 0, 7, 3},
                     {"section_z4122", 3, 0, 3, 3, 1}};
        for (const auto& k : cases) {
            Document m;
            DrawingState view;
            InitialiseProjectData(m, nullptr);
            m.geometry.captionFrontView = " Vorderansicht ";
            m.geometry.captionTopView = " Draufsicht ";
            m.geometry.captionSectionView = " Schnitt ";
            m.input.profileIndex = k.profile;
            m.derived.profileGroup = k.group;
            m.input.z4122ChannelEnabled = k.z4122;
            m.input.anchorCountPerProfile[1] = 3;
            m.input.channelLength = 300;
            m.input.edgeC11Present = m.input.edgeC21Present = 1;
            m.input.edgeDistanceC11 = 400;
            m.input.loadCount = 2;
            m.input.loadArrangement = 4;
            m.input.loadX[1] = 100;
            m.input.loadX[2] = 200;
            m.design.results.hasValidResults = 1;
            m.input.loadVyEd[2] = -2;
            m.input.loadVxEd[1] = 1.5f;
            m.input.tensionReinforcementEnabled = 1;
            m.input.edgeReinforcementKind = 1;
            m.input.edgeStirrupSpacings[1] = 175;
            m.input.standoffDistance = 40;
            view.viewMode = k.mode;
            QtCanvas c;
            CanvasChannelViews views(c);
            if (k.zoom > 0) {
                Document first = m;
                DrawingState firstView = view;
                // A zoomed view keeps the scale the user zoomed to.
                FakeRefresh(first, firstView, views);
                view.viewScale = firstView.viewScale * k.zoom;
                view.isZoomed = 1;
            }
            FakeRefresh(m, view, views);
            QVERIFY(!c.image().isNull());
            QVERIFY(IsWhite(c.image().pixel(2, 2)));
            if (const char* dir = std::getenv("QORVANE_SCREENSHOT_DIR")) {
                QLabel shown;
                shown.setPixmap(QPixmap::fromImage(c.image()));
                shown.resize(c.image().size());
                shown.grab().save(QString::fromUtf8(dir) + "/channel_" + k.name + ".png");
            }
        }
    }

private:
    // The refresh with the controls of a fresh headless program.
    static void FakeRefresh(Document& m, DrawingState& view, CanvasChannelViews& views);
};

void TestChannelCanvas::FakeRefresh(Document& m, DrawingState& view, CanvasChannelViews& views) {
    App app;
    PanelServices& controls = app.panelContext().services();
    views.Refresh(m, view, controls.progress());
}

QTEST_MAIN(TestChannelCanvas)
#include "tst_channel_canvas.moc"
