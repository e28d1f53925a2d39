#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/ProjectModel.h"
#include "model/WindowNames.h"
#include "panels/BindingTable.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Host.h"
#include "storage/CrashPoints.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageSteps.h"
#include "storage/StorageTexts.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace fs = std::filesystem;
using db::Params;
using db::Sql;

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// A cell's number as an integer parameter; empty or not a whole number: NULL.
db::Value integerOrNull(const std::string& text) {
    if (text.empty()) return nullptr;
    std::size_t used = 0;
    try {
        const long long v = std::stoll(text, &used);
        if (used == text.size()) return static_cast<std::int64_t>(v);
    } catch (const std::exception&) {
    }
    return nullptr;
}

std::string q(const char* identifier) {
    return db::quoteIdentifier(identifier);
}

// The base tables of the input panels, Menu02_Schieneschraube to Menu07_LastGrid, in order.
std::vector<std::string> panelBaseTables() {
    std::vector<std::string> names;
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base)) {
        const std::string_view n = t.name;
        if (n != "Menu_Options" && n != "Menu01_Projektverwaltung" && n != "Menu01_Position")
            names.emplace_back(n);
    }
    return names;
}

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

// The temporary file (and its journal) that a write of target left when it was interrupted.
void removeSavingLeftoversOf(const std::string& target) {
    std::error_code ec;
    fs::remove(target + "-saving-journal", ec);
    fs::remove(target + "-saving", ec);
}

constexpr int kHeldElsewhere = -1;
constexpr int kNoFile = -2;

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

// A descriptor closed at the end of its scope.
struct ClosedAtEnd {
    int fd;
    ~ClosedAtEnd() {
        if (fd >= 0) ::close(fd);
    }
};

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

// A new project file is written here first, then renamed over the target.
class PendingFile {
public:
    explicit PendingFile(std::string target) : target_(std::move(target)), temp_(target_ + "-saving") {}
    ~PendingFile() { abort(); }

