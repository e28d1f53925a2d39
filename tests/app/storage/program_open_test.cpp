// Open in the real program: an unchanged project file is the same byte for byte after Open, a
// read-only one can be viewed and calculated, the refusals speak the interface language, and a
// working copy that cannot be read is kept.
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "ProgramInFolder.h"
#include "app/Form_00_Haupt.h"
#include "platform/db/Database.h"
#include "storage/UnprivilegedUser.h"

namespace {

// Reads in binary mode, so line ends and zero bytes come back as they are on disk. A file that
// can't be opened gives an empty string, the same as an empty file.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a folder of its own, in which several programs can start one after the other and
// find the settings and projects the earlier ones left. TearDown deletes it with everything
// inside.
class ProgramOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time in separate
        // processes out of each other's folder.
        folder =
            fs::temp_directory_path() / ("qorvane_open_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left a folder of the same name, and its files would
        // change what the program finds at start.
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }

    // Three positions, the second with bracket variant 1 and the third with variant 3, saved.
    void saveProject(const std::string& path) {
        // The program lives only inside this helper, so it has ended before the caller reads the
        // saved file or opens it in a second program.
        Program p(folder);
        p.addPosition("B");
        // Applied before the next position is added, so that variant 1 stays with "B" and variant
        // 3 goes to "C".
        p.app->services().bracketVariants->ApplyBracketVariant(1);
        p.addPosition("C");
        p.app->services().bracketVariants->ApplyBracketVariant(3);
        // The answer is queued before the click, because the file dialog asks for it while the
        // click is still running.
        p.host.fileAnswers.push_back(path);
        p.click("SpBtn_SaveAs");
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
    }
    fs::path folder;
};

TEST_F(ProgramOpenTest, AnUnchangedProjectIsTheSameByteForByteAfterOpen) {
    const std::string project = file("project.qor");
    saveProject(project);
    const std::string before = bytesOf(project);
    {
        Program p(folder, {project});
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        EXPECT_EQ(p.data().liveDatabaseFile, project);
        EXPECT_EQ(p.app->window<TForm01_Projektverwaltung>().positionCount(), 3);
        // Compared while the program is still running, so a write made by opening alone shows here
        // and not only one made on closing.
        EXPECT_EQ(bytesOf(project), before);
        // The Open command opens it the same way.
        p.host.fileAnswers.push_back(project);
        // Should Open ask to save first, No keeps that answer from writing to the file.
        p.host.messageAnswers.push_back(ui::ModalResult::No);
        p.click("SpBtn_PrjOpen");
        EXPECT_TRUE(p.host.exceptions.empty());
        EXPECT_EQ(bytesOf(project), before);
        // The opened file is the live database: a store goes into it.
        p.setPart("changed");
        // Also proves that the byte comparisons above notice a store.
        EXPECT_NE(bytesOf(project), before);
    }
    // Checked outside the block, once the program has ended and let go of the database.
    EXPECT_FALSE(fs::exists(project + "-journal"));
}

TEST_F(ProgramOpenTest, AReadOnlyProjectIsViewedAndCalculatedWithoutAQuestion) {
    fs::create_directories(folder / "ro");
    const std::string project = (folder / "ro" / "project.qor").string();
    saveProject(project);
    const std::string before = bytesOf(project);
    // Done only after the project is saved and its bytes are read; from here on nobody has the
    // write bit.
    fs::permissions(project, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The program must still write its own files as the other user, so the directories are opened
    // to everyone. The iterator doesn't visit the root folder itself, which is why that follows
    // separately.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_directory() && e.path() != folder / "ro") fs::permissions(e.path(), fs::perms::all);
    fs::permissions(folder, fs::perms::all);
    fs::permissions(folder / "Qorvane.ini", fs::perms::all);
    // Root passes over permission bits, so the read-only file would not hold back a test run as
    // root.
    asUnprivilegedUser([&] {
        Program p(folder, {project});
        ASSERT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        auto& tree = p.app->window<TForm01_Projektverwaltung>();
        EXPECT_EQ(tree.positionCount(), 3);
        EXPECT_EQ(p.data().liveDatabaseFile, project);
        // viewed: another position is shown; with nothing typed the store before the switch
        // writes nothing and asks nothing
        p.host.messages.clear();
        // Rows count from 0, so node 1 is the second position, "B".
        tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(1), 0);
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        EXPECT_EQ(tree.currentPositionRow, 1);
        // Counts only messages that name the project file; others are no concern of this check.
        int asked = 0;
        for (const auto& m : p.host.messages)
            asked += m.text.find(project) != std::string::npos;
        EXPECT_EQ(asked, 0);
        // calculated
        p.app->mainWindow().get<ui::SpeedButton>("SpBtn_Calc").click();
        EXPECT_TRUE(p.host.exceptions.empty()) << p.host.exceptions.front();
        EXPECT_EQ(p.app->model().design.results.hasValidResults, 1);
    });
    // Read after the program inside the lambda has ended, so viewing, calculating and closing are
    // all covered.
    EXPECT_EQ(bytesOf(project), before);
}

