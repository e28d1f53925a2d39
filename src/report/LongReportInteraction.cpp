// The interaction chapter of the long report: combined tension and shear of the concrete, the
// anchor, the channel and the bolt, under CEN/TS and under TR 047.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/Document.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using namespace longreport_kit;

namespace {

// A verdict with its comparison and allowed-value positions and its "greater" text.
LongReport::Verdict At(int32_t compareX, int32_t allowedX, const char* greater) {
    // Members not set here keep the defaults of Verdict. The suffix is one of them:
    // reinforcedInteractionLine adds it later on a copy of its own.
    LongReport::Verdict v;
    v.compareX = compareX;
    v.allowedX = allowedX;
    v.greater = greater;
    return v;
}

constexpr const char* kMark = " **"; // reinforcement present but not taken into account

// The three CaseHas functions together define the load cases: 1 is tension with both shears, 2 is
// tension with shear across the channel (y), 3 is tension with shear along it (x), and 4 is the
// two shears without tension. For any other number all three return false, so no interaction term
// comes from it.
bool CaseHasTension(int32_t c) {
    return c == 1 || c == 2 || c == 3;
}
bool CaseHasShearY(int32_t c) {
    return c == 1 || c == 2 || c == 4;
}
bool CaseHasShearX(int32_t c) {
    return c == 1 || c == 3 || c == 4;
}

// One term of an interaction line: its symbol and the printed ratio.
struct Term {
    // Held without an exponent. interactionCenTs appends the 1,5 to symbol and number alike when
    // it builds the line.
    std::string symbol;
    float value = 0;
};

// The separator goes in front of every part but the first, so a single part comes back unchanged
// and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

} // namespace

// Design rule 0 selects CEN/TS and every other value TR 047. CEN/TS prints its concrete block
// first and the steel blocks after it, all in one method; TR 047 prints the steel blocks first and
// closes with the concrete.
void LongReport::InteractionChapter() {
    chapterAdvance();
    chapterHeading(text(874));
    if (b_.model.input.designRule == 0) {
        interactionCenTs();
    } else {
        interactionTr047SteelBlocks();
        interactionTr047Concrete();
    }
}

