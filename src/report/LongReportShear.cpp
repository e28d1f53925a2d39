// The shear chapter of the long report: its course and the steel failure blocks of the anchor, the
// anchor/channel connection and the channel lips.

#include "report/LongReportShearLines.h"

#include "model/BoltResistance.h"

using namespace longreport_kit;

// Writes the shear chapter: its headings, four steel blocks, then pry-out, edge failure and, for
// edgeReinforcementKind 3, the edge reinforcement. A steel block builds a ShearLines over the
// report, prints its heading, then reads the utilisations stored for the decisive anchor or load
// point. If both its ratios are zero it prints the not-decisive line, otherwise the action,
// resistance and ratio. Design resistances are divided out again here for printing and tracing,
// but the ratio shown is the stored one, so the formulas must keep step with the calculation. Call
// order is print order, since the blocks share one page position.
void LongReport::ShearChapter() {
    Document& m = b_.model;
    chapterAdvance();
    chapterHeading(text(852) + text(m.input.designRule == 0 ? 853 : 854));
    lineAdvance();
    sectionHeading(text(855), b_.engine.layout.baseFontSize + 2);
    ShearAnchorBlock();
    ShearConnectionBlock();
    ShearLipsBlock();
    ShearBoltBlock();
    sectionAdvance();
    sectionHeading(text(862), b_.engine.layout.baseFontSize + 2);
    PryOutBlocks();
    EdgeFailureBlocks();
    if (m.input.edgeReinforcementKind == 3) EdgeReinforcementBlocks();
}

namespace {

// One direction of the anchor or the connection block: where its pieces stand and what they read.
struct SteelDirection {
    std::string actionSymbol;
    float action = 0;
    std::string designSymbol;   // with the fire subscript where it applies
    std::string characteristic; // the memo after "=" up to the partial factor
    std::string gammaSubscript;
    double shift = 0; // L + shift + 86 for the action, the characteristic and the utilisation
    // Unlike shift, these are complete offsets from the left margin: the caller has already worked
    // the fire shift into them, and writeSteelDirection uses them unchanged.
    double gammaX = 0, subscriptX = 0, valuesX = 0;
    // Both must be set before writeSteelDirection runs: a gamma left at zero makes the quotient
    // record fail by definition.
    float rk = 0, gamma = 0;
    std::string approval;
    std::string betaSymbol;
    std::string utilisationHead;
    float beta = 0;
};

// The approval reference of a Y line of the anchor and the connection: the rule's table, the fire
// table under fire design, the Z41/22 table with that channel.
int32_t steelApprovalY(const ProjectInput& input) {
    // The assignments run from weakest to strongest, so the channel's slot replaces the fire slot,
    // which replaces the rule's. With designRule 0, fire and the channel all set, the result is
    // 1022.
    int32_t slot = input.designRule == 0 ? 974 : 1029;
    if (input.fireDesignEnabled == 1) slot = 1026;
    if (input.z4122ChannelEnabled == 1) slot = 1022;
    return slot;
}
// Fire design has no say here, because the x lines of both blocks are printed without fire marks.
int32_t steelApprovalX(const ProjectInput& input) {
    return input.z4122ChannelEnabled == 1 ? 1022 : (input.designRule == 0 ? 974 : 1029);
}

// Prints three lines in a fixed order: action, resistance, utilisation. The traced action and
// resistance from the first two are handed to the third, so the trace links the ratio to the
// numbers printed above it. The caller has to write the block heading first and skip directions
// whose ratio is zero.
void writeSteelDirection(ShearLines& w, const LongReport::Block& block, const SteelDirection& d) {
    const TracedNumber act = w.action(d.actionSymbol, d.shift + 86, d.action);
    w.line();
    w.memo(50, d.designSymbol);
    w.memo(d.shift + 86, d.characteristic);
    w.gamma(d.gammaX);
    w.sub(d.subscriptX, d.gammaSubscript);
    // For rk 20 and gamma 1.25 this gives 16, and the line ends "= 16.00 kN". The trace keeps the
    // unrounded quotient beside the rounded text.
    const float rd = d.rk / d.gamma;
    const std::string rk = w.number(d.rk), g = w.number(d.gamma), q = w.number(rd);
    // The returned string is what the page holds, and all three traced numbers refer to it; a
    // number formatted separately from this memo might no longer be found in it.
    const std::string values = w.memo(d.valuesX, " = " + rk + " kN / " + g + " = " + q + " kN");
    w.reference(d.approval);
    const TracedNumber resistance = w.traced(q, values, rd);
    // The negated comparison also catches a NaN factor, which a test for gamma <= 0 would let
    // through.
    w.record(block, "quotient", {w.traced(rk, values, d.rk), w.traced(g, values, d.gamma)}, resistance,
             !(d.gamma > 0));
    LongReport::Verdict v;
    // The verdict columns move with the fire shift and are cut to whole units: a shift of 10.7
    // puts the comparison at 230, not 231.
    v.compareX = static_cast<int32_t>(d.shift + 220);
    v.allowedX = static_cast<int32_t>(d.shift + 228);
    v.greater = " >";
    w.utilisation(block, d.betaSymbol, d.shift + 86, d.utilisationHead, act, resistance, d.beta, v);
}

} // namespace

