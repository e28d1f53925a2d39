// The tension chapter of the long report: headings, the steel blocks (anchor, anchor/channel
// connection, channel lips, bolt, channel flexure) and pull-out; the writer's shared pieces.

#include <cmath>
#include <utility>

#include "model/BoltResistance.h"
#include "model/Document.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/LongReportTensionWriter.h"
#include "report/ReportBuilder.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using namespace longreport_kit;

namespace {
// Writes the tension and fatigue chapters and holds the writer's shared printing pieces. The
// chapter methods set headings and block order, and a TensionChapterWriter prints the blocks. A
// steel or pull-out block follows one path: heading, zero test on the stored ratio, action,
// resistance, utilisation. Each printed number is kept with its unrounded value, the memo it
// stands in and its page, and these go into the formula records. The writer reads the decisive
// anchor and load point once when constructed, so the results must be complete by then.
constexpr char kSymbolPsi = 'y'; // code 121 in "Symbol"
} // namespace

// The hanger blocks depend on the reinforcement switch and the blow-out block on designRule 1; the
// other blocks are called regardless and decide for themselves whether there is anything to prove.
void LongReport::TensionChapter() {
    Document& m = b_.model;
    const int32_t F = b_.engine.layout.baseFontSize;
    TensionChapterWriter w(*this);
    chapterAdvance();
    chapterHeading(text(836) + text(m.input.designRule == 0 ? 837 : 838));
    lineAdvance();
    sectionHeading(text(839), F + 2);
    w.SteelBlocks();
    sectionAdvance();
    sectionHeading(text(845), F + 2);
    w.PullOutBlock();
    if (m.input.tensionReinforcementEnabled == 1) w.HangerBlocks();
    w.ConeBlock();
    if (m.input.designRule == 1) w.BlowOutBlock();
}

void LongReport::FatigueChapter() {
    TensionChapterWriter w(*this);
    chapterAdvance();
    chapterHeading(text(882));
    // The note does not end the chapter: the fatigue blocks are still written below it.
    if (b_.fatigueValuesMissing()) {
        lineAdvance();
        memo(50, b_.words.fatigueNoValues);
    }
    w.FatigueBlocks();
}

// ---- The writer's pieces --------------------------------------------------------------------------

TensionChapterWriter::TensionChapterWriter(LongReport& report)
    : r_(report), b_(report.b_), m_(report.b_.model), res_(m_.design.results), p_(m_.input.profileIndex),
      a_(at(res_.decisiveAnchor, p_)), lp_(at(res_.decisiveLoadPoint, p_)),
      F_(b_.engine.layout.baseFontSize) {}

// Keeps the text and the full value together, so that 16.6667 can print as 16.67 while the trace
// still holds the exact number.
TensionChapterWriter::Value TensionChapterWriter::fixed(double v, int decimals) const {
    return {r_.number(v, decimals), v};
}

TensionChapterWriter::Value TensionChapterWriter::general(float v) const {
    return {reportG(v, b_.panel.decimalSeparator()), v};
}

std::string TensionChapterWriter::memo(double x, const std::string& s, bool bold, int32_t dy, int32_t size,
                                       const char* font) {
    return r_.memo(x, s, bold, dy, size, font);
}

void TensionChapterWriter::sub(double x, const std::string& s) {
    memo(x, s, false, 4, F_ - 2);
}

void TensionChapterWriter::sup(double x, const std::string& s) {
    memo(x, s, false, -4, F_ - 2);
}

// The last two arguments are swapped on the way to greek, which takes the vertical offset before
// the size. Both are int32_t, so a mix-up would compile and only show on the page.
void TensionChapterWriter::glyph(double x, char code, int32_t size, int32_t dy) {
    r_.greek(code, x, dy, size);
}

// The page is read at the moment of the call, so a number must be traced before any line advance
// that could start a new page.
TracedNumber TensionChapterWriter::traced(const Value& v, const std::string& memoText) const {
    return {v.text, memoText, v.value, r_.pageIndex()};
}

