#pragma once

#include <string>
#include <vector>

namespace sys {

// A settings file of "[Section]" and "key=value" lines. Keeps the order of sections, keys and
// comment lines and each line's ending byte for byte (a new line takes the file's first ending
// that has a line feed); section and key names match without regard to ASCII case. Leading byte
// order marks are read as none; a file that had any is written with one.
class IniFile {
public:
    // A missing file gives an empty IniFile.
    static IniFile load(const std::string& path);
    static IniFile parse(const std::string& text);
    std::string text() const;
    // Writes a temporary file beside the file (beside a symbolic link's target, so the link stays),
    // gives it the old file's permissions and renames it over the old one. Throws
    // std::runtime_error, leaving the old file as it was, when the file is read-only or the
    // writing fails.
    void save(const std::string& path) const;

    bool hasSection(const std::string& section) const;
    bool hasKey(const std::string& section, const std::string& key) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(const std::string& section) const;

    // The value, or `fallback` when the section or key is missing.
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // The value as a decimal integer, or `fallback` when missing or not an integer.
    int readInteger(const std::string& section, const std::string& key, int fallback) const;

    // Replaces the value of an existing key in place, or appends the key to its section; a new
    // section goes to the end of the file.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);
    // Removes the section with all its keys.
    void eraseSection(const std::string& section);

private:
    struct Line {
        std::string key; // empty for a comment or blank line
        std::string value;
        std::string raw;
        std::string ending; // the line's own "\n", "\r\n", "\r\r\n", ...; empty for a new line
    };
    struct Section {
        std::string name;
        std::string ending;
        std::vector<Line> lines;
    };
    Section* find(const std::string& section);
    const Section* find(const std::string& section) const;
    const Line* findKey(const std::string& section, const std::string& key) const;

    bool byteOrderMark_ = false;
    std::string newLineEnding_ = "\n";
    std::vector<Line> preamble_; // lines before the first section
    std::vector<Section> sections_;
};

} // namespace sys
