// Pry-out of the decisive anchor under shear across and along the channel, at the start of the
// shear chapter's concrete failure section.

#include "report/LongReportShearLines.h"

using namespace longreport_kit;

namespace {

// The cone resistance lines and the pry-out design resistance, printed once: in the Y block, or in
// the X block when the Y block has none. Returns V_Rd,cp as printed.
TracedNumber pryOutResistanceLines(ShearLines& w, const LongReport::Block& block,
                                   const LongReport::ConeValues& cone) {
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    const int32_t F = w.F;
    const bool cen = m.input.designRule == 0;
    // Both cone resistances arrive already calculated. The factors printed further down explain
    // nRk but are not multiplied here; only the pry-out resistance is worked out in this function.
    const auto n0 = static_cast<float>(cone.n0RkC);
    const auto nRk = static_cast<float>(cone.nRkC);
    const float hef = w.profile(m.design.calc.hefPerProfile);

    // Basic cone resistance.
    w.line();
    w.memo(50, "N<sup>0<sub>Rk,c</sub></sup>");
    if (cen) {
        const float alphaCh = w.profile(m.catalog.alphaChPerProfile);
        w.memo(86, "= 8,5 * ");
        w.memo(118, std::string(" ") + kSymbolAlpha, false, 0, F, "Symbol");
        w.sub(128, "ch");
        w.memo(138, " * f");
        w.sub(154, "ck,cube");
        w.sup(154, "0,5");
        w.memo(180, " * h");
        w.sub(198, "ef");
        w.sup(198, "1,5");
        const std::string a = w.number(alphaCh), f = w.number(m.input.fckCube), h = w.number(hef),
                          n = w.number(n0);
        // The line is set in pieces because its superscripts are separate memos. Each number is
        // traced to the piece that contains it: a and f to the first, h to the second and the
        // result to the third.
        const std::string first = w.memo(208, " = 8,5 * " + a + " * " + f);
        w.sup(304, "0,5");
        const std::string second = w.memo(320, " * " + h);
        // From 100 on, hef has one more digit, so the exponent and the result move 5 to the right:
        // at 80 they stand at 356 and 370, at 120 at 361 and 375.
        const double d = hef >= 100 ? 5 : 0;
        w.sup(356 + d, "1,5");
        const std::string third = w.memo(370 + d, " = " + n + " kN");
        w.reference(w.text(972));
        w.record(block, "coneBasicCenTs",
                 {w.traced(a, first, alphaCh), w.traced(f, first, m.input.fckCube), w.traced(h, second, hef)},
                 w.traced(n, third, n0));
    } else {
        const float k1 = w.profile(m.design.calc.k1PerProfile);
        const std::string k = w.number(k1), f = w.number(m.input.fck, 0), h = w.number(hef, 0),
                          n = w.number(n0);
        // TR 047 prints the line as a single memo, so all its numbers are traced to the same text.
        // It takes fck where CEN/TS takes the cube strength.
        const std::string values = w.memo(
            86, "= k<sub>1</sub> * f<sub>ck<sup>0,5</sup></sub> * h<sub>ef<sup>1,5</sup></sub> = " + k +
                    " * " + f + "<sup>0,5</sup> * " + h + "<sup>1,5</sup> = " + n + " kN");
        w.reference(w.text(952));
        w.record(block, "coneBasicTr047",
                 {w.traced(k, values, k1), w.traced(f, values, m.input.fck), w.traced(h, values, hef)},
                 w.traced(n, values, n0));
    }

    // Characteristic cone resistance: symbols, then values.
    w.line();
    w.memo(50, "N<sub>Rk,c</sub>");
    // Filled in the order in which the symbols are printed, five factors under CEN/TS and four
    // under TR 047. The value line and the record follow this order, so a new factor needs its
    // symbol at the same place.
    std::vector<float> factors;
    if (cen) {
        w.memo(86, "= N<sup>0<sub>Rk,c</sub></sup>");
        const double glyphX[] = {136, 168, 202};
        const char* alphaSubs[] = {"s,N", "c,N", "e,N"};
        const double starX[] = {128, 160, 194, 228, 262};
        for (double x : starX)
            w.memo(x, "*");
        for (int i = 0; i < 3; ++i) {
            w.greek(kSymbolAlpha, glyphX[i], 0, F + 1);
            // The first subscript sits 8 to the right of its alpha and the other two 10, which
            // gives 144, 178 and 212.
            w.sub(glyphX[i] + 8 + (i == 0 ? 0 : 2), alphaSubs[i]);
        }
        w.psi(236);
        w.sub(246, "re,N");
        w.psi(270);
        w.sub(280, "ucr,N");
        w.reference(w.text(973));
        factors = {w.profile(res.psiChSNCenTsPerProfile), w.anchor(res.psiChCNCenTsPerAnchor),
                   w.profile(res.psiChENCenTsPerProfile), w.profile(res.psiReNPerProfile),
                   m.design.calc.psiUcrN};
    } else {
        w.memo(86, "= N<sup>0<sub>Rk,c</sub></sup> * ");
        const double psiX[] = {136, 176, 220, 264};
        const double subX[] = {144, 186, 230, 274};
        const char* subs[] = {"ch,s,N", "ch,c,N", "ch,e,N", "re,N"};
        for (int i = 0; i < 4; ++i) {
            w.psi(psiX[i]);
            w.sub(subX[i], subs[i]);
        }
        // Three stars for four factors, because the first one is already part of the memo at 86.
        for (double x : {170.0, 213.0, 256.0})
            w.memo(x, "*");
        w.reference(w.text(954));
        factors = {w.profile(res.psiChSNPerProfile), w.anchor(res.psiChCNPerAnchor),
                   w.profile(res.psiChENPerProfile), w.profile(res.psiReNPerProfile)};
    }
    w.line();
    {
        // The printed texts are kept until the line is complete, since traced needs the whole
        // line. The basic resistance goes in front as the first operand, so the record holds one
        // operand more than there are factors.
        std::vector<std::string> printed;
        std::string text = "= " + w.number(n0) + " kN";
        for (size_t i = 0; i < factors.size(); ++i) {
            printed.push_back(w.number(factors[i]));
            text += " * " + printed.back();
        }
        const std::string n = w.number(nRk);
        text += " = " + n + " kN";
        const std::string values = w.memo(86, text);
        std::vector<TracedNumber> operands{w.traced(w.number(n0), values, n0)};
        for (size_t i = 0; i < factors.size(); ++i)
            operands.push_back(w.traced(printed[i], values, factors[i]));
        w.record(block, "product", std::move(operands), w.traced(n, values, nRk));
    }

    // Pry-out design resistance: under TR 047 k_8 with its reduction for edge reinforcement, under
    // CEN/TS the rule's k_8 of 2.0 as the calculation takes it.
    w.line();
    w.memo(50, "V<sub>Rd,cp</sub>");
    w.memo(86, "= ", false, 0, F + 1);
    // Each factor is held as text and value together, so the line, the product and the record are
    // all formed from one list and cannot differ in their factors.
    std::vector<std::pair<std::string, float>> terms;
    double x;
    if (cen) {
        w.memo(96, "k<sub>8</sub> * N<sub>Rk,c</sub> / ", false, 0, F + 1);
        x = 153;
        terms = {{w.number(m.catalog.k8CenTs), m.catalog.k8CenTs}};
    } else {
        w.memo(96, w.number(m.design.calc.k8ReinforcementFactor) + " * ");
        w.memo(127, "k<sub>8</sub> * N<sub>Rk,c</sub> / ", false, 0, F + 1);
        x = 184;
        terms = {{w.number(m.design.calc.k8ReinforcementFactor), m.design.calc.k8ReinforcementFactor},
                 {w.number(w.profile(m.catalog.k8PerProfile)), w.profile(m.catalog.k8PerProfile)}};
    }
    w.gamma(x);
    w.sub(x + 10, "Mc");
    // The design resistance is the cone resistance divided by the concrete's partial factor and
    // multiplied by each term. With 30 kN, 1.5 and a k_8 of 2.0 it is 40 kN; a reduction factor of
    // 0.75 under TR 047 brings that to 30 kN.
    float vRd = nRk / m.catalog.gammaMc;
    for (const auto& term : terms)
        vRd *= term.second;
    std::string text = " = ";
    for (const auto& term : terms)
        text += term.first + " * ";
    const std::string n = w.number(nRk), g = w.number(m.catalog.gammaMc), q = w.number(vRd);
    text += n + " kN / " + g + " = " + q + " kN";
    // x is where the gamma of the divisor stands, so the values begin 26 to its right, at 179
    // under CEN/TS and 210 under TR 047.
    const std::string values = w.memo(x + 26, text);
    if (!cen) w.reference(w.text(m.input.tensionReinforcementEnabled == 1 ? 947 : 946));
    std::vector<TracedNumber> operands;
    for (const auto& term : terms)
        operands.push_back(w.traced(term.first, values, term.second));
    operands.push_back(w.traced(n, values, nRk));
    operands.push_back(w.traced(g, values, m.catalog.gammaMc));
    const TracedNumber result = w.traced(q, values, vRd);
    // The last argument is set when the partial factor is not above 0, which marks a quotient
    // without a usable divisor.
    w.record(block, "productQuotient", std::move(operands), result, !(m.catalog.gammaMc > 0));
    return result;
}

} // namespace

