// The edge reinforcement of the long report: the steel, anchorage and overlap blocks of the
// calculated reinforcement at the anchor (kind 3, inside the shear chapter) and the welded rebar
// section (kind 4).

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/Document.h"
#include "model/RulesMember.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/ReportBuilder.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using namespace longreport_kit;

namespace {

// A verdict with its comparison and allowed-value positions and its "greater" text.
LongReport::Verdict At(int32_t compareX, int32_t allowedX, const char* greater) {
    LongReport::Verdict v;
    v.compareX = compareX;
    v.allowedX = allowedX;
    v.greater = greater;
    return v;
}

// The Symbol font draws π for the Latin letter p, so greek() is handed this code; set in the text
// font, the same character would print as a plain p.
constexpr char kSymbolPi = 'p';  // code 112 in "Symbol"
// In the Symbol font the letter y is drawn as ψ. The psi factors of the hook and bar steel lines
// use it and print their index as a separate subscript memo.
constexpr char kSymbolPsi = 'y'; // code 121 in "Symbol"

// The values the edge reinforcement blocks print, read once for the selected profile.
struct EdgeBars {
    // Index of the selected profile. Every per-profile array is read with it, and it comes last
    // where an array is also indexed by anchor.
    int32_t p = 0;
    int32_t anchorS = 0; // the anchor with the largest shear across the channel
    int32_t anchorA = 0; // the decisive anchor
    // True for any design rule other than 0. It decides which formulas are printed, which
    // resistance limits the steel check and whether the upper limit appears at all.
    bool tr047 = false;
    float shear = 0;     // |V^a_Ed|
    float n = 0, ds = 0; // bars per anchor, bar diameter
    // For ds = 10 this is 10 * 10 * pi / 4 = 78.54. The traced operands use this value, although
    // barSteelTr047 prints it without decimals as 79.
    float area = 0;      // A_s = ds^2 pi / 4, as a 32-bit value
    float fbd = 0;       // bond strength of the bond condition
    // Divides the anchorage length in the bond formulas, so 0.7 raises the bond resistance by 1 /
    // 0.7 = 1.43 and 1.0 leaves it unchanged.
    float k = 1.0f;      // 0.7 for bent bars or closed stirrups (the engine's alpha1)
    float nEdRe = 0;
    double nRdRe = 0; // N_Rk,re / gamma_Ms,re
    float vRkC = 0, vRkReMax = 0;
};

// Each block calls this anew instead of sharing one copy. It only reads the model, so the design
// results must be complete before a block is printed.
EdgeBars ReadEdgeBars(const Document& m) {
    const ResultArrays& r = m.design.results;
    EdgeBars e;
    e.p = m.input.profileIndex;
    // Two anchors are kept apart on purpose: anchorS heads the kind 3 blocks and selects the
    // concrete shear values below, while anchorA heads the welded rebar blocks.
    e.anchorS = at(r.anchorMaxShearY, e.p);
    e.anchorA = at(r.decisiveAnchor, e.p);
    e.tr047 = m.input.designRule != 0;
    // The sign of the shear is dropped here, so the action line and the tie force formula show a
    // positive force for either load direction.
    e.shear = std::fabs(at(m.design.results.vEdAReinforcement, e.p));
    e.n = at(m.input.shearStirrupCounts, e.p);
    e.ds = at(m.input.shearBarDiameters, e.p);
    // The product is formed in double and narrowed once at the end, so only the final value is
    // rounded to 32 bits.
    e.area = static_cast<float>(static_cast<double>(e.ds) * e.ds * kPi / 4.0);
    // Only bond condition 2 selects the poor bond strength; every other value falls through to the
    // good one.
    e.fbd = m.input.bondCondition == 2 ? m.derived.fbdPoor : m.derived.fbdGood;
    // Either condition is enough for 0.7: stirrup form 1 of this profile, or the closed edge
    // stirrups setting, which applies to all profiles. The comparisons bind before the ||, and the
    // || before the ?:.
    e.k = at(m.input.shearStirrupForms, e.p) == 1 || m.input.closedEdgeStirrups == 1 ? 0.7f : 1.0f;
    e.nEdRe = at(m.design.results.nEdRe, e.p);
    // The results hold the characteristic value, so the partial factor is applied here. Both
    // operands are widened first to keep the quotient in double, matching what the "quotient"
    // record works out from the same two numbers.
    e.nRdRe =
        static_cast<double>(at(m.design.results.nRkReShear, e.p)) / static_cast<double>(m.catalog.gammaMsRe);
    // Indexed by anchor first and profile second, the reverse of what the flat per-profile fields
    // might suggest.
    e.vRkC = at(at(r.vRkCPerAnchor, e.anchorS), e.p);
    e.vRkReMax = at(at(r.kChVRkCPerAnchor, e.anchorS), e.p);
    return e;
}

} // namespace

// Ties a printed number to the memo line it stands on, its unrounded value and the current page.
// Call it after the memo is printed and before the next lineAdvance, which may start a new page
// and would make the page index wrong.
TracedNumber LongReport::traced(const std::string& text, const std::string& memoText, double value) const {
    return {text, memoText, value, pageIndex()};
}

