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

// Bounds of a formula that is monotone in each operand over the intervals (products, quotients,
// roots and powers of operands of one sign): the extremes lie among the corners.
inline Formula monotone(std::function<double(const std::vector<double>&)> f) {
    auto range = [f](const std::vector<double>& lo, const std::vector<double>& hi) {
        const size_t n = lo.size();
        double low = INFINITY, high = -INFINITY;
        std::vector<double> corner(n);
        for (size_t mask = 0; mask < (size_t{1} << n); ++mask) {
            for (size_t i = 0; i < n; ++i)
                corner[i] = (mask >> i) & 1 ? hi[i] : lo[i];
            const double v = f(corner);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        return std::pair{low, high};
    };
    return {f, range};
}

// x^e of a length or strength; 0 for x <= 0.
inline double power(double x, double e) {
    return x > 0 ? std::pow(x, e) : 0.0;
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
        {"product",
         [](const V& v) {
             double r = 1;
             for (double x : v)
                 r *= x;
             return r;
         }},
        // a * b * ... / 1000 (N to kN)
        {"productKilo",
         [](const V& v) {
             double r = 1;
             for (double x : v)
                 r *= x;
             return r / 1000;
         }},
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
         [](const V& v) {
             return v[0] * v[1] * v[2] * v[3] * v[4] * v[5] * std::pow(v[6] / 25, 0.1) / 1000;
         }},
        // N_Rd,hook+bond = psi_cr * (hook + bond) / gamma
        {"hookAndBond", [](const V& v) { return v[0] * (v[1] + v[2]) / v[3]; }},
        // N_Rd,w = n * (2 * 3) * (b_ch - 10) * 0.85 * f_yk,s / gamma / 1000
        {"weld", [](const V& v) { return v[0] * 2 * 3 * (v[1] - 10) * 0.85 * v[2] / v[3] / 1000; }},
        // beta = N / min(R1, R2)
        {"utilisationMin", [](const V& v) { return v[0] / std::min(v[1], v[2]); }},
        {"sum",
         [](const V& v) {
             double r = 0;
             for (double x : v)
                 r += x;
             return r;
         }},
        {"squares",
         [](const V& v) {
             double r = 0;
             for (double x : v)
                 r += x * x;
             return r;
         }},
        {"power15",
         [pow15](const V& v) {
             double r = 0;
             for (double x : v)
                 r += pow15(x);
             return r;
         }},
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
        // |action| / resistance, where the action is printed with its sign.
        {"magnitudeUtilisation",
         {[](const std::vector<double>& v) { return std::fabs(v[0]) / v[1]; },
          [](const std::vector<double>& lo, const std::vector<double>& hi) {
              const double a = lo[0] > 0 ? lo[0] : (hi[0] < 0 ? -hi[0] : 0.0);
              const double b = std::max(std::fabs(lo[0]), std::fabs(hi[0]));
              return quotientRange({a, lo[1]}, {b, hi[1]});
          }}},
        // R = a * b / c: a resistance reduced by a factor over a partial factor.
        {"scaledQuotient", monotone([](const std::vector<double>& v) { return v[0] * v[1] / v[2]; })},
        // R = a * b * ... : a resistance times its factors.
        {"product", monotone([](const std::vector<double>& v) {
             double r = 1;
             for (double x : v)
                 r *= x;
             return r;
         })},
        // Edge failure across the channel: V0_Rk,c = alpha_p f_ck,cube^0.5 c1^1.5 / 1000 (cube
        // strength), k12 f_ck^0.5 c1^(4/3) / 1000 (TR 047).
        {"cubeEdgeBasic", monotone([](const std::vector<double>& v) {
             return v[0] * power(v[1], 0.5) * power(v[2], 1.5) / 1000;
         })},
        {"tr047EdgeBasic", monotone([](const std::vector<double>& v) {
             return v[0] * power(v[1], 0.5) * power(v[2], 4.0 / 3.0) / 1000;
         })},
        // Edge failure along the channel: V0_Rk,c = k9 d^alpha h_ef^beta f_ck^0.5 c1^1.5 / 1000;
        // towards C1 V_Rd,c = 2 V0 A / (n A0) psi_s psi_h psi_re / gamma, towards the channel end
        // V_Rd,c = V0 A / A0 psi_s psi_h psi_90 psi_re / gamma.
        {"alongEdgeBasic", monotone([](const std::vector<double>& v) {
             return v[0] * power(v[1], v[2]) * power(v[3], v[4]) * power(v[5], 0.5) * power(v[6], 1.5) / 1000;
         })},
        {"alongEdgeC1Design", monotone([](const std::vector<double>& v) {
             return 2 * v[0] * v[1] / (v[2] * v[3]) * v[4] * v[5] * v[6] / v[7];
         })},
        {"alongEdgeEndDesign", monotone([](const std::vector<double>& v) {
             return v[0] * v[1] / v[2] * v[3] * v[4] * v[5] * v[6] / v[7];
         })},
        // Bolt with lever arm: M_Rk,s = M0 (1 - N / N_Rd,s); V_Rk,s = alpha_M M_Rk,s / (e + t / 2)
        // in Nm over m, so kN after / 1000.
        {"reducedBending", monotone([](const std::vector<double>& v) { return v[0] * (1 - v[1] / v[2]); })},
        {"leverArmShear",
         monotone([](const std::vector<double>& v) { return v[0] * v[1] / (v[2] + v[3]) / 1000; })},
        // Tension and fatigue chapters.
        // a * b * ... / gamma
        {"productQuotient", monotone([](const std::vector<double>& v) {
             double p = 1;
             for (size_t i = 0; i + 1 < v.size(); ++i)
                 p *= v[i];
             return p / v.back();
         })},
        // N0_Rk,c = 8.5 * alpha_ch * f_ck,cube^0.5 * h_ef^1.5 / 1000
        {"coneBasicCenTs", monotone([](const std::vector<double>& v) {
             return 8.5 * v[0] * std::sqrt(v[1]) * std::pow(v[2], 1.5) / 1000;
         })},
        // N0_Rk,c = k_1 * f_ck^0.5 * h_ef^1.5 / 1000
        {"coneBasicTr047", monotone([](const std::vector<double>& v) {
             return v[0] * std::sqrt(v[1]) * std::pow(v[2], 1.5) / 1000;
         })},
        // N0_Rk,cb = k_5 * c_1 * A_h^0.5 * f_ck^0.5 / 1000
        {"blowOutBasic", monotone([](const std::vector<double>& v) {
             return v[0] * v[1] * std::sqrt(v[2]) * std::sqrt(v[3]) / 1000;
         })},
        // N_Rk,re = n * 2 * ds^2 * pi / 4 * f_yk (N, printed in kN)
        {"barSteelCenTs", monotone([](const std::vector<double>& v) {
             return v[0] * 2 * v[1] * v[1] * v[2] / 4 * v[3] / 1000;
         })},
        // N_Rk,re = 2 * m * psi_1 * A_s,i * f_yk (N, printed in kN)
        {"barSteelTr047",
         monotone([](const std::vector<double>& v) { return 2 * v[0] * v[1] * v[2] * v[3] / 1000; })},
        // N_Rd,a = n * 2 * ds * pi * l_1 / k * f_bd (N, printed in kN)
        {"hangerAnchorageCenTs", monotone([](const std::vector<double>& v) {
             return v[0] * 2 * v[1] * v[2] * v[3] / v[4] * v[5] / 1000;
         })},
        // N_Rk,hook = m * psi_1 * psi_2 * psi_3 * A_s,i * f_yk * (f_ck / 25)^0.1 (N, printed in kN)
        {"hookTr047", monotone([](const std::vector<double>& v) {
             return v[0] * v[1] * v[2] * v[3] * v[4] * v[5] * std::pow(v[6] / 25, 0.1) / 1000;
         })},
        // N_Rk,bond = 2 * m * pi * ds * l_1,i * f_bd * gamma (N, printed in kN)
        {"bondTr047", monotone([](const std::vector<double>& v) {
             return 2 * v[0] * v[1] * v[2] * v[3] * v[4] * v[5] / 1000;
         })},
        // N_Rd,hook+bond = psi_cr * (N_hook + N_bond) / gamma
        {"hookAndBond", monotone([](const std::vector<double>& v) { return v[0] * (v[1] + v[2]) / v[3]; })},
        // Delta N_Rd,s = Delta N_Rk,s,0 / gamma_fat * (1 - N_Ed,min / (N_Rk / gamma))
        {"fatigueSteel",
         monotone([](const std::vector<double>& v) { return v[0] / v[1] * (1 - v[2] / (v[3] / v[4])); })},
        // Delta N_Rd = eta * N_Rk / gamma_fat * (1 - N_Ed,min / (N_Rk / gamma))
        {"fatigueEta", monotone([](const std::vector<double>& v) {
             return v[0] * v[1] / v[2] * (1 - v[3] / (v[4] / v[5]));
         })},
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
            // Every failing verdict text ends in the not-OK words ("Zusatzbewehrung erforderlich -
            // nicht OK!" included).
            if (r.formula.find("tilisation") != std::string::npos &&
                r.verdict.find(notOk) == std::string::npos)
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
