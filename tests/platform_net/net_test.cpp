#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/net/Connectivity.h"
#include "platform/net/FtpTransfer.h"
#include "platform/net/ProcessLauncher.h"
#include "platform/net/SignatureCheck.h"
#include "platform/net/TransferRunner.h"
#include "support/LocalFtpServer.h"
#include "support/TestSigner.h"

using namespace testsupport;
using namespace std::chrono_literals;

namespace {

// Bytes that show any loss: every byte value, CR LF and NUL among them.
std::string binaryContent(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * 7919u + (i >> 8)) & 0xFF);
    return s;
}

class Ftp : public ::testing::Test {
protected:
    void SetUp() override {
        writeText(root.path() / "vel-dor/DownloadUpdate/VIRN/setup_VIRN.ID", "2.1.0\r\n1200\r\n");
        writeText(root.path() / "vel-dor/Documents/big.bin", binaryContent(300000));
        writeText(root.path() / "vel-dor/Documents/empty.pdf", "");
        server = std::make_unique<LocalFtpServer>(root.path());
    }
    net::FtpAccount account(const std::string& password = LocalFtpServer::password) const {
        return {"127.0.0.1", server->port(), LocalFtpServer::user, password};
    }
    TempFolder root{"ftproot"};
    std::unique_ptr<LocalFtpServer> server;
};

} // namespace

