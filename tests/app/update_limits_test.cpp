#include <gtest/gtest.h>

#include <chrono>

#include "app/App.h"
#include "app/Form_Update.h"
#include "model/Document.h"
#include "platform/ui/ScriptedHost.h"
#include "support/LocalUpdateServer.h"
#include "texts/LanguageRoutines.h"

using namespace testsupport;
using namespace std::chrono_literals;

namespace {

// Counts the turns the screen gets while a transfer runs.
class CountingHost : public ui::ScriptedHost {
public:
    void processMessages() override { ++pumps; }
    int pumps = 0;
};

// The update window against a server whose data connections trickle at 512 bytes a second: the
// version file (14 bytes) and the signature (64 bytes) arrive, a 100 kB installer would take minutes.
class SlowUpdateServer : public ::testing::Test {
protected:
    void SetUp() override {
        server.connect(app, updates.str() + "/");
        server.putSignedInstaller(patternBytes(100000));
    }
    TFormUpdate& w() { return app.window<TFormUpdate>(); }
    std::vector<std::string> updateFolderFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(updates.path()))
            names.push_back(e.path().filename().string());
        return names;
    }
    // Only the total limit can end a transfer: the other waits are far longer.
    static void limitTo(TFormUpdate::ServerFileLimits& limits, std::chrono::milliseconds total) {
        limits.timeouts.lowSpeed = 60s;
        limits.timeouts.response = 60s;
        limits.timeouts.total = total;
    }

    CountingHost host;
    App app{host};
    TempFolder updates{"update_folder"};
    LocalUpdateServer server{{DataMode::Throttled, 512, true}};
};

} // namespace

// The check and the download end at their time limits with the reason in the interface language;
// the screen kept painting meanwhile, Close is offered again and nothing is left in the folder.
TEST_F(SlowUpdateServer, CheckAndDownloadEndAtTheirTimeLimits) {
    server.writeVersionFile("2.0.0\r\n1001\r\n" + std::string(4000, ' '));
    limitTo(w().versionFileLimits, 1s);
    w().get<ui::Button>("BitBtn_Prufen").click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(
        host.messages[0].text.rfind(" Die Datei setup_VIRN.ID konnte nicht vom Update-Server geladen werden: "
                                    "die Übertragung hat ihre Zeitgrenze von 1 s überschritten (",
                                    0),
        0u)
        << host.messages[0].text;
    EXPECT_GT(host.pumps, 5);
    EXPECT_TRUE(w().get<ui::Button>("BitBtn_Close").visible());
    EXPECT_FALSE(w().get<ui::Button>("BitBtn_Download").visible());

    server.writeVersionFile("2.0.0\r\n1001\r\n");
    w().versionFileLimits = TFormUpdate::limitsOf(buildsettings::ServerFile::VersionFile);
    w().get<ui::Button>("BitBtn_Prufen").click();
    ASSERT_TRUE(w().get<ui::Button>("BitBtn_Download").visible());
    limitTo(w().installerLimits, 2s);
    host.messages.clear();
    host.pumps = 0;
    w().get<ui::Button>("BitBtn_Download").click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("setup_VIRN.exe konnte nicht vom Update-Server geladen werden: die "
                                         "Übertragung hat ihre Zeitgrenze von 2 s überschritten"),
              std::string::npos)
        << host.messages[0].text;
    EXPECT_GT(host.pumps, 5);
    EXPECT_GT(w().DownloadGaugeShown().progress, 0); // bytes had begun to arrive
    EXPECT_TRUE(updateFolderFiles().empty());
    EXPECT_FALSE(w().get<ui::Button>("BitBtn_Install").visible());
    EXPECT_TRUE(w().get<ui::Button>("BitBtn_Close").visible());
    EXPECT_TRUE(w().savedInstaller().empty());
    const auto data = server.ftp().dataConnectionsSettled();
    EXPECT_EQ(data.first, data.second);
}

// An installer larger than the limit of its kind is refused before it is written, the gauge never
// starts; a version file over its limit ends the check the same way.
TEST_F(SlowUpdateServer, FilesLargerThanTheirKindAreRefused) {
    w().get<ui::Button>("BitBtn_Prufen").click();
    ASSERT_TRUE(w().get<ui::Button>("BitBtn_Download").visible());
    w().installerLimits.maxBytes = 99999;
    host.messages.clear();
    w().get<ui::Button>("BitBtn_Download").click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(
        host.messages[0].text.find("setup_VIRN.exe konnte nicht vom Update-Server geladen werden: die Datei "
                                   "ist größer als die zulässigen 99999 Bytes"),
        std::string::npos)
        << host.messages[0].text;
    EXPECT_EQ(w().DownloadGaugeShown().progress, 0);
    EXPECT_TRUE(updateFolderFiles().empty());
    EXPECT_FALSE(w().get<ui::Button>("BitBtn_Install").visible());

    w().versionFileLimits.maxBytes = 10;
    host.messages.clear();
    w().get<ui::Button>("BitBtn_Prufen").click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(
        host.messages[0].text.find("setup_VIRN.ID konnte nicht vom Update-Server geladen werden: die Datei "
                                   "ist größer als die zulässigen 10 Bytes"),
        std::string::npos)
        << host.messages[0].text;
}

// The two new reasons read in every interface language, with their numbers filled in.
TEST_F(SlowUpdateServer, LimitReasonsInEveryLanguage) {
    const net::TransferResult timeLimit{net::TransferError::TimeLimit, "Operation timed out", {}, 10000};
    net::TransferResult tooLarge{net::TransferError::TooLarge, {}, {}, 65536};
    tooLarge.announced = 70000;
    net::TransferResult incomplete{net::TransferError::Incomplete, {}, {}};
    incomplete.announced = 2013;
    incomplete.received = 40;
    const char* expected[][3] = {
        {"die Übertragung hat ihre Zeitgrenze von 10 s überschritten",
         "größer als die zulässigen 65536 Bytes (der Server gibt 70000 Bytes an)",
         "die Übertragung endete nach 40 der angekündigten 2013 Bytes"},
        {"the transfer exceeded its time limit of 10 s",
         "larger than the 65536 bytes allowed (the server gives 70000 bytes)",
         "the transfer ended after 40 of the 2013 bytes announced"},
        {"传输超过了 10 秒的时间限制", "文件大于允许的 65536 字节（服务器给出的大小为 70000 字节）",
         "传输在收到已告知的 2013 字节中的 40 字节后中断"},
        {"le transfert a dépassé sa durée limite de 10 s",
         "le fichier dépasse les 65536 octets admis (le serveur annonce 70000 octets)",
         "le transfert s'est arrêté après 40 des 2013 octets annoncés"},
    };
    for (int l = 0; l < 4; ++l) {
        SCOPED_TRACE(l);
        applyLanguageIndex(l, app.texts(), app.model().input, app.settings().firmaNom);
        const std::string a = w().transferFailureText("setup_VIRN.ID", timeLimit);
        const std::string b = w().transferFailureText("setup_VIRN.ID", tooLarge);
        const std::string c = w().transferFailureText("setup_VIRN.ID", incomplete);
        EXPECT_NE(a.find(expected[l][0]), std::string::npos) << a;
        EXPECT_NE(b.find(expected[l][1]), std::string::npos) << b;
        EXPECT_NE(c.find(expected[l][2]), std::string::npos) << c;
        for (const std::string& text : {a, b, c}) {
            EXPECT_NE(text.find("setup_VIRN.ID"), std::string::npos) << text;
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
        }
    }
}
