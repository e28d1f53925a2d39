#include "report/ReportBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "model/NoResistanceRatio.h"
#include "model/ProjectModel.h"
#include "model/ReinforcementGeometry.h"
#include "model/WindowNames.h"
#include "platform/printdoc/TextMarkup.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

namespace {

constexpr const char* kChannelWindow = windows::kChannelBolt.className;
constexpr const char* kConcreteWindow = windows::kConcrete.className;
constexpr const char* kReinforcementWindow = windows::kReinforcement.className;
constexpr const char* kHangerWindow = windows::kHangerReinforcement.className;
constexpr const char* kEdgeWindow = windows::kEdgeReinforcement.className;
constexpr const char* kLoadWindow = windows::kLoads.className;
constexpr const char* kResultsWindow = windows::kResults.className;
constexpr const char* kOptionsWindow = windows::kOptions.className;
constexpr const char* kMainWindow = windows::kMain.className;

// The approval the channel line names (slot 781 names that of TR 047): under CEN/TS the channel's
// older approval, which the closing notes name for that rule, stands in its place.
std::string approvalOfRule(std::string slot, int32_t designRule) {
    static constexpr std::string_view kTr047Approval = "19/9386";
    if (designRule == 0)
        if (const size_t at = slot.find(kTr047Approval); at != std::string::npos)
            slot.replace(at, kTr047Approval.size(), "15/6218");
    return slot;
}

// Value column of the input data: leftMargin + the third column offset.
constexpr int32_t kValueColumn = 263;

// Special characters as the report prints them.
constexpr const char* kDiameter = "\xC3\x98";        // Ø
constexpr const char* kPlusMinus = "\xC2\xB1";       // ±
constexpr const char* kSquared = "\xC2\xB2";         // ²
constexpr const char* kLessOrEqual = "\xE2\x89\xA4"; // ≤
constexpr const char* kGreaterOrEqual = "\xE2\x89\xA5";
// Character 163 of the Symbol font: the less-or-equal sign of the verification lines.
constexpr const char* kSymbolLessOrEqual = " \xC2\xA3";

// Colours of the capacity table (red in the low byte).
constexpr printdoc::Color kLightGreen = 0xAAFFAA;
constexpr printdoc::Color kYellow = 0x00FFFF;
constexpr printdoc::Color kLightRed = 0xAAAAFF;

template <class A> auto at(const A& array, int32_t i) -> decltype(array[0]) {
    static const std::remove_cvref_t<decltype(array[0])> zero{};
    if (i < 0 || static_cast<size_t>(i) >= array.size()) return zero;
    return array[static_cast<size_t>(i)];
}

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// True when the UTF-8 character that ends just before byte `end` is a Chinese character or a
// full-width mark.
bool chineseBefore(const std::string& s, size_t end) {
    if (end < 3) return false;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (b(end - 3) < 0xE0 || b(end - 3) >= 0xF0) return false;
    const uint32_t cp = ((b(end - 3) & 0x0Fu) << 12) | ((b(end - 2) & 0x3Fu) << 6) | (b(end - 1) & 0x3Fu);
    return (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// The comma that follows a piece of a listing line: the full-width comma after Chinese text (a CJK
// ideograph, CJK mark or full-width form as the piece's last character), a comma and a blank after
// any other text.
std::string commaAfter(const std::string& piece) {
    size_t end = piece.size();
    while (end > 0 && piece[end - 1] == ' ')
        --end;
    return chineseBefore(piece, end) ? "\xEF\xBC\x8C" : ", "; // "，"
}

// True when the text holds a Chinese character or a full-width mark.
bool holdsChinese(const std::string& s) {
    for (size_t end = 3; end <= s.size(); ++end)
        if (chineseBefore(s, end)) return true;
    return false;
}

// Sets the commas of a listing line composed from slot pieces the way the line's language sets
// them: no blank before a comma and at most one after it; a comma that follows Chinese text is the
// full-width "，", with no blank after it. In a line that holds Chinese every comma between items
// (one a blank or the line's end follows) is the full-width one, whatever stands before it: a unit,
// a number or a closing bracket ("(VB I)，边缘钢筋"); a comma inside a symbol or an index
// ("f<sub>ck,cube</sub>") stays. The pieces bring their own blanks at both ends, which would
// otherwise stand beside the commas the line puts between them.
std::string closeUpCommas(const std::string& line) {
    static const std::string kFullWidth = "\xEF\xBC\x8C"; // "，"
    const bool chinese = holdsChinese(line);
    std::string out;
    out.reserve(line.size());
    for (size_t at = 0; at < line.size();) {
        const bool half = line[at] == ',';
        const bool full = line.compare(at, kFullWidth.size(), kFullWidth) == 0;
        if (!half && !full) {
            out += line[at++];
            continue;
        }
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        at += half ? 1 : kFullWidth.size();
        const bool betweenItems = at >= line.size() || line[at] == ' ';
        if (full || chineseBefore(out, out.size()) || (chinese && betweenItems)) {
            out += kFullWidth;
            while (at < line.size() && line[at] == ' ')
                ++at;
        } else {
            out += ',';
            const size_t next = line.find_first_not_of(' ', at);
            if (next != at && next != std::string::npos) out += ' ';
            at = next == std::string::npos ? line.size() : next;
        }
    }
    return out;
}
} // namespace

std::string singleBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return s;
    const size_t last = s.find_last_not_of(' ');
    std::string out = s.substr(0, first);
    for (size_t i = first; i <= last; ++i)
        if (s[i] != ' ' || out.back() != ' ') out += s[i];
    return out + s.substr(last + 1);
}

std::string closeUpMarks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && !out.empty() && out.back() == '(') continue;
        if (s[i] == ' ') {
            const size_t next = s.find_first_not_of(' ', i);
            const bool closing = next != std::string::npos && s[next] == ')';
            const bool stop = next != std::string::npos && s[next] == '.' &&
                              (next + 1 == s.size() || s[next + 1] == ' ' || s[next + 1] == '\n');
            if (closing || stop) continue;
        }
        out += s[i];
    }
    return out;
}

bool isPrintableResult(float value) {
    return std::isfinite(value) && value != kUtilisationStart && value != kAnchorUtilisationStart;
}

ReportBuilder::ReportBuilder(ReportPageEngine& e, ProjectModel& m, const ReportPanelState& p,
                             ReportSlotReader t)
    : engine(e), model(m), panel(p), slotText(std::move(t)) {}

std::string ReportBuilder::counted(float count, int32_t slot) const {
    std::string noun = text(slot);
    // A language with a measure word joins it to the noun; otherwise the measure is a blank.
    if (words.countMeasure.find_first_not_of(' ') != std::string::npos)
        noun.erase(0, noun.find_first_not_of(' '));
    return G(count) + words.countMeasure + noun;
}

