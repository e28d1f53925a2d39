#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "app/AppUpdate.h"
#include "app/Form_Uber.h"
#include "app/Form_Update.h"
#include "model/Document.h"
#include "support/LocalUpdateServer.h"

using namespace testsupport;
using namespace std::chrono_literals;

namespace {

// The program's update wiring (the connectivity test, the start-up check through the update
// window, the update window shown modally, the failure box) against a real local FTP server;
// the project storage and drawings are recording stand-ins, so the log shows whether start-up
// went on to the command-line project.
struct UpdatingApp : AppFixture {
    LocalUpdateServer server;
    TempFolder updates{"update_folder"};

    UpdatingApp() {
        AppServices& s = app->services();
        s.updateWindow = &app->update();
        s.updateSource = &app->update();
        window().versionInfo = [](const std::string& key) { return key == "Comments" ? "1000" : "1.9.0"; };
        app->setCommandLine({"/tmp/Site.qor"});
    }
    TFormUpdate& window() { return app->window<TFormUpdate>(); }
    // German, brand 1, the update account of the local server on the given port.
    void writeSettings(int port) {
        std::ofstream(settingsPath())
            << "[Language]\nLanguage=0\n[Skin]\nSkinN=2\nSkin=Qorvane_Standard\n"
            << "[Standard]\nHintEnab=1\nFirma_Nom=1\nQOR_ETA=1\n"
            << "[SavePfad]\nUpdate_Pfad=" << updates.str() << "/\n"
            << "[Update]\nHost=127.0.0.1\nPort=" << port << "\nUser=" << LocalFtpServer::user
            << "\nPassword=" << LocalFtpServer::password << "\n";
    }
    // Steps 10 and 11 of the start-up ran.
    void expectStartUpWentOn() {
        EXPECT_EQ(log.count("open /tmp/Site.qor"), 1);
        EXPECT_FALSE(app->mainWindow().get<ui::Panel>("Panel_Group_Blink_Aus").visible());
    }
};

} // namespace

TEST(UpdateStartup, ANewerBuildOnTheServerShowsTheUpdateWindowModally) {
    UpdatingApp f;
    f.writeSettings(f.server.ftp().port());
    // the server offers 2.0.0 build 1001; the program is build 1000
    bool downloadOffered = false;
    std::string hint;
    f.host.modalAnswers.push_back([&](ui::Form& form) {
        auto& w = dynamic_cast<TFormUpdate&>(form);
        downloadOffered = w.get<ui::Button>("BitBtn_Download").visible();
        hint = w.get<ui::Label>("L_Hinweis").caption();
        return ui::ModalResult::Cancel;
    });
    f.start();
    EXPECT_EQ(f.host.modalForms, std::vector<std::string>{"FormUpdate"});
    EXPECT_TRUE(downloadOffered);
    EXPECT_NE(hint.find("2.0.0"), std::string::npos) << hint;
    EXPECT_EQ(f.window().serverBuildNumber, 1001);
    EXPECT_EQ(f.window().ownBuildNumber, 1000);
    EXPECT_TRUE(f.host.messages.empty());
    f.expectStartUpWentOn();
}

TEST(UpdateStartup, AnEqualOrOlderServerBuildShowsNothing) {
    for (const char* versionFile : {"1.9.0\r\n1000\r\n", "1.8.0\n999\n"}) {
        SCOPED_TRACE(versionFile);
        UpdatingApp f;
        f.server.writeVersionFile(versionFile);
        f.writeSettings(f.server.ftp().port());
        f.start();
        EXPECT_TRUE(f.host.modalForms.empty());
        EXPECT_TRUE(f.host.messages.empty());
        f.expectStartUpWentOn();
    }
}