// Stores one calculated line so that its formula can be worked out again from its operands. The
// formula id and the operand order belong together: a caller that reorders operands must keep to
// the order the id expects.
void LongReport::record(const std::string& block, int32_t number, const std::string& formula,
                        std::vector<TracedNumber> operands, TracedNumber result, bool failsByDefinition,
                        const std::string& verdict) {
    FormulaRecord rec;
    rec.block = block;
    // Counts recorded lines within a block, not printed ones. The count runs on until a block
    // heading resets blockLine_ to 0, so a line printed without a record leaves no gap.
    rec.line = ++blockLine_;
    rec.number = number;
    rec.formula = formula;
    rec.operands = std::move(operands);
    rec.result = std::move(result);
    // A line with the unbounded ratio of a check without resistance has no finite value to work out.
    const auto unbounded = [](const TracedNumber& n) { return std::isinf(n.value) && n.value > 0; };
    // The tests read rec and not the parameters, because operands and result have already been
    // moved from. Only positive infinity counts as unbounded; the caller's own flag is kept
    // whatever the values are.
    rec.failsByDefinition = failsByDefinition || unbounded(rec.result) ||
                            std::any_of(rec.operands.begin(), rec.operands.end(), unbounded);
    rec.verdict = verdict;
    trace_.push_back(std::move(rec));
}

// ---- Calculated edge reinforcement at the anchor (kind 3) ---------------------------------------------

void LongReport::EdgeReinforcementBlocks() {
    Document& m = b_.model;
    if (m.input.edgeReinforcementKind != 3) return;
    // The steel block has to run first: it prints the upper limit and hands it on, and the
    // anchorage block traces its utilisation to that printed line.
    const TracedNumber vMax = edgeReinforcementSteelBlock();
    edgeReinforcementAnchorageBlock(vMax);
    // Passes the anchor with the largest shear, the same one that heads the two blocks above, so
    // all three blocks carry one anchor number.
    overlapLengthBlock(ReadEdgeBars(m).anchorS);
}

