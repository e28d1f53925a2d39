#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "report/ReportSketch.h"

class ReportBuilder;

// One number of a formula line as the report printed it: its text, the memo text it stands in (on
// the page the line is on) and the value it was printed from.
struct TracedNumber {
    std::string text;
    std::string memoText;
    double value = 0;
    int32_t page = 0; // index of the page the memo stands on
};

// One formula line of the long report: which block and line, for which anchor or load point, what
// formula, its printed operands and its printed result. A line that fails by definition (a
// resistance of 0 or less) carries no quotient; its verdict is the failing one.
struct FormulaRecord {
    std::string block;
    int32_t line = 0;
    int32_t number = 0;
    std::string formula; // "quotient": a / b; "utilisation": action / resistance
    std::vector<TracedNumber> operands;
    TracedNumber result;
    bool failsByDefinition = false;
    std::string verdict; // the verdict memo of a utilisation line
};

using FormulaTrace = std::vector<FormulaRecord>;

// The long verification report. Writes through the builder's page engine and returns the trace of
// every formula line it printed. `bracketPage` draws the bracket page of a position with a bracket
// (the report's own bracket page when none is given).
class LongReport {
public:
    LongReport(ReportBuilder& builder, BracketPageWriter bracketPage = {});

    FormulaTrace BuildLongReport();
    // The records written so far.
    const FormulaTrace& trace() const { return trace_; }

    // ---- The course ---------------------------------------------------------------------------
    void Prologue();
    void LoadsChapter();
    void AnchorPositionsAndAnchorLoadsChapter();
    void TensionChapter();
    void ShearChapter();
    // The shear chapter's blocks in their order.
    void ShearAnchorBlock();
    void ShearConnectionBlock();
    void ShearLipsBlock();
    void ShearBoltBlock();
    void PryOutBlocks();
    void EdgeFailureBlocks();
    // One edge-failure proof, after its block heading: the cube-strength form and the TR 047 form
    // (direction 1 across the channel, 2 along it). Edge case 1 the C1 edges, 2 C2,1, 3 C2,2.
    void WriteEdgeFailureProofCube(int32_t edgeCase, float c1, float factor);
    void WriteEdgeFailureProofTr047(int32_t edgeCase, int32_t direction, float c1, float factor);
    // The edge reinforcement blocks of kind 3, called by the shear chapter in its course.
    void EdgeReinforcementBlocks();
    void WeldedRebarSection();
    void InteractionChapter();
    void FatigueChapter();
    void Summary();

    // ---- Advances -----------------------------------------------------------------------------
    // Page test, then one line of F + 2G; the next memo defaults to L + 50, size F.
    void lineAdvance();
    // The line advance before a block heading: the heading moves to the next page with its first line.
    void headingAdvance();
    // The line advance before a chapter heading: it moves to the next page unless a section heading, a
    // block heading and its first line fit below it.
    void chapterAdvance();
    // Page test, F + G, page test.
    void tableAdvance();
    // Page test, 3F, and the standard memo size.
    void sectionAdvance();
    void standardMemoSize();

    // ---- Headings -----------------------------------------------------------------------------
    // Raises the chapter counter and prints it with the text.
    void chapterHeading(const std::string& text);
    // The chapter's counter, not raised, with a ".1 "-style text.
    void sectionHeading(const std::string& text, int32_t size);

    // ---- The verification block ---------------------------------------------------------------
    struct Block {
        std::string name;      // the heading's report text, ending with "(Anker " or "(Last "
        int32_t number = 0;    // anchor or load-point number
        std::string reference; // code reference of the design rule
    };
    // Heading line with the code reference note.
    void blockHeading(const Block& block);
    // True when the value is exactly 0: prints "nicht maßgebend" and the block ends.
    bool zeroTest(float value);
    // Action line: symbol, "= ", value, unit.
    void actionLine(const std::string& symbol, float value, const std::string& unit);
    // Resistance line design = characteristic / gamma; returns the printed quotient's value.
    double resistanceLine(const Block& block, const std::string& designSymbol,
                          const std::string& characteristicSymbol, const std::string& gammaSubscript,
                          float characteristic, float gamma, const std::string& approvalNote);
    // Utilisation line with its verdict. `beta` is the stored utilisation; the verdict compares it
    // with allowedUtilisation.
    struct Verdict {
        int32_t compareX = 220;
        int32_t allowedX = 228;
        std::string greater = " > ";
        int32_t notOkSlot = 767;
        std::string suffix; // appended to the verdict, such as " **"
    };
    void utilisationLine(const Block& block, const std::string& betaSubscript,
                         const std::string& actionSymbol, const std::string& resistanceSymbol, float action,
                         double resistance, float beta, const Verdict& verdict);
    // The verdict memos alone, on the current line.
    std::string verdictMemos(float beta, const Verdict& verdict);

