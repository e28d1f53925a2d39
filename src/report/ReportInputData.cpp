// The report's input-data chapter: page 1 with the title, the product lines, the input data of
// channel, concrete, reinforcement, edges and loads as the windows show them, the sketch and the
// overall result.
#include "report/ReportBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesMember.h"
#include "model/WindowNames.h"
#include "report/ReportBuilderKit.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"

using reportbuilder_kit::at;
using reportbuilder_kit::kConcreteWindow;
using reportbuilder_kit::kPlusMinus;
using reportbuilder_kit::kSquared;

namespace {

constexpr const char* kChannelWindow = windows::kChannelBolt.className;
constexpr const char* kReinforcementWindow = windows::kReinforcement.className;
constexpr const char* kHangerWindow = windows::kHangerReinforcement.className;
constexpr const char* kEdgeWindow = windows::kEdgeReinforcement.className;
constexpr const char* kLoadWindow = windows::kLoads.className;
constexpr const char* kResultsWindow = windows::kResults.className;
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
constexpr const char* kLessOrEqual = "\xE2\x89\xA4"; // ≤
constexpr const char* kGreaterOrEqual = "\xE2\x89\xA5";

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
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

// The item of the bond condition lists (good, moderate) that the document's condition names.
int32_t BondItem(const ProjectInput& input) {
    return input.bondCondition == 2 ? 1 : 0;
}

// A piece of a listing line followed by its comma; a piece with nothing to print (no bond condition
// chosen) is left out with its comma.
std::string listedWithComma(const std::string& piece) {
    return piece.find_first_not_of(' ') == std::string::npos ? std::string() : piece + ", ";
}

} // namespace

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
    return ProductLineTexts(model);
}

ReportProductLines ReportBuilder::ProductLineTexts(const Document& m) const {
    const int32_t p = m.input.profileIndex;

    std::string specialLength;
    if (m.input.userHefEnabled == 1)
        specialLength =
            text(780) +
            F0(at(m.design.calc.hefPerProfile, p) + at(m.catalog.anchorHeadThicknessPerProfile, p) -
               ChannelHeightInForce(m.input, m.catalog, p)) +
            " mm)";
    const std::string channel = closeUpCommas(singleBlanks(
        panel.listItem(kChannelWindow, "CB_Schienenprofil", p) + ", l = " + G(m.input.channelLength) +
        "mm, " + std::to_string(at(m.input.anchorCountPerProfile, p)) + " " + text(779) + specialLength +
        " " + approvalOfRule(text(781), m.input.designRule)));

    const int32_t k = at(m.input.boltSizePerProfile, p);
    const auto& typeRow = at(at(m.catalog.boltTypeTable, m.input.boltGrade), k);
    const bool stainless = m.input.boltGrade > 1;
    const int32_t grade = at(m.design.results.boltGradeIndexPerProfile, p);
    std::string gradeText;
    if (!stainless && grade == 1) gradeText = " 4.6";
    if (!stainless && grade == 2) gradeText = " 8.8";
    if (stainless && grade == 3) gradeText = " A4-50";
    if (stainless && grade == 4) gradeText = " A4-70";
    const std::string bolt = closeUpCommas(singleBlanks(
        std::string(at(typeRow, p) == 2 ? "HS/QOR " : "HS ") +
        panel.listItem(kChannelWindow, "CB_Durchmesser", k) + " x " + G(m.input.boltLength) + ", " +
        panel.windowText(kChannelWindow, stainless ? "materialTextStainless" : "materialTextGalvanised") +
        gradeText + ", " + text(m.input.doubleSerratedBolts != 0 ? 784 : 783)));

    const std::string hef = "h<sub>ef</sub> = " + G(at(m.design.calc.hefPerProfile, p)) + " mm" +
                            (m.input.userHefEnabled == 1 ? "       " + text(1037) : std::string(" "));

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
    const bool table = engine.frame.reportTableMode == 1;
    applyWordsToFrame();
    startInputDataPage(table);
    writeDesignBasis();

    WriteProductLines();

    if (model.input.edgeReinforcementKind == 4) writeWeldedBarLine();

    writeStandoffLine();
    writeConcreteLines();
    writeEdgeLines();
    writeSlidingRangeLine();
    writeReinforcementLines();
    if (model.input.fireDesignEnabled == 1) writeFireLine();

    sketch.sketchTop = static_cast<int32_t>(std::trunc(engine.layout.cursorY + (table ? 80 : 120)));
    DrawSketch(1, engine, model, sketch, panel);

    if (!table) writeResultLine();
}

