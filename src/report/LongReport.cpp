/*
 * Lays out the long verification report on the builder's page engine and collects a trace of the
 * printed formula lines as it goes. BuildLongReport runs the chapters in a fixed order; they share
 * the engine's layout, where an advance moves cursorY and memo() places text relative to it
 * without moving it. A verification block runs heading, action line, resistance line, utilisation
 * line: the first resets the per-block state, the next two leave their printed numbers there, and
 * the last reuses them as operands. A final pass over the finished pages narrows notes that would
 * run into a verdict.
 */
#include "report/LongReport.h"

#include "platform/printdoc/TextMarkup.h"
#include "report/LongReportKit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "model/Document.h"
#include "model/RulesPlacement.h"
#include "report/BracketPage.h"
#include "report/ReinforcementAppendix.h"
#include "report/ReportBuilder.h"
#include "report/ReportDrawing.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using namespace longreport_kit;

// Both default closures capture this, so the report must stay at its address for as long as they
// may be called; a copied or moved object would carry closures that still point at the source.
LongReport::LongReport(ReportBuilder& builder, BracketPageWriter bracketPage)
    : b_(builder), bracketPage_(std::move(bracketPage)) {
    if (!bracketPage_) {
        // The texts are read from the builder when the page is drawn, not at construction, so
        // later changes to them still take effect.
        bracketPage_ = [this](ReportDrawing& drawing, float x0, float y0) {
            WriteBracketPage(drawing, BracketPageTexts{b_.slotText, b_.bracketNotConvergedText}, x0, y0);
        };
    }
    // A public member, so a caller can replace or empty it before BuildLongReport, which tests it
    // before the call.
    reinforcementAppendix = [this] { WriteReinforcementAppendix(b_); };
}

std::string LongReport::text(int32_t slot) const {
    return b_.text(slot);
}
std::string LongReport::counter() const {
    return std::to_string(b_.engine.layout.chapterCounter);
}

// Finds the current page by address, not by content. When no page matches, the last index is
// returned, which is -1 for a document without pages.
int32_t LongReport::pageIndex() const {
    const auto& doc = b_.engine.document();
    for (int i = 0; i < doc.pageCount(); ++i)
        if (&doc.page(i) == b_.engine.currentPage) return i;
    return doc.pageCount() - 1;
}

// Plus infinity has to be tested first: the finiteness test below would otherwise turn it into
// text 766. NaN, minus infinity, unprintable markers and values of -99999 or less all end as text
// 766; other values are formatted with the panel's decimal separator.
std::string LongReport::number(double value, int decimals) const {
    if (std::isinf(value) && value > 0) return kUnboundedRatioText; // a check without resistance
    if (!std::isfinite(value) || !isPrintableResult(static_cast<float>(value)) || value <= -99999.0)
        return text(766);
    return reportF(value, 5, decimals, b_.panel.decimalSeparator());
}

// The flag wins over beta, so whatever utilisation is stored for a check without resistance does
// not reach the page.
std::string LongReport::ratio(double beta, bool noResistance) const {
    return noResistance ? std::string(kUnboundedRatioText) : number(beta);
}

// Returns the text unchanged so that callers can keep it as the memoText of a traced number. The
// cursor stays where it is, so several memos with different x share one line; dy shifts this memo
// only.
std::string LongReport::memo(double x, const std::string& s, bool bold, int32_t dy, int32_t size,
                             const char* font) {
    ReportLayout& l = b_.engine.layout;
    // x is cut to a whole number before the margin is added, so 142.8 prints at the margin plus
    // 142.
    l.memoLeft = l.leftMargin + static_cast<int32_t>(x);
    l.memoTop = l.cursorY + dy;
    // A size of 0 or less stands for the base font size; callers pass 0 when they only want to set
    // a later argument.
    l.fontSize = size > 0 ? size : l.baseFontSize;
    l.fontName = font;
    l.memoText = s;
    if (bold)
        b_.engine.AddBoldMemo();
    else
        b_.engine.AddMemo();
    // Only the font name is restored. Code that fills the layout directly, as verdictMemos does,
    // relies on finding Arial here after a Symbol memo.
    l.fontName = "Arial";
    return s;
}