// The interaction with reinforcement at the anchor, chosen by the reinforcement present. Its terms
// are those its value adds, from the anchor's ratios. When the concrete holds without
// reinforcement the engine forms no such interaction: the line shows that it does not govern.
void LongReport::reinforcedInteractionLine(int32_t a, const Verdict& verdict, const std::string& reference) {
    Document& m = b_.model;
    const ResultArrays& r = m.design.results;
    const int32_t p = m.input.profileIndex;
    const bool tr047 = m.input.designRule != 0;
    const bool hangers = m.input.tensionReinforcementEnabled == 1;
    // Only the kinds 3 and 4 count as edge reinforcement for this line. Any other kind leaves edge
    // false, so the hangers alone decide whether there is something to print.
    bool edge = m.input.edgeReinforcementKind == 3 || m.input.edgeReinforcementKind == 4;
    // Welded rebar has no check under CEN/TS: with hanger stirrups the interaction formed is theirs
    // with the concrete's shear.
    if (!tr047 && m.input.edgeReinforcementKind == 4 && hangers) edge = false;
    // Returns before lineAdvance, so an anchor without reinforcement leaves no blank line under
    // the concrete block.
    if (!hangers && !edge) return;

    // The per-anchor ratios are indexed anchor first, then profile. The kit's at() gives a zero
    // element for an index out of range, so a missing entry shows as a ratio of 0 and does not
    // read past the array.
    const auto anchor = [&](const LoadByProfile& v) { return at(at(v, a), p); };
    const float nR = std::max(anchor(r.betaN10PerAnchor), anchor(r.betaN11PerAnchor));
    // ß V8 and ß V9 are held per profile only, while ß V10 is held per anchor and read at second
    // index 1. It joins the maximum only under TR 047, and the formula texts below name it under
    // the same condition.
    float vR = std::max(at(r.betaV8, p), at(r.betaV9, p));
    if (tr047) vR = std::max(vR, at(at(at(r.betaV10PerAnchor, a), 1), p));
    const float nC = anchor(r.betaNConcrete);
    const float vC = anchor(r.betaVyConcretePerAnchor);

    std::string symbol, formula;
    float tension = 0, shear = 0, eta = 0;
    // Reinforcement replaces the concrete ratio only on the side it acts on: hangers swap nC for
    // nR, edge reinforcement swaps vC for vR. The eta is read from the results and not summed
    // here. TR 047 has a separate array for each combination, whereas CEN/TS keeps whichever
    // applies in etaK4Reinforced. Symbol, formula, terms and eta must therefore be changed
    // together in each branch.
    if (hangers && edge) {
        symbol = "η<sub>K4zq</sub>";
        formula = "= max(ß<sub>N10</sub>; ß<sub>N11</sub>) + max(ß<sub>V8</sub>; ß<sub>V9</sub>" +
                  std::string(tr047 ? "; ß<sub>V10</sub>" : "") + ") = ";
        tension = nR;
        shear = vR;
        eta = tr047 ? anchor(r.etaK4zq) : anchor(r.etaK4Reinforced);
    } else if (hangers) {
        symbol = "η<sub>K4z</sub>";
        formula = "= max(ß<sub>N10</sub>; ß<sub>N11</sub>) + max(ß<sub>V6</sub>; ß<sub>V7</sub>) = ";
        tension = nR;
        shear = vC;
        eta = tr047 ? anchor(r.etaK4z) : anchor(r.etaK4Reinforced);
    } else {
        symbol = "η<sub>K4q</sub>";
        formula = tr047 ? "= max(ß<sub>N6</sub>;ß<sub>N7</sub>; ß<sub>N9</sub>) + max(ß<sub>V8</sub>; "
                          "ß<sub>V9</sub>; "
                          "ß<sub>V10</sub>) = "
                        : "= max(ß<sub>N6</sub>; ß<sub>N7</sub>) + max(ß<sub>V8</sub>; ß<sub>V9</sub>) = ";
        tension = nC;
        shear = vR;
        eta = tr047 ? anchor(r.etaK4q) : anchor(r.etaK4Reinforced);
    }
    lineAdvance();
    memo(50, symbol);
    // The flag is stored as a float, hence the comparison with 1.0f. Returning here means that the
    // line gets neither a verdict nor a record.
    if (anchor(r.concreteOkWithoutReinforcement) == 1.0f) {
        memo(86, text(766) + kMark);
        return;
    }
    // The number texts are kept in variables because the same text must appear in the printed line
    // and in the call to traced, which ties it to that line and to the float behind it. With 0.40
    // and 0.35 the line ends in 0.40 + 0.35 = 0.75.
    const std::string nText = number(tension), vText = number(shear), etaText = number(eta);
    const std::string line = memo(86, formula + nText + " + " + vText + " = " + etaText);
    // A copy, so that the mark stays on this line and does not reach the caller's verdict, which
    // is const.
    Verdict v = verdict;
    if (anchor(r.reinforcementNotConsidered) == 1.0f) v.suffix = kMark;
    const std::string printed = verdictMemos(eta, v);
    // The CEN/TS caller passes a reference text. The TR 047 caller passes an empty string, and
    // then nothing is printed at this position.
    if (!reference.empty()) memo(550, reference, false, 4, b_.engine.layout.baseFontSize - 2);
    record(text(875), a, "sum", {traced(nText, line, tension), traced(vText, line, shear)},
           traced(etaText, line, eta), false, printed);
}

// ---- CEN/TS -------------------------------------------------------------------------------------------

