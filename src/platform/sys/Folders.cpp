/*
 * Finds the folders the program keeps its files in and makes sure they can be used. The paths come
 * from environment variables, the password database and /proc/self/exe, and pass through
 * withTrailingSlash, so that callers can append a name directly. ensureProgramFolders runs
 * prepareFolder on the root before anything inside it.
 */
#include "platform/sys/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <locale>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace sys {

namespace {

// Unset and empty variables look alike here, so an empty one falls through to the next choice.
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
    // empty() comes first because back() is undefined on an empty string.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string programFolder() {
    if (std::string v = env("QORVANE_HOME"); !v.empty()) return withTrailingSlash(v);
    // /data gives /data/Qorvane/, while QORVANE_HOME is taken without a sub-folder.
    if (std::string v = env("XDG_DATA_HOME"); !v.empty()) return withTrailingSlash(v) + "Qorvane/";
    return withTrailingSlash(homeFolder()) + ".local/share/Qorvane/";
}

FolderProblem prepareFolder(const std::string& folderName) {
    namespace fs = std::filesystem;
    // Without a trailing "/", so that a file of that name is seen as one.
    std::string folder = folderName;
    // Stops at one character, so that "/" itself survives.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::error_code ec;
    const fs::file_status st = fs::status(folder, ec);
    if (fs::exists(st)) {
        if (!fs::is_directory(st)) return FolderProblem::NotAFolder;
    } else {
        fs::create_directories(folder, ec);
        // Asks for the result instead of trusting create_directories, which returns false when the
        // folder already exists, for instance because another process just made it.
        if (!fs::is_directory(folder, ec)) return FolderProblem::CannotCreate;
    }
    // W_OK | X_OK: files can be created in it and opened through it.
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? FolderProblem::None : FolderProblem::NotWritable;
}

std::optional<UnusableFolder> ensureProgramFolders(const std::string& folder) {
    const std::string root = withTrailingSlash(folder);
    for (const std::string& f : {root, root + "Projects/"})
        if (const FolderProblem p = prepareFolder(f); p != FolderProblem::None) return UnusableFolder{f, p};
    for (const char* sub : {"Dxf", "Pdf", "Update"})
        prepareFolder(root + sub);
    return std::nullopt;
}

std::string executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // "./" is relative to the working directory.
    if (ec) return "./";
    return withTrailingSlash(exe.parent_path().string());
}

std::string resourcePackPath(const std::string& fileName) {
    return executableFolder() + fileName;
}

char userDecimalSeparator() {
    try {
        // Throws when the environment names an unknown locale.
        const std::locale user("");
        const char c = std::use_facet<std::numpunct<char>>(user).decimal_point();
        return c == ',' ? ',' : '.';
    } catch (const std::exception&) {
        return '.';
    }
}

} // namespace sys
