/*
 * Writes one appendix page on the reinforcement: a list of values at the left, a section view
 * beside it, and a front view with its caption below. AppendixWriter carries the page state and
 * works on the engine's shared layout, whose cursor places the text. The steps run in a fixed
 * order: new page, list, shortening for the section, section drawing, top of the front view,
 * shortening for the front view, caption, front view drawing. The drawings take a ViewInput whose
 * dimensions are cut to fit the page, while the list prints the values from the model.
 */
#include "report/ReinforcementAppendix.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/ViewInput.h"
#include "report/LongReportKit.h"
#include "report/ReinforcementSketch.h"
#include "report/ReportBuilder.h"
#include "report/ReportDrawing.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using namespace longreport_kit;

namespace {

constexpr const char* kLessOrEqual = "\xE2\x89\xA4"; // U+2264
constexpr const char* kDiameter = "\xC3\x98";        // U+00D8
constexpr float kSectionTop = 120;
constexpr float kSectionLeft = 300;
// The front view's caption stands this far above the view.
float CaptionHeight(int32_t F) {
    // With the base font size 8 this gives 80 + 28 = 108. FrontViewTop reserves this height and
    // WriteFrontCaption subtracts it again, so both must use the same function.
    return 80.0f + 3.5f * static_cast<float>(F);
}

// The appendix's page state and the small writing helpers its steps share.
struct AppendixWriter {
    // The writer holds references, so the builder must outlive it. Writing to l changes the
    // engine's own layout directly.
    ReportBuilder& b;
    const Document& m;
    ReportPageEngine& engine;
    ReportLayout& l;
    const int32_t p;
    const char sep;
    // Zero until StartPage copies them from the layout; a memo written earlier would get height 0.
    int32_t F = 0, G = 0, L = 0;
    // Set by WriteList. ShortenForSection reads edge and WriteFrontCaption reads both, so the list
    // has to be written first.
    bool tension = false, edge = false;

    explicit AppendixWriter(ReportBuilder& builder)
        : b(builder), m(builder.model), engine(builder.engine), l(builder.engine.layout),
          p(builder.model.input.profileIndex), sep(builder.panel.decimalSeparator()) {}

    // Fills the layout's memo fields and then lets the engine add the memo from them. The height
    // follows the base size F and not the size passed in: F = 8 gives 20 even for a text of size
    // 10.
    void memo(int32_t left, int32_t top, int32_t size, const std::string& text, bool bold = false) {
        l.memoLeft = left;
        l.memoTop = top;
        l.fontSize = size;
        l.fontName = "Arial";
        l.memoText = text;
        l.memoHeight = static_cast<int32_t>(2.5 * F);
        l.memoWidth = engine.currentPageWidth();
        if (bold)
            engine.AddBoldMemo();
        else
            engine.AddMemo();
    }
    // A symbol with its value text, on the current line.
    void values(const std::string& symbol, const std::string& value) {
        // The symbol is two sizes larger than its value and is raised by 2 to sit level with it.
        memo(L + 10, l.cursorY - 2, F + 2, symbol);
        memo(L + 25, l.cursorY, F, value);
    }
    void nextLine() { l.cursorY += F + G; }
    std::string mm(float v, int decimals) const { return reportF(v, 5, decimals, sep) + " mm"; }