    // An empty database with our marks, or a copy of source.
    void create(db::Database* source) {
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
    db::Database& db() { return db_; }
    // Checks, syncs and renames the file over the target. A journal of the file it replaces is
    // settled first; the folder is synced after the rename. With lock, the file is locked (flock)
    // before it takes the target's name, and the descriptor that holds the lock is returned.
    int commit(bool lock = false) {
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
    void abort() {
        if (done_) return;
        db_.close();
        removeLeftovers();
    }

private:
    // The temporary file and its journal, also those of an earlier write that was interrupted.
    void removeLeftovers() {
        std::error_code ec;
        fs::remove(temp_ + "-journal", ec);
        fs::remove(temp_, ec);
    }
    std::string target_;
    std::string temp_;
    db::Database db_;
    bool done_ = false;
};

} // namespace

struct TDataModule1::LiveState {
    std::string projectFilePath;
    std::string projectFolder;
    std::string liveDatabaseFile;
    db::Database live;
};

TDataModule1::TDataModule1(Parts p)
    : model_(p.model), texts_(p.texts), host_(p.host), tree_(p.tree), projectData_(p.projectData),
      steps_(p.steps) {}

TDataModule1::~TDataModule1() {
    releaseWorkingCopy();
}

db::Database& TDataModule1::live() {
    if (!live_.isOpen())
        throw db::Error("There is no project database: the working copy could not be created.");
    return live_;
}

void TDataModule1::refuseLongName(const std::string& name) const {
    if (utf8::length(name) > storage::kMaxNameLength)
        throw std::runtime_error("The position name \"" + name + "\" is longer than 25 characters.");
}

TDataModule1::LiveState TDataModule1::captureState() const {
    return LiveState{model_.session.projectFilePath, model_.settings.projectFolder, liveDatabaseFile,
                     db::Database()};
}

void TDataModule1::restoreState(LiveState& s) {
    model_.session.projectFilePath = s.projectFilePath;
    model_.settings.projectFolder = s.projectFolder;
    liveDatabaseFile = s.liveDatabaseFile;
    if (s.live.isOpen()) live_ = std::move(s.live);
}

void TDataModule1::makeLive(const std::string& path) {
    db::Database d(path, db::OpenMode::ReadWrite);
    live_ = std::move(d);
    liveDatabaseFile = path;
    readOnlyDeclined_ = false;
}

std::optional<std::string> TDataModule1::askFile(bool save, const std::string& titleKey) {
    ui::FileDialogOptions o;
    o.title = texts_.text(kMainWindow, titleKey);
    o.initialDir = model_.settings.projectFolder;
    o.filters = {{"*.qor", "*.qor"}};
    o.defaultExt = "qor";
    if (save) {
        o.fileName = model_.session.defaultProjectName + storage::kProjectExtension;
        return host_.saveFileName(o);
    }
    o.fileName = openDialogFileName_;
    return host_.openFileName(o);
}

// ---------------------------------------------------------------- start-up

std::optional<std::string> TDataModule1::RecoverWorkingCopy() {
    unreadableWorkingCopy_.reset();
    // at a start this program holds no copy yet: one it held before is a leftover like any other
    releaseWorkingCopy();
    std::optional<std::string> recovered;
    for (const std::string& copy :
         workingCopiesIn(model_.settings.projectFolder, model_.session.defaultProjectName))
        if (auto target = recoverWorkingCopy(copy)) recovered = std::move(target);
    return recovered;
}

std::optional<std::string> TDataModule1::recoverWorkingCopy(const std::string& path) {
    // A copy that another running program holds is its live database.
    const ClosedAtEnd lock{lockFile(path)};
    if (lock.fd < 0) return std::nullopt;
    std::error_code ec;
    const std::string mark = editedMarkOf(path);
    const auto removeCopy = [&] {
        std::error_code e;
        fs::remove(path, e);
        fs::remove(path + "-journal", e);
        fs::remove(mark, e);
    };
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
    try {
        fs::remove(check + "-journal", ec);
        fs::copy_file(path, check, fs::copy_options::overwrite_existing);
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
            freeName(model_.settings.projectFolder, "Unreadable-", storage::kWorkingCopyExtension);
        fs::rename(path, kept, ec);
        if (ec) return std::nullopt;
        std::error_code journal;
        if (fs::exists(path + "-journal", journal)) fs::rename(path + "-journal", kept + "-journal", journal);
        db::syncFolderOf(kept);
        fs::remove(mark, journal);
        unreadableWorkingCopy_ = kept;
        return std::nullopt;
    }
    const std::string target =
        freeName(model_.settings.projectFolder, "Recovered-", storage::kProjectExtension);
    fs::rename(check, target, ec);
    if (ec) {
        removeCheck();
        return std::nullopt;
    }
    db::syncFolderOf(target);
    removeCopy();
    return target;
}

bool TDataModule1::CreateWorkingDatabase() {
    steps_.setCaption(model_.session.windowTitle + model_.settings.projectFolder +
                      model_.session.defaultProjectName + storage::kProjectExtension);
    live_.close();
    liveDatabaseFile.clear();
    releaseWorkingCopy();
    // The first name that no other running program holds.
    for (int n = 1;; ++n) {
        workingCopyPath_ =
            model_.settings.projectFolder + workingCopyName(model_.session.defaultProjectName, n);
        const ClosedAtEnd lock{lockFile(workingCopyPath_)};
        if (lock.fd != kHeldElsewhere) break;
    }
    try {
        std::error_code ec;
        fs::remove(editedMarkOf(workingCopyPath_), ec);
        PendingFile f(workingCopyPath_);
        f.create(nullptr);
        createBaseTables(f.db());
        workingCopyLock_ = f.commit(true);
        makeLive(workingCopyPath_);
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

void TDataModule1::createBaseTables(db::Database& d) {
    storage::StoreTransaction tx(d, "tables");
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base))
        d.execute(storage::createStatement(t));
    tx.commit();
}

void TDataModule1::InsertStartupRows() {
    db::Database& d = live();
    storage::StoreTransaction tx(d, "start-up rows");
    insertProjectDataInto(d, true);
    insertPositionRowInto(d);
    for (const std::string& n : panelBaseTables())
        insertRowsInto(d, n);
    insertRowsInto(d, "Menu_Options");
    tx.commit();
    tree_.storedPositionKey = tree_.currentName();
    WatchWorkingCopyForChanges();
}

// One row set of the current position, in the order of New.
void TDataModule1::insertRowSet(db::Database& d) {
    insertRowsInto(d, "Menu_Options");
    insertProjectDataInto(d, true);
    insertPositionRowInto(d);
    for (const std::string& n : panelBaseTables())
        insertRowsInto(d, n);
}

void TDataModule1::InsertAddedPositionRows() {
    db::Database& d = live();
    const std::string name = tree_.currentName();
    refuseLongName(name);
    // The load rows come from the position listed above the new one.
    const int above = tree_.currentPositionRow - 1;
    const std::string source = above >= 1 ? tree_.StrGrid.cell(0, above) : std::string();
    if (!mayWriteLive()) throw fileError(storage::FileProblem::ReadOnly, liveDatabaseFile);
    try {
        storage::StoreTransaction tx(d, "add position");
        insertPositionRowInto(d);
        for (const std::string& n : panelBaseTables()) {
            if (n == "Menu07_LastGrid")
                copyLoadGridRowsIn(d, source, name);
            else
                insertRowsInto(d, n);
        }
        insertRowsInto(d, "Menu_Options");
        tx.commit();
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
}

// ---------------------------------------------------------------- New, Open, Save

bool TDataModule1::NewProject() {
    const auto path = askFile(true, "SpBtn_PrjNew");
    if (!path) return false;
    PendingFile file(*path);
    try {
        file.create(nullptr);
        createBaseTables(file.db());
    } catch (const std::exception& e) {
        host_.showMessage(std::string("Err: ") + e.what());
        return false;
    }
    LiveState old = captureState();
    ++suppressStores_;
    try {
        steps_.resetForNewProject();
        {
            storage::StoreTransaction tx(file.db(), "new rows");
            insertRowSet(file.db());
            tx.commit();
        }
        storage::crashPoint("written");
        file.commit();
        makeLive(*path);
    } catch (const std::exception& e) {
        file.abort();
        // The previous project comes back as it was last stored; its loads write nothing.
        old.live = std::move(live_);
        restoreState(old);
        if (live_.isOpen()) {
            try {
                model_.session.isLoadingProject = 1;
                loadOpenedProject();
            } catch (const std::exception&) {
                model_.session.isLoadingProject = 0;
            }
        }
        --suppressStores_;
        if (const auto* failure = dynamic_cast<const db::Error*>(&e))
            host_.showException(fileError(*failure, *path).what());
        else
            host_.showException(e.what());
        return false;
    }
    --suppressStores_;
    model_.session.projectFilePath = *path;
    model_.settings.projectFolder = folderOf(*path);
    steps_.setCaption(model_.session.windowTitle + *path);
    steps_.expandProjectPanel();
    tree_.storedPositionKey = tree_.currentName();
    return true;
}

namespace {

// What an engine error says about the file.
storage::FileProblem problemOf(const db::Error& e) {
    switch (e.failure()) {
    case db::Failure::Locked:
        return storage::FileProblem::Locked;
    case db::Failure::ReadOnly:
        return storage::FileProblem::ReadOnly;
    case db::Failure::DiskFull:
        return storage::FileProblem::DiskFull;
    case db::Failure::NotADatabase:
        return storage::FileProblem::NotProjectFile;
    case db::Failure::Corrupt:
        return storage::FileProblem::Damaged;
    case db::Failure::Other:
        break;
    }
    return storage::FileProblem::Other;
}

// The file and its folder may be written.
bool writable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0 && ::access(folderOf(path).c_str(), W_OK) == 0;
}

} // namespace

storage::FileError TDataModule1::fileError(storage::FileProblem problem, const std::string& file,
                                           const std::string& details, const storage::DamagePlace* place,
                                           int fileVersion) const {
    return storage::FileError(problem, storage::fileMessage(texts_, problem, file, details, place,
                                                            fileVersion, storage::kSchemaVersion));
}

storage::FileError TDataModule1::fileError(const db::Error& e, const std::string& file) const {
    const storage::FileProblem problem = problemOf(e);
    // The engine's words only where the kind of failure does not say it all.
    const bool details = problem == storage::FileProblem::Other || problem == storage::FileProblem::Damaged;
    return fileError(problem, file, details ? e.engineText() : std::string());
}

db::Database TDataModule1::openProjectDatabase(const std::string& path) const {
    using storage::FileProblem;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw fileError(FileProblem::Missing, path);
    if (fs::file_size(path, ec) == 0) throw fileError(FileProblem::NotProjectFile, path);
    try {
        // Read-write where the file may be written, so that the first read rolls back a journal
        // left by a write that was cut off; a read-only file is opened for reading.
        db::Database d(path, writable(path) ? db::OpenMode::ReadWrite : db::OpenMode::ReadOnly);
        d.query("SELECT count(*) AS n FROM sqlite_schema");
        const std::int32_t id = d.applicationId();
        if (id != 0 && id != storage::kApplicationId) throw fileError(FileProblem::NotProjectFile, path);
        if (const std::int32_t version = d.userVersion(); version > storage::kSchemaVersion)
            throw fileError(FileProblem::NewerVersion, path, {}, nullptr, version);
        if (!d.integrityOk()) throw fileError(FileProblem::Damaged, path);
        const std::vector<std::string> tables = d.listTables();
        const auto present = [&](const char* t) {
            return std::find(tables.begin(), tables.end(), t) != tables.end();
        };
        // A file without any table of ours (and without our mark) is someone else's.
        if (id == 0 && !present("Menu01_Position") && !present("Menu_Options"))
            throw fileError(FileProblem::NotProjectFile, path);
        for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base)) {
            storage::DamagePlace place;
            place.table = t.name;
            place.missing = true;
            if (!present(t.name)) throw fileError(FileProblem::Damaged, path, {}, &place);
            const auto cols = d.columnsOf(t.name);
            const bool wholeTable = std::string_view(t.name) == "Menu01_Position" ||
                                    std::string_view(t.name) == "Menu01_Projektverwaltung";
            for (const storage::ColumnDef& c : t.columns) {
                if (!wholeTable && std::string_view(c.name) != storage::kKeyColumn) continue;
                place.column = c.name;
                if (std::find(cols.begin(), cols.end(), c.name) == cols.end())
                    throw fileError(FileProblem::Damaged, path, {}, &place);
            }
        }
        return d;
    } catch (const db::Error& e) {
        // A read-only file with a journal: a write cut off by a crash, which only a writer can
        // roll back.
        if (problemOf(e) == FileProblem::ReadOnly && !writable(path) && fs::exists(path + "-journal", ec))
            throw fileError(FileProblem::ReadOnlyUnfinished, path);
        throw fileError(e, path);
    }
}