// The steel of the reinforcement (beta_V8). Returns the upper limit V_Rk,re,max as printed under
// TR 047 (empty when not printed), which the anchorage block's utilisation refers to.
TracedNumber LongReport::edgeReinforcementSteelBlock() {
    Document& m = b_.model;
    const ResultArrays& r = m.design.results;
    const EdgeBars e = ReadEdgeBars(m);
    const int32_t F = b_.engine.layout.baseFontSize;
    const char sep = b_.panel.decimalSeparator();
    const auto G = [&](float v) { return reportG(v, sep); };
    // Prints the reference note from a text slot at the right edge of the current line, so it must
    // be called before the next lineAdvance.
    const auto ref = [&](int32_t slot) { memo(550, text(slot), false, 4, F - 2); };
    const auto sub = [&](double x, const std::string& s) { memo(x, s, false, 4, F - 2); };

    // Steel of the reinforcement.
    const Block steel{text(847), e.anchorS, text(999)};
    // The heading is printed before the zero test, so a block without utilisation still appears in
    // the report, with its heading and nothing below it.
    blockHeading(steel);
    const float beta8 = at(r.betaV8, e.p);
    // Stays empty if the utilisation is zero or the rule is not TR 047. Its empty memoText is what
    // the anchorage block later tests.
    TracedNumber vMax; // the upper limit as printed (TR 047)
    if (!zeroTest(beta8)) {
        actionLine("V<sup>a<sub>Ed</sub></sup>", e.shear, " kN");
        // Copied directly after actionLine, which leaves its printed number in lastAction_. The
        // tie force line reuses this text, so both lines show the same digits.
        const TracedNumber shear = lastAction_;
        if (e.tr047) {
            // The upper limit that the engine applies under TR 047: k_ch * gamma_Mc * V_Rd,c.
            lineAdvance();
            const float kCh = at(r.kChPerProfile, e.p);
            // The results hold V_Rk,c, while the printed formula starts from V_Rd,c. Dividing by
            // gamma_Mc here and multiplying by it in the formula cancel out: with V_Rk,c = 15,
            // gamma_Mc = 1.5 and k_ch = 2 the line reads 2 * 1.5 * 10 = 30 kN.
            const double vRdC = static_cast<double>(e.vRkC) / static_cast<double>(m.catalog.gammaMc);
            memo(50, "V<sub>Rk,re,max</sub>");
            memo(92, "= kch *");
            greek(kSymbolGamma, 129, -4, F + 2);
            sub(135, "Mc");
            const std::string k = number(kCh), g = number(m.catalog.gammaMc), v = number(vRdC),
                              max = number(e.vRkReMax);
            const std::string line =
                memo(144, " * V<sub>Rd,c</sub> = " + k + " * " + g + " * " + v + " = " + max + " kN");
            // Carries the value stored by the engine, not the product of the printed factors, so
            // rounding in the text cannot reach the later utilisation.
            vMax = traced(max, line, e.vRkReMax);
            record(steel.name, e.anchorS, "product",
                   {traced(k, line, kCh), traced(g, line, m.catalog.gammaMc), traced(v, line, vRdC)}, vMax);
        }
        // Tension in the reinforcement.
        lineAdvance();
        memo(50, "N<sup>a<sub>Ed,re</sub>");
        const float es = at(m.design.results.esEdgeReinforcement, e.p),
                    z = at(m.design.results.zEdgeReinforcement, e.p);
        const std::string esText = number(es, 1), zText = number(z, 1), nEdRe = number(e.nEdRe);
        // The eccentricity raises the tension above the shear. For V = 10 kN, es = 50 and z = 100
        // the tie force is 10 * (50 / 100 + 1) = 15 kN.
        const std::string tie =
            memo(86, "= V<sup>a<sub>Ed</sub></sup> * ( e<sub>s</sub> / z + 1 ) = " + shear.text + " * ( " +
                         esText + " / " + zText + " + 1 ) = " + nEdRe + " kN ");
        ref(1000);
        const TracedNumber tieForce = traced(nEdRe, tie, e.nEdRe);
        // z is a divisor, so a lever arm of 0 or less marks the line as failing by definition.
        // Written as !(z > 0), the test also catches a NaN, which z <= 0 would let through.
        record(steel.name, e.anchorS, "tieForce",
               {traced(shear.text, tie, e.shear), traced(esText, tie, es), traced(zText, tie, z)}, tieForce,
               !(z > 0));

        // Steel resistance.
        TracedNumber nRdRe;
        // Both branches must fill nRdRe, since the utilisation record below takes it as its
        // resistance operand under either rule.
        if (!e.tr047) {
            const std::string nText = G(e.n), dsText = number(e.ds, 0), piText = number(kPi),
                              fykText = G(m.input.reinforcementYieldStrength),
                              gText = number(m.catalog.gammaMsRe), rdText = number(e.nRdRe);
            lineAdvance();
            memo(50, "N<sup>a<sub>Rd,re</sub></sup>");
            // The formula is set in pieces at fixed x positions because each Greek letter is a
            // separate greek() call in another font. Changing the length of one piece means moving
            // the pieces that follow it.
            memo(86, std::string("= ( n * ds") + kSquared + " * ");
            greek(kSymbolPi, 147, -5, F + 3);
            memo(155, " / 4 * f ");
            sub(188, "yk");
            memo(193, " ) /");
            greek(kSymbolGamma, 209, 0, F);
            sub(215, "Ms,re");
            // With 2 bars of 10 mm, f_yk = 500 N/mm² and a factor of 1.15 this gives 2 * 10² * pi
            // / 4 * 500 / 1.15 = 68296 N, printed as kN. memo returns the line's text, which every
            // operand below keeps as its place of origin.
            const std::string line =
                memo(239, "= ( " + nText + " * " + dsText + kSquared + " * " + piText + " / 4 * " + fykText +
                              " ) / " + gText + " = " + rdText + " kN");
            ref(997);
            nRdRe = traced(rdText, line, e.nRdRe);
            record(steel.name, e.anchorS, "barSteel",
                   {traced(nText, line, e.n), traced(dsText, line, e.ds), traced(piText, line, kPi),
                    traced(fykText, line, m.input.reinforcementYieldStrength),
                    traced(gText, line, m.catalog.gammaMsRe)},
                   nRdRe, !(m.catalog.gammaMsRe > 0));
        } else {
            // TR 047 splits the steel resistance into a characteristic and a design line. The last
            // argument asks for the anchor symbols and the reference note.
            nRdRe = barSteelTr047(steel.name, e.anchorS, true);
        }

        // Utilisation: under TR 047 against the smaller of the steel and the upper limit.
        lineAdvance();
        memo(50, "ß<sub>V8</sub>");
        memo(86, "=  N<sup>a<sub>Ed,re</sub></sup>");
        // The utilisation is the engine's stored result and is only printed here. The record
        // beside it carries the operands from which it can be worked out again.
        const std::string b8 = number(beta8);
        const std::string line =
            memo(135, e.tr047 ? "/ min(N<sup>a<sub>Rd,re</sub></sup>; V<sub>Rk,re,max</sub>) = " + b8
                              : "/ N<sup>a<sub>Rd,re</sub></sup> = " + b8);
        // Prints the comparison and returns its wording, so the record holds the same verdict the
        // reader sees.
        const std::string verdict = verdictMemos(beta8, At(280, 290, " >"));
        // Under TR 047 the smaller resistance governs: a tie force of 15 kN against a steel
        // resistance of 68.3 kN and an upper limit of 30 kN gives 15 / 30 = 0.5. The line fails by
        // definition as soon as either of the two is 0 or less.
        if (e.tr047)
            record(steel.name, e.anchorS, "utilisationMin", {tieForce, nRdRe, vMax}, traced(b8, line, beta8),
                   !(std::min(e.nRdRe, static_cast<double>(e.vRkReMax)) > 0), verdict);
        else
            record(steel.name, e.anchorS, "utilisation", {tieForce, nRdRe}, traced(b8, line, beta8),
                   !(e.nRdRe > 0), verdict);
    }
    // Also reached when the block printed no lines; the caller then gets an empty number, not a
    // limit of 0 that was calculated.
    return vMax;
}