void LongReport::ShearAnchorBlock() {
    ShearLines w(*this);
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    const bool z = m.input.z4122ChannelEnabled == 1;
    const Block block{text(856), w.a, text(m.input.designRule == 0 ? 1024 : 1025)};
    w.heading(block);
    // These stored ratios decide which directions appear. The test is for exact zero, so even a
    // tiny ratio gets its full set of lines.
    const float betaY = w.anchor(res.betaV2yPerAnchor), betaX = w.anchor(res.betaV2xPerAnchor);
    if (betaY != 0) {
        SteelDirection d;
        d.actionSymbol = "V<sup>a<sub>Ed,y</sub></sup>";
        // The sign is dropped because the line goes into the trace as a plain "utilisation",
        // action over resistance; a negative action would give a negative quotient beside the
        // stored ratio.
        d.action = std::fabs(w.anchor(res.anchorVEdY));
        d.designSymbol = "V<sub>Rd,s,a</sub>" + fireSubscript;
        // The std::string around the conditional piece is needed: without it two character
        // pointers would be added, which does not compile.
        d.characteristic =
            "= V<sub>Rk,s,a</sub>" + std::string(z ? "<sub>,y</sub>" : "") + fireSubscript + " / ";
        d.gammaSubscript = "Ms,a" + fireSuffix;
        d.shift = fireShift;
        // Fire marks widen the text to the left, so later pieces move further. A shift of 10 puts
        // gamma at 158, its subscript at 166 and the numbers at 188; at zero shift they fall back
        // to the x direction's 140, 146 and 168.
        d.gammaX = 1.8 * fireShift + 140;
        d.subscriptX = 2 * fireShift + 146;
        d.valuesX = 2 * fireShift + 168;
        d.rk = w.profile(m.design.calc.vRkSAY);
        d.gamma = m.design.calc.gammaMsA;
        d.approval = text(steelApprovalY(m.input));
        d.betaSymbol = "ß<sub>V2,y</sub>";
        d.utilisationHead = "= V<sup>a<sub>Ed,y</sub></sup> / V<sub>Rd,s,a</sub>" + fireSubscript + " = ";
        d.beta = betaY;
        writeSteelDirection(w, block, d);
    }
    if (betaX != 0) {
        // A fresh struct leaves shift at 0, so the x lines stand at the unshifted columns. Reusing
        // the y struct would carry its shift over.
        SteelDirection d;
        d.actionSymbol = "V<sup>a<sub>Ed,x</sub></sup>";
        d.action = std::fabs(w.anchor(res.anchorVEdX));
        d.designSymbol = "V<sub>Rd,s,a</sub>";
        d.characteristic = "= V<sub>Rk,s,a</sub>" + std::string(z ? "<sub>,x</sub>" : "") + " / ";
        d.gammaSubscript = "Ms,a";
        d.gammaX = 140;
        d.subscriptX = 146;
        d.valuesX = 168;
        d.rk = w.profile(m.design.calc.vRkSAX);
        d.gamma = m.design.calc.gammaMsA;
        d.approval = text(steelApprovalX(m.input));
        d.betaSymbol = "ß<sub>V2,x</sub>";
        d.utilisationHead = "= V<sup>a<sub>Ed,x</sub></sup> / V<sub>Rd,s,a</sub> = ";
        d.beta = betaX;
        writeSteelDirection(w, block, d);
    }
    // Reached with nothing printed but the heading; if either direction was written, this line is
    // left out.
    if (betaY == 0 && betaX == 0) w.notDecisive();
}

