#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/net/FtpTransfer.h"
#include "platform/net/SignatureCheck.h"
#include "support/LocalFtpServer.h"
#include "support/TestSigner.h"

using namespace testsupport;
using namespace std::chrono_literals;

// The address sanitizer keeps freed memory aside and maps shadow memory: resident sizes then
// say nothing about what the program holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

namespace {

std::string pattern(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * 2654435761u + (i >> 10)) & 0xFF);
    return s;
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

net::FtpAccount accountOf(const LocalFtpServer& server) {
    return {"127.0.0.1", server.port(), LocalFtpServer::user, LocalFtpServer::password};
}

net::DownloadTarget targetOf(const fs::path& file, std::int64_t maxBytes, unsigned mode = 0644,
                             std::function<std::string(const std::string&)> check = {}) {
    return {file.string(), maxBytes, mode, std::move(check)};
}

// Time-outs that leave only the total limit to end a slow transfer.
net::FtpTimeouts totalLimitOnly(std::chrono::milliseconds total) {
    net::FtpTimeouts t;
    t.lowSpeed = 60s;
    t.response = 60s;
    t.connect = 60s;
    t.total = total;
    return t;
}

} // namespace

// The client library ends a transfer at its total limit by its own millisecond count, rounded
// up: at 1499.2 ms by our clock it reports "timed out after 1500 milliseconds". That end is the
// total limit's; an end a second or more before the limit (low speed) is not.
TEST(TransferLimit, AnEndAtTheLimitByTheLibrarysRoundingCountsAsTheTotalLimit) {
    using namespace std::chrono;
    const struct {
        microseconds elapsed;
        bool atLimit;
    } cases[] = {
        {1499200us, true}, {1500000us, true}, {2300000us, true}, {500000us, false}, {1400000us, false}};
    for (const auto& c : cases)
        EXPECT_EQ(net::endedAtTotalLimit(c.elapsed, 1500ms), c.atLimit) << c.elapsed.count() << " us";
}

// A server that trickles or stalls: the total limit ends the transfer with its own kind, the
// server sees its data connection closed, and nothing stays in the target folder.
TEST(TransferLimit, ASlowOrStalledServerIsEndedByTheTotalLimit) {
    TempFolder root("slow_root");
    writeText(root.path() / "files/slow.bin", pattern(64 * 1024));
    const struct {
        const char* name;
        FtpServerOptions options;
    } servers[] = {
        {"throttled to 64 bytes/s", {DataMode::Throttled, 64, true}},
        {"announces the file, sends nothing", {DataMode::Stalled, 0, true}},
    };
    for (const auto& s : servers) {
        LocalFtpServer server(root.path(), s.options);
        for (bool toDisk : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (toDisk ? ", to disk" : ", into memory"));
            TempFolder target("slow_target");
            int ends = 0;
            net::TransferEvents ev;
            ev.end = [&] { ++ends; };
            const net::FtpTimeouts limits = totalLimitOnly(1500ms);
            const net::TransferResult r =
                toDisk ? net::downloadFile(accountOf(server), "//files//slow.bin",
                                           targetOf(target.path() / "slow.bin", 1 << 20), limits, ev)
                       : net::fetchFile(accountOf(server), "//files//slow.bin", limits, ev, 1 << 20);
            EXPECT_EQ(r.error, net::TransferError::TimeLimit) << r.message;
            EXPECT_EQ(r.limit, 1500);
            EXPECT_FALSE(r.message.empty());
            EXPECT_TRUE(r.data.empty());
            EXPECT_EQ(ends, 0);
            EXPECT_TRUE(filesIn(target.path()).empty());
            const auto data = server.dataConnectionsSettled();
            EXPECT_GE(data.first, 1);
            EXPECT_EQ(data.second, data.first) << "a data connection was left open";
            const auto control = server.connectionsSettled();
            EXPECT_EQ(control.second, control.first);
        }
    }
}

TEST(TransferLimit, AServerThatNeverAnswersIsEndedByTheTotalLimit) {
    SilentListener silent;
    TempFolder target("silent_target");
    const net::FtpAccount account{"127.0.0.1", silent.port(), "u", "p"};
    const net::TransferResult r = net::downloadFile(
        account, "//files//a.bin", targetOf(target.path() / "a.bin", 1000), totalLimitOnly(1s));
    EXPECT_EQ(r.error, net::TransferError::TimeLimit) << r.message;
    EXPECT_EQ(r.limit, 1000);
    EXPECT_TRUE(filesIn(target.path()).empty());
}

