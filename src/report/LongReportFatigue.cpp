// The fatigue chapter of the long report: steel at the fatigue anchor and at the fatigue load,
// pull-out and cone at the fatigue anchor. Always all four blocks, without a zero test.

#include <utility>

#include "model/Document.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/LongReportTensionWriter.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"

using namespace longreport_kit;

namespace {
// The Symbol font draws η for the letter h. Fatigue prints it in front of the concrete formulas,
// whose texts therefore begin directly with the subscript.
constexpr char kSymbolEta = 'h'; // code 104 in "Symbol"
} // namespace

// Collects the data of each block and leaves all printing to Fatigue. The values of a block must
// end with the resistance, because Fatigue splits the last number off as the result.
void TensionChapterWriter::FatigueBlocks() {
    // The anchor a serves the steel, pull-out and cone blocks; the load j serves only the steel
    // block at the load. The two are separate indices and must not be exchanged.
    const int32_t a = at(res_.fatigueGoverningAnchorPerProfile, p_);
    const int32_t j = at(res_.fatigueGoverningLoadPerProfile, p_);
    // Used in both steel blocks. With a range of 20 kN, a fatigue factor of 1.35, a lower load of
    // 5 kN and a static resistance of 60 / 1.5 = 40 kN the result is 20 / 1.35 * (1 - 5 / 40) =
    // 12.96 kN.
    const float steelRange = at(at(m_.design.calc.deltaNRkS0Fat, res_.fatigueSteelCycleClass), p_);
    const float eta = at(at(m_.catalog.etaFatConcreteTable, res_.fatigueConcreteCycleClass), p_);
    const float nMinA = at(at(res_.anchorNEdMin, a), p_);
    const float deltaA = at(at(res_.anchorDeltaNEd, a), p_);
    const std::string nA = "N<sup>a</sup><sub>Ed</sub>";
    // Reads the anchor or load first and the profile second. nEdMinPerLoad is stored the other way
    // round, profile before load, so it cannot go through this helper.
    const auto stored = [&](const LoadByProfile& values, int32_t i) { return at(at(values, i), p_); };

    // Steel at the anchor.
    Fatigue({883, a, nA, deltaA, "N<sub>Rd,s</sub>", false,
             "N<sub>Rk,s,0</sub> / γ<sub>Ms,fat,n</sub> * (1 - (N<sup>a</sup><sub>Ed,min</sub> / "
             "(N<sub>Rk,s,c</sub> / "
             "γ<sub>Ms</sub>)))",
             Line{} << "= " << fixed(steelRange) << " kN / " << fixed(m_.catalog.gammaMsFat) << " * (1 - ("
                    << fixed(nMinA) << " kN / (" << fixed(at(m_.design.calc.nRkSC, p_)) << " kN / "
                    << fixed(at(m_.design.calc.gammaMsAnchorPerProfile, p_))
                    << "))) = " << fixed(stored(res_.deltaNRdSPerAnchor, a)) << " kN",
             "fatigueSteel", "ß<sub>N,s(2)</sub>", stored(res_.betaNsFatPerAnchor, a)});

    // Steel at the load: the design load range.
    Fatigue({884, j, "N<sub>Ed</sub>", m_.input.fatigueLoadRange * m_.input.gammaFFat, "N<sub>Rd,s</sub>",
             false,
             "N<sub>Rk,s,0</sub> / γ<sub>Ms,fat,n</sub> * (1 - (N<sub>Ed,min</sub> / (N<sub>Rk,s,l</sub> / "
             "γ<sub>Ms,l</sub>)))",
             Line{} << "= " << fixed(steelRange) << " kN / " << fixed(m_.catalog.gammaMsFat) << " * (1 - ("
                    << fixed(at(at(res_.nEdMinPerLoad, p_), j)) << " kN / ("
                    << fixed(at(m_.design.calc.nRkSL, p_)) << " kN / " << fixed(m_.design.calc.gammaMsL)
                    << "))) = " << fixed(stored(res_.deltaNRdSPerLoad, j)) << " kN",
             "fatigueSteel", "ß<sub>N,s(3)</sub>", stored(res_.betaNsFatPerLoad, j)});

    // Pull-out.
    const float nRkP = at(m_.design.calc.nRkP, p_);
    // The characteristic resistance enters twice, as the fatigue base and inside the bracket. For
    // eta = 0.5, N_Rk,p = 30 kN, both factors 1.5 and a lower load of 4 kN: 0.5 * 30 / 1.5 * (1 -
    // 4 / 20) = 8 kN.
    Fatigue({886, a, nA, deltaA, "N<sub>Rd,p</sub>", true,
             "<sub>pk,fat</sub> * N<sub> Rk,p</sub> / γ<sub>Mc,fat,n</sub> * (1 - (N<sup> "
             "a</sup><sub>Ed,min</sub> / "
             "(N<sub> Rk,p</sub> / γ<sub>Mp</sub>)))",
             Line{} << "= " << fixed(eta, 3) << " * " << fixed(nRkP) << " kN / "
                    << fixed(m_.catalog.gammaMcFat) << " * (1 - (" << fixed(nMinA) << " kN / (" << fixed(nRkP)
                    << " kN / " << fixed(m_.catalog.gammaMc)
                    << "))) = " << fixed(stored(res_.deltaNRdPPerAnchor, a)) << " kN",
             "fatigueEta", "ß<sub>N,p(6)</sub>", stored(res_.betaNpFatPerAnchor, a)});

    // Cone, with N_Rk,c of the fatigue anchor: its resistance is stored for that anchor.
    const float nRkC = ConeCharacteristic(a);
    // Built like the pull-out block. Once the lower load reaches N_Rk,c / gamma_Mc the bracket
    // falls to 0, and Fatigue then records the line as failing.
    Fatigue({885, a, nA, deltaA, "N<sub>Rd,c</sub>", true,
             "<sub>ck,fat</sub> * N<sub> Rk,c</sub> / γ<sub>Mc,fat,n</sub> * (1 - (N<sup> "
             "a</sup><sub>Ed,min</sub> / "
             "(N<sub> Rk,c</sub> / γ<sub>Mc</sub>)))",
             Line{} << "= " << fixed(eta, 3) << " * " << fixed(nRkC) << " kN / "
                    << fixed(m_.catalog.gammaMcFat) << " * (1 - (" << fixed(nMinA) << " kN / (" << fixed(nRkC)
                    << " kN / " << fixed(m_.catalog.gammaMc)
                    << "))) = " << fixed(stored(res_.deltaNRdCPerAnchor, a)) << " kN",
             "fatigueEta", "ß<sub>N,c(7)</sub>", stored(res_.betaNcFatPerAnchor, a)});
}