void LongReport::traceLine(const Block& block, const std::string& formula, std::vector<TracedNumber> operands,
                           TracedNumber result, bool failsByDefinition, std::string verdict) {
    record(block.name, block.number, formula, std::move(operands), std::move(result), failsByDefinition,
           verdict);
}

void LongReport::greek(char code, double x, int32_t dy, int32_t size, bool bold) {
    memo(x, std::string(1, code), bold, dy, size, "Symbol");
}

// ---- Advances ---------------------------------------------------------------------------------------

void LongReport::lineAdvance() {
    ReportLayout& l = b_.engine.layout;
    // The page test comes before the move, so the advance starts from the cursor of the page the
    // line will stand on. With F = 10 and G = 2 the cursor then moves by 14.
    b_.engine.BreakPageIfFull();
    l.cursorY += l.baseFontSize + 2 * l.lineGap;
    l.memoLeft = l.leftMargin + 50;
    l.memoTop = l.cursorY;
    l.fontSize = l.baseFontSize;
}

void LongReport::headingAdvance() {
    const ReportLayout& l = b_.engine.layout;
    // Asks for one more line of room than lineAdvance does. The test inside lineAdvance follows on
    // whichever page this one has chosen.
    b_.engine.BreakPageIfFull(l.baseFontSize + 2 * l.lineGap);
    lineAdvance();
}

void LongReport::chapterAdvance() {
    const ReportLayout& l = b_.engine.layout;
    // 3F covers a section advance, and the two line heights cover a block heading and its first
    // line: with F = 10 and G = 2 that is 30 + 2 * 14 = 58.
    b_.engine.BreakPageIfFull(3 * l.baseFontSize + 2 * (l.baseFontSize + 2 * l.lineGap));
    lineAdvance();
}

void LongReport::tableAdvance() {
    ReportLayout& l = b_.engine.layout;
    b_.engine.BreakPageIfFull();
    l.cursorY += l.baseFontSize + l.lineGap;
    // Unlike lineAdvance, the test is repeated after the move, because the row is printed at the
    // new cursor position.
    b_.engine.BreakPageIfFull();
}

void LongReport::sectionAdvance() {
    ReportLayout& l = b_.engine.layout;
    // A section heading keeps the heading of its first block and that block's first line.
    b_.engine.BreakPageIfFull(3 * l.baseFontSize + l.baseFontSize + 2 * l.lineGap);
    l.cursorY += 3 * l.baseFontSize;
    // Set after the page test, so the memo width is taken from the page on which the section
    // lands.
    standardMemoSize();
}

void LongReport::standardMemoSize() {
    ReportLayout& l = b_.engine.layout;
    l.memoWidth = b_.engine.currentPageWidth();
    l.memoHeight = 2 * l.baseFontSize;
}

void LongReport::chapterHeading(const std::string& s) {
    // Raised before counter() reads it. Section headings that follow reuse the number until the
    // next chapter raises it again.
    b_.engine.layout.chapterCounter += 1;
    memo(0, counter() + s, true, 0, b_.engine.layout.baseFontSize + 2);
}

void LongReport::sectionHeading(const std::string& s, int32_t size) {
    memo(0, counter() + s, true, 0, size);
}

// ---- The course -------------------------------------------------------------------------------------

FormulaTrace LongReport::BuildLongReport() {
    Document& m = b_.model;
    // Starts a fresh trace, so a second build on the same object does not append to records of an
    // interrupted one.
    trace_.clear();
    // The notes at the end describe this position, never an earlier report.
    b_.ComputeBoltNoteRequired();
    b_.ComputeAlphaPNoteRequired();
    b_.engine.layout.chapterCounter = 0;

    // Must come first among the chapters: it sets the fire marks that the resistance and
    // utilisation lines print, and opens the page the loads chapter starts on.
    Prologue();
    LoadsChapter();
    AnchorPositionsAndAnchorLoadsChapter();
    // Has to run before the shear and fatigue chapters, which read the cone values it keeps in
    // decisiveCone.
    TensionChapter();
    ShearChapter();
    if (m.input.edgeReinforcementKind == 4) WeldedRebarSection();
    InteractionChapter();
    if (m.input.fatigueEnabled == 1) FatigueChapter();
    Summary();
    b_.WriteClosingNotes();
    // The last condition guards the call itself, since calling an empty std::function throws.
    if ((m.input.tensionReinforcementEnabled == 1 || m.input.edgeReinforcementKind == 3) &&
        reinforcementAppendix)
        reinforcementAppendix();
    FitNotesBesideVerdicts();
    // Hands the records over to the caller, so trace() is useful during the build and no longer
    // holds them afterwards.
    return std::move(trace_);
}

