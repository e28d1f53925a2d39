/*
 * Turns model values, slot texts and the words of the language into report lines, and prints the
 * capacity tables and the closing notes. Most output follows one pattern: position, size and text
 * are written into the engine's shared layout, then the engine is asked to place them. Small text
 * helpers tidy the joints between slot pieces and break lines by measured width. The two Compute
 * methods must run before WriteClosingNotes, which merely reads the flags they leave; the bolt one
 * also stores the designation that text() returns for its working slot.
 */
#include "report/ReportBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "model/Document.h"
#include "model/NoResistanceRatio.h"
#include "platform/printdoc/TextMarkup.h"
#include "report/ReportBuilderKit.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using reportbuilder_kit::at;

namespace {

// Colours of the capacity table (red in the low byte).
constexpr printdoc::Color kLightGreen = 0xAAFFAA;
// Low byte FF is red, the middle FF green and the high byte 00 blue, hence yellow; read as RRGGBB
// the same number would be cyan.
constexpr printdoc::Color kYellow = 0x00FFFF;
constexpr printdoc::Color kLightRed = 0xAAAAFF;

} // namespace

// True when the UTF-8 character that ends just before byte `end` is a Chinese character or a
// full-width mark.
bool chineseBefore(const std::string& s, size_t end) {
    // All ranges tested below take three bytes in UTF-8, so a shorter prefix cannot match.
    if (end < 3) return false;
    // char may be signed, and a byte such as 0xE4 would then compare as negative.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (b(end - 3) < 0xE0 || b(end - 3) >= 0xF0) return false;
    // Joins 4, 6 and 6 payload bits: E4 B8 AD gives 0x4000 + 0xE00 + 0x2D = U+4E2D, inside the
    // second range.
    const uint32_t cp = ((b(end - 3) & 0x0Fu) << 12) | ((b(end - 2) & 0x3Fu) << 6) | (b(end - 1) & 0x3Fu);
    return (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// True when the text holds a Chinese character or a full-width mark.
bool holdsChinese(const std::string& s) {
    // Trying each byte position is enough: in valid UTF-8 a byte from E0 to EF occurs only as the
    // lead of a three-byte character, so a position inside a character does not match by accident.
    for (size_t end = 3; end <= s.size(); ++end)
        if (chineseBefore(s, end)) return true;
    return false;
}

std::string singleBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    // A text of blanks alone has no inner part to tidy and comes back as it is.
    if (first == std::string::npos) return s;
    const size_t last = s.find_last_not_of(' ');
    // The leading blanks are copied first. The loop then starts on a non-blank, so out.back() is
    // not read while `out` is still empty.
    std::string out = s.substr(0, first);
    for (size_t i = first; i <= last; ++i)
        if (s[i] != ' ' || out.back() != ' ') out += s[i];
    return out + s.substr(last + 1);
}

std::string closeUpMarks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Looks at the output, not at the previous input character, so a whole run of blanks after
        // the bracket disappears.
        if (s[i] == ' ' && !out.empty() && out.back() == '(') continue;
        if (s[i] == ' ') {
            // Searches past the whole run, so each blank in it gets the same answer.
            const size_t next = s.find_first_not_of(' ', i);
            const bool closing = next != std::string::npos && s[next] == ')';
            // A full stop counts only at the end of the text or before a blank or line break: "5
            // mm ." becomes "5 mm.", while the blank in "x .5" stays.
            const bool stop = next != std::string::npos && s[next] == '.' &&
                              (next + 1 == s.size() || s[next + 1] == ' ' || s[next + 1] == '\n');
            if (closing || stop) continue;
        }
        out += s[i];
    }
    return out;
}

bool isPrintableResult(float value) {
    return (std::isfinite(value) || IsNoResistanceRatio(value)) && value != kUtilisationStart &&
           value != kAnchorUtilisationStart;
}

ReportBuilder::ReportBuilder(ReportPageEngine& e, Document& m, const ReportPanelState& p, ReportSlotReader t)
    : engine(e), model(m), panel(p), slotText(std::move(t)) {}

std::string ReportBuilder::counted(float count, int32_t slot) const {
    std::string noun = text(slot);
    // A language with a measure word joins it to the noun; otherwise the measure is a blank.
    if (words.countMeasure.find_first_not_of(' ') != std::string::npos)
        noun.erase(0, noun.find_first_not_of(' '));
    // With a measure word the noun has lost its leading blanks by now, so the three parts join
    // directly; with a blank measure the noun keeps its own, and the result may hold double
    // blanks.
    return G(count) + words.countMeasure + noun;
}

