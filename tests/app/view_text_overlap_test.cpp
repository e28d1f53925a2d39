// No text of the 2D views stands on another text, on a view's caption or on a line of the drawing:
// the program's channel and bracket canvases record what they draw, and every text's box is
// checked against every other text's box and every visible line, end dot and outline. The table
// holds the positions where texts crowd (the reproducers among them), each in the three-view
// layout and the single views, fitted and zoomed in from there, on a laptop screen in French and a
// desktop screen in German.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Video_Laden.h"
#include "model/Document.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/ui/ScriptedHost.h"

namespace {

using Call = canvas::RecordingCanvas::Call;

struct Box {
    float left, top, right, bottom;
};
struct Segment {
    float x1, y1, x2, y2;
};

struct DrawnText {
    std::string text;
    Box box;
};

// What a recording holds: the texts with their boxes, the visible lines (a white pen paints the
// ground), and the dots and outlines of ellipses.
struct Drawing {
    std::vector<DrawnText> texts;
    std::vector<Segment> lines;
    std::vector<Box> dots;
};

constexpr canvas::Rgb kWhite = 0xFFFFFF;

Drawing Read(const canvas::RecordingCanvas& c) {
    Drawing d;
    for (const Call& call : c.calls()) {
        const auto a = static_cast<float>(call.a), b = static_cast<float>(call.b);
        const auto cc = static_cast<float>(call.c), dd = static_cast<float>(call.d);
        if (call.op == "text") {
            const auto h = static_cast<float>(call.font.height);
            const auto w =
                static_cast<float>(canvas::RecordingCanvas::formulaWidth(call.text, call.font.height));
            d.texts.push_back(
                {call.text, call.font.escapement != 0 ? Box{a, b - w, a + h, b} : Box{a, b, a + w, b + h}});
        } else if (call.op == "line") {
            if (call.pen.color != kWhite) d.lines.push_back({a, b, cc, dd});
        } else if (call.op == "rect") {
            if (call.pen.color == kWhite) continue;
            // the right and bottom edges of the box are excluded
            const float r = cc - 1, bt = dd - 1;
            for (const Segment& s :
                 {Segment{a, b, r, b}, Segment{r, b, r, bt}, Segment{r, bt, a, bt}, Segment{a, bt, a, b}})
                d.lines.push_back(s);
        } else if (call.op == "ellipse") {
            if (call.pen.color == kWhite && call.brush == kWhite) continue;
            d.dots.push_back({a, b, cc, dd});
        }
    }
    return d;
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment passes through the inside of the box (touching its edge is not crossing).
bool Crosses(const Segment& s, const Box& b) {
    // clip the segment to the box's inside (Liang-Barsky)
    float t0 = 0, t1 = 1;
    const float dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {s.x1 - b.left, b.right - s.x1, s.y1 - b.top, b.bottom - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

std::string Describe(const DrawnText& t) {
    std::ostringstream out;
    out << '"' << t.text << "\" at " << t.box.left << ',' << t.box.top << " to " << t.box.right << ','
        << t.box.bottom;
    return out.str();
}

// Every text that stands on another text, a line or a dot of the drawing.
std::vector<std::string> Collisions(const Drawing& d) {
    std::vector<std::string> out;
    for (size_t i = 0; i < d.texts.size(); ++i) {
        const DrawnText& t = d.texts[i];
        for (size_t k = i + 1; k < d.texts.size(); ++k)
            if (Overlap(t.box, d.texts[k].box)) out.push_back(Describe(t) + " on " + Describe(d.texts[k]));
        for (const Segment& s : d.lines)
            if (Crosses(s, t.box)) {
                std::ostringstream line;
                line << Describe(t) << " crossed by the line " << s.x1 << ',' << s.y1 << " to " << s.x2 << ','
                     << s.y2;
                out.push_back(line.str());
                break;
            }
        for (const Box& dot : d.dots)
            if (Overlap(dot, t.box)) {
                std::ostringstream line;
                line << Describe(t) << " on the dot " << dot.left << ',' << dot.top << " to " << dot.right
                     << ',' << dot.bottom;
                out.push_back(line.str());
                break;
            }
    }
    return out;
}

// Every label record the drawing marked whose text is not drawn at the record's corner: the hot
// spots follow the texts where they move.
std::vector<std::string> RecordsAwayFromTheirTexts(const DrawingState& v, bool bracket, const Drawing& d) {
    std::vector<std::string> out;
    const auto& spots =
        bracket ? std::vector<TLabelHotSpot>(v.bracketLabelHotSpots.begin(), v.bracketLabelHotSpots.end())
                : std::vector<TLabelHotSpot>(v.channelLabelHotSpots.begin(), v.channelLabelHotSpots.end());
    for (size_t i = 1; i < spots.size(); ++i) {
        const int mark = bracket ? v.bracketLabelMarks[i] : v.channelLabelMarks[i];
        if (mark != v.viewMode + 1) continue;
        const std::string& text = bracket ? v.bracketLabelTexts[i] : v.channelLabelTexts[i];
        const TLabelHotSpot& spot = spots[i];
        const bool drawn = std::any_of(d.texts.begin(), d.texts.end(), [&](const DrawnText& t) {
            const float left = t.box.left, corner = spot.rotation != 0 ? t.box.bottom : t.box.top;
            return t.text == text && left == std::trunc(spot.left) && corner == std::trunc(spot.top);
        });
        if (!drawn)
            out.push_back("record " + std::to_string(i) + " \"" + text + "\" at " +
                          std::to_string(spot.left) + ',' + std::to_string(spot.top) + " has no text there");
    }
    return out;
}

// A started program on a screen of the given size, in the given language.
struct ScreenApp {
    std::filesystem::path folder;
    std::unique_ptr<App> app;
    ScreenApp(int width, int height, int language) {
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("qorvane_view_overlap_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Projects");
        std::ofstream(folder / "Qorvane.ini")
            << "[Language]\nLanguage=" << language << "\n[Standard]\nFirma_Nom=1\nQOR_ETA=1\n";
        app = std::make_unique<App>();
        app->setProgramFolder(folder.string() + "/");
        ui::ScriptedHost& host = *app->scriptedHost();
        host.screen = {0, 0, width, height};
        host.work = host.screen;
        app->start();
        host.runPosted();
        app->window<TForm_VideoLaden>().Timer_VideoLaden.tick();
    }
    ~ScreenApp() {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    TForm00_Haupt& main() { return app->mainWindow(); }
    canvas::RecordingCanvas& shown() {
        ui::Image& image = app->model().input.bracketVariant != 0 ? main().Image2 : main().Image1;
        return dynamic_cast<canvas::RecordingCanvas&>(image.canvas());
    }
};

struct Position {
    const char* name;
    std::function<void(App&)> set;
};

const std::vector<Position>& Positions() {
    static const std::vector<Position> table = {
        {"default channel", [](App&) {}},
        // two loads 25 mm apart on the 150 mm channel (a load typed before the channel)
        {"two loads 25 apart",
         [](App& a) {
             ProjectInput& in = a.model().input;
             in.loadArrangement = 4;
             in.loadCount = 2;
             in.loadX[1] = 100;
             in.loadX[2] = 125;
             for (auto& profile : in.loadNEdPerProfile)
                 profile[1] = profile[2] = 4;
             in.loadVyEd[1] = in.loadVyEd[2] = 2;
             in.loadVxEd[1] = in.loadVxEd[2] = 1;
         }},
        {"bracket on the slab top", [](App& a) { a.mainWindow().KonsoleV1.click(); }},
        {"bracket at the slab front", [](App& a) { a.mainWindow().KonsoleV2.click(); }},
        {"bracket at the slab front, upper overhang 350",
         [](App& a) {
             a.mainWindow().KonsoleV2.click();
             a.model().input.bracketAr1 = 350;
         }},
        {"general bracket", [](App& a) { a.mainWindow().KonsoleV3.click(); }},
    };
    return table;
}

struct Screen {
    const char* name;
    int width, height, language;
};
constexpr Screen kScreens[] = {{"1280x800 French", 1280, 800, 3}, {"1600x1000 German", 1600, 1000, 0}};

// The layouts a user steps through: the three views, then each single view; in each, the fitted
// drawing and two steps of zoom in.
constexpr int kZoomSteps = 2;

} // namespace

TEST(ViewTextOverlap, NoTextStandsOnAnotherTextOrALine) {
    for (const Screen& screen : kScreens)
        for (const Position& position : Positions()) {
            ScreenApp s(screen.width, screen.height, screen.language);
            TForm00_Haupt& main = s.main();
            position.set(*s.app);
            const bool bracket = s.app->model().input.bracketVariant != 0;
            const int layouts = bracket ? 3 : 4;
            for (int layout = 0; layout < layouts; ++layout) {
                for (int zoom = 0; zoom <= kZoomSteps; ++zoom) {
                    SCOPED_TRACE(std::string(screen.name) + ", " + position.name + ", layout " +
                                 std::to_string(layout) + ", zoom step " + std::to_string(zoom));
                    s.shown().clear();
                    main.RefreshDrawing();
                    const Drawing d = Read(s.shown());
                    ASSERT_FALSE(d.texts.empty());
                    for (const std::string& c : Collisions(d))
                        ADD_FAILURE() << c;
                    for (const std::string& r : RecordsAwayFromTheirTexts(main.drawingState(), bracket, d))
                        ADD_FAILURE() << r;
                    main.SpBtn_ZoomIn.click();
                }
                // the next layout, fitted again
                main.SpBtn_Einz.click();
            }
        }
}
