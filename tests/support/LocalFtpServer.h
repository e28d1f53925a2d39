#pragma once

// Test servers on 127.0.0.1: a real FTP server (pyftpdlib, run by the system's Python, which has
// the module) serving a temporary folder to one throwaway account, and a listener that takes
// connections but never greets. Both stop when the object goes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

namespace fs = std::filesystem;

inline const char* kSystemPython = "/usr/bin/python3";

inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A fresh temporary folder, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag) {
        path_ = fs::temp_directory_path() /
                ("qorvane_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    fs::path path_;
};

// A port on 127.0.0.1 that nobody listens on (bound, then released).
inline int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Takes connections (the kernel completes them) and never says a word.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 8) != 0)
            throw std::runtime_error("listener");
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// How the server's data connections send a file.
enum class DataMode {
    Normal,
    Throttled, // at most `bytesPerSecond` bytes a second
    Stalled,   // the transfer is announced, then not a byte follows
};

struct FtpServerOptions {
    DataMode mode = DataMode::Normal;
    int bytesPerSecond = 0;    // Throttled
    bool announcesSize = true; // false: SIZE is refused, so a client learns no size in advance
};

// pyftpdlib on 127.0.0.1 at a free port, serving root to user/password (read only). Every
// connection and disconnection, of the control and of the data connections, is written to a
// log, so a test sees that a client closed.
class LocalFtpServer {
public:
    static constexpr const char* user = "tester";
    static constexpr const char* password = "throwaway-secret";

    explicit LocalFtpServer(const fs::path& root, const FtpServerOptions& options = {}) : work_("ftpd") {
        const fs::path script = work_.path() / "server.py";
        portFile_ = work_.path() / "port";
        logFile_ = work_.path() / "connections.log";
        writeText(script, R"(import logging, os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
root, user, password, log, portfile, mode, rate, sizes = sys.argv[1:9]
logging.basicConfig(level=logging.CRITICAL)
def note(what):
    with open(log, "a") as f:
        f.write(what + "\n")
class Handler(FTPHandler):
    def on_connect(self):
        note("connect")
    def on_disconnect(self):
        note("disconnect")
    if sizes == "no":
        def ftp_SIZE(self, path):
            self.respond("502 Command not implemented.")
def noting(base):
    class Data(base):
        def __init__(self, sock, cmd_channel):
            self._noted_open = False
            super().__init__(sock, cmd_channel)
            if not self._closed:
                self._noted_open = True
                note("data-open")
        def close(self):
            if self._noted_open:
                self._noted_open = False
                note("data-close")
            super().close()
    return Data
if mode == "throttled":
    class Data(noting(ThrottledDTPHandler)):
        write_limit = int(rate)
elif mode == "stalled":
    class Data(noting(DTPHandler)):
        # holds the file back and waits for the client to close the connection
        def use_sendfile(self):
            return False
        def push_with_producer(self, producer):
            self._held = producer
            self.modify_ioloop_events(self.ioloop.READ)
        def close_when_done(self):
            pass
        def handle_read(self):
            if not self.recv(4096):
                self.close()
else:
    Data = noting(DTPHandler)
Handler.dtp_handler = Data
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elr")
Handler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), Handler)
with open(portfile + ".tmp", "w") as f:
    f.write(str(server.socket.getsockname()[1]))
os.rename(portfile + ".tmp", portfile)
server.serve_forever(timeout=0.1)
)");
        const char* modeName = options.mode == DataMode::Throttled ? "throttled"
                               : options.mode == DataMode::Stalled ? "stalled"
                                                                   : "normal";
        const std::vector<std::string> args = {kSystemPython,
                                               script.string(),
                                               root.string(),
                                               user,
                                               password,
                                               logFile_.string(),
                                               portFile_.string(),
                                               modeName,
                                               std::to_string(options.bytesPerSecond),
                                               options.announcesSize ? "yes" : "no"};
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, kSystemPython, nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start the FTP server");
        for (int i = 0; i < 200 && !fs::exists(portFile_); ++i) // at most 10 s
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!fs::exists(portFile_)) {
            stop();
            throw std::runtime_error("the FTP server did not start");
        }
        port_ = std::stoi(readText(portFile_));
    }
    ~LocalFtpServer() { stop(); }

    int port() const { return port_; }

    // Stops the server (by its process id) and waits for it.
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 100; ++i) { // at most 5 s, then it is killed
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    // Control connections opened and closed so far, once both counts agree or after 3 s.
    std::pair<int, int> connectionsSettled() const { return settled("connect", "disconnect", 60); }
    // Data connections opened and closed so far, once both counts agree or after 10 s (a
    // throttled server sees the close at its next send).
    std::pair<int, int> dataConnectionsSettled() const { return settled("data-open", "data-close", 200); }

private:
    std::pair<int, int> settled(const std::string& opened, const std::string& closed, int tries) const {
        std::pair<int, int> c{0, 0};
        for (int i = 0; i < tries; ++i) {
            c = {0, 0};
            std::istringstream log(readText(logFile_));
            for (std::string line; std::getline(log, line);) {
                if (line == opened) ++c.first;
                if (line == closed) ++c.second;
            }
            if (c.first == c.second) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return c;
    }

    TempFolder work_;
    fs::path portFile_;
    fs::path logFile_;
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace testsupport