int32_t ReportBuilder::columnAfter(int32_t column, const std::string& text, int32_t size) const {
    if (!engine.canMeasure()) return column;
    // The text's last letter and one blank after it; further trailing blanks print nothing.
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) return column;
    const double end = engine.MeasureText(size, "Arial", text.substr(0, last + 1) + " ").width;
    // A Chinese sentence runs on into what follows it, without a column between them.
    if (holdsChinese(text)) return static_cast<int32_t>(std::ceil(end));
    // With column 100, an end at 120.2 gives 121 and an end at 80 gives 100. The Chinese case
    // above would return 80 there, so it can also move the next text to the left.
    return std::max(column, static_cast<int32_t>(std::ceil(end)));
}

std::vector<std::string> ReportBuilder::linesWithin(int32_t left, const std::string& text, int32_t size,
                                                    bool bold) const {
    if (!engine.canMeasure() || !engine.currentPage) return {text};
    // `left` counts from the page's left margin, so the margin comes off the paper width together
    // with the 5 mm reserve and the text inset.
    const printdoc::Page& page = *engine.currentPage;
    // A memo's text starts 2 in from its left edge.
    const double room =
        page.paperWidth() - (page.marginLeftMm + 5) * printdoc::kUnitsPerMm - static_cast<double>(left) - 2;
    // Measured without markup, since tags take no room on paper; the lines themselves keep their
    // tags.
    const auto fits = [&](const std::string& s) {
        return engine.MeasureText(size, "Arial", printdoc::plainText(printdoc::parseMarkup(s)), bold).width <=
               room;
    };
    std::vector<std::string> lines;
    std::string rest = text;
    // Each pass cuts off one line that fits and goes on with the remainder. If only "a, b," of "a,
    // b, c" fits, the lines are "a, b," and " c".
    while (!fits(rest)) {
        size_t keep = std::string::npos, next = std::string::npos;
        // Commas are tried first, from the right; a blank serves only when no comma gives a line
        // that fits.
        for (const std::string separator : {", ", " "}) {
            for (size_t at = rest.rfind(separator); at != std::string::npos && at > 0;
                 at = rest.rfind(separator, at - 1)) {
                const size_t end = at + (separator[0] == ',' ? 1 : 0);
                // Refuses a break with nothing but blanks before it. Continuation lines begin with
                // a blank, and cutting there would yield an empty line.
                if (rest.find_first_not_of(' ') >= end || !fits(rest.substr(0, end))) continue;
                keep = end;
                next = rest.find_first_not_of(' ', at + separator.size());
                break;
            }
            if (keep != std::string::npos) break;
        }
        // With no usable break, or only blanks behind it, the remainder is kept as one line even
        // though it is too wide.
        if (keep == std::string::npos || next == std::string::npos) break;
        lines.push_back(rest.substr(0, keep));
        rest = " " + rest.substr(next);
    }
    lines.push_back(rest);
    return lines;
}

bool ReportBuilder::fatigueValuesMissing() const {
    if (model.input.fatigueEnabled != 1) return false;
    const int32_t p = model.input.profileIndex;
    // One positive resistance in a single cycle class is enough to count the values as given.
    for (const auto& cycleClass : model.design.calc.deltaNRkS0Fat)
        if (at(cycleClass, p) > 0) return false;
    return true;
}

void ReportBuilder::applyWordsToFrame() {
    engine.frame.captionColon = words.captionColon;
    engine.frame.programVersionCaption = words.programVersion;
}

ReportWords reportWords(int32_t languageIndex) {
    ReportWords words;
    // Stores through the member pointer of the table entry, so a new word needs its row in
    // kReportWordKeys; without one it stays empty.
    for (const ReportWordKey& k : kReportWordKeys)
        words.*k.word = reportWindowText(languageIndex, k.key);
    return words;
}

std::string ReportBuilder::text(int32_t slot) const {
    // Working slots are answered before the language reader is asked, even when their text is
    // still empty.
    if (slot == kSlotStandoffWorkingText) return standoffWorkingText;
    if (slot == kSlotBoltDesignation) return boltDesignation;
    return slotText ? slotText(slot) : std::string();
}