// Treats each bold, right-aligned text in a column header band as a verdict and compares it with
// the left-aligned texts of the same band. Only the width of a note is changed; its position and
// text stay. Without text measurement the widths remain as printed.
void LongReport::FitNotesBesideVerdicts() {
    if (!b_.engine.canMeasure()) return;
    constexpr double kGap = 4;        // free room between a note's ink and the verdict's
    constexpr double kInset = 2;      // a text box's inner margin on each side, where nothing prints
    constexpr double kNarrowest = 24; // a note keeps at least this width, wrapping to more lines
    const double noteColumn = b_.engine.layout.leftMargin + 500;
    // Notes are measured without their tags, which take no room on paper; counting them would
    // narrow notes that fit.
    const auto withoutMarkup = [](const std::string& s) {
        return printdoc::plainText(printdoc::parseMarkup(s));
    };
    printdoc::PrintDocument& doc = b_.engine.document();
    for (int i = 0; i < doc.pageCount(); ++i)
        for (auto& band : doc.page(i).bands) {
            if (band->kind != printdoc::BandKind::ColumnHeader) continue;
            auto& objects = band->objects;
            for (size_t v = 0; v < objects.size(); ++v) {
                const auto* verdict = std::get_if<printdoc::TextObject>(&objects[v]);
                if (!verdict || verdict->hAlign != printdoc::HAlign::Right || !verdict->font.bold) continue;
                // The box of a right-aligned verdict can span the whole line, so its ink start is
                // found from the right edge: a box at 50 with width 650 and a text 90 wide gives
                // 700 - 90 = 610.
                const double textLeft = verdict->bounds.left + verdict->bounds.width -
                                        b_.engine
                                            .MeasureText(static_cast<int32_t>(verdict->font.size),
                                                         verdict->font.name, verdict->text, true)
                                            .width;
                const double top = verdict->bounds.top;
                for (size_t n = 0; n < objects.size(); ++n) {
                    auto* note = std::get_if<printdoc::TextObject>(&objects[n]);
                    if (!note || n == v || note->hAlign != printdoc::HAlign::Left) continue;
                    // The notes of a line stand at its top or up to 4 below it.
                    if (note->bounds.top < top || note->bounds.top > top + 4) continue;
                    // Only the notes in the right-hand column, not the formula text of the line.
                    if (note->bounds.left < noteColumn || note->bounds.left >= textLeft) continue;
                    // The verdict prints from textLeft - kInset, the note from its left + kInset.
                    const double room = textLeft - 2 * kInset - kGap - note->bounds.left;
                    const double width =
                        b_.engine
                            .MeasureText(static_cast<int32_t>(note->font.size), note->font.name,
                                         withoutMarkup(note->text), note->font.bold)
                            .width;
                    if (width <= room) continue;
                    // Room is the space for ink, so both inner margins are added back for the box.
                    // With textLeft 600 and a note at 550, room is 600 - 4 - 4 - 550 = 42 and the
                    // box becomes 46; with textLeft 560, room is 2 and the minimum of 24 applies.
                    note->bounds.width = std::max(room + 2 * kInset, kNarrowest);
                }
            }
        }
}

