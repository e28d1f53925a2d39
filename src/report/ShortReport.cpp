// The short report: the input data, the loads, the decisive anchor's and load point's
// verifications, the summary and the closing notes.
#include "report/ReportBuilder.h"

#include <cmath>
#include <string>

#include "model/Document.h"
#include "model/RulesPlacement.h"
#include "report/ReportBuilderKit.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using reportbuilder_kit::at;
using reportbuilder_kit::kPlusMinus;
using reportbuilder_kit::kSquared;

namespace {

// Character 163 of the Symbol font: the less-or-equal sign of the verification lines.
constexpr const char* kSymbolLessOrEqual = " \xC2\xA3";

} // namespace

// Prints one text at an offset from the left margin and from the cursor, without moving the cursor
// itself. Width, height and font size are whatever the layout holds, so callers set them first.
// The font goes back to Arial at the end, which keeps a Symbol character from affecting the next
// text.
void ReportBuilder::memo(int32_t offset, const std::string& s, bool bold, int32_t topOffset,
                         const char* font) {
    ReportLayout& l = engine.layout;
    l.memoLeft = l.leftMargin + offset;
    l.memoTop = l.cursorY + topOffset;
    l.fontName = font;
    l.memoText = s;
    if (bold)
        engine.AddBoldMemo();
    else
        engine.AddMemo();
    l.fontName = "Arial";
}

// Leaves its width, height and font size in the layout. With a base size of 10 that is a height of
// 20 and a size of 12, so callers set fontSize again before they print normal text.
void ReportBuilder::heading(const std::string& s) {
    ReportLayout& l = engine.layout;
    l.memoWidth = engine.currentPageWidth();
    l.memoHeight = 2 * l.baseFontSize;
    l.fontSize = l.baseFontSize + 2;
    memo(0, s, true);
}

// Prints one verification on one line: name, utilisation, action, comparison sign and resistance.
// The resistance is not looked up but calculated back from action and utilisation: 12 kN at beta
// 0.6 gives 12 / 0.6 = 20 kN. beta is a fraction, not a percentage.
void ReportBuilder::checkLine(const std::string& name, const std::string& betaLabel, float beta,
                              const std::string& actionLabel, float action, bool absoluteForCheck,
                              bool printAbsolute, const std::string& resistanceLabel, bool bending) {
    memo(0, name);
    memo(300, betaLabel);
    // Without a printable utilisation or action the replacement text stands in the ratio column
    // and the rest of the line stays empty.
    if (!isPrintableResult(beta) || !isPrintableResult(action)) {
        memo(333, text(766));
        return;
    }
    // Comparing and printing treat the sign separately. A shear of -5 with absoluteForCheck set
    // and printAbsolute not set is compared as 5 but printed with its minus.
    const float a = absoluteForCheck ? std::fabs(action) : action;
    // A utilisation of zero or less gives a resistance of 0 and avoids the division.
    const float r = beta <= 0 ? 0.0f : a / beta;
    const std::string shown = bending ? F0(action) : F2(printAbsolute ? std::fabs(action) : action);
    const std::string ratio = "= " + percent(beta) + " %";
    memo(333, ratio);
    memo(afterRatio(ratio), actionLabel + shown + (bending ? " Nm " : " kN "));
    // For a positive action this says whether beta is at most 1: 12 kN at 0.6 gives 12 against 20,
    // at 1.5 it gives 12 against 8 and prints ">".
    if (a <= r)
        memo(480, kSymbolLessOrEqual, false, 0, "Symbol");
    else
        memo(480, " >");
    memo(500, resistanceLabel);
    // Resistances below 10 get two more blanks, which brings their digits roughly under those of
    // larger values.
    memo(540, std::string(r < 10 ? "=   " : "= ") + (bending ? F0(r) : F2(r)) + (bending ? " Nm" : " kN"));
}

int32_t ReportBuilder::afterRatio(const std::string& ratio) const {
    // The column at 400, or one blank after a utilisation of five digits before the point.
    constexpr int32_t kRatio = 333, kNext = 400;
    // columnAfter works relative to the start of the ratio text, so it gets 400 - 333 = 67 and the
    // 333 is added back. It measures with the current font size, which must already be the one the
    // line is printed in.
    return kRatio + columnAfter(kNext - kRatio, ratio, engine.layout.fontSize);
}