    void StartPage();
    int32_t WriteList();
    void ShortenForSection(ViewInput& drawn, bool validProfile, size_t ps) const;
    float FrontViewTop(const ViewInput& drawn, int32_t lastListLine) const;
    int32_t ShortenForFrontView(ViewInput& drawn, float frontTop, bool validProfile, size_t ps);
    void WriteFrontCaption();
};

// Always a new page, with the footer notices.
void AppendixWriter::StartPage() {
    // The cursor is set this far down so that BreakPageIfFull finds the page full. F, G and L are
    // read only after the break.
    l.cursorY = 900;
    l.labelBandOffset = 100;
    l.baseFontSize = 8;
    l.footerReserve = 30;
    engine.BreakPageIfFull();
    F = l.baseFontSize;
    G = l.lineGap;
    L = l.leftMargin;
}

// The list of the reinforcement's values; returns the list's last line.
int32_t AppendixWriter::WriteList() {
    memo(L, l.cursorY, F + 2, b.text(1038));
    memo(static_cast<int32_t>(kSectionLeft), l.cursorY, F + 2, m.geometry.captionSectionView, true);
    tension = m.input.tensionReinforcementEnabled == 1;
    edge = m.input.edgeReinforcementKind == 3;
    // Counts only the kinds that are switched on. With one tension stirrup and one edge stirrup n
    // is 2, so the line for b appears as well; with n = 1 only e1 is printed, and with 0 this
    // whole group is left out.
    float n = tension ? at(m.input.tensionStirrupCounts, p) : 0.0f;
    if (edge) n += at(m.input.shearStirrupCounts, p);
    if (n > 0) {
        // The gap of 2 below the caption is added once: before the tension heading if there is
        // one, otherwise before the e1 line.
        int32_t extra = 2;
        if (tension) {
            l.cursorY += F + G + 2;
            memo(L, l.cursorY, F, b.text(1039));
            extra = 0;
        }
        l.cursorY = l.cursorY + F + G + extra;
        values("e<sub>1</sub>",
               std::string(" ") + kLessOrEqual + " " + reportF(m.input.reinforcementE1, 6, 0, sep) + " mm");
        if (n > 1) {
            nextLine();
            // The limit for b is twice e1: e1 = 50 prints 50 mm for e1 and 100 mm for b.
            values("b", std::string(" ") + kLessOrEqual + " " +
                            reportF(2 * m.input.reinforcementE1, 6, 0, sep) + " mm");
        }
        if (tension) {
            nextLine();
            memo(L + 6, l.cursorY - 2, F,
                 b.text(822) + kDiameter + reportF(at(m.input.tensionStirrupDiameters, p), 5, 0, sep));
        }
    }
    if (edge) {
        nextLine();
        memo(L, l.cursorY, F, b.text(1040));
        const float es = at(m.design.results.esEdgeReinforcement, p),
                    z = at(m.design.results.zEdgeReinforcement, p);
        // es and z are printed only when positive, so a zero result leaves no empty line in the
        // list.
        if (es > 0) {
            nextLine();
            values("e<sub>s</sub>", " = " + mm(es, 1));
        }
        if (z > 0) {
            nextLine();
            values("z", " = " + mm(z, 1));
        }
        nextLine();
        values("C", " = " + mm(m.input.concreteCover, 0));
        nextLine();
        values("l<sub>1</sub>", " = " + mm(at(m.design.results.overlapStartPerProfile, p), 0));
        if (b.panel.RB_SteckerBuChecked()) {
            nextLine();
            // l0 is the rest of the leg beyond l1: a leg of 400 with an overlap start of 120
            // prints l0 = 280 mm.
            values("l<sub>0</sub>",
                   " = " + mm(at(m.input.shearLegLengths, p) - at(m.design.results.overlapStartPerProfile, p),
                              0));
        }
        nextLine();
        memo(L + 6, l.cursorY - 2, F,
             b.text(822) + kDiameter + reportF(at(m.input.shearBarDiameters, p), 5, 0, sep));
    }
    // The caller moves the cursor back up for the section, so this return value is what later
    // keeps the front view clear of the list.
    return l.cursorY;
}

// The section is drawn from a copy with the thickness and edges shortened to the page.
void AppendixWriter::ShortenForSection(ViewInput& drawn, bool validProfile, size_t ps) const {
    if (validProfile) ComputeReinforcementGeometry(drawn);
    const float width =
        engine.pageHeaderBand
            ? static_cast<float>(engine.pageHeaderBand->bounds.left + engine.pageHeaderBand->bounds.width)
            : static_cast<float>(engine.currentPageWidth());
    // Room to the right of kSectionLeft. The right edge is that of the header band if there is
    // one, otherwise the page width.
    const float available = width - l.rightReserve - kSectionLeft;
    if (drawn.input.memberThickness > available) {
        drawn.input.memberThickness = available;
        if (validProfile) {
            // The leg is only capped at the available width, whereas z is scaled with the
            // thickness: z = 40 in a member of 500 shown as 250 becomes 20. The ratio uses the
            // model's thickness because the drawn one is already overwritten.
            drawn.input.tensionLegLengths[ps] = std::min(drawn.input.tensionLegLengths[ps], available);
            drawn.zEdgeReinforcement[ps] =
                m.design.results.zEdgeReinforcement[ps] * available / m.input.memberThickness;
        }
    }
    const bool closed = edge && m.input.closedEdgeStirrups == 1;
    float part11 = m.input.edgeDistanceC11 - m.input.concreteCover;
    // For a closed stirrup both parts are edge distance minus cover. Otherwise part12 is the leg
    // beyond the overlap start, and only this part shrinks with the edge.
    float part12 = closed ? m.input.edgeDistanceC12 - m.input.concreteCover
                          : at(m.input.shearLegLengths, p) - at(m.design.results.overlapStartPerProfile, p);
    const float limit = m.geometry.drawingEdgeDistanceLimit;
    if (m.input.edgeDistanceC11 > limit) {
        drawn.input.edgeDistanceC11 = limit;
        part11 = part11 * limit / m.input.edgeDistanceC11;
    }
    if (m.input.edgeDistanceC12 > limit) {
        drawn.input.edgeDistanceC12 = limit;
        part12 = part12 * limit / m.input.edgeDistanceC12;
    }
    // Puts the leg together again from its shortened parts. An open leg of 900 with overlap start
    // 200 has part12 = 700; C12 = 1000 cut to a limit of 500 makes that 350, and the drawn leg
    // 550.
    if (validProfile)
        drawn.input.shearLegLengths[ps] =
            closed ? part12 + part11 : part12 + m.design.results.overlapStartPerProfile[ps];
}

// The front view goes below the section, and at least a line below the list with its caption.
float AppendixWriter::FrontViewTop(const ViewInput& drawn, int32_t lastListLine) const {
    // Needs the edge distances as shortened for the section, so it must run before
    // ShortenForFrontView restores them. With distances of 200 each and the cursor at 120 the view
    // starts at 580, unless the list reaches lower.
    float frontTop =
        drawn.input.edgeDistanceC12 + drawn.input.edgeDistanceC11 + static_cast<float>(l.cursorY) + 60;
    frontTop = std::max(frontTop, static_cast<float>(lastListLine + F + G) + CaptionHeight(F));
    return frontTop;
}

// The front view from the real values, its thickness shortened to the rest of the page;
// returns 1 when the thickness was shortened.
int32_t AppendixWriter::ShortenForFrontView(ViewInput& drawn, float frontTop, bool validProfile, size_t ps) {
    // Undoes the section's shortening first, since the front view has its own limits.
    drawn.input.edgeDistanceC11 = m.input.edgeDistanceC11;
    drawn.input.edgeDistanceC12 = m.input.edgeDistanceC12;
    drawn.input.memberThickness = m.input.memberThickness;
    drawn.input.tensionLegLengths = m.input.tensionLegLengths;
    drawn.input.shearLegLengths = m.input.shearLegLengths;
    drawn.zEdgeReinforcement = m.design.results.zEdgeReinforcement;
    const float height = 890 - frontTop;
    int32_t frontShortened = 0;
    if (drawn.input.memberThickness > height) {
        frontShortened = 1;
        drawn.input.memberThickness = height;
        if (validProfile)
            drawn.input.tensionLegLengths[ps] = std::min(drawn.input.tensionLegLengths[ps], height);
    }
    // Both distances shrink by one factor, so their proportion is kept: 300 and 200 give a scale
    // of 0.5 and are drawn as 150 and 100. The factor stays in the layout; without shortening it
    // keeps the 1 set by the caller.
    if (drawn.input.edgeDistanceC21 + drawn.input.edgeDistanceC22 > 250) {
        l.sketchEdgeScale = 250 / (drawn.input.edgeDistanceC21 + drawn.input.edgeDistanceC22);
        drawn.input.edgeDistanceC21 *= l.sketchEdgeScale;
        drawn.input.edgeDistanceC22 *= l.sketchEdgeScale;
    }
    return frontShortened;
}

// The front view's caption; a caption too long for the sheet (French) goes on in a second
// line below it.
void AppendixWriter::WriteFrontCaption() {
    std::string caption = m.geometry.captionFrontView;
    if (tension || edge) {
        // The colon and brackets of the report's language: a full-width colon (Chinese) takes
        // full-width brackets and no blank after it.
        const std::string& colon = b.words.captionColon;
        // In UTF-8 the last byte of a non-ASCII character is at least 0x80. The cast is needed
        // because char may be signed, and the empty test because back() needs a character.
        const bool fullWidth = !colon.empty() && static_cast<unsigned char>(colon.back()) >= 0x80;
        caption = captionWithColon(caption, colon) + (fullWidth ? "\xEF\xBC\x88" : " (");
        if (tension) caption += b.text(1041);
        if (tension && edge) caption += " + ";
        if (edge) caption += b.text(1042);
        // Drops blanks left at the end of the kind texts, so that none stands before the
        // full-width closing bracket.
        if (fullWidth) caption.erase(caption.find_last_not_of(' ') + 1);
        caption += fullWidth ? "\xEF\xBC\x89" : ")";
    }
    const int32_t captionTop =
        static_cast<int32_t>(std::trunc(static_cast<float>(l.cursorY) - CaptionHeight(F)));
    // Lines are broken for the same left edge, size and bold face that the memos below use; change
    // them together or the breaks no longer fit. The lines stand 2 * F apart, 16 for F = 8.
    const std::vector<std::string> captionLines = b.linesWithin(L, caption, F + 2, true);
    for (size_t i = 0; i < captionLines.size(); ++i)
        memo(L, captionTop + static_cast<int32_t>(i) * 2 * F, F + 2, captionLines[i], true);
}

} // namespace