void LongReport::Prologue() {
    Document& m = b_.model;
    ReportLayout& l = b_.engine.layout;
    const bool fire = m.input.fireDesignEnabled == 1;
    // All three marks are set in both cases, so a build without fire design clears those left by
    // an earlier fire build. The shift makes room for the longer subscripts in the resistance
    // line.
    fireSubscript = fire ? "<sub>,fi</sub>" : "";
    fireSuffix = fire ? ",fi" : "";
    fireShift = fire ? 8.0 : 0.0;

    l.footerReserve = 30;
    b_.WriteInputDataChapter();
    if (m.input.bracketVariant >= 1) {
        l.footerReserve = 30;
        b_.engine.NewReportPage();
        if (bracketPage_) DrawSketch(2, b_.engine, m, b_.sketch, b_.panel, bracketPage_);
        // The bracket page's chapter took the next number; the count goes on from it.
        l.chapterCounter += 1;
        l.cursorY += l.baseFontSize + 2 * l.lineGap;
    } else {
        b_.engine.NewReportPage();
    }
    b_.engine.BreakPageIfFull();
    l.memoLeft = l.leftMargin;
    l.memoTop = l.cursorY;
    standardMemoSize();
    l.fontSize = l.baseFontSize + 2;
    l.fontName = "Arial";
}

void LongReport::LoadsChapter() {
    Document& m = b_.model;
    ReportLayout& l = b_.engine.layout;
    const ResultArrays& r = m.design.results;
    const int32_t p = m.input.profileIndex;
    const int32_t lp = at(r.decisiveLoadPoint, p);
    const int32_t F = l.baseFontSize, G = l.lineGap;

    chapterHeading(text(803));
    if (m.input.fatigueEnabled == 1) {
        l.cursorY += F + G;
        sectionHeading(text(804), F + 1);
    }
    if (m.input.bracketVariant >= 1) {
        l.cursorY += F + G;
        sectionHeading(text(806), F + 1);
    }
    l.cursorY += F + 2 * G;
    memo(0, text(807), true);
    memo(150, "x [mm]", true);
    memo(300, "N<sub>Ed</sub> [kN]", true);
    memo(450, "V<sub>Ed,y</sub> [kN]", true);
    memo(600, "V<sub>Ed,x</sub> [kN]", true);

    // Limits the rows to 0 through 50, whatever the input holds; a negative count prints an empty
    // table. Load points are counted from 1, as are the indexes into their arrays.
    const int32_t loads = std::min(std::max(m.input.loadCount, 0), 50);
    for (int32_t i = 1; i <= loads; ++i) {
        tableAdvance();
        memo(0, std::to_string(i));
        memo(150, number(m.input.loadX[i]));
        memo(300, number(at(m.input.loadNEdPerProfile, p)[i]));
        memo(450, number(m.input.loadVyEd[i]));
        // The mark (1) flags the decisive load point, whose number is printed again in the last
        // remark of this chapter.
        memo(600, number(m.input.loadVxEd[i]) + (i == lp ? "  (<sup>1</sup>)" : ""));
    }

    if (m.input.fatigueEnabled == 1) {
        b_.engine.BreakPageIfFull();
        l.cursorY += F + G;
        sectionHeading(text(805) + std::to_string(m.input.fatigueCycles) + " )", F + 1);
        l.cursorY += F + 2 * G;
        memo(0, text(807), true);
        memo(150, "x [mm]", true);
        greek(kSymbolDelta, 300, -1, F, true);
        memo(308, "N<sub>Ed</sub> [kN]", true);
        memo(450, "N<sub>Ed,min</sub> [kN]", true);
        for (int32_t i = 1; i <= loads; ++i) {
            tableAdvance();
            memo(0, std::to_string(i));
            memo(150, number(m.input.loadX[i]));
            // The range is one value for the whole position, so each row repeats the same product.
            memo(300, number(m.input.fatigueLoadRange * m.input.gammaFFat));
            // If design loads are given on the channel, the stored load is printed as it is.
            // Otherwise the minimum is formed here with the partial factor: 10 kN with a factor of
            // 1.35 prints as 13.5 kN.
            const float minimum = DesignLoadsOnChannel(m.input) ? at(m.input.loadNEdPerProfile, p)[i]
                                                                : m.input.loadNg[i] * m.input.gammaG;
            memo(450, number(minimum));
            if (i == lp) memo(600, "         (<sup>1</sup>)");
        }
    }

    // Remarks.
    const int32_t small = F - 2;
    lineAdvance();
    memo(0, text(808), false, 0, small);
    lineAdvance();
    // From here the remarks are spread around one cursor position by their dy values, from -18 to
    // 18, instead of by line advances. Inserting a remark means choosing a free offset, and the
    // final step of 40 must still clear the lowest one.
    memo(0, text(809) + " ", false, -18, small);
    // Delta x after the sentence: at 151, or where a longer sentence ends.
    const int32_t deltaX = b_.columnAfter(151, text(809) + " ", small);
    greek(kSymbolDelta, deltaX, -18, small);
    memo(deltaX + 6,
         closeUpMarks(
             singleBlanks(std::string("x = ") + kPlusMinus +
                          reportG(at(m.derived.loadTravelPerProfile, p), b_.panel.decimalSeparator()) +
                          " mm " + text(810))),
         false, -18, small);
    b_.engine.BreakPageIfFull();
    memo(0, text(811), false, -8, small);
    b_.engine.BreakPageIfFull();
    memo(0, text(812), false, 0, small);
    if (m.input.bracketVariant >= 1) {
        b_.engine.BreakPageIfFull();
        // The bracket stress is looked up by bolt size, not by profile, so the size is fetched
        // first. Its sign is dropped for printing.
        const int32_t bolt = at(m.input.boltSizePerProfile, p);
        memo(0,
             text(813) + number(std::fabs(at(m.design.results.bracketConcreteStress, bolt))) + " N/mm" +
                 kSquared,
             false, 8, small);
    }
    b_.engine.BreakPageIfFull();
    memo(0, text(814) + std::to_string(lp) + text(815), false, 18, small);
    b_.engine.BreakPageIfFull();
    l.cursorY += 40;
}

