// Labels of the report's scaled drawings (the channel sketch on the first page, the small sketch of the
// capacity table, the bracket page and the reinforcement appendix's section and front view) printed with the
// report's own fonts: no label prints over another label, no line of the drawing (arrows, dimension lines and
// their ticks, edges, bolts and nuts) and no end dot or anchor circle reaches a label's glyphs, and the
// labels a reader needs are not thinned out. Each dimension's label stands beside the dimension it gives.

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ink_recorder.h"
#include "platform/printdoc/TextMarkup.h"
#include "qt/ReportOutput.h"
#include "qt/ReportRenderer.h"
#include "report/LongReport.h"
#include "report/LongReportScenarios.h"
#include "report/ReportBuilder.h"
#include "report/ReportBuilderSupport.h"
#include "texts/ReportTexts.h"

namespace {

using namespace reporttest;

// ---- where a label's glyphs print ----

struct Label {
    std::string text;
    QRectF ink;                                        // all its glyphs, page coordinates
    size_t drawn = std::numeric_limits<size_t>::max(); // its place in the page's drawing order
};

Label PrintedLabel(const printdoc::TextObject& t, double bandLeft, double bandTop) {
    InkRecorder recorder;
    {
        QPainter painter(&recorder);
        painter.translate(bandLeft, bandTop);
        paintReportText(painter, t, 1, 1);
    }
    QRectF all;
    for (const QRectF& r : recorder.runs)
        all = all.united(r);
    return {printdoc::plainText(printdoc::parseMarkup(t.text)), all};
}

// ---- what a drawing draws ----

// How far the glyphs of a label stand at least from a line or a dot.
constexpr double kClearance = 0.5;
// How far the glyphs of a drawing's label stand at least from the page's texts outside the drawing (the
// result line below the channel sketch, the chapter under the bracket drawing): closer, they read as
// touching.
constexpr double kTextGap = 2;
// How far the glyphs of a drawing's labels stand at least from each other: closer, neighbouring load
// labels read as one run of text.
constexpr double kLabelGap = 2;

struct Segment {
    double x0, y0, x1, y1;
    std::string what;
    size_t drawn;     // its place in the page's drawing order
    double width = 1; // the line's width
};

// True when the segment passes through the rectangle.
bool Crosses(const Segment& s, const QRectF& r) {
    return SegmentCrosses(s.x0, s.y0, s.x1, s.y1, r);
}

// True when the ellipse inscribed in `e` reaches into the rectangle. An outline (a bending mandrel's
// circle, not filled) reaches it only where the rectangle does not stand wholly inside it.
bool EllipseReaches(const QRectF& e, const QRectF& r, bool outline = false) {
    const double cx = e.center().x(), cy = e.center().y(), a = e.width() / 2, b = e.height() / 2;
    if (a <= 0 || b <= 0) return false;
    const auto inside = [&](double x, double y) {
        const double u = (x - cx) / a, v = (y - cy) / b;
        return u * u + v * v < 1;
    };
    if (!inside(std::clamp(cx, r.left(), r.right()), std::clamp(cy, r.top(), r.bottom()))) return false;
    return !outline || !(inside(r.left(), r.top()) && inside(r.right(), r.top()) &&
                         inside(r.left(), r.bottom()) && inside(r.right(), r.bottom()));
}

std::string Where(const QRectF& r) {
    std::ostringstream s;
    s << "(" << std::lround(r.left()) << ", " << std::lround(r.top()) << " - " << std::lround(r.right())
      << ", " << std::lround(r.bottom()) << ")";
    return s.str();
}

// Every label of the page's drawing that prints over another label, or that a line, an end dot or an
// anchor circle of the drawing reaches into. The drawing is what is placed on the page itself; the
// texts of the page's bands (the chapter under the bracket drawing, the result line under the channel
// sketch) count as labels too, so that no line of the drawing runs into them and no label of the
// drawing comes within kTextGap of them. A label's glyphs keep `clearance` clear of every line (beyond half
// its width) and every dot, so that none prints touching them. The filled member and channel areas
// are the ground the labels stand on; their outline counts where it is drawn in black.
// Objects placed at or below `drawingEnd` belong to something else than the drawing (the capacity table's
// own corner cell, whose axis titles stand beside its diagonal) and are left out.
std::vector<std::string> Clashes(const printdoc::Page& page, double drawingEnd, double clearance) {
    std::vector<Label> labels;
    std::vector<Segment> segments;
    std::vector<std::pair<QRectF, bool>> dots;     // with true for an outline
    std::vector<std::pair<size_t, QRectF>> covers; // filled rectangles, with their place in the order
    for (size_t i = 0; i < page.objects.size(); ++i) {
        const auto& o = page.objects[i];
        if (std::visit([](const auto& x) { return std::min(x.bounds.top, x.bounds.top + x.bounds.height); },
                       o) >= drawingEnd)
            continue;
        if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
            if (Label l = PrintedLabel(*t, 0, 0); !l.ink.isEmpty()) {
                l.drawn = i;
                labels.push_back(l);
            }
        } else if (const auto* l = std::get_if<printdoc::LineObject>(&o)) {
            if (l->color == printdoc::kWhite) continue;
            const printdoc::Rect& b = l->bounds;
            segments.push_back({b.left, b.top, b.left + b.width, b.top + b.height, "line", i, l->lineWidth});
        } else if (const auto* s = std::get_if<printdoc::ShapeObject>(&o)) {
            const QRectF r =
                QRectF(s->bounds.left, s->bounds.top, s->bounds.width, s->bounds.height).normalized();
            if (s->kind == printdoc::ShapeKind::Ellipse) {
                dots.emplace_back(r, !s->fill);
            } else {
                if (s->frameColor != printdoc::kWhite) {
                    segments.push_back({r.left(), r.top(), r.right(), r.top(), "frame", i});
                    segments.push_back({r.left(), r.bottom(), r.right(), r.bottom(), "frame", i});
                    segments.push_back({r.left(), r.top(), r.left(), r.bottom(), "frame", i});
                    segments.push_back({r.right(), r.top(), r.right(), r.bottom(), "frame", i});
                }
                if (s->fill) covers.emplace_back(i, r);
            }
        }
    }
    const size_t drawingLabels = labels.size();
    for (const auto& band : page.bands)
        for (const auto& o : band->objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o))
                if (Label l = PrintedLabel(*t, band->bounds.left, band->bounds.top); !l.ink.isEmpty())
                    labels.push_back(l);

    // A line that a filled area drawn later hides where the label stands does not print there.
    const auto hidden = [&](const Segment& s, const QRectF& label) {
        return std::any_of(covers.begin(), covers.end(), [&](const auto& c) {
            return c.first > s.drawn && c.second.contains(label.adjusted(-1, -1, 1, 1));
        });
    };
    std::vector<std::string> found;
    for (size_t i = 0; i < drawingLabels; ++i)
        for (size_t k = i + 1; k < labels.size(); ++k)
            if (const double gap = k < drawingLabels ? kLabelGap : kTextGap;
                labels[i].ink.adjusted(-gap, -gap, gap, gap).intersects(labels[k].ink))
                found.push_back("\"" + labels[i].text + "\" " + Where(labels[i].ink) + " on \"" +
                                labels[k].text + "\" " + Where(labels[k].ink));
    for (const Label& l : labels) {
        // A filled area drawn after the label (the next view's member) hides it.
        for (const auto& [drawn, area] : covers)
            if (drawn > l.drawn && area.intersects(l.ink)) {
                found.push_back("\"" + l.text + "\" " + Where(l.ink) + " under the filled area " +
                                Where(area));
                break;
            }
        const QRectF reach = l.ink.adjusted(-clearance, -clearance, clearance, clearance);
        for (const Segment& s : segments)
            if (const double e = -s.width / 2;
                Crosses(s, reach.adjusted(e, e, -e, -e)) && !hidden(s, l.ink)) {
                std::ostringstream m;
                m << "\"" << l.text << "\" " << Where(l.ink) << " on the " << s.what << " (" << s.x0 << ", "
                  << s.y0 << ") to (" << s.x1 << ", " << s.y1 << ")";
                found.push_back(m.str());
                break;
            }
        for (const auto& [d, outline] : dots)
            if (EllipseReaches(d, reach, outline)) {
                found.push_back("\"" + l.text + "\" " + Where(l.ink) + " on the dot " + Where(d));
                break;
            }
    }
    return found;
}

