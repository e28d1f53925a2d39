#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The report window's table of texts (reportTexts, slots 765 to 1078) beside the language rows of
// reportTextRows(): which slots hold something other than a language text, the typed values the
// report keeps there, and the report texts composed from several slots.

inline constexpr int32_t kFirstReportSlot = 765;
inline constexpr int32_t kLastReportSlot = 1078;

inline constexpr int32_t kSlotStandoffWorkingText = 789;  // copy of 790 or 791, made by the input data
inline constexpr int32_t kSlotBoltDesignation = 907;      // bolt of the bolt note, written by the long report
inline constexpr int32_t kSlotAlphaPNoteRequired = 921;   // integer flag, written by the long report
inline constexpr int32_t kFirstAppendixNumberSlot = 1043; // numbers of the reinforcement appendix drawings
inline constexpr int32_t kLastAppendixNumberSlot = 1047;

enum class ReportSlotUse : uint8_t {
    LanguageText, // set by the language routines
    WorkingText,  // a string that a report builder writes; no language sets it
    IntegerFlag,  // an integer, not a string
    Number,       // a number, not a string
    Unused,       // a string slot that nothing writes; stays empty
};

struct ReportNonTextSlot {
    int32_t slot;
    ReportSlotUse use;
    const char* name;
};

// The slots within 765..1078 that no language routine sets and that are not simply unused.
std::span<const ReportNonTextSlot> reportNonTextSlots();

// What a slot holds; Unused for every slot outside 765..1078 as well.
ReportSlotUse reportSlotUse(int32_t slot);

// The values kept in the non-string slots. The language routines never touch them.
struct ReportSlotValues {
    int32_t alphaPNoteRequired = 0;         // slot 921
    std::array<float, 5> appendixNumbers{}; // slots 1043..1047

    // The number of an appendix slot 1043..1047; throws std::out_of_range for any other slot.
    float& appendixNumber(int32_t slot);
    float appendixNumber(int32_t slot) const;
};

// Language index: 0 German, 1 English, 2 Chinese, 3 French.
// The table text of a report slot in a language, or nullptr when that language does not set it.
const char* reportSlotText(int32_t languageIndex, int32_t slot);

// Reads the current text of a slot (the report window's table, or a language column in tests).
using ReportSlotReader = std::function<std::string(int32_t slot)>;

// A reader over one language column of the table; slots the language does not set read empty.
ReportSlotReader reportTableReader(int32_t languageIndex);

// Basis note of the closing notes: slot 893, the approval, slot 895, the rules. The approval and
// the rules are 894 and 896 under the CEN/TS rule (designRule 0), otherwise 897 and 898, then
// followed by 775 when the edge reinforcement is welded reinforcement. The word order of each
// language lies in its texts (Chinese names the maker in 893 and joins with 895 = " 和 ").
std::string composeBasisNote(const ReportSlotReader& text, int32_t designRule, bool weldedEdgeReinforcement);

// Bolt note of the closing notes: slot 905, the bolt designation in working slot 907, slot 906.
std::string composeBoltNote(const ReportSlotReader& text);

// A report text as printed lines: every line feed starts a new line, in every language.
std::vector<std::string> reportTextLines(std::string_view text);

// The text of a window string of the report form (a row of reportTextRows() that is neither a
// slot nor a hint) in a language; the German text where the language sets none, empty for an
// unknown key.
std::string reportWindowText(int32_t languageIndex, std::string_view key);

// The maker's contact line in the footer of every report page (the same in every language).
const char* reportContactLine();
