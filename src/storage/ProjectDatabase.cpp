#include "storage/ProjectDatabase.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "model/Document.h"
#include "model/ShowingDocument.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Host.h"
#include "storage/AtomicFile.h"
#include "storage/CrashPoints.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageSteps.h"
#include "storage/StorageTexts.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace fs = std::filesystem;
using storage::panelBaseTables;
using storage::PendingFile;

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The engine's count of changes that other connections made to the file (in place, as a copy
// tool writing into it does) since this connection first read it.
std::int64_t dataVersionOf(db::Database& d) {
    const std::vector<db::Row> rows = d.query("PRAGMA data_version");
    if (rows.empty()) throw db::Error("no data version of " + d.path());
    return rows.front().integer("data_version");
}

} // namespace

struct TDataModule1::LiveState {
    std::string projectFilePath;
    std::string projectFolder;
    std::string liveDatabaseFile;
    db::Database live;
    std::int64_t liveVersion = 0;
    storage::HeldFileState liveFile;
    bool changedElsewhere = false;
};

TDataModule1::TDataModule1(Parts p)
    : model_(p.model), texts_(p.texts), host_(p.host), tree_(p.tree), projectData_(p.projectData),
      steps_(p.steps), files_(p.files) {}

TDataModule1::~TDataModule1() {
    releaseWorkingCopy();
    releaseAnnouncementNotes();
    holdProjectFile(-1);
}

void TDataModule1::holdProjectFile(int fd) {
    if (projectFileLock_ >= 0 && projectFileLock_ != fd) ::close(projectFileLock_);
    projectFileLock_ = fd;
}

int TDataModule1::lockProjectFile(const std::string& file, const std::string& shownName,
                                  bool& unprotected) const {
    // the file this program has open already: its lock is handed on
    if (storage::sameFile(projectFileLock_, file)) {
        unprotected = unprotectedFiles_.count(file) > 0;
        return ::dup(projectFileLock_);
    }
    const int fd = storage::lockFile(file, &unprotected);
    if (fd == storage::kHeldElsewhere) throw fileError(storage::FileProblem::OpenElsewhere, shownName);
    return fd;
}

void TDataModule1::refuseFileOpenElsewhere(const std::string& file, const std::string& shownName) const {
    if (storage::sameFile(projectFileLock_, file) || storage::sameFile(workingCopyLock_, file)) return;
    const storage::ClosedAtEnd probe{storage::lockFile(file)};
    if (probe.fd == storage::kHeldElsewhere) throw fileError(storage::FileProblem::OpenElsewhere, shownName);
}

void TDataModule1::tellUnprotected(const std::string& file, bool unprotected) {
    if (!unprotected) return;
    if (!unprotectedFiles_.insert(file).second) return;
    host_.messageBox(storage::fileMessage(texts_, storage::FileProblem::Unprotected, file), "Qorvane",
                     ui::MessageIcon::Information, ui::mbOk);
}

int TDataModule1::heldDescriptor() const {
    return liveDatabaseFile == workingCopyPath_ ? workingCopyLock_ : projectFileLock_;
}

bool TDataModule1::liveFileReplaced() {
    pathHeldElsewhere_ = false;
    if (!live_.isOpen()) return false;
    const int held = heldDescriptor();
    if (held >= 0 && !storage::sameFile(held, liveDatabaseFile) && !takeIdenticalFileAtPath()) return true;
    // the same file, written into by another program since this one last wrote it
    bool changed = false;
    try {
        changed = liveContentChanged();
    } catch (const db::Error&) {
    }
    if (reopenLive_ && !live_.inTransaction()) reopenLiveDatabase();
    return changed;
}