void TensionChapterWriter::Fatigue(FatigueBlock f) {
    ReportLayout& l = b_.engine.layout;
    const Block block{text(f.slot), f.number, ""};
    // Heading: no reference note.
    r_.headingAdvance();
    // Starts the record numbering afresh for each of the four blocks.
    r_.blockLine_ = 0;
    memo(50, singleBlanks(block.name + std::to_string(f.number) + ")"), true);

    r_.lineAdvance();
    glyph(50, kSymbolDelta, F_, -1);
    memo(58, f.actionSymbol);
    const Value actionValue = fixed(f.actionValue);
    // Kept until the end of the function, where the utilisation refers back to this printed load
    // range.
    const TracedNumber act = traced(actionValue, memo(86, "= " + actionValue.text + " kN"));

    r_.lineAdvance();
    glyph(50, kSymbolDelta, F_, -1);
    memo(58, f.resistanceSymbol);
    memo(86, "= ");
    // The leading glyph needs the Symbol font and cannot be part of the formula text. The text
    // starts at 103 after eta and at 104 after delta.
    if (f.etaLead) {
        glyph(96, kSymbolEta, F_, 0);
        memo(103, f.formula);
    } else {
        glyph(96, kSymbolDelta, F_, -1);
        memo(104, f.formula);
    }
    // The values stay on the formula's page: no page test before them.
    l.cursorY += l.baseFontSize + 2 * l.lineGap;
    // print returns the numbers in the order they were streamed into the line. There must be at
    // least one, since the next two statements take the last as the result and the rest as
    // operands.
    const auto v = print(86, f.values);
    const std::vector<TracedNumber> operands(v.begin(), v.end() - 1);
    const TracedNumber resistance = v.back();
    // A fatigue resistance of 0 or less is the calculation's failing case, not a quotient.
    const bool fails = !(resistance.value > 0);
    // Recorded before the utilisation so that the records keep the order of the printed lines.
    record(block, f.formulaId, operands, resistance, fails);

    utilisation(block, f.betaSymbol,
                {{86, "= "},
                 {96, std::string(1, kSymbolDelta), "Symbol", -1, F_},
                 {104, f.actionSymbol + " /"},
                 {135, std::string(1, kSymbolDelta), "Symbol", -1, F_},
                 {143, f.resistanceSymbol}},
                170, "= ", act, resistance, f.beta, {});
}