int32_t ReportBuilder::columnAfter(int32_t column, const std::string& text, int32_t size) const {
    if (!engine.canMeasure()) return column;
    // The text's last letter and one blank after it; further trailing blanks print nothing.
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) return column;
    const double end = engine.MeasureText(size, "Arial", text.substr(0, last + 1) + " ").width;
    return std::max(column, static_cast<int32_t>(std::ceil(end)));
}

std::vector<std::string> ReportBuilder::linesWithin(int32_t left, const std::string& text, int32_t size,
                                                    bool bold) const {
    if (!engine.canMeasure() || !engine.currentPage) return {text};
    const printdoc::Page& page = *engine.currentPage;
    // A memo's text starts 2 in from its left edge.
    const double room =
        page.paperWidth() - (page.marginLeftMm + 5) * printdoc::kUnitsPerMm - static_cast<double>(left) - 2;
    const auto fits = [&](const std::string& s) {
        return engine.MeasureText(size, "Arial", printdoc::plainText(printdoc::parseMarkup(s)), bold).width <=
               room;
    };
    std::vector<std::string> lines;
    std::string rest = text;
    while (!fits(rest)) {
        size_t keep = std::string::npos, next = std::string::npos;
        for (const std::string separator : {", ", " "}) {
            for (size_t at = rest.rfind(separator); at != std::string::npos && at > 0;
                 at = rest.rfind(separator, at - 1)) {
                const size_t end = at + (separator[0] == ',' ? 1 : 0);
                if (rest.find_first_not_of(' ') >= end || !fits(rest.substr(0, end))) continue;
                keep = end;
                next = rest.find_first_not_of(' ', at + separator.size());
                break;
            }
            if (keep != std::string::npos) break;
        }
        if (keep == std::string::npos || next == std::string::npos) break;
        lines.push_back(rest.substr(0, keep));
        rest = " " + rest.substr(next);
    }
    lines.push_back(rest);
    return lines;
}

bool ReportBuilder::fatigueValuesMissing() const {
    if (model.fatigueEnabled != 1) return false;
    const int32_t p = model.profileIndex;
    for (const auto& cycleClass : model.calc.deltaNRkS0Fat)
        if (at(cycleClass, p) > 0) return false;
    return true;
}

void ReportBuilder::applyWordsToFrame() {
    engine.frame.captionColon = words.captionColon;
    engine.frame.programVersionCaption = words.programVersion;
}

ReportWords reportWords(int32_t languageIndex) {
    ReportWords words;
    for (const ReportWordKey& k : kReportWordKeys)
        words.*k.word = reportWindowText(languageIndex, k.key);
    return words;
}

std::string ReportBuilder::text(int32_t slot) const {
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
    return value >= kNoResistanceRatio;
}

std::string ReportBuilder::percent(float ratio) const {
    if (!isPrintableResult(ratio)) return text(766);
    if (isNoResistanceRatio(ratio)) return kUnboundedRatioText;
    return F2(100.0 * static_cast<double>(ratio));
}

std::string ReportBuilder::percentWithSign(float ratio, const std::string& sign) const {
    return isPrintableResult(ratio) ? percent(ratio) + sign : percent(ratio);
}

// ---- Input-data chapter ---------------------------------------------------------------------------

void ReportBuilder::lineStep() {
    ReportLayout& l = engine.layout;
    l.cursorY += l.baseFontSize + l.lineGap;
    l.memoTop = l.cursorY;
    l.fontSize = l.baseFontSize;
}

void ReportBuilder::label(int32_t left, const std::string& s) {
    ReportLayout& l = engine.layout;
    l.memoLeft = left;
    l.fontName = "Arial";
    l.fontSize = l.baseFontSize;
    l.memoText = s;
    engine.AddBoldMemo();
}

void ReportBuilder::value(int32_t left, const std::string& s, int32_t size, const char* font) {
    ReportLayout& l = engine.layout;
    l.memoLeft = left;
    l.fontName = font;
    l.fontSize = size;
    l.memoText = s;
    engine.AddMemo();
    l.fontName = "Arial";
}

void ReportBuilder::valueLines(int32_t left, int32_t nextLeft, const std::string& s) {
    const std::vector<std::string> lines = linesWithin(left, s, 8);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) lineStep();
        value(i == 0 ? left : nextLeft, lines[i]);
    }
}

// A letter with a subscript as a separate small text 8 to the right and 4 lower.
void ReportBuilder::subscripted(int32_t left, const std::string& letter, const std::string& subscript,
                                int32_t offset, int32_t subscriptSize) {
    ReportLayout& l = engine.layout;
    const int32_t top = l.memoTop;
    value(left, letter);
    l.memoTop = top + 4;
    value(left + offset, subscript, subscriptSize);
    l.memoTop = top;
}

ReportProductLines ReportBuilder::ProductLineTexts() const {
    const ProjectModel& m = model;
    const int32_t p = m.profileIndex;

    std::string specialLength;
    if (panel.controlChecked(kOptionsWindow, "ChB_hefbenutzerdef"))
        specialLength = text(780) +
                        F0(at(m.calc.hefPerProfile, p) + at(m.catalog.anchorHeadThicknessPerProfile, p) -
                           at(m.catalog.hChPerProfile, p)) +
                        " mm)";
    const std::string channel = closeUpCommas(
        singleBlanks(panel.controlItem(kChannelWindow, "CB_Schienenprofil", p) +
                     ", l = " + G(m.channelLength) + "mm, " + std::to_string(at(m.anchorCountPerProfile, p)) +
                     " " + text(779) + specialLength + " " + approvalOfRule(text(781), m.designRule)));

    const int32_t k = at(m.boltSizePerProfile, p);
    const auto& typeRow = at(at(m.catalog.boltTypeTable, m.boltGrade), k);
    const bool stainless = panel.controlIndex(kChannelWindow, "CB_Werkstoffgute") > 0;
    const int32_t grade = at(m.results.boltGradeIndexPerProfile, p);
    std::string gradeText;
    if (!stainless && grade == 1) gradeText = " 4.6";
    if (!stainless && grade == 2) gradeText = " 8.8";
    if (stainless && grade == 3) gradeText = " A4-50";
    if (stainless && grade == 4) gradeText = " A4-70";
    const std::string bolt = closeUpCommas(singleBlanks(
        std::string(at(typeRow, p) == 2 ? "HS/QOR " : "HS ") +
        panel.controlItem(kChannelWindow, "CB_Durchmesser", k) + " x " + G(m.boltLength) + ", " +
        panel.controlText(kChannelWindow, stainless ? "materialTextStainless" : "materialTextGalvanised") +
        gradeText + ", " + text(m.doubleSerratedBolts != 0 ? 784 : 783)));

    const std::string hef = "h<sub>ef</sub> = " + G(at(m.calc.hefPerProfile, p)) + " mm" +
                            (m.userHefEnabled == 1 ? "       " + text(1037) : std::string(" "));

    return {channel, bolt, hef};
}

