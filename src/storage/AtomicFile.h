#pragma once

#include <string>

#include "platform/db/Database.h"

// Writing a project database safely: a new file is written beside its target and renamed over it,
// so that after a crash the target is its old or its new state; and the flock by which a running
// program holds the files it has open or is writing.
namespace storage {

inline constexpr int kHeldElsewhere = -1;
inline constexpr int kNoFile = -2;

// What an exclusive flock on a descriptor came to: held by us; held by another program; or not
// possible at all, where the file system has no locks (a network folder without a lock service).
enum class LockOutcome { Locked, HeldElsewhere, Unsupported };

// The lock call (flock). A test puts in one that fails as it does on a folder without locks;
// nullptr: the system's.
using LockCall = int (*)(int fd, int operation);
void setLockCall(LockCall call);

// An exclusive flock on an open descriptor, without waiting.
LockOutcome lockDescriptor(int fd);

// An exclusive flock on an existing plain file: its descriptor, kHeldElsewhere while another
// program holds it, kNoFile when it cannot be opened. Where the file system cannot lock, the
// descriptor is returned open but not locked and unprotected (when given) is set.
int lockFile(const std::string& path, bool* unprotected = nullptr);

// The file a path names: a symbolic link is followed (a relative target from the link's folder)
// to the name of the file itself, so that every name of one file meets the same lock and its file
// is what a write replaces; any other path is returned as it is.
std::string fileNamedBy(const std::string& path);

// Whether the descriptor is open on the file that the path names now.
bool sameFile(int fd, const std::string& path);

// A descriptor closed at the end of its scope.
struct ClosedAtEnd {
    int fd;
    ~ClosedAtEnd();
};

// The temporary files of writes in a folder that no running program is writing any more ("*.qor-
// saving", "*.qor1-saving" and their journals, each removed while its lock is held). Nothing is
// removed where the folder cannot lock: there nothing tells a dead writer's file from a live one.
void removeDeadSavingFiles(const std::string& folder);

// A journal beside the file that holds no transaction (its header zeroed: a write cut off before
// its journal was complete, which the engine ignores) is removed; d is the file's connection, which
// takes the write lock meanwhile, so that no other writer's journal is touched. A journal with a
// transaction is left to the engine, which rolls it back at the first read.
void removeColdJournalOf(db::Database& d, const std::string& file);

// A new project file is written here first, then renamed over the target. The temporary file
// "<target>-saving" is locked (flock) from its creation, so that another program can tell it from
// one that a program ended in the middle of a write left behind.
class PendingFile {
public:
    explicit PendingFile(std::string target);
    ~PendingFile();

    // An empty database with our marks, or a copy of source. Throws db::Error (Locked) while
    // another program is writing the same target.
    void create(db::Database* source);
    db::Database& db() { return db_; }
    // The folder cannot lock: the file is written without protection against a second program.
    bool unprotected() const { return unprotected_; }
    // Checks, syncs and renames the file over the target. A journal of the file it replaces is
    // settled first; the folder is synced after the rename. Returns the descriptor that holds the
    // new file locked (flock; open but not locked where the folder cannot lock).
    int commit();
    void abort();

private:
    // Creates (or takes over a dead writer's) temporary file and holds it locked.
    void holdTemporaryFile();
    std::string target_;
    std::string temp_;
    db::Database db_;
    int fd_ = -1;
    bool unprotected_ = false;
    bool done_ = false;
};

} // namespace storage