void LongReport::interactionCenTs() {
    Document& m = b_.model;
    const ResultArrays& r = m.design.results;
    const int32_t p = m.input.profileIndex;
    // The decisive anchor and the decisive load point are looked up once per profile. The concrete
    // and anchor blocks use a, the channel and bolt blocks use lp, and the headings print these
    // same numbers.
    const int32_t a = at(r.decisiveAnchor, p);
    const int32_t lp = at(r.decisiveLoadPoint, p);
    const int32_t F = b_.engine.layout.baseFontSize;
    // Takes any nested array, so that etaK4oForm can be read in the same way as the ratios.
    const auto anchor = [&](const auto& v) { return at(at(v, a), p); };
    const auto load = [&](const LoadByProfile& v) { return at(at(v, lp), p); };
    const auto ref = [&](int32_t slot) { memo(550, text(slot), false, 4, F - 2); };
    // Each block starts through this lambda: it advances for the heading and sets blockLine_ back
    // to 0 before anything of the block is printed.
    const auto heading = [&](int32_t slot, int32_t id) {
        headingAdvance();
        blockLine_ = 0;
        memo(50, text(slot) + std::to_string(id) + ")", true);
    };
    // Concrete at the decisive anchor.
    heading(875, a);
    // The counterpart of the test in reinforcedInteractionLine. With the flag at 1 the
    // unreinforced interaction is printed here and the reinforced line shows only that it does not
    // govern; otherwise this part is skipped and the reinforced line carries the numbers.
    if (anchor(r.concreteOkWithoutReinforcement) == 1.0f) {
        const float nC = anchor(r.betaNConcrete), vC = anchor(r.betaVyConcretePerAnchor);
        // Form 1 raises each ratio to 1,5 and adds them; any other value takes the plain sum
        // divided by 1,20. For ratios of 0.60 and 0.50 the first formula gives 0.465 + 0.354 =
        // 0.82 and the second 1.10 / 1.20 = 0.92. The results hold a separate eta for each form,
        // so the form must also choose between etaK4o1 and etaK4o2.
        if (anchor(r.etaK4oForm) == 1) {
            // The terms the engine adds by load case: tension, shear across and along the channel.
            const int32_t c = m.design.results.loadComponentCase;
            std::vector<Term> terms;
            if (CaseHasTension(c)) terms.push_back({"max(ß<sub>N6</sub>; ß<sub>N7</sub>)", nC});
            if (CaseHasShearY(c)) terms.push_back({"max(ß<sub>V6,y</sub>; ß<sub>V7,y</sub>)", vC});
            if (CaseHasShearX(c))
                terms.push_back(
                    {"max(ß<sub>V6,x</sub>; ß<sub>V7,x</sub>)", anchor(r.betaVxConcretePerAnchor)});
            std::vector<std::string> symbols, values;
            std::vector<TracedNumber> operands;
            // Symbols and values are filled in the same order, so the n-th value on the page
            // belongs to the n-th symbol.
            for (const Term& t : terms) {
                symbols.push_back(t.symbol + "<sup>1,5</sup>");
                values.push_back(number(t.value) + "<sup>1,5</sup>");
            }
            const float eta = anchor(r.etaK4o1);
            const std::string etaText = number(eta);
            lineAdvance();
            memo(50, "η<sub>K4o.1</sub>");
            std::string line;
            // Cases 1 to 4 each yield two or three terms and so take the two-line layout.
            if (terms.size() > 1) {
                // Two or three terms: the formula on the symbol line, its values below, so that
                // they end clear of the verdict.
                memo(86, "= " + Join(symbols, " + "));
                lineAdvance();
                line = memo(86, "= " + Join(values, " + ") + " = " + etaText);
            } else {
                line = memo(86, "= " + Join(symbols, " + ") +
                                    (terms.empty() ? "" : " = " + Join(values, " + ")) + " = " + etaText);
            }
            // Built only now because traced needs the finished line. The number is formatted again
            // without its exponent, which gives the same text that stands in front of the
            // superscript.
            for (const Term& t : terms)
                operands.push_back(traced(number(t.value), line, t.value));
            const std::string verdict = verdictMemos(eta, At(380, 390, " > "));
            ref(990);
            record(text(875), a, "power15", operands, traced(etaText, line, eta), false, verdict);
        } else {
            const float eta = anchor(r.etaK4o2);
            const std::string nText = number(nC), vText = number(vC), etaText = number(eta);
            lineAdvance();
            memo(50, "η<sub>K4o.2</sub>");
            const std::string line =
                memo(86, "= (max(ß<sub>N6</sub>; ß<sub>N7</sub>) + max(ß<sub>V6</sub>; ß<sub>V7</sub>)) "
                         "/ 1,20 = (" +
                             nText + " + " + vText + ") / 1,20 = " + etaText);
            // Formula and values share one line here, so the comparison stands further right than
            // the 380 of the two-line form. The allowed value keeps its distance of 10 from it.
            const std::string verdict = verdictMemos(eta, At(413, 423, " > "));
            ref(991);
            record(text(875), a, "sumOver1.2", {traced(nText, line, nC), traced(vText, line, vC)},
                   traced(etaText, line, eta), false, verdict);
        }
    }
    // Called whatever the flag above says, since the method decides for itself whether to print
    // nothing, the note or the full interaction.
    reinforcedInteractionLine(a, At(380, 390, " > "), text(992));

    // Steel: anchor and anchor/channel connection.
    heading(877, a);
    {
        // The 0.0f is a floor for the tension ratio: it is squared in the formula, so a negative
        // ratio would otherwise add to the interaction like a positive one.
        const float nS = std::max({anchor(r.betaN1PerAnchor), anchor(r.betaN2PerAnchor), 0.0f});
        const float vyS = std::max(anchor(r.betaV2yPerAnchor), anchor(r.betaV3yPerAnchor));
        const float vxS = std::max(anchor(r.betaV2xPerAnchor), anchor(r.betaV3xPerAnchor));
        // The steel etas are indexed profile first, then anchor or load point, the reverse of the
        // ratios read through the lambdas. Swapped indices still compile, and at() would then
        // quietly return another entry or 0.
        const float eta = at(at(r.etaK3, p), a);
        lineAdvance();
        memo(50, "η<sub>K3</sub>");
        memo(86, "= max(ß<sub>N1</sub>; ß<sub>N2</sub>)<sup>2,0</sup> + max(ß<sup>y</sup><sub>V2</sub>; "
                 "ß<sup>y</sup><sub>V3</sub>)<sup>2,0</sup> + max(ß<sup>x</sup><sub>V2</sub>; "
                 "ß<sup>x</sup><sub>V3</sub>)<sup>2,0</sup> = ");
        // The formula fills the first line, so the values go below it and the verdict lands beside
        // them. Ratios of 0.50, 0.40 and 0.30 print as squares whose sum is 0.25 + 0.16 + 0.09 =
        // 0.50.
        lineAdvance();
        const std::string n = number(nS), vy = number(vyS), vx = number(vxS), e = number(eta);
        const std::string line = memo(86, "= " + n + "<sup>2,0</sup> + " + vy + "<sup>2,0</sup> + " + vx +
                                              "<sup>2,0</sup> = " + e);
        const std::string verdict = verdictMemos(eta, At(380, 390, " > "));
        ref(993);
        record(text(877), a, "squares", {traced(n, line, nS), traced(vy, line, vyS), traced(vx, line, vxS)},
               traced(e, line, eta), false, verdict);
    }

    // Channel at the decisive load point.
    heading(879, lp);
    {
        // ß N3 belongs to the load point but ß N5 to the whole profile, so the two are read with
        // different indices before the larger is taken.
        const float nCh = std::max({load(r.betaN3PerLoad), at(r.betaN5PerProfile, p), 0.0f});
        const float vy = load(r.betaV4yPerLoad), vx = load(r.betaV4xPerLoad);
        const float eta = at(at(r.etaK2, p), lp);
        lineAdvance();
        memo(50, "η<sub>K2</sub>");
        const std::string n = number(nCh), y = number(vy), x = number(vx), e = number(eta);
        const std::string line =
            memo(86, "= max(ß<sub>N3</sub>; ß<sub>N5</sub>)<sup>2,0</sup> + "
                     "ß<sup>y</sup><sub>V4</sub><sup>2,0</sup> + "
                     "ß<sup>x</sup><sub>V4</sub><sup>2,0</sup> = " +
                         n + "<sup>2,0</sup> + " + y + "<sup>2,0</sup> + " + x + "<sup>2,0</sup> = " + e);
        // The verdict stands furthest right in this chapter's CEN/TS part because symbols and
        // values of three terms share the line.
        const std::string verdict = verdictMemos(eta, At(430, 440, " > "));
        ref(994);
        record(text(879), lp, "squares", {traced(n, line, nCh), traced(y, line, vy), traced(x, line, vx)},
               traced(e, line, eta), false, verdict);
    }

    // Bolt at the decisive load point: the shear ratio with lever arm under stand-off mounting.
    heading(881, lp);
    {
        const float nB = std::max(load(r.betaN4PerLoad), 0.0f);
        // Exactly one of the two shear ratios is used. The symbol text names both, while the
        // number printed and recorded is the one selected by the stand-off distance.
        const float vB = m.input.standoffDistance == 0 ? load(r.betaV1PerLoad) : load(r.betaV5PerLoad);
        const float eta = at(at(r.etaK1, p), lp);
        lineAdvance();
        memo(50, "η<sub>K1</sub>");
        const std::string n = number(nB), v = number(vB), e = number(eta);
        const std::string line = memo(
            86, "= ß<sub>N4</sub><sup>2,0</sup> + max(ß<sub>V1</sub>; ß<sub>V5</sub>)<sup>2,0</sup> = " + n +
                    "<sup>2,0</sup> + " + v + "<sup>2,0</sup> = " + e);
        const std::string verdict = verdictMemos(eta, At(380, 390, " > "));
        ref(995);
        record(text(881), lp, "squares", {traced(n, line, nB), traced(v, line, vB)}, traced(e, line, eta),
               false, verdict);
    }
}

