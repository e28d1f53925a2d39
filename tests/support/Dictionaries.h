#pragma once

// Reads a text in its language with the spelling dictionary made for that language (Hunspell's
// German, British English and French dictionaries) and the project's word list beside the text
// tests (tests/texts/project_words.tsv): technical terms, symbols, units, standards and names that
// no dictionary holds. A word of a Latin-script text that neither knows is a stranger; a Latin
// word in a Chinese text must be a listed symbol, unit, standard or name.
//
// The dictionaries are build requirements (found at configure time); a missing one fails the
// check that asks for it, it never lets a text pass unread.

#include <hunspell/hunspell.h>

#include "platform/base/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dictionaries {

// 0 German, 1 English, 2 Chinese, 3 French: the order of the language tables.
constexpr const char* kLanguageCodes[] = {"de", "en", "zh", "fr"};

inline std::u32string codePoints(std::string_view s) {
    return ::utf8::decode(s);
}

inline std::string utf8(std::u32string_view s) {
    return ::utf8::encode(s);
}

inline bool isLatinLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
inline bool isGreekLetter(char32_t c) {
    return c >= 0x370 && c <= 0x3FF;
}
inline bool isCjk(char32_t c) {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}
inline bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
inline bool isApostrophe(char32_t c) {
    return c == U'\'' || c == 0x2019;
}

// The words of a text: runs of letters and digits with the joiners designations and elisions hold
// ("M12x60", "HS/QOR", "l'armature"), each with the character after it (a full stop may belong to
// an abbreviation). Chinese characters end a word and are not part of one.
struct Word {
    std::u32string text;
    char32_t next;
};
inline std::vector<Word> wordsOf(std::string_view text) {
    const std::u32string t = codePoints(text);
    auto inWord = [](char32_t c) { return isLatinLetter(c) || isGreekLetter(c) || isDigit(c); };
    std::vector<Word> out;
    for (size_t i = 0; i < t.size();) {
        if (!inWord(t[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        for (;;) {
            while (j < t.size() && inWord(t[j]))
                ++j;
            const bool joiner =
                j + 1 < t.size() &&
                (std::u32string_view(U"-/._").find(t[j]) != std::u32string_view::npos || isApostrophe(t[j]));
            if (!joiner || !inWord(t[j + 1])) break;
            ++j;
        }
        out.push_back({t.substr(i, j - i), j < t.size() ? t[j] : U'\0'});
        i = j;
    }
    return out;
}

// One entry of the project word list: a word (or a name of several words), the languages it is
// read in ("*": every language, Chinese included) and what it is: symbol, unit, standard, name,
// term, or "kept", a misspelt word of a given text that stays as it is given (its row named).
struct ListedWord {
    std::string word;
    std::string languages;
    std::string kind;
    std::string meaning;
};
// A row that may stand the same as its German or English row, with the reason.
struct SameRow {
    std::string row;      // window.key#slot
    std::string language; // the language whose text equals another's
    std::string reason;
};

// A word two languages write alike that may stand in both rows of the same text, with the rows
// where it does and the reason. Anywhere else it is the other language's word left behind.
struct SameWord {
    std::string word;
    std::string languages;         // the two or three languages, "en,fr"
    std::vector<std::string> rows; // the rows it may stand in, "window.key#slot"
    std::string reason;
};

struct WordList {
    std::vector<ListedWord> words;
    std::vector<SameRow> sameRows;
    std::vector<SameWord> sameWords;
    std::string error; // why the list could not be read; empty when it was

    bool lists(std::u32string_view word, int language) const {
        const std::string w = utf8(word);
        for (const ListedWord& e : words)
            if (e.word == w &&
                (e.languages == "*" || e.languages.find(kLanguageCodes[language]) != std::string::npos))
                return true;
        return false;
    }
    const SameRow* sameRow(std::string_view row, int language) const {
        for (const SameRow& s : sameRows)
            if (s.row == row && s.language == kLanguageCodes[language]) return &s;
        return nullptr;
    }
    // The entry for a word two languages write alike in `row`, whether the text starts it with a
    // capital or not.
    const SameWord* sameWord(std::u32string_view word, int language, int other, std::string_view row) const {
        const auto lower = [](std::string w) {
            if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z') w[0] = static_cast<char>(w[0] - 'A' + 'a');
            return w;
        };
        const std::string w = lower(utf8(word));
        for (const SameWord& s : sameWords)
            if (lower(s.word) == w && s.languages.find(kLanguageCodes[language]) != std::string::npos &&
                s.languages.find(kLanguageCodes[other]) != std::string::npos &&
                std::find(s.rows.begin(), s.rows.end(), row) != s.rows.end())
                return &s;
        return nullptr;
    }
};

// Reads the word list: tab-separated lines "word, languages, kind, meaning", lines
// "=row, id, language, reason" and lines "=same, word, languages, rows, reason" (the rows
// separated by commas); '#' starts a comment line.
inline WordList readWordList(const std::string& path) {
    WordList list;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        list.error = "cannot read the word list " + path;
        return list;
    }
    static const std::set<std::string> kinds = {"symbol", "unit", "standard", "name", "term", "kept"};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, '\t');)
            f.push_back(cell);
        const std::string where = path + ":" + std::to_string(lineNo) + ": ";
        if (!f.empty() && f[0] == "=same") {
            std::vector<std::string> rows;
            if (f.size() == 5) {
                std::stringstream ids(f[3]);
                for (std::string id; std::getline(ids, id, ',');)
                    if (!id.empty()) rows.push_back(id);
            }
            if (f.size() != 5 || f[2].find(',') == std::string::npos || rows.empty() || f[4].empty())
                list.error += where + "a same-word line needs word, two languages, the rows, reason\n";
            else
                list.sameWords.push_back({f[1], f[2], std::move(rows), f[4]});
            continue;
        }
        if (!f.empty() && f[0] == "=row") {
            if (f.size() != 4 || f[3].empty())
                list.error += where + "a same-text row needs id, language, reason\n";
            else
                list.sameRows.push_back({f[1], f[2], f[3]});
            continue;
        }
        if (f.size() != 4 || !kinds.count(f[2]) || f[3].empty())
            list.error +=
                where + "needs word, languages, kind (symbol|unit|standard|name|term|kept), meaning\n";
        else
            list.words.push_back({f[0], f[1], f[2], f[3]});
    }
    return list;
}