    // A reference note that stands on the line of a right-aligned verdict ends before the verdict's
    // text: its memo is narrowed to the room left of the verdict and wraps there. Run over the whole
    // document once the chapters are written (the verdict's width depends on the language).
    void FitNotesBesideVerdicts();

    // A one-character Greek memo in "Symbol" at L + x, Y + dy, then the font back to "Arial".
    void greek(char code, double x, int32_t dy, int32_t size, bool bold = false);

    // A value with 2 decimals; the infinity sign for the unbounded ratio of a check without
    // resistance; "nicht maßgebend" when it is a reset marker, NaN or minus infinity.
    std::string number(double value, int decimals = 2) const;
    // A utilisation as its line prints it: the infinity sign for a check without resistance,
    // otherwise the number.
    std::string ratio(double beta, bool noResistance) const;

    // The appendix of the supplementary tension and calculated edge reinforcement, after the notes.
    std::function<void()> reinforcementAppendix;

    // Basic and characteristic cone resistance of the decisive anchor, kept by the tension chapter's
    // cone block for the pry-out blocks and the fatigue chapter.
    struct ConeValues {
        double n0RkC = 0;
        double nRkC = 0;
    };
    ConeValues decisiveCone;

    // Fire marks of this build.
    std::string fireSubscript;
    std::string fireSuffix;
    double fireShift = 0;

private:
    // Write the chapters' blocks on this report (LongReportTension*.cpp, LongReportShear*.cpp).
    friend class TensionChapterWriter;
    friend class ShearLines;
    friend class InteractionTr047Writer;
    // A number as it stands in a memo of the current page, for the formula trace.
    TracedNumber traced(const std::string& text, const std::string& memoText, double value) const;
    // Adds one formula line to the trace.
    void record(const std::string& block, int32_t number, const std::string& formula,
                std::vector<TracedNumber> operands, TracedNumber result, bool failsByDefinition = false,
                const std::string& verdict = {});
    // Pieces of the edge reinforcement, welded rebar and interaction blocks.
    void overlapLengthBlock(int32_t anchor);
    TracedNumber edgeReinforcementSteelBlock();
    void edgeReinforcementAnchorageBlock(const TracedNumber& vMax);
    TracedNumber barSteelTr047(const std::string& block, int32_t anchor, bool atAnchor);
    void tieRatioLine(const Block& block, const std::string& subscript, const std::string& resistanceSymbol,
                      float beta, const TracedNumber& tieForce, const TracedNumber& resistance,
                      const Verdict& verdict);
    void interactionCenTs();
    void interactionTr047SteelBlocks();
    void interactionTr047Concrete();
    void reinforcedInteractionLine(int32_t anchor, const Verdict& verdict, const std::string& reference);

    std::string memo(double x, const std::string& text, bool bold = false, int32_t dy = 0, int32_t size = 0,
                     const char* font = "Arial");
    // Appends the record of the block's next formula line to the trace.
    void traceLine(const Block& block, const std::string& formula, std::vector<TracedNumber> operands,
                   TracedNumber result, bool failsByDefinition, std::string verdict);
    std::string text(int32_t slot) const;
    std::string counter() const;
    int32_t pageIndex() const;

    ReportBuilder& b_;
    BracketPageWriter bracketPage_;
    FormulaTrace trace_;
    int32_t blockLine_ = 0;
    TracedNumber lastAction_, lastResistance_;
    Block edgeBlock_; // the edge failure block whose proof is being written
};