// Writes the whole line as one memo and returns its numbers in the order they were streamed.
// Callers rely on that order: n[0] is the first number after the equals sign, and its memoText is
// the full line, which they reuse for the result.
std::vector<TracedNumber> TensionChapterWriter::print(double x, const Line& line) {
    const std::string printed = memo(x, line.text);
    std::vector<TracedNumber> out;
    for (const Value& v : line.values)
        out.push_back(traced(v, printed));
    return out;
}

void TensionChapterWriter::pieces(const std::vector<Piece>& list) {
    for (const Piece& piece : list)
        memo(piece.x, piece.text, false, piece.dy, piece.size, piece.font);
}

void TensionChapterWriter::record(const Block& block, const std::string& formula,
                                  std::vector<TracedNumber> operands, TracedNumber result,
                                  bool failsByDefinition, std::string verdict) {
    r_.traceLine(block, formula, std::move(operands), std::move(result), failsByDefinition,
                 std::move(verdict));
}

// The action line leaves its traced number in the report's lastAction_, which the next action
// overwrites; returning a copy lets the block use it later in its utilisation record.
TracedNumber TensionChapterWriter::action(const std::string& symbol, float value, const std::string& unit) {
    r_.actionLine(symbol, value, unit);
    return r_.lastAction_;
}

// Prints the stored beta rather than dividing act by resistance, and passes both to the record,
// where the two can be compared. The verdict is printed before the record is written because the
// record includes its text.
void TensionChapterWriter::utilisation(const Block& block, const std::string& betaSymbol,
                                       const std::vector<Piece>& pieces, double betaX,
                                       const std::string& beforeBeta, const TracedNumber& act,
                                       const TracedNumber& resistance, float beta, const Verdict& verdict) {
    r_.lineAdvance();
    memo(50, betaSymbol);
    // The parameter hides the method of the same name, hence the explicit this.
    this->pieces(pieces);
    const bool noResistance = !(resistance.value > 0);
    Value printed = fixed(beta);
    // Only the text is replaced when there is no positive resistance; the traced value remains the
    // stored beta.
    if (noResistance) printed.text = r_.ratio(beta, true);
    const std::string line = memo(betaX, beforeBeta + printed.text);
    const TracedNumber result = traced(printed, line);
    const std::string shown = r_.verdictMemos(beta, verdict);
    record(block, "utilisation", {act, resistance}, result, noResistance, shown);
}

std::string TensionChapterWriter::reference(int32_t rule0, int32_t rule1) const {
    return text(m_.input.designRule == 0 ? rule0 : rule1);
}

// A later match wins: the rule's slot gives way to fire, and fire to the Z41/22 profile. A zero
// for fire or z4122 switches that choice off. For 962, 1015, 1026, 963 under rule 0 with fire, the
// result is 1026, or 963 with that profile.
std::string TensionChapterWriter::approval(int32_t rule0, int32_t rule1, int32_t fire, int32_t z4122) const {
    int32_t slot = m_.input.designRule == 0 ? rule0 : rule1;
    if (fire != 0 && m_.input.fireDesignEnabled == 1) slot = fire;
    if (z4122 != 0 && IsZ4122Profile(m_.input, p_)) slot = z4122;
    return text(slot);
}

// Prints and records one characteristic value over its partial factor, and returns the result for
// the utilisation line. The fire marks come from the report, so a caller passes plain symbols and
// unshifted columns.
TracedNumber TensionChapterWriter::steelResistance(const Block& block, const SteelLine& line,
                                                   float characteristic, float gamma,
                                                   const std::string& approvalNote) {
    const double s = r_.fireShift;
    r_.lineAdvance();
    memo(50, line.design + r_.fireSubscript);
    memo(86, line.characteristic + r_.fireSubscript + line.afterFire);
    glyph(s + line.gammaX, kSymbolGamma, F_ + 2, -4);
    memo(s + line.subscriptX, line.gammaSubscript + r_.fireSuffix, false, 4, F_ - 2);
    // Divided in double, so 30 over 1.8 is traced as 16.666... and printed as 16.67.
    const double quotient = static_cast<double>(characteristic) / static_cast<double>(gamma);
    const Value rk = fixed(characteristic), g = fixed(gamma), rd = fixed(quotient);
    // The numbers move by two shifts because two fire marks stand to their left, on the
    // characteristic value and on gamma's subscript; gamma itself has one before it. With a shift
    // of 10, column 165 becomes 185.
    const auto n =
        print(2 * s + line.numbersX, Line{} << "= " << rk << " kN / " << g << " = " << rd << " kN");
    memo(550, approvalNote, false, 4, F_ - 2);
    const TracedNumber result = traced(rd, n[0].memoText);
    record(block, "quotient", {n[0], n[1]}, result, !(gamma > 0));
    return result;
}