// The Hunspell dictionary of one language.
class Dictionary {
public:
    explicit Dictionary(const std::string& dicPath) {
        if (dicPath.size() < 4) throw std::runtime_error("no spelling dictionary named");
        const std::string aff = dicPath.substr(0, dicPath.size() - 4) + ".aff";
        if (!std::ifstream(dicPath) || !std::ifstream(aff))
            throw std::runtime_error("the spelling dictionary " + dicPath + " is missing");
        handle_ = Hunspell_create(aff.c_str(), dicPath.c_str());
    }
    ~Dictionary() { Hunspell_destroy(handle_); }
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    bool knows(const std::string& word) const { return Hunspell_spell(handle_, word.c_str()) != 0; }

private:
    Hunhandle* handle_ = nullptr;
};

// A word of a text that its language does not explain, and what knows it instead.
struct Stranger {
    std::string word;
    std::string knownTo; // "de", "en", "fr" (comma-separated) when another dictionary knows it
};

// German, English and French dictionaries with the word list.
class Reader {
public:
    // The paths come from the build folder's dictionaries.tsv (written by the configure).
    Reader() {
        const std::string pathsFile = std::string(QORVANE_BINARY_DIR) + "/tests/dictionaries.tsv";
        std::ifstream in(pathsFile);
        if (!in) throw std::runtime_error("cannot read " + pathsFile + ": configure the build again");
        std::map<std::string, std::string> paths;
        for (std::string line; std::getline(in, line);)
            if (const size_t tab = line.find('\t'); tab != std::string::npos)
                paths[line.substr(0, tab)] = line.substr(tab + 1);
        list_ = readWordList(paths["words"]);
        dictionaries_[0] = std::make_unique<Dictionary>(paths["de"]);
        dictionaries_[1] = std::make_unique<Dictionary>(paths["en"]);
        dictionaries_[3] = std::make_unique<Dictionary>(paths["fr"]);
    }

    const WordList& wordList() const { return list_; }
    // Whether the dictionary of a language (0, 1 or 3) knows a word, without the word list.
    bool dictionaryKnows(const std::string& word, int language) const {
        return dictionaries_[static_cast<size_t>(language)]->knows(word);
    }

    // The words of a text in `language` (0 German .. 3 French) that neither its dictionary nor the
    // word list explains. A word with a digit is a value or designation; a single letter, a word
    // with a Greek letter are symbols. A Chinese text's Latin words must be listed for Chinese;
    // a Chinese character in a text of the other three is a stranger.
    std::vector<Stranger> strangers(std::string_view text, int language) const {
        std::vector<Stranger> out;
        const std::string plain = withoutNames(withoutMarkup(text), language);
        text = plain;
        if (language != 2)
            for (char32_t c : codePoints(text))
                if (isCjk(c)) {
                    out.push_back({utf8(std::u32string(1, c)), "zh"});
                    break;
                }
        for (const Word& w : wordsOf(text)) {
            bool digit = false;
            for (char32_t c : w.text)
                digit = digit || isDigit(c);
            if (digit || list_.lists(w.text, language)) continue;
            // the parts of a joined word one by one ("HS/QOR", "Schrauben-Nr")
            size_t from = 0;
            while (from <= w.text.size()) {
                size_t to = w.text.find_first_of(U"-/._", from);
                if (to == std::u32string::npos) to = w.text.size();
                const std::u32string part = w.text.substr(from, to - from);
                const char32_t next = to < w.text.size() ? w.text[to] : w.next;
                if (!knownPart(part, next, language))
                    out.push_back({utf8(part), knownElsewhere(part, language)});
                from = to + 1;
            }
        }
        return out;
    }

