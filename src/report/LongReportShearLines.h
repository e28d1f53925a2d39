#pragma once

// The pieces the shear chapter's blocks are written with: memos at offsets from the left margin,
// Symbol-font glyphs, numbers, and the trace records of their formula lines. Shared by the shear
// chapter's files only.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Document.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/ReportBuilder.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

namespace longreport_kit {

constexpr char kSymbolAlpha = 'a'; // code 97 in "Symbol"
constexpr char kSymbolPsi = 'y';   // code 121 in "Symbol"

// x^exponent of a length or strength formed as exp(exponent ln x); 0 for x <= 0, never NaN.
inline double lengthPower(double x, double exponent) {
    return x > 0 ? std::exp(exponent * std::log(x)) : 0.0;
}

} // namespace longreport_kit

class ShearLines {
public:
    explicit ShearLines(LongReport& report)
        : r(report), m(report.b_.model), l(report.b_.engine.layout), p(m.input.profileIndex),
          a(longreport_kit::at(m.design.results.decisiveAnchor, p)),
          lp(longreport_kit::at(m.design.results.decisiveLoadPoint, p)), F(l.baseFontSize),
          s(report.fireShift) {}

    LongReport& r;
    Document& m;
    ReportLayout& l;
    const int32_t p;  // the selected profile
    const int32_t a;  // its decisive anchor
    const int32_t lp; // its decisive load point
    const int32_t F;
    const double s; // fire shift

    // A value of an [anchor][profile] array at the decisive anchor.
    template <class A> auto anchor(const A& values) const {
        return longreport_kit::at(longreport_kit::at(values, a), p);
    }
    // A value of a [load][profile] array at the decisive load point.
    float load(const LoadByProfile& values) const {
        return longreport_kit::at(longreport_kit::at(values, lp), p);
    }
    // A value of an [anchor][edge case][profile] array at the decisive anchor.
    float edge(const AnchorEdgeByProfile& values, size_t edgeCase) const {
        return longreport_kit::at(
            longreport_kit::at(longreport_kit::at(values, a), static_cast<int32_t>(edgeCase)), p);
    }
    float perLoad(const PerLoad& values) const { return longreport_kit::at(values, lp); }
    template <class A> auto profile(const A& values) const { return longreport_kit::at(values, p); }

    std::string text(int32_t slot) const { return r.text(slot); }
    std::string number(double value, int decimals = 2) const { return r.number(value, decimals); }
    // Fixed notation with up to `precision` significant digits (the areas of the edge proofs).
    std::string wide(double value, int precision, int decimals) const {
        if (!std::isfinite(value)) return text(766);
        return reportF(value, precision, decimals, r.b_.panel.decimalSeparator());
    }

    void line() { r.lineAdvance(); }
    // A memo at L + x (x truncated toward zero), Y + dy, size F unless given.
    std::string memo(double x, const std::string& text, bool bold = false, int32_t dy = 0, int32_t size = 0,
                     const char* font = "Arial") {
        return r.memo(x, text, bold, dy, size, font);
    }
    std::string sub(double x, const std::string& text) { return memo(x, text, false, 4, F - 2); }
    std::string sup(double x, const std::string& text) { return memo(x, text, false, -4, F - 2); }
    void greek(char code, double x, int32_t dy, int32_t size) { r.greek(code, x, dy, size); }
    void gamma(double x) { greek(longreport_kit::kSymbolGamma, x, -4, F + 2); }
    void psi(double x) { greek(longreport_kit::kSymbolPsi, x, -2, F); }
    // The reference note at L + 550 on the current line.
    void reference(const std::string& note) {
        if (!note.empty()) memo(550, note, false, 4, F - 2);
    }

    // The number `printed` as it stands in `memoText` on the current page.
    TracedNumber traced(const std::string& printed, const std::string& memoText, double value) const {
        return {printed, memoText, value, r.pageIndex()};
    }
    // One formula record of the block in hand.
    void record(const LongReport::Block& block, const std::string& formula,
                std::vector<TracedNumber> operands, TracedNumber result, bool failsByDefinition = false,
                std::string verdict = {}) {
        r.traceLine(block, formula, std::move(operands), std::move(result), failsByDefinition,
                    std::move(verdict));
    }

    // A block heading line at L + 50 with its code reference note (none when empty).
    void heading(const LongReport::Block& block) {
        r.headingAdvance();
        r.blockLine_ = 0;
        memo(50, block.name + std::to_string(block.number) + ")", true);
        reference(block.reference);
    }
    // The line "nicht maßgebend".
    void notDecisive() {
        line();
        memo(50, text(766));
    }

    // An action line: the symbol at L + 50 and "= value unit" at L + x.
    TracedNumber action(const std::string& symbol, double x, float value) {
        line();
        memo(50, symbol);
        const std::string v = number(value);
        return traced(v, memo(x, "= " + v + " kN"), value);
    }

    // The utilisation memo `head` + beta at L + x with its verdict; traced as action / resistance
    // ("magnitudeUtilisation" where the action is printed with its sign).
    void utilisation(const LongReport::Block& block, const std::string& symbol, double x,
                     const std::string& head, const TracedNumber& actionValue, const TracedNumber& resistance,
                     float beta, const LongReport::Verdict& verdict, const char* formula = "utilisation") {
        line();
        memo(50, symbol);
        const std::string b = r.ratio(beta, !(resistance.value > 0));
        const TracedNumber result = traced(b, memo(x, head + b), beta);
        const std::string v = r.verdictMemos(beta, verdict);
        record(block, formula, {actionValue, resistance}, result, !(resistance.value > 0), v);
    }
};