void LongReport::AnchorPositionsAndAnchorLoadsChapter() {
    Document& m = b_.model;
    ReportLayout& l = b_.engine.layout;
    const ResultArrays& r = m.design.results;
    const int32_t p = m.input.profileIndex;
    const int32_t a = at(r.decisiveAnchor, p);
    const int32_t F = l.baseFontSize, G = l.lineGap;
    // Anchor results are indexed by anchor first and profile second, the reverse of
    // loadNEdPerProfile in the loads chapter.
    const auto anchor = [&](const LoadByProfile& values, int32_t j) { return at(at(values, j), p); };

    chapterHeading(text(816) + text(m.input.designRule == 0 ? 819 : 820));
    if (m.input.fatigueEnabled == 1) {
        l.cursorY += F + G;
        sectionHeading(text(817), F + 1);
    }
    lineAdvance();
    memo(0, text(821), true);
    memo(150, "x [mm]", true);
    memo(300, "N<sup>a<sub>Ed</sub></sup> [kN]", true);
    memo(450, "V<sup>a<sub>Ed,y</sub></sup> [kN]", true);
    memo(600, "V<sup>a<sub>Ed,x</sub></sup> [kN]", true);
    // Under design rule 0 the same small note is set beside both the tension and the transverse
    // shear heading, 4 below the line.
    if (m.input.designRule == 0) {
        memo(350, text(959), false, 4, F - 2);
        memo(550, text(959), false, 4, F - 2);
    }
    // No lower limit is needed: the loops start at 1, so a count of 0 or less prints no rows.
    const int32_t anchors = std::min(at(m.input.anchorCountPerProfile, p), 50);
    for (int32_t j = 1; j <= anchors; ++j) {
        b_.engine.BreakPageIfFull();
        l.cursorY += F + G;
        memo(0, std::to_string(j));
        memo(150, number(anchor(r.anchorX, j)));
        memo(300, number(anchor(r.anchorNEd, j)));
        memo(450, number(anchor(r.anchorVEdY, j)));
        memo(600, number(anchor(r.anchorVEdX, j)) + (j == a ? "  (<sup>2</sup>)" : ""));
    }
    if (m.input.fatigueEnabled == 1) {
        b_.engine.BreakPageIfFull();
        l.cursorY += F + G;
        sectionHeading(text(818), F + 1);
        l.cursorY += F + 2 * G;
        memo(0, text(821), true);
        memo(150, "x [mm]", true);
        greek(kSymbolDelta, 300, -1, F, true);
        memo(308, "N<sup>a<sub>Ed</sub></sup> [kN]", true);
        memo(450, "N<sup>a<sub>Ed,min</sub></sup> [kN]", true);
        for (int32_t j = 1; j <= anchors; ++j) {
            b_.engine.BreakPageIfFull();
            l.cursorY += F + G;
            memo(0, std::to_string(j));
            memo(150, number(anchor(r.anchorX, j)));
            memo(300, number(anchor(r.anchorDeltaNEd, j)));
            memo(450, number(anchor(r.anchorNEdMin, j)));
            if (j == a) memo(600, "         (<sup>2</sup>)");
        }
    }
    lineAdvance();
    // Names the decisive anchor, the one marked (2) in the tables above.
    memo(0, text(828) + std::to_string(a) + text(829), false, 0, F - 2);
}

