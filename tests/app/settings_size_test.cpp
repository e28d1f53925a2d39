// A settings file far larger than the program writes cannot hold up the start: its keys are not
// read (the defaults hold) and the next write replaces it with the program's own few lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ProgramSettings.h"
#include "app/SettingsFile.h"

namespace {

namespace fs = std::filesystem;

TEST(SettingsFileSize, AFileBeyondOneMebibyteReadsAsNoFileAndIsReplacedByTheNextWrite) {
    const fs::path dir = fs::temp_directory_path() / ("qorvane_settings_size_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "Qorvane.ini").string();
    // [Language] first, then filler keys, then blanks up to the size of the case.
    const auto writeFile = [&](std::uintmax_t size) {
        std::string text = "[Language]\nLanguage=3\n[Filler]\n";
        for (int n = 0; text.size() + 32 < size; ++n)
            text += "k" + std::to_string(n) + "=v\n";
        text.append(size - text.size(), ' ');
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    };
    struct Case {
        std::uintmax_t size;
        int language; // as read
    };
    for (const Case& c : {Case{1 << 20, 3}, Case{(1 << 20) + 1, 0}, Case{8 << 20, 0}}) {
        SCOPED_TRACE(c.size);
        writeFile(c.size);
        ASSERT_EQ(fs::file_size(path), c.size);
        ProgramSettings m;
        SetDefaultSettings(m, dir.string() + "/");
        ReadSettingsFile(m, path);
        EXPECT_EQ(m.languageIndex, c.language);
    }
    ProgramSettings m;
    SetDefaultSettings(m, dir.string() + "/");
    WriteSettingsFile(m, path);
    EXPECT_LT(fs::file_size(path), 1024u);
    fs::remove_all(dir);
}

} // namespace