void TDataModule1::loadOpenedProject() {
    LoadMenu01_ProjektverwaltungRow();
    LoadAllMenu01_PositionRows();
    LoadPositionTables(false);
    steps_.runBracketVariantStep(model_.bracketVariant);
    steps_.showCoverPanels(false);
    steps_.expandProjectPanel();
    steps_.refreshAfterPositionLoad();
    loadRows("Menu07_deltaX");
    model_.session.isLoadingProject = 0;
}

bool TDataModule1::OpenProjectFile(const std::string& path) {
    db::Database opened;
    // A file that cannot be opened, or whose positions cannot be loaded, is refused before
    // anything changes.
    try {
        opened = openProjectDatabase(path);
        for (const db::Row& r :
             opened.query("SELECT \"PositionNames\" FROM \"Menu01_Position\" ORDER BY rowid"))
            if (const auto place = damageIn(opened, r.text("PositionNames")))
                throw fileError(storage::FileProblem::Damaged, path, {}, &*place);
    } catch (const storage::FileError& e) {
        model_.session.isLoadingProject = 0;
        host_.showException(e.what());
        return false;
    } catch (const db::Error& e) {
        model_.session.isLoadingProject = 0;
        host_.showException(fileError(e, path).what());
        return false;
    }
    LiveState old = captureState();
    old.live = std::move(live_);
    steps_.setCaption(model_.session.windowTitle + path);
    steps_.showCoverPanels(true);
    model_.session.projectFilePath = path;
    liveDatabaseFile = path;
    live_ = std::move(opened);
    readOnlyDeclined_ = false;
    model_.session.isLoadingProject = 1;
    // The loads write nothing: the handlers' stores that run among them are held back.
    ++suppressStores_;
    try {
        loadOpenedProject();
        --suppressStores_;
        return true;
    } catch (const std::exception& e) {
        live_.close();
        restoreState(old);
        try {
            if (live_.isOpen()) loadOpenedProject();
        } catch (const std::exception&) {
        }
        --suppressStores_;
        model_.session.isLoadingProject = 0;
        steps_.showCoverPanels(false);
        if (const auto* db = dynamic_cast<const db::Error*>(&e))
            host_.showException(fileError(*db, path).what());
        else
            host_.showException(e.what());
        return false;
    }
}

bool TDataModule1::OpenProject() {
    bool answered = false;
    if (model_.results.hasValidResults == 1 || !hasOwnProjectFile(model_)) {
        const ui::ModalResult r =
            host_.messageBox(texts_.text(kMainWindow, "msgSaveProjectQuestion"), "Qorvane",
                             ui::MessageIcon::Warning, ui::mbYes | ui::mbNo | ui::mbCancel);
        if (r == ui::ModalResult::Yes) {
            bool saved = false;
            try {
                saved = SaveProject();
            } catch (const std::exception& e) {
                host_.showException(e.what());
            }
            if (!saved) return false;
            steps_.writeSettingsFile();
            answered = true;
        } else if (r == ui::ModalResult::No) {
            steps_.writeSettingsFile();
            answered = true;
        }
    }
    const auto path = askFile(false, "SpBtn_PrjOpen");
    if (!path) return false;
    openDialogFileName_ = *path;
    if (!OpenProjectFile(*path)) return false;
    if (answered) DeleteWorkingCopies();
    return true;
}

bool TDataModule1::saveAsChosenFile(const std::string& titleKey) {
    live();
    const auto path = askFile(true, titleKey);
    if (!path) {
        StoreCurrentPosition();
        return false;
    }
    try {
        PendingFile file(*path);
        file.create(&live_);
        {
            storage::StoreTransaction tx(file.db(), "save as rows");
            storeInto(file.db());
            tx.commit();
        }
        storage::crashPoint("written");
        file.commit();
    } catch (const db::Error& e) {
        throw fileError(e, *path);
    }
    const bool wasWorkingCopy = liveDatabaseFile == workingCopyPath_;
    makeLive(*path);
    model_.session.projectFilePath = *path;
    model_.settings.projectFolder = folderOf(*path);
    // the new file's name with the position still shown, as a switch of position writes it
    steps_.setCaption(tree_.positionCaption());
    if (wasWorkingCopy) DeleteWorkingCopies();
    return true;
}