char ReportBuilder::separator() const {
    return panel.decimalSeparator();
}
std::string ReportBuilder::F0(double v) const {
    return reportF(v, 5, 0, separator());
}
std::string ReportBuilder::F2(double v) const {
    return reportF(v, 5, 2, separator());
}
std::string ReportBuilder::G(float v) const {
    return reportG(v, separator());
}
bool isNoResistanceRatio(float value) {
    return IsNoResistanceRatio(value);
}

std::string ReportBuilder::percent(float ratio) const {
    // Must come before the next test, which accepts the unbounded ratio and would let it through
    // to be multiplied by 100 and printed as a number.
    if (isNoResistanceRatio(ratio)) return kUnboundedRatioText;
    if (!isPrintableResult(ratio)) return text(766);
    return F2(100.0 * static_cast<double>(ratio));
}

std::string ReportBuilder::percentWithSign(float ratio, const std::string& sign) const {
    // The unbounded ratio counts as printable, so the infinity sign gets the percent sign too; the
    // slot text for other unprintable values stands alone.
    return isPrintableResult(ratio) ? percent(ratio) + sign : percent(ratio);
}

// ---- Capacity tables ------------------------------------------------------------------------------

void ReportBuilder::BuildUtilisationTableReport() {
    Document& m = model;
    ReportLayout& l = engine.layout;
    l.chapterCounter = 0;
    l.pageObjectOffset = kContentBandTop;
    WriteInputDataChapter();
    // The tables start at a fixed line, wherever the input data ended.
    l.cursorY = kCapacityTablesLine;

    // Tables are numbered from 1 and entry 0 is skipped, so an array of 5 entries admits at most 4
    // tables.
    const int32_t tables = std::clamp(m.design.capacity.storedTableCount, 0,
                                      static_cast<int32_t>(m.design.capacity.tableNdValues.size()) - 1);
    // This is the last index, not a count: rows and columns run from 0 to `steps` inclusive, with
    // -1 for the headings.
    const int32_t steps = std::clamp(m.design.capacity.tableStepCount, 0, kCapacityTableSteps - 1);
    // The bands are bounded in single precision, as the design's own comparisons are.
    const float limit = m.input.allowedUtilisation;
    // With an allowed utilisation of 1.0, cells are green up to 1.001, yellow up to 1.031 and red
    // above. The 0.001 keeps a value that exceeds a bound by rounding alone in the better band.
    const float green = limit + 0.001f;
    const float yellow = limit + 0.03f + 0.001f;
    for (int32_t t = 1; t <= tables; ++t) {
        const size_t ti = static_cast<size_t>(t);
        l.baseFontSize = 8;
        l.memoHeight = 16;
        l.fontSize = 8;
        int32_t y = l.cursorY + 2 * l.lineGap;
        for (int32_t row = -1; row <= steps; ++row) {
            y += kCapacityTableRowHeight;
            // One cell too far left on purpose: the column loop adds 30 before it draws, which
            // puts column -1 exactly at the left margin.
            int32_t x = l.leftMargin - 30;
            for (int32_t col = -1; col <= steps; ++col) {
                x += 30;
                if (row == -1 && col == -1) {
                    printdoc::Page& page = *engine.currentPage;
                    // Lines go on the page and need the offset of the content band; the texts of
                    // the same cell go into the band and use plain y.
                    const double top = y + l.pageObjectOffset;
                    // Width and height of the box are the line's extent, so these are the
                    // diagonal, the top edge and the left edge of the corner cell.
                    for (const printdoc::Rect b :
                         {printdoc::Rect{double(x), top, 30, 16}, printdoc::Rect{double(x), top, 30, 0},
                          printdoc::Rect{double(x), top, 0, 16}}) {
                        printdoc::LineObject line;
                        line.bounds = b;
                        engine.document().add(page, line);
                    }
                    const auto axis = [&](const char* s, printdoc::Color c, printdoc::HAlign align,
                                          int32_t dy, int32_t w) {
                        // This `t` hides the table number of the outer loop; inside the lambda use
                        // `ti` for the table.
                        printdoc::TextObject t;
                        t.bounds = {double(x), double(y + dy), double(w), 16};
                        t.text = s;
                        t.font.name = "Arial";
                        t.font.size = l.baseFontSize - 2;
                        t.font.bold = true;
                        t.font.color = c;
                        t.hAlign = align;
                        t.allowMarkup = true;
                        engine.document().add(*engine.contentBand, t);
                    };
                    // The colours match the headings: red for the values across the top, blue for
                    // those down the side.
                    axis("N<sub>d</sub>", printdoc::kRed, printdoc::HAlign::Right, -1, 30);
                    axis("V<sub>yd</sub>", printdoc::kBlue, printdoc::HAlign::Left, 3, 15);
                } else if (row == -1) {
                    engine.AddTableCell(F2(m.design.capacity.tableNdValues[ti][static_cast<size_t>(col)]), 2,
                                        2, 8, printdoc::kRed, printdoc::kWhite, x, y, 30, 16);
                    // The unit takes an extra cell beyond the last heading, here to the right and
                    // for the side headings one row below.
                    if (col == steps)
                        engine.AddTableCell("kN", 2, 2, 8, printdoc::kRed, printdoc::kWhite, x + 30, y, 30,
                                            16);
                } else if (col == -1) {
                    engine.AddTableCell(F2(m.design.capacity.tableVydValues[ti][static_cast<size_t>(row)]), 2,
                                        2, 8, printdoc::kBlue, printdoc::kWhite, x, y, 30, 16);
                    if (row == steps)
                        engine.AddTableCell("kN", 2, 2, 8, printdoc::kBlue, printdoc::kWhite, x, y + 16, 30,
                                            16);
                } else {
                    const float u =
                        m.design.capacity
                            .tableUtilisations[ti][static_cast<size_t>(row)][static_cast<size_t>(col)];
                    // Both comparisons fail for NaN, so such a cell turns red.
                    const printdoc::Color fill = u <= green ? kLightGreen : u <= yellow ? kYellow : kLightRed;
                    engine.AddTableCell(F2(u), 2, 2, 8, printdoc::kBlack, fill, x, y, 30, 16);
                }
            }
        }
    }
}

