// The concrete part of the long report's tension chapter after pull-out: the hanger stirrups'
// steel and anchorage, the concrete cone and blow-out.

#include <cmath>

#include "model/Document.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/LongReportTensionWriter.h"
#include "report/ReportBuilder.h"

using namespace longreport_kit;

namespace {
// These letters turn into Greek only when drawn in the Symbol font. In the running font they would
// print as plain y, p and a, so formulas are split around them and they are placed as separate
// glyphs.
constexpr char kSymbolPsi = 'y';   // code 121 in "Symbol"
constexpr char kSymbolPi = 'p';    // code 112 in "Symbol"
constexpr char kSymbolAlpha = 'a'; // code 97 in "Symbol"
} // namespace

// ---- Hanger stirrups ------------------------------------------------------------------------------

// The values both blocks print.
struct TensionChapterWriter::HangerValues {
    // Holds the label markup for the anchor tension, not its value; the value is in nAnchor.
    std::string nEdA;
    // True when the design rule is 0, which selects the CEN/TS formulas; every other rule number
    // gets the TR 047 ones.
    bool cen;
    float n, ds;
    double pi;
    float fyk, gammaRe;
    float as; // area of one bar (mm²)
    // Tension of anchor a_ in profile p_. Both blocks print it as the numerator of their
    // utilisation.
    float nAnchor;
    Verdict verdict;
};

// Both blocks belong to the decisive anchor and print its own ratios beside its tension.
void TensionChapterWriter::HangerBlocks() {
    const std::string nEdA = "N<sup>a<sub>Ed</sub></sup>";
    const bool cen = m_.input.designRule == 0;
    const float n = at(m_.input.tensionStirrupCounts, p_);
    const float ds = at(m_.input.tensionStirrupDiameters, p_);
    const double pi = kPi;
    const float fyk = m_.input.reinforcementYieldStrength;
    const float gammaRe = m_.catalog.gammaMsRe;
    // Area of one bar (mm²).
    const float as = static_cast<float>(ds * ds * pi / 4.0);
    const float nAnchor = at(at(res_.anchorNEd, a_), p_);
    const Verdict verdict{220, 228, " >", 767, ""};
    // The initialiser follows the field order of HangerValues. Several neighbours are floats, so
    // swapped entries would still compile and print the wrong figures; a new field has to be added
    // at the same position in both places.
    const HangerValues h{nEdA, cen, n, ds, pi, fyk, gammaRe, as, nAnchor, verdict};
    HangerSteelBlock(h);
    HangerAnchorageBlock(h);
}

