// Concrete edge failure of the decisive anchor: the eight blocks towards the four edges under shear
// across and along the channel, and the two forms of the proof.

#include "report/LongReportShearLines.h"

using namespace longreport_kit;

namespace {

// The shear along the channel is checked only in the load cases that carry it.
bool carriesShearAlong(int32_t loadComponentCase) {
    // Any other case gives false, and the four blocks for shear along the channel are then printed
    // as not decisive.
    return loadComponentCase == 1 || loadComponentCase == 3 || loadComponentCase == 4;
}

// The failing verdict of a C1 edge by the calculation's verdict code.
int32_t edgeNotOkSlot(int32_t code) {
    // Codes other than 1 and 2, including 0, fall back to 767, the slot that the C2 edges use
    // throughout.
    return code == 1 ? 768 : (code == 2 ? 770 : 767);
}

const char* edgeSubscript(int32_t edgeCase) {
    return edgeCase == 2 ? "2,1" : (edgeCase == 3 ? "2,2" : "1");
}

} // namespace

// Builds a table of eight blocks, an across and an along block for each edge, and prints them in
// that order. A block that does not apply still gets its heading and a note, so the page shows
// that the edge was considered. The proof writers do the rest.
void LongReport::EdgeFailureBlocks() {
    ShearLines w(*this);
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    const bool along = carriesShearAlong(m.design.results.loadComponentCase);
    // These cases name the one edge on each side for which shear along the channel was checked.
    // Each can match only one value, so at most one C1 block and one C2 block for that direction
    // apply.
    const int32_t c1Case = w.profile(res.vxEdgeC1Case), c2Case = w.profile(res.vxEdgeC2Case);
    const float c1 = w.profile(res.c1EdgeC1);
    const float c21 = w.anchor(res.c1EdgeC21PerAnchor), c22 = w.anchor(res.c1EdgeC22PerAnchor);
    // f1 goes with the C1 edges and f2 with the C2 edges. Only the across proofs use the table's
    // c1 and factor; the along proof reads its own values from the results.
    const float f1 = m.design.calc.edgeShearExtraFactor, f2 = res.psiCh90V;
    struct EdgeBlock {
        int32_t heading, reference;
        bool applies;
        int32_t edgeCase, direction;
        float c1, factor;
    };
    const EdgeBlock blocks[] = {
        {866, 1036, m.design.results.edgeCheckC11Required == 1, 1, 1, c1, f1},
        {867, 986, along && m.input.edgeC11Present == 1 && c1Case == 1, 1, 2, c1, f1},
        {868, 1036, m.design.results.edgeCheckC12Required == 1, 1, 1, c1, f1},
        {869, 986, along && m.input.edgeC12Present == 1 && c1Case == 2, 1, 2, c1, f1},
        {870, 1036, m.design.results.edgeCheckC21Required == 1, 2, 1, c21, f2},
        {871, 1035, along && m.design.results.edgeCheckC21Required == 1 && c2Case == 1, 2, 2, c21, f2},
        {872, 1036, m.design.results.edgeCheckC22Required == 1, 3, 1, c22, f2},
        {873, 1035, along && m.design.results.edgeCheckC22Required == 1 && c2Case == 2, 3, 2, c22, f2},
    };
    for (const EdgeBlock& b : blocks) {
        // The proof writers read the block from this member instead of taking it as a parameter,
        // so it must be set before they are called.
        edgeBlock_ = {text(b.heading), w.a, text(b.reference)};
        w.heading(edgeBlock_);
        if (!b.applies) {
            w.notDecisive();
            continue;
        }
        // Shear across the channel is proven in the rule's form; shear along the channel in the
        // form the calculation checks it with under both rules.
        if (b.direction == 1 && m.input.designRule == 0)
            WriteEdgeFailureProofCube(b.edgeCase, b.c1, b.factor);
        else
            WriteEdgeFailureProofTr047(b.edgeCase, b.direction, b.c1, b.factor);
    }
}