// Page 1 in the input data's layout, with the chapter's title (numbered, but in table mode).
void ReportBuilder::startInputDataPage(bool table) {
    ReportLayout& l = engine.layout;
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
    l.chapterCounter += 1;
    l.memoText = table ? text(776) : std::to_string(l.chapterCounter) + ". " + text(776);
    engine.AddBoldMemo();
}

// The design basis: under CEN/TS the rule the closing notes name, else TR 047 with DIN EN 1992-4.
void ReportBuilder::writeDesignBasis() {
    const Document& m = model;
    ReportLayout& l = engine.layout;
    l.memoLeft = kValueColumn;
    l.fontSize = 8;
    if (m.input.designRule == 0)
        l.memoText = words.cenTsBasis + (m.input.fatigueEnabled == 1 ? text(773) : std::string()) +
                     (m.input.edgeReinforcementKind == 4 ? text(775) : std::string());
    else
        l.memoText = text(772) + (m.input.fatigueEnabled == 1 ? text(773) : std::string()) +
                     text(m.input.edgeReinforcementKind == 4 ? 775 : 774);
    l.memoText = closeUpCommas(singleBlanks(l.memoText));
    engine.AddBoldMemo();
}

// Stand-off installation.
void ReportBuilder::writeStandoffLine() {
    const Document& m = model;
    standoffWorkingText = text(m.input.standoffDistance == 0 ? 791 : 790);
    lineStep();
    label(13, text(787));
    value(kValueColumn,
          closeUpCommas(singleBlanks(text(788) + " = " + G(m.input.standoffDistance) + " mm " + text(789) +
                                     " " + text(792) + G(m.input.fixtureThickness) + " mm")));
}

// Concrete: the two strengths are the numbers of the class designation ("C30/37"); then the member.
void ReportBuilder::writeConcreteLines() {
    const Document& m = model;
    const std::string grade = ConcreteDesignation(m.input);
    const size_t slash = grade.find('/');
    const std::string fck = slash == std::string::npos ? grade.substr(std::min<size_t>(1, grade.size()))
                                                       : grade.substr(1, slash - 1);
    const std::string fckCube = slash == std::string::npos ? std::string() : grade.substr(slash + 1);
    static const char* const kReinforcementButtons[] = {"RB_Unbewehrter", "RB_Normal", "RB_Dicht"};
    const std::string reinforcement =
        m.input.reinforcementType >= 1 && m.input.reinforcementType <= 3
            ? panel.windowText(kReinforcementWindow, kReinforcementButtons[m.input.reinforcementType - 1])
            : std::string();
    const std::string cracked =
        panel.listItem(kConcreteWindow, "CB_Vgrund", m.input.isCrackedConcrete == 1 ? 0 : 1);
    lineStep();
    label(13, text(793));
    valueLines(kValueColumn, kValueColumn,
               closeUpCommas(grade + "; f<sub>ck</sub> = " + fck + " N/mm" + kSquared +
                             ", f<sub>ck,cube</sub> = " + fckCube + " N/mm" + kSquared + ", " + cracked +
                             commaAfter(cracked) + reinforcement));

    lineStep();
    label(13, text(794));
    value(kValueColumn,
          "d = " + G(m.input.memberThickness) + " mm, c<sub>nom</sub> = " + G(m.input.concreteCover) + " mm");
}

// Channel overhang and sliding range.
void ReportBuilder::writeSlidingRangeLine() {
    const Document& m = model;
    const int32_t p = m.input.profileIndex;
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
    value(deltaLeft + 8, std::string("x = ") + kPlusMinus + G(at(m.derived.loadTravelPerProfile, p)) +
                             (chinese ? " mm\xE3\x80\x82" : " mm.")); // "。"
}

// The tension and the edge reinforcement, each with its caption, or the word for none.
void ReportBuilder::writeReinforcementLines() {
    const Document& m = model;
    lineStep();
    label(11, captionWithColon(text(1041), words.captionColon));
    if (m.input.tensionReinforcementEnabled == 1)
        writeTensionReinforcement();
    else
        value(kValueColumn, text(765));

    lineStep();
    label(12, captionWithColon(panel.windowText(kMainWindow, "CategoryPanel6"), words.captionColon));
    if (m.input.edgeReinforcementKind >= 1 && m.input.edgeReinforcementKind <= 3)
        writeEdgeReinforcement();
    else
        value(kValueColumn, text(765));
}

