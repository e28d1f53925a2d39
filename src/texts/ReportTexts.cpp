/*
 * Answers what each report slot holds and builds the report's longer texts. Slots with typed or
 * working content are listed in a small table here; the rest are looked up in the report rows by
 * slot number. The note composers take a reader function instead of a table, so the same code
 * works on a language column or on any other source of slot texts. Nothing here writes to the
 * store.
 */
#include "texts/ReportTexts.h"

#include <stdexcept>

#include "texts/LanguageRoutines.h"
#include "texts/TextTable.h"

namespace {

constexpr ReportNonTextSlot kNonTextSlots[] = {
    {kSlotStandoffWorkingText, ReportSlotUse::WorkingText, "stand-off text of the input data"},
    {kSlotBoltDesignation, ReportSlotUse::WorkingText, "bolt designation of the bolt note"},
    {kSlotAlphaPNoteRequired, ReportSlotUse::IntegerFlag, "alphaPNoteRequired"},
    {1043, ReportSlotUse::Number, "reinforcement appendix number 1"},
    {1044, ReportSlotUse::Number, "reinforcement appendix number 2"},
    {1045, ReportSlotUse::Number, "reinforcement appendix number 3"},
    {1046, ReportSlotUse::Number, "reinforcement appendix number 4"},
    {1047, ReportSlotUse::Number, "reinforcement appendix number 5"},
};

// A linear search that returns the first matching row, or nullptr. The kind is checked too,
// because rows of other kinds may carry the same slot number.
const TextRow* findSlotRow(int32_t slot) {
    for (const TextRow& row : reportTextRows())
        if (row.kind == TextKind::ReportSlot && row.slot == slot) return &row;
    return nullptr;
}

} // namespace

std::span<const ReportNonTextSlot> reportNonTextSlots() {
    return kNonTextSlots;
}

// The list of special slots is asked first, so its answer wins even if the report rows also
// contain that slot.
ReportSlotUse reportSlotUse(int32_t slot) {
    for (const ReportNonTextSlot& s : kNonTextSlots)
        if (s.slot == slot) return s.use;
    return findSlotRow(slot) ? ReportSlotUse::LanguageText : ReportSlotUse::Unused;
}

float& ReportSlotValues::appendixNumber(int32_t slot) {
    if (slot < kFirstAppendixNumberSlot || slot > kLastAppendixNumberSlot)
        throw std::out_of_range("not an appendix number slot: " + std::to_string(slot));
    // Slot 1043 maps to index 0 and slot 1045 to index 2; the check above keeps the index within
    // the five elements.
    return appendixNumbers[static_cast<size_t>(slot - kFirstAppendixNumberSlot)];
}

float ReportSlotValues::appendixNumber(int32_t slot) const {
    // Shares the range check of the other overload, which changes nothing itself; the result is
    // returned as a copy.
    return const_cast<ReportSlotValues*>(this)->appendixNumber(slot);
}

const char* reportSlotText(int32_t languageIndex, int32_t slot) {
    const TextRow* row = findSlotRow(slot);
    Language language;
    // language is read only after languageFromIndex has succeeded; an unknown slot or index gives
    // kNotSet.
    return row && languageFromIndex(languageIndex, language) ? rowText(*row, language) : kNotSet;
}

ReportSlotReader reportTableReader(int32_t languageIndex) {
    // The index is captured by value, so the reader may outlive this call. An index outside 0 to 3
    // makes every slot read empty.
    return [languageIndex](int32_t slot) -> std::string {
        const char* text = reportSlotText(languageIndex, slot);
        return text ? std::string(text) : std::string();
    };
}

std::string reportWindowText(int32_t languageIndex, std::string_view key) {
    Language language;
    // Unlike reportSlotText, a bad index falls back to German here instead of giving no text.
    if (!languageFromIndex(languageIndex, language)) language = Language::German;
    for (const TextRow& row : reportTextRows()) {
        if (row.kind != TextKind::WindowString || key != row.key) continue;
        const char* text = rowText(row, language);
        if (!text) text = row.de;
        return text ? text : "";
    }
    return {};
}

// Rule 0 reads slots 893, 894, 895, 896. Rule 1 with welded reinforcement reads 893, 897, 895,
// 898, 775; under rule 0 the welded flag has no effect.
std::string composeBasisNote(const ReportSlotReader& text, int32_t designRule, bool weldedEdgeReinforcement) {
    const bool cenTs = designRule == 0;
    std::string note = text(893);
    note += text(cenTs ? 894 : 897);
    note += text(895);
    note += text(cenTs ? 896 : 898);
    if (!cenTs && weldedEdgeReinforcement) note += text(775);
    return note;
}

std::string composeBoltNote(const ReportSlotReader& text) {
    std::string note = text(905);
    note += text(kSlotBoltDesignation);
    note += text(906);
    return note;
}

// "a\nb" gives two lines and "a\n" gives "a" and an empty line. An empty text still gives one
// empty line, so the result is never empty.
std::vector<std::string> reportTextLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t lf = text.find('\n', start);
        lines.emplace_back(
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
        if (lf == std::string_view::npos) return lines;
        start = lf + 1;
    }
}

const char* reportContactLine() {
    // Neutral placeholders until the maker's address is filled in: reserved example domain,
    // sample street and town, zero telephone numbers.
    return "Qorvane Deutschland GmbH * Musterstraße 1 * 00000 Musterstadt * www.qorvane.example"
           " * Tel. +00 000 000000-0 * Fax +00 000 000000-9";
}