// ---- TR 047 -------------------------------------------------------------------------------------------

// The steel interaction blocks of TR 047 (bolt, channel lips, anchor), each a heading, its symbol
// line and the interaction of the load case's components.
class InteractionTr047Writer {
public:
    // The writer keeps references into the report and its model, so it must not outlive the
    // report. interactionTr047SteelBlocks uses it as a local for the three blocks.
    explicit InteractionTr047Writer(LongReport& report)
        : rep(report), m(report.b_.model), r(m.design.results), p(m.input.profileIndex),
          a(at(r.decisiveAnchor, p)), lp(at(r.decisiveLoadPoint, p)), c(m.design.results.loadComponentCase),
          F(report.b_.engine.layout.baseFontSize) {}

    void BoltBlock();
    void LipsBlock();
    void AnchorBlock();

private:
    // The lips and the anchor share the forms of the load cases: the symbols of their pieces and
    // where the pieces stand.
    struct SteelPieces {
        // For cases 3 and 4, shearY2 and shearX2 must carry their own "= " and "+ " when the
        // pieces are separate memos, as for the anchor. In the one-memo form, as for the lips,
        // SteelBlock writes these signs and the symbols stay bare.
        std::string tension, shearY, shearX, shearY2, shearX2; // symbols
        // Positions from left to right: the mark after the tension symbol, the y shear, its mark,
        // the less-or-equal sign, the bracket with the x shear and its mark. Case 2 uses markN and
        // shearYX as well.
        double markN, shearYX, markY, leq, rest, markRest;     // case 1
        double markY2, values2;                                // case 2
        // A position of 0 is the switch to the one-memo form, so a block that wants separate
        // pieces must set a value above 0.
        double shearX3, values3;                               // case 3 (0: one memo)
        double shearX4, values4;                               // case 4 (0: one memo)
        const char* k;
    };