// Uses the columns of checkLine, but there is no action or resistance to compare: the interaction
// value stands beside its label and again at the end after the formula. The formula is only
// printed text; eta comes in already calculated.
void ReportBuilder::interactionLine(const std::string& name, const std::string& etaLabel, float eta,
                                    const std::string& formula) {
    memo(0, name);
    memo(300, etaLabel);
    if (!isPrintableResult(eta)) {
        memo(333, text(766));
        return;
    }
    const std::string pct = percent(eta);
    const std::string ratio = "= " + pct + " %";
    memo(333, ratio);
    memo(afterRatio(ratio), formula);
    // The padding is decided on the percentage, so 0.08 counts as 8 and gets the wider gap while
    // 0.12 counts as 12 and does not.
    memo(540, std::string(100.0f * eta < 10 ? "=   " : "= ") + pct + " %");
}

// Runs the sections in printing order. They share the layout's cursor and chapter counter, so
// changing the order also changes the chapter numbers. The load point section does not raise the
// counter because it continues the anchor chapter.
void ReportBuilder::BuildShortReport() {
    ReportLayout& l = engine.layout;

    // The notes at the end describe this position, never an earlier report.
    ComputeBoltNoteRequired();
    ComputeAlphaPNoteRequired();
    l.chapterCounter = 0;

    // Set before the first chapter, since build() hands over a fresh layout and the input data
    // pages need the value too.
    l.footerReserve = 30;
    WriteInputDataChapter();
    // The loads start on a new page, whatever room the input data chapter left.
    engine.NewReportPage();

    WriteShortLoadsChapter();
    WriteShortAnchorChecks();
    WriteShortLoadPointChecks();
    WriteShortSummary();
}

