#pragma once

// The second check of the engine through the long report: every formula line's printed result is
// recomputed from its printed operands, by a formula table written from the formulas themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/printdoc/PrintDocument.h"
#include "report/LongReport.h"

namespace longreport {

// A printed number and half a unit of its last printed digit.
struct Printed {
    bool ok = false;
    double value = 0, half = 0;
};

inline Printed parsePrinted(std::string s, char separator) {
    Printed out;
    for (char& c : s)
        if (c == separator) c = '.';
    char* end = nullptr;
    out.value = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0') return out;
    const size_t e = s.find_first_of("eE");
    const std::string mantissa = s.substr(0, e);
    const size_t dot = mantissa.find('.');
    int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    if (e != std::string::npos) decimals -= std::atoi(s.c_str() + e + 1);
    out.half = 0.5 * std::pow(10.0, -decimals);
    out.ok = true;
    return out;
}

// One entry per formula id: the value and its range over operand intervals.
struct Formula {
    std::function<double(const std::vector<double>&)> value;
    // Bounds of the result over the operands' intervals [lo, hi].
    std::function<std::pair<double, double>(const std::vector<double>&, const std::vector<double>&)> range;
};

inline std::pair<double, double> quotientRange(const std::vector<double>& lo, const std::vector<double>& hi) {
    // a / b with b of one sign: the extremes lie at the corners.
    const double c[4] = {lo[0] / lo[1], lo[0] / hi[1], hi[0] / lo[1], hi[0] / hi[1]};
    return {*std::min_element(c, c + 4), *std::max_element(c, c + 4)};
}

// The range of a function monotone in each operand: the extremes lie at the corners of the box.
inline std::function<std::pair<double, double>(const std::vector<double>&, const std::vector<double>&)>
cornerRange(std::function<double(const std::vector<double>&)> f) {
    return [f](const std::vector<double>& lo, const std::vector<double>& hi) {
        double mn = INFINITY, mx = -INFINITY;
        const size_t n = lo.size();
        for (size_t mask = 0; mask < (size_t{1} << n); ++mask) {
            std::vector<double> v(n);
            for (size_t i = 0; i < n; ++i)
                v[i] = (mask >> i) & 1 ? hi[i] : lo[i];
            const double x = f(v);
            mn = std::min(mn, x);
            mx = std::max(mx, x);
        }
        return std::make_pair(mn, mx);
    };
}

// Formulas of the reinforcement and interaction lines, each as the line states it.
inline std::map<std::string, Formula> reinforcementFormulas() {
    using V = std::vector<double>;
    const auto pow15 = [](double x) { return x > 0 ? std::pow(x, 1.5) : 0.0; };
    std::map<std::string, std::function<double(const V&)>> f = {
        // a * b * ...
        {"product", [](const V& v) { double r = 1; for (double x : v) r *= x; return r; }},
        // a * b * ... / 1000 (N to kN)
        {"productKilo", [](const V& v) { double r = 1; for (double x : v) r *= x; return r / 1000; }},
        // N_Ed,re = V * (e_s / z + 1)
        {"tieForce", [](const V& v) { return v[0] * (v[1] / v[2] + 1); }},
        // N_Rd,re = (n * ds^2 * pi / 4 * f_yk) / gamma / 1000
        {"barSteel", [](const V& v) { return v[0] * v[1] * v[1] * v[2] / 4 * v[3] / v[4] / 1000; }},
        // n * ds * pi * l / k * f_bd / 1000, in either order of the first four
        {"barBond", [](const V& v) { return v[0] * v[1] * v[2] * v[3] / v[4] * v[5] / 1000; }},
        // welded: n * pi * ds * l_b / k * f_bd * fv / 1000
        {"weldedBond", [](const V& v) { return v[0] * v[1] * v[2] * v[3] / v[4] * v[5] * v[6] / 1000; }},
        // N_Rk,hook = n * psi1 * psi2 * psi3 * A_s * f_yk * (f_ck / 25)^0.1 / 1000
        {"hook",
         [](const V& v) { return v[0] * v[1] * v[2] * v[3] * v[4] * v[5] * std::pow(v[6] / 25, 0.1) / 1000; }},
        // N_Rd,hook+bond = psi_cr * (hook + bond) / gamma
        {"hookAndBond", [](const V& v) { return v[0] * (v[1] + v[2]) / v[3]; }},
        // N_Rd,w = n * (2 * 3) * (b_ch - 10) * 0.85 * f_yk,s / gamma / 1000
        {"weld", [](const V& v) { return v[0] * 2 * 3 * (v[1] - 10) * 0.85 * v[2] / v[3] / 1000; }},
        // beta = N / min(R1, R2)
        {"utilisationMin", [](const V& v) { return v[0] / std::min(v[1], v[2]); }},
        {"sum", [](const V& v) { double r = 0; for (double x : v) r += x; return r; }},
        {"squares", [](const V& v) { double r = 0; for (double x : v) r += x * x; return r; }},
        {"power15", [pow15](const V& v) { double r = 0; for (double x : v) r += pow15(x); return r; }},
        {"sumOver1.2", [](const V& v) { return (v[0] + v[1]) / 1.2; }},
        // a^k + b^k, k last
        {"powerK", [](const V& v) { return std::pow(v[0], v[2]) + std::pow(v[1], v[2]); }},
        // (a^k + b^k) / (1 - c)^k, k last
        {"powerKOverRest",
         [](const V& v) { return (std::pow(v[0], v[3]) + std::pow(v[1], v[3])) / std::pow(1 - v[2], v[3]); }},
    };
    std::map<std::string, Formula> out;
    for (auto& [id, fn] : f)
        out[id] = {fn, cornerRange(fn)};
    return out;
}

inline const std::map<std::string, Formula>& formulas() {
    // Design resistance = characteristic resistance / partial factor; utilisation = action /
    // resistance.
    static std::map<std::string, Formula> table = {
        {"quotient", {[](const std::vector<double>& v) { return v[0] / v[1]; }, quotientRange}},
        {"utilisation", {[](const std::vector<double>& v) { return v[0] / v[1]; }, quotientRange}},
    };
    static const bool extended = [] {
        for (auto& [id, f] : reinforcementFormulas())
            table.emplace(id, f);
        return true;
    }();
    (void)extended;
    return table;
}

inline bool memoOnPage(const printdoc::PrintDocument& doc, int page, const std::string& memo) {
    if (page < 0 || page >= doc.pageCount()) return false;
    for (const auto& band : doc.page(page).bands)
        for (const auto& o : band->objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o))
                if (t->text == memo) return true;
    return false;
}

