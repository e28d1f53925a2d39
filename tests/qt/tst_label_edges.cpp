// The texts of the 2D views stand inside the drawing the user sees: drawn with the program's own
// canvas and fonts (offscreen), on a laptop screen and a desktop screen, for positions whose labels
// the views place near an edge. A label that would cross an edge of the drawing moves inside along
// its own direction, and its record (where the mouse finds it) moves with it.
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Video_Laden.h"
#include "drawing/Primitives.h"
#include "model/Document.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtCanvas.h"

namespace {

struct DrawnText {
    std::string text;
    QRectF box;
};

// The Qt canvas of the program, keeping the box of every text drawn since it was last asked.
class TextBoxCanvas : public QtCanvas {
public:
    std::vector<DrawnText> texts;

protected:
    void drawText(int x, int y, const std::string& text) override {
        const auto w = static_cast<qreal>(measureWidth(text));
        const auto h = static_cast<qreal>(measureHeight(text));
        texts.push_back({text, font().escapement != 0 ? QRectF(x, y - w, h, w) : QRectF(x, y, w, h)});
        QtCanvas::drawText(x, y, text);
    }
};

// A position of the table: what the user set, then the drawing shown.
struct Position {
    const char* name;
    std::function<void(App&)> set;
};

void setAllProfiles(std::array<std::array<float, 51>, 11>& perProfile, float value) {
    for (auto& loads : perProfile)
        loads[1] = value;
}

const std::vector<Position>& positions() {
    static const std::vector<Position> table = {
        // the first screen: three views of the default position
        {"default", [](App&) {}},
        // the single views, one after the other (front, top, section)
        {"front view", [](App& a) { a.mainWindow().SpBtn_Einz.click(); }},
        {"top view",
         [](App& a) {
             a.mainWindow().SpBtn_Einz.click();
             a.mainWindow().SpBtn_Einz.click();
         }},
        {"section",
         [](App& a) {
             for (int i = 0; i < 3; ++i)
                 a.mainWindow().SpBtn_Einz.click();
         }},
        // long load labels on a thick member
        {"large loads",
         [](App& a) {
             Document& m = a.model();
             setAllProfiles(m.input.loadNEdPerProfile, 1234.56f);
             m.input.loadVyEd[1] = -987.65f;
             m.input.loadVxEd[1] = 543.21f;
             m.input.memberThickness = 400;
         }},
        // the fatigue load range under the tension label, on a thin member
        {"fatigue",
         [](App& a) {
             Document& m = a.model();
             m.input.fatigueEnabled = 1;
             m.input.fatigueLoadRange = 2.5f;
             setAllProfiles(m.input.loadNEdPerProfile, 1234.56f);
             m.input.memberThickness = 120;
         }},
        // the brackets
        {"bracket on the slab top", [](App& a) { a.mainWindow().KonsoleV1.click(); }},
        {"bracket at the slab front", [](App& a) { a.mainWindow().KonsoleV2.click(); }},
        {"general bracket", [](App& a) { a.mainWindow().KonsoleV3.click(); }},
        {"bracket at the slab front, section alone",
         [](App& a) {
             a.mainWindow().KonsoleV2.click();
             a.mainWindow().SpBtn_Einz.click();
             a.mainWindow().SpBtn_Einz.click();
         }},
    };
    return table;
}

struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen kScreens[] = {{"1280x800", 1280, 800}, {"1600x1000", 1600, 1000}};

} // namespace

class TestLabelEdges : public QObject {
    Q_OBJECT
    std::filesystem::path folder_;

private slots:
    void initTestCase() {
        ui::Image::setCanvasFactory([] { return std::make_unique<TextBoxCanvas>(); });
        folder_ =
            std::filesystem::temp_directory_path() / ("qorvane_label_edges_" + std::to_string(::getpid()));
    }
    void cleanupTestCase() { std::filesystem::remove_all(folder_); }