// The stirrups' steel: characteristic and design resistance, utilisation.
void TensionChapterWriter::HangerSteelBlock(const HangerValues& h) {
    const std::string& nEdA = h.nEdA;
    const bool cen = h.cen;
    const float n = h.n, ds = h.ds, fyk = h.fyk, gammaRe = h.gammaRe, as = h.as, nAnchor = h.nAnchor;
    const double pi = h.pi;
    const Verdict& verdict = h.verdict;
    const Block block{text(847), a_, text(996)};
    // The heading goes out before the utilisation is tested, so a block whose ratio tests as zero
    // still shows its title and nothing below it.
    r_.blockHeading(block);
    const float beta = at(at(res_.betaN10PerAnchor, a_), p_);
    if (!r_.zeroTest(beta)) {
        const TracedNumber act = action(nEdA, nAnchor);
        // The stored resistance is in newtons; dividing by 1000 gives the kN that are printed.
        const double nRkRe = at(res_.nRkReTension, p_) / 1000.0;
        // Formatted once and streamed into both the characteristic line and the quotient line, so
        // the two show the same figure.
        const Value rk = fixed(nRkRe);
        r_.lineAdvance();
        memo(50, "N<sup>a<sub>Rk,re</sub></sup>");
        if (cen) {
            // One formula in three parts, because pi needs another font. The x positions are
            // fixed, so a longer text here would run into the glyph at 152 unless the later
            // positions move too.
            memo(86, "= n * 2 * ds<sup>2</sup> * ");
            glyph(152, kSymbolPi, F_ + 3, -5);
            memo(160, " / 4 * f<sub>yk</sub>");
            // print returns the numbers in the order they were streamed, here n, ds, pi, fyk and
            // the result. Constants written inside the text, such as 2 and 4, get no entry, so
            // inserting another formatted value shifts the indices used below. With n = 2, ds = 10
            // and fyk = 500 the line works out as 2 * 2 * 78.54 * 500 = 157080 N, or 157.08 kN.
            const auto v =
                print(204, Line{} << "= " << general(n) << " * 2 * " << fixed(ds, 0) << kSquared << " * "
                                  << fixed(pi) << " / 4 * " << general(fyk) << " = " << rk << " kN");
            record(block, "barSteelCenTs", {v[0], v[1], v[2], v[3]}, v[4], false);
        } else {
            memo(86, "= 2 * m * ");
            glyph(129, kSymbolPsi, F_, -2);
            // The text opens with the subscript 1 that completes the psi drawn just before it. The
            // traced numbers are n, psi1, the bar area, fyk and the result.
            const auto v =
                print(136, Line{} << "<sub>1</sub> * A <sub>s,i</sub> * f<sub>yk</sub> = 2 * " << general(n)
                                  << " * " << fixed(m_.input.psi1Reinforcement) << " * " << fixed(as) << " * "
                                  << fixed(fyk, 0) << " = " << rk << " kN");
            record(block, "barSteelTr047", {v[0], v[1], v[2], v[3]}, v[4], false);
        }

        r_.lineAdvance();
        memo(50, "N<sup>a<sub>Rd,re</sub></sup>");
        memo(86, "= N<sup>a<sub>Rk,re</sub></sup>");
        memo(128, "/");
        glyph(134, kSymbolGamma, F_ + 2, -4);
        sub(140, "Ms,re");
        // Starts from the unrounded newton value, not from the printed rk, and applies the partial
        // factor and the change to kN in one division: 157080 / (1.15 * 1000) = 136.59. A reader
        // dividing the rounded figures may differ in the last digit.
        const Value rd = fixed(at(res_.nRkReTension, p_) / (static_cast<double>(gammaRe) * 1000.0));
        const auto v =
            print(168, Line{} << "= " << rk << " kN  / " << fixed(gammaRe) << " = " << rd << " kN");
        memo(550, text(997), false, 4, F_ - 2);
        // The last argument is true when the divisor is not positive. Writing it as !(x > 0)
        // instead of x <= 0 also catches NaN, for which every comparison is false.
        record(block, "quotient", {v[0], v[1]}, v[2], !(gammaRe > 0));

        // Prints the tension over the design resistance just traced in v[2]. The ratio beta comes
        // from the stored results and is not worked out again here.
        utilisation(block, "ß<sub>N10</sub>", {{86, "= " + nEdA}, {128, "/ N<sup>a<sub>Rd,re</sub></sup>"}},
                    168, "= ", act, v[2], beta, verdict);
    }
}

// The stirrups' anchorage: by bond under CEN/TS, by hook and bond under TR 047.
void TensionChapterWriter::HangerAnchorageBlock(const HangerValues& h) {
    const Block block{text(848), a_, text(996)};
    r_.blockHeading(block);
    // A different ratio from the steel block's, so either of the two blocks can stop at its
    // heading while the other prints in full.
    const float beta = at(at(res_.betaN11PerAnchor, a_), p_);
    if (r_.zeroTest(beta)) return;
    const TracedNumber act = action(h.nEdA, h.nAnchor);
    if (h.cen)
        HangerAnchorageCenTs(h, block, act, beta);
    else
        HangerAnchorageTr047(h, block, act, beta);
}