    float anchor(const LoadByProfile& v) const { return at(at(v, a), p); }
    float load(const LoadByProfile& v) const { return at(at(v, lp), p); }
    // Heading, then the symbol line; false when fewer than two load components act ("entfällt").
    bool frame(int32_t slot, int32_t id, const std::string& symbol);
    void ref(int32_t case2, int32_t other);
    void mark(double x, const char* k);
    void SteelBlock(int32_t slot, int32_t id, const std::string& symbol, const SteelPieces& s, float tension,
                    float shearY, float shearX, float k, float eta, int32_t case2, int32_t other);

    // The declaration order matters: members are initialised in this order and not in that of the
    // initialiser list. a and lp are read with r and p, and r comes from m, so those must stay in
    // front of them.
    LongReport& rep;
    Document& m;
    const ResultArrays& r;
    const int32_t p;
    const int32_t a;
    const int32_t lp;
    const int32_t c;
    const int32_t F;
    // One verdict position serves all three steel blocks, which keeps their comparisons in a
    // column.
    const LongReport::Verdict verdict = At(450, 460, " > ");
};

bool InteractionTr047Writer::frame(int32_t slot, int32_t id, const std::string& symbol) {
    rep.headingAdvance();
    rep.blockLine_ = 0;
    rep.memo(50, rep.text(slot) + std::to_string(id) + ")", true);
    rep.lineAdvance();
    // The cases 1 to 4 are those with at least two load components. For any other number the note
    // takes the place of the symbol on the same line, and the caller must print nothing more.
    if (c >= 1 && c <= 4) {
        rep.memo(50, symbol);
        return true;
    }
    rep.memo(50, rep.text(769));
    return false;
}

// Case 2 has a reference text of its own; the cases 1, 3 and 4 share the other one.
void InteractionTr047Writer::ref(int32_t case2, int32_t other) {
    rep.memo(550, rep.text(c == 2 ? case2 : other), false, 4, F - 2);
}

// Prints k with its subscript as the exponent of the symbol before it, as a memo of its own one
// size below the base font.
void InteractionTr047Writer::mark(double x, const char* k) {
    rep.memo(x, std::string("k<sub>") + k + "</sub>", false, -4, F - 1);
}

// The bolt has the same form in all four cases, the sum of two squares, so it does not go through
// SteelBlock. Only the ratio that applies to the mounting is named in the formula.
void InteractionTr047Writer::BoltBlock() {
    if (frame(881, lp, "η<sub>K1</sub>")) {
        const float nB = std::max(load(r.betaN4PerLoad), 0.0f);
        const bool standoff = m.input.standoffDistance != 0;
        const float vB = standoff ? load(r.betaV5PerLoad) : load(r.betaV1PerLoad);
        const float eta = at(at(r.etaK1, p), lp);
        const std::string n = rep.number(nB), v = rep.number(vB), e = rep.number(eta);
        const std::string line =
            rep.memo(86, std::string("= ß<sub>N4</sub><sup>2,0</sup> + ") +
                             (standoff ? "ß<sub>V5</sub><sup>2,0</sup>" : "ß<sub>V1</sub><sup>2,0</sup>") +
                             " = " + n + "<sup>2,0</sup> + " + v + "<sup>2,0</sup> = " + e);
        const std::string printed = rep.verdictMemos(eta, verdict);
        ref(1004, 1009);
        rep.record(rep.text(881), lp, "squares", {rep.traced(n, line, nB), rep.traced(v, line, vB)},
                   rep.traced(e, line, eta), false, printed);
    }
}