bool TDataModule1::SaveProject() {
    if (!hasOwnProjectFile(model_)) return saveAsChosenFile("SpBtn_SaveAs");
    live();
    if (live_.isReadOnly()) return offerSaveAs(true);
    StoreCurrentPosition();
    // what an interrupted Save as onto this file left
    removeSavingLeftoversOf(liveDatabaseFile);
    return true;
}

bool TDataModule1::SaveProjectAs() {
    return saveAsChosenFile("SpBtn_SaveAs");
}

void TDataModule1::StoreCurrentPosition() {
    if (suppressStores_ > 0) return;
    live();
    if (!mayWriteLive()) return;
    try {
        storage::StoreTransaction tx(live_, "store");
        storeInto(live_);
        storage::crashPoint("stored");
        tx.commit();
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
}

bool TDataModule1::mayWriteLive() {
    if (!live().isReadOnly()) return true;
    if (readOnlyDeclined_) return false;
    return offerSaveAs(false);
}

bool TDataModule1::offerSaveAs(bool explicitSave) {
    if (readOnlyDeclined_ && !explicitSave) return false;
    const std::string text = storage::fileMessage(texts_, storage::FileProblem::ReadOnly, liveDatabaseFile) +
                             "\n\n" + storage::storageText(texts_, "msgSaveAsQuestion");
    // Asked once per file: a Save as that is cancelled does not ask again from its own store.
    readOnlyDeclined_ = true;
    if (host_.messageBox(text, "Qorvane", ui::MessageIcon::Warning, ui::mbYes | ui::mbNo) !=
        ui::ModalResult::Yes)
        return false;
    if (!saveAsChosenFile("SpBtn_SaveAs")) return false;
    return !live().isReadOnly();
}

void TDataModule1::storeInto(db::Database& d) {
    updateRowsIn(d, "Menu_Options");
    updateKonBerJIn(d);
    updatePositionRowIn(d);
    updateProjectDataIn(d);
    for (const std::string& n : panelBaseTables())
        updateRowsIn(d, n);
    if (model_.bracketVariant >= 1 && model_.bracketVariant <= 3)
        for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(model_.bracketVariant)))
            if (d.hasTable(t.name)) updateRowsIn(d, t.name);
}

bool TDataModule1::CloseProject() {
    const ui::ModalResult r =
        host_.messageBox(texts_.text(kMainWindow, "msgSaveProjectQuestion"), "Qorvane-VIRN",
                         ui::MessageIcon::Warning, ui::mbYes | ui::mbNo | ui::mbCancel);
    if (r != ui::ModalResult::Yes && r != ui::ModalResult::No) return false;
    if (r == ui::ModalResult::Yes) {
        bool saved = false;
        try {
            saved = hasOwnProjectFile(model_) ? SaveProject() : SaveProjectAs();
        } catch (const std::exception& e) {
            host_.showException(e.what());
        }
        if (!saved) return false;
    }
    steps_.writeSettingsFile();
    DeleteWorkingCopies();
    return true;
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

// ---------------------------------------------------------------- Menu01_Position

void TDataModule1::CreateMenu01_PositionTable() {
    live().execute(storage::createStatement(storage::tableDef("Menu01_Position")));
}

void TDataModule1::insertPositionRowInto(db::Database& d) {
    const int last = tree_.StrGrid.rowCount() - 1;
    if (last < 1) return;
    const std::string& name = tree_.StrGrid.cell(0, last);
    refuseLongName(name);
    d.execute("INSERT INTO \"Menu01_Position\" (\"KonBerJ\", \"PositionNames\", \"PositionStuk\") "
              "VALUES (:KonBerJ, :PositionNames, :PositionStuk)",
              {{"KonBerJ", integerOrNull(tree_.StrGrid.cell(2, last))},
               {"PositionNames", name},
               {"PositionStuk", integerOrNull(tree_.StrGrid.cell(1, last))}});
}

void TDataModule1::InsertMenu01_PositionRow() {
    insertPositionRowInto(live());
}

void TDataModule1::updatePositionRowIn(db::Database& d) {
    const int row = tree_.currentPositionRow;
    if (row < 1 || row >= tree_.StrGrid.rowCount()) return;
    const std::string& name = tree_.StrGrid.cell(0, row);
    refuseLongName(name);
    d.execute("UPDATE \"Menu01_Position\" SET \"PositionNames\" = :name, \"PositionStuk\" = :quantity, "
              "\"KonBerJ\" = :variant WHERE \"PositionNames\" = :stored",
              {{"name", name},
               {"quantity", integerOrNull(tree_.StrGrid.cell(1, row))},
               {"variant", integerOrNull(tree_.StrGrid.cell(2, row))},
               {"stored", tree_.storedPositionKey}});
}

void TDataModule1::UpdateMenu01_PositionRow() {
    updatePositionRowIn(live());
}

void TDataModule1::updateKonBerJIn(db::Database& d) {
    const int row = tree_.currentPositionRow;
    if (row < 1 || row >= tree_.StrGrid.rowCount()) return;
    d.execute("UPDATE \"Menu01_Position\" SET \"KonBerJ\" = :variant WHERE \"PositionNames\" = :stored",
              {{"variant", integerOrNull(tree_.StrGrid.cell(2, row))}, {"stored", tree_.storedPositionKey}});
}

void TDataModule1::UpdateMenu01_PositionKonBerJ() {
    updateKonBerJIn(live());
}

void TDataModule1::DeleteMenu01_PositionRow(const std::string& name) {
    live().execute("DELETE FROM \"Menu01_Position\" WHERE \"PositionNames\" = :name", {{"name", name}});
}

void TDataModule1::LoadMenu01_PositionRow() {
    db::Row r;
    live().queryOne("SELECT * FROM \"Menu01_Position\" WHERE \"PositionNames\" = :name ORDER BY rowid",
                    {{"name", tree_.currentName()}}, r);
    model_.bracketVariant = static_cast<int32_t>(r.integer("KonBerJ"));
}

void TDataModule1::LoadAllMenu01_PositionRows() {
    const auto rows = live().query("SELECT * FROM \"Menu01_Position\" ORDER BY rowid");
    tree_.setPositionCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        tree_.StrGrid.setCell(0, row, rows[i].text("PositionNames"));
        tree_.StrGrid.setCell(1, row, rows[i].text("PositionStuk"));
        tree_.StrGrid.setCell(2, row, std::to_string(rows[i].integer("KonBerJ")));
    }
    if (rows.empty()) {
        model_.bracketVariant = 0;
        tree_.storedPositionKey.clear();
    } else {
        model_.bracketVariant = static_cast<int32_t>(rows.back().integer("KonBerJ"));
        tree_.storedPositionKey = rows.back().text("PositionNames");
    }
    tree_.RebuildPositionTree();
}

