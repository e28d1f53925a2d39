#include "storage/AtomicFile.h"

#include <filesystem>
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

} // namespace

// The temporary file (and its journal) that a write of target left when it was interrupted.
void removeSavingLeftoversOf(const std::string& target) {
    std::error_code ec;
    fs::remove(target + "-saving-journal", ec);
    fs::remove(target + "-saving", ec);
}

// An exclusive flock on an existing plain file: its descriptor, kHeldElsewhere while another
// program holds it, kNoFile when it cannot be opened.
int lockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return kNoFile;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kNoFile;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return kHeldElsewhere;
    }
    return fd;
}

ClosedAtEnd::~ClosedAtEnd() {
    if (fd >= 0) ::close(fd);
}

PendingFile::PendingFile(std::string target) : target_(std::move(target)), temp_(target_ + "-saving") {}

PendingFile::~PendingFile() {
    abort();
}

void PendingFile::create(db::Database* source) {
    removeLeftovers();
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

int PendingFile::commit(bool lock) {
    if (!db_.integrityOk()) throw db::Error("the new file " + temp_ + " failed its check");
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base))
        if (!db_.hasTable(t.name)) throw db::Error(std::string("the new file lacks the table ") + t.name);
    db_.close();
    db::syncFile(temp_);
    storage::crashPoint("synced");
    settleJournalOf(target_);
    storage::crashPoint("journal settled");
    ClosedAtEnd held{lock ? lockFile(temp_) : -1};
    if (lock && held.fd < 0) throw db::Error("cannot lock " + temp_);
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) throw db::Error("cannot write " + target_ + ": " + ec.message());
    db::syncFolderOf(target_);
    done_ = true;
    storage::crashPoint("renamed");
    return std::exchange(held.fd, -1);
}

void PendingFile::abort() {
    if (done_) return;
    db_.close();
    removeLeftovers();
}

void PendingFile::removeLeftovers() {
    std::error_code ec;
    fs::remove(temp_ + "-journal", ec);
    fs::remove(temp_, ec);
}

} // namespace storage