// ---- which length a dimension label gives ----

// How far along its dimension a label's glyphs may stand beyond the dimension's end dots: the drawing sets
// the label of a dimension shorter than the label (the channel height, a thin fixture) with its glyphs 4
// to 5 units past the end, and a line there may push it on by about a label's thickness (8); that close it
// still reads as that end's.
constexpr double kBesideTolerance = 13;

// Every dimension label of the page's drawing whose glyphs do not lie beside the dimension they give:
// along the dimension's direction (down a vertical one, across a horizontal one) the label's glyphs and
// the span between the dimension's two end dots overlap, within kBesideTolerance;
// a label standing farther off reads as the length of whatever it stands next to. A dimension label is a
// black text drawn right after its dimension's end dots. `checked` counts the labels looked at.
std::vector<std::string> StrayDimensionLabels(const printdoc::Page& page, double drawingEnd, int& checked) {
    std::vector<std::string> found;
    const auto dot = [&](size_t i) -> const printdoc::ShapeObject* {
        const auto* s = std::get_if<printdoc::ShapeObject>(&page.objects[i]);
        return s && s->kind == printdoc::ShapeKind::Ellipse ? s : nullptr;
    };
    for (size_t i = 2; i < page.objects.size(); ++i) {
        const auto* t = std::get_if<printdoc::TextObject>(&page.objects[i]);
        if (!t || t->font.color != printdoc::kBlack || t->bounds.top >= drawingEnd) continue;
        const printdoc::ShapeObject *a = dot(i - 2), *b = dot(i - 1);
        if (!a || !b) continue;
        const QRectF ink = PrintedLabel(*t, 0, 0).ink;
        if (ink.isEmpty()) continue;
        const double ax = a->bounds.left + a->bounds.width / 2, ay = a->bounds.top + a->bounds.height / 2;
        const double bx = b->bounds.left + b->bounds.width / 2, by = b->bounds.top + b->bounds.height / 2;
        const bool vertical = std::abs(by - ay) > std::abs(bx - ax);
        const double from = vertical ? std::min(ay, by) : std::min(ax, bx);
        const double to = vertical ? std::max(ay, by) : std::max(ax, bx);
        const double start = vertical ? ink.top() : ink.left(), end = vertical ? ink.bottom() : ink.right();
        ++checked;
        // How far the glyphs stand beyond the dimension's ends (0 where they overlap its span).
        const double off = std::max({0.0, from - end, start - to});
        if (off > kBesideTolerance) {
            std::ostringstream m;
            m << "\"" << t->text << "\" " << Where(ink) << " stands " << std::lround(off) << " beyond its "
              << (vertical ? "vertical" : "horizontal") << " dimension from " << std::lround(from) << " to "
              << std::lround(to);
            found.push_back(m.str());
        }
    }
    return found;
}