// ---------------------------------------------------------------- Menu01_Projektverwaltung

void TDataModule1::CreateMenu01_ProjektverwaltungTable() {
    live().execute(storage::createStatement(storage::tableDef("Menu01_Projektverwaltung")));
}

void TDataModule1::insertProjectDataInto(db::Database& d, bool titleFromTree) {
    const std::string title = titleFromTree && !tree_.VST_Form01.columns().empty()
                                  ? tree_.VST_Form01.columns()[0].caption
                                  : projectData_.E_Bauvorhaben.text();
    d.execute("INSERT INTO \"Menu01_Projektverwaltung\" (\"Bauvorhaben\", \"Bauteil\", \"BuroFirma\", "
              "\"Bearbeiter\", "
              "\"Datum\") VALUES (:Bauvorhaben, :Bauteil, :BuroFirma, :Bearbeiter, :Datum)",
              {{"Bauvorhaben", title},
               {"Bauteil", projectData_.E_Bauteil.text()},
               {"BuroFirma", projectData_.M_BuroFirma.text()},
               {"Bearbeiter", projectData_.E_Bearbeiter.text()},
               {"Datum", projectData_.E_Datum.text()}});
}

void TDataModule1::InsertMenu01_ProjektverwaltungRow() {
    insertProjectDataInto(live(), true);
}

void TDataModule1::updateProjectDataIn(db::Database& d) {
    d.execute(
        "UPDATE \"Menu01_Projektverwaltung\" SET \"Bauvorhaben\" = :Bauvorhaben, \"Bauteil\" = :Bauteil, "
        "\"BuroFirma\" = :BuroFirma, \"Bearbeiter\" = :Bearbeiter, \"Datum\" = :Datum",
        {{"Bauvorhaben", projectData_.E_Bauvorhaben.text()},
         {"Bauteil", projectData_.E_Bauteil.text()},
         {"BuroFirma", projectData_.M_BuroFirma.text()},
         {"Bearbeiter", projectData_.E_Bearbeiter.text()},
         {"Datum", projectData_.E_Datum.text()}});
}

void TDataModule1::UpdateMenu01_ProjektverwaltungRow() {
    updateProjectDataIn(live());
}

void TDataModule1::RewriteMenu01_ProjektverwaltungRow() {
    db::Database& d = live();
    if (!mayWriteLive()) return;
    storage::StoreTransaction tx(d, "project data");
    d.execute("DELETE FROM \"Menu01_Projektverwaltung\"");
    insertProjectDataInto(d, false);
    tx.commit();
}

void TDataModule1::LoadMenu01_ProjektverwaltungRow() {
    db::Row r;
    live().queryOne("SELECT * FROM \"Menu01_Projektverwaltung\" ORDER BY rowid", {}, r);
    projectData_.E_Bauvorhaben.setText(r.text("Bauvorhaben"));
    projectData_.E_Bauteil.setText(r.text("Bauteil"));
    projectData_.M_BuroFirma.setText(r.text("BuroFirma"));
    projectData_.E_Bearbeiter.setText(r.text("Bearbeiter"));
    projectData_.E_Datum.setText(r.text("Datum"));
    if (!tree_.VST_Form01.columns().empty()) tree_.VST_Form01.setColumnCaption(0, r.text("Bauvorhaben"));
}

void TDataModule1::ResetProjectData() {
    projectData_.E_Bauvorhaben.setText("");
    projectData_.E_Bauteil.setText("");
    projectData_.M_BuroFirma.setText("");
    projectData_.E_Bearbeiter.setText("");
    SetProjectDateToToday();
    tree_.setPositionCount(std::min(tree_.positionCount(), 1));
}

void TDataModule1::SetProjectDateToToday() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char date[16];
    std::strftime(date, sizeof date, "%d.%m.%Y", &tm);
    projectData_.E_Datum.setText(date);
}

// ---------------------------------------------------------------- panel tables

void TDataModule1::setBinding(const std::string& table, TableBinding* binding) {
    storage::tableDef(table);
    bindings_[table] = binding;
}

namespace {
// The binding's column names must be columns of the table: they become quoted identifiers.
void checkColumns(const storage::TableDef& t, const Params& values) {
    for (const auto& entry : values) {
        const std::string& name = entry.first;
        const bool known = std::any_of(t.columns.begin(), t.columns.end(),
                                       [&](const storage::ColumnDef& c) { return name == c.name; });
        if (!known || name == storage::kKeyColumn)
            throw std::logic_error("no column " + name + " to write in " + t.name);
    }
}
} // namespace

void TDataModule1::createTable(const std::string& table) {
    live().execute(storage::createStatement(storage::tableDef(table)));
}

void TDataModule1::insertRowsInto(db::Database& d, const std::string& table) {
    const storage::TableDef& t = storage::tableDef(table);
    if (table == "Menu03_Beton") addConcreteOverrideColumnsIn(d);
    const std::string name = tree_.currentName();
    refuseLongName(name);
    std::vector<Params> rows;
    if (auto it = bindings_.find(table); it != bindings_.end() && it->second) {
        rows = it->second->insertRows();
    } else if (table == "Menu07_deltaX") {
        for (std::int64_t k = 1; k <= 10; ++k)
            rows.push_back({{"SchInd", k}});
    } else {
        rows.push_back({});
    }
    for (const Params& values : rows) {
        checkColumns(t, values);
        std::string cols = q(storage::kKeyColumn);
        std::string params = ":key";
        Params bound{{"key", name}};
        int i = 0;
        for (const auto& [col, value] : values) {
            cols += ", " + db::quoteIdentifier(col);
            params += ", :v" + std::to_string(i);
            bound.emplace_back("v" + std::to_string(i++), value);
        }
        d.execute(Sql::composed("INSERT INTO " + q(t.name) + " (" + cols + ") VALUES (" + params + ")"),
                  bound);
    }
}