TEST_F(ProgramOpenTest, RefusalsSpeakTheInterfaceLanguage) {
    const std::string project = file("project.qor");
    saveProject(project);
    {
        // The block closes this connection before any program opens the file.
        db::Database d(project, db::OpenMode::ReadWrite);
        d.execute("UPDATE Menu03_Beton SET BetonDicke = 'NaN' WHERE PositionNames = 'C'");
    }
    struct Case {
        int language;
        std::string message;
    } cases[] = {
        {0, "Die Projektdatei " + project +
                " ist beschädigt und wird nicht geöffnet.\nPosition „C“, Tabelle "
                "Menu03_Beton, Spalte BetonDicke: der Wert „NaN“ ist ungültig."},
        {2, "项目文件 " + project +
                " 已损坏，无法打开。\n位置“C”，表 Menu03_Beton，列 BetonDicke：值“NaN”无效。"},
        {3, "Le fichier de projet " + project +
                " est endommagé et ne peut pas être ouvert.\nPosition « C », table "
                "Menu03_Beton, colonne BetonDicke : la valeur « NaN » n'est pas "
                "valable."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // the settings the program wrote, with the language changed
        std::string settings = bytesOf(folder / "Qorvane.ini");
        // The leading line break makes the match start at the beginning of a line, so a longer key
        // that merely ends in "Language" is not hit.
        const auto at = settings.find("\nLanguage=");
        ASSERT_NE(at, std::string::npos) << settings;
        // The search for the line's end starts at `at + 1`, past the line break already found;
        // from `at` the length would be 0. With "\nLanguage=0\n" at 0 the next break is at 11, so
        // 11 characters are replaced and that break stays.
        settings.replace(at, settings.find('\n', at + 1) - at, "\nLanguage=" + std::to_string(c.language));
        // The temporary stream closes at the end of the statement, so the settings are on disk
        // before the program starts.
        std::ofstream(folder / "Qorvane.ini", std::ios::trunc) << settings;
        Program p(folder, {project});
        ASSERT_EQ(p.host.exceptions.size(), 1u) << p.host.exceptions[0];
        EXPECT_EQ(p.host.exceptions[0], c.message);
        EXPECT_NE(p.app->session().projectFilePath, project);
    }
}

TEST_F(ProgramOpenTest, AWorkingCopyThatCannotBeReadIsKeptAsItIsAndNamed) {
    const fs::path working = folder / "Projects" / "Project.qor1";
    // One repeated byte, so the file has no valid database header.
    const std::string garbage(8192, '\x5a');
    std::ofstream(working, std::ios::binary) << garbage;
    std::ofstream(working.string() + "-journal", std::ios::binary) << "a journal";
    std::ofstream(working.string() + "-edited"); // it held the user's work
    Program p(folder);
    // Found by prefix and extension, since the rest of the name is not fixed here. The extension
    // test passes over companions: a name ending in ".qor1-journal" has that whole ending as its
    // extension.
    fs::path kept;
    for (const auto& e : fs::directory_iterator(folder / "Projects"))
        if (e.path().filename().string().rfind("Unreadable-", 0) == 0 && e.path().extension() == ".qor1")
            kept = e.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(bytesOf(kept), garbage);
    // The journal has to move along under the matching name, as a database and its journal belong
    // together.
    EXPECT_EQ(bytesOf(kept.string() + "-journal"), "a journal");
    bool named = false;
    for (const auto& m : p.host.messages)
        named = named || m.text.find(kept.string()) != std::string::npos;
    EXPECT_TRUE(named);
    // The program works on with a new working copy.
    EXPECT_TRUE(p.data().hasLiveDatabase());
    EXPECT_NO_THROW(p.setPart("typed"));
    // A later start keeps it too.
    p.app.reset();
    Program again(folder);
    EXPECT_TRUE(fs::exists(kept));
}

} // namespace