// ---- the capacity table below its small sketch ----

// Every object of the sketch above the capacity table (its labels' glyphs, its lines, dots and areas)
// that reaches down to within kTextGap of the table's top: the table's first row of framed cells, whose
// top rule and heading values the sketch must leave readable. The table's own corner cell (its lines
// start at the table's top left corner) is not the sketch's. `found` tells whether a table was found.
std::vector<std::string> SketchReachingTheTable(const printdoc::Page& page, bool& found) {
    double top = std::numeric_limits<double>::max(), left = top;
    for (const auto& band : page.bands)
        for (const auto& o : band->objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o);
                t && t->frame.top && t->frame.bottom && t->frame.left && t->frame.right) {
                top = std::min(top, band->bounds.top + t->bounds.top);
                left = std::min(left, band->bounds.left + t->bounds.left);
            }
    found = top < std::numeric_limits<double>::max();
    std::vector<std::string> reaching;
    if (!found) return reaching;
    for (const auto& o : page.objects) {
        std::string what;
        double bottom = 0;
        if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
            const Label l = PrintedLabel(*t, 0, 0);
            if (l.ink.isEmpty()) continue;
            what = "\"" + l.text + "\" " + Where(l.ink);
            bottom = l.ink.bottom();
        } else if (const auto* l = std::get_if<printdoc::LineObject>(&o)) {
            const printdoc::Rect& b = l->bounds;
            if (b.left == left && b.top == top) continue;
            what = "the line " + Where(QRectF(b.left, b.top, b.width, b.height).normalized());
            bottom = std::max(b.top, b.top + b.height) + l->lineWidth / 2;
        } else {
            const printdoc::Rect& b = std::get<printdoc::ShapeObject>(o).bounds;
            what = "the shape " + Where(QRectF(b.left, b.top, b.width, b.height).normalized());
            bottom = std::max(b.top, b.top + b.height);
        }
        if (bottom > top - kTextGap) {
            std::ostringstream m;
            m << what << " reaches down to " << bottom << ", the table starts at " << top;
            reaching.push_back(m.str());
        }
    }
    return reaching;
}