// ---- Steel failure ---------------------------------------------------------------------------------

void TensionChapterWriter::SteelBlocks() {
    const std::string nEdA = "N<sup>a<sub>Ed</sub></sup>";
    const Verdict standard;

    // Anchor and anchor/channel connection.
    struct AnchorSteel {
        int32_t slot, cen, tr047;
        // A reference to the result array, not a copy; the results outlive this local table.
        const LoadByProfile& beta;
        SteelLine line;
        float nRk, gamma;
        const char* betaSymbol;
    };
    // The rows are filled by position, so a new or moved field in AnchorSteel has to be matched in
    // both of them. Only the data differ; the loop below prints both blocks the same way.
    const AnchorSteel blocks[] = {
        {840,
         960,
         1013,
         res_.betaN1PerAnchor,
         {"N<sub>Rd,s,a</sub>", "= N<sub>Rk,s,a</sub>", " /", 134, 140, 165, "Ms"},
         at(m_.design.calc.nRkSA, p_),
         at(m_.design.calc.gammaMsAnchorPerProfile, p_),
         "ß<sub>N1</sub>"},
        {841,
         961,
         1014,
         res_.betaN2PerAnchor,
         {"N<sub>Rd,s,c</sub>", "= N<sub>Rk,s,c</sub>", " / ", 134, 140, 165, "Ms,ca"},
         at(m_.design.calc.nRkSC, p_),
         m_.design.calc.gammaMsCa,
         "ß<sub>N2</sub>"},
    };
    for (const AnchorSteel& s : blocks) {
        const Block block{text(s.slot), a_, reference(s.cen, s.tr047)};
        r_.blockHeading(block);
        const float beta = at(at(s.beta, a_), p_);
        // Moves on to the next block instead of returning, so a zero anchor ratio does not hide
        // the connection proof. The heading is already printed by then.
        if (r_.zeroTest(beta)) continue;
        const TracedNumber act = action(nEdA, at(at(res_.anchorNEd, a_), p_));
        const TracedNumber rd =
            steelResistance(block, s.line, s.nRk, s.gamma, approval(962, 1015, 1026, 963));
        utilisation(block, s.betaSymbol, {}, 86,
                    "= " + nEdA + " / " + s.line.design + r_.fireSubscript + " = ", act, rd, beta, standard);
    }
    LipsBlock();
    BoltBlock();
    FlexureBlock();
}

// The lips resistance carries the decisive load point's own lip factor under both rules: the
// calculation divides by it under both.
void TensionChapterWriter::LipsBlock() {
    const std::string nEd = "N<sup>cb</sup><sub>Ed</sub>";
    const Block block{text(842), lp_, reference(964, 1017)};
    r_.blockHeading(block);
    const float beta = at(at(res_.betaN3PerLoad, lp_), p_);
    if (r_.zeroTest(beta)) return;
    const TracedNumber act = action(nEd, at(at(m_.input.loadNEdPerProfile, p_), lp_));

    // The resistance line follows without a page test.
    ReportLayout& l = b_.engine.layout;
    // Moves the cursor by hand, by font size plus two gaps: size 10 and gap 2 add 14. Replacing
    // this with lineAdvance could separate the resistance from its action at a page end.
    l.cursorY += l.baseFontSize + 2 * l.lineGap;
    const double s = r_.fireShift;
    const float nRk = at(m_.design.calc.nRkSL, p_);
    const float psi = at(at(res_.psiLNPerLoad, lp_), p_);
    const float gamma = m_.design.calc.gammaMsL;
    pieces({{50, "N<sub>Rd,s,l</sub>" + r_.fireSubscript},
            {86, "= N <sub>Rk,s,l</sub>" + r_.fireSubscript},
            {s + 130, "*"},
            glyphPiece(s + 137, kSymbolPsi, F_, -2),
            subPiece(s + 146, "l,N"),
            {s + 159, "/"},
            glyphPiece(s + 165, kSymbolGamma, F_ + 2, -4),
            subPiece(s + 171, "Ms,l" + r_.fireSuffix)});
    // The cast on the first factor makes the whole expression double. 40 kN * 0.8 / 1.8 gives
    // 17.78 kN.
    const double rdValue = static_cast<double>(nRk) * psi / gamma;
    const Value rd = fixed(rdValue);
    const auto n = print(2 * s + 197, Line{} << "= " << fixed(nRk) << " kN * " << fixed(psi) << " / "
                                             << fixed(gamma) << " = " << rd << " kN");
    memo(550, approval(965, 950, 1026, 963), false, 4, F_ - 2);
    const TracedNumber resistance = traced(rd, n[0].memoText);
    // The operands go in printed order with the divisor last; the pull-out block uses the same
    // formula name with one more factor, so the last place is what marks gamma.
    record(block, "productQuotient", {n[0], n[1], n[2]}, resistance, !(gamma > 0));

    utilisation(block, "ß<sub>N3</sub>", {}, 86,
                "= " + nEd + " / N<sub>Rd,s,l</sub>" + r_.fireSubscript + " = ", act, resistance, beta, {});
}