// A check that fails is told once, in an error box captioned "Qorvane" naming the file, and the
// start-up goes on; an unreachable server is told by the connectivity test instead.
TEST(UpdateStartup, AFailingCheckIsToldAndStartUpGoesOn) {
    struct Case {
        const char* name;
        const char* versionFile; // nullptr: no version file on the server
        int portKind; // 0 the FTP server, 1 a closed port, 2 a server that never greets, 3 the FTP server
                      // with the network module missing from the program's folder
        const char* expectedText;
    };
    const Case cases[] = {
        {"line 2 no number", "2.0.0\nabc\n", 0, "setup_VIRN.ID"},
        {"version file missing", nullptr, 0, "setup_VIRN.ID"},
        {"silent server", "2.0.0\n1001\n", 2, "Zeitüberschreitung"},
        {"closed port", "2.0.0\n1001\n", 1, ""},
        {"network module missing", "2.0.0\n1001\n", 3, "/nowhere/libqorvane_net.so could not be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdatingApp f;
        net::ModuleNetwork missing("/nowhere/libqorvane_net.so");
        if (c.portKind == 3) f.window().network = &missing;
        if (c.versionFile)
            f.server.writeVersionFile(c.versionFile);
        else
            fs::remove(f.server.versionFile());
        std::unique_ptr<SilentListener> silent;
        int port = f.server.ftp().port();
        if (c.portKind == 1) {
            port = SilentListener().port(); // closed again at once
        } else if (c.portKind == 2) {
            silent = std::make_unique<SilentListener>();
            port = silent->port();
            f.window().startupTimeouts.connect = 1s;
        }
        f.writeSettings(port);
        f.start();
        EXPECT_TRUE(f.host.modalForms.empty());
        ASSERT_EQ(f.host.messages.size(), 1u);
        const auto& message = f.host.messages[0];
        EXPECT_EQ(message.caption, "Qorvane");
        EXPECT_EQ(message.icon, ui::MessageIcon::Error);
        if (c.portKind == 1) {
            EXPECT_EQ(message.text, f.app->texts().text("TFormUpdate", "msgNoInternetAccess"));
        } else {
            EXPECT_NE(message.text.find(c.expectedText), std::string::npos) << message.text;
        }
        f.expectStartUpWentOn();
    }
}

namespace {

// The program's update window, with what it is asked noted in the start-up's log: the window's
// visibility and the screen's turns so far when the check's outcome is told.
struct NotingUpdateWindow : UpdateWindow {
    NotingUpdateWindow(UpdatingApp& f) : f(f) {}
    UpdatingApp& f;
    bool ConnectivityTest() override { return f.app->update().ConnectivityTest(); }
    void ShowUpdate(const std::string& v, int server, int own) override {
        f.app->update().ShowUpdate(v, server, own);
    }
    void ShowCheckFailure(const std::string& message) override {
        f.log.add("ShowCheckFailure");
        mainWindowShown = f.app->mainWindow().visible();
        turnsBefore = f.host.processMessagesCalls;
        f.app->update().ShowCheckFailure(message);
    }
    bool mainWindowShown = false;
    int turnsBefore = 0;
};

} // namespace

// A server that trickles the version file holds the start-up no longer than the version file's
// time limit: the main window is shown and the screen paints while the check waits, the failure is
// told with its reason, and the command-line project opens after it.
TEST(UpdateStartup, ATricklingServerHoldsTheStartUpNoLongerThanTheVersionFilesLimit) {
    UpdatingApp f;
    LocalUpdateServer slow({DataMode::Throttled, 256, true});
    slow.writeVersionFile("2.0.0\r\n1001\r\n" + std::string(8000, ' ')); // half a minute's worth
    NotingUpdateWindow noting(f);
    f.app->services().updateWindow = &noting;
    net::FtpTimeouts& limits = f.window().startupTimeouts;
    limits.lowSpeed = 60s;
    limits.response = 60s;
    limits.total = 1s;
    f.writeSettings(slow.ftp().port());
    f.start();
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_NE(f.host.messages[0].text.find("setup_VIRN.ID konnte nicht vom Update-Server geladen werden: die "
                                           "Übertragung hat ihre Zeitgrenze von 1 s überschritten"),
              std::string::npos)
        << f.host.messages[0].text;
    EXPECT_TRUE(noting.mainWindowShown);
    EXPECT_GT(noting.turnsBefore, 5);
    const auto& calls = f.log.calls;
    const auto told = std::find(calls.begin(), calls.end(), "ShowCheckFailure");
    const auto opened = std::find(calls.begin(), calls.end(), "open /tmp/Site.qor");
    ASSERT_NE(told, calls.end());
    EXPECT_LT(told, opened);
    EXPECT_TRUE(f.host.modalForms.empty());
    f.expectStartUpWentOn();
}

// The about box's links open only when the update server's host takes a connection.
TEST(UpdateStartup, AboutBoxLinksFollowTheConnectivityTest) {
    for (bool reachable : {true, false}) {
        SCOPED_TRACE(reachable);
        UpdatingApp f;
        f.app->settings().updateHost = "127.0.0.1";
        f.app->settings().updatePort = reachable ? f.server.ftp().port() : SilentListener().port();
        f.app->window<TFormUber>().get<ui::Label>("Label20").click();
        EXPECT_EQ(f.log.has("OpenUrl https://www.qorvane.example"), reachable);
        EXPECT_EQ(f.host.messages.size(), reachable ? 0u : 1u);
    }
}
