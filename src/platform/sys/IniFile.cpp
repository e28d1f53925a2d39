/*
 * Reads a settings file into lines, lets them be changed in memory and writes them back. parse
 * puts each line into the preamble or into the latest section, and text joins them again in the
 * same order; nothing reaches the disk before save. Readers and writeString look names up the same
 * way, taking the first match, so a written value is the one read back.
 */
#include "platform/sys/IniFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has. Only A
// to Z are folded, by hand, so the result does not depend on the locale; other bytes must be
// equal.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    // Without this return, a blank string would pass npos to substr, which throws.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

IniFile IniFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

IniFile IniFile::parse(const std::string& text) {
    static constexpr std::string_view bom = "\xEF\xBB\xBF";
    IniFile ini;
    std::string_view rest = text;
    while (rest.substr(0, bom.size()) == bom) {
        rest.remove_prefix(bom.size());
        ini.byteOrderMark_ = true;
    }
    bool firstEnding = true;
    while (!rest.empty()) {
        const size_t nl = rest.find('\n');
        // Without a line feed nl is npos, and substr takes all that remains.
        std::string raw(rest.substr(0, nl));
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        // the line's ending: the carriage returns before the line feed, and the line feed
        const size_t body = raw.find_last_not_of('\r') + 1; // npos + 1 == 0 for a line of CRs only
        // "a=1\r\r\n" has body 3: raw becomes "a=1" and the ending "\r\r\n".
        std::string ending = raw.substr(body) + (nl == std::string_view::npos ? "" : "\n");
        raw.erase(body);
        if (firstEnding && !ending.empty() && ending.back() == '\n') {
            ini.newLineEnding_ = ending;
            firstEnding = false;
        }
        const std::string t = trim(raw);
        // The size check keeps front() and back() off an empty string. A repeated name opens
        // another section and is not merged with the earlier one.
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            ini.sections_.push_back({trim(t.substr(1, t.size() - 2)), std::move(ending), {}});
            continue;
        }
        Line line;
        line.raw = raw;
        line.ending = std::move(ending);
        const auto eq = t.find('=');
        // Splits at the first "=": "path=a=b" gives the key "path" and the value "a=b". "=5" has
        // no key and stays a raw line, as comments do; an empty key marks such lines everywhere
        // else.
        if (!t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string::npos && eq > 0) {
            line.key = trim(t.substr(0, eq));
            line.value = trim(t.substr(eq + 1));
        }
        (ini.sections_.empty() ? ini.preamble_ : ini.sections_.back().lines).push_back(std::move(line));
    }
    return ini;
}

std::string IniFile::text() const {
    std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
    // Only the file's last line can lack a line feed (it may end in carriage returns alone);
    // anything written after it needs one.
    std::string pendingEnding;
    auto put = [&](const std::string& body, const std::string& ending) {
        out += pendingEnding + body;
        // Held back until another line follows, so an unterminated last line stays so. When b=2 is
        // added after a final "a=1" without a line feed, the missing ending is written before
        // "b=2".
        pendingEnding = (ending.empty() || ending.back() != '\n') ? newLineEnding_ : std::string();
        out += ending;
    };
    // Lines before the first section belong to no setting and are never written, so they go back
    // as they stood: a rewritten key could otherwise begin the file with a byte-order mark that was
    // part of the key.
    for (const Line& l : preamble_)
        put(l.raw, l.ending);
    for (const Section& s : sections_) {
        put("[" + s.name + "]", s.ending);
        // Key lines are rebuilt from their parts, so "a = 1" comes back as "a=1"; the others are
        // copied from raw.
        for (const Line& l : s.lines)
            put(l.key.empty() ? l.raw : l.key + "=" + l.value, l.ending);
    }
    return out;
}