// The bolt's characteristic resistance comes from the calculation's own bolt selection. A profile
// without a valid bolt reads no table: its block shows the action and the failing ratio alone.
void TensionChapterWriter::BoltBlock() {
    const std::string nEd = "N<sup>cb<sub>Ed</sub></sup>";
    const int32_t k = at(m_.input.boltSizePerProfile, p_);
    // Sizes count from 1 up to and including kBoltSizeCount. The check must come before
    // LookUpBolt, so that 0 or an excessive index never reaches the tables.
    const bool validBolt = k >= 1 && k <= kBoltSizeCount;
    const float nRk = validBolt ? LookUpBolt(m_, p_, k).nRkS : 0.0f;
    const float gamma = at(m_.design.calc.gammaMsBoltTensionByGrade, at(res_.boltGradeIndexPerProfile, p_));

    const Block block{text(843), lp_, reference(966, 1018)};
    r_.blockHeading(block);
    const float beta = at(at(res_.betaN4PerLoad, lp_), p_);
    if (r_.zeroTest(beta)) return;
    const TracedNumber act = action(nEd, at(at(m_.input.loadNEdPerProfile, p_), lp_));
    Verdict verdict;
    verdict.greater = " >";
    // The footnote flag was computed for this position at the start of the build.
    if (b_.boltNoteRequired == 1) verdict.suffix = " **";
    const std::string line = "= " + nEd + " / N<sub>Rd,s,s</sub>" + r_.fireSubscript + " = ";
    // The shared utilisation method needs a resistance, which does not exist here, so the line is
    // written out by hand. The record carries the action as its only operand and is marked as
    // failing whatever beta says.
    if (!validBolt) {
        const TracedNumber none{"", "", 0.0, r_.pageIndex()};
        r_.lineAdvance();
        memo(50, "ß<sub>N4</sub>");
        const Value printed = fixed(beta);
        const std::string util = memo(86, line + printed.text);
        const std::string shown = r_.verdictMemos(beta, verdict);
        record(block, "utilisation", {act}, traced(printed, util), true, shown);
        return;
    }
    const TracedNumber rd =
        steelResistance(block, {"N<sub>Rd,s,s</sub>", "= N<sub>Rk,s,s</sub>", " /", 136, 142, 163, "Ms,s"},
                        nRk, gamma, approval(967, 1019, 1026, 1016));
    utilisation(block, "ß<sub>N4</sub>", {}, 86, line, act, rd, beta, verdict);
}