// ---- Closing notes --------------------------------------------------------------------------------

void ReportBuilder::noteLine(const std::string& s) {
    ReportLayout& l = engine.layout;
    // A note too long for the sheet goes on over further lines.
    for (const std::string& line : linesWithin(l.leftMargin + 50, s, l.baseFontSize - 2)) {
        // Asked before each line and before the cursor moves, so a long note may continue on the
        // next page. Left edge and font size below must equal those given to linesWithin, or the
        // measured breaks no longer fit.
        engine.BreakPageIfFull();
        l.cursorY += l.baseFontSize + l.lineGap;
        l.memoLeft = l.leftMargin + 50;
        l.memoTop = l.cursorY;
        l.fontSize = l.baseFontSize - 2;
        l.memoText = line;
        engine.AddMemo();
    }
}

void ReportBuilder::WriteClosingNotes() {
    const Document& m = model;
    const int32_t p = m.input.profileIndex;
    // Goes through text() rather than slotText, so that the composed notes also see the working
    // slots, such as the bolt designation.
    const auto reader = [this](int32_t slot) { return text(slot); };
    const bool anyEdgeCheck =
        m.design.results.edgeCheckC11Required == 1 || m.design.results.edgeCheckC12Required == 1 ||
        m.design.results.edgeCheckC21Required == 1 || m.design.results.edgeCheckC22Required == 1;

    noteLine(text(891));
    noteLine(text(892));
    // The note is joined from slot pieces that bring their own blanks, hence the clean-up.
    noteLine(singleBlanks(composeBasisNote(reader, m.input.designRule, m.input.edgeReinforcementKind == 4)));
    if (at(m.design.calc.alphaPFromExpertReport, p) == 1 && anyEdgeCheck) noteLine(text(899));
    noteLine(text(900));
    noteLine(text(901));
    // The range is half open: a length of 100 gets the note, 150 does not.
    if (m.input.channelLength >= 100 && m.input.channelLength < 150 && (p == 3 || p == 4 || p == 7))
        noteLine(text(904));
    noteLine(text(902));
    if (m.input.edgeReinforcementKind == 4) noteLine(text(903));

    const int32_t a = at(m.design.results.decisiveAnchor, p);
    // Indexed by anchor first, then by profile. The flag is stored as a float that holds 1 when
    // set.
    if (at(at(m.design.results.reinforcementNotConsidered, a), p) == 1.0f) {
        const bool shear = m.input.edgeReinforcementKind == 3 || m.input.edgeReinforcementKind == 4;
        const bool tension = m.input.tensionReinforcementEnabled == 1;
        // The three conditions exclude each other, so at most one of these notes appears, and none
        // without reinforcement.
        if (tension && !shear) noteLine(text(910));
        if (!tension && shear) noteLine(text(911));
        if (tension && shear) noteLine(text(912));
    }
    if (etaVariant == 2) noteLine(text(908));
    if (slotValues.alphaPNoteRequired == 1) noteLine(text(913));
    if (etaVariant == 2 && p == 6) noteLine(text(909));
    if (boltNoteRequired == 1) noteLine(composeBoltNote(reader));
    if (m.input.bracketVariant > 0) {
        noteLine(text(914));
        noteLine(text(915));
    }
    if (m.input.doubleSerratedBolts == 1) noteLine(text(916));
}

