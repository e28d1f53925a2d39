#pragma once

#include <optional>
#include <string>

namespace sys {

// A machine-wide named lock held by one process: an flock on "<folder>/<name>.lock". The system
// releases it when the process ends, however it ends.
class InstanceLock {
public:
    // The lock, or nothing when another holder has it. Throws std::runtime_error, naming the path,
    // when the lock file cannot be opened or is not a plain file (a symbolic link, a folder, a pipe).
    static std::optional<InstanceLock> tryAcquire(const std::string& folder, const std::string& name);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace sys