// The rename comes last and replaces the name in one step, so another process opening the file
// finds either the old content or the new. The temporary file has to lie in the same folder
// because rename cannot cross file systems.
void IniFile::save(const std::string& path) const {
    namespace fs = std::filesystem;
    // Write to what a symbolic link names, so that the link itself stays.
    std::error_code ec;
    fs::path target = fs::path(path);
    // The limit of 40 ends a circle of links. A relative target counts from the link's own folder:
    // /a/x pointing to ../b/y leads to /a/../b/y.
    for (int hops = 0; fs::is_symlink(target, ec); ++hops) {
        if (hops == 40) throw std::runtime_error("Cannot write " + path + ": too many symbolic links");
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) throw std::runtime_error("Cannot write " + path + ": " + ec.message());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // rename needs write permission on the folder only and would replace a read-only file, so this
    // is checked beforehand. The mode bits are tested too because access() lets root write
    // regardless of them.
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        throw std::runtime_error("Cannot write " + path + ": the file is read-only");

    // The process id keeps two processes that save the same file from sharing a temporary file.
    const std::string tmp = target.string() + ".tmp" + std::to_string(::getpid());
    const auto fail = [&](const std::string& reason) {
        std::remove(tmp.c_str());
        throw std::runtime_error("Cannot write " + path + ": " + reason);
    };
    // Starts private to the user; fchmod sets the final mode, which, unlike the mode given to
    // open, is not cut by the umask. A failure here leaves nothing to remove, so fail is not used.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) throw std::runtime_error("Cannot write " + path + ": " + std::strerror(errno));
    // The new file gets the old one's permissions; a new file those a created file gets.
    mode_t mode = old.st_mode & 07777;
    if (!exists) {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const std::string content = text();
    bool ok = ::fchmod(fd, mode) == 0;
    // write may take only part of the data, so done moves on by what was taken. An interrupted
    // call is repeated; zero bytes count as a failure.
    for (size_t done = 0; ok && done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // Taken before close, which can change errno.
    const std::string reason = std::strerror(errno);
    // close can still report a write error that was delayed, so the rename must wait for it.
    if (::close(fd) != 0) ok = false;
    if (!ok) fail(reason);
    if (std::rename(tmp.c_str(), target.c_str()) != 0) fail(std::strerror(errno));
}

// The pointer holds only until sections_ grows or shrinks.
IniFile::Section* IniFile::find(const std::string& section) {
    for (Section& s : sections_)
        if (sameName(s.name, section)) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::find(const std::string& section) const {
    for (const Section& s : sections_)
        if (sameName(s.name, section)) return &s;
    return nullptr;
}

// Keyless lines are skipped, so that an empty key name never matches a comment.
const IniFile::Line* IniFile::findKey(const std::string& section, const std::string& key) const {
    const Section* s = find(section);
    if (!s) return nullptr;
    for (const Line& l : s->lines)
        if (!l.key.empty() && sameName(l.key, key)) return &l;
    return nullptr;
}

bool IniFile::hasSection(const std::string& section) const {
    return find(section) != nullptr;
}

bool IniFile::hasKey(const std::string& section, const std::string& key) const {
    return findKey(section, key) != nullptr;
}

// A name that occurs twice in the file is listed twice.
std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> out;
    for (const Section& s : sections_)
        out.push_back(s.name);
    return out;
}

std::vector<std::string> IniFile::keys(const std::string& section) const {
    std::vector<std::string> out;
    if (const Section* s = find(section))
        for (const Line& l : s->lines)
            if (!l.key.empty()) out.push_back(l.key);
    return out;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    const Line* l = findKey(section, key);
    return l ? l->value : fallback;
}

int IniFile::readInteger(const std::string& section, const std::string& key, int fallback) const {
    const Line* l = findKey(section, key);
    if (!l) return fallback;
    std::string v = l->value;
    // from_chars takes a minus sign but no plus sign.
    if (!v.empty() && v[0] == '+') v.erase(0, 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole value must be used up: "+12" gives 12, while "12px" and numbers too large for int
    // give the fallback.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return fallback;
    return value;
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = find(section);
    if (!s) {
        sections_.push_back({section, newLineEnding_, {}});
        // Fetched after push_back, which may move the sections.
        s = &sections_.back();
    }
    for (Line& l : s->lines) {
        if (!l.key.empty() && sameName(l.key, key)) {
            // The key's stored spelling and the line's ending stay.
            l.value = value;
            return;
        }
    }
    // keep blank lines that close the section after the new key
    auto pos = s->lines.end();
    // With "a=1" and a blank line in the section, "b" lands between them. Comments are not blank,
    // so the key goes after those.
    while (pos != s->lines.begin() && std::prev(pos)->key.empty() && trim(std::prev(pos)->raw).empty())
        --pos;
    s->lines.insert(pos, Line{key, value, {}, newLineEnding_});
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

// Removes every section of that name, not just the first, so no later duplicate comes into view
// for the lookups.
void IniFile::eraseSection(const std::string& section) {
    sections_.erase(std::remove_if(sections_.begin(), sections_.end(),
                                   [&](const Section& s) { return sameName(s.name, section); }),
                    sections_.end());
}

} // namespace sys
