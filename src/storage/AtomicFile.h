#pragma once

#include <string>

#include "platform/db/Database.h"

// Writing a project database safely: a new file is written beside its target and renamed over it,
// so that after a crash the target is its old or its new state; and the flock by which a running
// program holds its working copy.
namespace storage {

inline constexpr int kHeldElsewhere = -1;
inline constexpr int kNoFile = -2;

// An exclusive flock on an existing plain file: its descriptor, kHeldElsewhere while another
// program holds it, kNoFile when it cannot be opened.
int lockFile(const std::string& path);

// A descriptor closed at the end of its scope.
struct ClosedAtEnd {
    int fd;
    ~ClosedAtEnd();
};

// The temporary file (and its journal) that a write of target left when it was interrupted.
void removeSavingLeftoversOf(const std::string& target);

// A new project file is written here first, then renamed over the target.
class PendingFile {
public:
    explicit PendingFile(std::string target);
    ~PendingFile();

    // An empty database with our marks, or a copy of source.
    void create(db::Database* source);
    db::Database& db() { return db_; }
    // Checks, syncs and renames the file over the target. A journal of the file it replaces is
    // settled first; the folder is synced after the rename. With lock, the file is locked (flock)
    // before it takes the target's name, and the descriptor that holds the lock is returned.
    int commit(bool lock = false);
    void abort();

private:
    // The temporary file and its journal, also those of an earlier write that was interrupted.
    void removeLeftovers();
    std::string target_;
    std::string temp_;
    db::Database db_;
    bool done_ = false;
};

} // namespace storage