// The anchorage of the reinforcement (beta_V9): bond under CEN/TS, hook and bond under TR 047.
void LongReport::edgeReinforcementAnchorageBlock(const TracedNumber& vMax) {
    Document& m = b_.model;
    const ResultArrays& r = m.design.results;
    const EdgeBars e = ReadEdgeBars(m);
    const int32_t F = b_.engine.layout.baseFontSize;
    const char sep = b_.panel.decimalSeparator();
    const auto G = [&](float v) { return reportG(v, sep); };
    const auto ref = [&](int32_t slot) { memo(550, text(slot), false, 4, F - 2); };
    const auto sub = [&](double x, const std::string& s) { memo(x, s, false, 4, F - 2); };

    // Anchorage of the reinforcement.
    const Block anchorage{text(848), e.anchorS, text(999)};
    blockHeading(anchorage);
    const float beta9 = at(r.betaV9, e.p);
    // Tested on its own utilisation, independently of the steel block, so this block can have
    // lines although the steel block above has none.
    if (!zeroTest(beta9)) {
        if (!e.tr047) {
            lineAdvance();
            memo(50, "N<sup>a<sub>Ed</sub></sup>");
            memo(86, "= " + number(at(at(r.anchorNEd, e.anchorA), e.p)) + " kN");
        }
        lineAdvance();
        memo(50, "N<sup>a<sub>Ed,re</sub></sup>");
        const std::string nEdReText = number(e.nEdRe);
        // The memo call is an argument, so the line is already on the page when traced() takes the
        // page index.
        const TracedNumber nEdRe = traced(nEdReText, memo(86, "= " + nEdReText + " kN"), e.nEdRe);
        const std::string nText = G(e.n), dsText = number(e.ds, 0), piText = number(kPi),
                          gText = number(m.catalog.gammaMsRe);
        const std::string b9 = number(beta9);
        if (!e.tr047) {
            lineAdvance();
            memo(50, "N");
            sub(58, "Rd,a");
            memo(86, "= n * ds * ");
            greek(kSymbolPi, 132, -5, F + 3);
            memo(140, " * l");
            sub(154, "1");
            memo(158, " / k");
            memo(173, " * f");
            sub(188, "bd");
            // The leg length comes from the derived values, not from the input, so the printed
            // operand is the length the calculation used.
            const float l1 = at(m.derived.shearLegLengthsUsed, e.p),
                        nRdA = at(m.design.results.nRdAShear, e.p);
            const std::string lText = number(l1, 0), kText = number(e.k, 1), fbdText = G(e.fbd),
                              rd = number(nRdA);
            // With 2 bars of 10 mm, l1 = 200 mm, k = 0.7 and f_bd = 2.3 N/mm² the line gives 2 *
            // 10 * pi * 200 / 0.7 * 2.3 = 41290 N, about 41.3 kN.
            const std::string line =
                memo(202, "= " + nText + " * " + dsText + " * " + piText + " * " + lText + " / " + kText +
                              " * " + fbdText + " = " + rd + " kN");
            ref(998);
            const TracedNumber nRdAText = traced(rd, line, nRdA);
            record(anchorage.name, e.anchorS, "barBond",
                   {traced(nText, line, e.n), traced(dsText, line, e.ds), traced(piText, line, kPi),
                    traced(lText, line, l1), traced(kText, line, e.k), traced(fbdText, line, e.fbd)},
                   nRdAText);
            tieRatioLine(anchorage, "V9", "N<sub>Rd,a</sub>", beta9, nEdRe, nRdAText, At(300, 310, " > "));
        } else {
            // The parts of the hook and bond resistance are taken from the results one by one,
            // because each is printed and traced on a line of its own before the combined
            // resistance uses them.
            const float psi2 = at(m.design.results.psi2Shear, e.p),
                        psi3 = at(m.design.results.psi3Shear, e.p),
                        hook = at(m.design.results.nRkHookShear, e.p),
                        bond = at(m.design.results.nBondShear, e.p),
                        bondTerm = at(m.design.results.bondTermShear, e.p);
            lineAdvance();
            memo(50, "N<sub>Rk,hook</sub>");
            memo(86, "= n *");
            greek(kSymbolPsi, 114, -2, F);
            memo(122, "<sub>1</sub>");
            memo(126, "*");
            greek(kSymbolPsi, 134, -2, F);
            memo(144, "<sub>2</sub>");
            memo(148, "*");
            greek(kSymbolPsi, 156, -2, F);
            memo(166, "<sub>3</sub>");
            memo(173, "* A <sub>s,i</sub> * f<sub>yk</sub> * (f<sub>ck</sub> / 25)<sup>0.1</sup>");
            // The symbols fill the whole first line, so the numbers go on a second one. The record
            // below refers to that second line, where the operand texts stand.
            lineAdvance();
            const std::string psi1Text = number(m.input.psi1Reinforcement), psi2Text = number(psi2),
                              psi3Text = number(psi3), areaText = number(e.area),
                              fykText = number(m.input.reinforcementYieldStrength, 0),
                              fckText = number(m.input.fck, 0), hookText = number(hook),
                              bondText = number(bond);
            // The concrete term is a mild correction: for f_ck = 25 it is 1, and for f_ck = 50 it
            // is 2 to the power 0.1, about 1.07.
            const std::string hookLine = memo(86, "= " + nText + " * " + psi1Text + " * " + psi2Text + " * " +
                                                      psi3Text + " * " + areaText + " * " + fykText + " * (" +
                                                      fckText + " / 25)<sup>0.1</sup> = " + hookText + " kN");
            ref(956);
            record(anchorage.name, e.anchorS, "hook",
                   {traced(nText, hookLine, e.n), traced(psi1Text, hookLine, m.input.psi1Reinforcement),
                    traced(psi2Text, hookLine, psi2), traced(psi3Text, hookLine, psi3),
                    traced(areaText, hookLine, e.area),
                    traced(fykText, hookLine, m.input.reinforcementYieldStrength),
                    traced(fckText, hookLine, m.input.fck)},
                   traced(hookText, hookLine, hook));
            lineAdvance();
            memo(50, "N<sub>Rk,bond</sub>");
            memo(86, "= n *");
            greek(kSymbolPi, 115, -4, F + 2);
            memo(125, "* ds * l<sub>1,i</sub> * f<sub>bk</sub> * ");
            greek(kSymbolGamma, 195, -4, F + 2);
            const std::string termText = number(bondTerm, 0), fbdText = number(e.fbd, 1);
            const std::string bondLine =
                memo(203, "<sub>Mc</sub> = " + nText + " * " + piText + " * " + dsText + " * " + termText +
                              " * " + fbdText + " * " + gText + " = " + bondText + " kN");
            ref(957);
            // The operands follow the numeric part of the line, not the symbols: bondTerm stands
            // in the place of l1,i. The "Kilo" product yields kN from factors in N and mm.
            record(anchorage.name, e.anchorS, "productKilo",
                   {traced(nText, bondLine, e.n), traced(piText, bondLine, kPi),
                    traced(dsText, bondLine, e.ds), traced(termText, bondLine, bondTerm),
                    traced(fbdText, bondLine, e.fbd), traced(gText, bondLine, m.catalog.gammaMsRe)},
                   traced(bondText, bondLine, bond));
            lineAdvance();
            memo(50, "N<sub>Rd,hook+bond</sub>");
            memo(110, "= ");
            greek(kSymbolPsi, 120, -4, F + 2);
            memo(130, "<sub>cr</sub> * (N <sub>hook</sub> + N <sub>bond</sub>) / ");
            greek(kSymbolGamma, 228, -4, F + 2);
            // The stored combined value does not yet contain the partial factor, so it is divided
            // here. For a cracked factor of 0.7, a hook part of 30, a bond part of 40 and a factor
            // of 1.5 the line gives 0.7 * 70 / 1.5 = 32.67 kN.
            const double hookBond =
                static_cast<double>(at(m.design.results.nRdHookBondShear, e.p)) / m.catalog.gammaMsRe;
            const std::string crText = number(m.design.calc.crackedFactor, 1), hbText = number(hookBond);
            const std::string hbLine = memo(235, "<sub>Mc</sub> = " + crText + " * (" + hookText + " + " +
                                                     bondText + ") / " + gText + " = " + hbText + " kN");
            ref(958);
            const TracedNumber hookBondRd = traced(hbText, hbLine, hookBond);
            // hookText and bondText are the strings printed on the two lines above, so a reader
            // can follow both numbers down the page unchanged.
            record(anchorage.name, e.anchorS, "hookAndBond",
                   {traced(crText, hbLine, m.design.calc.crackedFactor), traced(hookText, hbLine, hook),
                    traced(bondText, hbLine, bond), traced(gText, hbLine, m.catalog.gammaMsRe)},
                   hookBondRd, !(m.catalog.gammaMsRe > 0));
            lineAdvance();
            memo(50, "ß<sub>V9</sub>");
            memo(86, "= N<sup>a<sub>Ed,re</sub></sup>");
            const std::string u = memo(130, "/ min(N<sub>Rd,hook+bond</sub>; V<sub>Rk,re,max</sub>) = " + b9);
            // verdictMemos also prints, so it runs outside the test below. The line and its
            // verdict appear in the report even when no record is written for them.
            const std::string verdict = verdictMemos(beta9, At(300, 310, " > "));
            // The upper limit stands on the steel block's line; without that line this one is not traced.
            if (!vMax.memoText.empty())
                record(anchorage.name, e.anchorS, "utilisationMin", {nEdRe, hookBondRd, vMax},
                       traced(b9, u, beta9), !(std::min(hookBond, static_cast<double>(e.vRkReMax)) > 0),
                       verdict);
        }
    }
}

