/*
 * Prepares report text for drawing: markup becomes lines of styled runs, page fields become
 * numbers, and Symbol font codes become Unicode. parseMarkup scans from left to right, asks
 * readTag at a '<' and carries script and bold along as the current style; plainText joins such
 * lines back into one string. symbolToUnicode decodes a character, maps it through kSymbolTable
 * and encodes it again. The functions share no mutable state, and a tag that readTag does not know
 * stays in the text.
 */
#include "platform/printdoc/TextMarkup.h"

#include "platform/base/Utf8.h"
#include <array>
#include <cctype>

namespace printdoc {

namespace {

// Reads one tag at text[pos] ('<'). Returns its length, or 0 when the text there is no known tag.
// Accepted: "<b>", "<sub>", "<sup>" and "</b>", "</sub>", "</sup>", blanks allowed inside the brackets.
size_t readTag(std::string_view text, size_t pos, bool& closing, std::string& name) {
    // closing and name are overwritten even when the result is 0, so they count only after a
    // non-zero length. Case and blanks are ignored: "< / SUB >" gives 9, with closing set and name
    // "sub".
    size_t i = pos + 1;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    skipBlanks();
    closing = false;
    if (i < text.size() && text[i] == '/') {
        closing = true;
        ++i;
        skipBlanks();
    }
    name.clear();
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
    skipBlanks();
    // Rejects an unterminated tag as well as stray characters after the name: in "a < b" the text
    // ends after the b, so the '<' stays literal.
    if (i >= text.size() || text[i] != '>') return 0;
    if (name != "b" && name != "sub" && name != "sup") return 0;
    return i + 1 - pos;
}

void appendCodePoint(std::string& out, char32_t cp) {
    utf8::append(out, cp);
}

// Decodes one UTF-8 character at text[pos]; a byte that does not start a valid sequence is taken as
// the 8-bit character of that value.
char32_t decodeCodePoint(std::string_view text, size_t& pos) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(pos);
    int extra = b0 >= 0xF0 && b0 < 0xF8 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : 0;
    // The last byte needed is text[pos + extra], so a sequence cut off by the end of the text
    // falls back to its first byte.
    if (b0 < 0x80 || extra == 0 || pos + extra >= text.size()) {
        ++pos;
        return b0;
    }
    // The shifted mask keeps the lead byte's payload bits: for E2 82 AC extra is 2, the mask 0x0F
    // leaves 2, and the loop goes through 0x82 to 0x20AC.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(pos + k) & 0xC0) != 0x80) {
            // Consumes one byte and not the whole sequence, so the byte that broke it is decoded
            // afresh by the next call.
            ++pos;
            return b0;
        }
        cp = (cp << 6) | (byte(pos + k) & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

// The Symbol font's codes 0x20..0xFF as Unicode; 0 keeps the code as it is.
constexpr std::array<char32_t, 224> kSymbolTable = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C,
    0x2212, 0x002E, 0x002F,
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C,
    0x003D, 0x003E, 0x003F,
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B,
    0x039C, 0x039D, 0x039F,
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234,
    0x005D, 0x22A5, 0x005F,
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB,
    0x03BC, 0x03BD, 0x03BF,
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C,
    0x007D, 0x223C, 0,
    // 0x80, 0x90: no glyphs
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190,
    0x2191, 0x2192, 0x2193,
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026,
    0x23D0, 0x23AF, 0x21B5,
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282,
    0x2286, 0x2208, 0x2209,
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0,
    0x21D1, 0x21D2, 0x21D3,
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7,
    0x23A8, 0x23A9, 0x23AA,
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC,
    0x23AD, 0};

} // namespace

// The result holds at least one line, even for empty text, which keeps lines.back() valid. The
// style lives outside the lines, so bold left open at a line break continues on the next line.
std::vector<TextLine> parseMarkup(std::string_view text, bool markupEnabled) {
    std::vector<TextLine> lines(1);
    Script script = Script::Baseline;
    bool bold = false;
    auto append = [&](std::string_view piece) {
        TextLine& line = lines.back();
        // Joins neighbouring pieces of equal style, so a literal '<' that interrupts the scan adds
        // no run: "a < b" comes out as one.
        if (!line.empty() && line.back().script == script && line.back().bold == bold)
            line.back().text += piece;
        else
            line.push_back(TextRun{std::string(piece), script, bold});
    };
    std::string tagName;
    size_t pos = 0;
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '\r' || c == '\n') {
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            lines.emplace_back();
            continue;
        }
        if (c == '<' && markupEnabled) {
            bool closing = false;
            if (size_t length = readTag(text, pos, closing, tagName)) {
                if (closing) {
                    // No stack of open tags is kept: a closing tag of whichever kind returns to
                    // the baseline, while bold ends at a closing b alone.
                    script = Script::Baseline;
                    if (tagName == "b") bold = false;
                } else if (tagName == "b") {
                    bold = true;
                } else {
                    script = tagName == "sub" ? Script::Sub : Script::Super;
                }
                pos += length;
                continue;
            }
        }
        // Starting one past pos takes the current character unconditionally. A '<' that was no tag
        // would otherwise stop the scan at once, and the outer loop would never advance.
        size_t next = pos + 1;
        while (next < text.size() && text[next] != '<' && text[next] != '\r' && text[next] != '\n')
            ++next;
        append(text.substr(pos, next - pos));
        pos = next;
    }
    return lines;
}

std::string plainText(const std::vector<TextLine>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        for (const auto& run : lines[i])
            out += run.text;
    }
    return out;
}

std::string substitutePageFields(std::string_view text, int pageNumber, int totalPages) {
    static constexpr std::string_view kPage = "[PAGE#]";
    static constexpr std::string_view kTotal = "[TOTALPAGES#]";
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        // substr shortens itself near the end, so a partial field compares unequal and is copied
        // as it is. Inserted numbers are not scanned again; on page 2 of 5,
        // "[PAGE#]/[TOTALPAGES#]" becomes "2/5".
        if (text.substr(pos, kPage.size()) == kPage) {
            out += std::to_string(pageNumber);
            pos += kPage.size();
        } else if (text.substr(pos, kTotal.size()) == kTotal) {
            out += std::to_string(totalPages);
            pos += kTotal.size();
        } else {
            out += text[pos++];
        }
    }
    return out;
}

std::string symbolToUnicode(std::string_view text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = decodeCodePoint(text, pos);
        // The private-use range U+F020..U+F0FF carries the same codes.
        char32_t code = (cp >= 0xF020 && cp <= 0xF0FF) ? cp - 0xF000 : cp;
        // The table starts at 0x20, hence the offset: 'a' (0x61) and U+F061 both read entry 0x41,
        // the alpha U+03B1. For a 0 entry cp is left alone, so U+F07F stays U+F07F and does not
        // shrink to 0x7F.
        if (code >= 0x20 && code <= 0xFF && kSymbolTable[code - 0x20] != 0) cp = kSymbolTable[code - 0x20];
        appendCodePoint(out, cp);
    }
    return out;
}

bool isSymbolFont(std::string_view fontName) {
    // Keeps the index below in range, and makes longer names such as "Symbol MT" fail to match.
    if (fontName.size() != 6) return false;
    static constexpr std::string_view kSymbol = "symbol";
    for (size_t i = 0; i < kSymbol.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(fontName[i])) != kSymbol[i]) return false;
    return true;
}

} // namespace printdoc