// ---- Note flags -----------------------------------------------------------------------------------

void ReportBuilder::ComputeBoltNoteRequired() {
    const Document& m = model;
    // Cleared first, so a second run for another profile does not keep the old note.
    // boltDesignation is not cleared and has meaning only while the flag is 1.
    boltNoteRequired = 0;
    if (etaVariant != 2) return;
    const int32_t p = m.input.profileIndex;
    const int32_t k = at(m.input.boltSizePerProfile, p);
    // The grade decides only for profiles 4 and 5; the other two cases depend on profile and bolt
    // size alone.
    const int32_t grade = at(m.design.results.boltGradeIndexPerProfile, p);
    const char* designation = nullptr;
    if (p == 3 && k == 3)
        designation = "VI 40/22 R12";
    else if (p == 1 && k == 3)
        designation = "ZO 28/15 R12";
    else if ((p == 4 || p == 5) && k == 5 && grade == 4)
        designation = "ZE 50/30 V20-O4-70";
    if (!designation) return;
    boltNoteRequired = 1;
    boltDesignation = designation;
}

void ReportBuilder::ComputeAlphaPNoteRequired() {
    const Document& m = model;
    const ResultArrays& r = m.design.results;
    int32_t& flag = slotValues.alphaPNoteRequired;
    flag = 0;
    const int32_t p = m.input.profileIndex;
    const int32_t a = at(r.decisiveAnchor, p);
    const float u = at(r.utilisationPerProfile, p);
    // The distance must be strictly greater than the minimum; an equal one leaves the flag at 0.
    // Written as a negated comparison, so NaN returns here as well.
    if (m.input.edgeC11Present != 1 || !(m.input.edgeDistanceC11 > at(m.derived.cMinPerProfile, p))) return;
    const float edge = at(at(at(r.betaV7yPerAnchor, a), 1), p);
    // A line with the verdict "OK" sets the flag when its value or the edge failure governs.
    const auto test = [&](float eta) {
        // The equality is exact and holds only if u carries the very same stored value; a rounded
        // or recomputed one would not match. With a limit of 1.0 and u = 0.82, an eta of 0.82 sets
        // the flag, whereas 0.70 sets it only if the edge value is 0.82.
        if (eta <= m.input.allowedUtilisation && (edge == u || eta == u)) flag = 1;
    };
    // Decides which interaction counts: the unreinforced one if the concrete holds by itself,
    // otherwise the reinforced one, which only design rule 0 examines.
    const bool unreinforcedOk = at(at(r.concreteOkWithoutReinforcement, a), p) == 1.0f;
    const bool form1 = at(at(r.etaK4oForm, a), p) == 1;
    if (m.input.designRule == 0) {
        // The interaction without reinforcement, then the one with it.
        if (unreinforcedOk) test(form1 ? at(at(r.etaK4o1, a), p) : at(at(r.etaK4o2, a), p));
        const bool shearReinforcement =
            m.input.edgeReinforcementKind == 3 || m.input.edgeReinforcementKind == 4;
        // The reinforced line has a verdict only when the engine formed its interaction.
        if (!unreinforcedOk && (m.input.tensionReinforcementEnabled == 1 || shearReinforcement))
            test(at(at(r.etaK4Reinforced, a), p));
        return;
    }
    // Under the other design rules the unreinforced interaction alone can raise the note.
    if (!unreinforcedOk) return;
    // Form 1 is tested for load cases 1 to 4, the other form for case 2 only; any other
    // combination leaves the flag at 0.
    if (form1 && m.design.results.loadComponentCase >= 1 && m.design.results.loadComponentCase <= 4)
        test(at(at(r.etaK4o1, a), p));
    else if (!form1 && m.design.results.loadComponentCase == 2)
        test(at(at(r.etaK4o2, a), p));
}