// ---- the positions ----

// The program's own measurer: the fonts the report prints with.
const printdoc::TextMeasurer& PrintedWidths() {
    static const QtDocumentOutput output;
    return output.measurer();
}

// 6050 mm with 31 anchors 200 apart and 50 loads 120 mm apart, each with tension and both shears: at
// the sketch's scale the loads stand a few units apart, far closer than their labels are wide.
void LongChannelFiftyLoads(Document& m) {
    m.input.channelLength = 6050;
    m.input.anchorCountPerProfile[1] = 31;
    m.derived.anchorSpacingPerProfile[1] = 200;
    m.input.loadArrangement = 3;
    m.input.loadCount = 50;
    for (int j = 1; j <= 50; ++j) {
        m.input.loadX[j] = 100 + 120 * static_cast<float>(j - 1);
        m.input.loadNg[j] = 1.4f;
        m.input.loadNq[j] = 0;
        m.input.loadNEdPerProfile[1][j] = 2;
        m.input.loadVyEd[j] = 1;
        m.input.loadVxEd[j] = 0.5f;
    }
}

// Hanger stirrups and calculated edge bars at the anchor against the near C1,1 edge.
void HangersAndEdgeBars(Document& m) {
    m.input.designRule = 1;
    m.input.edgeDistanceC11 = 60;
    m.input.edgeC11Present = 1;
    m.input.tensionReinforcementEnabled = 1;
    m.input.edgeReinforcementKind = 3;
    m.input.loadNq[1] = 12;
    m.input.loadVyEd[1] = 9;
}

// The capacity table of the position's profile, with axes as a search leaves them.
void PrintCapacityTable(ReportBuilder& builder) {
    Document& m = builder.model;
    builder.engine.frame.reportTableMode = 1;
    m.design.capacity.storedTableCount = 1;
    m.design.capacity.tableType = 1;
    m.design.capacity.tableStepCount = 20;
    for (size_t s = 0; s <= 20; ++s) {
        m.design.capacity.tableNdValues[1][s] = 0.3f * static_cast<float>(s);
        m.design.capacity.tableVydValues[1][s] = 0.375f * static_cast<float>(s);
    }
    builder.BuildUtilisationTableReport();
}

// A little above where the capacity table starts on its page (its corner cell, at 646): the sketch ends
// higher.
constexpr double kCapacityTableTop = 640;

