#include "platform/sys/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <locale>
#include <stdexcept>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace sys {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string homeFolder() {
    std::string home = env("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    return home;
}

} // namespace

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string programFolder() {
    if (std::string v = env("QORVANE_HOME"); !v.empty()) return withTrailingSlash(v);
    if (std::string v = env("XDG_DATA_HOME"); !v.empty()) return withTrailingSlash(v) + "Qorvane/";
    return withTrailingSlash(homeFolder()) + ".local/share/Qorvane/";
}

void ensureProgramFolders(const std::string& folder) {
    for (const char* sub : {"", "Projects", "Dxf", "Pdf", "Update"}) {
        const std::filesystem::path p = std::filesystem::path(folder) / sub;
        std::error_code ec;
        std::filesystem::create_directories(p, ec);
        if (ec || !std::filesystem::is_directory(p))
            throw std::runtime_error("Cannot create the folder " + p.string() + ": " + ec.message());
    }
}

std::string runtimeFolder() {
    if (std::string v = env("XDG_RUNTIME_DIR"); !v.empty() && std::filesystem::is_directory(v))
        return withTrailingSlash(v);
    return programFolder();
}

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    return withTrailingSlash(exe.parent_path().string());
}

std::string resourcePackPath(const std::string& fileName) {
    return executableFolder() + fileName;
}

char userDecimalSeparator() {
    try {
        const std::locale user("");
        const char c = std::use_facet<std::numpunct<char>>(user).decimal_point();
        return c == ',' ? ',' : '.';
    } catch (const std::exception&) {
        return '.';
    }
}

} // namespace sys