// Recalculates the basic and design resistance from stored factors and prints each as symbols and
// numbers. The number texts are kept and handed to record with the memo they appear in and the
// unrounded value, so printed text and recorded value stay tied together. The utilisation is taken
// from the results and not divided anew.
void LongReport::WriteEdgeFailureProofCube(int32_t edgeCase, float c1, float factor) {
    ShearLines w(*this);
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    const int32_t F = w.F;
    const Block& block = edgeBlock_;
    // e picks the edge's factors and its row in the utilisation results; the clamp keeps it within
    // 1 to 3.
    const auto e = static_cast<size_t>(std::clamp(edgeCase, 1, 3));

    // Only the across component is kept, because the utilisation below divides it. The other two
    // actions are printed for information.
    const TracedNumber vy = w.action("V<sup>a</sup><sub>Ed,y</sub>", 86, std::fabs(w.anchor(res.anchorVEdY)));
    w.action("V<sup>ax</sup><sub>Ed</sub>", 86, std::fabs(w.anchor(res.anchorVEdX)));
    w.action("V<sup>a</sup><sub>Ed</sub>", 86, w.anchor(res.anchorVEd));

    // Basic resistance from the cube strength.
    const float alphaP = w.profile(res.alphaP);
    // The division by 1000 turns N into kN. With alphaP = 4, a cube strength of 25 and c1 = 100
    // this is 4 * 5 * 1000 / 1000 = 20 kN.
    const auto v0 =
        static_cast<float>(alphaP * lengthPower(m.input.fckCube, 0.5) * lengthPower(c1, 1.5) / 1000.0);
    w.line();
    w.memo(50, "V");
    w.sub(58, "Rk,c");
    w.sup(58, "0");
    // The bracket shows two symbols, but alphaP is the single number printed for both in the value
    // part of the line. The positions are fixed, so a longer text here means moving all that
    // follows it.
    w.memo(86, "= (");
    w.memo(98, std::string(" ") + kSymbolAlpha, false, 0, F + 1, "Symbol");
    w.sub(108, "p");
    w.memo(114, "*");
    w.greek(kSymbolPsi, 120, -2, F + 1);
    w.sub(130, "re,V");
    w.memo(144, " ) * f");
    w.sub(166, "ck,cube");
    w.sup(166, "0,5");
    w.memo(194, "* c");
    w.sub(208, edgeSubscript(edgeCase));
    w.sup(208, "1,5");
    const std::string a = w.number(alphaP), f = w.number(m.input.fckCube), c = w.number(c1), v = w.number(v0);
    const std::string first = w.memo(220, "= " + a + " * " + f);
    w.sup(290, "0,5");
    const std::string second = w.memo(304, "* " + c);
    // Below 100 the edge distance prints one digit shorter, so the exponent and the result move 5
    // to the left: to 339 and 353 instead of 344 and 358.
    const double d = c1 < 100 ? -5 : 0;
    w.sup(d + 344, "1,5");
    const std::string third = w.memo(d + 358, "= " + v + " kN");
    // Each operand is traced to the memo that holds its text: the first two to the first memo, the
    // edge distance to the second.
    w.record(block, "cubeEdgeBasic",
             {w.traced(a, first, alphaP), w.traced(f, first, m.input.fckCube), w.traced(c, second, c1)},
             w.traced(v, third, v0));

    // Design resistance: symbols, then values.
    w.line();
    w.memo(50, "V");
    w.sub(58, "Rd,c");
    w.memo(86, "= ");
    w.memo(94, "V");
    w.sub(104, "Rk,c");
    w.sup(104, "0");
    const double alphaX[] = {128, 162, 196};
    const char* alphaSub[] = {"s,V", "c,V", "h,V"};
    for (int i = 0; i < 3; ++i) {
        // Each factor takes three memos around its position: for 128 the star stands at 122, the
        // alpha at 128 and the subscript at 140.
        w.memo(alphaX[i] - 6, "*");
        w.memo(alphaX[i], std::string(" ") + kSymbolAlpha, false, 0, F + 1, "Symbol");
        w.sub(alphaX[i] + 12, alphaSub[i]);
    }
    w.memo(224, "*");
    w.greek(kSymbolPsi, 234, -2, F + 1);
    w.sub(244, "a,V");
    w.memo(260, "/");
    w.greek(kSymbolGamma, 270, 0, F + 2);
    w.sub(276, "Mc");

    // The C1 edges have a factor per profile, while both C2 edges share one value. The next factor
    // is stored per anchor for all three edge cases.
    const float alphaS = e == 1 ? w.profile(res.psiChSVC1) : res.psiChSVC2;
    const float alphaC =
        e == 1 ? w.anchor(res.psiChCVC1PerAnchor)
               : (e == 2 ? w.anchor(res.psiChCVC21PerAnchor) : w.anchor(res.psiChCVC22PerAnchor));
    // The member-thickness factor of the C1 edges serves every edge case in this form.
    const float alphaH = w.profile(res.psiChHVC1);
    // For example 20 kN * 0.9 * 0.8 * 1 * 1 / 1.5 = 9.6 kN. The product is formed in double and
    // rounded to float once, at the end.
    const auto rd =
        static_cast<float>(static_cast<double>(v0) * alphaS * alphaC * alphaH * factor / m.catalog.gammaMc);
    w.line();
    // The order is fixed: the value line picks the texts by index, and the operands are recorded
    // in the same order with the divisor last.
    const std::vector<float> values{v0, alphaS, alphaC, alphaH, factor, m.catalog.gammaMc};
    std::vector<std::string> printed;
    for (float x : values)
        printed.push_back(w.number(x));
    const std::string q = w.number(rd);
    const std::string valueLine =
        w.memo(86, "= " + printed[0] + " kN * " + printed[1] + " * " + printed[2] + " * " + printed[3] +
                       " * " + printed[4] + " / " + printed[5] + " = " + q + " kN");
    std::vector<TracedNumber> operands;
    for (size_t i = 0; i < values.size(); ++i)
        operands.push_back(w.traced(printed[i], valueLine, values[i]));
    const TracedNumber resistance = w.traced(q, valueLine, rd);
    // The last argument is true when the divisor is not positive. Written as a negated comparison,
    // it also catches NaN.
    w.record(block, "productQuotient", std::move(operands), resistance, !(m.catalog.gammaMc > 0));

    // Utilisation, as the calculation stored it for the edge case: the shear across the channel
    // over the resistance, so the line names V^a_Ed,y, the value it divides.
    const float beta = w.edge(res.betaV7yPerAnchor, e);
    w.line();
    w.memo(50, "ß");
    w.sub(58, "V7");
    w.memo(86, "= V");
    w.sub(104, "Ed,y");
    w.sup(104, "a");
    w.memo(128, "/ V");
    w.sub(142, "Rd,c");
    const std::string b = w.number(beta);
    // This line prints symbols and the result only, so the operands recorded below are the traced
    // numbers of the earlier lines.
    const TracedNumber result = w.traced(b, w.memo(168, "= " + b), beta);
    const std::string verdict = verdictMemos(beta, {});
    w.record(block, "utilisation", {vy, resistance}, result, !(rd > 0), verdict);
}

