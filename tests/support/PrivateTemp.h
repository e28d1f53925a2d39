#pragma once

// A folder of this test process's own below the system's temporary folder, removed when the
// process ends. A project saved here stands beside no other test's files: a save cleans up the
// temporary files of interrupted saves in its folder, and tests run side by side.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

struct PrivateTempFolder {
    std::filesystem::path path;
    PrivateTempFolder()
        : path(std::filesystem::temp_directory_path() / ("qorvane-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~PrivateTempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

inline const std::filesystem::path& privateTempFolder() {
    static const PrivateTempFolder folder;
    return folder.path;
}