// Chapter 2: the loads table (and the fatigue loads), the remarks and the decisive load point.
void ReportBuilder::WriteShortLoadsChapter() {
    Document& m = model;
    ReportLayout& l = engine.layout;
    const ResultArrays& r = m.design.results;
    // Many inputs and results are kept for every profile; p picks those of the selected one.
    const int32_t p = m.input.profileIndex;
    // One line down is always based on the base font size, not on the size currently in use. With
    // a base of 10 and a gap of 4 it is 14, for the small remarks as well as for the larger
    // subheadings.
    const auto advance = [&](int32_t gap) { l.cursorY += l.baseFontSize + gap; };
    const auto check = [&] { engine.BreakPageIfFull(); };
    const auto counter = [&] { return std::to_string(l.chapterCounter); };

    l.memoWidth = engine.currentPageWidth();
    l.memoHeight = 2 * l.baseFontSize;
    // Raised before the heading, because counter() reads the value at the moment it is called. The
    // subheadings below repeat the same number.
    l.chapterCounter += 1;
    heading(counter() + text(803));
    if (m.input.fatigueEnabled == 1) {
        advance(l.lineGap);
        l.fontSize = l.baseFontSize + 1;
        memo(0, counter() + text(804), true);
    }
    if (m.input.bracketVariant > 0) {
        advance(2 * l.lineGap);
        l.fontSize = l.baseFontSize + 1;
        memo(0, counter() + text(806), true);
    }
    advance(2 * l.lineGap);
    l.fontSize = l.baseFontSize;
    memo(0, text(807), true);
    memo(150, "x [mm]", true);
    memo(300, "N<sub>Ed</sub> [kN]", true);
    memo(450, "V<sub>Ed,y</sub> [kN]", true);
    memo(600, "V<sub>Ed,x</sub> [kN]", true);

    // Load points count from 1, so 50 is the highest index read. A count of 60 prints 50 rows, and
    // a negative one prints none.
    const int32_t loads = std::clamp(m.input.loadCount, 0, 50);
    const int32_t lp = at(r.decisiveLoadPoint, p);
    for (int32_t j = 1; j <= loads; ++j) {
        // The cursor moves first and the page is checked at the new position, so all cells of a
        // row land on the same page.
        advance(l.lineGap);
        check();
        memo(0, std::to_string(j));
        memo(150, F2(m.input.loadX[j]));
        // The tension is kept per profile, while the shear loads are the same for every profile.
        memo(300, F2(at(m.input.loadNEdPerProfile, p)[j]));
        memo(450, F2(m.input.loadVyEd[j]));
        // The mark refers to the last remark of this chapter, which names the decisive load point.
        memo(600, F2(m.input.loadVxEd[j]) + (j == lp ? "      (1)" : ""));
    }

    if (m.input.fatigueEnabled == 1) {
        check();
        advance(l.lineGap);
        l.fontSize = l.baseFontSize + 1;
        memo(0, counter() + text(805) + std::to_string(m.input.fatigueCycles) + " )", true);
        advance(2 * l.lineGap);
        l.fontSize = l.baseFontSize;
        memo(0, text(807), true);
        memo(150, "x [mm]", true);
        // The Delta is the letter D in the Symbol font. It needs a text of its own, and the rest
        // of the caption follows 8 further right in Arial.
        memo(300, "D", true, -1, "Symbol");
        memo(308, "N<sub>Ed</sub> [kN]", true);
        memo(450, "N<sub>Ed,min</sub> [kN]", true);
        for (int32_t j = 1; j <= loads; ++j) {
            advance(l.lineGap);
            check();
            memo(0, std::to_string(j));
            memo(150, F2(m.input.loadX[j]));
            // The load range is one value for the whole channel: a range of 10 with a factor of
            // 1.2 prints 12 in each row.
            memo(300, F2(m.input.fatigueLoadRange * m.input.gammaFFat));
            // When the loads are entered as design values, the tension of the first table is
            // printed again. Otherwise loadNg is multiplied by its factor: 5 with a gammaG of 1.35
            // gives 6.75.
            memo(450, F2(DesignLoadsOnChannel(m.input) ? at(m.input.loadNEdPerProfile, p)[j]
                                                       : m.input.loadNg[j] * m.input.gammaG));
            if (j == lp) memo(600, "         (<sup>1</sup>)");
        }
    }

    // Remarks.
    l.fontSize = l.baseFontSize - 2;
    check();
    advance(2 * l.lineGap);
    memo(0, text(808));
    check();
    advance(2 * l.lineGap);
    // From here the remarks are spaced by their top offsets, -18, -8, 0, 8 and 18, and not by
    // moving the cursor. A further remark needs an offset that is still free or a cursor step of
    // its own.
    memo(0, text(809) + " ", false, -18);
    // Delta x after the sentence: at 151, or where a longer sentence ends.
    const int32_t deltaX = columnAfter(151, text(809) + " ", l.fontSize);
    memo(deltaX, "D", false, -18, "Symbol");
    // Starts 6 after the Delta to leave room for that character. The text is put together from
    // several pieces, so doubled blanks are reduced before printing.
    memo(deltaX + 6,
         closeUpMarks(singleBlanks(std::string("x = ") + kPlusMinus +
                                   G(at(m.derived.loadTravelPerProfile, p)) + " mm " + text(810))),
         false, -18);
    check();
    memo(0, text(811), false, -8);
    check();
    memo(0, text(812));
    if (m.input.bracketVariant > 0) {
        // The bracket results are stored by bolt size, not by profile, so the profile is first
        // translated into its bolt size.
        const int32_t k = at(m.input.boltSizePerProfile, p);
        check();
        memo(0, text(813) + F2(std::fabs(at(m.design.results.bracketConcreteStress, k))) + " N/mm" + kSquared,
             false, 8);
        // Forces from an analysis that did not settle are flagged below the stress.
        if (at(m.design.results.bracketNotConverged, k) != 0) {
            check();
            // Moves the cursor so that this line and the closing remark both slip down. Seen from
            // the old position, the stress stands at 8, the flag at 8 + lineGap and the closing
            // remark at 18 + lineGap.
            l.cursorY += l.lineGap;
            memo(0, bracketNotConvergedText, false, 8);
        }
    }
    check();
    memo(0, text(814) + std::to_string(lp) + text(815), false, 18);
}