bool TDataModule1::takeIdenticalFileAtPath() {
    // only the project file, between writes, as the program's own last write left it
    if (liveDatabaseFile == workingCopyPath_ || changedElsewhere_ || !liveFile_.known() ||
        live_.inTransaction() || live_.isReadOnly())
        return false;
    std::error_code ec;
    // a journal beside it is another program's write under way (none of this program's is open)
    if (fs::exists(liveDatabaseFile + "-journal", ec) || ec) return false;
    bool unprotected = false;
    const int fd = storage::lockFile(liveDatabaseFile, &unprotected);
    if (fd == storage::kHeldElsewhere) {
        pathHeldElsewhere_ = true;
        return false;
    }
    if (fd < 0) return false;
    storage::ClosedAtEnd lock{fd};
    // Held locked: the file still under the name, with the bytes the program's last write left.
    const auto holds = [&] { return storage::sameFile(fd, liveDatabaseFile) && liveFile_.contentHolds(fd); };
    if (!holds()) return false;
    db::Database fresh;
    try {
        fresh = db::Database(liveDatabaseFile, db::OpenMode::ReadWrite);
        fresh.query("SELECT count(*) AS n FROM sqlite_schema");
    } catch (const db::Error&) {
        return false;
    }
    // the connection opened what was checked, and reading it changed nothing
    if (fresh.isReadOnly() || !holds()) return false;
    // The file renamed away is left as the program last wrote it: its connection closes, no write.
    knownRows_.reset();
    baseline_.reset();
    liveColumns_.clear();
    keyRows_.clear();
    live_ = std::move(fresh);
    holdProjectFile(std::exchange(lock.fd, -1));
    liveVersion_ = dataVersionOf(live_);
    watchLiveFile();
    // The state recorded stays the one checked: the file's times differ from it, so the next check
    // reads the content again (a write by another program since the check is seen there).
    tellUnprotected(liveDatabaseFile, unprotected);
    return true;
}

bool TDataModule1::liveContentChanged() {
    if (changedElsewhere_) return true;
    // a write the engine saw (it drops what it kept of the file itself)
    if (dataVersionOf(live_) != liveVersion_) return changedElsewhere_ = true;
    const int held = heldDescriptor();
    if (held < 0 || !liveFile_.known() || liveFile_.timesHold(held)) return false;
    // the program's own write under way moves the times too
    if (live_.inTransaction()) return false;
    // the times alone moved: taken as they are now
    if (liveFile_.contentHolds(held)) {
        liveFile_.record(held);
        return false;
    }
    // what the engine kept of the file may be of the file as it was: the connection is opened anew
    changedElsewhere_ = true;
    reopenLive_ = true;
    return true;
}

void TDataModule1::reopenLiveDatabase() {
    reopenLive_ = false;
    try {
        db::Database fresh(live_.path(),
                           live_.isReadOnly() ? db::OpenMode::ReadOnly : db::OpenMode::ReadWrite);
        knownRows_.reset();
        baseline_.reset();
        liveColumns_.clear();
        keyRows_.clear();
        live_ = std::move(fresh);
        liveVersion_ = dataVersionOf(live_);
        watchLiveFile();
    } catch (const db::Error&) {
        // the file cannot be opened again: the stores stay refused as for any changed file
    }
}

void TDataModule1::noteLiveVersion() {
    changedElsewhere_ = false;
    reopenLive_ = false;
    liveFile_.forget();
    liveVersion_ = 0;
    if (!live_.isOpen()) return;
    liveVersion_ = dataVersionOf(live_);
    watchLiveFile();
    liveFile_.record(heldDescriptor());
}

void TDataModule1::watchLiveFile() {
    // The file as each of the program's own writes leaves it is the file known.
    live_.setSettled([this](db::Database& d) {
        if (&d != &live_ || changedElsewhere_) return;
        liveFile_.record(heldDescriptor());
    });
    // No write starts on a file that another program changed, nor on one no longer under its name.
    live_.setBeforeWrite([this](db::Database& d) {
        if (&d != &live_) return;
        const int held = heldDescriptor();
        if ((held >= 0 && !storage::sameFile(held, liveDatabaseFile)) || liveContentChanged())
            throw fileError(storage::FileProblem::Replaced, liveDatabaseFile);
    });
}

storage::FileProblem TDataModule1::unwritableProblem() {
    if (!liveFileReplaced()) return storage::FileProblem::ReadOnly;
    return pathHeldElsewhere_ ? storage::FileProblem::OpenElsewhere : storage::FileProblem::Replaced;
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
    return LiveState{files_.projectFilePath, files_.projectFolder, liveDatabaseFile,
                     db::Database(),         liveVersion_,         liveFile_,
                     changedElsewhere_};
}

