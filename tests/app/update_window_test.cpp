/*
 * Drives the update window through its own buttons against a local FTP server, then looks at what
 * the user would see: message boxes, hint, visible buttons, files in the update folder and quit
 * requests. The normal path is check, download, install, and each step is reached by a button that
 * the step before makes visible. The fixture replaces the screen with a scripted host and the
 * process start with a recorder. Tests that need a moment inside a running transfer hook into the
 * host's painting turns. The last test checks the text helpers that take the version file apart.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "app/App.h"
#include "app/Form_Update.h"
#include "app/InternetConnection.h"
#include "app/SettingsFile.h"
#include "model/Document.h"
#include "platform/ui/ScriptedHost.h"
#include "support/LocalUpdateServer.h"
#include "texts/LanguageRoutines.h"

using namespace testsupport;
using namespace std::chrono_literals;

namespace {

// Shared by the two tests that act while a transfer is running. The gauge test repeats the number
// as the literal 6000000, so the two have to change together.
constexpr size_t kInstallerSize = 6000000;

std::string installerBytes(size_t size) {
    return patternBytes(size);
}

// Records what the update window asks to start.
class RecordingLauncher : public net::ProcessLauncher {
public:
    // Notes the call before deciding its outcome, so calls counts attempts and not successful
    // starts. The error text is written only on refusal and ends up in the message box the window
    // shows.
    bool launch(const std::vector<std::string>& argv, std::string& error) override {
        calls.push_back(argv);
        if (!starts) error = "Permission denied";
        return starts;
    }
    std::vector<std::vector<std::string>> calls;
    bool starts = true;
};

// A scripted host that can run a step while a transfer lets the screen paint.
class PaintingHost : public ui::ScriptedHost {
public:
    // Runs on the transfer's own call stack, so a step may read the gauge or click a button in the
    // middle of a download. The test for an empty function is needed because most tests set none,
    // and calling an empty std::function throws.
    void processMessages() override {
        ++pumps;
        if (duringTransfer) duringTransfer();
    }
    int pumps = 0;
    // Tests store lambdas here that refer to their local variables, so it must not be called after
    // the test body has returned.
    std::function<void()> duringTransfer;
};

// An App on a scripted host against a local update server; own build 1000, server build 1001.
class UpdateWindowForm : public ::testing::Test {
protected:
    // Installs the recording launcher for every test, so that a click on Install starts no process
    // unless a test puts a real launcher in its place.
    void SetUp() override {
        updateServer.connect(app, updates.str() + "/");
        w().launcher = &launcher;
    }
    TFormUpdate& w() { return app.window<TFormUpdate>(); }
    void writeVersionFile(const std::string& text) { updateServer.writeVersionFile(text); }
    void putInstaller(const std::string& bytes, const std::string& signature) {
        updateServer.putInstaller(bytes, signature);
    }
    // A signed installer on the server, checked and downloaded: Install is offered.
    void downloadSigned(const std::string& bytes) {
        // The check has to come before the download, since it is what finds build 1001 newer than
        // 1000 and offers the Download button. The helper must return void because ASSERT_TRUE
        // leaves it with a plain return.
        updateServer.putSignedInstaller(bytes);
        w().get<ui::Button>("BitBtn_Prufen").click();
        w().get<ui::Button>("BitBtn_Download").click();
        ASSERT_TRUE(w().get<ui::Button>("BitBtn_Install").visible());
    }
    // Lists whatever lies in the folder, so a leftover partial or signature file would show up
    // too. The order of a directory listing is unspecified; callers compare with one name or none,
    // where it makes no difference.
    std::vector<std::string> updateFolderFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(updates.path()))
            names.push_back(e.path().filename().string());
        return names;
    }
    const std::vector<ui::ScriptedHost::Message>& messages() { return host.messages; }
    fs::path installerPath() const { return updates.path() / "setup_VIRN.exe"; }

    // Declaration order matters here: app is built on host, and server and signer are taken from
    // updateServer, so each must come after what it refers to. Destruction runs the other way
    // round, which keeps host alive until app is gone.
    PaintingHost host;
    App app{host};
    TempFolder updates{"update_folder"};
    LocalUpdateServer updateServer;
    LocalFtpServer* server = &updateServer.ftp();
    const TestSigner& signer = updateServer.signer;
    RecordingLauncher launcher;
};

} // namespace

// One window goes through all rows, so a row also shows that the check clears what an earlier one
// left. For example, "equal" follows two rows that offered the download and expects the Download
// button hidden again.
TEST_F(UpdateWindowForm, CheckTable) {
    // Has to live as long as the loop: its port is in the table, and once it closed, the last row
    // would meet a refused connection instead of a server that stays mute.
    SilentListener silent;
    const int refused = closedPort();
    struct Case {
        const char* name;
        const char* versionFile; // nullptr: no version file on the server
        const char* password;
        int port;                // 0: the server's
        const char* messagePart; // "" : no message
        const char* hint;        // "" : the hint stays hidden
        bool download;
    };
    // A row expects either a message or a hint, not both. The second row has no line break after
    // 1001, so the last line must count even when it is not terminated.
    const Case cases[] = {
        {"newer", "2.0.0\r\n1001\r\n", LocalFtpServer::password, 0, "",
         " Die neue Version von Qorvane - VIRN 2.0.0 steht zum Download bereit.", true},
        {"newer, LF only", "2.0.0\n1001", LocalFtpServer::password, 0, "",
         " Die neue Version von Qorvane - VIRN 2.0.0 steht zum Download bereit.", true},
        {"equal", "1.9.0\r\n1000\r\n", LocalFtpServer::password, 0, "",
         " Sie arbeiten bereits mit der neuen Version von Qorvane - VIRN.", false},
        {"older", "1.8.0\r\n999\r\n", LocalFtpServer::password, 0, "",
         " Sie arbeiten bereits mit der neuen Version von Qorvane - VIRN.", false},
        {"line 2 not a number", "2.0.0\r\nabc\r\n", LocalFtpServer::password, 0,
         "Die Datei setup_VIRN.ID enthält in Zeile 2 keine ganze Zahl", "", false},
        {"version file missing", nullptr, LocalFtpServer::password, 0,
         "Die Datei setup_VIRN.ID konnte nicht vom Update-Server geladen werden: Datei nicht vorhanden", "",
         false},
        {"wrong password", "2.0.0\r\n1001\r\n", "wrong", 0,
         "Die Datei setup_VIRN.ID konnte nicht vom Update-Server geladen werden: Anmeldung abgelehnt", "",
         false},
        {"server stopped", "2.0.0\r\n1001\r\n", LocalFtpServer::password, refused,
         "Der Rechner zur Zeit kein Internet-Zugang hat", "", false},
        {"server never greets", "2.0.0\r\n1001\r\n", LocalFtpServer::password, silent.port(),
         "Die Datei setup_VIRN.ID konnte nicht vom Update-Server geladen werden: Zeitüberschreitung", "",
         false},
    };
    int connections = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.versionFile)
            writeVersionFile(c.versionFile);
        else
            fs::remove(updateServer.versionFile());
        app.settings().updatePassword = c.password;
        app.settings().updatePort = c.port ? c.port : server->port();
        // 1 s where the server never greets; the default else (a wrong password takes about 3 s)
        w().versionFileLimits.timeouts = {};
        // Cannot match the rows that use the FTP server, because their port is 0 in the table.
        // Without the shorter limit the silent row would wait for the full default time.
        if (c.port == silent.port()) w().versionFileLimits.timeouts.connect = 1s;
        // Starts the row with no messages and with hint and Close hidden, so that finding them
        // afterwards proves this click produced them.
        host.messages.clear();
        w().get<ui::Label>("L_Hinweis").hide();
        w().get<ui::Button>("BitBtn_Close").hide();
        w().get<ui::Button>("BitBtn_Prufen").click();

        if (*c.messagePart) {
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_NE(messages()[0].text.find(c.messagePart), std::string::npos) << messages()[0].text;
            EXPECT_EQ(messages()[0].icon, ui::MessageIcon::Error);
        } else {
            // The text after << is evaluated only when the expectation fails, and then there is a
            // first message to read.
            EXPECT_TRUE(messages().empty()) << messages()[0].text;
        }
        EXPECT_TRUE(host.exceptions.empty());
        EXPECT_EQ(w().get<ui::Label>("L_Hinweis").visible(), *c.hint != 0);
        if (*c.hint) {
            EXPECT_EQ(w().get<ui::Label>("L_Hinweis").caption(), c.hint);
        }
        EXPECT_EQ(w().get<ui::Button>("BitBtn_Download").visible(), c.download);
        EXPECT_FALSE(w().get<ui::Button>("BitBtn_Install").visible());
        // Close is expected after an offered download and after a failed transfer, but not where
        // the connectivity test already refused. For "equal" and "older" the row makes no
        // statement about the button.
        if (c.download || (*c.messagePart && c.port != refused)) {
            EXPECT_TRUE(w().get<ui::Button>("BitBtn_Close").visible());
        }
        // The first seven rows use the server's port, so the expected count climbs 2, 4, 6 up to
        // 14. It stays at 14 for the refused and the silent port, which shows that those rows did
        // not touch this server.
        if (c.port == 0) connections += 2; // the connectivity test's and the transfer's
        EXPECT_EQ(server->connectionsSettled(), std::make_pair(connections, connections));
    }
}

TEST_F(UpdateWindowForm, ASignedInstallerArrivesWholeAndInstallIsOffered) {
    // A server that sends 3 MB a second: the transfer lasts about two seconds, so the screen gets
    // its turns while the gauge moves however busy the machine is.
    LocalUpdateServer throttled(FtpServerOptions{DataMode::Throttled, 3000000});
    // Replaces the connection made in SetUp, so both clicks below go to the slow server. Its
    // installer has to be put there separately.
    throttled.connect(app, updates.str() + "/");
    const std::string bytes = installerBytes(kInstallerSize);
    throttled.putSignedInstaller(bytes);
    std::vector<std::int64_t> seenWhilePainting;
    host.duringTransfer = [&] { seenWhilePainting.push_back(w().DownloadGaugeShown().progress); };
    w().get<ui::Button>("BitBtn_Prufen").click();
    ASSERT_TRUE(w().get<ui::Button>("BitBtn_Download").visible());
    w().get<ui::Button>("BitBtn_Download").click();

    EXPECT_TRUE(messages().empty()) << messages()[0].text;
    // the gauge's maximum is the size the server gave, and it was reached
    EXPECT_EQ(w().DownloadGaugeShown().maximum, 6000000);
    EXPECT_EQ(w().DownloadGaugeShown().progress, 6000000);
    EXPECT_TRUE(w().DownloadGaugeShown().visible);
    EXPECT_EQ(readText(installerPath()), bytes);
    // Exactly one name means that neither a temporary file nor the signature stays behind in the
    // update folder.
    EXPECT_EQ(updateFolderFiles(), std::vector<std::string>{"setup_VIRN.exe"});
    // The downloaded file is started directly as a program, which needs the execute permission for
    // its owner.
    EXPECT_NE(fs::status(installerPath()).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_TRUE(w().get<ui::Button>("BitBtn_Install").visible());
    EXPECT_TRUE(w().get<ui::Button>("BitBtn_Close").visible());
    EXPECT_FALSE(w().get<ui::Button>("BitBtn_Download").visible());
    // Install takes the place of the hidden Download button, so both must have the same top
    // position.
    EXPECT_EQ(w().get<ui::Button>("BitBtn_Install").top(), w().get<ui::Button>("BitBtn_Download").top());
    // The screen had its turn while the gauge moved: it painted the gauge at more than one
    // position between empty and full.
    std::sort(seenWhilePainting.begin(), seenWhilePainting.end());
    // std::unique drops only neighbouring duplicates, hence the sort before it. Turns at 0, 500,
    // 500 and 6000000 would leave a single position in between, one short of the two required.
    seenWhilePainting.erase(std::unique(seenWhilePainting.begin(), seenWhilePainting.end()),
                            seenWhilePainting.end());
    const auto between = std::count_if(seenWhilePainting.begin(), seenWhilePainting.end(),
                                       [](std::int64_t p) { return p > 0 && p < 6000000; });
    EXPECT_GE(between, 2) << seenWhilePainting.size() << " positions painted";
    EXPECT_EQ(throttled.ftp().connectionsSettled().first, throttled.ftp().connectionsSettled().second);
}

TEST_F(UpdateWindowForm, DownloadFailuresLeaveNoFileAndOfferNoInstall) {
    const std::string bytes = installerBytes(100000);
    // Signs correctly but with a key of its own, so the first row fails for the key alone and not
    // for a malformed signature.
    TestSigner stranger;
    struct Case {
        const char* name;
        std::string signature; // "" : none on the server
        std::string folder;    // the update folder setting
        const char* messagePart;
    };
    const std::string good = updates.str() + "/";
    // The first three rows vary the signature with a good folder, the last two vary the folder
    // with a good signature, so each failure has one cause. In the second row the key is right,
    // but the signature covers 100001 bytes instead of 100000.
    const Case cases[] = {
        {"signed with another key", stranger.sign(bytes), good,
         "Die Datei setup_VIRN.exe wurde nicht gespeichert: ihre Signatur fehlt oder ist ungültig."},
        {"signature of other bytes", signer.sign(bytes + "x"), good, "ihre Signatur fehlt oder ist ungültig"},
        {"no signature on the server", "", good, "ihre Signatur fehlt oder ist ungültig"},
        {"update folder missing", signer.sign(bytes), updates.str() + "/none/",
         "ist kein vorhandener Ordner mit vollständigem Pfad"},
        {"update folder relative", signer.sign(bytes), "Update/", "Der Update-Ordner Update/ ist kein"},
    };
    // One check is enough for all rows, as the build numbers it read stay in the window.
    w().get<ui::Button>("BitBtn_Prufen").click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putInstaller(bytes, c.signature);
        app.settings().updateFolder = c.folder;
        host.messages.clear();
        // Shows the button again so that each row starts from an offered download, whatever the
        // previous failure did to it.
        w().get<ui::Button>("BitBtn_Download").show();
        w().get<ui::Button>("BitBtn_Download").click();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_NE(messages()[0].text.find(c.messagePart), std::string::npos) << messages()[0].text;
        EXPECT_TRUE(updateFolderFiles().empty());
        EXPECT_TRUE(w().get<ui::Button>("BitBtn_Close").visible());
        EXPECT_FALSE(w().get<ui::Button>("BitBtn_Install").visible());
        // With no saved path remembered, a refused download leaves nothing that Install could
        // start.
        EXPECT_TRUE(w().savedInstaller().empty());
        EXPECT_TRUE(host.exceptions.empty());
    }
    // The relative setting "Update/" would resolve against the working directory of the test, so
    // this makes sure no such folder was created there.
    EXPECT_FALSE(fs::exists("Update"));
}

TEST_F(UpdateWindowForm, ASecondTransferMeanwhileIsRefused) {
    const std::string bytes = installerBytes(kInstallerSize);
    putInstaller(bytes, signer.sign(bytes));
    w().get<ui::Button>("BitBtn_Prufen").click();
    bool tried = false;
    // Set after the check, so the transfer it interrupts is the installer's and not the version
    // file's.
    host.duringTransfer = [&] {
        if (tried || !w().runner().busy()) return;
        // Set before the click because the click may itself let the screen paint and enter this
        // step again. That would add further clicks and break the count of one message.
        tried = true;
        w().get<ui::Button>("BitBtn_Download").click(); // a click that reached the window all the same
    };
    w().get<ui::Button>("BitBtn_Download").click();
    ASSERT_TRUE(tried);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].text.find("eine andere Übertragung läuft noch"), std::string::npos);
    // the first transfer went on to its end
    EXPECT_EQ(readText(installerPath()), bytes);
    EXPECT_TRUE(w().get<ui::Button>("BitBtn_Install").visible());
}

TEST_F(UpdateWindowForm, InstallStartsTheVerifiedFileAloneAndQuitsOnlyAfterAStart) {
    const std::string bytes = installerBytes(50000);
    downloadSigned(bytes);
    // The window must be visible first, or the later checks that it stays open after a failed
    // start and closes after a good one would prove nothing.
    w().show();

    launcher.starts = false;
    w().get<ui::Button>("BitBtn_Install").click();
    ASSERT_EQ(launcher.calls.size(), 1u);
    // The argument list holds the path and nothing else, so the installer is started without
    // parameters.
    EXPECT_EQ(launcher.calls[0], std::vector<std::string>{installerPath().string()});
    EXPECT_EQ(host.quitRequests, 0);
    EXPECT_TRUE(w().visible());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].text.find("konnte nicht gestartet werden: Permission denied"), std::string::npos);

    launcher.starts = true;
    // Clicks again without a new download: a failed start keeps the saved file usable. The count
    // goes from 1 to 2 while the quit requests go from 0 to 1.
    w().get<ui::Button>("BitBtn_Install").click();
    EXPECT_EQ(launcher.calls.size(), 2u);
    EXPECT_EQ(host.quitRequests, 1);
    EXPECT_FALSE(w().visible());
}

TEST_F(UpdateWindowForm, AnInstallerChangedAfterTheDownloadIsNotStarted) {
    const std::string bytes = installerBytes(50000);
    downloadSigned(bytes);
    // Keeps the length at 50000 bytes and replaces only the last one, so comparing sizes would not
    // notice; the content itself has to be examined again before the start.
    writeText(installerPath(), bytes.substr(0, 49999) + "!");
    w().get<ui::Button>("BitBtn_Install").click();
    EXPECT_TRUE(launcher.calls.empty());
    EXPECT_EQ(host.quitRequests, 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].text.find("wurde nach dem Herunterladen verändert"), std::string::npos);
}

TEST_F(UpdateWindowForm, ASignedScriptFromTheServerRunsForReal) {
    const fs::path marker = updates.path() / "marker";
    // The first line lets the system run the file directly through the shell. The single quotes
    // keep the marker's path in one piece should it contain blanks.
    const std::string script = "#!/bin/sh\necho installed > '" + marker.string() + "'\n";
    putInstaller(script, signer.sign(script));
    net::SpawnLauncher real;
    w().launcher = &real;
    w().get<ui::Button>("BitBtn_Prufen").click();
    w().get<ui::Button>("BitBtn_Download").click();
    w().get<ui::Button>("BitBtn_Install").click();
    ASSERT_EQ(host.quitRequests, 1) << (messages().empty() ? "" : messages()[0].text);
    // Waits for the script to end before the marker is read, as the launcher does not wait for it.
    // The process id is meaningful only after a successful start, which the quit request above
    // confirms.
    ASSERT_EQ(::waitpid(real.lastPid(), nullptr, 0), real.lastPid());
    EXPECT_EQ(readText(marker), "installed\n");
}

TEST_F(UpdateWindowForm, ConnectivityTestInEveryLanguage) {
    SilentListener listener;
    app.settings().updatePort = listener.port();
    // The listener never sends a greeting, so an accepted connection alone is enough for the
    // result 0. A refused one gives 1 and a box.
    EXPECT_EQ(CheckInternetConnection(app), 0);
    EXPECT_TRUE(messages().empty());

    app.settings().updatePort = closedPort();
    const char* expected[] = {"Der Rechner zur Zeit kein Internet-Zugang hat",
                              "The computer currently has no Internet access", "计算机当前无法访问互联网。",
                              "L’ordinateur n’a actuellement pas accès à internet"};
    for (int l = 0; l < 4; ++l) {
        SCOPED_TRACE(l);
        // Changes the texts of the running app in place, so the next call already speaks the new
        // language: 0 German, 1 English, 2 Chinese, 3 French.
        applyLanguageIndex(l, app.texts(), app.model().input, app.settings().firmaNom);
        host.messages.clear();
        EXPECT_EQ(CheckInternetConnection(app), 1);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, expected[l]);
        EXPECT_EQ(messages()[0].caption, "Qorvane");
        EXPECT_EQ(messages()[0].icon, ui::MessageIcon::Error);
    }
}

// Without the network module (a program folder it is missing from) the check, the download and the
// start-up's connectivity test fail with the box that names it; no transfer starts and no file is
// written.
TEST_F(UpdateWindowForm, WithoutTheNetworkModuleEveryNetworkUseIsToldWithTheReason) {
    // The subfolder "program" is never created, which is why the reason in the message is a
    // missing file.
    const std::string modulePath = updates.str() + "/program/" + net::kNetworkModuleFileName;
    net::ModuleNetwork missing(modulePath);
    w().network = &missing;
    const std::string noAccess = "The computer currently has no Internet access (the network module " +
                                 modulePath + " could not be loaded: the file is missing)";
    applyLanguageIndex(1, app.texts(), app.model().input, app.settings().firmaNom);

    EXPECT_EQ(CheckInternetConnection(app), 1);
    w().get<ui::Button>("BitBtn_Prufen").click();
    EXPECT_FALSE(w().get<ui::Label>("L_Hinweis").visible());
    // The failed check could not read any builds, so they are set by hand. With 1001 against 1000
    // a newer version is at hand, and the missing module is what stops the download.
    w().serverBuildNumber = 1001;
    w().ownBuildNumber = 1000;
    w().get<ui::Button>("BitBtn_Download").click();
    EXPECT_FALSE(w().get<ui::Button>("BitBtn_Install").visible());
    // One box for each of the three uses: the connectivity test, the check and the download.
    ASSERT_EQ(messages().size(), 3u);
    for (const auto& message : messages()) {
        EXPECT_EQ(message.text, noAccess);
        EXPECT_EQ(message.icon, ui::MessageIcon::Error);
    }
    EXPECT_TRUE(updateFolderFiles().empty());

    // a transfer asked for without the test first names the file and the reason
    const net::TransferResult r = w().FetchFromServer(kUpdateVersionFilePath, false, w().versionFileLimits);
    EXPECT_EQ(
        w().transferFailureText("setup_VIRN.ID", r),
        " The file setup_VIRN.ID could not be loaded from the update server: transfer error (the network "
        "module " +
            modulePath + " could not be loaded: the file is missing)");
}

TEST_F(UpdateWindowForm, TransferMessagesNameFileAndCauseInTheCurrentLanguage) {
    fs::remove(updateServer.versionFile());
    const char* expected[] = {
        " Die Datei setup_VIRN.ID konnte nicht vom Update-Server geladen werden: Datei nicht vorhanden",
        " The file setup_VIRN.ID could not be loaded from the update server: file not found",
        "无法从更新服务器下载文件 setup_VIRN.ID：文件不存在",
        (" Le fichier setup_VIRN.ID n'a pas pu être chargé depuis le serveur de mise à jour : fichier "
         "introuvable")};
    for (int l = 0; l < 4; ++l) {
        SCOPED_TRACE(l);
        applyLanguageIndex(l, app.texts(), app.model().input, app.settings().firmaNom);
        host.messages.clear();
        w().get<ui::Button>("BitBtn_Prufen").click();
        ASSERT_EQ(messages().size(), 1u);
        // the client library's own words follow in brackets
        EXPECT_EQ(messages()[0].text.rfind(expected[l], 0), 0u) << messages()[0].text;
    }
}

TEST_F(UpdateWindowForm, TheStartUpCheckReadsTheVersionsAndEndsAtItsOwnConnectTimeOut) {
    EXPECT_EQ(w().startupTimeouts.connect, 5s);
    // the whole check is bounded by the version file's limit of the build settings
    EXPECT_EQ(w().startupTimeouts.total,
              buildsettings::transferLimit(buildsettings::ServerFile::VersionFile).time);
    EXPECT_EQ(w().versionFileLimits.timeouts.total, w().startupTimeouts.total);
    std::string failure;
    // Unlike the Prufen button, this call shows no box: it returns false and hands the reason back
    // in failure.
    ASSERT_TRUE(w().StartupVersionCheck(failure)) << failure;
    EXPECT_EQ(w().serverBuildNumber, 1001);
    EXPECT_EQ(w().ownBuildNumber, 1000);
    EXPECT_EQ(w().get<ui::Label>("L_NVer").caption(), "2.0.0");
    EXPECT_EQ(w().DownloadGaugeShown().progress, 0); // the gauge follows the window's own transfers only

    SilentListener silent;
    app.settings().updatePort = silent.port();
    // Cuts the default of 5 s to keep the test short. The server accepts the connection but never
    // greets, so the connect limit has to cover the wait for the greeting as well.
    w().startupTimeouts.connect = 1s;
    EXPECT_FALSE(w().StartupVersionCheck(failure));
    EXPECT_NE(failure.find("Zeitüberschreitung"), std::string::npos) << failure;
    EXPECT_TRUE(messages().empty()); // the caller shows it
}

TEST(UpdateHelpers, VersionLinesSplitAtCrLfOrLf) {
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb"), (std::vector<std::string>{"a", "b"}));
    // An empty line in the middle is kept as an entry, so later lines keep their numbers, while
    // the break at the end of the text adds none.
    EXPECT_EQ(splitLines("a\r\n\r\nc"), (std::vector<std::string>{"a", "", "c"}));
    const struct {
        const char* text;
        bool ok;
        int32_t value;
    } numbers[] = {{"1001", true, 1001},      {" 1001 ", true, 1001}, {"-3", true, -3},
                   {"abc", false, 0},         {"12a", false, 0},      {"", false, 0},
                   {"99999999999", false, 0}, {"1.5", false, 0}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.text);
        int32_t v = 0;
        EXPECT_EQ(parseBuildNumber(n.text, v), n.ok);
        // After a failed parse the content of v is left open, so the value is compared only on
        // success.
        if (n.ok) {
            EXPECT_EQ(v, n.value);
        }
    }
}