void ReportBuilder::WriteProductLines() {
    if (engine.frame.reportTableMode == 1) return;
    const ReportProductLines texts = ProductLineTexts();
    const std::pair<int32_t, const std::string*> lines[] = {
        {778, &texts.channel}, {782, &texts.bolt}, {785, &texts.hef}};
    for (const auto& [slot, v] : lines) {
        lineStep();
        label(13, text(slot));
        value(kValueColumn, *v);
    }
}

void ReportBuilder::WriteInputDataChapter() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    const int32_t p = m.profileIndex;
    const bool table = engine.frame.reportTableMode == 1;
    applyWordsToFrame();

    l.rightReserve = 2 * l.unitsPerCm;
    l.baseFontSize = 8;
    l.leftMargin = 13;
    l.lineGap = 10;
    l.columnOffsets = {150, 300, 250};
    l.pageCount = 0;
    l.pictureCount = 0;
    engine.NewReportPage();

    l.memoLeft = 13;
    l.memoTop = l.cursorY;
    l.memoWidth = engine.currentPageWidth();
    l.memoHeight = 16;
    l.fontSize = 10;
    l.fontName = "Arial";
    m.session.reportChapterCounter += 1;
    l.memoText = table ? text(776) : std::to_string(m.session.reportChapterCounter) + ". " + text(776);
    engine.AddBoldMemo();

    l.memoLeft = kValueColumn;
    l.fontSize = 8;
    // The design basis: under CEN/TS the rule the closing notes name, else TR 047 with DIN EN 1992-4.
    if (m.designRule == 0)
        l.memoText = words.cenTsBasis + (m.fatigueEnabled == 1 ? text(773) : std::string()) +
                     (m.edgeReinforcementKind == 4 ? text(775) : std::string());
    else
        l.memoText = text(772) + (m.fatigueEnabled == 1 ? text(773) : std::string()) +
                     text(m.edgeReinforcementKind == 4 ? 775 : 774);
    l.memoText = closeUpCommas(singleBlanks(l.memoText));
    engine.AddBoldMemo();

    WriteProductLines();

    if (m.edgeReinforcementKind == 4) writeWeldedBarLine();

    // Stand-off installation.
    standoffWorkingText = text(m.standoffDistance == 0 ? 791 : 790);
    lineStep();
    label(13, text(787));
    value(kValueColumn,
          closeUpCommas(singleBlanks(text(788) + " = " + G(m.standoffDistance) + " mm " + text(789) + " " +
                                     text(792) + G(m.fixtureThickness) + " mm")));

    // Concrete: the two strengths are the numbers of the class designation ("C30/37").
    const std::string grade = panel.controlText(kConcreteWindow, "E_Betongute");
    const size_t slash = grade.find('/');
    const std::string fck = slash == std::string::npos ? grade.substr(std::min<size_t>(1, grade.size()))
                                                       : grade.substr(1, slash - 1);
    const std::string fckCube = slash == std::string::npos ? std::string() : grade.substr(slash + 1);
    static const char* const kReinforcementButtons[] = {"RB_Unbewehrter", "RB_Normal", "RB_Dicht"};
    const std::string reinforcement =
        m.reinforcementType >= 1 && m.reinforcementType <= 3
            ? panel.controlText(kReinforcementWindow, kReinforcementButtons[m.reinforcementType - 1])
            : std::string();
    const std::string cracked = panel.controlText(kConcreteWindow, "CB_Vgrund");
    lineStep();
    label(13, text(793));
    valueLines(kValueColumn, kValueColumn,
               closeUpCommas(grade + "; f<sub>ck</sub> = " + fck + " N/mm" + kSquared +
                             ", f<sub>ck,cube</sub> = " + fckCube + " N/mm" + kSquared + ", " + cracked +
                             commaAfter(cracked) + reinforcement));

    lineStep();
    label(13, text(794));
    value(kValueColumn,
          "d = " + G(m.memberThickness) + " mm, c<sub>nom</sub> = " + G(m.concreteCover) + " mm");

    writeEdgeLines();

    // Channel overhang and sliding range.
    lineStep();
    value(kValueColumn, closeUpCommas(singleBlanks(
                            text(795) + " x = " +
                            G(at(m.catalog.profileTable, p)[ProfileColumn::AnchorEndDistance]) + " mm,")));
    // The sliding range's caption, then Δx one blank after it: at 533, or further right where the
    // caption (the French one) is wider than its column. A Chinese caption is followed by Δx at
    // once, as a phrase, and the value ends with the full-width stop.
    const std::string slidingRange = text(796);
    const bool chinese = holdsChinese(slidingRange);
    int32_t deltaLeft = 533;
    if (engine.canMeasure()) {
        const std::string caption = slidingRange.substr(0, slidingRange.find_last_not_of(' ') + 1);
        constexpr double kBlank = 4;
        const auto end = static_cast<int32_t>(std::ceil(
            433 + engine.MeasureText(8, "Arial", chinese ? trimmed(caption) : caption).width + kBlank));
        deltaLeft = chinese ? end : std::max(deltaLeft, end);
    }
    value(433, chinese ? trimmed(slidingRange) : slidingRange);
    value(deltaLeft, "D", 8, "Symbol");
    value(deltaLeft + 8, std::string("x = ") + kPlusMinus + G(at(m.loadTravelPerProfile, p)) +
                             (chinese ? " mm\xE3\x80\x82" : " mm.")); // "。"

    lineStep();
    label(11, captionWithColon(text(1041), words.captionColon));
    if (m.tensionReinforcementEnabled == 1)
        writeTensionReinforcement();
    else
        value(kValueColumn, text(765));

    lineStep();
    label(12, captionWithColon(panel.controlText(kMainWindow, "CategoryPanel6"), words.captionColon));
    if (m.edgeReinforcementKind >= 1 && m.edgeReinforcementKind <= 3)
        writeEdgeReinforcement();
    else
        value(kValueColumn, text(765));

    if (m.fireDesignEnabled == 1) {
        lineStep();
        label(13,
              captionWithColon(panel.controlText(kLoadWindow, "ChB_Brandbelastung07"), words.captionColon));
        value(kValueColumn,
              closeUpCommas(singleBlanks(
                  panel.controlText(kLoadWindow, "L_FeuerWiderStDauer") + "= " +
                  panel.controlItem(kLoadWindow, "CB_FeuerWiderStDauer", m.fireResistanceClass - 1) + ", " +
                  panel.controlText(kLoadWindow, "L_BeflammRichtung") + "= " +
                  panel.controlItem(kLoadWindow, "CB_BeflammRichtung", m.flameDirection - 1))));
    }

    sketch.sketchTop = static_cast<int32_t>(std::trunc(l.cursorY + (table ? 80 : 120)));
    DrawSketch(1, engine, model, sketch, panel);

    if (!table) writeResultLine();
}