void WriteReinforcementAppendix(ReportBuilder& b) {
    AppendixWriter w(b);
    ReportLayout& l = w.l;
    w.StartPage();
    const int32_t lastListLine = w.WriteList();

    // These factors live in the shared layout, so values set earlier would otherwise carry over
    // into these drawings.
    l.reinforcementSketchScale = 1;
    l.sketchBarLengthFactor = 1;
    l.sketchEdgeScale = 1;
    ViewInput drawn(b.model);
    const bool validProfile = w.p >= 1 && w.p <= kProfileCount; // otherwise the drawings refuse
    // Index 0 is only a placeholder: the shortening steps touch the per-profile arrays at ps only
    // when validProfile is true.
    const auto ps = static_cast<size_t>(validProfile ? w.p : 0);
    w.ShortenForSection(drawn, validProfile, ps);

    l.cursorY = static_cast<int32_t>(kSectionTop);
    ReportDrawing drawing(b.engine, drawn, 1, w.sep);
    ReinforcementSketch sketch(drawing, b.panel);
    sketch.DrawReinforcementSection(kSectionTop, kSectionLeft);

    const float frontTop = w.FrontViewTop(drawn, lastListLine);
    const int32_t frontShortened = w.ShortenForFrontView(drawn, frontTop, validProfile, ps);
    // WriteFrontCaption and the front view both take their position from this cursor, so it must
    // be set before either.
    l.cursorY = static_cast<int32_t>(std::trunc(frontTop));
    w.WriteFrontCaption();
    sketch.DrawReinforcementFrontView(frontShortened, static_cast<float>(l.cursorY), static_cast<float>(w.L));
}