void TensionChapterWriter::HangerAnchorageCenTs(const HangerValues& h, const Block& block,
                                                const TracedNumber& act, float beta) {
    const std::string& nEdA = h.nEdA;
    const float n = h.n, ds = h.ds;
    const double pi = h.pi;
    const Verdict& verdict = h.verdict;
    TracedNumber resistance;
    // Bond strength of the stirrups' bond condition; k of a stirrup with angle hook.
    const float fbd = m_.input.tensionAnchorageFactor == 2 ? m_.derived.fbdPoor : m_.derived.fbdGood;
    // Stirrup form 1 gets 0.7, every other form 1.0. As k is a divisor in the formula, 0.7 raises
    // the resistance by 1 / 0.7, about 1.43 times.
    const float k = at(m_.input.tensionStirrupForms, p_) == 1 ? 0.7f : 1.0f;
    r_.lineAdvance();
    memo(50, "N<sub>Rd,a</sub>");
    memo(86, "= n * 2 * ds * ");
    glyph(150, kSymbolPi, F_ + 3, -5);
    memo(160, " * l");
    sub(174, "1");
    memo(178, " / k");
    memo(193, " * f<sub>bd</sub>");
    // The traced numbers are n, ds, pi, leg length, k, fbd and the resistance. For n = 2, ds = 10,
    // a leg of 150, k = 0.7 and fbd = 2.3 the terms give about 61900 N, printed as 61.9 kN. The
    // printed resistance itself is read from the design results, not from this product.
    const auto v = print(222, Line{} << "= " << general(n) << " * 2 * " << fixed(ds, 0) << " * " << fixed(pi)
                                     << " * " << fixed(at(m_.derived.tensionLegLengthsUsed, p_), 0) << " / "
                                     << fixed(k, 1) << " * " << fixed(fbd) << " = "
                                     << fixed(at(m_.design.results.nRdATension, p_) / 1000.0) << " kN");
    memo(550, text(998), false, 4, F_ - 2);
    record(block, "hangerAnchorageCenTs", {v[0], v[1], v[2], v[3], v[4], v[5]}, v[6], false);
    // No partial factor is applied in this block; the value goes straight into the utilisation as
    // the design resistance.
    resistance = v[6];
    utilisation(block, "ß<sub>N11</sub>", {{86, "= " + nEdA}, {122, "/ N<sub>Rd,a</sub>"}}, 168, "= ", act,
                resistance, beta, verdict);
}