// A file over the limit of its kind is refused before a byte is written: at the size the server
// announces, or, where it announces none, as soon as the stream passes the limit.
TEST(TransferLimit, AFileLargerThanItsLimitIsRefused) {
    TempFolder root("large_root");
    const std::string bytes = pattern(100000);
    writeText(root.path() / "files/large.bin", bytes);
    for (bool announced : {true, false}) {
        LocalFtpServer server(root.path(), {DataMode::Normal, 0, announced});
        const struct {
            std::int64_t maxBytes;
            bool fits;
        } limits[] = {{99999, false}, {100000, true}};
        for (const auto& l : limits) {
            for (bool toDisk : {false, true}) {
                SCOPED_TRACE(std::string(announced ? "size announced" : "no size") + ", limit " +
                             std::to_string(l.maxBytes) + (toDisk ? ", to disk" : ", into memory"));
                TempFolder target("large_target");
                const fs::path file = target.path() / "large.bin";
                std::int64_t begun = -2, written = 0;
                net::TransferEvents ev;
                ev.begin = [&](std::int64_t total) { begun = total; };
                ev.work = [&](std::int64_t done) { written = done; };
                const net::TransferResult r =
                    toDisk ? net::downloadFile(accountOf(server), "//files//large.bin",
                                               targetOf(file, l.maxBytes), {}, ev)
                           : net::fetchFile(accountOf(server), "//files//large.bin", {}, ev, l.maxBytes);
                if (l.fits) {
                    ASSERT_TRUE(r.ok()) << r.message;
                    EXPECT_EQ(toDisk ? readText(file) : r.data, bytes);
                    EXPECT_EQ(begun, announced ? 100000 : -1);
                    continue;
                }
                EXPECT_EQ(r.error, net::TransferError::TooLarge) << r.message;
                EXPECT_EQ(r.limit, l.maxBytes);
                EXPECT_EQ(r.announced, announced ? 100000 : -1);
                EXPECT_TRUE(r.message.empty()) << r.message; // the caller words the sizes
                EXPECT_TRUE(r.data.empty());
                EXPECT_TRUE(filesIn(target.path()).empty());
                if (announced) {
                    EXPECT_EQ(begun, -2); // refused before the transfer began
                    EXPECT_EQ(written, 0);
                } else {
                    EXPECT_LE(written, l.maxBytes); // never more than the limit taken
                }
                EXPECT_EQ(server.connectionsSettled().first, server.connectionsSettled().second);
            }
        }
    }
}

// The name is given only to a complete file that passed its check; otherwise an older file of
// the name stays as it was and no temporary file remains.
TEST(Download, OnlyACheckedCompleteFileReplacesTheOldOne) {
    TempFolder root("check_root");
    const std::string fresh = pattern(50000);
    writeText(root.path() / "files/doc.pdf", fresh);
    LocalFtpServer server(root.path());
    TempFolder target("check_target");
    const fs::path file = target.path() / "doc.pdf";
    writeText(file, "old");
    writeText(target.path() / ".doc.pdf.Ab12Cd", "left by an interrupted download");
    writeText(target.path() / ".doc.pdf.keep", "not a temporary file of ours");

    std::string checkedSize;
    net::DownloadTarget rejecting{file.string(), 1 << 20, 0644, [&](const std::string& temp) {
                                      checkedSize = std::to_string(fs::file_size(temp));
                                      return std::string("signature");
                                  }};
    net::TransferResult r = net::downloadFile(accountOf(server), "//files//doc.pdf", rejecting);
    EXPECT_EQ(r.error, net::TransferError::Rejected);
    EXPECT_EQ(r.message, "signature");
    EXPECT_EQ(checkedSize, "50000"); // the check saw the complete file
    EXPECT_EQ(readText(file), "old");
    EXPECT_EQ(filesIn(target.path()), (std::vector<std::string>{".doc.pdf.keep", "doc.pdf"}));

    for (unsigned mode : {0644u, 0755u}) {
        SCOPED_TRACE(mode);
        r = net::downloadFile(
            accountOf(server), "//files//doc.pdf",
            {file.string(), 1 << 20, mode, [](const std::string&) { return std::string(); }});
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(readText(file), fresh);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, static_cast<fs::perms>(mode));
        EXPECT_EQ(filesIn(target.path()), (std::vector<std::string>{".doc.pdf.keep", "doc.pdf"}));
    }

    // a folder that cannot be written: a save failure with the system's words, nothing fetched
    r = net::downloadFile(accountOf(server), "//files//doc.pdf",
                          targetOf(target.path() / "none/doc.pdf", 1 << 20));
    EXPECT_EQ(r.error, net::TransferError::SaveFailed);
    EXPECT_FALSE(r.message.empty());
}