void TDataModule1::insertRows(const std::string& table) {
    insertRowsInto(live(), table);
}

void TDataModule1::updateRowsIn(db::Database& d, const std::string& table) {
    const storage::TableDef& t = storage::tableDef(table);
    if (table == "Menu03_Beton") addConcreteOverrideColumnsIn(d);
    const std::string name = tree_.currentName();
    refuseLongName(name);
    auto it = bindings_.find(table);
    TableBinding* binding = it != bindings_.end() ? it->second : nullptr;
    if (!binding) {
        d.execute(Sql::composed("UPDATE " + q(t.name) + " SET " + q(storage::kKeyColumn) + " = :name WHERE " +
                                q(storage::kKeyColumn) + " = :stored"),
                  {{"name", name}, {"stored", tree_.storedPositionKey}});
        return;
    }
    const std::vector<Params> rows = binding->rows();
    if (t.multiRow()) {
        // Several rows: the position's rows are written anew.
        d.execute(
            Sql::composed("DELETE FROM " + q(t.name) + " WHERE " + q(storage::kKeyColumn) + " = :stored"),
            {{"stored", tree_.storedPositionKey}});
        insertRowsInto(d, table);
        return;
    }
    const Params values = rows.empty() ? Params{} : rows.front();
    checkColumns(t, values);
    std::string sets = q(storage::kKeyColumn) + " = :name";
    Params bound{{"name", name}, {"stored", tree_.storedPositionKey}};
    int i = 0;
    for (const auto& [col, value] : values) {
        sets += ", " + db::quoteIdentifier(col) + " = :v" + std::to_string(i);
        bound.emplace_back("v" + std::to_string(i++), value);
    }
    d.execute(Sql::composed("UPDATE " + q(t.name) + " SET " + sets + " WHERE " + q(storage::kKeyColumn) +
                            " = :stored"),
              bound);
}

void TDataModule1::updateRows(const std::string& table) {
    updateRowsIn(live(), table);
}

void TDataModule1::deleteRows(const std::string& table, const std::string& name) {
    const storage::TableDef& t = storage::tableDef(table);
    live().execute(
        Sql::composed("DELETE FROM " + q(t.name) + " WHERE " + q(storage::kKeyColumn) + " = :name"),
        {{"name", name}});
}

void TDataModule1::loadRows(const std::string& table) {
    const storage::TableDef& t = storage::tableDef(table);
    const auto rows = live().query(Sql::composed("SELECT * FROM " + q(t.name) + " WHERE " +
                                                 q(storage::kKeyColumn) + " = :name ORDER BY rowid"),
                                   {{"name", tree_.currentName()}});
    if (auto it = bindings_.find(table); it != bindings_.end() && it->second) {
        struct Running {
            int& count;
            explicit Running(int& c) : count(c) { ++count; }
            ~Running() { --count; }
        } running(tableLoads_);
        it->second->load(rows);
    }
}

void TDataModule1::AddMenu03_BetonMinRandabstandColumns() {
    addConcreteOverrideColumnsIn(live());
}

// A file from before the override columns gets them at its first write, never at a load.
void TDataModule1::addConcreteOverrideColumnsIn(db::Database& d) {
    const std::vector<std::string> present = d.columnsOf("Menu03_Beton");
    std::vector<std::string> missing;
    for (const char* column : {"MinRandabstand1", "MinRandabstand2", "MinRandabstand3", "MinRandabstand4"})
        if (std::find(present.begin(), present.end(), column) == present.end()) missing.emplace_back(column);
    if (missing.empty()) return;
    std::optional<db::Transaction> tx;
    if (!d.inTransaction()) tx.emplace(d);
    for (const std::string& column : missing)
        d.execute(Sql::composed("ALTER TABLE " + q("Menu03_Beton") + " ADD COLUMN " +
                                db::quoteIdentifier(column) + " INTEGER"));
    if (tx) tx->commit();
}