void ReportBuilder::writeWeldedBarLine() {
    ProjectModel& m = model;
    const int32_t p = m.profileIndex;
    const float d = at(m.shearBarDiameters, p);
    const float leg = at(m.shearLegLengths, p);
    float hook = 0;
    std::string hookNote;
    if (panel.CB_Bugelform2ItemIndex() == 1) {
        SetRebarLegLength(m, d);
        hook = m.geometry.barDrawLength;
        hookNote = ", " + text(834) + F0(hook) + " mm.";
    } else {
        m.geometry.barDrawLength = 0;
    }
    const float length = leg + at(m.weldedRebarLengthPerProfile, p) + hook;
    std::string steel;
    if (m.channelMaterial == 1) {
        steel = panel.controlText(kEdgeWindow, "RB_AngeschweistBeBlanko");
    } else {
        const std::string caption = panel.controlText(kEdgeWindow, "RB_AngeschweistBeVA");
        const size_t colon = caption.find(':');
        steel = colon == std::string::npos ? std::string("B500NR") : trimmed(caption.substr(colon + 1));
    }
    lineStep();
    label(13, text(786));
    value(kValueColumn, F0(at(m.anchorCountPerProfile, p)) + "x" +
                            panel.controlText(kEdgeWindow, "CB_AnzAnker") + " " + kDiameter + F0(d) +
                            " mm, " + steel + ", a<sub>w</sub> = 3 mm, l<sub>b</sub> = " + F0(leg) +
                            " mm, L = " + F0(length) + " mm" + hookNote);
}

std::string ReportBuilder::edgeValue(bool present, float distance, const char* prefixPresent,
                                     const char* prefixMissing, bool comma) const {
    if (present) return prefixPresent + G(distance) + (comma ? " mm," : " mm");
    const std::string missing = text(765);
    return prefixMissing + missing + (comma ? commaAfter(missing) : "");
}

void ReportBuilder::writeEdgeLines() {
    const ProjectModel& m = model;
    struct Edge {
        int32_t left;
        const char* subscript;
        int32_t valueLeft;
        const char* checkBox;
        float distance;
        const char* present;
        const char* missing;
        bool comma;
    };
    // The two C1 edges on the label's line, the two C2 edges on the next.
    const Edge edges[] = {
        {263, "1,1", 289, "ChB_Randabstand4", m.edgeDistanceC11, "   = ", "   ", true},
        {433, "1,2", 459, "ChB_Randabstand3", m.edgeDistanceC12, "   = ", "   ", true},
        {263, "2,1", 287, "ChB_Randabstand1", m.edgeDistanceC21, "-x = ", "-x ", true},
        {433, "2,2", 457, "ChB_Randabstand2", m.edgeDistanceC22, "-x = ", "-x ", false},
    };
    lineStep();
    label(13, captionWithColon(panel.controlText(kResultsWindow, "GrB_Optim"), words.captionColon));
    for (size_t i = 0; i < 4; ++i) {
        const Edge& e = edges[i];
        if (i == 2) lineStep();
        subscripted(e.left, "c", e.subscript, 8, 6);
        value(e.valueLeft, edgeValue(panel.controlChecked(kConcreteWindow, e.checkBox), e.distance, e.present,
                                     e.missing, e.comma));
    }
}

namespace {
// A piece of a listing line followed by its comma; a piece with nothing to print (no bond condition
// chosen) is left out with its comma.
std::string listedWithComma(const std::string& piece) {
    return piece.find_first_not_of(' ') == std::string::npos ? std::string() : piece + ", ";
}
} // namespace

void ReportBuilder::writeTensionReinforcement() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    const int32_t p = m.profileIndex;
    const float d = at(m.tensionStirrupDiameters, p);
    subscripted(263, "f", "yk", 4, 7);
    valueLines(277, kValueColumn,
               closeUpCommas(
                   singleBlanks(" = " + G(m.reinforcementYieldStrength) + " N/mm" + kSquared + ", " +
                                listedWithComma(panel.controlText(kHangerWindow, "CB_Verbund")) + text(830) +
                                kDiameter + F0(d) + " mm, " + counted(at(m.tensionStirrupCounts, p), 822) +
                                kDiameter + F0(d) + " mm " + text(824) + " e<sub>1</sub> " + kLessOrEqual +
                                " " + F0(m.reinforcementE1) + " mm,")));
    l.cursorY += 18;
    l.memoTop = l.cursorY;
    std::string second;
    if (m.tensionLegTooLong != 0) {
        second = text(823);
    } else {
        second = text(825) +
                 F0(at(m.calc.hefPerProfile, p) - std::max(m.concreteCover, at(m.catalog.hChPerProfile, p)) +
                    at(m.tensionLegLengthsUsed, p)) +
                 " mm, " + text(826) + F0(at(m.tensionLegLengths, p)) + " mm";
        if (at(m.tensionStirrupForms, p) == 1) {
            SetRebarLegLength(m, d);
            second += text(827) + F0(m.geometry.barDrawLength) + " mm.";
        }
    }
    value(kValueColumn, closeUpCommas(singleBlanks(second)));
}