    void textsStandInsideTheDrawing_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("position");
        for (int s = 0; s < 2; ++s)
            for (size_t p = 0; p < positions().size(); ++p)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kScreens[s].name),
                                                                      QLatin1String(positions()[p].name))))
                    << s << static_cast<int>(p);
    }
    void textsStandInsideTheDrawing() {
        QFETCH(int, screen);
        QFETCH(int, position);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "Projects");
        App app;
        app.setProgramFolder(folder_.string() + "/");
        ui::ScriptedHost& host = *app.scriptedHost();
        const Screen& size = kScreens[screen];
        host.screen = {0, 0, size.width, size.height};
        host.work = host.screen;
        app.start();
        host.runPosted();
        app.window<TForm_VideoLaden>().Timer_VideoLaden.tick();
        TForm00_Haupt& main = app.mainWindow();
        QCOMPARE(main.width(), size.width);

        auto image = [&]() -> ui::Image& {
            return app.model().input.bracketVariant != 0 ? main.Image2 : main.Image1;
        };
        positions()[static_cast<size_t>(position)].set(app);
        // the texts of the drawing shown from here on
        for (ui::Image* i : {&main.Image1, &main.Image2})
            dynamic_cast<TextBoxCanvas&>(i->canvas()).texts.clear();
        main.RefreshDrawing();
        auto& canvas = dynamic_cast<TextBoxCanvas&>(image().canvas());
        QVERIFY(!canvas.texts.empty());

        // The drawing the user sees: the canvas, as far as the page's scroll box shows it
        // without scrolling (the canvas stands 2 px in from the box's corner).
        const ui::Control& panel = *image().parent();
        const ui::Control& box = *panel.parent();
        const QRectF seen(0, 0, std::min(canvas.width(), box.width() - panel.left()),
                          std::min(canvas.height(), box.height() - panel.top()));
        QCOMPARE(seen.size(), QSizeF(canvas.width(), canvas.height()));
        for (const DrawnText& t : canvas.texts)
            QVERIFY2(seen.contains(t.box), qPrintable(QStringLiteral("\"%1\" at %2,%3 to %4,%5 in %6 x %7")
                                                          .arg(QString::fromStdString(t.text))
                                                          .arg(t.box.left())
                                                          .arg(t.box.top())
                                                          .arg(t.box.right())
                                                          .arg(t.box.bottom())
                                                          .arg(seen.width())
                                                          .arg(seen.height())));

        // Every label record of the drawing stands where its text was drawn.
        const DrawingState& view = main.drawingState();
        const bool bracket = app.model().input.bracketVariant != 0;
        const auto& spots =
            bracket ? std::vector(view.bracketLabelHotSpots.begin(), view.bracketLabelHotSpots.end())
                    : std::vector(view.channelLabelHotSpots.begin(), view.channelLabelHotSpots.end());
        const auto& marks = bracket
                                ? std::vector(view.bracketLabelMarks.begin(), view.bracketLabelMarks.end())
                                : std::vector(view.channelLabelMarks.begin(), view.channelLabelMarks.end());
        int records = 0;
        for (size_t r = 1; r < spots.size(); ++r) {
            if (marks[r] != view.viewMode + 1) continue;
            ++records;
            const drawing::LabelBox b = drawing::LabelBoxOf(spots[r]);
            const std::string& text = bracket ? view.bracketLabelTexts[r] : view.channelLabelTexts[r];
            bool found = false;
            for (const DrawnText& t : canvas.texts)
                found = found || (t.text == text && std::abs(t.box.left() - int(b.left)) <= 1 &&
                                  std::abs(t.box.bottom() - int(b.bottom)) <= 1);
            QVERIFY2(found, qPrintable(QStringLiteral("record %1 \"%2\" at %3,%4 was not drawn there")
                                           .arg(r)
                                           .arg(QString::fromStdString(text))
                                           .arg(b.left)
                                           .arg(b.bottom)));
        }
        QVERIFY(records > 0);
    }
};

QTEST_MAIN(TestLabelEdges)
#include "tst_label_edges.moc"