struct Position {
    const char* name;
    std::function<void(Document&)> setup;
    std::vector<std::string> kept; // labels that stay, however crowded the drawing
    bool capacityTable = false;
    int drawnPages = 1;    // 2 with the bracket page
    bool appendix = false; // the last page, the reinforcement appendix, is drawn too
    // Labels of the appendix's drawings that stay (once or more: the front view repeats them at each
    // anchor).
    std::vector<std::string> keptInAppendix = {};
    std::function<void(ReportPanelValues&)> panel = [](ReportPanelValues&) {};
};

// How far the bracket page's labels keep from its lines and dots: two units, as the sketch's labels keep
// from each other (closer, at 110 dpi they print touching them).
constexpr double kBracketClearance = 2;

struct Printed {
    std::unique_ptr<Document> m;
    printdoc::PrintDocument doc;
    ReportPageEngine engine{doc, &PrintedWidths()};
    ReportPanelValues panel = GermanPanel();
    ReportSlotReader de = reportTableReader(0);

    explicit Printed(const Position& p) : m(Calculated(Scenario{p.name, p.setup})) {
        p.panel(panel);
        m->geometry.captionFrontView = " Vorderansicht ";
        m->geometry.captionTopView = " Draufsicht ";
        engine.frame.dateCaption = "Datum";
        engine.frame.dateText = "14.12.2026";
        engine.frame.programVersion = "1.2.2.1";
        ReportBuilder builder{engine, *m, panel, de};
        builder.words = reportWords(0);
        engine.layout.chapterCounter = 0;
        if (p.capacityTable)
            PrintCapacityTable(builder);
        else
            LongReport(builder).BuildLongReport();
        // QORVANE_SKETCH_PDF_DIR=folder keeps each printed position as a PDF, for a look by eye.
        if (const char* dir = std::getenv("QORVANE_SKETCH_PDF_DIR")) {
            std::string file = p.name;
            for (char& c : file)
                if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
            exportReportPdf(doc, QString::fromStdString(std::string(dir) + "/" + file + ".pdf"));
        }
    }
};