void TensionChapterWriter::HangerAnchorageTr047(const HangerValues& h, const Block& block,
                                                const TracedNumber& act, float beta) {
    const std::string& nEdA = h.nEdA;
    const float n = h.n, ds = h.ds, fyk = h.fyk, gammaRe = h.gammaRe, as = h.as;
    const double pi = h.pi;
    const Verdict& verdict = h.verdict;
    TracedNumber resistance;
    // Anchorage factor 2 selects the poor bond value and any other number the good one, the same
    // choice as in the CEN/TS block.
    const float fbd = m_.input.tensionAnchorageFactor == 2 ? m_.derived.fbdPoor : m_.derived.fbdGood;
    // Hook and bond are printed as kN without the division by 1000 that the steel and CEN/TS
    // anchorage results need. Both are formatted here because each appears twice: at the end of
    // its own line and again in the sum.
    const Value hook = fixed(at(m_.design.results.nRkHookTension, p_));
    const Value bond = fixed(at(m_.design.results.nRkBondTension, p_));
    // Hook, symbolic and with values.
    r_.lineAdvance();
    const auto psi = [&](double x) { return glyphPiece(x, kSymbolPsi, F_, -2); };
    // The symbolic line is too long to share a row with its values, so the numbers follow on the
    // next line.
    pieces({{50, "N<sub>Rk,hook</sub>"},
            {86, "= m *"},
            psi(114),
            {122, "<sub>1</sub>"},
            {126, "*"},
            psi(134),
            {144, "<sub>2</sub>"},
            {148, "*"},
            psi(156),
            {166, "<sub>3</sub>"},
            {173, "* A <sub>s,i</sub> * f<sub>yk</sub> * (f<sub>ck</sub> / 25)<sup>0.1</sup>"}});
    r_.lineAdvance();
    {
        // Eight numbers come back: n, psi1, psi2, psi3, the bar area, fyk, fck and the hook
        // resistance. The 25 and the exponent 0.1 are plain text and are not traced. For fck = 40
        // the last factor is (40 / 25) to the power 0.1, about 1.05, so concrete strength has
        // little influence on the hook.
        const auto v = print(86, Line{} << "= " << general(n) << " * " << fixed(m_.input.psi1Reinforcement)
                                        << " * " << fixed(at(m_.design.results.psi2Tension, p_)) << " * "
                                        << fixed(at(m_.design.results.psi3Tension, p_)) << " * " << fixed(as)
                                        << " * " << fixed(fyk, 0) << " * (" << fixed(m_.input.fck, 0)
                                        << " / 25)<sup>0.1</sup> = " << hook << " kN");
        memo(550, text(954), false, 4, F_ - 2);
        record(block, "hookTr047", {v[0], v[1], v[2], v[3], v[4], v[5], v[6]}, v[7], false);
    }
    // Bond.
    r_.lineAdvance();
    memo(50, "N<sub>Rk,bond</sub>");
    memo(86, "= 2 * m *");
    glyph(130, kSymbolPi, F_ + 2, -4);
    memo(140, "* ds * l<sub>1,i</sub> * f<sub>bd</sub> * ");
    glyph(210, kSymbolGamma, F_ + 2, -4);
    {
        // The leading subscript finishes the gamma drawn at 210. The traced order is n, pi, ds,
        // the bond term standing for the length, fbd, the factor and the bond resistance.
        const auto v =
            print(218, Line{} << "<sub>Mc</sub> = 2 * " << general(n) << " * " << fixed(pi) << " * "
                              << fixed(ds, 0) << " * " << fixed(at(m_.design.results.bondTermTension, p_), 0)
                              << " * " << fixed(fbd, 1) << " * " << fixed(gammaRe) << " = " << bond << " kN");
        memo(550, text(954), false, 4, F_ - 2);
        record(block, "bondTr047", {v[0], v[1], v[2], v[3], v[4], v[5]}, v[6], false);
    }
    // Hook and bond together.
    r_.lineAdvance();
    memo(50, "N<sub>Rd,hook+bond</sub>");
    memo(110, "= ");
    glyph(120, kSymbolPsi, F_ + 2, -4);
    memo(130, "<sub>cr</sub> * (N <sub>hook</sub> + N <sub>bond</sub>) / ");
    glyph(228, kSymbolGamma, F_ + 2, -4);
    {
        // The stored sum is divided by gammaRe only here, in double. With a cracked factor of 1.0,
        // hook 30, bond 20 and a factor of 1.5 the line reads 1.0 * (30 + 20) / 1.5 = 33.33 kN.
        const auto v = print(
            235, Line{} << "<sub>Mc</sub> = " << fixed(m_.design.calc.crackedFactor, 1) << " * (" << hook
                        << " + " << bond << ") / " << fixed(gammaRe) << " = "
                        << fixed(at(m_.design.results.nRdHookBondTension, p_) / static_cast<double>(gammaRe))
                        << " kN");
        memo(550, text(954), false, 4, F_ - 2);
        record(block, "hookAndBond", {v[0], v[1], v[2], v[3]}, v[4], !(gammaRe > 0));
        // Of the three results in this block, only the combined one is carried out of its scope,
        // since the utilisation is measured against hook and bond acting together.
        resistance = v[4];
    }
    utilisation(block, "ß<sub>N11</sub>", {{86, "= " + nEdA}, {122, "/ N<sub>Rd,hook+bond</sub>"}}, 187, "= ",
                act, resistance, beta, verdict);
}

// ---- Concrete cone ------------------------------------------------------------------------------------

float TensionChapterWriter::ConeBasic() const {
    // The basic cone resistance in kN, computed here from the inputs instead of being read from
    // the results. A depth that is not positive gives zero, because a negative base raised to 1.5
    // would be NaN; the strengths are clamped at zero for the same reason before the root. For hef
    // = 100 the power is 1000, so with alpha = 0.9 and fckCube = 36 the CEN/TS branch gives 8.5 *
    // 0.9 * 6 * 1000 / 1000 = 45.9 kN.
    const double hef = at(m_.design.calc.hefPerProfile, p_);
    const double h15 = hef > 0 ? std::pow(hef, 1.5) : 0.0;
    if (m_.input.designRule == 0)
        return static_cast<float>(8.5 * at(m_.catalog.alphaChPerProfile, p_) *
                                  std::sqrt(std::max(0.0f, m_.input.fckCube)) * h15 / 1000.0);
    // Outside CEN/TS a per-profile k1 replaces 8.5 * alpha, and fck is used instead of the cube
    // strength. With k1 = 8, fck = 25 and hef = 100 this is 8 * 5 * 1000 / 1000 = 40 kN.
    return static_cast<float>(at(m_.design.calc.k1PerProfile, p_) * std::sqrt(std::max(0.0f, m_.input.fck)) *
                              h15 / 1000.0);
}