// The steel of the bars under TR 047: N_Rk,re = n * psi1 * A_s * f_yk, then N_Rd,re = N_Rk,re /
// gamma_Ms,re. The calculated edge reinforcement names the anchor in its symbols and cites the
// approval; the welded rebar does neither. Returns the printed N_Rd,re.
TracedNumber LongReport::barSteelTr047(const std::string& block, int32_t anchor, bool atAnchor) {
    const Document& m = b_.model;
    const EdgeBars e = ReadEdgeBars(m);
    const int32_t F = b_.engine.layout.baseFontSize;
    const char sep = b_.panel.decimalSeparator();
    const std::string rkSymbol = atAnchor ? "N<sup>a<sub>Rk,re</sub></sup>" : "N<sub>Rk,re</sub>";
    const std::string rdSymbol = atAnchor ? "N<sup>a<sub>Rd,re</sub></sup>" : "N<sub>Rd,re</sub>";
    // The same characteristic value that ReadEdgeBars divides to get nRdRe, so the two printed
    // lines agree with each other.
    const float nRk = at(m.design.results.nRkReShear, e.p);
    // The area is printed without decimals but traced unrounded. For 2 bars of 10 mm, psi1 = 1 and
    // f_yk = 500 the text shows 79, yet the result comes from 78.54 and is 78.5 kN, not 79 kN.
    const std::string nText = reportG(e.n, sep), psi1 = number(m.input.psi1Reinforcement),
                      area = number(e.area, 0), fyk = reportG(m.input.reinforcementYieldStrength, sep),
                      rk = number(nRk), g = number(m.catalog.gammaMsRe), rd = number(e.nRdRe);
    lineAdvance();
    memo(50, rkSymbol);
    memo(86, "= n * ");
    greek(kSymbolPsi, 114, -2, F);
    // The returned text starts at the subscript of psi, because the part before it was printed by
    // earlier memos. The operands all lie in the returned piece, which is what their traces need.
    const std::string rkLine = memo(121, "<sub>1</sub> * A <sub>" + std::string(atAnchor ? "s,i" : "s") +
                                             "</sub> * f<sub>yk</sub> = " + nText + " * " + psi1 + " * " +
                                             area + " * " + fyk + " = " + rk + " kN");
    record(block, anchor, "productKilo",
           {traced(nText, rkLine, e.n), traced(psi1, rkLine, m.input.psi1Reinforcement),
            traced(area, rkLine, e.area), traced(fyk, rkLine, m.input.reinforcementYieldStrength)},
           traced(rk, rkLine, nRk));
    lineAdvance();
    memo(50, rdSymbol);
    memo(86, "= " + rkSymbol);
    memo(128, "/");
    greek(kSymbolGamma, 134, -4, F + 2);
    memo(140, "Ms,re", false, 4, F - 2);
    // Repeats the text rk from the line above instead of formatting nRk again, so the
    // characteristic resistance reads the same in both places.
    const std::string rdLine = memo(165, "= " + rk + " kN  / " + g + " = " + rd + " kN");
    if (atAnchor) memo(550, text(997), false, 4, F - 2);
    const TracedNumber nRdRe = traced(rd, rdLine, e.nRdRe);
    // Flags a partial factor of 0 or less, since the quotient then has no meaning as a resistance.
    // nRdRe was formed in ReadEdgeBars from exactly these two operands.
    record(block, anchor, "quotient", {traced(rk, rdLine, nRk), traced(g, rdLine, m.catalog.gammaMsRe)},
           nRdRe, !(m.catalog.gammaMsRe > 0));
    return nRdRe;
}

