// A reader's check of the long report: every printed calculation line whose operands are printed
// gives its printed result. The lines are rebuilt from the page as a reader sees them (pieces on
// one line, sub- and superscripts, the Symbol font's Greek letters); then each "a * b / c = r" of
// printed numbers, and each "S / T = r" whose symbols S and T the block printed with their values
// further up, is recomputed within the rounding of what is printed. The check knows nothing of how
// the report was built: a line that names one value and divides another is caught here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LongReportScenarios.h"

namespace {

using namespace reporttest;

constexpr double kLeft = 13;             // the long report's left margin
constexpr double kReferenceColumn = 550; // code references stand at L + 550

struct Piece {
    double left, top;
    std::string text;
    bool bold, symbolFont;
};

// One printed line as a reader reads it, with its page and whether it opens a block.
struct Line {
    int page;
    std::string text;
    bool heading;
};

std::string greekOf(const std::string& s) {
    static const std::map<std::string, std::string> letters = {{"a", "α"},        {"b", "β"}, {"g", "γ"},
                                                               {"y", "ψ"},        {"D", "Δ"}, {"h", "η"},
                                                               {"\xC2\xA3", "≤"}, {"p", "π"}};
    std::string t = s;
    t.erase(0, t.find_first_not_of(' '));
    const auto it = letters.find(t);
    return it != letters.end() ? it->second : t;
}

// Inline mark-up as the reader sees it: <sub>x</sub> as _{x}, <sup>x</sup> as ^{x}.
std::string inlineMarks(std::string s) {
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"<sub>", "_{"}, {"</sub>", "}"}, {"</ sub>", "}"}, {"<sup>", "^{"}, {"</sup>", "}"}}) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    }
    return s;
}

std::vector<Line> readLines(const printdoc::PrintDocument& doc) {
    std::vector<Line> out;
    for (int i = 0; i < doc.pageCount(); ++i) {
        std::vector<Piece> pieces;
        for (const auto& t : contentTexts(doc, doc.page(i).name))
            pieces.push_back({t.left, t.top, t.text, t.bold, t.font == "Symbol"});
        std::stable_sort(pieces.begin(), pieces.end(),
                         [](const Piece& a, const Piece& b) { return a.top < b.top; });
        // The pieces of one line lie within 8 units of its first (a superscript 4 above the line,
        // a subscript or reference 4 below); lines stand at least 18 apart.
        for (size_t first = 0; first < pieces.size();) {
            size_t end = first;
            while (end < pieces.size() && pieces[end].top - pieces[first].top <= 8)
                ++end;
            std::vector<Piece> line(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                                    pieces.begin() + static_cast<std::ptrdiff_t>(end));
            first = end;
            std::stable_sort(line.begin(), line.end(),
                             [](const Piece& a, const Piece& b) { return a.left < b.left; });
            // the line's own height: the top of its pieces in the plain font that most share
            std::map<double, int> tops;
            for (const Piece& p : line)
                if (!p.symbolFont) ++tops[p.top];
            double base = line.front().top;
            int most = 0;
            for (const auto& [top, n] : tops)
                if (n > most || (n == most && top < base)) base = top, most = n;
            Line l{i, {}, false};
            for (const Piece& p : line) {
                if (p.left >= kLeft + kReferenceColumn) continue;
                if (p.bold && p.left <= kLeft + 50 && p.text.find(')') != std::string::npos) l.heading = true;
                // a bold piece of a calculation line is its verdict ("OK", "nicht OK!")
                if (p.bold && !l.heading) continue;
                const std::string t = p.symbolFont ? greekOf(p.text) : inlineMarks(p.text);
                if (p.symbolFont || std::fabs(p.top - base) < 1)
                    l.text += t;
                else
                    l.text += (p.top < base ? "^{" : "_{") + t + "}";
            }
            out.push_back(l);
        }
    }
    return out;
}

// A symbol in one reading: its base letters and its sub- and superscripts in a fixed order, so
// that V^{a}_{Ed}, V_{Ed}^{a} and V^{a_{Ed}} read as one.
std::string symbolKey(const std::string& s) {
    std::string base;
    std::vector<std::string> marks;
    std::string kind;
    std::vector<std::string> open; // marks being read, innermost last
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if ((c == '_' || c == '^') && i + 1 < s.size() && s[i + 1] == '{') {
            open.push_back(std::string(1, c));
            ++i;
            continue;
        }
        if (c == '}' && !open.empty()) {
            marks.push_back(open.back());
            open.pop_back();
            continue;
        }
        if (c == ' ') continue;
        if (open.empty())
            base += c;
        else
            open.back() += c;
    }
    std::sort(marks.begin(), marks.end());
    std::string key = base;
    for (const std::string& m : marks)
        key += "|" + m;
    return key;
}

