/*
 * Checks how the program's network code, kept in a separate shared object, is loaded from a path
 * and used through its table of functions. The first two tests call the loader directly, with
 * paths it must refuse and then with the built module. The last one drives a ModuleNetwork against
 * a local FTP server, first with nothing at its path and then with the module copied there, so the
 * order of its steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/net/Network.h"
#include "support/LocalFtpServer.h"

using namespace testsupport;
using namespace std::chrono_literals;

namespace {

// The module the build puts beside this test program.
std::string builtModule() {
    return net::executableFolder() + net::kNetworkModuleFileName;
}

// The path of the C library this process has loaded: a shared object without the module's entry
// point.
std::string sharedObjectWithoutEntry() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t at = line.find('/');
        // The first slash on a maps line starts the mapped file's path, since the addresses,
        // flags, offset, device and inode before it hold none. Anonymous mappings have no slash
        // and are passed over.
        if (at != std::string::npos && line.find("/libc.so", at) != std::string::npos) return line.substr(at);
    }
    return {};
}

} // namespace

TEST(NetworkModule, WhatCannotBeLoadedIsRefusedWithItsReason) {
    TempFolder folder{"netmodule"};
    const std::string notAModule = folder.str() + "/" + net::kNetworkModuleFileName;
    writeText(notAModule, "not a shared object\n");
    const std::string noEntry = sharedObjectWithoutEntry();
    // An empty path would turn the "no entry point" case into a second empty-path case, which
    // fails for another reason.
    ASSERT_FALSE(noEntry.empty());
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"relative path (no search path, no working folder)", net::kNetworkModuleFileName, "not absolute"},
        {"empty path", "", "not absolute"},
        {"missing file", folder.str() + "/missing/" + net::kNetworkModuleFileName, "the file is missing"},
        {"not a shared object", notAModule, notAModule.c_str()},
        {"no entry point", noEntry, net::kNetworkModuleEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(net::loadNetworkModule(c.path, error), nullptr);
        // rfind from position 0 can match only at the very start, so the message has to open with
        // this prefix and quote the path as it was given.
        EXPECT_EQ(error.rfind("the network module " + c.path + " could not be loaded: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(NetworkModule, TheBuiltModuleLoadsOnceAndItsTableWorks) {
    std::string error;
    const net::NetworkFunctions* table = net::loadNetworkModule(builtModule(), error);
    ASSERT_NE(table, nullptr) << error;
    EXPECT_EQ(table->version, net::kNetworkModuleVersion);
    // The second load must hand back the very same table, not another copy of it.
    EXPECT_EQ(net::loadNetworkModule(builtModule(), error), table);
    SilentListener listener;
    EXPECT_TRUE(table->canConnect("127.0.0.1", listener.port(), 2s));
    EXPECT_FALSE(table->canConnect("127.0.0.1", closedPort(), 2s));
}

// The program's network through the module: a missing module fails every use with its reason
// (never a crash, never a silent success), and is looked for again at the next use.
TEST(NetworkModule, WithoutTheModuleEveryUseFailsWithTheReasonUntilItIsThere) {
    TempFolder root{"netmodule_ftp"};
    writeText(root.path() / "vel-dor/file.txt", "contents\r\n");
    LocalFtpServer server(root.path());
    const net::FtpAccount account{"127.0.0.1", server.port(), LocalFtpServer::user, LocalFtpServer::password};
    TempFolder folder{"netmodule_late"};
    const std::string path = folder.str() + "/" + net::kNetworkModuleFileName;
    net::ModuleNetwork network(path);

    // This text is kept as the yardstick: the failed transfers below must carry exactly the same
    // message.
    std::string reason;
    EXPECT_FALSE(network.available(reason));
    EXPECT_NE(reason.find(path), std::string::npos) << reason;
    EXPECT_FALSE(network.canConnect("127.0.0.1", server.port(), 2s));
    const net::TransferResult fetched = network.fetchFile(account, "//vel-dor//file.txt", {}, {}, 1000);
    EXPECT_EQ(fetched.error, net::TransferError::Other);
    EXPECT_EQ(fetched.message, reason);
    EXPECT_TRUE(fetched.data.empty());
    const net::DownloadTarget target{folder.str() + "/file.txt", 1000, 0644, {}};
    const net::TransferResult downloaded =
        network.downloadFile(account, "//vel-dor//file.txt", target, {}, {});
    EXPECT_EQ(downloaded.error, net::TransferError::Other);
    EXPECT_EQ(downloaded.message, reason);
    // A download that could not start must leave nothing behind at its target path.
    EXPECT_FALSE(fs::exists(target.path));
    writeText(folder.path() / "signed.bin", "bytes");
    EXPECT_FALSE(network.verifyFileSignature(folder.str() + "/signed.bin", std::string(64, 'x'), "key"));

    // The same network object goes on from here, so an earlier failure must not be remembered as
    // final.
    fs::copy_file(builtModule(), path);
    reason.clear();
    EXPECT_TRUE(network.available(reason)) << reason;
    EXPECT_TRUE(network.canConnect("127.0.0.1", server.port(), 2s));
    const net::TransferResult later = network.fetchFile(account, "//vel-dor//file.txt", {}, {}, 1000);
    ASSERT_TRUE(later.ok()) << later.message;
    // The CR LF survives, so the transfer does not convert line ends.
    EXPECT_EQ(later.data, "contents\r\n");
}