// A utilisation line of the tie force: "ß = N_Ed,re / R = beta" with its verdict. A resistance of 0
// or less fails by definition.
void LongReport::tieRatioLine(const Block& block, const std::string& subscript,
                              const std::string& resistanceSymbol, float beta, const TracedNumber& tieForce,
                              const TracedNumber& resistance, const Verdict& verdict) {
    // The caller must have printed the force and the resistance already: both arrive as traced
    // numbers that point to their own lines. Only the utilisation itself is new on this line.
    lineAdvance();
    memo(50, "ß<sub>" + subscript + "</sub>");
    memo(86, "= N<sub>Ed,re</sub> / " + resistanceSymbol);
    const std::string printed = number(beta);
    const std::string line = memo(168, "= " + printed);
    const std::string v = verdictMemos(beta, verdict);
    // The test uses the unrounded resistance, so a tiny positive value that prints as zero still
    // counts as a quotient, while 0, negative values and NaN fail by definition.
    record(block.name, block.number, "utilisation", {tieForce, resistance}, traced(printed, line, beta),
           !(resistance.value > 0), v);
}

// The bond of the leg over its overlap length, measured from the channel axis.
void LongReport::overlapLengthBlock(int32_t anchorS) {
    Document& m = b_.model;
    const EdgeBars e = ReadEdgeBars(m);
    const char sep = b_.panel.decimalSeparator();
    const Block block{text(849), anchorS, text(999)};
    blockHeading(block);
    // Read for anchor, fixed index 1 and profile. The welded rebar section reads the same array at
    // the same index for its weld check, so the meaning of the entry depends on the reinforcement
    // kind.
    const float beta10 = at(at(at(m.design.results.betaV10PerAnchor, anchorS), 1), e.p);
    // Leaves only the heading on the page and adds no record.
    if (zeroTest(beta10)) return;
    actionLine("N<sup>a<sub>Ed,re</sub></sup>", e.nEdRe, " kN");
    const TracedNumber nEdRe = lastAction_;
    lineAdvance();
    memo(50, "N<sub>Rd,bond</sub>");
    memo(86, "= n *");
    greek(kSymbolPi, 113, -4, b_.engine.layout.baseFontSize + 2);
    memo(123, "* ds * l<sub>b</sub> / k * f<sub>bd</sub>");
    // The lap is the one the engine formed N_Rd,bond with.
    const float lap = at(m.design.results.overlapLengthPerProfile, e.p),
                nRd = at(m.design.results.nRdBondLap, e.p);
    const std::string nText = reportG(e.n, sep), piText = number(kPi), dsText = number(e.ds, 0),
                      lapText = number(lap, 0), kText = number(e.k, 1), fbdText = number(e.fbd, 1),
                      rd = number(nRd);
    // With 2 bars of 10 mm, a lap of 300 mm, k = 0.7 and f_bd = 2.3 N/mm² the line gives 2 * pi *
    // 10 * 300 / 0.7 * 2.3 = 61934 N, about 61.9 kN.
    const std::string line = memo(207, "= " + nText + " * " + piText + " * " + dsText + " * " + lapText +
                                           " / " + kText + " * " + fbdText + " = " + rd + " kN");
    const TracedNumber nRdBond = traced(rd, line, nRd);
    // Same formula id as the bond line of the CEN/TS anchorage. Pi and ds change places, which a
    // product allows, but the divisor k must stay the fifth operand in both.
    record(block.name, anchorS, "barBond",
           {traced(nText, line, e.n), traced(piText, line, kPi), traced(dsText, line, e.ds),
            traced(lapText, line, lap), traced(kText, line, e.k), traced(fbdText, line, e.fbd)},
           nRdBond);
    tieRatioLine(block, "V10", "N<sub>Rd,bond</sub>", beta10, nEdRe, nRdBond, At(230, 240, " > "));
}