void TDataModule1::restoreState(LiveState& s) {
    // the count of other programs' writes comes back with its database
    if (s.live.isOpen()) {
        liveVersion_ = s.liveVersion;
        liveFile_ = s.liveFile;
        changedElsewhere_ = s.changedElsewhere;
        reopenLive_ = false;
    }
    files_.projectFilePath = s.projectFilePath;
    files_.projectFolder = s.projectFolder;
    liveDatabaseFile = s.liveDatabaseFile;
    knownRows_.reset();
    baseline_.reset();
    liveColumns_.clear();
    keyRows_.clear();
    if (s.live.isOpen()) live_ = std::move(s.live);
}

void TDataModule1::makeLive(const std::string& path, int lock) {
    db::Database d(path, db::OpenMode::ReadWrite);
    knownRows_.reset();
    baseline_.reset();
    liveColumns_.clear();
    keyRows_.clear();
    live_ = std::move(d);
    liveDatabaseFile = path;
    readOnlyDeclined_ = false;
    holdProjectFile(lock);
    noteLiveVersion();
}

std::optional<std::string> TDataModule1::askFile(bool save, const std::string& titleKey) {
    ui::FileDialogOptions o;
    o.title = texts_.text(kMainWindow, titleKey);
    o.initialDir = files_.projectFolder;
    o.filters = {{"*.qor", "*.qor"}};
    o.defaultExt = "qor";
    if (save) {
        o.fileName = files_.defaultProjectName + storage::kProjectExtension;
        return host_.saveFileName(o);
    }
    o.fileName = openDialogFileName_;
    return host_.openFileName(o);
}

void TDataModule1::createBaseTables(db::Database& d) {
    storage::StoreTransaction tx(d, "tables");
    for (const storage::TableDef& t : storage::tablesOf(storage::TableKind::Base))
        d.execute(storage::createStatement(t));
    tx.commit();
}