// The lips and the anchor both end here. Each case of the switch prints its symbols and leaves the
// value line, the operands and the formula name behind; the code after the switch turns these into
// verdict, reference and record. The eta comes in from the caller and is not derived from the
// terms.
void InteractionTr047Writer::SteelBlock(int32_t slot, int32_t id, const std::string& symbol,
                                        const SteelPieces& s, float tension, float shearY, float shearX,
                                        float k, float eta, int32_t case2, int32_t other) {
    if (!frame(slot, id, symbol)) return;
    const std::string aT = rep.number(tension), bt = rep.number(shearY), ct = rep.number(shearX),
                      kt = rep.number(k, 1), e = rep.number(eta);
    std::string line;
    std::vector<TracedNumber> operands;
    std::string formula;
    switch (c) {
    // The symbols state the condition, tension and y shear to the power k against the rest left by
    // the x shear, while the value line prints it as a quotient. With 0.50, 0.40, 0.20 and k = 2.0
    // this is (0.25 + 0.16) / 0.80² = 0.64.
    case 1:
        rep.memo(86, s.tension);
        mark(s.markN, s.k);
        rep.memo(s.shearYX, s.shearY);
        mark(s.markY, s.k);
        rep.memo(s.leq, std::string(" ") + kSymbolLessOrEqual, false, 0, 0, "Symbol");
        rep.memo(s.rest, s.shearX);
        mark(s.markRest, s.k);
        rep.lineAdvance();
        line = rep.memo(86, "= (" + aT + "<sup>" + kt + "</sup> + " + bt + " <sup>" + kt + "</sup>) / (1 - " +
                                ct + (slot == 878 ? ") <sup>" : ")<sup>") + kt + "</sup> = " + e);
        operands = {rep.traced(aT, line, tension), rep.traced(bt, line, shearY), rep.traced(ct, line, shearX),
                    rep.traced(kt, line, k)};
        formula = "powerKOverRest";
        break;
    // Without x shear the divisor of case 1 becomes 1, which leaves the sum of the two powers.
    // Symbols and values fit on one line, with the values starting at values2.
    case 2:
        rep.memo(86, s.tension);
        mark(s.markN, s.k);
        rep.memo(s.shearYX, s.shearY);
        mark(s.markY2, s.k);
        line = rep.memo(s.values2, "= " + aT + "<sup>" + kt + "</sup> + " + bt + " <sup>" + kt +
                                       (slot == 878 ? "</sup> = " : "</sup>  = ") + e);
        operands = {rep.traced(aT, line, tension), rep.traced(bt, line, shearY), rep.traced(kt, line, k)};
        formula = "powerK";
        break;
    case 3:
        // Tension with x shear is a plain sum without exponent, so neither k marks nor a k operand
        // appear here.
        if (s.shearX3 > 0) {
            rep.memo(86, s.tension);
            rep.memo(s.shearX3, s.shearX2);
            line = rep.memo(s.values3, "= " + aT + " + " + ct + " = " + e);
        } else {
            line = rep.memo(86, s.tension + " + " + s.shearX2 + " = " + aT + " + " + ct + " = " + e);
        }
        operands = {rep.traced(aT, line, tension), rep.traced(ct, line, shearX)};
        formula = "sum";
        break;
    // Reached only for case 4, since frame has already turned away every number outside 1 to 4.
    default:
        if (s.shearX4 > 0) {
            rep.memo(86, s.shearY2);
            rep.memo(s.shearX4, s.shearX2);
            line = rep.memo(s.values4, "= " + bt + " + " + ct + " = " + e);
        } else {
            line = rep.memo(86, "= " + s.shearY2 + " + " + s.shearX2 + " = " + bt + " + " + ct + " = " + e);
        }
        operands = {rep.traced(bt, line, shearY), rep.traced(ct, line, shearX)};
        formula = "sum";
        break;
    }
    const std::string printed = rep.verdictMemos(eta, verdict);
    ref(case2, other);
    // The flag before the printed verdict is set only for the quotient of case 1 when the x shear
    // ratio is not below 1: at 1.00 the divisor 1 - 1.00 is 0, and above it is negative. The
    // negated comparison also catches a ratio that is not a number.
    rep.record(rep.text(slot), id, formula, operands, rep.traced(e, line, eta),
               formula == "powerKOverRest" && !(shearX < 1.0f), printed);
}