void LongReport::Summary() {
    Document& m = b_.model;
    ReportLayout& l = b_.engine.layout;
    const int32_t p = m.input.profileIndex;
    sectionAdvance();
    chapterHeading(text(887));
    lineAdvance();
    const float utilisation = at(m.design.results.utilisationPerProfile, p);
    // The order matters: an unset result prints text 766 without a percent sign, a ratio without
    // resistance prints the infinity sign, and only what remains is scaled, so 0.85 becomes 85 %.
    const std::string pct =
        " " + (!isPrintableResult(utilisation)    ? text(766)
               : isNoResistanceRatio(utilisation) ? std::string(kUnboundedRatioText) + " %"
                                                  : number(100.0 * static_cast<double>(utilisation)) + " %");
    // The outcome comes from the stored design flag, not from comparing the percentage printed
    // beside it.
    if (at(m.design.results.designOkPerProfile, p) != 0) {
        memo(50, singleBlanks(text(888) + pct), true);
        lineAdvance();
        memo(50, text(890), false, 0, l.baseFontSize - 2);
    } else {
        memo(50, singleBlanks(text(889) + pct), true);
    }
    // Independent of the outcome above, so this remark can follow a passed as well as a failed
    // summary.
    if (b_.fatigueValuesMissing()) {
        lineAdvance();
        memo(50, b_.words.fatigueNoValues, false, 0, l.baseFontSize - 2);
    }
}

// ---- The verification block ---------------------------------------------------------------------------

void LongReport::blockHeading(const Block& block) {
    const int32_t F = b_.engine.layout.baseFontSize;
    headingAdvance();
    blockLine_ = 0;
    // Forgets the operands of the previous block, so a utilisation line cannot pick up a memo
    // printed under another heading.
    lastAction_ = lastResistance_ = {};
    // The name brings the opening bracket and this adds the number and the closing one: "(Anker "
    // with 3 ends as "(Anker 3)".
    memo(50, singleBlanks(block.name + std::to_string(block.number) + ")"), true);
    memo(550, block.reference, false, 4, F - 2);
}

// Compares exactly, so a tiny value or NaN does not count as zero. The caller has to end the block
// on true; blockLine_ is not raised because no formula was printed.
bool LongReport::zeroTest(float value) {
    if (value != 0.0f) return false;
    lineAdvance();
    memo(50, text(766));
    return true;
}

void LongReport::actionLine(const std::string& symbol, float value, const std::string& unit) {
    lineAdvance();
    ++blockLine_;
    memo(50, symbol);
    // The initialisers run from left to right, so the memo is placed before its page is looked up.
    // The unrounded value is kept beside the printed text.
    lastAction_ = {number(value), memo(86, "= " + number(value) + unit), value, pageIndex()};
}