// Fire exposure: the resistance duration and the direction of the flames.
void ReportBuilder::writeFireLine() {
    const Document& m = model;
    lineStep();
    label(13, captionWithColon(panel.windowText(kLoadWindow, "ChB_Brandbelastung07"), words.captionColon));
    value(kValueColumn,
          closeUpCommas(singleBlanks(
              panel.windowText(kLoadWindow, "L_FeuerWiderStDauer") + "= " +
              panel.listItem(kLoadWindow, "CB_FeuerWiderStDauer", m.input.fireResistanceClass - 1) + ", " +
              panel.windowText(kLoadWindow, "L_BeflammRichtung") + "= " +
              panel.listItem(kLoadWindow, "CB_BeflammRichtung", m.input.flameDirection - 1))));
}

void ReportBuilder::writeWeldedBarLine() {
    Document& m = model;
    const int32_t p = m.input.profileIndex;
    const float d = at(m.input.shearBarDiameters, p);
    const float leg = at(m.input.shearLegLengths, p);
    float hook = 0;
    std::string hookNote;
    if (panel.CB_Bugelform2ItemIndex() == 1) {
        SetRebarLegLength(m, d);
        hook = m.geometry.barDrawLength;
        hookNote = ", " + text(834) + F0(hook) + " mm.";
    } else {
        m.geometry.barDrawLength = 0;
    }
    const float length = leg + at(m.derived.weldedRebarLengthPerProfile, p) + hook;
    std::string steel;
    // the grade chosen: B500A (the only one on a galvanised channel, where it carries the
    // galvanised suffix, as its button shows it), else the stainless grade
    if (m.input.channelMaterial == 1 || m.input.choices.weldedRebarAChecked == 1) {
        steel = panel.windowText(kEdgeWindow, "weldedRebarGradeText");
        if (m.input.channelMaterial == 1) steel += panel.windowText(kMainWindow, "galvanisedSuffix");
    } else {
        const std::string caption = panel.windowText(kEdgeWindow, "RB_AngeschweistBeVA");
        const size_t colon = caption.find(':');
        steel = colon == std::string::npos ? std::string("B500NR") : trimmed(caption.substr(colon + 1));
    }
    lineStep();
    label(13, text(786));
    // the grade's galvanised suffix is Chinese text in Chinese: the line then sets its commas the
    // language's way
    value(kValueColumn, closeUpCommas(F0(at(m.input.anchorCountPerProfile, p)) + "x" +
                                      F0(at(m.input.shearStirrupCounts, p)) + " " + kDiameter + F0(d) +
                                      " mm, " + steel + ", a<sub>w</sub> = 3 mm, l<sub>b</sub> = " + F0(leg) +
                                      " mm, L = " + F0(length) + " mm" + hookNote));
}

std::string ReportBuilder::edgeValue(bool present, float distance, const char* prefixPresent,
                                     const char* prefixMissing, bool comma) const {
    if (present) return prefixPresent + G(distance) + (comma ? " mm," : " mm");
    const std::string missing = text(765);
    return prefixMissing + missing + (comma ? commaAfter(missing) : "");
}

void ReportBuilder::writeEdgeLines() {
    const Document& m = model;
    struct Edge {
        int32_t left;
        const char* subscript;
        int32_t valueLeft;
        int32_t ticked;
        float distance;
        const char* present;
        const char* missing;
        bool comma;
    };
    // The two C1 edges on the label's line, the two C2 edges on the next.
    const Edge edges[] = {
        {263, "1,1", 289, m.input.edgeC11Present, m.input.edgeDistanceC11, "   = ", "   ", true},
        {433, "1,2", 459, m.input.edgeC12Present, m.input.edgeDistanceC12, "   = ", "   ", true},
        {263, "2,1", 287, m.input.edgeC21Present, m.input.edgeDistanceC21, "-x = ", "-x ", true},
        {433, "2,2", 457, m.input.edgeC22Present, m.input.edgeDistanceC22, "-x = ", "-x ", false},
    };
    lineStep();
    label(13, captionWithColon(panel.windowText(kResultsWindow, "GrB_Optim"), words.captionColon));
    for (size_t i = 0; i < 4; ++i) {
        const Edge& e = edges[i];
        if (i == 2) lineStep();
        subscripted(e.left, "c", e.subscript, 8, 6);
        value(e.valueLeft, edgeValue(e.ticked == 1, e.distance, e.present, e.missing, e.comma));
    }
}