// ---- Welded rebar (kind 4) ------------------------------------------------------------------------------

void LongReport::WeldedRebarSection() {
    // The reinforcement kind is not tested here, unlike in EdgeReinforcementBlocks, so the caller
    // must choose this section for kind 4 only.
    Document& m = b_.model;
    const ResultArrays& r = m.design.results;
    const int32_t F = b_.engine.layout.baseFontSize;
    const char sep = b_.panel.decimalSeparator();
    const auto G = [&](float v) { return reportG(v, sep); };
    const auto sub = [&](double x, const std::string& s) { memo(x, s, false, 4, F - 2); };
    sectionAdvance();
    sectionHeading(text(917), F + 2);
    const EdgeBars e = ReadEdgeBars(m);
    const std::string nText = G(e.n), dsText = number(e.ds, 0), gText = number(m.catalog.gammaMsRe);

    // Steel of the bars.
    const Block steel{text(918), e.anchorA, ""};
    headingAdvance();
    // The headings of this section are built by hand without a reference note, so the line count
    // has to be reset here; otherwise the records would continue the numbering of the previous
    // block.
    blockLine_ = 0;
    memo(50, singleBlanks(steel.name + std::to_string(e.anchorA) + ")"), true);
    const float beta8 = at(r.betaV8, e.p);
    TracedNumber tieForce;
    if (!zeroTest(beta8)) {
        lineAdvance();
        memo(50, "V<sup>a<sub>Ed</sub></sup>");
        const std::string shear = number(e.shear);
        memo(86, "= " + shear + " kN");
        lineAdvance();
        memo(50, "N<sup>a<sub>Ed,re</sub>");
        memo(86, "= V<sup>a<sub>Ed</sub></sup> * ( e<sub>s</sub> / z + 1 ) = ");
        const float es = at(m.design.results.esEdgeReinforcement, e.p),
                    z = at(m.design.results.zEdgeReinforcement, e.p);
        const std::string esText = number(es, 1), zText = number(z, 1), nEdRe = number(e.nEdRe);
        // A blank after the "=" that ends the symbolic part, as inside a line (at 190 the glyphs met).
        const std::string operands = memo(194, shear + " * ( " + esText + " / " + zText + " + 1 )");
        const std::string result = memo(320, " = " + nEdRe + " kN ");
        tieForce = traced(nEdRe, result, e.nEdRe);
        record(steel.name, e.anchorA, "tieForce",
               {traced(shear, operands, e.shear), traced(esText, operands, es), traced(zText, operands, z)},
               tieForce, !(z > 0));

        // Passing false leaves out the anchor index in the symbols and the reference note; the
        // calculation is the same as for the kind 3 reinforcement.
        const TracedNumber nRdRe = barSteelTr047(steel.name, e.anchorA, false);

        lineAdvance();
        memo(50, "V<sub>Rk,re,max</sub>");
        // Written directly from V_Rk,c, without the partial factor that the kind 3 block prints
        // and cancels. With k_ch = 2 and V_Rk,c = 15 kN both forms give 30 kN.
        const float kCh = at(r.kChPerProfile, e.p);
        const std::string kText = number(kCh), vText = number(e.vRkC), maxText = number(e.vRkReMax);
        // At 92 like the upper limit of the edge reinforcement: the longer symbol reaches past 86.
        const std::string maxLine = memo(92, "= k<sub>ch</sub> * V<sub>Rk,c</sub> = " + kText + " * " +
                                                 vText + " kN = " + maxText + " kN");
        const TracedNumber vMax = traced(maxText, maxLine, e.vRkReMax);
        record(steel.name, e.anchorA, "product",
               {traced(kText, maxLine, kCh), traced(vText, maxLine, e.vRkC)}, vMax);

        lineAdvance();
        memo(50, "ß<sub>V8</sub>");
        memo(86, "=  N<sup>a<sub>Ed,re</sub></sup>");
        memo(135, "/ min(N<sub>Rd,re</sub>; V<sub>Rk,re,max</sub>)");
        const std::string b8 = number(beta8);
        const std::string u = memo(245, "= " + b8);
        const std::string verdict = verdictMemos(beta8, At(300, 310, " >"));
        record(steel.name, e.anchorA, "utilisationMin", {tieForce, nRdRe, vMax}, traced(b8, u, beta8),
               !(std::min(e.nRdRe, static_cast<double>(e.vRkReMax)) > 0), verdict);
    }

    // Anchorage length of the bars.
    const Block anchorage{text(919), e.anchorA, ""};
    headingAdvance();
    blockLine_ = 0;
    memo(50, singleBlanks(anchorage.name + std::to_string(e.anchorA) + ")"), true);
    const float beta9 = at(r.betaV9, e.p);
    // Formatted outside the test because the weld block at the end needs the text as well, even
    // when the anchorage lines are skipped.
    const std::string nEdReText = number(e.nEdRe);
    if (!zeroTest(beta9)) {
        lineAdvance();
        memo(50, "N<sup>a<sub>Ed,re</sub></sup>");
        const TracedNumber nEdRe = traced(nEdReText, memo(86, "= " + nEdReText + " kN"), e.nEdRe);
        lineAdvance();
        memo(50, "N<sub>Rd,bond</sub>");
        memo(86, "= n *");
        greek(kSymbolPi, 113, -4, F + 2);
        memo(123, "* ds * l<sub>b</sub> / k * f<sub>bd</sub> * fv");
        // Here the leg length is taken as entered. nBondShear holds the finished design resistance
        // for this kind, whereas the TR 047 hook lines print the same field as a characteristic
        // part.
        const float lb = at(m.input.shearLegLengths, e.p), bond = at(m.design.results.nBondShear, e.p);
        const std::string piText = number(kPi), lbText = number(lb, 0), kText = number(e.k, 1),
                          fbdText = number(e.fbd, 1), fvText = number(m.design.calc.weldFactor, 1),
                          rd = number(bond);
        const std::string line =
            memo(220, "= " + nText + " * " + piText + " * " + dsText + " * " + lbText + " / " + kText +
                          " * " + fbdText + " * " + fvText + " = " + rd + " kN");
        const TracedNumber nRdBond = traced(rd, line, bond);
        // Needs its own formula id because the weld factor fv follows as a seventh operand after
        // the six of the plain bond formula.
        record(anchorage.name, e.anchorA, "weldedBond",
               {traced(nText, line, e.n), traced(piText, line, kPi), traced(dsText, line, e.ds),
                traced(lbText, line, lb), traced(kText, line, e.k), traced(fbdText, line, e.fbd),
                traced(fvText, line, m.design.calc.weldFactor)},
               nRdBond);
        tieRatioLine(anchorage, "V9", "N<sub>Rd,bond</sub>", beta9, nEdRe, nRdBond, At(230, 240, " > "));
    }

    // Weld between bar and channel.
    const Block weld{text(920), e.anchorA, ""};
    headingAdvance();
    blockLine_ = 0;
    memo(50, singleBlanks(weld.name + std::to_string(e.anchorA) + ")"), true);
    const float beta10 = at(at(at(r.betaV10PerAnchor, e.anchorA), 1), e.p);
    // The weld is the last block, so the function can end here; lines added to the section later
    // must not be placed behind this return.
    if (zeroTest(beta10)) return;
    lineAdvance();
    memo(50, "N<sup>a<sub>Ed,re</sub></sup>");
    const TracedNumber nEdRe = traced(nEdReText, memo(86, "= " + nEdReText + " kN"), e.nEdRe);
    lineAdvance();
    memo(50, "N<sub>Rd,w</sub>");
    memo(86, "= n * (2 * 3mm) * (b<sub>ch</sub> - 10) * 0,85 * f<sub>yk,s</sub> / ");
    greek(kSymbolGamma, 277, -4, F + 2);
    sub(283, "Ms,re");
    // The width comes from ChannelWidthInForce and not straight from the catalogue. A width of 10
    // or less leaves no weld length in the formula, and the ratio line then fails by definition if
    // the stored resistance is 0 or below.
    const float bCh = ChannelWidthInForce(m.input, m.catalog, e.p), nRdW = at(r.nRdWeld, e.p);
    const std::string bText = number(bCh, 0), fyksText = number(m.catalog.fykChannel, 0), rd = number(nRdW);
    // For 2 bars, a width of 50 mm, 235 N/mm² and a factor of 1.15 this gives 2 * 6 * 40 * 0.85 *
    // 235 / 1.15 = 83374 N, about 83.4 kN. The 3,0 and 0,85 are fixed text and do not follow the
    // decimal separator of the panel.
    const std::string line = memo(307, "= " + nText + " * (2 * 3,0) * (" + bText + " - 10) * 0,85 * " +
                                           fyksText + " / " + gText + " = " + rd + " kN");
    const TracedNumber weldRd = traced(rd, line, nRdW);
    // The weld size, the deduction of 10 and the 0.85 are not passed as operands, so the "weld"
    // formula has to contain them itself; changing them in the text alone would make line and
    // record disagree.
    record(weld.name, e.anchorA, "weld",
           {traced(nText, line, e.n), traced(bText, line, bCh), traced(fyksText, line, m.catalog.fykChannel),
            traced(gText, line, m.catalog.gammaMsRe)},
           weldRd, !(m.catalog.gammaMsRe > 0));
    tieRatioLine(weld, "V10", "N<sub>Rd,w</sub>", beta10, nEdRe, weldRd, At(230, 240, " > "));
}
