// The project database's working copy: its creation at start-up under a name no other running
// program holds, the recovery of copies left by a run that did not end normally, the mark that
// tells a copy holds the user's work, and its removal at the end.
#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Document.h"
#include "platform/ui/Host.h"
#include "storage/AtomicFile.h"
#include "storage/CrashPoints.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageSteps.h"

namespace fs = std::filesystem;
using db::Sql;
using storage::ClosedAtEnd;
using storage::kHeldElsewhere;
using storage::lockFile;
using storage::PendingFile;

namespace {

// The working copy names of a project name: "<name>.qor1", then "<name>-<n>.qor1".
std::string workingCopyName(const std::string& name, int n) {
    return n == 1 ? name + storage::kWorkingCopyExtension
                  : name + "-" + std::to_string(n) + storage::kWorkingCopyExtension;
}

// The working copies in a folder, by those names.
std::vector<std::string> workingCopiesIn(const std::string& folder, const std::string& name) {
    std::vector<std::string> found;
    std::error_code ec;
    const std::string extension = storage::kWorkingCopyExtension;
    for (const auto& e : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string file = e.path().filename().string();
        if (file.size() <= name.size() + extension.size() || file.rfind(name, 0) != 0 ||
            file.compare(file.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        const std::string middle = file.substr(name.size(), file.size() - name.size() - extension.size());
        if (!middle.empty() && (middle[0] != '-' || middle.size() < 2 ||
                                middle.find_first_not_of("0123456789", 1) != std::string::npos))
            continue;
        found.push_back(folder + file);
    }
    if (std::error_code e; fs::exists(folder + name + extension, e))
        found.push_back(folder + name + extension);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &tm);
    return stamp;
}

// A free name in a folder: prefix, the time stamp, a number when taken, the extension.
std::string freeName(const std::string& folder, const std::string& prefix, const std::string& extension) {
    const std::string stamp = timeStamp();
    std::error_code ec;
    std::string target = folder + prefix + stamp + extension;
    for (int n = 2; fs::exists(target, ec); ++n)
        target = folder + prefix + stamp + "-" + std::to_string(n) + extension;
    return target;
}

// The note beside a project that a start-up made from a working copy and has not yet told the
// user about: "<project>-unannounced", holding the working copy's path and its inode. It is
// written before the project takes its name, so that a start cut off at any moment leaves either
// the working copy (recovered again) or the project with its note (told at the next start, and
// the working copy, when still there, recognised by its inode, size and modification time as the
// one already recovered).
constexpr const char* kUnannounced = "-unannounced";

struct AnnouncementNote {
    std::string copy;
    std::string identity;
};

// What tells a file from another that took its name later: inode, size and modification time.
std::string identityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

// Writes and syncs the note, locked (flock) by the descriptor returned; -1 when it cannot.
int writeAnnouncementNote(const std::string& note, const std::string& copy, const std::string& identity) {
    const int fd = ::open(note.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return -1;
    const std::string text = copy + "\n" + identity + "\n";
    // a folder that cannot lock keeps the note all the same
    if (storage::lockDescriptor(fd) == storage::LockOutcome::HeldElsewhere ||
        ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
        ::close(fd);
        std::error_code ec;
        fs::remove(note, ec);
        return -1;
    }
    db::syncFolderOf(note);
    return fd;
}

std::optional<AnnouncementNote> readAnnouncementNote(int fd) {
    char buffer[8192];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return std::nullopt;
    const std::string text(buffer, static_cast<size_t>(n));
    const auto end = text.find('\n');
    if (end == std::string::npos) return std::nullopt;
    const auto last = text.find('\n', end + 1);
    if (last == std::string::npos || last == end + 1) return std::nullopt;
    return AnnouncementNote{text.substr(0, end), text.substr(end + 1, last - end - 1)};
}

// The notes of projects not yet told about, in a folder.
std::vector<std::string> announcementNotesIn(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    const std::string suffix = kUnannounced;
    for (const auto& e : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string file = e.path().filename().string();
        const bool ours = file.rfind("Recovered-", 0) == 0 || file.rfind("Unreadable-", 0) == 0;
        if (ours && file.size() > suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(folder + file);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The check copy of a working copy, made and held locked (flock) so that no other program takes it
// for the leftover of a dead one: the copy's bytes in a file of its own. Returns the descriptor
// that holds it; throws when it cannot be made.
int lockedCopyOf(const std::string& from, const std::string& to) {
    const int fd = ::open(to.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + to);
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const ClosedAtEnd closed{source};
    if (source < 0 || storage::lockDescriptor(fd) == storage::LockOutcome::HeldElsewhere ||
        !storage::sameFile(fd, to) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot copy " + from);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(source, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 || ::write(fd, buffer, static_cast<size_t>(n)) != n) {
            ::close(fd);
            throw std::runtime_error("cannot copy " + from);
        }
    }
    return fd;
}

} // namespace

std::vector<std::string> TDataModule1::RecoverWorkingCopy() {
    unreadableWorkingCopies_.clear();
    // at a start this program holds no copy yet: one it held before is a leftover like any other
    releaseWorkingCopy();
    std::vector<std::string> recovered;
    // First the projects that an earlier start made and did not tell about (another program
    // starting now holds its own notes).
    for (const std::string& note : announcementNotesIn(files_.projectFolder)) {
        const int fd = lockFile(note);
        if (fd < 0) continue;
        const std::string project = note.substr(0, note.size() - std::string(kUnannounced).size());
        const std::optional<AnnouncementNote> content = readAnnouncementNote(fd);
        std::error_code ec;
        if (!content || !fs::is_regular_file(project, ec)) {
            // cut off before the project took its name: its working copy is still there
            fs::remove(note, ec);
            ::close(fd);
            continue;
        }
        const bool unreadable = fs::path(project).filename().string().rfind("Unreadable-", 0) == 0;
        if (unreadable) {
            // kept as it is: a start cut off between the copy's move and its journal's moves the
            // journal now
            if (!fs::exists(content->copy, ec) && fs::exists(content->copy + "-journal", ec) &&
                !fs::exists(project + "-journal", ec))
                fs::rename(content->copy + "-journal", project + "-journal", ec);
        } else if (identityOf(content->copy) == content->identity) {
            // cut off before the working copy was removed: it is the one this project holds
            const ClosedAtEnd copyLock{lockFile(content->copy)};
            if (copyLock.fd >= 0) removeWorkingCopyFiles(content->copy);
        }
        announcementNotes_.push_back({note, fd});
        (unreadable ? unreadableWorkingCopies_ : recovered).push_back(project);
    }
    for (const std::string& copy : workingCopiesIn(files_.projectFolder, files_.defaultProjectName))
        if (auto target = recoverWorkingCopy(copy)) recovered.push_back(std::move(*target));
    return recovered;
}

void TDataModule1::RecoveredProjectsAnnounced() {
    for (const auto& [note, fd] : announcementNotes_) {
        std::error_code ec;
        fs::remove(note, ec);
        ::close(fd);
    }
    announcementNotes_.clear();
    storage::crashPoint("recovery: notes removed");
}

void TDataModule1::releaseAnnouncementNotes() {
    for (const auto& entry : announcementNotes_)
        ::close(entry.second);
    announcementNotes_.clear();
}

void TDataModule1::removeWorkingCopyFiles(const std::string& path) {
    std::error_code e;
    fs::remove(path, e);
    fs::remove(path + "-journal", e);
    fs::remove(editedMarkOf(path), e);
    db::syncFolderOf(path);
}

// Writes the note that the project made from the copy waits to be told; false when it cannot.
bool TDataModule1::noteUnannounced(const std::string& project, const std::string& copy,
                                   const std::string& identity) {
    const std::string note = project + kUnannounced;
    const int fd = writeAnnouncementNote(note, copy, identity);
    if (fd < 0) return false;
    announcementNotes_.push_back({note, fd});
    storage::crashPoint("recovery: noted");
    return true;
}

void TDataModule1::dropNote(const std::string& project) {
    const std::string note = project + kUnannounced;
    for (auto it = announcementNotes_.begin(); it != announcementNotes_.end(); ++it)
        if (it->first == note) {
            std::error_code ec;
            fs::remove(note, ec);
            ::close(it->second);
            announcementNotes_.erase(it);
            return;
        }
}

std::optional<std::string> TDataModule1::recoverWorkingCopy(const std::string& path) {
    // A copy that another running program holds is its live database.
    const ClosedAtEnd lock{lockFile(path)};
    if (lock.fd < 0) return std::nullopt;
    std::error_code ec;
    const std::string mark = editedMarkOf(path);
    const std::string identity = identityOf(path);
    const auto removeCopy = [&] { removeWorkingCopyFiles(path); };
    if (!fs::exists(mark, ec)) {
        removeCopy(); // nothing entered: replaced like any old copy
        return std::nullopt;
    }
    // The copy is checked on a copy of it and its journal, so that a copy that cannot be read is
    // kept exactly as it was. Opened read-write, the check copy rolls back a journal left by a
    // store that was cut off; it is then the project that is kept.
    const std::string check = path + "-saving";
    bool readable = true;
    bool positions = false;
    ClosedAtEnd checkLock{-1};
    try {
        fs::remove(check + "-journal", ec);
        checkLock.fd = lockedCopyOf(path, check);
        if (fs::exists(path + "-journal", ec))
            fs::copy_file(path + "-journal", check + "-journal", fs::copy_options::overwrite_existing);
        db::Database d(check, db::OpenMode::ReadWrite);
        positions = d.hasTable("Menu01_Position") &&
                    !d.query("SELECT 1 AS one FROM \"Menu01_Position\" LIMIT 1").empty();
        d.close();
        db::syncFile(check);
    } catch (const std::exception&) {
        readable = false;
    }
    const auto removeCheck = [&] {
        std::error_code e;
        fs::remove(check + "-journal", e);
        fs::remove(check, e);
    };
    if (readable && !positions) {
        removeCheck();
        removeCopy();
        return std::nullopt;
    }
    if (!readable) {
        removeCheck();
        // Kept as it is, with its journal, where no later start touches it.
        const std::string kept =
            freeName(files_.projectFolder, "Unreadable-", storage::kWorkingCopyExtension);
        if (!noteUnannounced(kept, path, identity)) return std::nullopt;
        fs::rename(path, kept, ec);
        if (ec) {
            dropNote(kept);
            return std::nullopt;
        }
        std::error_code journal;
        if (fs::exists(path + "-journal", journal)) fs::rename(path + "-journal", kept + "-journal", journal);
        db::syncFolderOf(kept);
        fs::remove(mark, journal);
        unreadableWorkingCopies_.push_back(kept);
        return std::nullopt;
    }
    storage::crashPoint("recovery: checked");
    const std::string target = freeName(files_.projectFolder, "Recovered-", storage::kProjectExtension);
    if (!noteUnannounced(target, path, identity)) {
        removeCheck();
        return std::nullopt;
    }
    fs::rename(check, target, ec);
    if (ec) {
        dropNote(target);
        removeCheck();
        return std::nullopt;
    }
    db::syncFolderOf(target);
    storage::crashPoint("recovery: renamed");
    removeCopy();
    storage::crashPoint("recovery: copy removed");
    return target;
}

bool TDataModule1::CreateWorkingDatabase() {
    steps_.setCaption(files_.windowTitle + files_.projectFolder + files_.defaultProjectName +
                      storage::kProjectExtension);
    live_.close();
    liveDatabaseFile.clear();
    releaseWorkingCopy();
    // The first name that no other running program holds.
    for (int n = 1;; ++n) {
        workingCopyPath_ = files_.projectFolder + workingCopyName(files_.defaultProjectName, n);
        const ClosedAtEnd lock{lockFile(workingCopyPath_)};
        if (lock.fd != kHeldElsewhere) break;
    }
    try {
        std::error_code ec;
        fs::remove(editedMarkOf(workingCopyPath_), ec);
        PendingFile f(workingCopyPath_);
        f.create(nullptr);
        createBaseTables(f.db());
        workingCopyLock_ = f.commit();
        makeLive(workingCopyPath_, -1);
        if (f.unprotected())
            tellUnprotected(workingCopyPath_, true);
        else
            // what writes into the projects folder that were cut off left there
            storage::removeDeadSavingFiles(files_.projectFolder);
        return true;
    } catch (const std::exception& e) {
        host_.showMessage(std::string("Err: ") + e.what());
        return false;
    }
}

void TDataModule1::WatchWorkingCopyForChanges() {
    if (!live_.isOpen() || liveDatabaseFile != workingCopyPath_) return;
    untouchedDigest_ = contentDigest(live_);
    live_.setCommitCheck([this](db::Database& d) { noteWorkingCopyCommit(d); });
}

// Every table's definition and rows, as one text's hash.
std::string TDataModule1::contentDigest(db::Database& d) {
    std::string all;
    for (const db::Row& t :
         d.query("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                 "ORDER BY name")) {
        all += t.text("sql");
        all += '\x1e';
        for (const db::Row& r : d.query(
                 Sql::composed("SELECT * FROM " + db::quoteIdentifier(t.text("name")) + " ORDER BY rowid"))) {
            for (const std::string& c : r.columns()) {
                const db::Value& v = r.value(c);
                all += static_cast<char>('0' + v.index());
                if (!r.isNull(c)) all += r.text(c);
                all += '\x1f';
            }
            all += '\x1e';
        }
    }
    return std::to_string(std::hash<std::string>{}(all)) + ":" + std::to_string(all.size());
}

// The first commit that leaves the working copy other than the start-up made it marks the copy as
// holding the user's work: a side file, written and synced before the commit, so that a copy whose
// work reached the disk always carries its mark.
void TDataModule1::noteWorkingCopyCommit(db::Database& d) {
    if (contentDigest(d) == untouchedDigest_) return;
    const std::string mark = editedMarkOf(d.path());
    const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
        db::syncFolderOf(mark);
    }
    d.setCommitCheck({});
}

void TDataModule1::releaseWorkingCopy() {
    if (workingCopyLock_ >= 0) ::close(workingCopyLock_);
    workingCopyLock_ = -1;
}

void TDataModule1::DeleteWorkingCopies() {
    // Only while this program holds it: once released, the name may be another program's copy.
    if (workingCopyPath_.empty() || workingCopyLock_ < 0) return;
    if (liveDatabaseFile == workingCopyPath_) {
        live_.close();
        liveDatabaseFile.clear();
    }
    std::error_code ec;
    fs::remove(workingCopyPath_, ec);
    fs::remove(workingCopyPath_ + "-journal", ec);
    fs::remove(editedMarkOf(workingCopyPath_), ec);
    releaseWorkingCopy();
}
