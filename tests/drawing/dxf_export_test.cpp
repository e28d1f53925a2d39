#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

#include "drawing/DrawingFixture.h"
#include "drawing/DxfExport.h"
#include "platform/ui/Host.h"
#include "platform/ui/ScriptedHost.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// %g with six digits and a point, whatever the locale.
TEST(DxfReal, GeneralFormatWithSixDigits) {
    const std::pair<double, const char*> cases[] = {
        {210, "210"},
        {0, "0"},
        {4401.5, "4401.5"},
        {148.8390212418176, "148.839"},
        {301.0276665437856, "301.028"},
        {1.764378478664192, "1.76438"},
        {1234567, "1.23457e+06"},
        {2500000, "2.5e+06"},
        {-45, "-45"},
        {0.00001, "1e-05"},
    };
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        std::setlocale(LC_ALL, locale); // a missing German locale leaves "C": still a valid run
        for (const auto& [value, text] : cases)
            EXPECT_EQ(drawing::DxfReal(value), text) << value << " " << locale;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

// The positions whose files an independent script worked out (tests/scripts/dxf_expected.py):
// every line CR LF, the bytes equal.
class DxfTest : public DrawingTest {
protected:
    void Position(int profile, int group, float c21, float L, int n, float spacing, float a) {
        m.input.profileIndex = profile;
        m.derived.profileGroup = group;
        const auto p = static_cast<size_t>(profile);
        view.viewMarginLeft = 100;
        m.input.edgeDistanceC21 = c21;
        m.input.edgeDistanceC22 = m.input.edgeDistanceC12 = m.input.edgeDistanceC11 = 150;
        m.input.memberThickness = 240;
        m.input.channelLength = L;
        m.input.anchorCountPerProfile[p] = n;
        m.derived.anchorSpacingPerProfile[p] = spacing;
        m.derived.anchorLengthBelowChannelPerProfile[p] = a;
    }
};

TEST_F(DxfTest, FilesEqualTheIndependentlyWorkedOnes) {
    struct Case {
        int profile, group;
        float c21, L;
        int n;
        float spacing, a;
        const char* file;
    };
    const Case cases[] = {
        {1, 1, 150, 150, 2, 100, 60, "profile1_n2.dxf"},
        {7, 3, 150, 300, 3, 125, 70, "profile7_n3.dxf"},
        {1, 1, 150, 150, 0, 100, 60, "profile1_n0.dxf"},
        {7, 3, 150, 300, 0, 125, 70, "profile7_n0.dxf"},
        {3, 3, 12.3f, 1234.5f, 2, 1000, 85.5f, "profile3_fractions.dxf"},
    };
    for (const Case& k : cases) {
        Position(k.profile, k.group, k.c21, k.L, k.n, k.spacing, k.a);
        const std::string want = ReadFile(std::string(QORVANE_TEST_SOURCE) + "/drawing/golden/" + k.file);
        ASSERT_FALSE(want.empty()) << k.file;
        const std::string got = drawing::DxfText(m, view.viewMarginLeft);
        if (got == want) continue;
        size_t at = 0;
        while (at < got.size() && at < want.size() && got[at] == want[at])
            ++at;
        const size_t from = at > 60 ? at - 60 : 0;
        ADD_FAILURE() << k.file << " differs at byte " << at << ":\n  want ..." << want.substr(from, 120)
                      << "\n  got  ..." << got.substr(from, 120);
    }
}

// Values of each x group (10, 11) of two texts, the other items compared as text.
void ExpectShiftedInX(const std::string& a, const std::string& b, double shift) {
    std::istringstream ia(a), ib(b);
    std::string codeA, valueA, codeB, valueB;
    bool inEntities = false;
    while (std::getline(ia, codeA) && std::getline(ia, valueA)) {
        ASSERT_TRUE(std::getline(ib, codeB) && std::getline(ib, valueB));
        ASSERT_EQ(codeA, codeB);
        if (valueA == "ENTITIES\r") inEntities = true;
        if (inEntities && (codeA == "10\r" || codeA == "11\r"))
            EXPECT_NEAR(std::stod(valueB) - std::stod(valueA), shift, 1e-3) << valueA << " " << valueB;
        else
            EXPECT_EQ(valueA, valueB);
    }
    EXPECT_FALSE(std::getline(ib, codeB));
}

// The left margin is 100 after a three-view refresh and 300 after a single view: everything moves
// by 200 in x, nothing else changes. Edge distances and thickness beyond the drawing limits are
// written as they are: the front view's top edge is h + 200 + c12 + c11 = 240 + 200 + 150 + 5000.
TEST_F(DxfTest, MarginShiftsXOnlyAndRealValuesAreWritten) {
    Position(1, 1, 150, 150, 2, 100, 60);
    view.viewMode = 0;
    m.input.edgeDistanceC11 = 5000;
    views.Refresh(m, view, progress); // the drawing limits shorten only the refresh's copy
    ASSERT_EQ(view.viewMarginLeft, 100);
    const std::string three = drawing::DxfText(m, view.viewMarginLeft);
    view.viewMode = 1;
    views.Refresh(m, view, progress);
    ASSERT_EQ(view.viewMarginLeft, 300);
    ExpectShiftedInX(three, drawing::DxfText(m, view.viewMarginLeft), 200);
    EXPECT_NE(three.find("20\r\n5590\r\n"), std::string::npos);
}

// The scripted host, answering the save dialog from one field and logging the message boxes' texts.
struct ScriptedHost : ui::ScriptedHost {
    std::optional<std::string> answer;
    ui::FileDialogOptions asked;
    std::vector<std::string> boxes;
    ui::ModalResult messageBox(const std::string& text, const std::string&, ui::MessageIcon,
                               unsigned) override {
        boxes.push_back(text);
        return ui::ModalResult{};
    }
    void showMessage(const std::string& text) override { boxes.push_back(text); }
    void showException(const std::string& text) override { boxes.push_back(text); }
    std::optional<std::string> saveFileName(const ui::FileDialogOptions& options) override {
        asked = options;
        return answer;
    }
};

class DxfDialogTest : public DxfTest {
protected:
    DxfDialogTest() {
        folder = fs::temp_directory_path() / ("qorvane_dxf_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        program = (folder / "program").string() + "/";
        dxfFolder = "/somewhere/else/";
        Position(1, 1, 150, 150, 2, 100, 60);
    }
    ~DxfDialogTest() override { fs::remove_all(folder); }
    fs::path folder;
    std::string program;
    // The program's DXF folder setting and the file last written.
    std::string dxfFolder, dxfFileName;
    drawing::DxfFiles files{dxfFolder, dxfFileName};
    ScriptedHost host;
    const drawing::ExportFailureTexts failure{"Not written: %1.", "Why: %1"};
};

TEST_F(DxfDialogTest, ConfirmedNameIsWrittenCancelWritesNothing) {
    host.answer = std::nullopt;
    drawing::ExportDxfWithDialog(m, view.viewMarginLeft, host, files, program, failure);
    EXPECT_EQ(host.asked.initialDir, "/somewhere/else/");
    EXPECT_EQ(host.asked.defaultExt, "dxf");
    ASSERT_EQ(host.asked.filters.size(), 1u);
    EXPECT_EQ(host.asked.filters[0].patterns, "*.dxf");
    EXPECT_EQ(dxfFolder, "/somewhere/else/"); // a cancel changes nothing
    EXPECT_TRUE(fs::is_empty(folder));

    const std::string path = (folder / "position.dxf").string();
    host.answer = path;
    drawing::ExportDxfWithDialog(m, view.viewMarginLeft, host, files, program, failure);
    EXPECT_EQ(ReadFile(path), drawing::DxfText(m, view.viewMarginLeft));
    EXPECT_EQ(dxfFileName, path);
    EXPECT_EQ(dxfFolder, program);
    EXPECT_TRUE(host.boxes.empty());
    // Only the file itself: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

// A folder that cannot be written to: a message naming the path, no file, and the next dialog
// opens in the program folder.
TEST_F(DxfDialogTest, UnwritableFolderGivesAMessageAndNoFile) {
    const std::string path = (folder / "missing" / "position.dxf").string();
    host.answer = path;
    drawing::ExportDxfWithDialog(m, view.viewMarginLeft, host, files, program, failure);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0], "Not written: " + path + ".\n\nWhy: No such file or directory");
    EXPECT_FALSE(fs::exists(folder / "missing"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 0);
    host.answer = std::nullopt;
    drawing::ExportDxfWithDialog(m, view.viewMarginLeft, host, files, program, failure);
    EXPECT_EQ(host.asked.initialDir, program);
}

} // namespace