// A printed number, the half unit of its last digit and the unit printed after it.
struct Number {
    double value = 0, half = 0;
    std::string unit;
};

std::optional<Number> numberOf(std::string s, char separator) {
    static const std::regex unit(R"(^\s*(-?\d+(?:[.,]\d+)?)\s*(kN|kNm|N|mm|mm²|N/mm²|cm²|m|%)?\s*$)");
    std::smatch match;
    if (!std::regex_match(s, match, unit)) return std::nullopt;
    std::string digits = match[1].str();
    const size_t point = digits.find(separator);
    if (digits.find(separator == '.' ? ',' : '.') != std::string::npos) return std::nullopt;
    int decimals = 0;
    if (point != std::string::npos) {
        decimals = static_cast<int>(digits.size() - point - 1);
        digits[point] = '.';
    }
    return Number{std::stod(digits), 0.5 * std::pow(10.0, -decimals), match[2].str()};
}

std::string trimmed(std::string s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The operands of "x * y / z" (numbers, or symbols the block printed) with their operators; none
// when the expression holds anything else.
struct Term {
    Number value;
    bool divides;
};
using SymbolValues = std::map<std::string, Number>;

std::optional<std::vector<Term>> termsOf(const std::string& expression, char separator,
                                         const SymbolValues& symbols, bool& symbolic) {
    std::vector<Term> terms;
    std::string piece;
    bool divides = false;
    auto take = [&]() -> bool {
        const std::string t = trimmed(piece);
        piece.clear();
        if (t.empty()) return false;
        if (auto n = numberOf(t, separator)) {
            terms.push_back({*n, divides});
            return true;
        }
        const auto it = symbols.find(symbolKey(t));
        if (it == symbols.end()) return false;
        symbolic = true;
        terms.push_back({it->second, divides});
        return true;
    };
    int depth = 0;
    for (size_t i = 0; i < expression.size(); ++i) {
        const char c = expression[i];
        if (c == '{') ++depth;
        if (c == '}') --depth;
        // a unit's slash (N/mm²) belongs to its number
        const bool unitSlash =
            c == '/' && expression.compare(i + 1, 2, "mm") == 0 && i > 0 && expression[i - 1] == 'N';
        if (depth == 0 && (c == '*' || (c == '/' && !unitSlash))) {
            if (!take()) return std::nullopt;
            divides = c == '/';
            continue;
        }
        if (depth == 0 && (c == '(' || c == ')' || c == '+' || c == ';')) return std::nullopt;
        piece += c;
    }
    if (!take() || terms.size() < 2) return std::nullopt;
    return terms;
}

// The range of a product and quotient of operands within their rounding: the extremes lie at the
// corners (a divisor's range must not hold 0).
std::optional<std::pair<double, double>> rangeOf(const std::vector<Term>& terms) {
    double low = INFINITY, high = -INFINITY;
    const size_t n = terms.size();
    for (size_t mask = 0; mask < (size_t{1} << n); ++mask) {
        double v = 1;
        for (size_t i = 0; i < n; ++i) {
            const Number& x = terms[i].value;
            const double at = (mask >> i) & 1 ? x.value + x.half : x.value - x.half;
            if (terms[i].divides) {
                if ((x.value - x.half) * (x.value + x.half) <= 0) return std::nullopt;
                v /= at;
            } else {
                v *= at;
            }
        }
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return std::pair{low, high};
}

struct ScanResult {
    std::vector<std::string> faults;
    int checked = 0;
    std::vector<std::string> checkedLines;
};

// Every line of the report: "a / b = c" and product lines recomputed from their printed operands.
ScanResult Scan(const printdoc::PrintDocument& doc, char separator) {
    ScanResult out;
    SymbolValues symbols;
    std::string current; // the symbol the lines below it go on computing
    for (const Line& line : readLines(doc)) {
        if (line.heading) {
            symbols.clear();
            current.clear();
        }
        // the verdict after the result ("≤ 1.00 OK") is no part of the calculation
        std::string text = line.text;
        for (const char* cut : {"≤", "<=", ">"})
            if (const size_t at = text.find(cut); at != std::string::npos) text.erase(at);
        std::vector<std::string> parts;
        std::stringstream in(text);
        for (std::string part; std::getline(in, part, '=');)
            parts.push_back(trimmed(part));
        if (parts.size() < 2) continue;
        if (!parts.front().empty() && parts.front().find_first_of("0123456789") != 0)
            current = symbolKey(parts.front());
        for (size_t k = 1; k + 1 < parts.size(); ++k) {
            const auto result = numberOf(parts[k + 1], separator);
            if (!result) continue;
            bool symbolic = false;
            const auto terms = termsOf(parts[k], separator, symbols, symbolic);
            if (!terms) continue;
            auto range = rangeOf(*terms);
            if (!range) continue;
            // operands in N and mm give N: a result printed in kN is the thousandth
            const bool inKilo = std::any_of(terms->begin(), terms->end(), [](const Term& t) {
                return t.value.unit == "kN" || t.value.unit == "kNm";
            });
            const double tolerance = 1e-9 * std::max(1.0, std::fabs(result->value));
            auto within = [&](double scale) {
                return result->value + result->half + tolerance >= range->first / scale &&
                       result->value - result->half - tolerance <= range->second / scale;
            };
            ++out.checked;
            out.checkedLines.push_back(line.text);
            if (!within(1) && !(result->unit == "kN" && !inKilo && within(1000)))
                out.faults.push_back("page " + std::to_string(line.page + 1) + ": \"" + line.text +
                                     "\": the operands give " + std::to_string(range->first) + " to " +
                                     std::to_string(range->second));
        }
        // the value a symbol line ends in, for the lines below that name the symbol
        if (const auto value = numberOf(parts.back(), separator); value && !current.empty())
            symbols[current] = *value;
    }
    return out;
}

} // namespace

// The scan reads a line that divides another value than it names: the reader's recomputation from
// the printed symbols disagrees.
TEST(LongReportLineScan, FindsALineWhoseOperandsDoNotGiveItsResult) {
    printdoc::PrintDocument doc;
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPageEngine engine{doc, &measurer};
    engine.NewReportPage();
    auto put = [&](double x, double y, const std::string& t, bool bold = false) {
        ReportLayout& l = engine.layout;
        l.memoLeft = static_cast<int32_t>(kLeft + x);
        l.memoTop = static_cast<int32_t>(y);
        l.fontSize = 8;
        l.memoText = t;
        if (bold)
            engine.AddBoldMemo();
        else
            engine.AddMemo();
    };
    put(50, 100, "C1,1 Vy 1)", true);
    put(50, 128, "V<sup>a</sup><sub>Ed,y</sub>");
    put(86, 128, "= 2.01 kN");
    put(50, 156, "V<sup>a</sup><sub>Ed</sub>");
    put(86, 156, "= 2.07 kN");
    put(50, 184, "V");
    put(58, 188, "Rd,c");
    put(86, 184, "= 10.69 kN * 0.49 / 1.50 = 3.49 kN");
    put(50, 212, "ß");
    put(58, 216, "V7");
    put(86, 212, "= V");
    put(104, 216, "Ed");
    put(104, 208, "a");
    put(128, 212, "/ V");
    put(142, 216, "Rd,c");
    put(168, 212, "= 0.58");
    const ScanResult found = Scan(doc, '.');
    EXPECT_EQ(found.checked, 2) << testing::PrintToString(found.checkedLines);
    // 10.69 * 0.49 / 1.5 = 3.49 holds; 2.07 / 3.49 = 0.593 is not 0.58
    ASSERT_EQ(found.faults.size(), 1u) << testing::PrintToString(found.faults);
    EXPECT_NE(found.faults[0].find("ß_{V7}"), std::string::npos) << found.faults[0];
}

// Every long-report scenario, in German and in French: no printed line's operands contradict its
// result.
TEST(LongReportLineScan, EveryPrintedLineIsGivenByItsOperands) {
    struct Language {
        const char* name;
        int slots;
        char separator;
    };
    int checked = 0;
    bool edgeLineChecked = false;
    for (const Language& language : {Language{"German", 0, '.'}, Language{"French", 3, ','}}) {
        for (const Scenario& s : Scenarios()) {
            SCOPED_TRACE(std::string(language.name) + ": " + s.name);
            CalculatedReport report(s, language.slots, language.separator);
            const ScanResult scan = Scan(report.doc, language.separator);
            for (const std::string& fault : scan.faults)
                ADD_FAILURE() << fault;
            checked += scan.checked;
            for (const std::string& l : scan.checkedLines)
                edgeLineChecked = edgeLineChecked || l.rfind("ß_{V7}", 0) == 0;
        }
    }
    // the scan reads the lines it is meant for: products, quotients and the utilisation lines
    EXPECT_GT(checked, 1000);
    EXPECT_TRUE(edgeLineChecked) << "no CEN/TS edge-failure utilisation line was recomputed";
}