// Channel lips.
void InteractionTr047Writer::LipsBlock() {
    // The empty braces set every position to 0. shearX3 and shearX4 stay that way, which selects
    // the one-memo form for cases 3 and 4.
    SteelPieces s{};
    s.tension = "= max(ß<sub>N3</sub>; ß<sub>N5</sub>)";
    s.shearY = "+ ß<sub>V4,y</sub>";
    s.shearX = "(1 - ß<sub>V4,x</sub>)";
    s.shearY2 = "ß<sub>V4,y</sub>";
    s.shearX2 = "ß<sub>V4,x</sub>";
    s.markN = 166, s.shearYX = 179, s.markY = 210, s.leq = 223, s.rest = 235, s.markRest = 280;
    s.markY2 = 210, s.values2 = 225;
    s.k = "13";
    // Cases 3 and 4 are one memo each.
    const float tension = std::max({load(r.betaN3PerLoad), at(r.betaN5PerProfile, p), 0.0f});
    // The exponent used here is the one for load points, and etaK2 is read profile first. 1005 is
    // the reference slot for case 2, 1010 for the others.
    SteelBlock(880, lp, "η<sub>K2</sub>", s, tension, load(r.betaV4yPerLoad), load(r.betaV4xPerLoad),
               at(m.design.calc.interactionExponentLoadPerProfile, p), at(at(r.etaK2, p), lp), 1005, 1010);
}

// Anchor and anchor/channel connection.
void InteractionTr047Writer::AnchorBlock() {
    SteelPieces s{};
    s.tension = "= max(ß<sub>N1</sub>; ß<sub>N2</sub>)";
    s.shearY = "+ max(ß<sub>V2,y</sub>; ß<sub>V3,y</sub>)";
    s.shearX = "(1 - max(ß<sub>V2,x</sub>; ß<sub>V3,x</sub>))";
    // These two carry their signs because shearX3 and shearX4 below are above 0, so SteelBlock
    // prints them as separate memos and adds no signs.
    s.shearY2 = "= max(ß<sub>V2,y</sub>; ß<sub>V3,y</sub>)";
    s.shearX2 = "+ max(ß<sub>V2,x</sub>; ß<sub>V3,x</sub>)";
    s.markN = 162, s.shearYX = 175, s.markY = 260, s.leq = 271, s.rest = 282, s.markRest = 382;
    s.markY2 = 261, s.values2 = 275;
    s.shearX3 = 163, s.values3 = 252;
    s.shearX4 = 173, s.values4 = 263;
    s.k = "14";
    // Only tension has the floor of 0; the shear maxima are taken as they are.
    const float tension = std::max({anchor(r.betaN1PerAnchor), anchor(r.betaN2PerAnchor), 0.0f});
    const float shearY = std::max(anchor(r.betaV2yPerAnchor), anchor(r.betaV3yPerAnchor));
    const float shearX = std::max(anchor(r.betaV2xPerAnchor), anchor(r.betaV3xPerAnchor));
    SteelBlock(878, a, "η<sub>K3</sub>", s, tension, shearY, shearX,
               at(m.design.calc.interactionExponentAnchorPerProfile, p), at(at(r.etaK3, p), a), 1006, 1011);
}

// The call order is the order on the page. Each block opens with its own heading and resets
// blockLine_, so none relies on a line position left by the one before.
void LongReport::interactionTr047SteelBlocks() {
    InteractionTr047Writer w(*this);
    w.BoltBlock();
    w.LipsBlock();
    w.AnchorBlock();
}