// A program stopped in the middle of a download leaves the old file whole and a temporary file,
// which the next download of the name removes.
TEST(Download, AStopMidwayLeavesTheOldFileAndTheNextDownloadClearsTheRest) {
    TempFolder root("stop_root");
    const std::string fresh = pattern(200000);
    writeText(root.path() / "files/archive.zip", fresh);
    LocalFtpServer slow(root.path(), {DataMode::Throttled, 4096, true});
    TempFolder target("stop_target");
    const fs::path file = target.path() / "archive.zip";
    writeText(file, "old archive");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        net::downloadFile(accountOf(slow), "//files//archive.zip", targetOf(file, 1 << 20),
                          totalLimitOnly(60s));
        ::_exit(0);
    }
    // stopped once some bytes are on disk
    bool midway = false;
    for (int i = 0; i < 400 && !midway; ++i) {
        for (const auto& name : filesIn(target.path()))
            if (name.rfind(".archive.zip.", 0) == 0 && fs::file_size(target.path() / name) > 0) midway = true;
        if (!midway) std::this_thread::sleep_for(25ms);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(midway);
    EXPECT_EQ(readText(file), "old archive");
    EXPECT_EQ(filesIn(target.path()).size(), 2u);

    LocalFtpServer server(root.path());
    const net::TransferResult r =
        net::downloadFile(accountOf(server), "//files//archive.zip", targetOf(file, 1 << 20));
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(readText(file), fresh);
    EXPECT_EQ(filesIn(target.path()), std::vector<std::string>{"archive.zip"});
}

namespace {

// The peak resident size of a child process that downloads a signed file with its signature
// check, in kB (VmHWM), or -1 when the download failed.
long peakResidentKbOfDownload(const LocalFtpServer& server, const std::string& name,
                              const std::string& signature, const std::string& key, const fs::path& folder) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const net::TransferResult r = net::downloadFile(
            accountOf(server), "//files//" + name,
            {(folder / name).string(), std::int64_t(1) << 30, 0755, [&](const std::string& temp) {
                 return net::verifyFileSignature(temp, signature, key) ? std::string()
                                                                       : std::string("signature");
             }});
        long hwm = -1;
        if (r.ok()) {
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);)
                if (line.rfind("VmHWM:", 0) == 0) hwm = std::stol(line.substr(6));
        }
        [[maybe_unused]] const ssize_t n = ::write(fds[1], &hwm, sizeof hwm);
        ::_exit(0);
    }
    ::close(fds[1]);
    long hwm = -1;
    if (::read(fds[0], &hwm, sizeof hwm) != sizeof hwm) hwm = -1;
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return hwm;
}

} // namespace

// Nothing is held whole: a 200 MB download with its signature check peaks at the resident size
// of a 1 MB one, give or take a few MB.
TEST(Download, PeakMemoryDoesNotGrowWithTheFileSize) {
    if (kAddressSanitizer) GTEST_SKIP() << "resident sizes are the sanitizer's";
    TempFolder root("memory_root");
    TempFolder target("memory_target");
    TestSigner signer;
    std::string smallSignature, largeSignature;
    {
        std::string bytes = pattern(1 << 20);
        writeText(root.path() / "files/small.bin", bytes);
        smallSignature = signer.sign(bytes);
    }
    {
        std::string bytes(200u << 20, '\0');
        for (size_t i = 0; i < bytes.size(); i += 4096)
            bytes[i] = static_cast<char>(i >> 12);
        writeText(root.path() / "files/large.bin", bytes);
        largeSignature = signer.sign(bytes);
    } // released before the children are made
    LocalFtpServer server(root.path());

    const long small =
        peakResidentKbOfDownload(server, "small.bin", smallSignature, signer.publicKeyPem(), target.path());
    const long large =
        peakResidentKbOfDownload(server, "large.bin", largeSignature, signer.publicKeyPem(), target.path());
    ASSERT_GT(small, 0);
    ASSERT_GT(large, 0);
    EXPECT_EQ(fs::file_size(target.path() / "large.bin"), 200u << 20);
    EXPECT_LT(large - small, 4 * 1024) << "1 MB: " << small << " kB, 200 MB: " << large << " kB";
}