TEST(ServerPath, EmptyPartsAreDroppedAndTheRestJoinedRelative) {
    const struct {
        const char* given;
        const char* expected;
    } cases[] = {
        {"//vel-dor//DownloadUpdate//VIRN//setup_VIRN.ID", "vel-dor/DownloadUpdate/VIRN/setup_VIRN.ID"},
        {"/a/b", "a/b"},
        {"a", "a"},
        {"///", ""},
        {"//x y//z#1", "x y/z#1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(net::normaliseServerPath(c.given), c.expected);
    }
}

TEST_F(Ftp, FetchesTheFileByteExactWithTheServersSizeAndProgressToTheEnd) {
    std::int64_t total = -2, last = 0;
    int works = 0, ends = 0;
    net::TransferEvents ev;
    ev.begin = [&](std::int64_t t) { total = t; };
    ev.work = [&](std::int64_t d) {
        EXPECT_GT(d, last);
        last = d;
        ++works;
    };
    ev.end = [&] { ++ends; };
    const net::TransferResult r = net::fetchFile(account(), "//vel-dor//Documents//big.bin", {}, ev);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.data, binaryContent(300000));
    EXPECT_EQ(total, 300000);
    EXPECT_EQ(last, 300000);
    EXPECT_GT(works, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(server->connectionsSettled(), std::make_pair(1, 1));
}

TEST_F(Ftp, AnEmptyFileBeginsAndEndsWithNothing) {
    std::int64_t total = -2;
    int ends = 0;
    net::TransferEvents ev;
    ev.begin = [&](std::int64_t t) { total = t; };
    ev.end = [&] { ++ends; };
    const net::TransferResult r = net::fetchFile(account(), "//vel-dor//Documents//empty.pdf", {}, ev);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_TRUE(r.data.empty());
    EXPECT_EQ(total, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Ftp, FailuresComeBackAsKindsWithTheClientsTextAndTheConnectionClosed) {
    SilentListener silent;
    const int refused = closedPort();
    // The connection phase (greeting and login) has the connect time-out: 1 s where the server
    // never greets; the default elsewhere, as pyftpdlib answers a wrong password after about 3 s.
    net::FtpTimeouts quick;
    quick.connect = 1s;
    const struct {
        const char* name;
        net::FtpAccount account;
        const char* path;
        net::TransferError expected;
        bool reachesServer;
    } cases[] = {
        {"missing file", account(), "//vel-dor//Documents//none.pdf", net::TransferError::FileMissing, true},
        {"missing folder", account(), "//nowhere//setup_VIRN.ID", net::TransferError::FileMissing, true},
        {"wrong password", account("wrong"), "//vel-dor//Documents//big.bin",
         net::TransferError::LoginRefused, true},
        {"nobody listening", {"127.0.0.1", refused, "u", "p"}, "a", net::TransferError::NoConnection, false},
        {"server never greets",
         {"127.0.0.1", silent.port(), "u", "p"},
         "a",
         net::TransferError::TimedOut,
         false},
    };
    int connections = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ends = 0;
        net::TransferEvents ev;
        ev.end = [&] { ++ends; };
        const bool silentServer = c.expected == net::TransferError::TimedOut;
        const net::TransferResult r =
            net::fetchFile(c.account, c.path, silentServer ? quick : net::FtpTimeouts{}, ev);
        EXPECT_EQ(r.error, c.expected) << r.message;
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(r.data.empty());
        EXPECT_EQ(ends, 0);
        if (c.reachesServer) ++connections;
        EXPECT_EQ(server->connectionsSettled(), std::make_pair(connections, connections));
    }
}

TEST(Connectivity, AListenerIsReachableAClosedPortIsNot) {
    SilentListener silent; // takes the connection without a greeting: reachable all the same
    EXPECT_TRUE(net::canConnect("127.0.0.1", silent.port(), 1s));
    EXPECT_FALSE(net::canConnect("127.0.0.1", closedPort(), 1s));
    EXPECT_FALSE(net::canConnect("host.invalid", 21, 1s));
}

TEST(Signature, OnlyTheSignersSignatureOfTheSameBytesVerifies) {
    TestSigner signer, other;
    const std::string data = binaryContent(10000);
    const std::string sig = signer.sign(data);
    ASSERT_EQ(sig.size(), net::signatureSize);
    std::string changed = data;
    changed[5000] ^= 1;
    std::string badSig = sig;
    badSig[0] ^= 1;
    const struct {
        const char* name;
        std::string data, sig, key;
        bool valid;
    } cases[] = {
        {"genuine", data, sig, signer.publicKeyPem(), true},
        {"one bit of the file changed", changed, sig, signer.publicKeyPem(), false},
        {"one bit of the signature changed", data, badSig, signer.publicKeyPem(), false},
        {"another key", data, sig, other.publicKeyPem(), false},
        {"signature cut short", data, sig.substr(0, 63), signer.publicKeyPem(), false},
        {"no signature", data, "", signer.publicKeyPem(), false},
        {"key not PEM", data, sig, "not a key", false},
        {"no key", data, sig, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(net::verifySignature(c.data, c.sig, c.key), c.valid);
    }
}

TEST(Launcher, StartsFromTheArgumentVectorWithoutAShell) {
    TempFolder dir("launch");
    const fs::path script = dir.path() / "write marker.sh";
    const fs::path marker = dir.path() / "marker";
    writeText(script, "#!/bin/sh\necho \"$1\" > \"" + marker.string() + "\"\n");
    ::chmod(script.c_str(), 0755);
    net::SpawnLauncher launcher;
    std::string error;
    // A shell would split or expand this argument; the program must see it as one.
    ASSERT_TRUE(launcher.launch({script.string(), "a b; $(touch x)"}, error)) << error;
    EXPECT_TRUE(error.empty());
    int status = 0;
    ASSERT_EQ(::waitpid(launcher.lastPid(), &status, 0), launcher.lastPid());
    EXPECT_EQ(readText(marker), "a b; $(touch x)\n");
    EXPECT_FALSE(fs::exists(dir.path() / "x"));

    const fs::path plain = dir.path() / "not executable";
    writeText(plain, "#!/bin/sh\n");
    for (const std::string& missing : {(dir.path() / "none").string(), plain.string(), std::string()}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(launcher.launch({missing}, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Runner, EventsReachTheCallingThreadEachFollowedByProcessMessages) {
    const auto caller = std::this_thread::get_id();
    int pumps = 0, events = 0;
    std::vector<int> pumpsAfterEvent;
    net::TransferRunner runner([&] { ++pumps; });
    net::TransferEvents ev;
    ev.begin = [&](std::int64_t) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        ++events;
        pumpsAfterEvent.push_back(pumps);
    };
    ev.work = ev.begin;
    ev.end = [&] {
        ++events;
        pumpsAfterEvent.push_back(pumps);
    };
    const net::TransferResult r = runner.run(
        [&](const net::TransferEvents& posted) {
            EXPECT_NE(std::this_thread::get_id(), caller);
            posted.begin(30);
            for (int i = 1; i <= 30; ++i) {
                posted.work(i);
                std::this_thread::sleep_for(1ms);
            }
            posted.end();
            return net::TransferResult{net::TransferError::None, {}, "data"};
        },
        ev);
    EXPECT_EQ(r.data, "data");
    EXPECT_EQ(events, 32);
    // Between two events the screen had its turn at least once.
    for (size_t i = 1; i < pumpsAfterEvent.size(); ++i)
        EXPECT_GT(pumpsAfterEvent[i], pumpsAfterEvent[i - 1]) << i;
    EXPECT_GE(pumps, events);
    EXPECT_FALSE(runner.busy());
}

TEST(Runner, ASecondTransferMeanwhileIsRefusedAndTheFirstGoesOn) {
    net::TransferResult second;
    bool asked = false;
    net::TransferRunner* self = nullptr;
    net::TransferRunner runner([&] {
        if (asked) return;
        asked = true;
        second = self->run([](const net::TransferEvents&) { return net::TransferResult{}; }, {});
    });
    self = &runner;
    const net::TransferResult first = runner.run(
        [](const net::TransferEvents&) {
            std::this_thread::sleep_for(120ms);
            return net::TransferResult{net::TransferError::None, {}, "first"};
        },
        {});
    EXPECT_TRUE(asked);
    EXPECT_EQ(second.error, net::TransferError::Busy);
    EXPECT_EQ(first.data, "first");
}

TEST(Runner, AHandlersErrorIsThrownOnceTheTransferHasEnded) {
    bool finished = false;
    net::TransferRunner runner([] {});
    net::TransferEvents ev;
    ev.work = [](std::int64_t) { throw std::runtime_error("handler"); };
    EXPECT_THROW(runner.run(
                     [&](const net::TransferEvents& posted) {
                         posted.work(1);
                         std::this_thread::sleep_for(20ms);
                         finished = true;
                         return net::TransferResult{};
                     },
                     ev),
                 std::runtime_error);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(runner.busy());
}