void ReportBuilder::writeEdgeReinforcement() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    const int32_t p = m.profileIndex;
    const int32_t kind = m.edgeReinforcementKind;
    subscripted(263, "f", "yk", 4, 6);
    std::string v = " = " + G(m.reinforcementYieldStrength) + " N/mm" + kSquared + ", " +
                    listedWithComma(panel.controlText(kEdgeWindow, "CB_Verbund2")) + text(830) + kDiameter +
                    " " + kGreaterOrEqual + " ";
    if (kind == 3)
        v += F0(at(m.shearBarDiameters, p)) + " mm, " + counted(at(m.shearStirrupCounts, p), 831) +
             kDiameter + F0(at(m.shearBarDiameters, p)) + " mm " + text(832);
    else
        v += F0(at(m.edgeBarDiameters, p)) + " mm, " + text(831) + kDiameter +
             F0(at(m.edgeStirrupDiameters, p)) + " mm";
    if (kind == 3) v += std::string(", e<sub>1</sub> ") + kLessOrEqual + " " + F0(m.reinforcementE1) + " mm,";
    if (kind == 1) v += ".";
    if (kind == 2) v += std::string(" a ") + kLessOrEqual + " 100 mm.";
    valueLines(277, kValueColumn, closeUpCommas(singleBlanks(v)));
    if (kind != 3) return;

    l.cursorY += 18;
    l.memoTop = l.cursorY;
    // The closed-stirrup choice is the model's, so the report and the design agree.
    const bool closed = m.closedEdgeStirrups == 1;
    const bool bothEdges = panel.controlChecked(kConcreteWindow, "ChB_Randabstand4") &&
                           panel.controlChecked(kConcreteWindow, "ChB_Randabstand3");
    const float chosen = closed && bothEdges ? m.edgeDistanceC11 + m.edgeDistanceC12 - 2 * m.concreteCover
                                             : at(m.shearLegLengths, p);
    std::string second = text(833) + F0(m.edgeDistanceC11 - m.concreteCover + at(m.shearLegLengthsUsed, p)) +
                         " mm, " + text(835) + F0(chosen) + " mm";
    if (panel.CB_Bugelform2ItemIndex() == 1 && !closed) {
        SetRebarLegLength(m, at(m.shearBarDiameters, p));
        second += ", " + text(834) + F0(m.geometry.barDrawLength) + " mm.";
    } else {
        second += ",";
    }
    value(kValueColumn, closeUpCommas(singleBlanks(second)));
}

void ReportBuilder::writeResultLine() {
    const ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    const int32_t p = m.profileIndex;
    l.cursorY = kResultLineY;
    l.memoTop = l.cursorY;
    label(13, text(800));
    const float u = at(m.results.utilisationPerProfile, p);
    // The verdict (slot 801 for a failing design), then the maximum utilisation in brackets.
    const std::string verdict = at(m.results.designOkPerProfile, p) != 0 ? words.resultPassed : text(801);
    value(kValueColumn, closeUpMarks(singleBlanks(verdict + words.resultOpen + text(802) + " " +
                                                  percentWithSign(u, "%") + words.resultClose)));
}

// ---- Short report ---------------------------------------------------------------------------------

void ReportBuilder::memo(int32_t offset, const std::string& s, bool bold, int32_t topOffset,
                         const char* font) {
    ReportLayout& l = engine.layout;
    l.memoLeft = l.leftMargin + offset;
    l.memoTop = l.cursorY + topOffset;
    l.fontName = font;
    l.memoText = s;
    if (bold)
        engine.AddBoldMemo();
    else
        engine.AddMemo();
    l.fontName = "Arial";
}

void ReportBuilder::heading(const std::string& s) {
    ReportLayout& l = engine.layout;
    l.memoWidth = engine.currentPageWidth();
    l.memoHeight = 2 * l.baseFontSize;
    l.fontSize = l.baseFontSize + 2;
    memo(0, s, true);
}

void ReportBuilder::checkLine(const std::string& name, const std::string& betaLabel, float beta,
                              const std::string& actionLabel, float action, bool absoluteForCheck,
                              bool printAbsolute, const std::string& resistanceLabel, bool bending) {
    memo(0, name);
    memo(300, betaLabel);
    if (!isPrintableResult(beta) || !isPrintableResult(action)) {
        memo(333, text(766));
        return;
    }
    const float a = absoluteForCheck ? std::fabs(action) : action;
    const float r = beta <= 0 ? 0.0f : a / beta;
    const std::string shown = bending ? F0(action) : F2(printAbsolute ? std::fabs(action) : action);
    const std::string ratio = "= " + percent(beta) + " %";
    memo(333, ratio);
    memo(afterRatio(ratio), actionLabel + shown + (bending ? " Nm " : " kN "));
    if (a <= r)
        memo(480, kSymbolLessOrEqual, false, 0, "Symbol");
    else
        memo(480, " >");
    memo(500, resistanceLabel);
    memo(540, std::string(r < 10 ? "=   " : "= ") + (bending ? F0(r) : F2(r)) + (bending ? " Nm" : " kN"));
}

int32_t ReportBuilder::afterRatio(const std::string& ratio) const {
    // The column at 400, or one blank after a utilisation of five digits before the point.
    constexpr int32_t kRatio = 333, kNext = 400;
    return kRatio + columnAfter(kNext - kRatio, ratio, engine.layout.fontSize);
}

void ReportBuilder::interactionLine(const std::string& name, const std::string& etaLabel, float eta,
                                    const std::string& formula) {
    memo(0, name);
    memo(300, etaLabel);
    if (!isPrintableResult(eta)) {
        memo(333, text(766));
        return;
    }
    const std::string pct = percent(eta);
    const std::string ratio = "= " + pct + " %";
    memo(333, ratio);
    memo(afterRatio(ratio), formula);
    memo(540, std::string(100.0f * eta < 10 ? "=   " : "= ") + pct + " %");
}

void ReportBuilder::BuildShortReport() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;

    // The notes at the end describe this position, never an earlier report.
    ComputeBoltNoteRequired();
    ComputeAlphaPNoteRequired();
    m.session.reportChapterCounter = 0;

    l.footerReserve = 30;
    WriteInputDataChapter();
    engine.NewReportPage();

    WriteShortLoadsChapter();
    WriteShortAnchorChecks();
    WriteShortLoadPointChecks();
    WriteShortSummary();
}