double LongReport::resistanceLine(const Block& block, const std::string& designSymbol,
                                  const std::string& characteristicSymbol, const std::string& gammaSubscript,
                                  float characteristic, float gamma, const std::string& approvalNote) {
    const int32_t F = b_.engine.layout.baseFontSize;
    const double s = fireShift;
    lineAdvance();
    ++blockLine_;
    memo(50, designSymbol + fireSubscript);
    memo(86, "= " + characteristicSymbol + fireSubscript + " /");
    // Fire marks lengthen both symbols before this point, so the gamma moves by one shift and the
    // numbers by two: 134 becomes 142 and 165 becomes 181.
    greek(kSymbolGamma, static_cast<int32_t>(s + 134), -4, F + 2);
    memo(static_cast<int32_t>(s + 140), gammaSubscript + fireSuffix, false, 4, F - 2);
    // Formed in double and returned unrounded, so callers continue with the exact quotient rather
    // than the two decimals on the page: 25.2 / 1.8 gives 14.
    const double quotient = static_cast<double>(characteristic) / static_cast<double>(gamma);
    const std::string rk = number(characteristic), g = number(gamma), rd = number(quotient);
    const std::string line =
        memo(static_cast<int32_t>(2 * s + 165), "= " + rk + " kN / " + g + " = " + rd + " kN");
    if (!approvalNote.empty()) memo(550, approvalNote, false, 4, F - 2);

    FormulaRecord rec;
    rec.block = block.name;
    rec.line = blockLine_;
    rec.number = block.number;
    rec.formula = "quotient";
    const int32_t page = pageIndex();
    rec.operands = {{rk, line, characteristic, page}, {g, line, gamma, page}};
    rec.result = {rd, line, quotient, page};
    // Kept for the utilisation line of the same block, which cites this memo as the place where
    // its resistance stands.
    lastResistance_ = rec.result;
    // Written as a negation so that NaN is flagged along with zero and negative factors.
    rec.failsByDefinition = !(gamma > 0);
    trace_.push_back(std::move(rec));
    return quotient;
}

std::string LongReport::verdictMemos(float beta, const Verdict& v) {
    ReportLayout& l = b_.engine.layout;
    const float allowed = b_.model.input.allowedUtilisation;
    std::string verdict;
    // Reaching the limit exactly passes: with 1.0 allowed, 1.0 is accepted and 1.01 is not. NaN
    // and infinity fail the comparison and take the other branch.
    if (beta <= allowed) {
        memo(v.compareX, std::string(" ") + kSymbolLessOrEqual, false, 0, 0, "Symbol");
        verdict = b_.words.verdictOk;
    } else {
        memo(v.compareX, v.greater);
        verdict = text(v.notOkSlot);
    }
    verdict += v.suffix;
    // The right-aligned memo does not go through memo(), so position, size and text are set by
    // hand. It starts at the left margin, unlike the comparison sign before it.
    l.memoLeft = l.leftMargin;
    l.memoTop = l.cursorY;
    l.fontSize = l.baseFontSize;
    l.memoText = verdict;
    b_.engine.AddBoldMemoRight();
    memo(v.allowedX, " " + number(allowed));
    return verdict;
}

void LongReport::utilisationLine(const Block& block, const std::string& betaSubscript,
                                 const std::string& actionSymbol, const std::string& resistanceSymbol,
                                 float action, double resistance, float beta, const Verdict& v) {
    lineAdvance();
    ++blockLine_;
    memo(50, "ß<sub>" + betaSubscript + "</sub>");
    // Prints the stored utilisation instead of dividing again; a resistance that is zero, negative
    // or NaN prints the infinity sign.
    const std::string printedBeta = ratio(beta, !(resistance > 0));
    const std::string line =
        memo(86, "= " + actionSymbol + " / " + resistanceSymbol + fireSubscript + " = " + printedBeta);
    FormulaRecord rec;
    rec.block = block.name;
    rec.line = blockLine_;
    rec.number = block.number;
    rec.formula = "utilisation";
    const int32_t page = pageIndex();
    // The operands stand on the action and resistance lines above; a block that prints them
    // elsewhere passes its own values.
    TracedNumber a = lastAction_, r = lastResistance_;
    // Matches by printed text, since that is what the reader sees: 12.501 and 12.502 count as the
    // same number. On a mismatch the operand gets an empty memoText, meaning it has no known place
    // on the page.
    if (a.text != number(action)) a = {number(action), "", action, page};
    if (r.text != number(resistance)) r = {number(resistance), "", resistance, page};
    // Equal text can hide different decimals, so the values are replaced by those passed in for
    // this check.
    a.value = action;
    r.value = resistance;
    rec.operands = {a, r};
    rec.result = {printedBeta, line, beta, page};
    rec.failsByDefinition = !(resistance > 0);
    // Called after the formula memo because it prints on the same line; the returned text puts the
    // same verdict into the trace as on the page.
    rec.verdict = verdictMemos(beta, v);
    trace_.push_back(std::move(rec));
}
