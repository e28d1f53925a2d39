#pragma once

#include <string>
#include <vector>

namespace net {

// Starts a program from an argument vector (argv[0] is the program's path), without a shell.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // True when the program has started; error then stays empty, else it names the cause.
    virtual bool launch(const std::vector<std::string>& argv, std::string& error) = 0;
};

// The real one: posix_spawn; the child runs on after this program has ended.
class SpawnLauncher : public ProcessLauncher {
public:
    bool launch(const std::vector<std::string>& argv, std::string& error) override;
    // The process id of the last start (for tests that wait for it).
    int lastPid() const { return lastPid_; }

private:
    int lastPid_ = -1;
};

} // namespace net
