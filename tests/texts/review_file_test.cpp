// Writes the review file of the interface texts: every key with its four languages, one row per
// table row, tab-separated, each text in double quotes so that blanks at either end show.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "model/Document.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextTable.h"

namespace {

// The switch has no default label, so a compiler can warn when a new kind lacks a name. The "?" is
// reached only by a value outside the listed kinds.
const char* kindName(TextKind k) {
    switch (k) {
    case TextKind::Caption:
        return "caption";
    case TextKind::Hint:
        return "hint";
    case TextKind::MenuCaption:
        return "menu caption";
    case TextKind::MainString:
        return "main string";
    case TextKind::WindowString:
        return "window string";
    case TextKind::ReportSlot:
        return "report slot";
    case TextKind::ResultSlot:
        return "result slot";
    }
    return "?";
}

// Both markers are recognised by their address, not their characters, and are tested before the
// text is read as a string. "(not set)" carries no quotes, which keeps it apart from a real text
// with those words.
std::string cell(const char* text, const std::string& composed) {
    if (text == kNotSet) return "(not set)";
    std::string shown = text == kComposed ? composed : std::string(text);
    std::string out = "\"";
    // A raw tab would shift the following columns and a raw line break would split the row, so
    // each is written as a backslash and a letter.
    for (char ch : shown) {
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\t')
            out += "\\t";
        else
            out += ch;
    }
    return out + "\"";
}

} // namespace

TEST(ReviewFile, ListsEveryKeyInFourLanguages) {
    // Composed keys are shown as the routine builds them for a galvanised channel (brand 1).
    TextStore byLanguage[4];
    Document model;
    model.input.channelMaterial = 1;
    // Each language gets its own store, so the composed texts of one do not overwrite those of
    // another.
    for (int l = 0; l < 4; ++l)
        applyLanguageIndex(l, byLanguage[l], model.input, 1);

    const std::string path = std::string(QORVANE_BINARY_DIR) + "/interface_texts_review.tsv";
    // Binary mode keeps each line end a single byte on Windows too, and truncation removes rows
    // from an earlier run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out) << path;
    out << "kind\twindow\tkey\tslot\tGerman\tEnglish\tChinese\tFrench\n";
    size_t rows = 0;
    std::vector<TextRow> all(interfaceTextRows().begin(), interfaceTextRows().end());
    all.insert(all.end(), addedInterfaceTextRows().begin(), addedInterfaceTextRows().end());
    all.insert(all.end(), reportTextRows().begin(), reportTextRows().end());
    for (const TextRow& r : all) {
        out << kindName(r.kind) << '\t' << r.window << '\t' << r.key << '\t' << r.slot;
        for (int l = 0; l < 4; ++l) {
            // The loop index serves as Language, store number and column position, so all three
            // must keep the order of the header: German, English, Chinese, French.
            const Language lang = static_cast<Language>(l);
            out << '\t' << cell(rowText(r, lang), byLanguage[l].text(r.window, r.key, r.slot));
        }
        out << '\n';
        ++rows;
    }
    // Closing writes out what is still buffered, so a failed write shows in good() and the count
    // below reads the complete file.
    out.close();
    ASSERT_TRUE(out.good());

    std::ifstream in(path, std::ios::binary);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // The extra line is the header. An unescaped line break in any cell would make the count too
    // high.
    EXPECT_EQ(lines, rows + 1);
    EXPECT_EQ(rows, interfaceTextRows().size() + addedInterfaceTextRows().size() + reportTextRows().size());
}