// Chapter 3 opens with the decisive anchor: its utilisation and verification lines.
void ReportBuilder::WriteShortAnchorChecks() {
    Document& m = model;
    ReportLayout& l = engine.layout;
    const ResultArrays& r = m.design.results;
    const int32_t p = m.input.profileIndex;
    // The single anchor this section reports; the lines below read their results for it and for
    // the selected profile.
    const int32_t a = at(r.decisiveAnchor, p);
    const auto advance = [&](int32_t gap) { l.cursorY += l.baseFontSize + gap; };
    const auto check = [&] { engine.BreakPageIfFull(); };

    // Decisive verifications.
    check();
    l.cursorY += 5 * l.baseFontSize;
    heading(text(922));
    // This heading prints no number, but the chapter still counts: 2 becomes 3 here, and the
    // summary then gets 4.
    l.chapterCounter += 1;
    l.fontSize = l.baseFontSize;

    check();
    advance(2 * l.lineGap);
    memo(0, text(923) + std::to_string(a), true);
    memo(343, percentWithSign(at(r.maxAnchorUtilisation, p), " %"));

    // These arrays are indexed by anchor first and profile second, with the edge case in between
    // for the concrete edge values. etaK3 further down is the other way round, profile first, so
    // it cannot be read through ai.
    const auto ai = [&](const LoadByProfile& arr) { return at(at(arr, a), p); };
    const auto edge = [&](int32_t e) { return at(at(at(r.betaV7yPerAnchor, a), e), p); };
    const float nA = ai(r.anchorNEd), vY = ai(r.anchorVEdY), vX = ai(r.anchorVEdX);
    const std::string nLabel = "N<sup>a<sub>Ed</sub></sup> = ";
    const std::string vyLabel = "V<sup>a<sub>Ed,y</sub></sup> = ";
    const std::string vxLabel = "V<sup>a<sub>Ed,x</sub></sup> = ";
    // The page is checked before each line, so the list may continue on the next page between two
    // verifications.
    const auto line = [&](auto&&... args) {
        check();
        advance(l.lineGap);
        checkLine(args...);
    };
    // The four tension lines compare and print the action with its sign; the steel shear lines
    // below use its magnitude for both.
    line(text(925), "ß<sub>N1</sub>", ai(r.betaN1PerAnchor), nLabel, nA, false, false, "N<sub>Rd,s,a</sub>",
         false);
    line(text(924), "ß<sub>N2</sub>", ai(r.betaN2PerAnchor), nLabel, nA, false, false, "N<sub>Rd,s,c</sub>",
         false);
    line(text(926), "ß<sub>N6</sub>", ai(r.betaN6PerAnchor), nLabel, nA, false, false, "N<sub>Rd,p</sub>",
         false);
    line(text(927), "ß<sub>N7</sub>", ai(r.betaN7PerAnchor), nLabel, nA, false, false, "N<sub>Rd,c</sub>",
         false);
    line(text(928), "ß<sub>V2,y</sub>", ai(r.betaV2yPerAnchor), vyLabel, vY, true, true,
         "V<sub>Rd,s,a,y</sub>", false);
    line(text(929), "ß<sub>V2,x</sub>", ai(r.betaV2xPerAnchor), vxLabel, vX, true, true,
         "V<sub>Rd,s,a,x</sub>", false);
    line(text(930), "ß<sub>V3,y</sub>", ai(r.betaV3yPerAnchor), vyLabel, vY, true, true,
         "V<sub>Rd,s,c,y</sub>", false);
    line(text(931), "ß<sub>V3,x</sub>", ai(r.betaV3xPerAnchor), vxLabel, vX, true, true,
         "V<sub>Rd,s,c,x</sub>", false);
    // One pry-out text for both directions: each line names its direction after it.
    const auto inDirection = [](std::string caption, const char* axis) {
        caption.erase(caption.find_last_not_of(' ') + 1);
        return caption + " " + axis + " ";
    };
    // Pry-out and concrete edge lines compare the magnitude of the shear but print it with its
    // sign, unlike the steel lines above.
    line(inDirection(text(932), "Y"), "ß<sub>V6,y</sub>", ai(r.betaV6yPerAnchor), vyLabel, vY, true, false,
         "V<sub>Rd,cp,y</sub>", false);
    line(inDirection(text(932), "X"), "ß<sub>V6,x</sub>", ai(r.betaV6xPerAnchor), vxLabel, vX, true, false,
         "V<sub>Rd,cp,x</sub>", false);
    // Rows C1,1 and C1,2 both read edge case 1, the nearer C1 edge.
    const std::pair<const int32_t*, std::pair<const char*, int32_t>> edges[] = {
        {&m.design.results.edgeCheckC11Required, {"<sub>1,1</sub>", 1}},
        {&m.design.results.edgeCheckC12Required, {"<sub>1,2</sub>", 1}},
        {&m.design.results.edgeCheckC21Required, {"<sub>2,1</sub>", 2}},
        {&m.design.results.edgeCheckC22Required, {"<sub>2,2</sub>", 3}},
    };
    // An edge whose check is not required gets no line at all. If only the C2,1 flag is 1, a
    // single line with the values of edge case 2 appears.
    for (const auto& [flag, e] : edges)
        if (*flag == 1)
            line(text(933) + e.first, "ß<sub>V7,y</sub>", edge(e.second), vyLabel, vY, true, false,
                 "V<sub>Rd,c</sub>", false);

    check();
    advance(l.lineGap);
    interactionLine(
        text(934), "η<sub>K3</sub>", at(at(r.etaK3, p), a),
        "ß<sub>N</sub><sup>2,0</sup> + ß<sub>V,y</sub><sup>2,0</sup> + ß<sub>V,x</sub><sup>2,0</sup> ");
    check();
    advance(l.lineGap);
    // The stored form tells which of the two interaction formulas applies, and value, label and
    // formula must change together. For the linear form, utilisations of 0.5, 0.3 and 0.1
    // correspond to 0.9 / 1.20 = 0.75, or 75 %.
    if (at(at(r.etaK4oForm, a), p) == 1)
        interactionLine(
            text(935), "η<sub>K4o.1</sub>", ai(r.etaK4o1),
            "ß<sub>N</sub><sup>1,5</sup> + ß<sub>V,y</sub><sup>1,5</sup> + ß<sub>V,x</sub><sup>1,5</sup> ");
    else
        interactionLine(text(935), "η<sub>K4o.2</sub>", ai(r.etaK4o2),
                        "(ß<sub>N</sub> + ß<sub>V,y</sub> + ß<sub>V,x</sub>) / 1,20 ");
}

