#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report/ProductLines.h"
#include "report/ReportSketch.h"
#include "texts/ReportTexts.h"

struct Document;
class ReportPageEngine;
class ReportPanelState;

// The words and punctuation a report composes around its slots, in the report's language (the
// window strings of the report form).
struct ReportWords {
    std::string verdictOk;       // pass verdict of a check line
    std::string resultPassed;    // page 1: the design passes
    std::string resultOpen;      // page 1: before the maximum utilisation
    std::string resultClose;     // page 1: after it
    std::string captionColon;    // after a caption the report composes
    std::string programVersion;  // footer caption before the version
    std::string cenTsBasis;      // page 1: the design basis under CEN/TS
    std::string countMeasure;    // between a count of bars and the bar word
    std::string fatigueNoValues; // fatigue on a profile without fatigue resistance values
};
// Each word with the key of the report window text it is read from; the program attaches each one
// to the language's texts, so that no word of the list stays in German.
struct ReportWordKey {
    const char* key;
    std::string ReportWords::*word;
};
inline constexpr std::array<ReportWordKey, 9> kReportWordKeys{{
    {"verdictOkText", &ReportWords::verdictOk},
    {"resultPassedText", &ReportWords::resultPassed},
    {"resultOpenText", &ReportWords::resultOpen},
    {"resultCloseText", &ReportWords::resultClose},
    {"captionColonText", &ReportWords::captionColon},
    {"programVersionText", &ReportWords::programVersion},
    {"cenTsBasisText", &ReportWords::cenTsBasis},
    {"countMeasureText", &ReportWords::countMeasure},
    {"fatigueNoValuesText", &ReportWords::fatigueNoValues},
}};
ReportWords reportWords(int32_t languageIndex);

// The report builders shared by every report form: the input-data chapter with its product lines,
// the short report, the capacity-table printout and the closing notes, and the two note flags that
// both report forms compute before their notes. They write through the page engine, read the model
// and its results, the current language's report slots and the input windows' controls. The
// input-data chapter is in ReportInputData.cpp, the short report in ShortReport.cpp; ReportBuilder.cpp
// holds the pieces they share, the capacity tables, the closing notes and the note flags.
class ReportBuilder {
public:
    ReportBuilder(ReportPageEngine& engine, Document& model, const ReportPanelState& panel,
                  ReportSlotReader slotText);

    // The chapter that opens every report: page 1, title, product lines, the input data, the sketch
    // and (not in table mode) the overall result at y 905.
    void WriteInputDataChapter();
    // Channel, bolt and h_ef lines. In table mode nothing is printed (the capacity table takes the
    // texts from ProductLineTexts).
    void WriteProductLines();
    // The texts of those three lines for the current position.
    ReportProductLines ProductLineTexts() const;
    // The same for the position as `m` holds it (a copy of the model the capacity table runs on).
    ReportProductLines ProductLineTexts(const Document& m) const;
    // The short report: input data, loads, decisive verifications, summary, closing notes.
    void BuildShortReport();
    // The stored capacity tables below the input data (table mode).
    void BuildUtilisationTableReport();
    // The small-print notes that end every verification report.
    void WriteClosingNotes();

    // Bolt note: boltNoteRequired and the designation in working slot 907, from the selected
    // profile's bolt (only the expert-report approval variant has bolts outside the approval).
    void ComputeBoltNoteRequired();
    // Alpha-p note: slotValues.alphaPNoteRequired, from the decisive anchor's concrete interaction
    // as the long report verifies it.
    void ComputeAlphaPNoteRequired();

    // The text of a report slot: the working slots 789 and 907 from this builder, every other slot
    // from the language texts.
    std::string text(int32_t slot) const;

    ReportPageEngine& engine;
    Document& model;
    const ReportPanelState& panel;
    ReportSlotReader slotText;

