/*
 * Tests the network library's parts against real counterparts on this machine: a local FTP server,
 * listening sockets, the crypto library and child processes. The FTP tests share a fixture that
 * fills a folder and serves it, and they check data, events and connection counts after each
 * fetch. The signature tests hold the streamed check against the crypto library's own. The runner
 * tests cover the hand-over between a transfer on a worker thread and the event handlers on the
 * calling thread, including merged progress, a nested run and a throwing handler.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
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
    // As 7919 is odd, each full run of 256 positions takes every byte value once, and i >> 8
    // shifts each run by one: position 0 gives 0, position 256 gives 1. A lost, doubled or swapped
    // 256-byte block therefore shows. Sizes below 256 do not reach all values.
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * 7919u + (i >> 8)) & 0xFF);
    return s;
}

// Serves a fresh folder for each test. The files are written before the server starts, and
// account() gives the login that works unless a test passes another password.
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
    // Declared after root so that it is destroyed first, while the folder it serves still exists.
    std::unique_ptr<LocalFtpServer> server;
};

} // namespace

TEST(ServerPath, EmptyPartsAreDroppedAndTheRestJoinedRelative) {
    // Blanks and # come through unchanged, so no URL escaping happens at this stage, and a path of
    // slashes alone ends up empty.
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
        // Strictly greater, starting from 0: a repeated count fails, and so does a progress call
        // that reports no bytes.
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
    // The file has to arrive in several blocks, or the growth check above would prove nothing.
    EXPECT_GT(works, 1);
    EXPECT_EQ(ends, 1);
    // Both counts of the pair stand at one: a single fetch uses one connection and does not leave
    // it open.
    EXPECT_EQ(server->connectionsSettled(), std::make_pair(1, 1));
}

TEST_F(Ftp, AnEmptyFileBeginsAndEndsWithNothing) {
    // Starting from a value other than 0 shows that begin was really called; otherwise the
    // expected total of 0 would hold without it.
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
    // Stays in scope for the whole test, so its port still takes connections when the last case
    // runs.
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
    // Runs on across the cases because they share one server: it reads 1, 2 and 3 after the first
    // three, and stays at 3 for the two that never reach it.
    int connections = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ends = 0;
        net::TransferEvents ev;
        ev.end = [&] { ++ends; };
        // Only the silent-listener case expects a time-out, so the expected error also selects the
        // short limits.
        const bool silentServer = c.expected == net::TransferError::TimedOut;
        const net::TransferResult r =
            net::fetchFile(c.account, c.path, silentServer ? quick : net::FtpTimeouts{}, ev);
        EXPECT_EQ(r.error, c.expected) << r.message;
        EXPECT_FALSE(r.message.empty());
        EXPECT_TRUE(r.data.empty());
        // The end event belongs to success alone; a caller learns of a failure from the result.
        EXPECT_EQ(ends, 0);
        if (c.reachesServer) ++connections;
        EXPECT_EQ(server->connectionsSettled(), std::make_pair(connections, connections));
    }
}

TEST(Connectivity, AListenerIsReachableAClosedPortIsNot) {
    SilentListener silent; // takes the connection without a greeting: reachable all the same
    EXPECT_TRUE(net::canConnect("127.0.0.1", silent.port(), 1s));
    EXPECT_FALSE(net::canConnect("127.0.0.1", closedPort(), 1s));
    // The .invalid domain is reserved and never resolves, so this covers a failed name lookup,
    // which must give false like a refused connection.
    EXPECT_FALSE(net::canConnect("host.invalid", 21, 1s));
}

namespace {

// The crypto library's own one-shot Ed25519 verification, the reference for the streamed one.
bool referenceVerify(const std::string& data, const std::string& sig, const std::string& pem) {
    // The BIO reads straight from pem's memory without copying it, so pem has to outlive it. An
    // empty or malformed key yields no EVP_PKEY and ends in false below.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so the digest argument must stay null; naming one makes the
    // initialisation fail.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // The call gives 0 for a mismatch and may give a negative value for other errors, so only a
    // comparison with 1 turns both into false.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(sig.data()), sig.size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

// The second half of a signature (S) plus the group order L: the same point, but not in the
// one form a signature may take.
std::string withOrderAdded(std::string sig) {
    // Least significant byte first, the order in which a signature stores S, so the loop can add
    // from index 0 upwards.
    static const unsigned char order[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                            0xa2, 0xde, 0xf9, 0xde, 0x14, 0,    0,    0,    0,    0,    0,
                                            0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10};
    unsigned carry = 0;
    for (int i = 0; i < 32; ++i) {
        // The cast matters where char is signed, as a negative byte would become a huge unsigned
        // number. For example 0xFF + 0xED is 0x1EC: 0xEC is stored and 1 carried. S is below L, so
        // the sum fits in 32 bytes and the last carry is 0. The signature must hold at least 64
        // bytes.
        const unsigned sum = static_cast<unsigned char>(sig[32 + i]) + order[i] + carry;
        sig[32 + i] = static_cast<char>(sum & 0xFF);
        carry = sum >> 8;
    }
    return sig;
}

} // namespace

// The streamed check agrees with the crypto library's one-shot check on every case, whether the
// bytes come at once, in odd pieces or from a file.
TEST(Signature, OnlyTheSignersSignatureOfTheSameBytesVerifies) {
    TestSigner signer, other;
    const std::string data = binaryContent(100000);
    const std::string sig = signer.sign(data);
    ASSERT_EQ(sig.size(), net::signatureSize);
    std::string changed = data;
    changed[50000] ^= 1;
    std::string badR = sig, badS = sig;
    // Index 3 lies in the first 32 bytes, which hold R, and index 40 in the last 32, which hold S,
    // so each half is damaged on its own.
    badR[3] ^= 1;
    badS[40] ^= 1;
    const std::string pem = signer.publicKeyPem();
    const struct {
        const char* name;
        std::string data, sig, key;
        bool valid;
    } cases[] = {
        {"genuine", data, sig, pem, true},
        {"empty file, genuine", "", signer.sign(""), pem, true},
        {"one bit of the file changed", changed, sig, pem, false},
        {"one byte more", data + "x", sig, pem, false},
        {"one bit of R changed", data, badR, pem, false},
        {"one bit of S changed", data, badS, pem, false},
        {"S plus the group order", data, withOrderAdded(sig), pem, false},
        {"another key", data, sig, other.publicKeyPem(), false},
        {"signature cut short", data, sig.substr(0, 63), pem, false},
        {"no signature", data, "", pem, false},
        {"key not PEM", data, sig, "not a key", false},
        {"no key", data, sig, "", false},
    };
    TempFolder dir("signature");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference is checked against the table first, so a wrong expectation shows up here
        // and not as a fault of the streamed check.
        EXPECT_EQ(referenceVerify(c.data, c.sig, c.key), c.valid);
        EXPECT_EQ(net::verifySignature(c.data, c.sig, c.key), c.valid);
        net::SignatureVerifier pieces(c.sig, c.key);
        // The pieces are 1, 4, 13, 40 and so on bytes long, starting at 0, 1, 5, 18 and 58, so the
        // cuts fall at uneven places. min trims the last one: at 44281 of 100000 the step is
        // 88573, but 55719 bytes remain. Empty data gets no update call at all.
        for (size_t at = 0, step = 1; at < c.data.size(); at += step, step = step * 3 + 1)
            pieces.update(c.data.data() + at, std::min(step, c.data.size() - at));
        EXPECT_EQ(pieces.verify(), c.valid);
        EXPECT_FALSE(pieces.verify()); // a verifier answers once
        writeText(dir.path() / "file", c.data);
        EXPECT_EQ(net::verifyFileSignature((dir.path() / "file").string(), c.sig, c.key), c.valid);
    }
    // A file that cannot be opened counts as not verified, even with a genuine signature and key.
    EXPECT_FALSE(net::verifyFileSignature((dir.path() / "none").string(), sig, pem));

    // Random messages and single-bit changes anywhere in the signature: both checks agree.
    for (int round = 0; round < 64; ++round) {
        const std::string message = binaryContent(static_cast<size_t>(round * 37)) + std::to_string(round);
        const std::string good = signer.sign(message);
        std::string bad = good;
        // Round n flips bit n % 8 of byte n, so the 64 rounds touch each signature byte once:
        // round 9 flips bit 1 of byte 9.
        bad[static_cast<size_t>(round) % 64] ^= static_cast<char>(1 << (round % 8));
        EXPECT_TRUE(net::verifySignature(message, good, pem)) << round;
        EXPECT_EQ(net::verifySignature(message, bad, pem), referenceVerify(message, bad, pem)) << round;
        EXPECT_FALSE(net::verifySignature(message, bad, pem)) << round;
    }
}

TEST(Launcher, StartsFromTheArgumentVectorWithoutAShell) {
    TempFolder dir("launch");
    const fs::path script = dir.path() / "write marker.sh";
    const fs::path marker = dir.path() / "marker";
    // The script quotes $1, so its own shell does not split the argument either, and the marker
    // shows exactly what was passed.
    writeText(script, "#!/bin/sh\necho \"$1\" > \"" + marker.string() + "\"\n");
    ::chmod(script.c_str(), 0755);
    net::SpawnLauncher launcher;
    std::string error;
    // A shell would split or expand this argument; the program must see it as one.
    ASSERT_TRUE(launcher.launch({script.string(), "a b; $(touch x)"}, error)) << error;
    EXPECT_TRUE(error.empty());
    int status = 0;
    // Waiting reaps the child and also ensures the script has finished writing the marker before
    // it is read.
    ASSERT_EQ(::waitpid(launcher.lastPid(), &status, 0), launcher.lastPid());
    EXPECT_EQ(readText(marker), "a b; $(touch x)\n");
    EXPECT_FALSE(fs::exists(dir.path() / "x"));

    const fs::path plain = dir.path() / "not executable";
    writeText(plain, "#!/bin/sh\n");
    // A missing program, one without the execute bit and an empty name must each be reported by
    // launch itself, not just by the exit status of a child.
    for (const std::string& missing : {(dir.path() / "none").string(), plain.string(), std::string()}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(launcher.launch({missing}, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Runner, EventsReachTheCallingThreadEachFollowedByProcessMessages) {
    const auto caller = std::this_thread::get_id();
    int pumps = 0, begins = 0, ends = 0;
    std::vector<std::int64_t> works;
    // Holds the pump count seen at each event. Values such as 3, 4, 6 pass; 3, 3 would mean two
    // events came with no message processing between them.
    std::vector<int> pumpsAfterEvent;
    net::TransferRunner runner([&] { ++pumps; });
    net::TransferEvents ev;
    ev.begin = [&](std::int64_t) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_TRUE(works.empty());
        ++begins;
        pumpsAfterEvent.push_back(pumps);
    };
    ev.work = [&](std::int64_t done) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        works.push_back(done);
        pumpsAfterEvent.push_back(pumps);
    };
    ev.end = [&] {
        ++ends;
        pumpsAfterEvent.push_back(pumps);
    };
    const net::TransferResult r = runner.run(
        [&](const net::TransferEvents& posted) {
            // The transfer has its own thread, while the handlers above insist on the caller's;
            // that is why they can fill works without a lock.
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
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // progress only grows and ends at the last count (counts the screen had no time for merge)
    ASSERT_FALSE(works.empty());
    EXPECT_TRUE(std::is_sorted(works.begin(), works.end()));
    // is_sorted lets equal neighbours through, so this rules out the same count being delivered
    // twice.
    EXPECT_EQ(std::adjacent_find(works.begin(), works.end()), works.end());
    EXPECT_EQ(works.back(), 30);
    // Between two events the screen had its turn at least once.
    for (size_t i = 1; i < pumpsAfterEvent.size(); ++i)
        EXPECT_GT(pumpsAfterEvent[i], pumpsAfterEvent[i - 1]) << i;
    EXPECT_FALSE(runner.busy());
}

// A transfer far faster than the screen: the screen sees a handful of progress calls with the
// latest counts, not one per block to replay after the transfer has ended.
TEST(Runner, ProgressTheScreenHasNoTimeForIsMerged) {
    int pumps = 0;
    std::vector<std::int64_t> works;
    net::TransferRunner runner([&] {
        ++pumps;
        std::this_thread::sleep_for(2ms); // a slow paint
    });
    net::TransferEvents ev;
    ev.work = [&](std::int64_t done) { works.push_back(done); };
    // Replayed one by one with a 2 ms paint after each, this many blocks would take about 400
    // seconds.
    constexpr int kBlocks = 200000;
    runner.run(
        [&](const net::TransferEvents& posted) {
            for (int i = 1; i <= kBlocks; ++i)
                posted.work(i);
            return net::TransferResult{};
        },
        ev);
    ASSERT_FALSE(works.empty());
    // Merging may drop counts in between, but never the last one, or a progress bar would stop
    // short of its end.
    EXPECT_EQ(works.back(), kBlocks);
    EXPECT_TRUE(std::is_sorted(works.begin(), works.end()));
    EXPECT_LT(works.size(), 1000u);
}

TEST(Runner, ASecondTransferMeanwhileIsRefusedAndTheFirstGoesOn) {
    net::TransferResult second;
    bool asked = false;
    // The callback is created before the runner exists, so it reaches the runner through this
    // pointer, which must be set before the first run.
    net::TransferRunner* self = nullptr;
    net::TransferRunner runner([&] {
        if (asked) return;
        // Set before the nested run, so that a callback made from within that run returns at once
        // and does not recurse.
        asked = true;
        second = self->run([](const net::TransferEvents&) { return net::TransferResult{}; }, {});
    });
    self = &runner;
    const net::TransferResult first = runner.run(
        [](const net::TransferEvents&) {
            // Long enough for the callback to get its turn while this transfer is still going.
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
                         // Keeps the transfer working after the handler may have thrown. run()
                         // must still wait for it, because the worker writes to this test's local
                         // variable.
                         std::this_thread::sleep_for(20ms);
                         finished = true;
                         return net::TransferResult{};
                     },
                     ev),
                 std::runtime_error);
    EXPECT_TRUE(finished);
    // The error must not leave the runner marked busy, or it would refuse every later transfer.
    EXPECT_FALSE(runner.busy());
}