void ReportBuilder::writeTensionReinforcement() {
    Document& m = model;
    ReportLayout& l = engine.layout;
    const int32_t p = m.input.profileIndex;
    const float d = at(m.input.tensionStirrupDiameters, p);
    subscripted(263, "f", "yk", 4, 7);
    valueLines(
        277, kValueColumn,
        closeUpCommas(singleBlanks(
            " = " + G(m.input.reinforcementYieldStrength) + " N/mm" + kSquared + ", " +
            listedWithComma(panel.listItem(kHangerWindow, "CB_Verbund", BondItem(m.input))) + text(830) +
            kDiameter + F0(d) + " mm, " + counted(at(m.input.tensionStirrupCounts, p), 822) + kDiameter +
            F0(d) + " mm " + text(824) + " e<sub>1</sub> " + kLessOrEqual + " " +
            F0(m.input.reinforcementE1) + " mm,")));
    l.cursorY += 18;
    l.memoTop = l.cursorY;
    std::string second;
    if (m.derived.tensionLegTooLong != 0) {
        second = text(823);
    } else {
        second = text(825) +
                 F0(at(m.design.calc.hefPerProfile, p) -
                    std::max(m.input.concreteCover, ChannelHeightInForce(m.input, m.catalog, p)) +
                    at(m.derived.tensionLegLengthsUsed, p)) +
                 " mm, " + text(826) + F0(at(m.input.tensionLegLengths, p)) + " mm";
        if (at(m.input.tensionStirrupForms, p) == 1) {
            SetRebarLegLength(m, d);
            second += text(827) + F0(m.geometry.barDrawLength) + " mm.";
        }
    }
    value(kValueColumn, closeUpCommas(singleBlanks(second)));
}

void ReportBuilder::writeEdgeReinforcement() {
    Document& m = model;
    ReportLayout& l = engine.layout;
    const int32_t p = m.input.profileIndex;
    const int32_t kind = m.input.edgeReinforcementKind;
    subscripted(263, "f", "yk", 4, 6);
    std::string v = " = " + G(m.input.reinforcementYieldStrength) + " N/mm" + kSquared + ", " +
                    listedWithComma(panel.listItem(kEdgeWindow, "CB_Verbund2", BondItem(m.input))) +
                    text(830) + kDiameter + " " + kGreaterOrEqual + " ";
    if (kind == 3)
        v += F0(at(m.input.shearBarDiameters, p)) + " mm, " +
             counted(at(m.input.shearStirrupCounts, p), 831) + kDiameter +
             F0(at(m.input.shearBarDiameters, p)) + " mm " + text(832);
    else
        v += F0(at(m.input.edgeBarDiameters, p)) + " mm, " + text(831) + kDiameter +
             F0(at(m.input.edgeStirrupDiameters, p)) + " mm";
    if (kind == 3)
        v += std::string(", e<sub>1</sub> ") + kLessOrEqual + " " + F0(m.input.reinforcementE1) + " mm,";
    if (kind == 1) v += ".";
    if (kind == 2) v += std::string(" a ") + kLessOrEqual + " 100 mm.";
    valueLines(277, kValueColumn, closeUpCommas(singleBlanks(v)));
    if (kind != 3) return;

    l.cursorY += 18;
    l.memoTop = l.cursorY;
    // The closed-stirrup choice is the model's, so the report and the design agree.
    const bool closed = m.input.closedEdgeStirrups == 1;
    const bool bothEdges = m.input.edgeC11Present == 1 && m.input.edgeC12Present == 1;
    const float chosen = closed && bothEdges
                             ? m.input.edgeDistanceC11 + m.input.edgeDistanceC12 - 2 * m.input.concreteCover
                             : at(m.input.shearLegLengths, p);
    std::string second =
        text(833) +
        F0(m.input.edgeDistanceC11 - m.input.concreteCover + at(m.derived.shearLegLengthsUsed, p)) + " mm, " +
        text(835) + F0(chosen) + " mm";
    if (panel.CB_Bugelform2ItemIndex() == 1 && !closed) {
        SetRebarLegLength(m, at(m.input.shearBarDiameters, p));
        second += ", " + text(834) + F0(m.geometry.barDrawLength) + " mm.";
    }
    value(kValueColumn, closeUpCommas(singleBlanks(second)));
}

void ReportBuilder::writeResultLine() {
    const Document& m = model;
    ReportLayout& l = engine.layout;
    const int32_t p = m.input.profileIndex;
    l.cursorY = kResultLineY;
    l.memoTop = l.cursorY;
    label(13, text(800));
    const float u = at(m.design.results.utilisationPerProfile, p);
    // The verdict (slot 801 for a failing design), then the maximum utilisation in brackets.
    const std::string verdict =
        at(m.design.results.designOkPerProfile, p) != 0 ? words.resultPassed : text(801);
    value(kValueColumn, closeUpMarks(singleBlanks(verdict + words.resultOpen + text(802) + " " +
                                                  percentWithSign(u, "%") + words.resultClose)));
}
