#include "platform/sys/IniFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace sys {

namespace {

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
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
    IniFile ini;
    std::istringstream in(text);
    std::string raw;
    bool first = true;
    while (std::getline(in, raw)) {
        if (first && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3); // byte order mark
        first = false;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string t = trim(raw);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            ini.sections_.push_back({trim(t.substr(1, t.size() - 2)), {}});
            continue;
        }
        Line line;
        line.raw = raw;
        const auto eq = t.find('=');
        if (!t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string::npos && eq > 0) {
            line.key = trim(t.substr(0, eq));
            line.value = trim(t.substr(eq + 1));
        }
        (ini.sections_.empty() ? ini.preamble_ : ini.sections_.back().lines).push_back(std::move(line));
    }
    return ini;
}

std::string IniFile::text() const {
    std::string out;
    auto put = [&out](const Line& l) { out += (l.key.empty() ? l.raw : l.key + "=" + l.value) + "\n"; };
    for (const Line& l : preamble_)
        put(l);
    for (const Section& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const Line& l : s.lines)
            put(l);
    }
    return out;
}

void IniFile::save(const std::string& path) const {
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text();
        out.flush();
        if (!out) {
            std::remove(tmp.c_str());
            throw std::runtime_error("Cannot write " + path);
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(tmp.c_str());
        throw std::runtime_error("Cannot write " + path + ": " + reason);
    }
}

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
    if (!v.empty() && v[0] == '+') v.erase(0, 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return fallback;
    return value;
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = find(section);
    if (!s) {
        sections_.push_back({section, {}});
        s = &sections_.back();
    }
    for (Line& l : s->lines) {
        if (!l.key.empty() && sameName(l.key, key)) {
            l.value = value;
            return;
        }
    }
    // keep blank lines that close the section after the new key
    auto pos = s->lines.end();
    while (pos != s->lines.begin() && std::prev(pos)->key.empty() && trim(std::prev(pos)->raw).empty())
        --pos;
    s->lines.insert(pos, Line{key, value, {}});
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::eraseSection(const std::string& section) {
    sections_.erase(std::remove_if(sections_.begin(), sections_.end(),
                                   [&](const Section& s) { return sameName(s.name, section); }),
                    sections_.end());
}

} // namespace sys