namespace {

// The place of a table binding's finding ("column X holds Y", "column X holds no value", "the
// position has no row").
storage::DamagePlace placeOf(const std::string& position, const char* table, const std::string& why) {
    storage::DamagePlace place{position, table, {}, {}};
    const std::string column = "column ";
    if (why.rfind(column, 0) == 0) {
        const std::size_t end = why.find(' ', column.size());
        place.column = why.substr(column.size(), end - column.size());
        const std::string rest = end == std::string::npos ? std::string() : why.substr(end + 1);
        if (rest.rfind("holds ", 0) == 0) {
            place.value = rest.substr(6);
            if (place.value.size() >= 2 && place.value.front() == '"' && place.value.back() == '"')
                place.value = place.value.substr(1, place.value.size() - 2);
        } else {
            place.value = rest;
        }
        place.noValue = rest == "holds no value" || place.value.empty();
    } else if (why == "the position has no row") {
        place.noRow = true;
    } else {
        place.value = why;
    }
    return place;
}

// The cell of a number column (INTEGER or FLOAT as declared) that holds no usable number: a text
// that is not a finite number ("NaN", "inf", "1e999", a word), a float that is not finite or too
// large for the single-precision members, an integer column's value that no 32-bit member holds.
// NULL and an empty text read as 0 and pass.
std::optional<storage::DamagePlace> numberDamage(const std::string& position, const storage::TableDef& t,
                                                 const std::vector<db::Row>& rows) {
    for (const db::Row& r : rows)
        for (const storage::ColumnDef& c : t.columns) {
            const std::string_view type = c.type;
            const bool integerColumn = type == "INTEGER";
            if (!integerColumn && type != "FLOAT") continue;
            if (!r.hasColumn(c.name)) continue;
            const db::Value& v = r.value(c.name);
            std::optional<double> number;
            if (const auto* i = std::get_if<std::int64_t>(&v))
                number = static_cast<double>(*i);
            else if (const auto* f = std::get_if<double>(&v))
                number = *f;
            else if (const auto* text = std::get_if<std::string>(&v)) {
                if (text->find_first_not_of(" \t") == std::string::npos) continue;
                number = db::finiteNumber(*text);
            } else
                continue;
            const double limit = integerColumn ? 2147483647.0 : 3.4e38;
            if (!number || !std::isfinite(*number) || *number > limit ||
                *number < -limit - (integerColumn ? 1 : 0))
                return storage::DamagePlace{position, t.name, c.name, r.text(c.name)};
        }
    return std::nullopt;
}

// The window whose panel writes a table's values (its binding table holds the limits of its edits).
const BindingTable* bindingOfTable(std::string_view table) {
    static const std::pair<std::string_view, const char*> windowOfTable[] = {
        {"Menu_Options", windows::kOptions.name},
        {"Menu02_Schieneschraube", windows::kChannelBolt.name},
        {"Menu03_Beton", windows::kConcrete.name},
        {"Menu05_Zulagebewehrung", windows::kHangerReinforcement.name},
        {"Menu06_Rbewehrung", windows::kEdgeReinforcement.name},
        {"Menu07_Belastung", windows::kLoads.name},
        {"Menu09_1_Konsolenabmessungen", windows::kBracketDimensions1.name},
        {"Menu09_2_Konsolenabmessungen", windows::kBracketDimensions2.name},
        {"Menu09_3_Konsolenabmessungen", windows::kBracketDimensions3.name},
        {"Menu10_1_KonsolenBelastung", windows::kBracketLoads1.name},
        {"Menu10_2_KonsolenBelastung", windows::kBracketLoads2.name},
        {"Menu10_3_KonsolenBelastung", windows::kBracketLoads3.name},
    };
    for (const auto& [t, window] : windowOfTable)
        if (t == table) return bindingTableOf(window);
    return nullptr;
}

// A number outside the limits the panel's commit holds an edit to: the program never writes one,
// but where the program writes past the edit's limits the range widens to what it writes (the
// concrete class list sets the strengths of classes beyond the typed limits; a start value below
// the limits).
std::optional<storage::DamagePlace> limitDamage(const std::string& position, const storage::TableDef& t,
                                                const std::vector<db::Row>& rows, const ProjectModel& m) {
    const BindingTable* binding = bindingOfTable(t.name);
    if (!binding) return std::nullopt;
    for (const ControlBinding& b : binding->rows) {
        if ((b.kind != BindingKind::DecimalEdit && b.kind != BindingKind::WholeNumberEdit) || !*b.column ||
            std::isnan(b.lower) || std::isnan(b.upper) || (std::isinf(b.lower) && std::isinf(b.upper)))
            continue;
        double lower = b.lower, upper = b.upper;
        const auto widen = [&](const auto& byClass) {
            for (std::size_t c = 1; c < byClass.size(); ++c)
                if (byClass[c] > 0) {
                    lower = std::min(lower, static_cast<double>(byClass[c]));
                    upper = std::max(upper, static_cast<double>(byClass[c]));
                }
        };
        // a bracket position holds no restraint factor of its own until one is typed (0)
        if (std::string_view(b.column) == "KonsoleEinspanngrad") lower = std::min(lower, 0.0);
        if (std::string_view(b.column) == "Fck") widen(m.catalog.fckByClass);
        if (std::string_view(b.column) == "Fckcube") widen(m.catalog.fckCubeByClass);
        // values are stored as shown, rounded to the edit's decimals
        const double slack = 0.5 * std::pow(10.0, -std::max(b.decimals, 6));
        for (const db::Row& r : rows) {
            if (!r.hasColumn(b.column) || r.isNull(b.column)) continue;
            const auto number = db::finiteNumber(r.text(b.column));
            if (number && *number >= lower - slack && *number <= upper + slack) continue;
            if (number) return storage::DamagePlace{position, t.name, b.column, r.text(b.column)};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<storage::DamagePlace> TDataModule1::damageIn(db::Database& d, const std::string& name) {
    using storage::DamagePlace;
    db::Row position;
    if (!d.queryOne("SELECT * FROM \"Menu01_Position\" WHERE \"PositionNames\" = :name", {{"name", name}},
                    position)) {
        DamagePlace place{name, "Menu01_Position", {}, {}};
        place.noRow = true;
        return place;
    }
    if (auto place = numberDamage(name, storage::tableDef("Menu01_Position"), {position})) return place;
    if (position.isNull("KonBerJ") || position.integer("KonBerJ") < 0 || position.integer("KonBerJ") > 3) {
        DamagePlace place{name, "Menu01_Position", "KonBerJ", position.text("KonBerJ")};
        place.noValue = position.isNull("KonBerJ");
        return place;
    }
    const auto check = [&](const storage::TableDef& t,
                           const std::vector<db::Row>& rows) -> std::optional<DamagePlace> {
        if (auto place = numberDamage(name, t, rows)) return place;
        if (auto place = limitDamage(name, t, rows, model_)) return place;
        if (auto it = bindings_.find(t.name); it != bindings_.end() && it->second)
            if (std::string why = it->second->damage(rows); !why.empty()) return placeOf(name, t.name, why);
        return std::nullopt;
    };
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base)) {
        if (!t.keyed() || std::string_view(t.name) == "Menu01_Position") continue;
        const auto rows = d.query(Sql::composed("SELECT * FROM " + q(t.name) + " WHERE " +
                                                q(storage::kKeyColumn) + " = :name ORDER BY rowid"),
                                  {{"name", name}});
        if (rows.empty()) {
            DamagePlace place{name, t.name, {}, {}};
            place.noRow = true;
            return place;
        }
        if (auto place = check(t, rows)) return place;
    }
    // The bracket tables the position's variant loads, when it has its rows there.
    const auto variant = static_cast<int>(position.integer("KonBerJ"));
    if (variant == 0 || !d.hasTable(storage::variantMarkerTable(variant))) return std::nullopt;
    db::Row marker;
    if (!d.queryOne(Sql::composed("SELECT 1 AS one FROM " + q(storage::variantMarkerTable(variant)) +
                                  " WHERE " + q(storage::kKeyColumn) + " = :name"),
                    {{"name", name}}, marker))
        return std::nullopt;
    for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(variant))) {
        if (!d.hasTable(t.name)) continue;
        const auto rows = d.query(Sql::composed("SELECT * FROM " + q(t.name) + " WHERE " +
                                                q(storage::kKeyColumn) + " = :name ORDER BY rowid"),
                                  {{"name", name}});
        if (auto place = check(t, rows)) return place;
    }
    return std::nullopt;
}

