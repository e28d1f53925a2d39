#include "platform/net/ProcessLauncher.h"

#include <spawn.h>

#include <cstring>

extern char** environ;

namespace net {

bool SpawnLauncher::launch(const std::vector<std::string>& argv, std::string& error) {
    error.clear();
    if (argv.empty() || argv.front().empty()) {
        error = "no program named";
        return false;
    }
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn (not spawnp): the path is used as given, never looked up on PATH. The C library
    // reports a program that cannot be executed as the call's result.
    const int rc = posix_spawn(&pid, argv.front().c_str(), nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        error = std::strerror(rc);
        return false;
    }
    lastPid_ = pid;
    return true;
}

} // namespace net