// Chapter 3 goes on with the decisive load point: its utilisation and verification lines.
void ReportBuilder::WriteShortLoadPointChecks() {
    Document& m = model;
    ReportLayout& l = engine.layout;
    const ResultArrays& r = m.design.results;
    const int32_t p = m.input.profileIndex;
    const int32_t lp = at(r.decisiveLoadPoint, p);
    // Load point first, profile second. maxUtilisationPerLoadPoint, etaK2, etaK1 and the tension
    // loads have the profile first and are therefore read directly.
    const auto li = [&](const LoadByProfile& arr) { return at(at(arr, lp), p); };
    const auto advance = [&](int32_t gap) { l.cursorY += l.baseFontSize + gap; };
    const auto check = [&] { engine.BreakPageIfFull(); };
    const auto line = [&](auto&&... args) {
        check();
        advance(l.lineGap);
        checkLine(args...);
    };

    check();
    advance(2 * l.lineGap);
    memo(0, text(936) + std::to_string(lp), true);
    memo(343, percentWithSign(at(at(r.maxUtilisationPerLoadPoint, p), lp), " %"));

    const float nLp = at(at(m.input.loadNEdPerProfile, p), lp);
    const float vyLp = at(m.input.loadVyEd, lp), vxLp = at(m.input.loadVxEd, lp);
    const std::string cbN = "N<sup>cb</sup><sub>Ed</sub> = ";
    line(text(937), "ß<sub>N3</sub>", li(r.betaN3PerLoad), cbN, nLp, false, false, "N<sub>Rd,s,l</sub>",
         false);
    line(text(938), "ß<sub>N4</sub>", li(r.betaN4PerLoad), cbN, nLp, false, false, "N<sub>Rd,s,s</sub>",
         false);
    // Bending is checked once for the channel, so both values depend on the profile only and not
    // on the load point. The last argument switches the line from kN to Nm.
    line(text(939), "ß<sub>N5</sub>", at(r.betaN5PerProfile, p),
         "M<sub>Ed</sub> = ", at(r.mEdChannelPerProfile, p), false, false, "M<sub>Rd,s,flex</sub>", true);
    // A distance other than 0 selects the lever arm values; label and utilisation switch together,
    // while the caption stays the same.
    const bool standoff = m.input.standoffDistance != 0;
    line(text(940), standoff ? "ß<sub>V5</sub>" : "ß<sub>V1</sub>",
         li(standoff ? r.betaV5PerLoad : r.betaV1PerLoad), "V<sup>cb</sup><sub>Ed</sub> = ", vyLp, true,
         false, "V<sup>cb</sup><sub>Rd,s</sub>", false);
    line(text(941), "ß<sub>V4,y</sub>", li(r.betaV4yPerLoad), "V<sup>cb</sup><sub>Ed,y</sub> = ", vyLp, true,
         true, "V<sub>Rd,s,l,y</sub>", false);
    line(text(942), "ß<sub>V4,x</sub>", li(r.betaV4xPerLoad), "V<sup>cb</sup><sub>Ed,x</sub> = ", vxLp, true,
         true, "V<sub>Rd,s,l,x</sub>", false);
    check();
    advance(l.lineGap);
    // The interaction values are read from the results; the formulas beside them only show the
    // reader how they are formed.
    interactionLine(text(943), "η<sub>K2</sub>", at(at(r.etaK2, p), lp),
                    "ß<sub>N</sub><sup>2,0</sup> + ß<sup>y</sub><sub>V</sub><sup>2,0</sup> + "
                    "ß<sup>x</sub><sub>V</sub><sup>2,0</sup>");
    check();
    advance(l.lineGap);
    interactionLine(text(944), "η<sub>K1</sub>", at(at(r.etaK1, p), lp),
                    "ß<sub>N</sub><sup>2,0</sup> + ß<sub>V</sub><sup>2,0</sup>");
}