// Follows the anchor block's pattern with the connection's resistances and the partial factor
// gammaMsCa, but gives the x direction a heading of its own.
void LongReport::ShearConnectionBlock() {
    ShearLines w(*this);
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    const bool z = m.input.z4122ChannelEnabled == 1;
    const Block block{text(857), w.a, text(m.input.designRule == 0 ? 1027 : 1028)};
    w.heading(block);
    const float betaY = w.anchor(res.betaV3yPerAnchor), betaX = w.anchor(res.betaV3xPerAnchor);
    if (betaY != 0) {
        SteelDirection d;
        d.actionSymbol = "V<sup>a<sub>Ed,y</sub></sup>";
        d.action = std::fabs(w.anchor(res.anchorVEdY));
        d.designSymbol = "V<sub>Rd,s,c</sub>" + fireSubscript;
        d.characteristic =
            "= V<sub>Rk,s,c</sub>" + std::string(z ? "<sub>,y</sub>" : "") + fireSubscript + " /";
        d.gammaSubscript = "Ms,ca" + fireSuffix;
        d.shift = fireShift;
        // Each fire mark further left adds one shift: the design symbol moves the characteristic
        // by one, the characteristic moves gamma by two, and gamma's subscript moves the numbers
        // by three. A shift of 10 gives 158, 164 and 198.
        d.gammaX = 2 * fireShift + 138;
        d.subscriptX = 2 * fireShift + 144;
        d.valuesX = 3 * fireShift + 168;
        d.rk = w.profile(m.design.calc.vRkSCY);
        d.gamma = m.design.calc.gammaMsCa;
        d.approval = text(steelApprovalY(m.input));
        d.betaSymbol = "ß<sub>V3,y</sub>";
        d.utilisationHead = "= V<sup>a<sub>Ed,y</sub></sup> / V<sub>Rd,s,c</sub>" + fireSubscript + " = ";
        d.beta = betaY;
        writeSteelDirection(w, block, d);
    }
    if (betaX != 0) {
        // The empty reference makes heading print no note. This sub-heading appears even when y
        // was skipped, and then follows the block heading directly.
        w.heading({text(858), w.a, ""});
        SteelDirection d;
        d.actionSymbol = "V<sup>a<sub>Ed,x</sub></sup>";
        d.action = std::fabs(w.anchor(res.anchorVEdX));
        d.designSymbol = "V<sub>Rd,s,c</sub>";
        d.characteristic = "= V<sub>Rk,s,c</sub>" + std::string(z ? "<sub>,x</sub>" : "") + " /";
        d.gammaSubscript = "Ms,ca";
        d.gammaX = 138;
        d.subscriptX = 144;
        d.valuesX = 168;
        d.rk = w.profile(m.design.calc.vRkSCX);
        d.gamma = m.design.calc.gammaMsCa;
        d.approval = text(steelApprovalX(m.input));
        d.betaSymbol = "ß<sub>V3,x</sub>";
        d.utilisationHead = "= V<sup>a<sub>Ed,x</sub></sup> / V<sub>Rd,s,c</sub> = ";
        d.beta = betaX;
        // The block passed here has to match the heading just printed, or the records would be
        // filed under another name than the reader sees.
        writeSteelDirection(w, {text(858), w.a, ""}, d);
    }
    if (betaY == 0 && betaX == 0) w.notDecisive();
}