// Proves the channel rather than an anchor or bolt: ratio and moment are stored per profile, with
// no load index, although the heading names the decisive load point. Units are Nm, so the action
// passes its own unit.
void TensionChapterWriter::FlexureBlock() {
    const std::string mEd =
        std::string("M<sup>") + (m_.input.designRule == 1 ? "ch" : "") + "<sub>Ed</sub></sup>";
    const Block block{text(844), lp_, reference(968, 1020)};
    r_.blockHeading(block);
    const float beta = at(res_.betaN5PerProfile, p_);
    if (r_.zeroTest(beta)) return;
    const TracedNumber act = action(mEd, at(res_.mEdChannelPerProfile, p_), " Nm");

    // No fire marks on the channel's bending.
    r_.lineAdvance();
    const float mRk = at(m_.design.calc.mRkSFlexPerProfile, p_);
    // This factor comes from the catalog, not from the calculation's values as in the other steel
    // blocks.
    const float gamma = m_.catalog.gammaMsFlex;
    memo(50, "M<sub>Rd,s,flex</sub>");
    memo(96, "= M<sub>Rk,s,flex</sub>  /");
    glyph(158, kSymbolGamma, F_ + 2, -4);
    sub(164, "Ms,flex");
    const Value rd = fixed(static_cast<double>(mRk) / gamma);
    const auto n =
        print(220, Line{} << "= " << fixed(mRk) << " Nm / " << fixed(gamma) << " = " << rd << " Nm");
    int32_t slot = m_.input.designRule == 0 ? 963 : 1016;
    if (IsZ4122Profile(m_.input, p_)) slot = 1015;
    memo(550, text(slot), false, 4, F_ - 2);
    const TracedNumber resistance = traced(rd, n[0].memoText);
    record(block, "quotient", {n[0], n[1]}, resistance, !(gamma > 0));

    utilisation(block, "ß<sub>N5</sub>", {}, 86, "= " + mEd + " / M<sub>Rd,s,flex</sub> = ", act, resistance,
                beta, {});
}

// ---- Pull-out ---------------------------------------------------------------------------------------

void TensionChapterWriter::PullOutBlock() {
    // Pull-out is written without fire marks, so its columns are fixed and no fire slot is
    // considered for the approval note.
    const std::string nEdA = "N<sup>a<sub>Ed</sub></sup>";
    const Block block{text(846), a_, reference(969, 1021)};
    r_.blockHeading(block);
    const float beta = at(at(res_.betaN6PerAnchor, a_), p_);
    if (r_.zeroTest(beta)) return;
    const TracedNumber act = action(nEdA, at(at(res_.anchorNEd, a_), p_));

    r_.lineAdvance();
    const float nRkP = at(m_.design.calc.nRkP, p_);
    pieces({{50, "N<sub>Rd,p</sub>"},
            {86, "= N<sub>Rk,p</sub> *"},
            glyphPiece(136, kSymbolPsi, F_, -2),
            subPiece(144, "c"),
            {150, "*"},
            glyphPiece(158, kSymbolPsi, F_, -2),
            subPiece(166, "ucr,N"),
            {190, "/"},
            glyphPiece(196, kSymbolGamma, F_ + 2, -4),
            subPiece(202, "Mp")});
    // 25 kN with psiC 2, psiUcrN 1.4 and gammaMc 1.5 gives 70 / 1.5 = 46.67 kN. The factors come
    // from three places, the calculation, the derived values and the catalog, and the printed line
    // below must use the same ones.
    const double rdValue =
        static_cast<double>(nRkP) * m_.derived.psiC * m_.design.calc.psiUcrN / m_.catalog.gammaMc;
    const Value rd = fixed(rdValue);
    const auto n = print(216, Line{} << "= " << fixed(nRkP) << " kN * " << fixed(m_.derived.psiC) << " * "
                                     << fixed(m_.design.calc.psiUcrN) << " / " << general(m_.catalog.gammaMc)
                                     << " = " << rd << " kN");
    int32_t slot = m_.input.designRule == 0 ? 970 : 1022;
    if (IsZ4122Profile(m_.input, p_)) slot = 1019;
    memo(550, text(slot), false, 4, F_ - 2);
    const TracedNumber resistance = traced(rd, n[0].memoText);
    // Four operands this time, both psi factors included; leaving one out would make the recorded
    // product disagree with its result.
    record(block, "productQuotient", {n[0], n[1], n[2], n[3]}, resistance, !(m_.catalog.gammaMc > 0));

    Verdict verdict;
    verdict.greater = " >";
    utilisation(block, "ß<sub>N6</sub>", {}, 86, "= " + nEdA + " / N<sub>Rd,p</sub> = ", act, resistance,
                beta, verdict);
}