    // The words of a text in `language` as the dictionaries read them, a joined word cut at its
    // joiners ("HS/QOR", "Schrauben-Nr"): without mark-up, listed names of several words, values
    // and words shorter than `leastLetters` (by default those of one or two letters: symbols,
    // indices, "in", "à").
    std::vector<std::u32string> wordParts(std::string_view text, int language,
                                          size_t leastLetters = 3) const {
        std::vector<std::u32string> out;
        const std::string plain = withoutNames(withoutMarkup(text), language);
        for (const Word& w : wordsOf(plain)) {
            if (std::any_of(w.text.begin(), w.text.end(), isDigit)) continue;
            size_t from = 0;
            while (from <= w.text.size()) {
                size_t to = w.text.find_first_of(U"-/._", from);
                if (to == std::u32string::npos) to = w.text.size();
                if (to - from >= leastLetters) out.push_back(w.text.substr(from, to - from));
                from = to + 1;
            }
        }
        return out;
    }

private:
    // The text without its mark-up: a symbol's index or exponent (<sub>, <sup>) is no word and
    // goes with its tags ("N<sub>Rd,s</sub>" reads "N"); other tags go; a page field of the
    // footer ("[PAGE#]") and web and mail addresses are no words either.
    static std::string withoutMarkup(std::string_view text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            for (const char* script : {"<sub>", "<sup>"})
                if (text.substr(i, 5) == script) {
                    const std::string close = std::string("</") + (script + 1);
                    const size_t end = text.find(close, i);
                    if (end != std::string_view::npos) i = end + close.size();
                }
            if (i >= text.size()) break;
            const size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
            if (close != std::string_view::npos && close - i <= 6 && close > i + 1 &&
                (std::isalpha(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '/')) {
                i = close;
                continue;
            }
            const size_t field = text[i] == '[' ? text.find("#]", i) : std::string_view::npos;
            if (field != std::string_view::npos &&
                text.substr(i, field - i).find(' ') == std::string_view::npos) {
                i = field + 1;
                continue;
            }
            out += text[i];
        }
        // web and mail addresses
        for (size_t at = 0; at < out.size();) {
            const size_t end = std::min(out.find(' ', at), out.size());
            const std::string_view word(out.data() + at, end - at);
            if (word.rfind("www.", 0) == 0 || word.find('@') != std::string_view::npos)
                std::fill(out.begin() + static_cast<std::ptrdiff_t>(at),
                          out.begin() + static_cast<std::ptrdiff_t>(end), ' ');
            at = end + 1;
        }
        return out;
    }
    // The text with every listed name of several words blanked out.
    std::string withoutNames(std::string text, int language) const {
        for (const ListedWord& e : list_.words) {
            if (e.word.find(' ') == std::string::npos || !list_.lists(codePoints(e.word), language)) continue;
            for (size_t at = text.find(e.word); at != std::string::npos; at = text.find(e.word, at))
                text.replace(at, e.word.size(), std::string(e.word.size(), ' '));
        }
        return text;
    }

    bool knownPart(const std::u32string& part, char32_t next, int language) const {
        if (part.empty() || part.size() == 1) return true;
        for (char32_t c : part)
            if (isGreekLetter(c)) return true;
        if (list_.lists(part, language)) return true;
        if (language == 2) return false;
        const std::string w = utf8(part);
        const Dictionary& d = *dictionaries_[static_cast<size_t>(language)];
        if (d.knows(w)) return true;
        // an abbreviation with its full stop ("Nr.", "ca.")
        if (next == U'.' && d.knows(w + ".")) return true;
        // French elision: the article or pronoun before the apostrophe, the word after it
        const size_t apostrophe = part.find_first_of(U"'\u2019");
        if (language == 3 && apostrophe != std::u32string::npos && apostrophe + 1 < part.size()) {
            const std::u32string head = part.substr(0, apostrophe + 1);
            const std::u32string tail = part.substr(apostrophe + 1);
            return (head.size() == 2 || d.knows(utf8(head))) && knownPart(tail, next, language);
        }
        return false;
    }
    std::string knownElsewhere(const std::u32string& part, int language) const {
        std::string known;
        for (int other : {0, 1, 3}) {
            if (other == language) continue;
            if (dictionaries_[static_cast<size_t>(other)]->knows(utf8(part)) || list_.lists(part, other))
                known += std::string(known.empty() ? "" : ",") + kLanguageCodes[other];
        }
        return known;
    }

    WordList list_;
    std::array<std::unique_ptr<Dictionary>, 4> dictionaries_;
};

// ---- fill marks ----

// How often each fill mark %1 .. %9 occurs in a text.
inline std::map<int, int> fillMarks(std::string_view text) {
    std::map<int, int> out;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') ++out[text[i + 1] - '0'];
    return out;
}

} // namespace dictionaries