namespace {

// The lips' resistance values along the channel, as the calculation forms them: double-serrated
// bolts resist with the serrated value of their case over twice the partial factor, the Z41/22
// channel with the value across the channel; under fire without that channel nothing.
struct LipsAlong {
    // Stays false in the empty result, which tells the caller to print a text in place of numbers
    // and to leave out the resistance record.
    bool applies = false;
    float rk = 0;
    float gamma = 0;
};

// The order of the tests matters. Fire without the Z41/22 profile ends first, even for
// double-serrated bolts; serration then takes precedence over the profile's own value; any
// remaining case has no resistance along the channel.
LipsAlong lipsAlong(const ShearLines& w) {
    const Document& m = w.m;
    const bool z = IsZ4122Profile(m.input, w.p);
    if (m.input.fireDesignEnabled == 1 && !z) return {};
    if (m.input.doubleSerratedBolts == 1) {
        // Case 1 is the M16 bolt, case 2 every other size.
        const size_t c = w.profile(m.input.boltSizePerProfile) == 4 ? 1 : 2;
        // The case number is used directly as index, so element 0 is not read here. A gammaMsL of
        // 1.25 is returned as 2.5, and that doubled factor is what the line prints and divides by.
        return {true, w.profile(m.design.calc.vRkSLXSerrated)[c], 2 * m.design.calc.gammaMsL};
    }
    if (z) return {true, w.profile(m.design.calc.vRkSLY), m.design.calc.gammaMsL};
    return {};
}

} // namespace

