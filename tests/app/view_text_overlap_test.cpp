// No text of the 2D views stands on another text, on a view's caption or on a line of the drawing,
// and no two texts running the same way on one line stand less than a character's width (of the
// larger font) apart, where they would read as one number: the program's channel and bracket
// canvases record what they draw, and every text's box is checked against every other text's box
// and every visible line, end dot and outline (the Qt canvas with the program's fonts is checked
// the same way in tests/qt/tst_view_text_gaps.cpp). A label that would stand on nothing where its
// view draws it stands exactly there; one that moved stands beside its own part (nearer its own
// bolt, dimension or load than any like one, within the part's span) and is not cut by the
// canvas's edge where its own place was not. The table holds the positions where texts crowd (the
// reproducers among them: the three bracket variants, the general bracket after Calculate, two
// loads 25 mm apart, also on a member 1000 mm thick), each in the three-view layout and the single
// views, fitted and zoomed in three steps from there, on a laptop screen in French and a desktop
// screen in German. A label with no free place along its part goes to the free space near it with
// a leader to its part; only one whose search there found no place either (its placement says so)
// stays where its view draws it. Those are listed, by screen, position, layout, zoom and text; the
// fitted drawings list none, a listed text whose placement says anything else fails, and nowhere
// else may two things meet.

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
#include "drawing/LabelsBesideTheirParts.h"
#include "drawing/TextPlacement.h"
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
    bool turned = false; // reads upwards
    float gap = 0;       // a character's width of its font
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
            const auto gap = static_cast<float>(canvas::RecordingCanvas::formulaWidth("0", call.font.height));
            const bool turned = call.font.escapement != 0;
            d.texts.push_back(
                {call.text, turned ? Box{a, b - w, a + h, b} : Box{a, b, a + w, b + h}, turned, gap});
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

// Whether two texts running the same way stand on one line (their extents across it overlap) with
// less than the larger of their characters' widths between them, where they read as one.
bool TooNearOnItsLine(const DrawnText& a, const DrawnText& b) {
    if (a.turned != b.turned) return false;
    const float gap = std::max(a.gap, b.gap);
    const Box &p = a.box, &q = b.box;
    if (!a.turned)
        return p.top < q.bottom && q.top < p.bottom && std::max(q.left - p.right, p.left - q.right) < gap;
    return p.left < q.right && q.left < p.right && std::max(q.top - p.bottom, p.top - q.bottom) < gap;
}

std::string Describe(const DrawnText& t) {
    std::ostringstream out;
    out << '"' << t.text << "\" at " << t.box.left << ',' << t.box.top << " to " << t.box.right << ','
        << t.box.bottom;
    return out.str();
}

// Two things of a drawing that meet: the texts involved (one or two) and what they are.
struct Collision {
    std::vector<std::string> texts;
    std::string what;
};

// What stands on the text `t` (at its box): another text (not the one at `self`) or one on its line
// less than a character's width away, a line or a dot of the drawing.
std::vector<Collision> StandingOn(const Drawing& d, const DrawnText& t, size_t self, size_t textsFrom) {
    std::vector<Collision> out;
    const Box& box = t.box;
    const std::string& text = t.text;
    for (size_t k = textsFrom; k < d.texts.size(); ++k) {
        if (k == self) continue;
        if (Overlap(box, d.texts[k].box))
            out.push_back({{text, d.texts[k].text}, Describe(t) + " on " + Describe(d.texts[k])});
        else if (TooNearOnItsLine(t, d.texts[k]))
            out.push_back({{text, d.texts[k].text},
                           Describe(t) + " less than a character's width beside " + Describe(d.texts[k])});
    }
    for (const Segment& s : d.lines)
        if (Crosses(s, box)) {
            std::ostringstream line;
            line << Describe(t) << " crossed by the line " << s.x1 << ',' << s.y1 << " to " << s.x2 << ','
                 << s.y2;
            out.push_back({{text}, line.str()});
            break;
        }
    for (const Box& dot : d.dots)
        if (Overlap(dot, box)) {
            std::ostringstream line;
            line << Describe(t) << " on the dot " << dot.left << ',' << dot.top << " to " << dot.right << ','
                 << dot.bottom;
            out.push_back({{text}, line.str()});
            break;
        }
    return out;
}

// Every text that stands on another text, a line or a dot of the drawing.
std::vector<Collision> Collisions(const Drawing& d) {
    std::vector<Collision> out;
    for (size_t i = 0; i < d.texts.size(); ++i)
        for (Collision& c : StandingOn(d, d.texts[i], i, i + 1))
            out.push_back(std::move(c));
    return out;
}

using drawing::PlacedText;

