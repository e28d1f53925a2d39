#include "platform/sys/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/Folders.h"

namespace sys {

std::optional<InstanceLock> InstanceLock::tryAcquire(const std::string& folder, const std::string& name) {
    const std::string path = withTrailingSlash(folder) + name + ".lock";
    const auto notAFile = [&path](const char* what) {
        return std::runtime_error("The lock file " + path + " is " + what +
                                  ", not a plain file; remove it and start the program again.");
    };
    // O_NOFOLLOW: a planted symbolic link does not redirect us; O_NONBLOCK: a planted pipe does not
    // hang us; O_CLOEXEC: children do not inherit it
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) throw notAFile("a symbolic link");
        if (err == EISDIR) throw notAFile("a folder");
        throw std::runtime_error("Cannot open the lock file " + path + ": " + std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw notAFile(S_ISDIR(st.st_mode) ? "a folder" : "a special file");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return std::nullopt;
        throw std::runtime_error("Cannot lock " + path + ": " + std::strerror(err));
    }
    return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace sys