// Chapter 2: the loads table (and the fatigue loads), the remarks and the decisive load point.
void ReportBuilder::WriteShortLoadsChapter() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    const ResultArrays& r = m.results;
    const int32_t p = m.profileIndex;
    const auto advance = [&](int32_t gap) { l.cursorY += l.baseFontSize + gap; };
    const auto check = [&] { engine.BreakPageIfFull(); };
    const auto counter = [&] { return std::to_string(m.session.reportChapterCounter); };

    l.memoWidth = engine.currentPageWidth();
    l.memoHeight = 2 * l.baseFontSize;
    m.session.reportChapterCounter += 1;
    heading(counter() + text(803));
    if (m.fatigueEnabled == 1) {
        advance(l.lineGap);
        l.fontSize = l.baseFontSize + 1;
        memo(0, counter() + text(804), true);
    }
    if (m.bracketVariant > 0) {
        advance(2 * l.lineGap);
        l.fontSize = l.baseFontSize + 1;
        memo(0, counter() + text(806), true);
    }
    advance(2 * l.lineGap);
    l.fontSize = l.baseFontSize;
    memo(0, text(807), true);
    memo(150, "x [mm]", true);
    memo(300, "N<sub>Ed</sub> [kN]", true);
    memo(450, "V<sub>Ed,y</sub> [kN]", true);
    memo(600, "V<sub>Ed,x</sub> [kN]", true);

    const int32_t loads = std::clamp(m.loadCount, 0, 50);
    const int32_t lp = at(r.decisiveLoadPoint, p);
    for (int32_t j = 1; j <= loads; ++j) {
        advance(l.lineGap);
        check();
        memo(0, std::to_string(j));
        memo(150, F2(m.loadX[j]));
        memo(300, F2(at(m.loadNEdPerProfile, p)[j]));
        memo(450, F2(m.loadVyEd[j]));
        memo(600, F2(m.loadVxEd[j]) + (j == lp ? "      (1)" : ""));
    }

    if (m.fatigueEnabled == 1) {
        check();
        advance(l.lineGap);
        l.fontSize = l.baseFontSize + 1;
        memo(0, counter() + text(805) + std::to_string(m.fatigueCycles) + " )", true);
        advance(2 * l.lineGap);
        l.fontSize = l.baseFontSize;
        memo(0, text(807), true);
        memo(150, "x [mm]", true);
        memo(300, "D", true, -1, "Symbol");
        memo(308, "N<sub>Ed</sub> [kN]", true);
        memo(450, "N<sub>Ed,min</sub> [kN]", true);
        for (int32_t j = 1; j <= loads; ++j) {
            advance(l.lineGap);
            check();
            memo(0, std::to_string(j));
            memo(150, F2(m.loadX[j]));
            memo(300, F2(m.fatigueLoadRange * m.gammaFFat));
            memo(450, F2(m.designLoadsEntered != 0 ? at(m.loadNEdPerProfile, p)[j] : m.loadNg[j] * m.gammaG));
            if (j == lp) memo(600, "         (<sup>1</sup>)");
        }
    }

    // Remarks.
    l.fontSize = l.baseFontSize - 2;
    check();
    advance(2 * l.lineGap);
    memo(0, text(808));
    check();
    advance(2 * l.lineGap);
    memo(0, text(809) + " ", false, -18);
    // Delta x after the sentence: at 151, or where a longer sentence ends.
    const int32_t deltaX = columnAfter(151, text(809) + " ", l.fontSize);
    memo(deltaX, "D", false, -18, "Symbol");
    memo(deltaX + 6,
         closeUpMarks(singleBlanks(std::string("x = ") + kPlusMinus + G(at(m.loadTravelPerProfile, p)) +
                                   " mm " + text(810))),
         false, -18);
    check();
    memo(0, text(811), false, -8);
    check();
    memo(0, text(812));
    if (m.bracketVariant > 0) {
        const int32_t k = at(m.boltSizePerProfile, p);
        check();
        memo(0, text(813) + F2(std::fabs(at(m.results.bracketConcreteStress, k))) + " N/mm" + kSquared, false,
             8);
        // Forces from an analysis that did not settle are flagged below the stress.
        if (at(m.results.bracketNotConverged, k) != 0) {
            check();
            l.cursorY += l.lineGap;
            memo(0, bracketNotConvergedText, false, 8);
        }
    }
    check();
    memo(0, text(814) + std::to_string(lp) + text(815), false, 18);
}

// Chapter 3 opens with the decisive anchor: its utilisation and verification lines.
void ReportBuilder::WriteShortAnchorChecks() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    const ResultArrays& r = m.results;
    const int32_t p = m.profileIndex;
    const int32_t a = at(r.decisiveAnchor, p);
    const auto advance = [&](int32_t gap) { l.cursorY += l.baseFontSize + gap; };
    const auto check = [&] { engine.BreakPageIfFull(); };

    // Decisive verifications.
    check();
    l.cursorY += 5 * l.baseFontSize;
    heading(text(922));
    m.session.reportChapterCounter += 1;
    l.fontSize = l.baseFontSize;

    check();
    advance(2 * l.lineGap);
    memo(0, text(923) + std::to_string(a), true);
    memo(343, percentWithSign(at(r.maxAnchorUtilisation, p), " %"));

    const auto ai = [&](const LoadByProfile& arr) { return at(at(arr, a), p); };
    const auto edge = [&](int32_t e) { return at(at(at(r.betaV7yPerAnchor, a), e), p); };
    const float nA = ai(r.anchorNEd), vY = ai(r.anchorVEdY), vX = ai(r.anchorVEdX);
    const std::string nLabel = "N<sup>a<sub>Ed</sub></sup> = ";
    const std::string vyLabel = "V<sup>a<sub>Ed,y</sub></sup> = ";
    const std::string vxLabel = "V<sup>a<sub>Ed,x</sub></sup> = ";
    const auto line = [&](auto&&... args) {
        check();
        advance(l.lineGap);
        checkLine(args...);
    };
    line(text(925), "ß<sub>N1</sub>", ai(r.betaN1PerAnchor), nLabel, nA, false, false, "N<sub>Rd,s,a</sub>",
         false);
    line(text(924), "ß<sub>N2</sub>", ai(r.betaN2PerAnchor), nLabel, nA, false, false, "N<sub>Rd,s,c</sub>",
         false);
    line(text(926), "ß<sub>N6</sub>", ai(r.betaN6PerAnchor), nLabel, nA, false, false, "N<sub>Rd,p</sub>",
         false);
    line(text(927), "ß<sub>N7</sub>", ai(r.betaN7PerAnchor), nLabel, nA, false, false, "N<sub>Rd,c</sub>",
         false);
    line(text(928), "ß<sub>V2,y</sub>", ai(r.betaV2yPerAnchor), vyLabel, vY, true, true,
         "V<sub>Rd,s,a,y</sub>", false);
    line(text(929), "ß<sub>V2,x</sub>", ai(r.betaV2xPerAnchor), vxLabel, vX, true, true,
         "V<sub>Rd,s,a,x</sub>", false);
    line(text(930), "ß<sub>V3,y</sub>", ai(r.betaV3yPerAnchor), vyLabel, vY, true, true,
         "V<sub>Rd,s,c,y</sub>", false);
    line(text(931), "ß<sub>V3,x</sub>", ai(r.betaV3xPerAnchor), vxLabel, vX, true, true,
         "V<sub>Rd,s,c,x</sub>", false);
    line(text(932), "ß<sub>V6,y</sub>", ai(r.betaV6yPerAnchor), vyLabel, vY, true, false,
         "V<sub>Rd,cp,y</sub>", false);
    line(text(932), "ß<sub>V6,x</sub>", ai(r.betaV6xPerAnchor), vxLabel, vX, true, false,
         "V<sub>Rd,cp,x</sub>", false);
    // Rows C1,1 and C1,2 both read edge case 1, the nearer C1 edge.
    const std::pair<const int32_t*, std::pair<const char*, int32_t>> edges[] = {
        {&m.results.edgeCheckC11Required, {"<sub>1,1</sub>", 1}},
        {&m.results.edgeCheckC12Required, {"<sub>1,2</sub>", 1}},
        {&m.results.edgeCheckC21Required, {"<sub>2,1</sub>", 2}},
        {&m.results.edgeCheckC22Required, {"<sub>2,2</sub>", 3}},
    };
    for (const auto& [flag, e] : edges)
        if (*flag == 1)
            line(text(933) + e.first, "ß<sub>V7,y</sub>", edge(e.second), vyLabel, vY, true, false,
                 "V<sub>Rd,c</sub>", false);

    check();
    advance(l.lineGap);
    interactionLine(
        text(934), "η<sub>K3</sub>", at(at(r.etaK3, p), a),
        "ß<sub>N</sub><sup>2,0</sup> + ß<sub>V,y</sub><sup>2,0</sup> + ß<sub>V,x</sub><sup>2,0</sup> ");
    check();
    advance(l.lineGap);
    if (at(at(r.etaK4oForm, a), p) == 1)
        interactionLine(
            text(935), "η<sub>K4o.1</sub>", ai(r.etaK4o1),
            "ß<sub>N</sub><sup>1,5</sup> + ß<sub>V,y</sub><sup>1,5</sup> + ß<sub>V,x</sub><sup>1,5</sup> ");
    else
        interactionLine(text(935), "η<sub>K4o.2</sub>", ai(r.etaK4o2),
                        "(ß<sub>N</sub> + ß<sub>V,y</sub> + ß<sub>V,x</sub>) / 1,20 ");
}