// Chapter 4: the overall result, the fatigue note where it applies, and the closing notes.
void ReportBuilder::WriteShortSummary() {
    Document& m = model;
    ReportLayout& l = engine.layout;
    const ResultArrays& r = m.design.results;
    const int32_t p = m.input.profileIndex;
    const auto advance = [&](int32_t gap) { l.cursorY += l.baseFontSize + gap; };
    const auto check = [&] { engine.BreakPageIfFull(); };
    const auto counter = [&] { return std::to_string(l.chapterCounter); };

    // Summary.
    check();
    // A wider gap than between lines sets the chapter off, as it continues on the same page if
    // there is room.
    l.cursorY += 3 * l.baseFontSize;
    l.chapterCounter += 1;
    heading(counter() + text(887));
    check();
    advance(2 * l.lineGap);
    l.fontSize = l.baseFontSize;
    // The added blank separates sentence and percentage; singleBlanks removes the surplus when the
    // sentence already ends in one.
    const std::string pct = " " + percentWithSign(at(r.utilisationPerProfile, p), " %");
    // The verdict comes from the stored result flag and not from the percentage printed beside it.
    // Only a positive verdict is followed by the extra sentence in small type.
    if (at(m.design.results.designOkPerProfile, p) != 0) {
        memo(50, singleBlanks(text(888) + pct), true);
        check();
        advance(2 * l.lineGap);
        l.fontSize = l.baseFontSize - 2;
        memo(50, text(890));
    } else {
        memo(50, singleBlanks(text(889) + pct), true);
    }
    // Independent of the verdict above, so this note can follow a positive as well as a negative
    // result.
    if (fatigueValuesMissing()) {
        check();
        advance(2 * l.lineGap);
        l.fontSize = l.baseFontSize - 2;
        memo(50, words.fatigueNoValues);
    }
    // Comes last, and relies on the note flags that BuildShortReport calculated before the first
    // chapter.
    WriteClosingNotes();
}