// Multiplies the basic value by the reduction factors, still without the partial factor. The
// anchor is a parameter, not a_, and affects only the c,N factor; the other factors depend on the
// profile or on the whole design.
float TensionChapterWriter::ConeCharacteristic(int32_t anchor) const {
    const float n0 = ConeBasic();
    // CEN/TS reads its own s, c and e factors and has one more, psiUcrN. The re,N factor is shared
    // by both rules.
    if (m_.input.designRule == 0)
        return n0 * at(res_.psiChSNCenTsPerProfile, p_) * at(at(res_.psiChCNCenTsPerAnchor, anchor), p_) *
               at(res_.psiChENCenTsPerProfile, p_) * at(res_.psiReNPerProfile, p_) * m_.design.calc.psiUcrN;
    return n0 * at(res_.psiChSNPerProfile, p_) * at(at(res_.psiChCNPerAnchor, anchor), p_) *
           at(res_.psiChENPerProfile, p_) * at(res_.psiReNPerProfile, p_);
}

void TensionChapterWriter::ConeBlock() {
    const std::string nEdA = "N<sup>a<sub>Ed</sub></sup>";
    const bool cen = m_.input.designRule == 0;
    // Kept for the pry-out blocks and the fatigue chapter, whatever this block prints.
    const float n0 = ConeBasic();
    const float nRkC = ConeCharacteristic(a_);
    // Has to stay ahead of the early return below; further down, it would not be set for a cone
    // whose utilisation tests as zero.
    r_.decisiveCone = {n0, nRkC};

    const Block block{text(850), a_, reference(971, 1023)};
    r_.blockHeading(block);
    const float beta = at(at(res_.betaN7PerAnchor, a_), p_);
    if (r_.zeroTest(beta)) return;
    const TracedNumber act = action(nEdA, at(at(res_.anchorNEd, a_), p_));

    // Basic resistance.
    const float hef = at(m_.design.calc.hefPerProfile, p_);
    const Value basic = fixed(n0);
    TracedNumber basicTraced;
    r_.lineAdvance();
    memo(50, "N<sup>0<sub>Rk,c</sub></sup>");
    if (cen) {
        // A depth of 100 or more prints one digit more, so the exponent and the result move 5 to
        // the right: from 356 and 370 to 361 and 375.
        const double d = hef >= 100.0f ? 5.0 : 0.0;
        memo(86, "= 8,5 * ");
        memo(118, std::string(" ") + kSymbolAlpha, false, 0, F_, "Symbol");
        sub(128, "ch");
        memo(138, " * f");
        // The index and the exponent share x = 154, so they stand one above the other; the depth
        // at 198 is set the same way.
        sub(154, "ck,cube");
        sup(154, "0,5");
        memo(180, " * h");
        sub(198, "ef");
        sup(198, "1,5");
        // The values are printed in three pieces because the exponents are placed separately
        // between them. Each piece returns its own numbers, which is why the record below gathers
        // its operands from v1 and v2 and its result from v3.
        const auto v1 = print(208, Line{} << " = 8,5 * " << fixed(at(m_.catalog.alphaChPerProfile, p_))
                                          << " * " << fixed(m_.input.fckCube));
        sup(304, "0,5");
        const auto v2 = print(320, Line{} << " * " << fixed(hef));
        sup(356 + d, "1,5");
        const auto v3 = print(370 + d, Line{} << " = " << basic << " kN");
        memo(550, text(972), false, 4, F_ - 2);
        basicTraced = v3[0];
        record(block, "coneBasicCenTs", {v1[0], v1[1], v2[0]}, basicTraced, false);
    } else {
        const auto v = print(
            86, Line{} << "= k<sub>1</sub> *  f<sub>ck<sup>0,5</sup></sub> * h<sub>ef<sup>1,5</sup></sub> =  "
                       << fixed(at(m_.design.calc.k1PerProfile, p_)) << " * " << fixed(m_.input.fck, 0)
                       << "<sup>0,5</sup> * " << fixed(hef, 0) << "<sup>1,5</sup> = " << basic << " kN");
        memo(550, text(952), false, 4, F_ - 2);
        basicTraced = v[3];
        record(block, "coneBasicTr047", {v[0], v[1], v[2]}, basicTraced, false);
    }

    // Design resistance: symbols, then values.
    r_.lineAdvance();
    memo(50, "N<sub>Rd,c</sub>");
    memo(86, "= N<sup>0<sub>Rk,c</sub></sup>");
    // Filled in the order in which the symbols are drawn, so that each number in the value line
    // answers to the symbol in the same place above. The set must also match the product in
    // ConeCharacteristic, or the printed terms will not lead to the printed result.
    std::vector<float> factors;
    const auto alpha = [&](double x) { return Piece{x, std::string(1, kSymbolAlpha), "Symbol", 0, F_ + 1}; };
    const auto psi = [&](double x) { return glyphPiece(x, kSymbolPsi, F_, -2); };
    if (cen) {
        pieces({{128, "*"},
                alpha(136),
                subPiece(144, "s,N"),
                {160, "*"},
                alpha(168),
                subPiece(178, "c,N"),
                {194, "*"},
                alpha(202),
                subPiece(212, "e,N"),
                {228, "*"},
                psi(236),
                subPiece(246, "re,N"),
                {262, "*"},
                psi(270),
                subPiece(280, "ucr,N"),
                {300, " / "},
                glyphPiece(308, kSymbolGamma, F_ + 2, -4),
                subPiece(314, "Mc")});
        memo(550, text(973), false, 4, F_ - 2);
        factors = {at(res_.psiChSNCenTsPerProfile, p_), at(at(res_.psiChCNCenTsPerAnchor, a_), p_),
                   at(res_.psiChENCenTsPerProfile, p_), at(res_.psiReNPerProfile, p_),
                   m_.design.calc.psiUcrN};
    } else {
        pieces({{128, "*"},
                psi(136),
                subPiece(144, "ch,s,N"),
                {170, "*"},
                psi(176),
                subPiece(186, "ch,c,N"),
                {213, "*"},
                psi(220),
                subPiece(230, "ch,e,N"),
                {256, "*"},
                psi(264),
                subPiece(274, "re,N"),
                {290, " / "},
                glyphPiece(298, kSymbolGamma, F_ + 2, -4),
                subPiece(304, "Mc")});
        memo(550, text(954), false, 4, F_ - 2);
        factors = {at(res_.psiChSNPerProfile, p_), at(at(res_.psiChCNPerAnchor, a_), p_),
                   at(res_.psiChENPerProfile, p_), at(res_.psiReNPerProfile, p_)};
    }
    r_.lineAdvance();
    Line values;
    values << "= " << basic << " kN * ";
    // The last factor gets no multiplication sign, as the division by the partial factor follows
    // it.
    for (size_t i = 0; i < factors.size(); ++i)
        values << fixed(factors[i]) << (i + 1 < factors.size() ? " * " : "");
    // Taken from the unrounded nRkC, so multiplying the rounded factors by hand can end slightly
    // off the printed value.
    const Value rd = fixed(static_cast<double>(nRkC) / m_.catalog.gammaMc);
    values << " / " << fixed(m_.catalog.gammaMc) << " = " << rd << " kN";
    const auto v = print(86, values);
    // All numbers but the last are operands: the basic value, the factors and, in final place, the
    // divisor. That makes seven under CEN/TS and six otherwise, so the result is picked with
    // back() and not with a fixed index.
    const std::vector<TracedNumber> operands(v.begin(), v.end() - 1);
    const TracedNumber resistance = v.back();
    record(block, "productQuotient", operands, resistance, !(m_.catalog.gammaMc > 0));

    const int32_t code = at(at(res_.coneVerdict, a_), p_);
    // The stored verdict code picks the text number: 1 gives 768, 2 gives 770 and any other code
    // 767. The hanger and blow-out blocks use 767 in all cases.
    const Verdict verdict{220, 228, " >", code == 1 ? 768 : code == 2 ? 770 : 767, ""};
    utilisation(block, "ß<sub>N7</sub>", {{86, "= " + nEdA}, {128, "/ N<sub>Rd,c</sub>"}}, 168, "= ", act,
                resistance, beta, verdict);
}