// Chapter 3 goes on with the decisive load point: its utilisation and verification lines.
void ReportBuilder::WriteShortLoadPointChecks() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    const ResultArrays& r = m.results;
    const int32_t p = m.profileIndex;
    const int32_t lp = at(r.decisiveLoadPoint, p);
    const auto li = [&](const LoadByProfile& arr) { return at(at(arr, lp), p); };
    const auto advance = [&](int32_t gap) { l.cursorY += l.baseFontSize + gap; };
    const auto check = [&] { engine.BreakPageIfFull(); };
    const auto line = [&](auto&&... args) {
        check();
        advance(l.lineGap);
        checkLine(args...);
    };

    check();
    advance(2 * l.lineGap);
    memo(0, text(936) + std::to_string(lp), true);
    memo(343, percentWithSign(at(at(r.maxUtilisationPerLoadPoint, p), lp), " %"));

    const float nLp = at(at(m.loadNEdPerProfile, p), lp);
    const float vyLp = at(m.loadVyEd, lp), vxLp = at(m.loadVxEd, lp);
    const std::string cbN = "N<sup>cb</sup><sub>Ed</sub> = ";
    line(text(937), "ß<sub>N3</sub>", li(r.betaN3PerLoad), cbN, nLp, false, false, "N<sub>Rd,s,l</sub>",
         false);
    line(text(938), "ß<sub>N4</sub>", li(r.betaN4PerLoad), cbN, nLp, false, false, "N<sub>Rd,s,s</sub>",
         false);
    line(text(939), "ß<sub>N5</sub>", at(r.betaN5PerProfile, p),
         "M<sub>Ed</sub> = ", at(r.mEdChannelPerProfile, p), false, false, "M<sub>Rd,s,flex</sub>", true);
    const bool standoff = m.standoffDistance != 0;
    line(text(940), standoff ? "ß<sub>V5</sub>" : "ß<sub>V1</sub>",
         li(standoff ? r.betaV5PerLoad : r.betaV1PerLoad), "V<sup>cb</sup><sub>Ed</sub> = ", vyLp, true,
         false, "V<sup>cb</sup><sub>Rd,s</sub>", false);
    line(text(941), "ß<sub>V4,y</sub>", li(r.betaV4yPerLoad), "V<sup>cb</sup><sub>Ed,y</sub> = ", vyLp, true,
         true, "V<sub>Rd,s,l,y</sub>", false);
    line(text(942), "ß<sub>V4,x</sub>", li(r.betaV4xPerLoad), "V<sup>cb</sup><sub>Ed,x</sub> = ", vxLp, true,
         true, "V<sub>Rd,s,l,x</sub>", false);
    check();
    advance(l.lineGap);
    interactionLine(text(943), "η<sub>K2</sub>", at(at(r.etaK2, p), lp),
                    "ß<sub>N</sub><sup>2,0</sup> + ß<sup>y</sub><sub>V</sub><sup>2,0</sup> + "
                    "ß<sup>x</sub><sub>V</sub><sup>2,0</sup>");
    check();
    advance(l.lineGap);
    interactionLine(text(944), "η<sub>K1</sub>", at(at(r.etaK1, p), lp),
                    "ß<sub>N</sub><sup>2,0</sup> + ß<sub>V</sub><sup>2,0</sup>");
}

// Chapter 4: the overall result, the fatigue note where it applies, and the closing notes.
void ReportBuilder::WriteShortSummary() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    const ResultArrays& r = m.results;
    const int32_t p = m.profileIndex;
    const auto advance = [&](int32_t gap) { l.cursorY += l.baseFontSize + gap; };
    const auto check = [&] { engine.BreakPageIfFull(); };
    const auto counter = [&] { return std::to_string(m.session.reportChapterCounter); };

    // Summary.
    check();
    l.cursorY += 3 * l.baseFontSize;
    m.session.reportChapterCounter += 1;
    heading(counter() + text(887));
    check();
    advance(2 * l.lineGap);
    l.fontSize = l.baseFontSize;
    const std::string pct = " " + percentWithSign(at(r.utilisationPerProfile, p), " %");
    if (at(m.results.designOkPerProfile, p) != 0) {
        memo(50, singleBlanks(text(888) + pct), true);
        check();
        advance(2 * l.lineGap);
        l.fontSize = l.baseFontSize - 2;
        memo(50, text(890));
    } else {
        memo(50, singleBlanks(text(889) + pct), true);
    }
    if (fatigueValuesMissing()) {
        check();
        advance(2 * l.lineGap);
        l.fontSize = l.baseFontSize - 2;
        memo(50, words.fatigueNoValues);
    }
    WriteClosingNotes();
}

// ---- Capacity tables ------------------------------------------------------------------------------

