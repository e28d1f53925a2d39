// The texts of the 2D views stand inside the drawing the user sees and clear of the views'
// captions: drawn with the program's own canvas and fonts (offscreen), on a laptop screen and a
// desktop screen, in every interface language, for positions whose labels the views place near an
// edge or a caption and for the bounds of each input panel (shortest and longest channel, thinnest
// and thickest member, each edge at its least and largest distance, one and the most loads). A
// label that would cross an edge of the drawing or a caption moves aside along its own direction,
// and its record (where the mouse finds it) moves with it.
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Video_Laden.h"
#include "drawing/Primitives.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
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

// An edit typed into and left, as the user does.
void enter(App& a, ui::Edit& edit, const std::string& text) {
    edit.setFocus();
    edit.setText(text);
    a.mainWindow().get<ui::Edit>("E_FocusAus").setFocus();
}

// Ticks an edge box of the concrete panel and types its distance (1: the panel raises it to its
// least, 99999: lowers it to its largest).
enum Edge { C21 = 1, C22, C12, C11 }; // the numbers of the panel's edge boxes

void edge(App& a, Edge e, const std::string& text) {
    auto& b = a.window<TForm03_Beton>();
    ui::CheckBox* const boxes[] = {
        &b.get<ui::CheckBox>("ChB_Randabstand1"), &b.get<ui::CheckBox>("ChB_Randabstand2"),
        &b.get<ui::CheckBox>("ChB_Randabstand3"), &b.get<ui::CheckBox>("ChB_Randabstand4")};
    ui::Edit* const edits[] = {&b.get<ui::Edit>("E_Randabstand1"), &b.get<ui::Edit>("E_Randabstand2"),
                               &b.get<ui::Edit>("E_Randabstand3"), &b.get<ui::Edit>("E_Randabstand4")};
    ui::CheckBox& box = *boxes[e - 1];
    if (!box.checked()) box.click();
    enter(a, *edits[e - 1], text);
}

void thickness(App& a, const std::string& text) {
    enter(a, a.window<TForm03_Beton>().get<ui::Edit>("E_BetonDicke"), text);
}

// The channel length list's first (shortest) or last (longest) item.
void channelLength(App& a, bool longest) {
    ui::ComboBox& lengths = a.window<TForm02_SchieneSchraube>().get<ui::ComboBox>("CB_Lange");
    lengths.selectByUser(longest ? static_cast<int>(lengths.items().size()) - 1 : 0);
}

// A load arrangement of the loads panel (0 single, 1 pair, 2 regular) with a count of loads.
void loads(App& a, int arrangement, const std::string& count = {}) {
    auto& l = a.window<TForm07_Belastung>();
    l.get<ui::ComboBox>("CB_Lasttyp").selectByUser(arrangement);
    if (!count.empty()) enter(a, l.get<ui::Edit>("E_AnzahlLast"), count);
}