void TDataModule1::CheckPositionRows(const std::string& name) {
    if (const auto place = damageIn(live(), name))
        throw fileError(storage::FileProblem::Damaged, liveDatabaseFile, {}, &*place);
}

void TDataModule1::LoadPositionTables(bool withPositionRow) {
    loadRows("Menu_Options");
    if (withPositionRow) {
        LoadMenu01_PositionRow();
        LoadMenu01_ProjektverwaltungRow();
    }
    for (const std::string& n : panelBaseTables())
        loadRows(n);
}

void TDataModule1::RunVariantStorageStep(int variant) {
    RunVariantTableStep(variant);
    RecordVariantAndStore(variant);
}

TDataModule1::VariantRows TDataModule1::variantRowsOfCurrentPosition(int variant) {
    db::Database& d = live();
    if (!d.hasTable(storage::variantMarkerTable(variant))) return VariantRows::NoTables;
    db::Row r;
    const bool hasRow =
        d.queryOne(Sql::composed("SELECT 1 AS one FROM " + q(storage::variantMarkerTable(variant)) +
                                 " WHERE " + q(storage::kKeyColumn) + " = :name"),
                   {{"name", tree_.currentName()}}, r);
    return hasRow ? VariantRows::Present : VariantRows::NoRows;
}

void TDataModule1::LoadPanelBaseTables() {
    for (const std::string& n : panelBaseTables())
        loadRows(n);
}

void TDataModule1::RunVariantTableStep(int variant) {
    if (variant < 1 || variant > 3) return;
    db::Database& d = live();
    const auto tables = storage::tablesOf(storage::variantKind(variant));
    const VariantRows found = variantRowsOfCurrentPosition(variant);
    if (found != VariantRows::Present) {
        // A read-only file (and an Open, which writes nothing) gets no rows: the panels keep theirs.
        if (d.isReadOnly() || suppressStores_ > 0) return;
        storage::StoreTransaction tx(d, "variant rows");
        if (found == VariantRows::NoTables)
            for (const storage::TableDef& t : tables)
                d.execute(storage::createStatement(t));
        for (const storage::TableDef& t : tables)
            insertRowsInto(d, t.name);
        tx.commit();
    } else {
        if (variant == 3) loadRows("Menu_Options");
        LoadPanelBaseTables();
        for (const storage::TableDef& t : tables)
            loadRows(t.name);
    }
}

void TDataModule1::RecordVariantAndStore(int variant) {
    const int row = tree_.currentPositionRow;
    if (row >= 1 && row < tree_.StrGrid.rowCount()) tree_.StrGrid.setCell(2, row, std::to_string(variant));
    if (suppressStores_ > 0 || !mayWriteLive()) return;
    UpdateMenu01_PositionKonBerJ();
    StoreCurrentPosition();
}

void TDataModule1::RenamePositionRows(const std::string& from, const std::string& to) {
    refuseLongName(to);
    db::Database& d = live();
    if (!mayWriteLive()) throw fileError(storage::FileProblem::ReadOnly, liveDatabaseFile);
    storage::StoreTransaction tx(d, "rename rows");
    renameRowsIn(d, from, to);
    tx.commit();
}

namespace {
// The project's keyed tables the file holds.
std::vector<const storage::TableDef*> keyedTablesIn(db::Database& d) {
    std::vector<const storage::TableDef*> present;
    const std::vector<std::string> names = d.listTables();
    for (const storage::TableDef& def : storage::projectTables())
        if (def.keyed() && std::find(names.begin(), names.end(), def.name) != names.end())
            present.push_back(&def);
    return present;
}
} // namespace

void TDataModule1::renameRowsIn(db::Database& d, const std::string& from, const std::string& to) {
    for (const storage::TableDef* t : keyedTablesIn(d))
        d.execute(Sql::composed("UPDATE " + q(t->name) + " SET " + q(storage::kKeyColumn) + " = :to WHERE " +
                                q(storage::kKeyColumn) + " = :from"),
                  {{"to", to}, {"from", from}});
}

void TDataModule1::RenamePosition(const std::string& from, const std::string& to,
                                  const std::string& quantity) {
    refuseLongName(to);
    db::Database& d = live();
    if (!mayWriteLive()) throw fileError(storage::FileProblem::ReadOnly, liveDatabaseFile);
    try {
        storage::StoreTransaction tx(d, "rename position");
        renameRowsIn(d, from, to);
        d.execute(
            "UPDATE \"Menu01_Position\" SET \"PositionStuk\" = :quantity WHERE \"PositionNames\" = :name",
            {{"quantity", integerOrNull(quantity)}, {"name", to}});
        tx.commit();
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
}

void TDataModule1::DeletePositionRows(const std::string& name) {
    db::Database& d = live();
    if (!mayWriteLive()) throw fileError(storage::FileProblem::ReadOnly, liveDatabaseFile);
    try {
        storage::StoreTransaction tx(d, "remove position");
        for (const storage::TableDef* t : keyedTablesIn(d))
            d.execute(
                Sql::composed("DELETE FROM " + q(t->name) + " WHERE " + q(storage::kKeyColumn) + " = :name"),
                {{"name", name}});
        tx.commit();
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
}

void TDataModule1::copyLoadGridRowsIn(db::Database& d, const std::string& from, const std::string& to) {
    const storage::TableDef& t = storage::tableDef("Menu07_LastGrid");
    std::string columns;
    for (const storage::ColumnDef& c : t.columns)
        if (std::string_view(c.name) != storage::kKeyColumn) columns += ", " + q(c.name);
    d.execute(Sql::composed("INSERT INTO " + q(t.name) + " (" + q(storage::kKeyColumn) + columns +
                            ") SELECT :to" + columns + " FROM " + q(t.name) + " WHERE " +
                            q(storage::kKeyColumn) + " = :from ORDER BY rowid"),
              {{"to", to}, {"from", from}});
}

void TDataModule1::CopyMenu07_LastGridRows(const std::string& from, const std::string& to) {
    refuseLongName(to);
    copyLoadGridRowsIn(live(), from, to);
}