void LongReport::PryOutBlocks() {
    ShearLines w(*this);
    const ResultArrays& res = w.m.design.results;
    const float betaY = w.anchor(res.betaV6yPerAnchor), betaX = w.anchor(res.betaV6xPerAnchor);
    Verdict v;
    v.greater = " >";
    // Filled by the first block that prints a utilisation and then shared, so both directions are
    // compared with the same printed resistance.
    TracedNumber resistance;

    const Block y{text(863), w.a, text(1034)};
    w.heading(y);
    // A ratio of exactly 0 stands for a direction that is not decisive. The block then has its
    // heading and a note, but no action and no resistance lines.
    if (betaY == 0) {
        w.notDecisive();
    } else {
        const TracedNumber act = w.action("V<sup>a</sup><sub>Ed,y</sub>", 86, w.anchor(res.anchorVEdY));
        resistance = pryOutResistanceLines(w, y, decisiveCone);
        w.utilisation(y, "ß<sub>V6,y</sub>", 86,
                      "= V<sup>a</sup><sub>Ed,y</sub> / V<sub>Rd,cp</sub>   = ", act, resistance, betaY, v,
                      "magnitudeUtilisation");
    }

    const Block x{text(864), w.a, text(1034)};
    w.heading(x);
    if (betaX == 0) {
        // Leaving here when both ratios are 0 means that the resistance lines do not appear at
        // all.
        w.notDecisive();
        return;
    }
    const TracedNumber act = w.action("V<sup>a</sup><sub>Ed,x</sub>", 86, w.anchor(res.anchorVEdX));
    // Must come after the action and before the utilisation, which needs the resistance. When the
    // y block has printed, its result is still in the variable and the lines are not repeated.
    if (betaY == 0) resistance = pryOutResistanceLines(w, x, decisiveCone);
    w.utilisation(x, "ß<sub>V6,x</sub>", 86, "= V<sup>a</sup><sub>Ed,x</sub> / V<sub>Rd,cp</sub>   = ", act,
                  resistance, betaX, v, "magnitudeUtilisation");
}
