#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/ProgramEntry.h"
#include "model/Document.h"
#include "platform/ui/ScriptedHost.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

TEST(App, OwnsOneModelPerInstance) {
    App a;
    App b;
    EXPECT_NE(&a.model(), &b.model());
}

TEST(App, CreatesTheWindowsOnceInStartOrderMainWindowFirst) {
    // every window of the program by its object name, in start order; the ones not built yet
    // are skipped, the others must appear once each and in this order
    const std::vector<std::string> startOrder = {"Form00_Haupt",
                                                 "Form01_Projektverwaltung",
                                                 "Form02_SchieneSchraube",
                                                 "Form03_Beton",
                                                 "Form04_Bewehrung",
                                                 "Form05_Zulagebewehrung",
                                                 "Form06_Randbewehrung",
                                                 "Form07_Belastung",
                                                 "DataModule1",
                                                 "Form_FR",
                                                 "Form08_Ergebnis",
                                                 "FormErgebnis",
                                                 "FormHint",
                                                 "FormProgressBar",
                                                 "FormUber",
                                                 "Form01_Projektdaten",
                                                 "Form01_EditPosition",
                                                 "Form01_PositionHinzufugen",
                                                 "Form01_PositionEntfernen",
                                                 "FormUpdate",
                                                 "Form_VideoLaden",
                                                 "Form09_1_Konsolenabmessungen",
                                                 "Form09_2_Konsolenabmessungen",
                                                 "Form09_3_Konsolenabmessungen",
                                                 "Form10_1_KonsolenBelastung",
                                                 "Form10_2_KonsolenBelastung",
                                                 "Form10_3_KonsolenBelastung",
                                                 "FormOptions"};
    App app;
    ASSERT_FALSE(app.windows().empty());
    EXPECT_EQ(app.windows().front(), &app.mainWindow());
    EXPECT_EQ(&app.window<TForm00_Haupt>(), &app.mainWindow());
    auto next = startOrder.begin();
    for (const ui::Form* f : app.windows()) {
        SCOPED_TRACE(f->name());
        next = std::find(next, startOrder.end(), f->name());
        ASSERT_NE(next, startOrder.end()) << "unknown, repeated or out of order";
        ++next;
    }
    EXPECT_EQ(app.mainWindow().name(), "Form00_Haupt");
    EXPECT_EQ(app.mainWindow().caption(), "Qorvane");
}