    // The report window's note flags and working texts.
    ReportSlotValues slotValues;
    // The approval document variant the report is built for (a program setting; 2: the expert
    // report's bolts outside the approval are marked and noted).
    int32_t etaVariant = 0;
    int32_t boltNoteRequired = 0;
    std::string standoffWorkingText; // slot 789
    std::string boltDesignation;     // slot 907
    // Warning of the short report when the bracket analysis of the bolt size did not settle (a text
    // of the current language).
    std::string bracketNotConvergedText;
    // Composed words of the current language; German until the language texts are attached.
    ReportWords words = reportWords(0);
    // Hands the page engine the words its header and footer compose (before the first page).
    void applyWordsToFrame();
    // The column of a text that follows `text` (set at a memo's offset 0, in Arial of that size) on
    // its line: `column` where the text ends before it, else the text's end, so that a longer
    // wording (French) pushes what follows to the right instead of printing over it.
    int32_t columnAfter(int32_t column, const std::string& text, int32_t size) const;
    // `text` as the lines it takes when set at `left` in Arial of `size`: one line when its ink ends
    // 5 mm inside the paper's right edge (where printers still print), else broken before the last
    // ", " (or blank) at which the line still ends there, the comma kept, and so on with the rest. A
    // text without such a break, or without a measurer, stays one line.
    std::vector<std::string> linesWithin(int32_t left, const std::string& text, int32_t size,
                                         bool bold = false) const;
    // True when fatigue is verified on a profile whose fatigue resistance is not given (zero in every
    // cycle class): its fatigue lines print zero resistances and an unbounded ratio, and the report
    // says why.
    bool fatigueValuesMissing() const;
    ReportSketchState sketch;

private:
    void lineStep();
    void label(int32_t left, const std::string& text);
    void value(int32_t left, const std::string& text, int32_t size = 8, const char* font = "Arial");
    // A value of size 8 at `left`, going on at `nextLeft` one line step lower for every line more it
    // takes (linesWithin).
    void valueLines(int32_t left, int32_t nextLeft, const std::string& text);
    void subscripted(int32_t left, const std::string& letter, const std::string& subscript, int32_t offset,
                     int32_t subscriptSize);
    std::string edgeValue(bool present, float distance, const char* prefixPresent, const char* prefixMissing,
                          bool comma) const;
    // The input-data chapter's blocks, in their order (WriteInputDataChapter).
    void startInputDataPage(bool table);
    void writeDesignBasis();
    void writeStandoffLine();
    void writeConcreteLines();
    void writeEdgeLines();
    void writeSlidingRangeLine();
    void writeReinforcementLines();
    void writeFireLine();
    void writeTensionReinforcement();
    void writeEdgeReinforcement();
    void writeWeldedBarLine();
    void writeResultLine();

    // The short report's chapters after the input data, in their order.
    void WriteShortLoadsChapter();
    void WriteShortAnchorChecks();
    void WriteShortLoadPointChecks();
    void WriteShortSummary();

    void heading(const std::string& text);
    void memo(int32_t offset, const std::string& text, bool bold = false, int32_t topOffset = 0,
              const char* font = "Arial");
    void checkLine(const std::string& name, const std::string& betaLabel, float beta,
                   const std::string& actionLabel, float action, bool printAbsolute, bool absoluteAction,
                   const std::string& resistanceLabel, bool bending);
    void interactionLine(const std::string& name, const std::string& etaLabel, float eta,
                         const std::string& formula);
    // Where the action or formula after a line's utilisation `ratio` (printed at 333) starts.
    int32_t afterRatio(const std::string& ratio) const;
    void noteLine(const std::string& text);

    std::string F0(double v) const;
    std::string F2(double v) const;
    std::string G(float v) const;
    // A count of bars with the slot's bar word, joined as the language counts.
    std::string counted(float count, int32_t slot) const;
    std::string percent(float ratio) const;
    // The same with its percent sign after a number; "not decisive" stands alone.
    std::string percentWithSign(float ratio, const std::string& sign) const;
    char separator() const;
};

// True when the UTF-8 character that ends just before byte `end` is a Chinese character or a
// full-width mark; and when a text holds one.
bool chineseBefore(const std::string& s, size_t end);
bool holdsChinese(const std::string& s);

// One blank where the pieces of a composed line meet: slot texts bring blanks at both ends, and the
// code joins them with a blank of its own ("1" + " " + " Bügel "). Blanks at the line's start and end
// stay: they print nothing.
std::string singleBlanks(const std::string& s);

// No blank after an opening bracket, nor before a closing bracket or a sentence's full stop: the
// slot pieces bring blanks at their ends ("OK (" + " Maximale Auslastung ", "mm " + ".").
std::string closeUpMarks(const std::string& s);

// True when a stored result may be printed: not the start value of a running maximum, not NaN, and
// finite or the unbounded ratio of a check without resistance (printed as its sign).
bool isPrintableResult(float value);

// A utilisation of a check without resistance (the calculation's unbounded ratio for it, or a value
// formed from it) is printed as this sign; every finite utilisation, however large, as a number.
inline constexpr const char* kUnboundedRatioText = "\xE2\x88\x9E"; // the infinity sign
bool isNoResistanceRatio(float value);
