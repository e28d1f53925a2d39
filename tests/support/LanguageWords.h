#pragma once

// Words that belong to one interface language only, for the scan that reads what the program
// prints (the report scan) in each language and fails on a word of another language; the
// deliberate exceptions (product and standard names, units, accepted international words) stand
// in one place below. (What the program shows is checked against the text tables themselves.)
//
// A word is matched whole: for Latin script the characters before and after it must not be
// letters (a Chinese character beside it is none); Chinese runs are matched as substrings of the
// text.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "texts/LanguageRoutines.h"

namespace language_words {

struct Word {
    Language language; // the one language the word belongs to
    const char* text;
};

// German, English and French words that occur in the program's own texts and would be plainly
// out of place in another language. Chinese is recognised by script instead (any CJK character in
// a German, English or French text is foreign).
inline std::span<const Word> oneLanguageWords() {
    static const Word words[] = {
        // German
        {Language::German, "Nr."},
        {Language::German, "verzinkt"},
        {Language::German, "feuerverzinkt"},
        {Language::German, "Programmversion"},
        {Language::German, "Schiene"},
        {Language::German, "Schraube"},
        {Language::German, "Schrauben"},
        {Language::German, "Anker"},
        {Language::German, "Beton"},
        {Language::German, "Bewehrung"},
        {Language::German, "Lasten"},
        {Language::German, "nicht"},
        {Language::German, "und"},
        {Language::German, "nach"},
        {Language::German, "Nachweis"},
        {Language::German, "Ergebnis"},
        {Language::German, "Seite"},
        {Language::German, "Konsole"},
        {Language::German, "Randabstand"},
        {Language::German, "Edelstahl"},
        {Language::German, "Achtung"},
        {Language::German, "fv"}, // feuerverzinkt
        // English
        {Language::English, "galvanised"},
        {Language::English, "Stainless steel"},
        {Language::English, "Program version"},
        {Language::English, "channel"},
        {Language::English, "bolt"},
        {Language::English, "anchor"},
        {Language::English, "concrete"},
        {Language::English, "load"},
        {Language::English, "loads"},
        {Language::English, "and"},
        {Language::English, "not"},
        {Language::English, "the"},
        {Language::English, "Yes"},
        {Language::English, "No"},
        {Language::English, "Cancel"},
        {Language::English, "In cooperation with"},
        // French
        {Language::French, "Vérification"},
        {Language::French, "boulon"},
        {Language::French, "béton"},
        {Language::French, "armature"},
        {Language::French, "et"},
        {Language::French, "selon"},
        {Language::French, "étriers"},
        // German words of the report's headings (the report scan)
        {Language::German, "Ankerlasten"},
        {Language::German, "Dynamische"},
        {Language::German, "Beanspruchung"},
        {Language::German, "Lastwechselzahl"},
    };
    return words;
}

// Words the German, English and French texts share that are out of place in a Chinese text.
inline std::span<const char* const> latinScriptWords() {
    static const char* const words[] = {"auto", "Ok"};
    return words;
}

// Texts that stand unchanged in every language: product and standard names, units, symbols and
// the international words a reader of any of the four languages reads as they are. A text
// fragment listed here is removed before the scan.
inline std::span<const char* const> internationalTexts() {
    static const char* const texts[] = {
        "OK",
        "EOTA TR 047",
        "TR 047",
        "CEN/TS 1992-4-3",
        "CEN/TS",
        "EN 1992-4",
        "DIN EN 1992-4",
        "DIN EN",
        "ETA",
        "VIRN",
        "Qorvane",
        "kN",
        "mm",
        "cm",
        "N/mm²",
        "kNm",
        "M8",
        "M10",
        "M12",
        "M16",
        "M20",
        "M24",
        "M30",
        "HS",
        "HSR",
        "PDF",
        "DXF",
        // the weld factor's symbol in the bond resistance formula, not the galvanised suffix
        "* fv",
    };
    return texts;
}

namespace detail {
inline bool isAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// A byte that belongs to a letter in UTF-8 text: an ASCII letter or any byte of a multi-byte
// sequence (accented Latin letters are multi-byte).
inline bool isLetterByte(unsigned char c) {
    return isAsciiLetter(c) || c >= 0x80;
}

// True when the UTF-8 text holds a character of the CJK blocks (ideographs, CJK punctuation,
// full-width forms).
inline bool hasCjk(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        uint32_t cp = 0;
        size_t len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
        cp = (len == 4) ? (c & 0x07) : (len == 3) ? (c & 0x0F) : (len == 2) ? (c & 0x1F) : c;
        for (size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if ((cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF))
            return true;
        i += len;
    }
    return false;
}

// The code point of the UTF-8 character that ends just before byte `end` (0 at the start).
inline uint32_t codePointBefore(std::string_view text, size_t end) {
    if (end == 0) return 0;
    size_t at = end - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const size_t len = end - at;
    uint32_t cp = (len == 4) ? (c & 0x07) : (len == 3) ? (c & 0x0F) : (len == 2) ? (c & 0x1F) : c;
    for (size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return cp;
}

inline bool isCjk(uint32_t cp) {
    return (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// True when a Latin word that starts at byte `at` and ends before byte `end` stands alone: the
// characters beside it are no letters. A Chinese character beside it is no letter of the word
// ("荷载Nr." holds "Nr.").
inline bool standsAlone(std::string_view text, size_t at, size_t end) {
    size_t before = at;
    while (before > 0 && (static_cast<unsigned char>(text[before - 1]) & 0xC0) == 0x80)
        --before;
    if (before > 0) --before;
    const bool startOk = at == 0 || !isLetterByte(static_cast<unsigned char>(text[at - 1])) ||
                         hasCjk(text.substr(before, at - before));
    size_t after = end;
    if (after < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[after]);
        after += (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
    }
    const bool endOk = end >= text.size() || !isLetterByte(static_cast<unsigned char>(text[end])) ||
                       hasCjk(text.substr(end, after - end));
    return startOk && endOk;
}
} // namespace detail

// A half-width comma or colon set directly after a Chinese character (Chinese takes the full-width
// "，" and "："): each such place once, as the character with the mark after it.
inline std::vector<std::string> halfWidthMarksAfterChinese(std::string_view text) {
    std::vector<std::string> found;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != ',' && text[at] != ':') continue;
        if (!detail::isCjk(detail::codePointBefore(text, at))) continue;
        size_t from = at - 1;
        while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
            --from;
        found.emplace_back(text.substr(from, at + 1 - from));
    }
    return found;
}

// A half-width listing comma (one that a blank or the text's end follows) in a text that holds
// Chinese: Chinese text takes the full-width "，" between its items whatever character stands before
// the comma, a Latin letter, a digit or a bracket ("(VB I), 边缘钢筋"). Commas inside an index or a
// symbol ("f<sub>ck,cube</sub>", "c 1,1") have no blank after them and stay. Each such place once, as
// the character before the comma with the comma.
inline std::vector<std::string> halfWidthListingCommasInChinese(std::string_view text) {
    std::vector<std::string> found;
    if (!detail::hasCjk(text)) return found;
    for (size_t at = 1; at < text.size() + 1; ++at) {
        if (text[at - 1] != ',') continue;
        if (at < text.size() && text[at] != ' ') continue;
        size_t from = at - 1;
        if (from > 0) --from;
        while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
            --from;
        found.emplace_back(text.substr(from, at - from));
    }
    return found;
}

// Two or more blanks between words of a printed text: a piece with its own blank at one end joined to
// the next with a blank ("1  Bügel", "Anker    gem. ETA"). Only runs between a word's end (a letter,
// a digit, a full stop, a comma or a closing bracket) and the start of a word or number count; the
// blanks the layout pads with stand beside signs and brackets ("=   7.22 kN" in a value column,
// "0.00  (1)" before a note number, "M<sub>Rk,s,flex</sub>  /" in a formula) and at a text's ends.
// Each such place once, as the characters around the blanks.
inline std::vector<std::string> doubleBlanks(std::string_view text) {
    const auto wordEnd = [](unsigned char c) {
        return detail::isLetterByte(c) || (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ')';
    };
    const auto wordStart = [](unsigned char c) { return detail::isLetterByte(c) || (c >= '0' && c <= '9'); };
    std::vector<std::string> found;
    for (size_t at = text.find("  "); at != std::string_view::npos; at = text.find("  ", at)) {
        const size_t end = text.find_first_not_of(' ', at);
        if (end == std::string_view::npos) break;
        if (at > 0 && wordEnd(static_cast<unsigned char>(text[at - 1])) &&
            wordStart(static_cast<unsigned char>(text[end]))) {
            size_t from = at - 1;
            while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
                --from;
            size_t to = end + 1;
            while (to < text.size() && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80)
                ++to;
            found.emplace_back(text.substr(from, to - from));
        }
        at = end;
    }
    return found;
}

// Blanks set wrong beside a comma: a blank before a half-width or full-width comma (no language puts
// one there) and a blank after the full-width "，" (the mark carries its own space). Each such place
// once, as the comma with the blank beside it.
inline std::vector<std::string> blanksBesideCommas(std::string_view text) {
    static constexpr std::string_view kFullWidth = "\xEF\xBC\x8C"; // "，"
    std::vector<std::string> found;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool half = text[at] == ',';
        const bool full = text.compare(at, kFullWidth.size(), kFullWidth) == 0;
        if (!half && !full) continue;
        const size_t width = half ? 1 : kFullWidth.size();
        if (at > 0 && text[at - 1] == ' ') found.emplace_back(" " + std::string(text.substr(at, width)));
        if (full && at + width < text.size() && text[at + width] == ' ')
            found.emplace_back(std::string(text.substr(at, width)) + " ");
        at += width - 1;
    }
    return found;
}

// The fill marks a text still holds where the program was to put a value: "%1" .. "%9" and
// "{0}" .. "{9}", in the order they stand. A text on screen or on a page has every mark filled.
inline std::vector<std::string> unfilledMarks(std::string_view text) {
    std::vector<std::string> found;
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        const char c = text[at], d = text[at + 1];
        if (c == '%' && d >= '1' && d <= '9')
            found.emplace_back(text.substr(at, 2));
        else if (c == '{' && d >= '0' && d <= '9' && at + 2 < text.size() && text[at + 2] == '}')
            found.emplace_back(text.substr(at, 3));
    }
    return found;
}

// The words of other languages that a text shown in `language` holds (each once, in list order),
// after the international texts are taken out. A Chinese text is checked for the German, English
// and French words; a German, English or French text also for Chinese characters ("<CJK>").
inline std::vector<std::string> foreignWords(std::string_view shown, Language language) {
    std::string text(shown);
    for (const char* keep : internationalTexts()) {
        const std::string_view k(keep);
        for (size_t at = text.find(k); at != std::string::npos; at = text.find(k, at))
            text.replace(at, k.size(), std::string(k.size(), ' '));
    }
    std::vector<std::string> found;
    for (const Word& w : oneLanguageWords()) {
        if (w.language == language) continue;
        const std::string_view word(w.text);
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            if (detail::standsAlone(text, at, at + word.size())) {
                if (std::find(found.begin(), found.end(), std::string(word)) == found.end())
                    found.emplace_back(word);
                break;
            }
        }
    }
    if (language == Language::Chinese)
        for (const char* w : latinScriptWords()) {
            const std::string_view word(w);
            for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
                if (detail::standsAlone(text, at, at + word.size())) {
                    found.emplace_back(word);
                    break;
                }
        }
    if (language != Language::Chinese && detail::hasCjk(text)) found.emplace_back("<CJK>");
    return found;
}

} // namespace language_words