void ReportBuilder::BuildUtilisationTableReport() {
    ProjectModel& m = model;
    ReportLayout& l = engine.layout;
    m.session.reportChapterCounter = 0;
    l.pageObjectOffset = kContentBandTop;
    WriteInputDataChapter();
    l.cursorY = kCapacityTablesLine;

    const int32_t tables =
        std::clamp(m.capacity.storedTableCount, 0, static_cast<int32_t>(m.capacity.tableNdValues.size()) - 1);
    const int32_t steps = std::clamp(m.capacity.tableStepCount, 0, kCapacityTableSteps - 1);
    // The bands are bounded in single precision, as the design's own comparisons are.
    const float limit = m.allowedUtilisation;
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
            int32_t x = l.leftMargin - 30;
            for (int32_t col = -1; col <= steps; ++col) {
                x += 30;
                if (row == -1 && col == -1) {
                    printdoc::Page& page = *engine.currentPage;
                    const double top = y + l.pageObjectOffset;
                    for (const printdoc::Rect b :
                         {printdoc::Rect{double(x), top, 30, 16}, printdoc::Rect{double(x), top, 30, 0},
                          printdoc::Rect{double(x), top, 0, 16}}) {
                        printdoc::LineObject line;
                        line.bounds = b;
                        engine.document().add(page, line);
                    }
                    const auto axis = [&](const char* s, printdoc::Color c, printdoc::HAlign align,
                                          int32_t dy, int32_t w) {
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
                    axis("N<sub>d</sub>", printdoc::kRed, printdoc::HAlign::Right, -1, 30);
                    axis("V<sub>yd</sub>", printdoc::kBlue, printdoc::HAlign::Left, 3, 15);
                } else if (row == -1) {
                    engine.AddTableCell(F2(m.capacity.tableNdValues[ti][static_cast<size_t>(col)]), 2, 2, 8,
                                        printdoc::kRed, printdoc::kWhite, x, y, 30, 16);
                    if (col == steps)
                        engine.AddTableCell("kN", 2, 2, 8, printdoc::kRed, printdoc::kWhite, x + 30, y, 30,
                                            16);
                } else if (col == -1) {
                    engine.AddTableCell(F2(m.capacity.tableVydValues[ti][static_cast<size_t>(row)]), 2, 2, 8,
                                        printdoc::kBlue, printdoc::kWhite, x, y, 30, 16);
                    if (row == steps)
                        engine.AddTableCell("kN", 2, 2, 8, printdoc::kBlue, printdoc::kWhite, x, y + 16, 30,
                                            16);
                } else {
                    const float u =
                        m.capacity.tableUtilisations[ti][static_cast<size_t>(row)][static_cast<size_t>(col)];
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
    const ProjectModel& m = model;
    const int32_t p = m.profileIndex;
    const auto reader = [this](int32_t slot) { return text(slot); };
    const bool anyEdgeCheck = m.results.edgeCheckC11Required == 1 || m.results.edgeCheckC12Required == 1 ||
                              m.results.edgeCheckC21Required == 1 || m.results.edgeCheckC22Required == 1;

    noteLine(text(891));
    noteLine(text(892));
    noteLine(singleBlanks(composeBasisNote(reader, m.designRule, m.edgeReinforcementKind == 4)));
    if (at(m.calc.alphaPFromExpertReport, p) == 1 && anyEdgeCheck) noteLine(text(899));
    noteLine(text(900));
    noteLine(text(901));
    if (m.channelLength >= 100 && m.channelLength < 150 && (p == 3 || p == 4 || p == 7)) noteLine(text(904));
    noteLine(text(902));
    if (m.edgeReinforcementKind == 4) noteLine(text(903));

    const int32_t a = at(m.results.decisiveAnchor, p);
    if (at(at(m.results.reinforcementNotConsidered, a), p) == 1.0f) {
        const bool shear = m.edgeReinforcementKind == 3 || m.edgeReinforcementKind == 4;
        const bool tension = m.tensionReinforcementEnabled == 1;
        if (tension && !shear) noteLine(text(910));
        if (!tension && shear) noteLine(text(911));
        if (tension && shear) noteLine(text(912));
    }
    if (m.settings.etaVariant == 2) noteLine(text(908));
    if (slotValues.alphaPNoteRequired == 1) noteLine(text(913));
    if (m.settings.etaVariant == 2 && p == 6) noteLine(text(909));
    if (boltNoteRequired == 1) noteLine(composeBoltNote(reader));
    if (m.bracketVariant > 0) {
        noteLine(text(914));
        noteLine(text(915));
    }
    if (m.doubleSerratedBolts == 1) noteLine(text(916));
}

// ---- Note flags -----------------------------------------------------------------------------------

void ReportBuilder::ComputeBoltNoteRequired() {
    const ProjectModel& m = model;
    boltNoteRequired = 0;
    if (m.settings.etaVariant != 2) return;
    const int32_t p = m.profileIndex;
    const int32_t k = at(m.boltSizePerProfile, p);
    const int32_t grade = at(m.results.boltGradeIndexPerProfile, p);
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
    const ProjectModel& m = model;
    const ResultArrays& r = m.results;
    int32_t& flag = slotValues.alphaPNoteRequired;
    flag = 0;
    const int32_t p = m.profileIndex;
    const int32_t a = at(r.decisiveAnchor, p);
    const float u = at(r.utilisationPerProfile, p);
    if (!panel.controlChecked(kConcreteWindow, "ChB_Randabstand4") ||
        !(m.edgeDistanceC11 > at(m.cMinPerProfile, p)))
        return;
    const float edge = at(at(at(r.betaV7yPerAnchor, a), 1), p);
    // A line with the verdict "OK" sets the flag when its value or the edge failure governs.
    const auto test = [&](float eta) {
        if (eta <= m.allowedUtilisation && (edge == u || eta == u)) flag = 1;
    };
    const bool unreinforcedOk = at(at(r.concreteOkWithoutReinforcement, a), p) == 1.0f;
    const bool form1 = at(at(r.etaK4oForm, a), p) == 1;
    if (m.designRule == 0) {
        // The interaction without reinforcement, then the one with it.
        if (unreinforcedOk) test(form1 ? at(at(r.etaK4o1, a), p) : at(at(r.etaK4o2, a), p));
        const bool shearReinforcement = m.edgeReinforcementKind == 3 || m.edgeReinforcementKind == 4;
        // The reinforced line has a verdict only when the engine formed its interaction.
        if (!unreinforcedOk && (m.tensionReinforcementEnabled == 1 || shearReinforcement))
            test(at(at(r.etaK4Reinforced, a), p));
        return;
    }
    if (!unreinforcedOk) return;
    if (form1 && m.results.loadComponentCase >= 1 && m.results.loadComponentCase <= 4)
        test(at(at(r.etaK4o1, a), p));
    else if (!form1 && m.results.loadComponentCase == 2)
        test(at(at(r.etaK4o2, a), p));
}