// Works at the decisive load point rather than the anchor. Both directions share the two lambdas
// below: the y lines pass twice the fire shift as offset, the x lines pass 0.
void LongReport::ShearLipsBlock() {
    ShearLines w(*this);
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    const double s = fireShift;
    const Block block{text(859), w.lp, text(m.input.designRule == 0 ? 975 : 1030)};
    w.heading(block);
    const float betaY = w.load(res.betaV4yPerLoad), betaX = w.load(res.betaV4xPerLoad);
    // The lip factor of the decisive load point: the calculation reduces the lips by it under both
    // rules.
    const float psi = w.load(res.psiLNPerLoad);
    // The resistance's pieces from the psi on; the value memo at L + x + 171 reads `values`.
    const auto resistance = [&](double x, const std::string& values) {
        // These pieces are also printed when there is no resistance value; only the closing memo
        // then differs. They write no new line, so the caller must have advanced and written the
        // symbol first.
        w.memo(x + 130, "*");
        w.psi(x + 137);
        w.memo(x + 146, "<sub>l,V</sub>  /");
        w.gamma(x + 165);
        return w.memo(x + 171, values);
    };
    const auto lipsResistance = [&](const Block& b, double x, const std::string& gammaText, float rk,
                                    float gamma) {
        // With rk 20, psi 0.9 and gamma 1.25 the design value is 14.4. The division happens here
        // once, and the same float is printed, traced and passed on to the utilisation.
        const float rd = rk * psi / gamma;
        const std::string k = w.number(rk), f = w.number(psi), g = w.number(gamma), q = w.number(rd);
        const std::string values = resistance(x, "<sub>Ms,l</sub>" + gammaText + " = " + k + " kN * " + f +
                                                     " / " + g + " = " + q + " kN");
        const TracedNumber result = w.traced(q, values, rd);
        w.record(b, "scaledQuotient",
                 {w.traced(k, values, rk), w.traced(f, values, psi), w.traced(g, values, gamma)}, result,
                 !(gamma > 0));
        return result;
    };

    if (betaY != 0) {
        const TracedNumber act =
            w.action("V<sup>cb</sup><sub>Ed,y</sub>", s + 86, std::fabs(w.perLoad(m.input.loadVyEd)));
        w.line();
        w.memo(50, "V<sub>Rd,s,l</sub>" + fireSubscript);
        w.memo(s + 86, "= V<sub>Rk,s,l</sub>" + fireSubscript);
        const TracedNumber rd = lipsResistance(block, 2 * s, fireSubscript, w.profile(m.design.calc.vRkSLY),
                                               m.design.calc.gammaMsL);
        // Same precedence as steelApprovalY, channel over fire over rule, but with the lips' own
        // rule slots.
        int32_t note = m.input.designRule == 0 ? 976 : 951;
        if (m.input.fireDesignEnabled == 1) note = 1026;
        if (m.input.z4122ChannelEnabled == 1) note = 1022;
        w.reference(text(note));
        Verdict v;
        v.compareX = static_cast<int32_t>(2 * s + 220);
        v.allowedX = static_cast<int32_t>(2 * s + 228);
        v.greater = " >";
        w.utilisation(block, "ß<sub>V4,y</sub>", s + 86,
                      "= V<sup>cb</sup><sub>Ed,y</sub> / V<sub>Rd,s,l</sub>" + fireSubscript + "  = ", act,
                      rd, betaY, v);
    }
    if (betaX != 0) {
        const Block x{text(860), w.lp, ""};
        w.heading(x);
        const TracedNumber act =
            w.action("V<sup>cb</sup><sub>Ed,x</sub>", 86, std::fabs(w.perLoad(m.input.loadVxEd)));
        w.line();
        w.memo(50, "V<sub>Rd,s,l</sub>");
        w.memo(86, "= V<sub>Rk,s,l</sub>");
        const LipsAlong along = lipsAlong(w);
        TracedNumber rd;
        if (along.applies) {
            rd = lipsResistance(x, 0, "", along.rk, along.gamma);
        } else {
            // Prints the formula with slot 766's text where the numbers would stand and writes no
            // record; rd stays default-constructed and still goes to the utilisation line.
            resistance(0, text(766));
        }
        w.reference(text(m.input.z4122ChannelEnabled == 1 ? 1022 : (m.input.designRule == 0 ? 976 : 951)));
        Verdict v;
        v.greater = " >";
        w.utilisation(x, "ß<sub>V4,x</sub>", 86,
                      "= V<sup>cb</sup><sub>Ed,x</sub> / V<sub>Rd,s,l</sub>  = ", act, rd, betaX, v);
    }
    if (betaY == 0 && betaX == 0) w.notDecisive();
}