// Every record of the trace: texts in their memos, printed result within the rounding of the
// printed operands, and the unrounded values in agreement. Returns the faults found.
inline std::vector<std::string> CrossCheck(const FormulaTrace& trace, const printdoc::PrintDocument& doc,
                                           char separator, const std::string& notOk) {
    std::vector<std::string> faults;
    for (const FormulaRecord& r : trace) {
        const std::string where =
            r.block + std::to_string(r.number) + ") line " + std::to_string(r.line) + ": ";
        const auto stands = [&](const TracedNumber& n) {
            if (n.memoText.find(n.text) == std::string::npos || !memoOnPage(doc, n.page, n.memoText))
                faults.push_back(where + "\"" + n.text + "\" not in its memo");
        };
        for (const auto& o : r.operands)
            stands(o);
        stands(r.result);
        const auto f = formulas().find(r.formula);
        if (f == formulas().end()) {
            faults.push_back(where + "no formula " + r.formula);
            continue;
        }
        if (r.failsByDefinition) {
            if (r.formula == "utilisation" && r.verdict.rfind(notOk, 0) != 0)
                faults.push_back(where + "a failing line printed " + r.verdict);
            continue;
        }
        std::vector<double> lo, hi, exact;
        double largest = 0;
        bool parsed = true;
        for (const auto& o : r.operands) {
            const Printed p = parsePrinted(o.text, separator);
            parsed = parsed && p.ok;
            lo.push_back(p.value - p.half);
            hi.push_back(p.value + p.half);
            exact.push_back(o.value);
            largest = std::max(largest, std::fabs(o.value));
        }
        const Printed res = parsePrinted(r.result.text, separator);
        if (!parsed || !res.ok) {
            faults.push_back(where + "unparsable number");
            continue;
        }
        const auto [rlo, rhi] = f->second.range(lo, hi);
        if (res.value + res.half < rlo || res.value - res.half > rhi)
            faults.push_back(where + r.result.text + " outside the rounding of its operands");
        const double recomputed = f->second.value(exact);
        const double tolerance = std::max(1e-5 * std::fabs(recomputed), 1e-6 * largest);
        if (std::fabs(recomputed - r.result.value) > tolerance)
            faults.push_back(where + "stored " + std::to_string(r.result.value) + " against " +
                             std::to_string(recomputed));
    }
    return faults;
}

// Texts that show a value that should never be printed: NaN, infinity, a reset marker.
inline std::vector<std::string> UnprintableNumbers(const printdoc::PrintDocument& doc) {
    std::vector<std::string> found;
    for (int i = 0; i < doc.pageCount(); ++i)
        for (const auto& band : doc.page(i).bands)
            for (const auto& o : band->objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o)) {
                    std::string low = t->text;
                    for (char& c : low)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    // Words "nan" and "inf" (as the number formats write them), not parts of words.
                    std::string word;
                    bool bad = false;
                    for (size_t k = 0; k <= low.size(); ++k) {
                        const char c = k < low.size() ? low[k] : ' ';
                        if (std::isalpha(static_cast<unsigned char>(c))) {
                            word += c;
                            continue;
                        }
                        bad = bad || word == "nan" || word == "inf" || word == "infinity";
                        word.clear();
                    }
                    if (bad) {
                        found.push_back(t->text);
                        continue;
                    }
                    // Numbers at or below -99999.
                    for (size_t k = 0; k < low.size(); ++k)
                        if (low[k] == '-' && k + 1 < low.size() &&
                            std::isdigit(static_cast<unsigned char>(low[k + 1]))) {
                            const double v = std::strtod(low.c_str() + k, nullptr);
                            if (v <= -99999) found.push_back(t->text);
                        }
                }
    return found;
}

} // namespace longreport