namespace {

// The utilisation line with its own operands: "|V| / V_Rd,c = beta".
void UtilisationLine(ShearLines& w, const LongReport::Block& block, const LongReport::Verdict& verdict,
                     const std::string& symbol, const std::string& head, float action, float rd, float beta) {
    // Unlike the cube form, this line prints both operands itself and traces them to its own memo.
    // beta comes from the caller as stored by the calculation; it is not derived from the two
    // printed numbers, which may be rounded.
    w.line();
    w.memo(50, symbol);
    const std::string va = w.number(action), vr = w.number(rd), b = w.number(beta);
    const std::string memo = w.memo(86, head + va + " / " + vr + " = " + b);
    const std::string printed = w.r.verdictMemos(beta, verdict);
    w.record(block, "utilisation", {w.traced(va, memo, action), w.traced(vr, memo, rd)},
             w.traced(b, memo, beta), !(rd > 0), printed);
}

// Shear across the channel towards the edge of the edge case: basic and design resistance from
// the edge distance c1 and the edge's extra factor, and the utilisation.
void ShearAcrossProof(ShearLines& w, const LongReport::Block& block, LongReport::Verdict& verdict, size_t e,
                      float c1, float factor) {
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    const float vy = std::fabs(w.anchor(res.anchorVEdY));
    w.action("V<sup>a<sub>Ed,y</sub></sup>", 86, vy);

    const float k12 = w.profile(m.design.calc.k12PerProfile);
    // The exponent stands for 4/3. With k12 = 4, fck = 25 and c1 = 125 the result is about 4 * 5 *
    // 625 / 1000 = 12.5 kN.
    const auto v0 =
        static_cast<float>(k12 * lengthPower(m.input.fck, 0.5) * lengthPower(c1, 1.333333) / 1000.0);
    w.line();
    w.memo(50, "V<sup>0<sub>Rk,c</sub></sup>");
    // Strength and edge distance are printed without decimals but calculated and recorded in full,
    // so a check by hand from the printed line can differ slightly.
    const std::string k = w.number(k12), f = w.number(m.input.fck, 0), c = w.number(c1, 0), v = w.number(v0);
    const std::string basic =
        w.memo(86, "= k<sub>12</sub> * f<sub>ck<sup>0,5</sup></sub> * c<sub>1<sup>4/3</sup></sub> = " + k +
                       " * " + f + "<sup>0,5</sup> * " + c + "<sup>4/3</sup> = " + v + " kN");
    w.reference(w.text(1002));
    w.record(block, "tr047EdgeBasic",
             {w.traced(k, basic, k12), w.traced(f, basic, m.input.fck), w.traced(c, basic, c1)},
             w.traced(v, basic, v0));

    w.line();
    w.memo(50, "V<sub>Rd,c</sub>");
    w.memo(86, "= V<sup>0<sub>Rk,c</sub></sup> * ");
    // The three arrays belong together index by index, and their order is also that of the factors
    // in the value list below. The stars between the symbols are placed separately.
    const double psiX[] = {136, 176, 220, 264, 307};
    const double subX[] = {144, 186, 230, 274, 317};
    const char* subs[] = {"ch,s,V", "ch,c,V", "ch,h,V", "ch,90°", "re,V"};
    for (int i = 0; i < 5; ++i) {
        w.psi(psiX[i]);
        w.sub(subX[i], subs[i]);
    }
    for (double x : {170.0, 213.0, 256.0, 299.0})
        w.memo(x, "*");
    w.memo(333, " / ");
    w.gamma(341);
    w.sub(347, "Mc");
    w.reference(w.text(1003));

    // The same choice of factors as in the cube form; the member-thickness factor below differs,
    // as it is taken for the edge case here.
    const float psiS = e == 1 ? w.profile(res.psiChSVC1) : res.psiChSVC2;
    const float psiC = e == 1
                           ? w.anchor(res.psiChCVC1PerAnchor)
                           : (e == 2 ? w.anchor(res.psiChCVC21PerAnchor) : w.anchor(res.psiChCVC22PerAnchor));
    // Rows 1 to 3 hold the member-thickness factor of the edge cases.
    const float psiH = w.profile(res.psiChHVPerEdgeCase[e]);
    const std::vector<float> values{v0, psiS, psiC, psiH, factor, res.psiReV, m.catalog.gammaMc};
    double product = 1;
    // Stops before the last value, the partial factor, which divides instead: 12.5 * 0.8 with the
    // other factors at 1 gives 10, and 10 / 1.5 = 6.67 kN. A new factor must therefore go in front
    // of it.
    for (size_t i = 0; i + 1 < values.size(); ++i)
        product *= values[i];
    const auto rd = static_cast<float>(product / m.catalog.gammaMc);
    std::vector<std::string> p;
    for (float x : values)
        p.push_back(w.number(x));
    const std::string q = w.number(rd);
    w.line();
    const std::string valueLine =
        w.memo(86, "= " + p[0] + " kN * " + p[1] + " * " + p[2] + " * " + p[3] + " * " + p[4] + " * " + p[5] +
                       " / " + p[6] + " = " + q + " kN");
    std::vector<TracedNumber> operands;
    for (size_t i = 0; i < values.size(); ++i)
        operands.push_back(w.traced(p[i], valueLine, values[i]));
    w.record(block, "productQuotient", std::move(operands), w.traced(q, valueLine, rd),
             !(m.catalog.gammaMc > 0));

    // Only the C1 edges have a verdict code that selects the failing text. This must be set before
    // UtilisationLine, which passes the verdict on.
    verdict.notOkSlot = e == 1 ? edgeNotOkSlot(w.anchor(res.edgeVyVerdict)) : 767;
    UtilisationLine(w, block, verdict, "ß<sub>V7,y</sub>",
                    "= V<sup>a<sub>Ed,y</sub></sup> / V<sub>Rd,c</sub>   =  ", vy, rd,
                    w.edge(res.betaV7yPerAnchor, e));
}

// Shear along the channel: the calculation's check towards the C1 edge or towards the
// channel end, printed from its members.
void ShearAlongProof(ShearLines& w, const LongReport::Block& block, LongReport::Verdict& verdict, size_t e) {
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    // There are only two sets of results: edge case 1 reads the C1 set, and cases 2 and 3 both
    // read the C2 set for the channel end. Resistances and utilisation are printed as stored, with
    // nothing recalculated here.
    const bool towardsC1 = e == 1;
    const float vx = std::fabs(w.anchor(res.anchorVEdX));
    w.action("V<sup>a<sub>Ed,x</sub></sup>", 86, vx);

    const float k9 = m.design.calc.k9;
    // The row index is used directly, without a clamp, so it must already be a valid row of the
    // profile table.
    const float dNom = m.catalog.profileTable[static_cast<size_t>(w.p)][ProfileColumn::AnchorShaftDiameter];
    const float alpha = w.profile(towardsC1 ? m.design.results.alphaVxC1 : m.design.results.alphaVxC2);
    const float hef = w.profile(m.design.calc.hefPerProfile);
    // An exponent, like alpha: it is the power of hef in the basic resistance. The utilisation is
    // a different value, read at the end from betaV7xC1 or betaV7xC2.
    const float beta = w.profile(towardsC1 ? m.design.results.betaVxC1 : m.design.results.betaVxC2);
    const float c = towardsC1 ? w.profile(res.c1VxC1) : w.profile(m.design.results.c1VxC2);
    const float v0 = w.profile(towardsC1 ? m.design.results.v0RkCVxC1 : m.design.results.v0RkCVxC2);
    w.line();
    w.memo(50, "V<sup>0<sub>Rk,c</sub></sup>");
    {
        const std::string pk = w.number(k9, 1), pd = w.number(dNom, 1), pa = w.number(alpha),
                          ph = w.number(hef, 1), pb = w.number(beta), pf = w.number(m.input.fck, 0),
                          pc = w.number(c, 0), pv = w.number(v0);
        const std::string basic =
            w.memo(86, "= k<sub>9</sub> * d<sub>nom</sub><sup>α</sup> * h<sub>ef</sub><sup>ß</sup> * "
                       "f<sub>ck</sub><sup>0.5</sup> * c<sub>1</sub><sup>1.5</sup> = " +
                           pk + " * " + pd + "<sup>" + pa + "</sup> * " + ph + "<sup>" + pb + "</sup> * " +
                           pf + "<sup>0.5</sup> * " + pc + "<sup>1.5</sup> = " + pv + " kN");
        w.reference(w.text(1007));
        w.record(block, "alongEdgeBasic",
                 {w.traced(pk, basic, k9), w.traced(pd, basic, dNom), w.traced(pa, basic, alpha),
                  w.traced(ph, basic, hef), w.traced(pb, basic, beta), w.traced(pf, basic, m.input.fck),
                  w.traced(pc, basic, c)},
                 w.traced(pv, basic, v0));
    }

    const float acV = w.profile(towardsC1 ? m.design.results.acVVxC1 : m.design.results.acVVxC2);
    const float acV0 = w.profile(towardsC1 ? m.design.results.acV0VxC1 : m.design.results.acV0VxC2);
    const float psiS = w.profile(towardsC1 ? m.design.results.psiSVVxC1 : m.design.results.psiSVVxC2);
    const float psiH = w.profile(towardsC1 ? m.design.results.psiHVVxC1 : m.design.results.psiHVVxC2);
    const float rd = towardsC1 ? w.profile(m.design.results.vRdCVxC1) : w.profile(res.vRdCVxC2);
    // The anchor count enters only the form towards the C1 edge.
    const auto na = static_cast<float>(w.profile(m.input.anchorCountPerProfile));
    w.line();
    w.memo(50, "V<sub>Rd,c</sup>");
    // The C1 form doubles the basic resistance and divides by the anchor count; the form for the
    // channel end has neither but carries one more factor, ψ90,V. With V0 = 15 kN, an area ratio
    // of 2, three anchors, other factors 1 and a partial factor of 1.5, the C1 form gives 2 * 15 *
    // 2 / 3 / 1.5 = 13.3 kN and the end form 15 * 2 / 1.5 = 20 kN.
    w.memo(86, towardsC1
                   ? "= 2 * V<sup>0<sub>Rk,c</sub></sup> * A<sub>c,V</sub> / (n<sub>a</sub> * "
                     "A<sup>0<sub><sub>c,V</sub>) * ψ<sub>s,V</sub> * ψ<sub>h,V</sub> * ψ<sub>re,V</sub> / "
                     "γ<sub>Mc</sub>"
                   : "= V<sup>0<sub>Rk,c</sub></sup> * A<sub>c,V</sub> / A<sup>0<sub><sub>c,V</sub> * "
                     "ψ<sub>s,V</sub> * ψ<sub>h,V</sub> * ψ<sub>90,V</sub> * ψ<sub>re,V</sub> / "
                     "γ<sub>Mc</sub>");
    w.line();
    {
        const std::string pv = w.number(v0), pa = w.wide(acV, 10, 0), p0 = w.wide(acV0, 10, 0),
                          ps = w.number(psiS), ph = w.number(psiH),
                          p9 = w.number(m.design.calc.edgeShearExtraFactor), pr = w.number(res.psiReV),
                          pg = w.number(m.catalog.gammaMc), pq = w.number(rd), pn = w.number(na, 0);
        const std::string valueLine =
            towardsC1 ? w.memo(86, "= 2 * " + pv + "</sup> * " + pa + " / (" + pn + " * " + p0 + ") * " + ps +
                                       " * " + ph + " * " + pr + " / " + pg + " = " + pq + " kN")
                      : w.memo(86, "= " + pv + "</sup> * " + pa + " / " + p0 + " * " + ps + " * " + ph +
                                       " * " + p9 + " * " + pr + " / " + pg + " = " + pq + " kN");
        w.reference(w.text(1008));
        // Operands follow the order in which the line prints them. Both forms end up with eight,
        // but the C1 form has the anchor count in third place and the end form the extra factor in
        // sixth, so only the check name tells them apart. The constant 2 is not recorded as an
        // operand.
        std::vector<TracedNumber> operands{w.traced(pv, valueLine, v0), w.traced(pa, valueLine, acV)};
        if (towardsC1) operands.push_back(w.traced(pn, valueLine, na));
        operands.push_back(w.traced(p0, valueLine, acV0));
        operands.push_back(w.traced(ps, valueLine, psiS));
        operands.push_back(w.traced(ph, valueLine, psiH));
        if (!towardsC1) operands.push_back(w.traced(p9, valueLine, m.design.calc.edgeShearExtraFactor));
        operands.push_back(w.traced(pr, valueLine, res.psiReV));
        operands.push_back(w.traced(pg, valueLine, m.catalog.gammaMc));
        // The reference area is a divisor too, so the flag is also set when it is not positive.
        w.record(block, towardsC1 ? "alongEdgeC1Design" : "alongEdgeEndDesign", std::move(operands),
                 w.traced(pq, valueLine, rd), !(acV0 > 0 && m.catalog.gammaMc > 0));
    }

    // The along check has its own verdict code, separate from the one for shear across the
    // channel.
    verdict.notOkSlot = towardsC1 ? edgeNotOkSlot(w.anchor(res.edgeVxVerdict)) : 767;
    UtilisationLine(w, block, verdict, "ß<sub>V7,x</sub>",
                    "= V<sup>a<sub>Ed,x</sub></sup> / V<sub>Rd,c</sub>   =  ", vx, rd,
                    w.profile(towardsC1 ? res.betaV7xC1 : res.betaV7xC2));
}

} // namespace

// Prepares what both directions share and hands over to one of the two proofs. Direction 2 is
// shear along the channel, any other value shear across it; c1 and factor reach only the across
// proof.
void LongReport::WriteEdgeFailureProofTr047(int32_t edgeCase, int32_t direction, float c1, float factor) {
    ShearLines w(*this);
    const Block& block = edgeBlock_;
    const auto e = static_cast<size_t>(std::clamp(edgeCase, 1, 3));
    Verdict verdict;
    // Sets the positions for the verdict next to a utilisation line that also prints its operands;
    // the cube form passes a default Verdict instead.
    verdict.compareX = 270;
    verdict.allowedX = 278;
    if (direction != 2)
        ShearAcrossProof(w, block, verdict, e, c1, factor);
    else
        ShearAlongProof(w, block, verdict, e);
}