Box BoxOf(const drawing::placement::Box& b) {
    return {b.left, b.top, b.right, b.bottom};
}

// The labels of one drawing that would stand on nothing where their views draw them but stand
// elsewhere, or that stand nowhere in the drawing.
std::vector<std::string> LabelsMovedOffAFreePlace(const Drawing& d, const std::vector<PlacedText>& placed) {
    std::vector<std::string> out;
    for (const PlacedText& p : placed) {
        const Box drawn = BoxOf(p.drawn), now = BoxOf(p.placed);
        // the text as it stands in the drawing
        size_t self = d.texts.size();
        for (size_t k = 0; k < d.texts.size(); ++k)
            if (d.texts[k].text == p.text && d.texts[k].box.left == now.left && d.texts[k].box.top == now.top)
                self = k;
        if (self == d.texts.size())
            out.push_back(labels_beside_parts::Where("no text drawn for", p));
        else if (!(p.drawn == p.placed) &&
                 StandingOn(d, {p.text, drawn, d.texts[self].turned, d.texts[self].gap}, self, 0).empty())
            out.push_back(labels_beside_parts::Where("moved off a free place:", p));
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
        app->window<TForm_VideoLaden>().get<ui::Timer>("Timer_VideoLaden").tick();
    }
    ~ScreenApp() {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    TForm00_Haupt& main() { return app->mainWindow(); }
    canvas::RecordingCanvas& shown() {
        ui::Image& image = app->model().input.bracketVariant != 0 ? main().get<ui::Image>("Image2")
                                                                  : main().get<ui::Image>("Image1");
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
        // the same at 50 and 75 mm
        {"two loads 25 apart at 50",
         [](App& a) {
             ProjectInput& in = a.model().input;
             in.loadArrangement = 4;
             in.loadCount = 2;
             in.loadX[1] = 50;
             in.loadX[2] = 75;
             for (auto& profile : in.loadNEdPerProfile)
                 profile[1] = profile[2] = 4;
             in.loadVyEd[1] = in.loadVyEd[2] = 2;
             in.loadVxEd[1] = in.loadVxEd[2] = 1;
         }},
        // the same on a member 1000 mm thick, where the front view is small
        {"two loads 25 apart at 50, d 1000",
         [](App& a) {
             ProjectInput& in = a.model().input;
             in.memberThickness = 1000;
             in.loadArrangement = 4;
             in.loadCount = 2;
             in.loadX[1] = 50;
             in.loadX[2] = 75;
             for (auto& profile : in.loadNEdPerProfile)
                 profile[1] = profile[2] = 4;
             in.loadVyEd[1] = in.loadVyEd[2] = 3;
             in.loadVxEd[1] = in.loadVxEd[2] = 2;
         }},
        {"bracket on the slab top", [](App& a) { a.mainWindow().get<ui::MenuItem>("KonsoleV1").click(); }},
        {"bracket at the slab front", [](App& a) { a.mainWindow().get<ui::MenuItem>("KonsoleV2").click(); }},
        {"bracket at the slab front, upper overhang 350",
         [](App& a) {
             a.mainWindow().get<ui::MenuItem>("KonsoleV2").click();
             a.model().input.bracketAr1 = 350;
         }},
        {"general bracket", [](App& a) { a.mainWindow().get<ui::MenuItem>("KonsoleV3").click(); }},
        // after a fresh start and Calculate, the results window closed
        {"general bracket, calculated",
         [](App& a) {
             a.mainWindow().get<ui::MenuItem>("KonsoleV3").click();
             a.scriptedHost()->modalAnswers.push_back([](ui::Form&) { return ui::ModalResult::None; });
             a.mainWindow().get<ui::SpeedButton>("SpBtn_Calc").click();
         }},
    };
    return table;
}

struct Screen {
    const char* name;
    int width, height, language;
};
constexpr Screen kScreens[] = {{"1280x800 French", 1280, 800, 3}, {"1600x1000 German", 1600, 1000, 0}};

// The layouts a user steps through: the three views, then each single view; in each, the fitted
// drawing and three steps of zoom in.
constexpr int kZoomSteps = 3;

// The labels that find no free place along their own part nor near it in their own view and stay
// where their views draw them, on something: by screen, position and text, at the layouts (0 the
// three views, then the single views) and zoom steps listed as "layout/zoom" (never a fitted one,
// "x/0", but for those of kNotDoneAtFit). Zoomed in, the bracket sections' load labels find no
// place in the section between its plate, its concrete and its dimensions, and the top view alone
// runs its 50 and caption off the canvas's top edge.
struct Crowded {
    const char* screen;
    const char* position;
    const char* text;
    const char* at;
};
const std::vector<Crowded> kCrowded = {
    {"1280x800 French", "bracket at the slab front", "Vxd = 0.00kN", "0/3"},
    {"1280x800 French", "general bracket", "Mxd = 0.00kNm", "0/3"},
    {"1280x800 French", "general bracket, calculated", "Mxd = 0.00kNm", "0/3"},
    {"1600x1000 German", "bracket at the slab front, upper overhang 350", " Draufsicht ", "1/3"},
    {"1600x1000 German", "bracket at the slab front, upper overhang 350", "50", "1/3"},
};
// Fitted drawings whose texts do not all find a place yet, as "screen|position|text|layout/zoom":
// none.
const std::vector<std::string> kNotDoneAtFit = {};

std::string At(int layout, int zoom) {
    return std::to_string(layout) + '/' + std::to_string(zoom);
}

bool Listed(const Screen& screen, const Position& position, int layout, int zoom, const std::string& text) {
    return std::any_of(kCrowded.begin(), kCrowded.end(), [&](const Crowded& c) {
        if (std::string(c.screen) != screen.name || std::string(c.position) != position.name ||
            c.text != text)
            return false;
        std::istringstream at(c.at);
        for (std::string one; at >> one;)
            if (one == At(layout, zoom)) return true;
        return false;
    });
}

} // namespace

