#pragma once

#include <string>
#include <string_view>
#include <vector>

// The mark-up of report texts: "<b>", "<sub>", "<sup>" and their closing tags. The texts are taken
// as they are written, so the reader is tolerant: tags may cross or stay open, a closing tag may carry
// blanks ("</ sub>"), and any closing tag returns to the baseline. Everything else prints literally;
// a line feed starts a new line. The state starts afresh for every text object.
namespace printdoc {

enum class Script { Baseline, Sub, Super };

struct TextRun {
    std::string text; // UTF-8
    Script script = Script::Baseline;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

using TextLine = std::vector<TextRun>;

// Splits a text into lines of runs. With markup off only line feeds are interpreted.
std::vector<TextLine> parseMarkup(std::string_view text, bool markupEnabled = true);

// The plain text of a parsed text (runs joined, lines separated by '\n'), e.g. for search or measuring.
std::string plainText(const std::vector<TextLine>& lines);

// Replaces the page-number fields "[PAGE#]" and "[TOTALPAGES#]".
std::string substitutePageFields(std::string_view text, int pageNumber, int totalPages);

// Maps a text written in 8-bit codes of the Symbol font (D for Delta, 163 for less-or-equal, ...) to
// the Unicode characters those codes show, so it can be drawn with an ordinary font.
std::string symbolToUnicode(std::string_view text);

// True when the font name is the Symbol font, whose texts go through symbolToUnicode.
bool isSymbolFont(std::string_view fontName);

} // namespace printdoc