// Has two courses, chosen by the stand-off distance: with none the bolt is proved in direct shear
// on one line; otherwise its bending resistance is derived over three lines and turned into a
// shear resistance before the same division by gamma. Each course shows its own stored ratio,
// beta1 or beta5.
void LongReport::ShearBoltBlock() {
    ShearLines w(*this);
    const Document& m = w.m;
    const ResultArrays& res = m.design.results;
    const double s = fireShift;
    const int32_t F = w.F;
    const float e = m.input.standoffDistance, t = m.input.fixtureThickness;
    const bool lever = e != 0;
    const Block block{text(861), w.lp,
                      text(m.input.designRule == 0 ? (lever ? 1032 : 977) : (lever ? 1033 : 1031))};
    w.heading(block);

    // One grade index serves both factor tables, so shear and tension factors belong to the same
    // grade.
    const int32_t g = w.profile(res.boltGradeIndexPerProfile);
    const float gammaV = at(m.design.calc.gammaMsBoltShearByGrade, g);
    const float gammaN = at(m.design.calc.gammaMsBoltTensionByGrade, g);
    // The bolt's resistances as the calculation selects them; a tension resistance stored above
    // 1000 stands for the value less 1000.
    const BoltResistance bolt = LookUpBolt(m, w.p, w.profile(m.input.boltSizePerProfile));
    // With a lever arm the characteristic value is the one derived from bending, so the final
    // division starts from the number that the lever-arm line ends with.
    const float vRk = lever ? w.load(res.vRkSMPerLoad) : bolt.vRkS;
    const float vRd = vRk / gammaV;
    // A stored 1080 counts as 80, and with gammaN 2 gives 40; exactly 1000 is kept as it is. The
    // result is needed only in the reduced-bending line.
    const float nRd = (bolt.nRkS > 1000 ? bolt.nRkS - 1000 : bolt.nRkS) / gammaN;

    const float beta1 = w.load(res.betaV1PerLoad), beta5 = w.load(res.betaV5PerLoad);
    // Both ratios must be zero to leave early, since either course may hold the proof.
    if (beta1 == 0 && beta5 == 0) {
        w.notDecisive();
        return;
    }
    // The components are shown only when the decisive anchor carries shear along x. They are
    // printed with their sign and their traced numbers are dropped, because the utilisation uses
    // the loadVEd line that follows.
    if (w.anchor(res.anchorVEdX) != 0) {
        w.action("V<sup>cb</sup><sub>Ed,y</sub>", s + 86, w.perLoad(m.input.loadVyEd));
        w.action("V<sup>cb</sup><sub>Ed,x</sub>", s + 86, w.perLoad(m.input.loadVxEd));
    }
    const TracedNumber act = w.action("V<sup>cb</sup><sub>Ed</sub>", s + 86, w.perLoad(m.derived.loadVEd));
    // The design resistance's numbers at L + x: " = V_Rk,s kN / gamma = V_Rd,s kN", traced.
    const auto designValues = [&](double x) {
        // Shared by both courses; vRk already holds the right characteristic value for the course
        // taken, so only the position differs.
        const std::string k = w.number(vRk), gm = w.number(gammaV), q = w.number(vRd);
        const std::string values = w.memo(x, " = " + k + " kN / " + gm + " = " + q + " kN");
        const TracedNumber result = w.traced(q, values, vRd);
        w.record(block, "quotient", {w.traced(k, values, vRk), w.traced(gm, values, gammaV)}, result,
                 !(gammaV > 0));
        return result;
    };

    if (!lever) {
        w.line();
        w.memo(50, "V<sub>Rd,s</sub>" + fireSubscript);
        w.memo(s + 86, "= V<sub>Rk,s</sub>" + fireSubscript + " / ");
        w.gamma(2 * s + 130);
        w.sub(2 * s + 136, "Ms" + fireSuffix);
        const TracedNumber rd = designValues(3 * s + 162);
        w.reference(text(m.input.fireDesignEnabled == 1 ? 1026 : (m.input.designRule == 0 ? 978 : 979)));
        Verdict v;
        v.compareX = static_cast<int32_t>(2 * s + 220);
        v.allowedX = static_cast<int32_t>(2 * s + 228);
        v.greater = " >";
        if (b_.boltNoteRequired == 1) v.suffix = " **";
        w.utilisation(block, "ß<sup>cb</sup><sub>V1</sub>", s + 86,
                      "= V<sup>cb</sup><sub>Ed</sub> / V<sub>Rd,s</sub>" + fireSubscript + "  = ", act, rd,
                      beta1, v);
        return;
    }

    // Stand-off mounting: the bolt bends over the lever arm e + t / 2.
    const int32_t leverNote = m.input.fireDesignEnabled == 1 ? 1026 : (m.input.designRule == 0 ? 978 : 979);
    // These three come ready from the results and are not recalculated for printing, so the lines
    // below must describe the formulas the calculation used.
    const float m0 = w.profile(res.m0RkSPerProfile);
    const float mRk = w.load(res.mRkSPerLoad);
    const float vRkM = w.load(res.vRkSMPerLoad);
    w.line();
    w.memo(50, "M<sup>0<sub>Rk,s</sub></sup>");
    w.memo(86, "= min ( 0,5 * a * N<sub>Rk,s,l</sub> ;  0,5 * a * N<sub>Rk,s</sub> ; "
               "M<sup>0</sup><sub>Rk,s</sub> ) = " +
                   w.number(m0) + " Nm");
    w.reference(text(981));

    w.line();
    w.memo(50, "M<sub>Rk,s</sub>");
    {
        // This input array is indexed by profile first and load second, the reverse of the result
        // arrays read through load().
        const float nEd = at(at(m.input.loadNEdPerProfile, w.p), w.lp);
        const std::string a0 = w.number(m0), n = w.number(nEd), nr = w.number(nRd), mr = w.number(mRk);
        const std::string values = w.memo(
            86, "= M<sup>0<sub>Rk,s</sub></sup> * ( 1 - N<sup>cb</sup><sub>Ed</sub> / N<sub>Rd,s</sub> ) = " +
                    a0 + " Nm * ( 1 - " + n + " / " + nr + " ) = " + mr + " Nm");
        w.reference(text(m.input.fireDesignEnabled == 1 ? 1026 : (m.input.designRule == 0 ? 978 : 980)));
        // With m0 100 Nm, nEd 10 and nRd 40 the formula gives 100 * (1 - 0.25) = 75 Nm. A tension
        // resistance that is not above zero marks the record as failing, because the ratio has no
        // meaning then.
        w.record(block, "reducedBending",
                 {w.traced(a0, values, m0), w.traced(n, values, nEd), w.traced(nr, values, nRd)},
                 w.traced(mr, values, mRk), !(nRd > 0));
    }

    w.line();
    w.memo(50, "V<sub>Rk,s</sub>");
    w.memo(86, "= ");
    w.greek(kSymbolAlpha, 96, -4, F + 3);
    w.memo(108, "M", false, 4, F - 2);
    {
        // Millimetres become metres, and the 2000 halves the thickness in the same step. For e 30
        // and t 20 the arm is 0.030 + 0.010 = 0.040 m, so a factor of 2 and 100 Nm give 5000 N,
        // printed as 5 kN. Three decimals are used because a 4 mm distance would show as 0.00 with
        // two.
        const double em = e / 1000.0, tm = t / 2000.0;
        const std::string am = w.number(m.input.restraintFactor), mr = w.number(mRk), es = w.number(em, 3),
                          ts = w.number(tm, 3), vr = w.number(vRkM);
        const std::string values = w.memo(116, " * M<sub>Rk,s</sub> / ( e + t / 2) = " + am + " * " + mr +
                                                   " Nm / ( " + es + " + " + ts + " ) m = " + vr + "kN");
        w.reference(text(leverNote));
        w.record(block, "leverArmShear",
                 {w.traced(am, values, m.input.restraintFactor), w.traced(mr, values, mRk),
                  w.traced(es, values, em), w.traced(ts, values, tm)},
                 w.traced(vr, values, vRkM), !(em + tm > 0));
    }

    w.line();
    w.memo(50, "V<sub>Rd,s</sub>");
    w.memo(86, "= V<sub>Rk,s</sub> /");
    w.gamma(136);
    w.sub(142, "Ms");
    const TracedNumber rd = designValues(168);
    // These columns are fixed, as the lever-arm lines carry no fire marks that could push them to
    // the right.
    Verdict v;
    v.compareX = 210;
    v.allowedX = 218;
    v.greater = " >";
    w.utilisation(block, "ß<sup>cb</sup><sub>V5</sub>", 86,
                  "= V<sup>cb</sup><sub>Ed</sub> / V<sub>Rd,s</sub> = ", act, rd, beta5, v);
}