// Each drawing of the report, printed through the report itself: the long report's first page (the
// channel sketch) and, with a bracket, its second page (the bracket's top view and section), and the
// capacity table's page with its small sketch.
TEST(SketchLabels, ClearOfEachOtherAndOfTheLines) {
    const std::vector<Position> positions = {
        {"default", [](Document&) {}, {"150", "100", "25", "125", "hef=45", "Vyd1=3.00kN", "Nd1=4.00kN"}},
        // The loads stand closer than their labels are thick: every other load's labels are left out,
        // never the first, the last or the governing load's.
        {"6050 mm, 50 loads",
         LongChannelFiftyLoads,
         {"6050", "240", "32", "15", "hef=45", "10", "Vyd1=1.00kN", "Vyd50=1.00kN", "Nd1=2.00kN",
          "Nd50=2.00kN"}},
        {"6050 mm, 50 loads, load 26 governing",
         [](Document& m) {
             LongChannelFiftyLoads(m);
             m.input.loadNEdPerProfile[1][26] = 6;
             m.input.loadNg[26] = 4.2f;
             m.input.loadVyEd[26] = 3;
         },
         {"6050", "Vyd1=1.00kN", "Vyd26=3.00kN", "Vyd50=1.00kN", "Nd1=2.00kN", "Nd26=6.00kN", "Nd50=2.00kN"}},
        // With a near edge, hanger stirrups, calculated edge bars and fatigue: the load range labels
        // beside the tension labels.
        {"6050 mm, 50 loads, c1,1 = 80, hangers, fatigue",
         [](Document& m) {
             LongChannelFiftyLoads(m);
             m.input.edgeDistanceC11 = 80;
             m.input.edgeC11Present = 1;
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
             m.input.fatigueEnabled = 1;
             m.input.fatigueCycles = 1000000;
             m.input.fatigueLoadRange = 1.0f;
             m.input.gammaFFat = 1.0f;
         },
         {"6050", "80", "Vyd1=1.00kN", "Vyd50=1.00kN", "Nd1=2.00kN", "Nd50=2.00kN"}},
        // Welded bars with hooks beside four anchors: bars and bends run where the V_y labels stand.
        {"welded bars",
         [](Document& m) {
             m.input.channelLength = 450;
             m.input.anchorCountPerProfile[1] = 4;
             m.derived.anchorSpacingPerProfile[1] = 133;
             m.input.loadArrangement = 4;
             m.input.loadCount = 2;
             m.input.loadX[1] = m.input.gridLoadX[1] = 150;
             m.input.loadX[2] = m.input.gridLoadX[2] = 300;
             m.input.loadVyEd[2] = m.input.loadVyEd[1];
             m.input.loadVxEd[2] = 2;
             m.input.edgeC21Present = 1;
             m.input.edgeC12Present = 1;
             m.input.edgeReinforcementKind = 4;
             m.input.shearBarDiameters[1] = 8;
             m.input.shearLegLengths[1] = 120;
             m.derived.weldedRebarLengthPerProfile[1] = 90;
             m.input.shearStirrupForms[1] = 1;
             m.input.shearStirrupCounts[1] = 2;
         },
         {"450", "Vyd1=3.00kN", "Vyd2=3.00kN"}},
        // The member's edge 60 mm beside the channel: the V_y arrow runs from the channel to the edge,
        // and the room under the channel, where its label stands, is the edge distance's dimension.
        {"edge C1,1 = 60",
         [](Document& m) {
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
         },
         {"60", "150", "Vyd1=3.00kN", "Nd1=4.00kN"}},
        {"short channel",
         [](Document& m) {
             m.input.channelLength = 100;
             m.derived.anchorSpacingPerProfile[1] = 50;
             m.input.loadX[1] = 50;
         },
         {"100", "50", "hef=45", "Vyd1=3.00kN", "Nd1=4.00kN"}},
        {"bracket variant 1",
         [](Document& m) { m.input.bracketVariant = 1; },
         {"1", "2", "Nd = 4.00kN"},
         false,
         2},
        // The bracket at the slab's front face: the tension label under its arrow and the fixture's
        // thickness above its dimension's end dots stand two units clear of them.
        {"bracket variant 2",
         [](Document& m) { m.input.bracketVariant = 2; },
         {"1", "2", "Nd = 4.00kN"},
         false,
         2},
        {"bracket variant 3",
         [](Document& m) { m.input.bracketVariant = 3; },
         {"1", "2", "Nd = 4.00kN", "Mzd = 0.00kNm"},
         false,
         2},
        {"capacity table", [](Document&) {}, {"150", "hef=45", "10", "15", "32", "25", "Vyd", "Nd"}, true},
        // At this scale the depth view's dimension labels stand side by side left of the view, each
        // level with its own dimension.
        {"capacity table, 6050 mm, 50 loads",
         LongChannelFiftyLoads,
         {"6050", "240", "32", "15", "hef=45", "10"},
         true},
        // The reinforcement appendix: section and front view with their dimensions (e1, b, l1, the
        // channel height and the anchor length) among the stirrups and bars.
        {"hanger stirrups + edge bars",
         HangersAndEdgeBars,
         {},
         false,
         1,
         true,
         {"d", "e<sub>1</sub>", "b", "e<sub>s</sub>", "z", "l<sub>0</sub>", "l<sub>1</sub>", "15", "32"},
         // Plugged bars, as the edge reinforcement window starts.
         [](ReportPanelValues& v) { v.steckerBu = true; }},
        {"two hooked hanger stirrups + two plugged edge bars",
         [](Document& m) {
             HangersAndEdgeBars(m);
             m.input.tensionStirrupCounts[1] = 2;
             m.input.tensionStirrupForms[1] = 1;
             m.input.shearStirrupCounts[1] = 2;
         },
         {},
         false,
         1,
         true,
         {"d", "e<sub>1</sub>", "b", "e<sub>s</sub>", "z", "l<sub>0</sub>", "l<sub>1</sub>", "15", "32"},
         [](ReportPanelValues& v) {
             v.steckerBu = true;
             v.bugelform2Index = 1;
         }},
        {"hanger stirrups",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.tensionReinforcementEnabled = 1;
             m.input.loadNq[1] = 12;
         },
         {},
         false,
         1,
         true,
         {"d", "e<sub>1</sub>", "15", "32"}},
        {"closed edge stirrups",
         [](Document& m) {
             m.input.designRule = 1;
             m.input.edgeDistanceC11 = 60;
             m.input.edgeC11Present = 1;
             m.input.edgeDistanceC12 = 300;
             m.input.edgeC12Present = 1;
             m.input.edgeReinforcementKind = 3;
             m.input.closedEdgeStirrups = 1;
             m.input.loadVyEd[1] = 9;
         },
         {},
         false,
         1,
         true,
         {"d", "e<sub>1</sub>", "15", "32"}},
    };
    for (const Position& p : positions) {
        SCOPED_TRACE(p.name);
        const Printed r(p);
        ASSERT_GE(r.doc.pageCount(), p.drawnPages + (p.appendix ? 1 : 0));
        std::vector<int> drawn;
        for (int i = 0; i < p.drawnPages; ++i)
            drawn.push_back(i);
        if (p.appendix) drawn.push_back(r.doc.pageCount() - 1);
        std::vector<std::string> printed;
        for (const int i : drawn) {
            const printdoc::Page& page = r.doc.page(i);
            for (const auto& o : page.objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o)) printed.push_back(t->text);
            for (const std::string& c :
                 Clashes(page, p.capacityTable ? kCapacityTableTop : page.printableHeight(),
                         i == 1 ? kBracketClearance : kClearance))
                ADD_FAILURE() << p.name << ", " << page.name << ": " << c;
            if (p.capacityTable) {
                bool table = false;
                for (const std::string& c : SketchReachingTheTable(page, table))
                    ADD_FAILURE() << p.name << ", " << page.name << ": " << c;
                EXPECT_TRUE(table) << "the capacity table is found";
            }
            if (p.appendix && i == r.doc.pageCount() - 1) continue;
            int checked = 0;
            for (const std::string& c : StrayDimensionLabels(
                     page, p.capacityTable ? kCapacityTableTop : page.printableHeight(), checked))
                ADD_FAILURE() << p.name << ", " << page.name << ": " << c;
            EXPECT_GE(checked, 4) << page.name << ": the dimension labels are found";
        }
        for (const std::string& text : p.kept)
            EXPECT_EQ(std::count(printed.begin(), printed.end(), text), 1) << text;
        if (!p.appendix) continue;
        std::vector<std::string> appendixLabels;
        for (const auto& band : r.doc.page(r.doc.pageCount() - 1).bands)
            for (const auto& o : band->objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o)) appendixLabels.push_back(t->text);
        for (const std::string& text : p.keptInAppendix)
            EXPECT_GE(std::count(appendixLabels.begin(), appendixLabels.end(), text), 1) << text;
    }
}