// ---- Blow-out -------------------------------------------------------------------------------------------

void TensionChapterWriter::BlowOutBlock() {
    const std::string nEdA = "N<sup>a<sub>Ed</sub></sup>";
    const Block block{text(851), a_, text(945)};
    r_.blockHeading(block);
    const float beta = at(at(res_.betaN9PerAnchor, a_), p_);
    if (r_.zeroTest(beta)) return;
    const TracedNumber act = action(nEdA, at(at(res_.anchorNEd, a_), p_));

    const float c1 = at(res_.blowOutEdgeDistancePerProfile, p_);
    const float ah = at(m_.catalog.anchorHeadAreaPerProfile, p_);
    // Computed here in kN with one formula for both design rules. The edge distance is clamped as
    // well as the values under the roots, so a negative distance gives zero and not a negative
    // resistance. With k5 = 8, c1 = 100, ah = 400 and fck = 25 it is 8 * 100 * 20 * 5 / 1000 = 80
    // kN.
    const float n0 =
        static_cast<float>(m_.design.calc.k5 * std::max(0.0f, c1) * std::sqrt(std::max(0.0f, ah)) *
                           std::sqrt(std::max(0.0f, m_.input.fck)) / 1000.0);
    const Value basic = fixed(n0);
    r_.lineAdvance();
    memo(50, "N<sup>0<sub>Rk,cb</sub></sup>");
    // Traced order: k5, c1, the head area, fck and the basic resistance. The area and fck are
    // recorded as printed, before their roots are taken.
    const auto b = print(86, Line{} << "= k<sub>5</sub> * c<sub>1</sub> * A<sub>h<sup>0,5</sup></sub> * "
                                       "f<sub>ck<sup>0,5</sup></sub> = "
                                    << fixed(m_.design.calc.k5) << " * " << fixed(c1, 0) << " * " << fixed(ah)
                                    << "<sup>0,5</sup> * " << fixed(m_.input.fck, 0)
                                    << "<sup>0,5</sup> = " << basic << " kN");
    memo(550, text(953), false, 4, F_ - 2);
    record(block, "blowOutBasic", {b[0], b[1], b[2], b[3]}, b[4], false);

    r_.lineAdvance();
    const auto psi = [&](double x) { return glyphPiece(x, kSymbolPsi, F_, -2); };
    // The index and the superscript 0 are both placed at 106 so that they stack on the same N.
    pieces({{50, "N"},
            subPiece(58, "Rd,cb"),
            {86, "= N"},
            subPiece(106, "Rk,cb"),
            supPiece(106, "0"),
            {130, "*"},
            psi(136),
            subPiece(144, "ch,s,Nb"),
            {173, "*"},
            psi(179),
            subPiece(189, "ch,c,Nb"),
            {219, "*"},
            psi(226),
            subPiece(236, "ch,h,Nb"),
            {265, " / "},
            glyphPiece(273, kSymbolGamma, F_ + 2, -4),
            subPiece(279, "Mc")});
    memo(550, text(955), false, 4, F_ - 2);

    r_.lineAdvance();
    // The s and c factors are the same arrays the cone uses when the design rule is not 0; psiH is
    // used by blow-out alone.
    const float psiS = at(res_.psiChSNPerProfile, p_);
    const float psiC = at(at(res_.psiChCNPerAnchor, a_), p_);
    const float psiH = at(res_.psiHNbPerProfile, p_);
    // The first cast makes the whole product run in double. For a basic value of 80 and factors
    // 0.9, 0.8 and 1.0 with gammaMc = 1.5 the result is 38.4 kN.
    const Value rd = fixed(static_cast<double>(n0) * psiS * psiC * psiH / m_.catalog.gammaMc);
    const auto v =
        print(86, Line{} << "= " << basic << " kN * " << fixed(psiS) << " * " << fixed(psiC) << " * "
                         << fixed(psiH) << " / " << fixed(m_.catalog.gammaMc) << " = " << rd << " kN");
    // The divisor is again the last operand, in the same order as the cone's record of this kind.
    record(block, "productQuotient", {v[0], v[1], v[2], v[3], v[4]}, v[5], !(m_.catalog.gammaMc > 0));

    const Verdict verdict{220, 228, " >", 767, ""};
    // The symbol list is empty because the whole formula fits into the one text that starts at 86;
    // the other blocks place its parts separately.
    utilisation(block, "ß<sub>N9</sub>", {}, 86, "= " + nEdA + " / N<sub>Rd,cb</sub> = ", act, v[5], beta,
                verdict);
}