void LongReport::interactionTr047Concrete() {
    Document& m = b_.model;
    const ResultArrays& r = m.design.results;
    const int32_t p = m.input.profileIndex;
    const int32_t a = at(r.decisiveAnchor, p);
    const int32_t c = m.design.results.loadComponentCase;
    const int32_t F = b_.engine.layout.baseFontSize;
    const auto anchor = [&](const auto& v) { return at(at(v, a), p); };
    const Verdict verdict = At(450, 460, " > ");

    headingAdvance();
    blockLine_ = 0;
    memo(50, text(875) + std::to_string(a) + ")", true);
    if (anchor(r.concreteOkWithoutReinforcement) == 1.0f) {
        // Under TR 047 the tension term also covers ß N9, unlike the CEN/TS block, which uses
        // betaNConcrete alone.
        const float ta = std::max(anchor(r.betaNConcrete), anchor(r.betaN9PerAnchor));
        const float tb = anchor(r.betaVyConcretePerAnchor);
        const float tc = anchor(r.betaVxConcretePerAnchor);
        // Symbols by the edge verdicts: an edge failure taken by edge reinforcement leaves its
        // edge ratio out.
        const bool xByBars = anchor(r.edgeVxVerdict) == 2, yByBars = anchor(r.edgeVyVerdict) == 2;
        const std::string cone = xByBars ? "" : " ß<sub>N7</sub>;";
        const std::string vyPow = yByBars ? "ß<sub>V6,y</sub><sup>1,5</sup>"
                                          : "max(ß<sub>V6,y</sub>; ß<sub>V7,y</sub>)<sup>1,5</sup>";
        const std::string vy = yByBars ? "ß<sub>V6,y</sub>" : "max(ß<sub>V6,y</sub>; ß<sub>V7,y</sub>)";
        const std::string vxPow = xByBars ? " ß<sub>V6,x</sub><sup>1,5</sup>"
                                          : " max(ß<sub>V6,x</sub>;ß<sub>V7,x</sub>)<sup>1,5</sup>";
        const std::string tPow = "= max(ß<sub>N6</sub>;" + cone + " ß<sub>N9</sub>)<sup>1,5</sup> + ";
        // The trailing underscore keeps this text from hiding the kit's at() in the rest of the
        // block.
        const std::string at_ = number(ta), bt = number(tb), ct = number(tc);
        // Adds the printed exponent to a text and calculates nothing; the interaction value itself
        // comes from the results.
        const auto pow15 = [](const std::string& s) { return s + "<sup>1,5</sup>"; };
        if (anchor(r.etaK4oForm) == 1) {
            lineAdvance();
            if (c < 1 || c > 4) {
                memo(50, text(769));
            } else {
                memo(50, "η<sub>K4o.1</sub>");
                const float eta = anchor(r.etaK4o1);
                const std::string e = number(eta);
                std::string line;
                std::vector<TracedNumber> operands;
                switch (c) {
                // Only the three-term case needs a second line for its values. The two-term cases
                // below put symbols and values in one memo, and each operand list holds just the
                // terms that its line shows.
                case 1:
                    memo(86, tPow + vyPow + " + " + vxPow);
                    lineAdvance();
                    line = memo(86, "= " + pow15(at_) + " + " + pow15(bt) + " + " + pow15(ct) + " = " + e);
                    operands = {traced(at_, line, ta), traced(bt, line, tb), traced(ct, line, tc)};
                    break;
                case 2:
                    line = memo(86, tPow + vyPow + " = " + pow15(at_) + " + " + pow15(bt) + " = " + e);
                    operands = {traced(at_, line, ta), traced(bt, line, tb)};
                    break;
                case 3:
                    line = memo(86, tPow + vxPow + " = " + pow15(at_) + " + " + pow15(ct) + " = " + e);
                    operands = {traced(at_, line, ta), traced(ct, line, tc)};
                    break;
                default:
                    line = memo(86, "= " + vyPow + " + " + vxPow + " = " + pow15(bt) + " + " + pow15(ct) +
                                        " = " + e);
                    operands = {traced(bt, line, tb), traced(ct, line, tc)};
                    break;
                }
                const std::string printed = verdictMemos(eta, verdict);
                memo(550, text(c == 2 ? 948 : 1012), false, 4, F - 2);
                record(text(875), a, "power15", operands, traced(e, line, eta), false, printed);
            }
        } else if (c == 2) {
            // The divided sum is printed only for tension with shear across the channel, hence its
            // two operands ta and tb. Ratios of 0.60 and 0.50 give 1.10 / 1.20 = 0.92.
            lineAdvance();
            memo(50, "η<sub>K4o.2</sub>");
            const float eta = anchor(r.etaK4o2);
            const std::string e = number(eta);
            const std::string line = memo(86, "= (max(ß<sub>N6</sub>;" + cone + " ß<sub>N9</sub>) + " + vy +
                                                  ") / 1,20 = (" + at_ + " + " + bt + ") / 1,20 = " + e);
            const std::string printed = verdictMemos(eta, verdict);
            memo(550, text(949), false, 4, F - 2);
            record(text(875), a, "sumOver1.2", {traced(at_, line, ta), traced(bt, line, tb)},
                   traced(e, line, eta), false, printed);
        }
    }
    // Stands outside the test above, so the reinforced line follows under the same heading whether
    // or not the unreinforced interaction was printed.
    reinforcedInteractionLine(a, verdict, "");
}