// Thinned out, the labels left of a crowded row each stand at their own load's arrow or just beside it
// (where a dimension text takes the place under the arrow), never drifting along the row to the place
// of another load: along the channel the 50 loads stand evenly, so a label's place less its load's
// share of the row is the same for every label, within a pitch and a half.
TEST(SketchLabels, CrowdedLoadLabelsStandAtTheirOwnArrows) {
    const Printed r(Position{"6050 mm, 50 loads", LongChannelFiftyLoads, {}});
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (const std::string name : {"Vyd", "Nd"}) {
        SCOPED_TRACE(name);
        std::vector<std::pair<int, double>> row; // load number, ink centre across the page
        for (const auto& o : r.doc.page(0).objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o);
                t && t->text.rfind(name, 0) == 0 &&
                std::isdigit(static_cast<unsigned char>(t->text[name.size()])))
                row.emplace_back(std::stoi(t->text.substr(name.size())),
                                 PrintedLabel(*t, 0, 0).ink.center().x());
        std::sort(row.begin(), row.end());
        ASSERT_GE(row.size(), 3u);
        EXPECT_EQ(row.front().first, 1);
        EXPECT_EQ(row.back().first, 50);
        EXPECT_LT(row.size(), 50u) << "the crowded row is thinned out";
        std::vector<double> steps, offsets;
        for (size_t k = 1; k < row.size(); ++k)
            steps.push_back((row[k].second - row[k - 1].second) / (row[k].first - row[k - 1].first));
        const double pitch = median(steps);
        ASSERT_GT(pitch, 0);
        for (const auto& [j, x] : row)
            offsets.push_back(x - j * pitch);
        const double offset = median(offsets);
        for (const auto& [j, x] : row)
            EXPECT_NEAR(x, offset + j * pitch, 1.5 * pitch) << name << j;
    }
}