TEST(ViewTextOverlap, NoTextStandsOnAnotherTextOrALine) {
    std::vector<PlacedText> log;
    drawing::LogPlacements(&log);
    std::vector<std::string> crowdedSeen;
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
                    log.clear();
                    main.app().drawingPages().RefreshDrawing();
                    const Drawing d = Read(s.shown());
                    ASSERT_FALSE(d.texts.empty());
                    const std::vector<PlacedText> placed = labels_beside_parts::LastDrawing(log, &s.shown());
                    ASSERT_FALSE(placed.empty());
                    const auto listed = [&](const std::string& text) {
                        return Listed(screen, position, layout, zoom, text);
                    };
                    // a text stays on something only where its search near its part found no place
                    const auto foundNoPlace = [&](const std::string& text) {
                        return std::any_of(placed.begin(), placed.end(), [&](const PlacedText& p) {
                            return p.text == text && p.outcome == PlacedText::Outcome::NoPlace;
                        });
                    };
                    for (const PlacedText& p : placed)
                        if (p.outcome == PlacedText::Outcome::NoPlace) {
                            if (listed(p.text))
                                crowdedSeen.push_back(std::string(screen.name) + '|' + position.name + '|' +
                                                      p.text + '|' + At(layout, zoom));
                            else
                                ADD_FAILURE()
                                    << "\"" << p.text << "\" has no free place along its part nor near it";
                        } else if (p.outcome == PlacedText::Outcome::Crowded) {
                            ADD_FAILURE()
                                << "\"" << p.text << "\" stays where drawn without the search near its part";
                        }
                    for (const Collision& c : Collisions(d))
                        if (std::none_of(c.texts.begin(), c.texts.end(),
                                         [&](const std::string& t) { return listed(t) && foundNoPlace(t); }))
                            ADD_FAILURE() << c.what;
                    for (const std::string& a : LabelsMovedOffAFreePlace(d, placed))
                        ADD_FAILURE() << a;
                    for (const std::string& a : labels_beside_parts::AwayFromTheirParts(
                             placed, static_cast<float>(s.shown().width()),
                             static_cast<float>(s.shown().height())))
                        ADD_FAILURE() << a;
                    for (const std::string& r : RecordsAwayFromTheirTexts(main.drawingState(), bracket, d))
                        ADD_FAILURE() << r;
                    main.get<ui::SpeedButton>("SpBtn_ZoomIn").click();
                }
                // the next layout, fitted again
                main.get<ui::SpeedButton>("SpBtn_Einz").click();
            }
        }
    drawing::LogPlacements(nullptr);
    // every listed label was seen with no place where listed, never in a fitted drawing
    for (const Crowded& c : kCrowded) {
        std::istringstream at(c.at);
        for (std::string one; at >> one;) {
            const std::string key = std::string(c.screen) + '|' + c.position + '|' + c.text + '|' + one;
            EXPECT_FALSE(one.size() > 2 && one.substr(one.size() - 2) == "/0" &&
                         std::find(kNotDoneAtFit.begin(), kNotDoneAtFit.end(), key) == kNotDoneAtFit.end())
                << "a fitted drawing listed: " << c.position << ", \"" << c.text << "\" at " << one;
            EXPECT_NE(std::find(crowdedSeen.begin(), crowdedSeen.end(), key), crowdedSeen.end())
                << "listed but not crowded: " << key;
        }
    }
}
