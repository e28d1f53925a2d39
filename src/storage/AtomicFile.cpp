#include "storage/AtomicFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/CrashPoints.h"
#include "storage/ProjectSchema.h"

namespace fs = std::filesystem;

namespace storage {

namespace {

std::atomic<LockCall> lockCall{nullptr};

// A journal beside a file belongs to that file's last transaction. A hot one is rolled back into
// its file (a read-write open does so at the first read); then, or when the file is gone or is no
// database, the journal is removed, so that it can never be rolled into another file renamed there.
void settleJournalOf(const std::string& file) {
    const std::string journal = file + "-journal";
    std::error_code ec;
    if (!fs::exists(journal, ec)) return;
    if (fs::is_regular_file(file, ec)) {
        try {
            db::Database d(file, db::OpenMode::ReadWrite);
            d.query("SELECT count(*) AS n FROM sqlite_schema");
        } catch (const db::Error&) {
        }
    }
    fs::remove(journal, ec);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// A journal whose header holds no transaction: empty, or its first eight bytes (the engine's
// mark of a complete journal) zero.
bool holdsNoTransaction(const std::string& journal) {
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    const ClosedAtEnd closed{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::array<unsigned char, 8> header{};
    const ssize_t n = ::pread(fd, header.data(), header.size(), 0);
    if (n < 0) return false;
    for (ssize_t i = 0; i < n; ++i)
        if (header[static_cast<std::size_t>(i)] != 0) return false;
    return true;
}

} // namespace

void setLockCall(LockCall call) {
    lockCall = call;
}

LockOutcome lockDescriptor(int fd) {
    const LockCall call = lockCall.load();
    for (;;) {
        if ((call ? call(fd, LOCK_EX | LOCK_NB) : ::flock(fd, LOCK_EX | LOCK_NB)) == 0)
            return LockOutcome::Locked;
        switch (errno) {
        case EINTR:
            continue;
        case EWOULDBLOCK:
            return LockOutcome::HeldElsewhere;
        default:
            // ENOLCK, EOPNOTSUPP, ENOSYS, EINVAL: the file system has no locks; nothing says that
            // another program holds the file
            return LockOutcome::Unsupported;
        }
    }
}

int lockFile(const std::string& path, bool* unprotected) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return kNoFile;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kNoFile;
    }
    switch (lockDescriptor(fd)) {
    case LockOutcome::Locked:
        break;
    case LockOutcome::HeldElsewhere:
        ::close(fd);
        return kHeldElsewhere;
    case LockOutcome::Unsupported:
        if (unprotected) *unprotected = true;
        break;
    }
    return fd;
}

std::string fileNamedBy(const std::string& path) {
    std::string current = path;
    // as many links as the system follows itself
    for (int links = 0; links < 40; ++links) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::array<char, PATH_MAX> target{};
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size() - 1);
        if (n <= 0) return current;
        const std::string named(target.data(), static_cast<std::size_t>(n));
        current = named.front() == '/' ? named : folderOf(current) + named;
    }
    // a loop of links names no file: as given, so that it is refused as such
    return path;
}