// The depth view's dimensions (member thickness, channel height, anchor length, effective depth, stand-off
// and fixture) stand a few units apart at the left of the view; the smaller the scale, the more their
// labels crowd each other and are moved. At every scale, in the long report and above the capacity table,
// each label stays beside its own dimension, none is left out, and none prints over another or a line.
// A thick member makes the sketch tall, a stand-off lengthens the tension arrows below it: above the
// capacity table nothing of the sketch reaches the table; a thin member brings the face view's load
// labels close to the depth view's dimensions, and still none of them prints over a line.
TEST(SketchLabels, DepthDimensionLabelsBesideTheirDimensionsAtEveryScale) {
    for (const float length : {300.f, 800.f, 1500.f, 2500.f, 4000.f, 6050.f})
        for (const float thickness : {100.f, 240.f, 600.f})
            for (const bool table : {false, true})
                for (const float standoff : {0.f, 35.f}) {
                    const std::string name = std::to_string(static_cast<int>(length)) + " mm, member " +
                                             std::to_string(static_cast<int>(thickness)) + " mm" +
                                             (table ? ", capacity table" : "") + ", stand-off " +
                                             std::to_string(static_cast<int>(standoff));
                    SCOPED_TRACE(name);
                    const Printed r(Position{
                        name.c_str(),
                        [&](Document& m) {
                            LongChannelFiftyLoads(m);
                            m.input.channelLength = length;
                            m.input.anchorCountPerProfile[1] = std::max(2, static_cast<int>(length / 200));
                            m.input.loadCount = std::clamp(static_cast<int>((length - 200) / 120), 1, 50);
                            m.input.standoffDistance = standoff;
                            m.input.memberThickness = thickness;
                        },
                        {},
                        table});
                    const printdoc::Page& page = r.doc.page(0);
                    const double end = table ? kCapacityTableTop : page.printableHeight();
                    int checked = 0;
                    for (const std::string& c : StrayDimensionLabels(page, end, checked))
                        ADD_FAILURE() << c;
                    EXPECT_GE(checked, 5) << "the dimension labels are found";
                    for (const std::string& c : Clashes(page, end, kClearance))
                        ADD_FAILURE() << c;
                    if (table) {
                        bool found = false;
                        for (const std::string& c : SketchReachingTheTable(page, found))
                            ADD_FAILURE() << c;
                        EXPECT_TRUE(found) << "the capacity table is found";
                    }
                    std::vector<std::string> printed, turned;
                    for (const auto& o : page.objects)
                        if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
                            printed.push_back(t->text);
                            if (t->rotation == 90 && t->font.color == printdoc::kBlack)
                                turned.push_back(t->text);
                        }
                    std::vector<std::string> depth = {"15", "32", "hef=45", "10"};
                    if (standoff > 0) depth.push_back("35");
                    for (const std::string& text : depth)
                        EXPECT_EQ(std::count(printed.begin(), printed.end(), text), 1) << text;
                    // The member's thickness: a load's distance along the channel may read the same.
                    const std::string d = std::to_string(static_cast<int>(thickness));
                    EXPECT_EQ(std::count(turned.begin(), turned.end(), d), 1) << d;
                }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
