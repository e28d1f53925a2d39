#pragma once

// The writer behind the long report's tension and fatigue chapters: the blocks whose lines do not
// follow the standard resistance line, each formula line with its trace record.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Document.h"
#include "report/LongReport.h"
#include "report/ReportBuilder.h"

class TensionChapterWriter {
public:
    explicit TensionChapterWriter(LongReport& report);

    // The chapter's blocks, in their order.
    void SteelBlocks();
    void PullOutBlock();
    void HangerBlocks();
    void ConeBlock();
    void BlowOutBlock();
    void FatigueBlocks();

    // A printed number: its text and the value it was printed from.
    struct Value {
        std::string text;
        double value = 0;
    };
    // A memo text put together from literal pieces and printed numbers.
    struct Line {
        std::string text;
        std::vector<Value> values;
        Line& operator<<(const std::string& s) {
            text += s;
            return *this;
        }
        Line& operator<<(const char* s) {
            text += s;
            return *this;
        }
        Line& operator<<(const Value& v) {
            text += v.text;
            values.push_back(v);
            return *this;
        }
    };

private:
    using Block = LongReport::Block;
    using Verdict = LongReport::Verdict;

    // Numbers: fixed with `decimals`, or the general format of the stored 32-bit value.
    Value fixed(double v, int decimals = 2) const;
    Value general(float v) const;

    std::string text(int32_t slot) const { return b_.text(slot); }
    std::string memo(double x, const std::string& s, bool bold = false, int32_t dy = 0, int32_t size = 0,
                     const char* font = "Arial");
    // Pieces of a formula: a normal memo, a subscript or superscript memo, a Symbol glyph.
    void sub(double x, const std::string& s);
    void sup(double x, const std::string& s);
    void glyph(double x, char code, int32_t size, int32_t dy);
    // Prints the line at x and returns its numbers, traced to the memo on the current page.
    std::vector<TracedNumber> print(double x, const Line& line);
    TracedNumber traced(const Value& v, const std::string& memoText) const;

    // One trace record of the current block.
    void record(const Block& block, const std::string& formula, std::vector<TracedNumber> operands,
                TracedNumber result, bool failsByDefinition, std::string verdict = {});
    // The action line of the kit, its number traced.
    TracedNumber action(const std::string& symbol, float value, const std::string& unit = " kN");
    // A utilisation line: `pieces` at their x positions, then at betaX the text ending the line
    // followed by the utilisation; the verdict follows. The record compares the stored utilisation
    // with action / resistance; a resistance of 0 or less fails by definition.
    struct Piece {
        double x;
        std::string text;
        const char* font = "Arial"; // "Symbol" for a glyph
        int32_t dy = 0;
        int32_t size = 0; // 0: the base size
    };
    // A formula's pieces, printed left to right; a glyph piece is one Symbol character.
    void pieces(const std::vector<Piece>& list);
    Piece glyphPiece(double x, char code, int32_t size, int32_t dy) const {
        return {x, std::string(1, code), "Symbol", dy, size};
    }
    Piece subPiece(double x, const std::string& s) const { return {x, s, "Arial", 4, F_ - 2}; }
    Piece supPiece(double x, const std::string& s) const { return {x, s, "Arial", -4, F_ - 2}; }
    void utilisation(const Block& block, const std::string& betaSymbol, const std::vector<Piece>& pieces,
                     double betaX, const std::string& beforeBeta, const TracedNumber& act,
                     const TracedNumber& resistance, float beta, const Verdict& verdict);
    // The approval reference: the rule's text, replaced by the fire text under fire design, replaced
    // by the Z41/22 text on the Z41/22 profile (0: no replacement).
    std::string approval(int32_t rule0, int32_t rule1, int32_t fire, int32_t z4122) const;
    std::string reference(int32_t rule0, int32_t rule1) const;

    // Steel resistance line "design = characteristic / gamma" with the fire marks, at the x positions
    // of its block.
    struct SteelLine {
        std::string design;         // at L + 50, before the fire subscript
        std::string characteristic; // at L + 86, "= ..." before the fire subscript
        std::string afterFire;      // after the fire subscript, such as " /"
        double gammaX, subscriptX, numbersX;
        std::string gammaSubscript;
    };
    TracedNumber steelResistance(const Block& block, const SteelLine& line, float characteristic, float gamma,
                                 const std::string& approvalNote);

    // Basic cone resistance N0_Rk,c of the profile and N_Rk,c at an anchor, by the design rule's
    // formulas (kN).
    float ConeBasic() const;
    float ConeCharacteristic(int32_t anchor) const;

    void LipsBlock();
    void BoltBlock();
    void FlexureBlock();
    // The hanger stirrups' steel and anchorage blocks (HangerBlocks), from the values both print.
    struct HangerValues;
    void HangerSteelBlock(const HangerValues& h);
    void HangerAnchorageBlock(const HangerValues& h);
    void HangerAnchorageCenTs(const HangerValues& h, const Block& block, const TracedNumber& act, float beta);
    void HangerAnchorageTr047(const HangerValues& h, const Block& block, const TracedNumber& act, float beta);
    // One fatigue block: heading, action, resistance formula and values, utilisation.
    struct FatigueBlock {
        int32_t slot;
        int32_t number;
        std::string actionSymbol;
        float actionValue;
        std::string resistanceSymbol;
        bool etaLead; // the formula starts with eta, not Delta
        std::string formula;
        Line values; // its last number is the stored resistance
        const char* formulaId;
        std::string betaSymbol;
        float beta;
    };
    void Fatigue(FatigueBlock block);

    LongReport& r_;
    ReportBuilder& b_;
    Document& m_;
    const ResultArrays& res_;
    const int32_t p_;
    const int32_t a_;  // decisive anchor
    const int32_t lp_; // decisive load point
    const int32_t F_;
};
