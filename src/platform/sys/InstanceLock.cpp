/*
 * Lets one holder at a time own a named lock, through an exclusive flock on a file that stays open
 * as long as the InstanceLock lives. tryAcquire opens the file, checks that it is a plain one and
 * then locks it. A lock held elsewhere is an ordinary result, nullopt; other obstacles throw
 * LockFileError, whose kind selects the text that message builds in the user's language.
 */
#include "platform/sys/InstanceLock.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/Folders.h"

namespace sys {

namespace {

using Kind = LockFileError::Kind;

// Always English, for what(); message has the translated texts. CannotLock leaves the switch, so
// that every path ends in a return.
const char* englishSummary(Kind kind) {
    switch (kind) {
    case Kind::SymbolicLink:
        return "is a symbolic link, not a plain file";
    case Kind::Folder:
        return "is a folder, not a plain file";
    case Kind::SpecialFile:
        return "is a special file, not a plain file";
    case Kind::CannotOpen:
        return "cannot be opened";
    case Kind::CannotLock:
        break;
    }
    return "cannot be locked";
}

// Per kind, the message in German, English, Chinese and French; "%1" stands for the lock file.
using Texts = std::array<const char*, 4>;

// "%2" takes one of the three short descriptions below, in the same language.
const Texts notAPlainFileTexts = {
    "Die Sperrdatei %1 ist keine gewöhnliche Datei (%2). Entfernen Sie sie und starten Sie das "
    "Programm erneut.",
    "The lock file %1 is not a plain file (%2). Remove it and start the program again.",
    "锁定文件 %1 不是普通文件（%2）。请删除该文件，然后重新启动程序。",
    "Le fichier de verrouillage %1 n'est pas un fichier ordinaire (%2). Supprimez-le, puis relancez "
    "le programme.",
};
const Texts symbolicLinkTexts = {"symbolische Verknüpfung", "symbolic link", "符号链接", "lien symbolique"};
const Texts folderTexts = {"Ordner", "folder", "文件夹", "dossier"};
const Texts specialFileTexts = {"Gerätedatei oder Pipe", "device file or pipe", "设备文件或管道",
                                "fichier de périphérique ou tube"};
const Texts cannotOpenTexts = {
    "Die Sperrdatei %1 kann nicht geöffnet werden.",
    "The lock file %1 cannot be opened.",
    "无法打开锁定文件 %1。",
    "Le fichier de verrouillage %1 ne peut pas être ouvert.",
};
const Texts cannotLockTexts = {
    "Die Sperrdatei %1 kann nicht gesperrt werden.",
    "The lock file %1 cannot be locked.",
    "无法锁定锁定文件 %1。",
    "Le fichier de verrouillage %1 ne peut pas être verrouillé.",
};
// Here "%1" takes the system's reason, not the lock file.
const Texts detailsTexts = {"Details: %1", "Details: %1", "详细信息：%1", "Détails : %1"};

// Replaces the first occurrence only; the 2 is the length of a mark such as "%1". A text without
// the mark comes back unchanged.
std::string replaced(std::string text, const char* mark, const std::string& value) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

} // namespace

// The base class is initialised first, so path and reason are still whole when its text is built
// and are moved into the members afterwards.
LockFileError::LockFileError(Kind kind, std::string path, std::string reason)
    : std::runtime_error("The lock file " + path + " " + englishSummary(kind) +
                         (reason.empty() ? std::string() : ": " + reason)),
      kind_(kind), path_(std::move(path)), reason_(std::move(reason)) {}

std::string LockFileError::message(int language) const {
    // Numbers outside 0 to 3 give English, index 1.
    const auto at = static_cast<std::size_t>(language >= 0 && language <= 3 ? language : 1);
    std::string text;
    switch (kind_) {
    case Kind::SymbolicLink:
    case Kind::Folder:
    case Kind::SpecialFile: {
        const Texts& what = kind_ == Kind::SymbolicLink ? symbolicLinkTexts
                            : kind_ == Kind::Folder     ? folderTexts
                                                        : specialFileTexts;
        text = replaced(replaced(notAPlainFileTexts[at], "%1", path_), "%2", what[at]);
        break;
    }
    case Kind::CannotOpen:
        text = replaced(cannotOpenTexts[at], "%1", path_);
        break;
    case Kind::CannotLock:
        text = replaced(cannotLockTexts[at], "%1", path_);
        break;
    }
    // The kinds for links, folders and special files are thrown without a reason and get no
    // details.
    if (!reason_.empty()) text += "\n\n" + replaced(detailsTexts[at], "%1", reason_);
    return text;
}

std::optional<InstanceLock> InstanceLock::tryAcquire(const std::string& folder, const std::string& name) {
    const std::string path = withTrailingSlash(folder) + name + ".lock";
    // O_NOFOLLOW: a planted symbolic link does not redirect us; O_NONBLOCK: a planted pipe does not
    // hang us; O_CLOEXEC: children do not inherit it
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        // Kept before lstat, which can change errno.
        const int err = errno;
        struct stat st {};
        // lstat looks at the link itself, where stat would follow it.
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            throw LockFileError(Kind::SymbolicLink, path, {});
        // A folder cannot be opened for writing, so it is normally reported here.
        if (err == EISDIR) throw LockFileError(Kind::Folder, path, {});
        throw LockFileError(Kind::CannotOpen, path, std::strerror(err));
    }
    struct stat st {};
    // Checks the opened file and not the path, which could name something else by now. This
    // catches a pipe, which opens without complaint.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw LockFileError(S_ISDIR(st.st_mode) ? Kind::Folder : Kind::SpecialFile, path, {});
    }
    // LOCK_NB returns at once instead of waiting for the holder. The lock belongs to this opening
    // of the file, so a second attempt within the same process is refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return std::nullopt;
        throw LockFileError(Kind::CannotLock, path, std::strerror(err));
    }
    return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) {
    // Otherwise the destructor of the moved-from object would close the descriptor and drop the
    // lock.
    other.fd_ = -1;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        // Gives up the lock held so far before taking over the other; the self check above keeps
        // an object from closing its own.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    // Closing releases the lock, and the system does the same when the process dies. The file
    // stays behind, which is harmless because the lock counts and not the file's existence.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace sys