TEST(ProgramEntry, ASecondCopyIsToldAndGetsNoLock) {
    const fs::path dir = fs::temp_directory_path() / ("qorvane_entry_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ui::ScriptedHost host;
    {
        auto first = claimSingleInstance(host, dir.string());
        ASSERT_TRUE(first.has_value());
        EXPECT_TRUE(host.messages.empty());
        EXPECT_FALSE(claimSingleInstance(host, dir.string()).has_value());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Neu starten kann die Anwendung nicht");
        EXPECT_EQ(host.messages[0].caption, "Qorvane");
        EXPECT_EQ(host.messages[0].icon, ui::MessageIcon::Warning);
    }
    EXPECT_TRUE(claimSingleInstance(host, dir.string()).has_value()) << "after the first copy ended";
    EXPECT_EQ(host.messages.size(), 1u);
    fs::remove_all(dir);
}

// The data folder check at start-up: one message in the user's language naming the folder, and the
// exit status, when the folder or its Projects/ folder cannot be used; nothing when it can.
TEST(ProgramEntry, AnUnusableDataFolderIsNamedInTheUsersLanguage) {
    const fs::path dir = fs::temp_directory_path() / ("qorvane_folders_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "english" / "Projects");
    std::ofstream(dir / "english" / "Qorvane.ini") << "[Language]\nLanguage=1\n";
    fs::remove(dir / "english" / "Projects");
    std::ofstream(dir / "english" / "Projects") << "x"; // a file where the folder belongs
    std::ofstream(dir / "file") << "x";
    const std::string d = dir.string();
    struct Case {
        std::string folder;
        const char* lcAll;
        const char* lang;
        std::string message; // empty: usable
    };
    const std::vector<Case> cases = {
        {d + "/fine/", nullptr, "de_DE.UTF-8", ""},
        // The settings file's language wins over the locale.
        {d + "/english/", nullptr, "fr_FR.UTF-8",
         "\"" + d +
             "/english/Projects\" is a file, but Qorvane needs a folder there for its data. Rename or "
             "move the file, or set the environment variable QORVANE_HOME to another folder, and start "
             "Qorvane again."},
        // No settings file: the locale; LC_ALL before LANG; a locale of none of the four: German.
        {d + "/file", nullptr, "fr_FR.UTF-8",
         "« " + d +
             "/file » est un fichier, mais Qorvane a besoin d'un dossier à cet endroit pour ses données. "
             "Renommez ou déplacez le fichier, ou donnez à la variable d'environnement QORVANE_HOME un autre "
             "dossier, puis relancez Qorvane."},
        {d + "/file/sub", "zh_CN.UTF-8", "de_DE.UTF-8",
         "无法创建数据文件夹“" + d +
             "/file/sub”。请手动创建该文件夹，或将环境变量 QORVANE_HOME "
             "设为您有写入权限的文件夹，然后重新启动 Qorvane。"},
        {d + "/file/sub", nullptr, "C.UTF-8",
         "Der Datenordner „" + d +
             "/file/sub“ kann nicht angelegt werden. Legen Sie ihn an oder setzen Sie die "
             "Umgebungsvariable QORVANE_HOME auf einen Ordner, in den Sie schreiben dürfen, und starten Sie "
             "Qorvane erneut."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " " + c.lang);
        const ScopedEnv lcAll("LC_ALL", c.lcAll), lcMessages("LC_MESSAGES", nullptr), lang("LANG", c.lang);
        ui::ScriptedHost host;
        const int status = prepareDataFolder(host, c.folder);
        if (c.message.empty()) {
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(host.messages.empty());
            EXPECT_TRUE(fs::is_directory(c.folder + "Projects"));
            continue;
        }
        EXPECT_EQ(status, kExitUnusableDataFolder);
        EXPECT_NE(kExitUnusableDataFolder, 0);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(host.messages[0].caption, "Qorvane");
        EXPECT_EQ(host.messages[0].icon, ui::MessageIcon::Error);
    }
    fs::remove_all(dir);
}

namespace {

// In a process of its own: the heap set up, then whether a large block (a window's bitmap) lies
// in the heap, from its first to its last byte.
bool largeBlockLiesInTheHeap() {
    prepareProgramHeap();
    constexpr std::size_t size = std::size_t(6) << 20; // a 1280x1024 bitmap of 4 bytes a pixel
    auto* block = static_cast<char*>(std::malloc(size));
    for (std::size_t i = 0; i < size; i += 4096)
        block[i] = 1;
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const auto last = first + size - 1;
    // the heap's mappings the kernel lists (split where the part offered to huge pages begins)
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> heap;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-' && line.find("[heap]") != std::string::npos)
            heap.emplace_back(from, to);
    }
    std::free(block);
    const auto inHeap = [&](std::uintptr_t at) {
        return std::any_of(heap.begin(), heap.end(),
                           [at](const auto& m) { return at >= m.first && at < m.second; });
    };
    return inHeap(first) && inHeap(last);
}

} // namespace

// After the heap set-up a large block lies in the heap, in memory offered to the kernel's huge
// pages, so that touching it can cost a fault per 2 MB rather than per 4 KB. In a process of its own:
// the set-up changes the allocator of the whole process.
TEST(ProgramEntry, LargeBlocksLieInTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator serves the blocks";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator serves the blocks";
#endif
#endif
    // a fresh process, as at the program's start, not a copy of this one's grown heap
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block lies in the heap; that the kernel backs it with huge pages is advice it may decline
    // (and a kernel without them cannot take), so only its placement is required here: the pages
    // it saves are measured by the start-up bench.
    EXPECT_EXIT(_exit(largeBlockLiesInTheHeap() ? 0 : 1), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(MainWindowNumberEntry, KeyVerdictAndNormalisedText) {
    App app;
    TForm00_Haupt& main = app.mainWindow();
    struct Case {
        const char* key;
        const char* text;
        int32_t verdict;
    };
    for (const Case& c : {Case{"-", "", 0}, Case{"-", "5", 1}, Case{",", "3.5", 1}, Case{".", "3,5", 1},
                          Case{",", "35", 0}, Case{"7", "3.5", 0}}) {
        SCOPED_TRACE(std::string(c.key) + " into " + c.text);
        EXPECT_EQ(main.FilterNumericKey(c.key, c.text), c.verdict);
    }
    app.ui().setDecimalSeparator(',');
    EXPECT_EQ(main.NormaliseNumericText("+.5"), "+0,5");
}