bool sameFile(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return fd >= 0 && ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

ClosedAtEnd::~ClosedAtEnd() {
    if (fd >= 0) ::close(fd);
}

void removeDeadSavingFiles(const std::string& folder) {
    std::error_code ec;
    std::vector<std::string> files;
    std::vector<std::string> journals;
    for (const auto& e : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string name = e.path().filename().string();
        if (endsWith(name, ".qor-saving") || endsWith(name, ".qor1-saving"))
            files.push_back(folder + name);
        else if (endsWith(name, ".qor-saving-journal") || endsWith(name, ".qor1-saving-journal"))
            journals.push_back(folder + name);
    }
    for (const std::string& file : files) {
        bool unprotected = false;
        const ClosedAtEnd held{lockFile(file, &unprotected)};
        if (unprotected) return;
        // a program is writing it, or it is gone or another remover took it
        if (held.fd < 0 || !sameFile(held.fd, file)) continue;
        fs::remove(file + "-journal", ec);
        fs::remove(file, ec);
    }
    // a journal whose file is gone belongs to no write
    for (const std::string& journal : journals) {
        const std::string file = journal.substr(0, journal.size() - std::string_view("-journal").size());
        bool unprotected = false;
        const ClosedAtEnd held{lockFile(journal, &unprotected)};
        if (unprotected) return;
        if (held.fd >= 0 && !fs::exists(file, ec)) fs::remove(journal, ec);
    }
}

void removeColdJournalOf(db::Database& d, const std::string& file) {
    const std::string journal = file + "-journal";
    if (!holdsNoTransaction(journal)) return;
    try {
        // no other connection writes while this one holds the write lock: the journal is no one's
        db::Transaction tx(d);
        if (holdsNoTransaction(journal)) {
            std::error_code ec;
            fs::remove(journal, ec);
        }
    } catch (const db::Error&) {
        // another writer, or a file this program may not write: left as it is
    }
}

PendingFile::PendingFile(std::string target) : target_(std::move(target)), temp_(target_ + "-saving") {}

PendingFile::~PendingFile() {
    abort();
}

void PendingFile::holdTemporaryFile() {
    // A file of that name is another program's write while it is locked, else what an interrupted
    // write left, taken over and emptied. A remover may take it away between the open and the
    // lock: then the name is tried again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(temp_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) {
            const int err = errno;
            throw db::Error("cannot create " + temp_ + ": " + std::strerror(err),
                            err == EROFS || err == EACCES || err == EPERM ? db::Failure::ReadOnly
                            : err == ENOSPC || err == EDQUOT              ? db::Failure::DiskFull
                                                                          : db::Failure::Other,
                            std::strerror(err));
        }
        const LockOutcome lock = lockDescriptor(fd);
        if (lock == LockOutcome::HeldElsewhere) {
            ::close(fd);
            throw db::Error("another program is writing " + temp_, db::Failure::Locked);
        }
        if (!sameFile(fd, temp_)) {
            ::close(fd);
            continue;
        }
        std::error_code ec;
        fs::remove(temp_ + "-journal", ec);
        if (::ftruncate(fd, 0) != 0) {
            const int err = errno;
            ::close(fd);
            throw db::Error("cannot write " + temp_ + ": " + std::strerror(err), db::Failure::Other,
                            std::strerror(err));
        }
        fd_ = fd;
        unprotected_ = lock == LockOutcome::Unsupported;
        return;
    }
    throw db::Error("cannot create " + temp_, db::Failure::Other);
}

void PendingFile::create(db::Database* source) {
    holdTemporaryFile();
    if (source) {
        source->backupTo(temp_);
        db_ = db::Database(temp_, db::OpenMode::ReadWrite);
    } else {
        db_ = db::Database(temp_, db::OpenMode::Create);
    }
    // Until commit syncs and renames it, the file is thrown away on any failure or crash: a
    // journal file and syncs at each transaction would protect nothing.
    db_.writeWithoutJournalFile();
    if (db_.applicationId() == 0) db_.setApplicationId(storage::kApplicationId);
    if (db_.userVersion() == 0) db_.setUserVersion(storage::kSchemaVersion);
    storage::crashPoint("created");
}

int PendingFile::commit() {
    if (!db_.integrityOk()) throw db::Error("the new file " + temp_ + " failed its check");
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base))
        if (!db_.hasTable(t.name)) throw db::Error(std::string("the new file lacks the table ") + t.name);
    db_.close();
    db::syncFile(temp_);
    storage::crashPoint("synced");
    settleJournalOf(target_);
    storage::crashPoint("journal settled");
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) throw db::Error("cannot write " + target_ + ": " + ec.message());
    db::syncFolderOf(target_);
    done_ = true;
    storage::crashPoint("renamed");
    return std::exchange(fd_, -1);
}

void PendingFile::abort() {
    if (done_) return;
    db_.close();
    if (fd_ < 0) return;
    // only the file this write holds
    std::error_code ec;
    if (sameFile(fd_, temp_)) {
        fs::remove(temp_ + "-journal", ec);
        fs::remove(temp_, ec);
    }
    ::close(fd_);
    fd_ = -1;
}

} // namespace storage
