#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace sys {

// Why the lock file cannot serve: it is not a plain file (a symbolic link, a folder, a special
// file), it cannot be opened, or it cannot be locked. what() is an English summary for logs;
// message() is the user's text.
class LockFileError : public std::runtime_error {
public:
    enum class Kind { SymbolicLink, Folder, SpecialFile, CannotOpen, CannotLock };
    LockFileError(Kind kind, std::string path, std::string reason);
    Kind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    // The system's reason (CannotOpen, CannotLock), else empty.
    const std::string& reason() const { return reason_; }
    // The message in a language (0 German, 1 English, 2 Chinese, 3 French), naming the file, the
    // system's reason on a "Details" line.
    std::string message(int language) const;

private:
    Kind kind_;
    std::string path_;
    std::string reason_;
};

// A machine-wide named lock held by one process: an flock on "<folder>/<name>.lock". The system
// releases it when the process ends, however it ends.
class InstanceLock {
public:
    // The lock, or nothing when another holder has it. Throws LockFileError, naming the path, when
    // the lock file cannot be opened or is not a plain file (a symbolic link, a folder, a pipe).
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