const std::vector<Position>& positions() {
    static const std::vector<Position> table = {
        // the first screen: three views of the default position
        {"default", [](App&) {}},
        // the single views, one after the other (front, top, section)
        {"front view", [](App& a) { a.mainWindow().get<ui::SpeedButton>("SpBtn_Einz").click(); }},
        {"top view",
         [](App& a) {
             a.mainWindow().get<ui::SpeedButton>("SpBtn_Einz").click();
             a.mainWindow().get<ui::SpeedButton>("SpBtn_Einz").click();
         }},
        {"section",
         [](App& a) {
             for (int i = 0; i < 3; ++i)
                 a.mainWindow().get<ui::SpeedButton>("SpBtn_Einz").click();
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
        {"bracket on the slab top", [](App& a) { a.mainWindow().get<ui::MenuItem>("KonsoleV1").click(); }},
        {"bracket at the slab front", [](App& a) { a.mainWindow().get<ui::MenuItem>("KonsoleV2").click(); }},
        {"general bracket", [](App& a) { a.mainWindow().get<ui::MenuItem>("KonsoleV3").click(); }},
        {"bracket at the slab front, section alone",
         [](App& a) {
             a.mainWindow().get<ui::MenuItem>("KonsoleV2").click();
             a.mainWindow().get<ui::SpeedButton>("SpBtn_Einz").click();
             a.mainWindow().get<ui::SpeedButton>("SpBtn_Einz").click();
         }},
        // the general bracket's section alone (its load labels beside the section's caption)
        {"general bracket, section alone",
         [](App& a) {
             a.mainWindow().get<ui::MenuItem>("KonsoleV3").click();
             a.mainWindow().get<ui::SpeedButton>("SpBtn_Einz").click();
             a.mainWindow().get<ui::SpeedButton>("SpBtn_Einz").click();
         }},
        // the default channel on a 200 mm member with the edge c1,1 = 100 ticked
        {"d 200, c1,1 100",
         [](App& a) {
             thickness(a, "200");
             edge(a, C11, "100");
         }},
        {"two loads", [](App& a) { loads(a, 1); }},
        {"two loads, d 200, c1,1 100",
         [](App& a) {
             loads(a, 1);
             thickness(a, "200");
             edge(a, C11, "100");
         }},
        // the bounds of the panels' inputs
        {"shortest channel", [](App& a) { channelLength(a, false); }},
        {"longest channel", [](App& a) { channelLength(a, true); }},
        {"thinnest member", [](App& a) { thickness(a, "1"); }},
        {"thickest member", [](App& a) { thickness(a, "99999"); }},
        {"c1,1 least", [](App& a) { edge(a, C11, "1"); }},
        {"c1,1 largest", [](App& a) { edge(a, C11, "99999"); }},
        {"c1,2 least", [](App& a) { edge(a, C12, "1"); }},
        {"c1,2 largest", [](App& a) { edge(a, C12, "99999"); }},
        {"c2,1 least", [](App& a) { edge(a, C21, "1"); }},
        {"c2,1 largest", [](App& a) { edge(a, C21, "99999"); }},
        {"c2,2 least", [](App& a) { edge(a, C22, "1"); }},
        {"c2,2 largest", [](App& a) { edge(a, C22, "99999"); }},
        {"every edge least, thinnest member, shortest channel",
         [](App& a) {
             channelLength(a, false);
             thickness(a, "1");
             edge(a, C21, "1");
             edge(a, C22, "1");
             edge(a, C12, "1");
             edge(a, C11, "1");
         }},
        {"most loads on the longest channel",
         [](App& a) {
             channelLength(a, true);
             loads(a, 2, "99");
         }},
        {"most loads, thickest member",
         [](App& a) {
             loads(a, 2, "99");
             thickness(a, "99999");
         }},
    };
    return table;
}

struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen kScreens[] = {{"1280x800", 1280, 800}, {"1600x1000", 1600, 1000}};

constexpr const char* kLanguages[] = {"German", "English", "Chinese", "French"};

bool overlap(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

QString describe(const DrawnText& t) {
    return QStringLiteral("\"%1\" at %2,%3 to %4,%5")
        .arg(QString::fromStdString(t.text))
        .arg(t.box.left())
        .arg(t.box.top())
        .arg(t.box.right())
        .arg(t.box.bottom());
}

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
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("position");
        for (int s = 0; s < 2; ++s)
            for (int l = 0; l < 4; ++l)
                for (size_t p = 0; p < positions().size(); ++p)
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1, %2, %3")
                                       .arg(QLatin1String(kScreens[s].name), QLatin1String(kLanguages[l]),
                                            QLatin1String(positions()[p].name))))
                        << s << l << static_cast<int>(p);
    }
    void textsStandInsideTheDrawing() {
        QFETCH(int, screen);
        QFETCH(int, language);
        QFETCH(int, position);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "Projects");
        std::ofstream(folder_ / "Qorvane.ini")
            << "[Language]\nLanguage=" << language << "\n[Standard]\nFirma_Nom=1\nQOR_ETA=1\n";
        App app;
        app.setProgramFolder(folder_.string() + "/");
        ui::ScriptedHost& host = *app.scriptedHost();
        const Screen& size = kScreens[screen];
        host.screen = {0, 0, size.width, size.height};
        host.work = host.screen;
        app.start();
        host.runPosted();
        app.window<TForm_VideoLaden>().get<ui::Timer>("Timer_VideoLaden").tick();
        TForm00_Haupt& main = app.mainWindow();
        QCOMPARE(main.width(), size.width);
        QCOMPARE(app.settings().languageIndex, language);

        auto image = [&]() -> ui::Image& {
            return app.model().input.bracketVariant != 0 ? main.get<ui::Image>("Image2")
                                                         : main.get<ui::Image>("Image1");
        };
        positions()[static_cast<size_t>(position)].set(app);
        // the texts of the drawing shown from here on
        for (ui::Image* i : {&main.get<ui::Image>("Image1"), &main.get<ui::Image>("Image2")})
            dynamic_cast<TextBoxCanvas&>(i->canvas()).texts.clear();
        main.app().drawingPages().RefreshDrawing();
        auto& canvas = dynamic_cast<TextBoxCanvas&>(image().canvas());
        QVERIFY(!canvas.texts.empty());

        // The drawing the user sees: the canvas, as far as the page shows it without scrolling
        // (the canvas stands 2 px in from the scroll box's corner; the page ends 2 px, the tab
        // control's frame, before the box's far edges).
        const ui::Control& panel = *image().parent();
        const ui::Control& box = *panel.parent();
        constexpr int kTabFrame = 2;
        const QRectF seen(0, 0, std::min(canvas.width(), box.width() - panel.left() - kTabFrame),
                          std::min(canvas.height(), box.height() - panel.top() - kTabFrame));
        QCOMPARE(seen.size(), QSizeF(canvas.width(), canvas.height()));
        for (const DrawnText& t : canvas.texts)
            QVERIFY2(
                seen.contains(t.box),
                qPrintable(
                    QStringLiteral("%1 in %2 x %3").arg(describe(t)).arg(seen.width()).arg(seen.height())));

        // No other text of the drawing runs into a view's caption, but the labels listed here: on the
        // longest channel with the most loads, each finds no free place along its own part (its load's
        // arrow, its dimension line) and stays where its view draws it.
        static const std::map<QString, QStringList> allowed = {
            {QStringLiteral("1280x800, German, most loads on the longest channel"), {"240", "Nd", "Vyd"}},
            {QStringLiteral("1600x1000, French, most loads on the longest channel"), {"Nd", "Vyd"}},
            // the front view's top dimensions (c2,1, the channel's length, c2,2) lie under its
            // caption, which keeps to its own view (the section view's caption beside it): no place
            // along their lines or near them has a leader to the line that crosses no text
            {QStringLiteral("1280x800, German, every edge least, thinnest member, shortest channel"),
             {"100", "15"}},
            {QStringLiteral("1280x800, French, every edge least, thinnest member, shortest channel"),
             {"100", "15"}},
            {QStringLiteral("1600x1000, German, every edge least, thinnest member, shortest channel"),
             {"100", "15"}},
        };
        const auto listed = allowed.find(QString::fromLatin1(QTest::currentDataTag()));
        const DrawingGeometry& g = app.model().geometry;
        std::vector<const DrawnText*> captions, others;
        for (const DrawnText& t : canvas.texts) {
            const bool caption =
                t.text == g.captionFrontView || t.text == g.captionTopView || t.text == g.captionSectionView;
            (caption ? captions : others).push_back(&t);
        }
        QVERIFY(!captions.empty());
        QStringList into;
        QString told;
        for (const DrawnText* c : captions)
            for (const DrawnText* t : others)
                if (overlap(c->box, t->box)) {
                    into << QString::fromStdString(t->text);
                    told += describe(*t) + QStringLiteral(" runs into the caption ") + describe(*c) + "\n";
                }
        into.sort();
        into.removeDuplicates();
        QVERIFY2(into == (listed == allowed.end() ? QStringList() : listed->second), qPrintable(told));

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