bool TDataModule1::NewProject() {
    // The shown input the file lacks goes into it, or is left, as the user answers; Cancel ends New.
    // A project without a file of its own has its work in the working copy once a store marked it.
    std::error_code ec;
    const bool workInWorkingCopy =
        liveDatabaseFile == workingCopyPath_ && fs::exists(editedMarkOf(workingCopyPath_), ec);
    if (workInWorkingCopy || shownPositionUnstored()) {
        const auto answer = askToSaveProject();
        if (answer != ui::ModalResult::Yes && answer != ui::ModalResult::No) return false;
        steps_.WriteSettingsFile();
    }
    const auto path = askFile(true, "SpBtn_PrjNew");
    if (!path) return false;
    // a link is followed: the file it names is written, the link stays
    const std::string target = storage::fileNamedBy(*path);
    PendingFile file(target);
    try {
        refuseFileOpenElsewhere(target, *path);
    } catch (const storage::FileError& e) {
        host_.showException(e.what());
        return false;
    }
    try {
        file.create(nullptr);
        createBaseTables(file.db());
    } catch (const db::Error& e) {
        if (e.failure() == db::Failure::Locked) {
            host_.showException(fileError(storage::FileProblem::OpenElsewhere, *path).what());
            return false;
        }
        host_.showMessage(std::string("Err: ") + e.what());
        return false;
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
        makeLive(target, file.commit());
    } catch (const std::exception& e) {
        file.abort();
        // The previous project comes back as it was last stored; its loads write nothing.
        old.live = std::move(live_);
        restoreState(old);
        if (live_.isOpen()) {
            try {
                files_.isLoadingProject = 1;
                loadOpenedProject();
            } catch (const std::exception&) {
                files_.isLoadingProject = 0;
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
    files_.projectFilePath = target;
    files_.projectFolder = folderOf(*path);
    steps_.setCaption(files_.windowTitle + target);
    steps_.expandProjectPanel();
    tree_.storedPositionKey = tree_.currentName();
    takeStoreBaseline();
    if (file.unprotected())
        tellUnprotected(target, true);
    else
        storage::removeDeadSavingFiles(folderOf(target));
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
        // Every table of the layout the file has (the base tables always) with every column; only
        // the concrete table's override columns may be missing: a file from before them gets them
        // at its first write.
        for (const storage::TableDef& t : storage::projectTables()) {
            storage::DamagePlace place;
            place.table = t.name;
            place.missing = true;
            if (!present(t.name)) {
                if (t.kind != storage::TableKind::Base) continue;
                throw fileError(FileProblem::Damaged, path, {}, &place);
            }
            const auto cols = d.columnsOf(t.name);
            for (const storage::ColumnDef& c : t.columns) {
                if (storage::addedByUpgrade(t.name, c.name)) continue;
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
    const ShowingDocument showing(model_);
    LoadMenu01_ProjektverwaltungRow();
    LoadAllMenu01_PositionRows();
    LoadPositionTables(false);
    steps_.runBracketVariantStep(model_.input.bracketVariant);
    steps_.showCoverPanels(false);
    steps_.expandProjectPanel();
    steps_.refreshAfterPositionLoad();
    loadRows("Menu07_deltaX");
    steps_.showDocumentInEveryWindow();
    files_.isLoadingProject = 0;
    takeStoreBaseline();
}

bool TDataModule1::OpenProjectFile(const std::string& given) {
    // Opened through a link, the file the link names is the project file: every name of one file
    // meets the same lock.
    const std::string path = storage::fileNamedBy(given);
    db::Database opened;
    // A file that cannot be opened, or whose positions cannot be loaded, is refused before
    // anything changes; so is a file another running program has open. The file is held locked
    // (flock) while it is open here.
    int lock = -1;
    bool unprotected = false;
    // the rows of the position the Open shows, as the check read them
    CheckedRows shown;
    try {
        lock = lockProjectFile(path, given, unprotected);
        opened = openProjectDatabase(path);
        if (const auto place = projectDataDamage(opened))
            throw fileError(storage::FileProblem::Damaged, path, {}, &*place);
        // the check's reading of every row also finds where each position's rows stand
        keyRows_.follow(opened);
        if (const auto place = damageInProject(opened, &shown))
            throw fileError(storage::FileProblem::Damaged, path, {}, &*place);
    } catch (const storage::FileError& e) {
        keyRows_.clear();
        if (lock >= 0) ::close(lock);
        files_.isLoadingProject = 0;
        host_.showException(e.what());
        return false;
    } catch (const db::Error& e) {
        keyRows_.clear();
        if (lock >= 0) ::close(lock);
        files_.isLoadingProject = 0;
        host_.showException(fileError(e, path).what());
        return false;
    }
    knownRows_.reset();
    baseline_.reset();
    liveColumns_.clear();
    LiveState old = captureState();
    old.live = std::move(live_);
    const int oldLock = std::exchange(projectFileLock_, lock);
    steps_.setCaption(files_.windowTitle + path);
    steps_.showCoverPanels(true);
    files_.projectFilePath = path;
    liveDatabaseFile = path;
    live_ = std::move(opened);
    noteLiveVersion();
    readOnlyDeclined_ = false;
    files_.isLoadingProject = 1;
    // The loads write nothing: the handlers' stores that run among them are held back. They take
    // the shown position's rows from its check while nothing has been written since.
    ++suppressStores_;
    knowCheckedRows(shown);
    try {
        loadOpenedProject();
        --suppressStores_;
        if (oldLock >= 0 && oldLock != projectFileLock_) ::close(oldLock);
        // what a write cut off before its journal was complete left beside the file (where no
        // other program can be writing it)
        if (!unprotected && !live_.isReadOnly()) storage::removeColdJournalOf(live_, path);
        tellUnprotected(path, unprotected);
        return true;
    } catch (const std::exception& e) {
        live_.close();
        restoreState(old);
        if (projectFileLock_ >= 0) ::close(projectFileLock_);
        projectFileLock_ = oldLock;
        try {
            if (live_.isOpen()) loadOpenedProject();
        } catch (const std::exception&) {
        }
        --suppressStores_;
        files_.isLoadingProject = 0;
        steps_.showCoverPanels(false);
        if (const auto* db = dynamic_cast<const db::Error*>(&e))
            host_.showException(fileError(*db, path).what());
        else
            host_.showException(e.what());
        return false;
    }
}

std::optional<ui::ModalResult> TDataModule1::askToSaveProject() {
    const ui::ModalResult r = host_.messageBox(texts_.text(kMainWindow, "msgSaveProjectQuestion"), "Qorvane",
                                               ui::MessageIcon::Warning, ui::mbYes | ui::mbNo | ui::mbCancel);
    if (r != ui::ModalResult::Yes) return r;
    bool saved = false;
    try {
        // a file that takes no writes offers to save elsewhere, as Save does
        saved = SaveProject();
    } catch (const std::exception& e) {
        host_.showException(e.what());
    }
    if (!saved) return std::nullopt;
    return r;
}

std::vector<std::string> TDataModule1::storedTables() {
    std::vector<std::string> tables{"Menu_Options", "Menu01_Position", "Menu01_Projektverwaltung"};
    for (const std::string& n : panelBaseTables())
        tables.push_back(n);
    const int variant = model_.input.bracketVariant;
    if (variant >= 1 && variant <= 3)
        for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(variant)))
            if (live_.hasTable(t.name)) tables.emplace_back(t.name);
    return tables;
}

std::map<std::string, std::vector<db::Params>> TDataModule1::storeInput() {
    // the values storeInto writes, from the same places
    std::map<std::string, std::vector<db::Params>> input;
    const int row = tree_.currentPositionRow;
    if (row >= 1 && row <= tree_.positionCount())
        input["Menu01_Position"] = {{{"PositionNames", tree_.positionName(row)},
                                     {"PositionStuk", tree_.positionQuantity(row)},
                                     {"KonBerJ", tree_.positionVariant(row)}}};
    const TForm01_Projektdaten::Texts texts = projectData_.texts();
    input["Menu01_Projektverwaltung"] = {{{"Bauvorhaben", texts.title},
                                          {"Bauteil", texts.component},
                                          {"BuroFirma", texts.office},
                                          {"Bearbeiter", texts.personInCharge},
                                          {"Datum", texts.date}}};
    std::vector<std::string> tables{"Menu_Options"};
    for (const std::string& n : panelBaseTables())
        tables.push_back(n);
    const int variant = model_.input.bracketVariant;
    if (variant >= 1 && variant <= 3)
        for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(variant)))
            tables.emplace_back(t.name);
    for (const std::string& table : tables) {
        const auto it = bindings_.find(table);
        if (it == bindings_.end() || !it->second) continue;
        input[table] = storage::tableDef(table).multiRow() ? it->second->insertRows() : it->second->rows();
    }
    return input;
}

void TDataModule1::takeStoreBaseline() {
    baseline_.reset();
    const std::string name = tree_.currentName();
    if (!live_.isOpen() || name.empty() || name != tree_.storedPositionKey) return;
    try {
        baseline_ = StoreBaseline{live_.path(), name, live_.writeMark(), storeInput()};
    } catch (const std::exception&) {
        // input that cannot be told: every store compares with the file
        baseline_.reset();
    }
}

bool TDataModule1::inputAsAtBaseline() {
    if (!baseline_ || !live_.isOpen()) return false;
    const std::string name = tree_.currentName();
    if (baseline_->file != live_.path() || baseline_->position != name || name != tree_.storedPositionKey ||
        baseline_->mark != live_.writeMark())
        return false;
    try {
        return storeInput() == baseline_->input;
    } catch (const std::exception&) {
        return false;
    }
}

bool TDataModule1::shownPositionUnstored() {
    // without a database nothing can be stored
    if (!live_.isOpen() || probe_) return false;
    // nothing the user did since the position's last load or store
    if (inputAsAtBaseline()) return false;
    try {
        readShownPositionRows();
        return !writesNothing([this] { storeInto(live_); });
    } catch (const std::exception&) {
        // what the file holds cannot be read: the question comes
        return true;
    }
}

void TDataModule1::readShownPositionRows() {
    // What the file holds of the shown position, where the program does not know it: read, not
    // written.
    const std::string name = tree_.currentName();
    for (const std::string& table : storedTables()) {
        if (knownRows(live_, name, table)) continue;
        const storage::TableDef& t = storage::tableDef(table);
        using storage::q;
        const db::Sql select = t.keyed()
                                   ? db::Sql::composed("SELECT * FROM " + q(t.name) + " WHERE " +
                                                       q(storage::kKeyColumn) + " = :name ORDER BY rowid")
                                   : db::Sql::composed("SELECT * FROM " + q(t.name) + " ORDER BY rowid");
        noteReadRows(live_, name, table,
                     live_.query(select, t.keyed() ? db::Params{{"name", name}} : db::Params{}));
    }
}

bool TDataModule1::OpenProject() {
    bool answered = false;
    if (model_.design.results.hasValidResults == 1 || !hasOwnProjectFile(files_) || shownPositionUnstored()) {
        // Cancel ends Open with nothing changed, as at New: no file dialog, the input stays shown.
        const auto r = askToSaveProject();
        if (r != ui::ModalResult::Yes && r != ui::ModalResult::No) return false;
        steps_.WriteSettingsFile();
        answered = true;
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
        // Cancelled in the offer to save elsewhere: the refused write stays refused (the offer's
        // caller ends its operation), and nothing asks again.
        if (!offering_) StoreCurrentPosition();
        return false;
    }
    // A link is followed: the file it names is written, the link stays. Another program's open
    // file is not replaced under it.
    const std::string target = storage::fileNamedBy(*path);
    refuseFileOpenElsewhere(target, *path);
    // A live file another program changed is read as it is now (not as the engine kept it), and the
    // shown position's inputs are saved whole, whatever that file holds under its name.
    liveFileReplaced();
    const bool changedElsewhere = changedElsewhere_;
    int lock = -1;
    bool unprotected = false;
    try {
        PendingFile file(target);
        file.create(&live_);
        {
            storage::StoreTransaction tx(file.db(), "save as rows");
            if (changedElsewhere) writeShownPositionAnew(file.db());
            storeInto(file.db());
            tx.commit();
        }
        storage::crashPoint("written");
        lock = file.commit();
        unprotected = file.unprotected();
    } catch (const db::Error& e) {
        // another program writing the same file just now
        if (e.failure() == db::Failure::Locked) throw fileError(storage::FileProblem::OpenElsewhere, *path);
        throw fileError(e, *path);
    }
    const bool wasWorkingCopy = liveDatabaseFile == workingCopyPath_;
    makeLive(target, lock);
    files_.projectFilePath = target;
    files_.projectFolder = folderOf(*path);
    // the new file holds the shown position as it stands
    takeStoreBaseline();
    // the new file's name with the position still shown, as a switch of position writes it
    steps_.setCaption(tree_.positionCaption());
    if (wasWorkingCopy) DeleteWorkingCopies();
    if (unprotected)
        tellUnprotected(target, true);
    else
        storage::removeDeadSavingFiles(folderOf(target));
    return true;
}

void TDataModule1::writeShownPositionAnew(db::Database& d) {
    const int row = tree_.currentPositionRow;
    if (row < 1 || row > tree_.positionCount()) return;
    const std::string name = tree_.positionName(row);
    refuseLongName(name);
    db::Row listed;
    if (!d.queryOne("SELECT 1 AS one FROM \"Menu01_Position\" WHERE \"PositionNames\" = :name",
                    {{"name", name}}, listed))
        d.execute("INSERT INTO \"Menu01_Position\" (\"PositionNames\") VALUES (:name)", {{"name", name}});
    std::vector<std::string> tables = panelBaseTables();
    tables.emplace_back("Menu_Options");
    const int variant = model_.input.bracketVariant;
    if (variant >= 1 && variant <= 3)
        for (const storage::TableDef& t : storage::tablesOf(storage::variantKind(variant))) {
            if (!d.hasTable(t.name)) d.execute(storage::createStatement(t));
            tables.emplace_back(t.name);
        }
    for (const std::string& table : tables) {
        deleteRowsIn(d, storage::tableDef(table), name);
        insertRowsInto(d, table);
    }
}

bool TDataModule1::SaveProject() {
    if (!hasOwnProjectFile(files_)) return saveAsChosenFile("SpBtn_SaveAs");
    live();
    if (!liveTakesWrites()) return offerSaveAs();
    StoreCurrentPosition();
    // what interrupted writes of files in this folder left
    storage::removeDeadSavingFiles(folderOf(liveDatabaseFile));
    return true;
}

bool TDataModule1::SaveProjectAs() {
    return saveAsChosenFile("SpBtn_SaveAs");
}

void TDataModule1::StoreCurrentPosition() {
    // a load's own store: what it would write the load derived or replaced by itself
    if (suppressStores_ > 0 || positionLoads_ > 0) return;
    live();
    // Input as it stood after the position's last load or store writes nothing and asks nothing,
    // whatever the load derived meanwhile (a read-only project can be looked through).
    if (inputAsAtBaseline()) return;
    // A store that would leave every row as it is writes nothing and asks nothing, whatever the
    // file: the rows of the shown position the program does not know yet (the start-up rows, a
    // position no store or load has read since another write) are read for the comparison.
    bool unread = false;
    try {
        readShownPositionRows();
    } catch (const std::exception&) {
        unread = true; // what cannot be read is written
    }
    if (!unread && writesNothing([this] { storeInto(live_); })) {
        takeStoreBaseline();
        return;
    }
    if (!liveTakesWrites()) {
        // Saved elsewhere: the Save as wrote the shown position whole into the new file, which
        // holds everything the session has; the store is not run again there.
        if (!offering_ && offerSaveAs()) return;
        throw refusedWrite();
    }
    try {
        // The begin and the commit write no row: the rows known stay known over them.
        const auto beforeBegin = live_.writeMark();
        const bool wasInTransaction = live_.inTransaction();
        storage::StoreTransaction tx(live_, "store");
        keepKnownRowsOver(beforeBegin, wasInTransaction);
        storeInto(live_);
        storage::crashPoint("stored");
        const auto beforeCommit = live_.writeMark();
        tx.commit();
        keepKnownRowsOver(beforeCommit, true);
    } catch (const db::Error& e) {
        throw fileError(e, liveDatabaseFile);
    }
    takeStoreBaseline();
}

bool TDataModule1::liveTakesWrites() {
    return !live().isReadOnly() && !liveFileReplaced();
}

ui::OperationEnded TDataModule1::refusedWrite() {
    return ui::OperationEnded(storage::fileMessage(texts_, unwritableProblem(), liveDatabaseFile));
}

void TDataModule1::requireWritableLive() {
    if (liveTakesWrites()) return;
    if (!offering_ && offerSaveAs() && liveTakesWrites()) return;
    throw refusedWrite();
}

bool TDataModule1::mayWriteLive() {
    if (liveTakesWrites()) return true;
    if (readOnlyDeclined_ || offering_) return false;
    // Asked once per file: what such a write leaves unwritten stays in the windows and the model,
    // and the next store of the position, which asks again, carries it.
    readOnlyDeclined_ = true;
    return offerSaveAs() && liveTakesWrites();
}

bool TDataModule1::offerSaveAs() {
    const std::string text = storage::fileMessage(texts_, unwritableProblem(), liveDatabaseFile) + "\n\n" +
                             storage::storageText(texts_, "msgSaveAsQuestion");
    if (host_.messageBox(text, "Qorvane", ui::MessageIcon::Warning, ui::mbYes | ui::mbNo) !=
        ui::ModalResult::Yes)
        return false;
    offering_ = true;
    struct Offering {
        bool& flag;
        ~Offering() { flag = false; }
    } offering{offering_};
    return saveAsChosenFile("SpBtn_SaveAs");
}

void TDataModule1::storeInto(db::Database& d) {
    // a probe of the store ends at the first write that would change a row
    const auto decided = [this] { return probe_ && probe_->changes; };
    updateRowsIn(d, "Menu_Options");
    updateKonBerJIn(d);
    updatePositionRowIn(d);
    updateProjectDataIn(d);
    for (const std::string& n : panelBaseTables()) {
        if (decided()) return;
        updateRowsIn(d, n);
    }
    if (model_.input.bracketVariant >= 1 && model_.input.bracketVariant <= 3)
        for (const storage::TableDef& t :
             storage::tablesOf(storage::variantKind(model_.input.bracketVariant)))
            if (!decided() && d.hasTable(t.name)) updateRowsIn(d, t.name);
}

bool TDataModule1::CloseProject() {
    const ui::ModalResult r =
        host_.messageBox(texts_.text(kMainWindow, "msgSaveProjectQuestion"), "Qorvane-VIRN",
                         ui::MessageIcon::Warning, ui::mbYes | ui::mbNo | ui::mbCancel);
    if (r != ui::ModalResult::Yes && r != ui::ModalResult::No) return false;
    if (r == ui::ModalResult::Yes) {
        bool saved = false;
        try {
            saved = hasOwnProjectFile(files_) ? SaveProject() : SaveProjectAs();
        } catch (const std::exception& e) {
            host_.showException(e.what());
        }
        if (!saved) return false;
    }
    steps_.WriteSettingsFile();
    DeleteWorkingCopies();
    return true;
}
