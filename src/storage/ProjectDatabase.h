#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "storage/HeldFileState.h"
#include "storage/KeyRowIndex.h"
#include "storage/ProjectFiles.h"
#include "storage/StorageTexts.h"
#include "storage/StoredForm.h"

struct Document;
class TextStore;
class TForm01_Projektverwaltung;
class TForm01_Projektdaten;
class ProjectStorageSteps;
class TableBinding;
namespace ui {
class Host;
class OperationEnded;
enum class ModalResult;
} // namespace ui
namespace storage {
struct TableDef;
}

// The project database: one connection to the live database (the working copy while the project
// has no file of its own, else the project file), the table families and the file life cycle.
// Every value reaches the database as a bound parameter; every operation that writes several
// statements runs in one transaction; files are written beside their target and renamed.
// Its work is split by job: ProjectDatabase.cpp (the live database, New, Open, Save, Save as and
// Close), WorkingCopy.cpp (the working copy and its recovery), PositionRows.cpp (positions and
// project data), PanelTableRows.cpp (the panel tables) and PositionCheck.cpp (the check of a
// position's rows before a load).
class TDataModule1 {
public:
    struct Parts {
        Document& model;
        TextStore& texts;
        ui::Host& host;
        TForm01_Projektverwaltung& tree;
        TForm01_Projektdaten& projectData;
        ProjectStorageSteps& steps;
        ProjectFiles files;
    };
    explicit TDataModule1(Parts parts);
    ~TDataModule1();
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    // Full path of the live database; empty while there is none.
    std::string liveDatabaseFile;
    bool hasLiveDatabase() const { return live_.isOpen(); }
    // The live database; none is an error that names it.
    db::Database& live();
    // The working copy: projectFolder (as at start-up) + defaultProjectName + ".qor1", or
    // defaultProjectName + "-<n>.qor1" while another program holds that one. The program holds
    // its working copy locked (flock) as long as it lives.
    const std::string& workingCopyPath() const { return workingCopyPath_; }
    // The side file that marks a working copy as holding the user's work: "<copy>-edited".
    static std::string editedMarkOf(const std::string& workingCopy) { return workingCopy + "-edited"; }

    // ---- whole-project operations ----
    // Start-up: a new empty working copy with the base tables becomes live. A failure shows
    // "Err: " and the message and leaves no live database; returns whether it worked.
    bool CreateWorkingDatabase();
    // Start-up, before CreateWorkingDatabase: a working copy left by a run that did not end
    // normally and that holds the user's work (its edited mark) is moved aside as
    // "Recovered-<date-time>.qor" in the projects folder; a journal left by a store that was cut
    // off is rolled back first. A copy that cannot be read is kept as
    // "Unreadable-<date-time>.qor1" (see unreadableWorkingCopies). A copy without the mark is
    // removed; a copy another running program holds is left alone. No other file is removed.
    // Returns every Recovered project to tell the user about: those made now and those an earlier
    // start made and was cut off before it told (each stays to be told, by a note
    // "<project>-unannounced" beside it, until RecoveredProjectsAnnounced). A start cut off at any
    // moment leaves each working copy's work in exactly one project.
    std::vector<std::string> RecoverWorkingCopy();
    // The user has been told about the projects of the last RecoverWorkingCopy: their notes go.
    void RecoveredProjectsAnnounced();
    // From now on, the first store that changes the working copy's content marks it as holding
    // the user's work (called once the start-up rows are written).
    void WatchWorkingCopyForChanges();
    // Where the last RecoverWorkingCopy kept working copies that it could not read (to be told
    // as the Recovered projects are).
    const std::vector<std::string>& unreadableWorkingCopies() const { return unreadableWorkingCopies_; }
    // The rows of the first position, in start-up order (after the panels' set-up).
    void InsertStartupRows();
    // The rows of a position just added as the last row of the list (its Menu01_Position row,
    // then the panel tables, then Menu_Options), in one transaction.
    void InsertAddedPositionRows();
    // The first store of a position just added, once it shows its own inputs: its panel rows are
    // written anew from them, so that nothing of the position shown before stays in a column an
    // update leaves alone (a cleared edge's distance, the other bracket case's columns).
    void StoreAddedPosition();
    // Returns whether a new project file became live. Input of the shown position that its file
    // lacks is not dropped without the save question.
    bool NewProject();
    // Returns whether a project file was opened. The save question comes while the results are
    // valid, while the project has no file of its own, and whenever the shown position holds input
    // its file lacks.
    bool OpenProject();
    // Opens a file without dialog or question (the command-line file); errors are shown.
    bool OpenProjectFile(const std::string& path);
    // Return whether the project was written to a file of its own (false: cancelled or failed;
    // a cancelled dialog still stores the current position into the live database).
    bool SaveProject();
    bool SaveProjectAs();
    void StoreCurrentPosition();
    // End of the program: the save question. Returns whether the program may end.
    bool CloseProject();
    // Deletes the working copy (this program's, by its exact path) and its mark.
    void DeleteWorkingCopies();
    // The file check of Open: a database (a journal left by a cut-off write rolled back), our
    // application id (or none), a layout version this program reads, intact, the base tables.
    // Returns the connection (read-only for a file that may not be written); a refusal throws
    // storage::FileError with the user's message.
    db::Database openProjectDatabase(const std::string& path) const;
    // The user's message for a refusal or a failed write of a file.
    storage::FileError fileError(storage::FileProblem problem, const std::string& file,
                                 const std::string& details = {}, const storage::DamagePlace* place = nullptr,
                                 int fileVersion = 0) const;
    storage::FileError fileError(const db::Error& e, const std::string& file) const;

    // ---- Menu01_Position ----
    void CreateMenu01_PositionTable();
    void InsertMenu01_PositionRow();
    void UpdateMenu01_PositionRow();
    void UpdateMenu01_PositionKonBerJ();
    void DeleteMenu01_PositionRow(const std::string& name);
    void LoadMenu01_PositionRow();
    void LoadAllMenu01_PositionRows();
    // ---- Menu01_Projektverwaltung ----
    void CreateMenu01_ProjektverwaltungTable();
    void InsertMenu01_ProjektverwaltungRow();
    void UpdateMenu01_ProjektverwaltungRow();
    void RewriteMenu01_ProjektverwaltungRow();
    void LoadMenu01_ProjektverwaltungRow();

    // ---- the other table families (panel tables), by table name ----
    void createTable(const std::string& table);
    void insertRows(const std::string& table);
    void updateRows(const std::string& table);
    void deleteRows(const std::string& table, const std::string& name);
    void loadRows(const std::string& table);
    // A panel's binding of its table (nullptr: the key only).
    void setBinding(const std::string& table, TableBinding* binding);

    // The storage part of a bracket variant's handler: variant 0 writes "0" into the position's
    // list row, its KonBerJ and stores; 1 to 3 first create the variant's tables (when missing)
    // and insert the position's rows (when it has none), else load them.
    void RunVariantStorageStep(int variant);
    // Its two halves: the tables (create and insert, insert, or load), and the variant recorded
    // in the position list and its row followed by the store.
    void RunVariantTableStep(int variant);
    // Whether the file holds the variant's tables and the current position its row in them.
    enum class VariantRows { NoTables, NoRows, Present };
    VariantRows variantRowsOfCurrentPosition(int variant);
    // The loads of the panels' base tables (Menu02_Schieneschraube to Menu07_LastGrid), in order.
    void LoadPanelBaseTables();
    void RecordVariantAndStore(int variant);
    // The loads of a switch and of Open, in their order (Menu_Options to Menu07_LastGrid).
    void LoadPositionTables(bool withPositionRow);

    // Reset of the input panels for a new project: project data cleared, the date of today.
    void ResetProjectData();
    // The date edit of the project data: today's date as text.
    void SetProjectDateToToday();
    // Renames a position's rows in every table of the live database (keys only).
    void RenamePositionRows(const std::string& from, const std::string& to);
    // The rename dialog: the keys of the position's rows in every table and its quantity, in
    // one transaction; the contents of its rows stay.
    void RenamePosition(const std::string& from, const std::string& to, const std::string& quantity);
    // The remove dialog: the position's rows in every table of the live database, the tables of
    // every bracket variant included, in one transaction.
    void DeletePositionRows(const std::string& name);
    // The load rows of the position `from` copied to the position `to`, in their order.
    void CopyMenu07_LastGridRows(const std::string& from, const std::string& to);

    Document& model() { return model_; }
    // The project's file, folder and caption start, and the flag of a load in progress.
    ProjectFiles& files() { return files_; }

    // Refuses (throws storage::FileError, naming position, table, column and value) a position
    // whose rows cannot be loaded: a base table without its row, a value outside its list or
    // range, a number column without a finite number. Changes nothing in the file; the rows it
    // read become the position's known rows, which its loads then take.
    void CheckPositionRows(const std::string& name);

    // Whether the live database takes writes now: it is not read-only, and no other program has
    // replaced, removed or changed it.
    bool liveTakesWrites();
    // Before a write that changes rows (a store with input the file does not hold, an added,
    // renamed or removed position): a live database that takes no writes is told in one box, which
    // offers to save the project under another name. Saved there, the write goes on into the new
    // file; otherwise the operation ends here (ui::OperationEnded, told already).
    void requireWritableLive();
    // The windows' own writes of a row (a load grid, the options): a read-only project file, or
    // one that another program replaced or removed, asks once per file whether to save the
    // project under another name; declined, those writes write nothing and what they carried
    // stays in the windows and the model for the next store of the position, which asks again.
    bool mayWriteLive();
    // The file under the live database's name is no longer the one this program has open, or
    // another program has changed what it holds (the engine's count of other connections' writes,
    // or a copy tool writing another project over it in place, whatever its header says). A file
    // whose times moved while its content stayed as this program left it (a mode set again, an
    // extended attribute, a hard link) is taken as it is; so is a file renamed over it that holds
    // exactly what this program last left (a sync client's copy), which then becomes the live
    // database. Once changed, the live database reads the file as it is now, through a connection
    // opened anew, so that nothing the engine kept of the file as it was mixes with it; the file
    // stays changed until another file becomes live.
    bool liveFileReplaced();
    // Why the live database takes no writes: held by another running program under its name,
    // replaced, else read-only.
    storage::FileProblem unwritableProblem();

    // While set, stores write nothing (New resets the panels before its file is live).
    bool storesSuppressed() const { return suppressStores_ > 0; }
    // Runs the step with every store held back: a reset of the panels whose handlers would store
    // its rows under a position they are not the rows of.
    template <class Step> void withoutStores(Step&& step) {
        ++suppressStores_;
        try {
            step();
        } catch (...) {
            --suppressStores_;
            throw;
        }
        --suppressStores_;
    }
    // True while a table's stored rows are put into the windows.
    bool tableLoadRunning() const { return tableLoads_ > 0; }
    // A position's load with its follow-up steps (the variant step, the refresh, the windows shown):
    // the stores and the windows' own writes that run inside it write nothing and ask nothing, for
    // what a load derives or replaces by itself is no input of the user's. Afterwards the shown
    // position's input becomes what its next store compares with (takeStoreBaseline). Loading the
    // position shown again (`samePosition`) takes it only when nothing was pending before, so that
    // input a refused store left stays to be stored.
    template <class Step> void asPositionLoad(Step&& step, bool samePosition = false) {
        const bool retake = !samePosition || inputAsAtBaseline();
        ++positionLoads_;
        try {
            step();
        } catch (...) {
            --positionLoads_;
            throw;
        }
        --positionLoads_;
        if (retake) takeStoreBaseline();
    }
    bool positionLoadRunning() const { return positionLoads_ > 0; }
    // The shown position's input as the store would write it now becomes its baseline: until the
    // input differs from it, a store writes nothing and asks nothing, and Open and New ask no save
    // question for it. Taken after a position's whole load and after every store of it; dropped
    // with the live database. What a load derived (an older file's bracket tensions, a clamp) then
    // stays in memory and is written with the user's next change.
    void takeStoreBaseline();
    // Whether the shown position's input is its baseline, with nothing written into the live
    // database since it was taken (a window's own write, a rename: the file is compared with then).
    bool inputAsAtBaseline();
    // The override columns of the concrete table that a file from before them lacks, one
    // ALTER TABLE each, together; a complete table is left alone. Runs before the first write of
    // the concrete table, so that a load writes nothing.
    void AddMenu03_BetonMinRandabstandColumns();

private:
    struct LiveState;
    LiveState captureState() const;
    void restoreState(LiveState& state);
    void storeInto(db::Database& d);
    // The tables a store of the shown position writes.
    std::vector<std::string> storedTables();
    // Whether storing the shown position would change the live database: the shown inputs against
    // the rows the file holds (read where they are not known). True where it cannot be told.
    bool shownPositionUnstored();
    // Notes the file's rows of the shown position in every stored table the program does not know
    // yet, so that a store's probe compares with the file.
    void readShownPositionRows();
    // The save question before the project shown is left; "Ja" stores it (Save). The answer, or
    // nullopt when "Ja" did not end in a store.
    std::optional<ui::ModalResult> askToSaveProject();
    void createBaseTables(db::Database& d);
    void insertRowSet(db::Database& d);
    void insertRowsInto(db::Database& d, const std::string& table);
    void insertGivenRowsInto(db::Database& d, const storage::TableDef& t,
                             const std::vector<db::Params>& rows);
    void updateRowsIn(db::Database& d, const std::string& table);
    void deleteRowsIn(db::Database& d, const storage::TableDef& t, const std::string& name);
    void insertPositionRowInto(db::Database& d);
    void updatePositionRowIn(db::Database& d);
    void updateKonBerJIn(db::Database& d);
    void insertProjectDataInto(db::Database& d, bool titleFromTree);
    void updateProjectDataIn(db::Database& d);
    void writeFileAtomically(const std::string& target, const std::function<void(db::Database&)>& fill,
                             const std::string* copyFrom);
    bool saveAsChosenFile(const std::string& dialogTitleKey);
    // The shown position's rows in every table its inputs go to written anew into `d` (a copy of a
    // file another program changed, which may lack them or hold other rows under its name); its
    // row in the position list added when the file has none.
    void writeShownPositionAnew(db::Database& d);
    // The file becomes the live database; lock is the descriptor that holds it locked (flock), -1
    // for none.
    void makeLive(const std::string& path, int lock);
    // The project file's lock: the given descriptor replaces the one held (closed).
    void holdProjectFile(int fd);
    // A lock (flock) on a project file to open, the one held when it is the file open here;
    // throws the OpenElsewhere refusal (naming the file as the user named it) while another
    // running program holds it. unprotected: the folder cannot lock, the descriptor holds no lock.
    int lockProjectFile(const std::string& file, const std::string& shownName, bool& unprotected) const;
    // Throws the OpenElsewhere refusal while another running program holds the file.
    void refuseFileOpenElsewhere(const std::string& file, const std::string& shownName) const;
    // Tells the user, once per file and run, that a file in a folder that cannot lock is not
    // protected against a second program.
    void tellUnprotected(const std::string& file, bool unprotected);
    // The file has just become live: the engine's count of other programs' writes into it and the
    // file's state are noted (liveFileReplaced compares with them), and the file's state follows the
    // program's own writes from here on.
    void noteLiveVersion();
    void watchLiveFile();
    // The descriptor that holds the live database's file (-1: none).
    int heldDescriptor() const;
    // The file under the live project file's name is another than the one held (a sync client's
    // copy renamed over it): when it holds exactly what the program's last write left, it is locked,
    // checked again under the lock and becomes the live database, and the file renamed away is not
    // written again. Returns whether it did; pathHeldElsewhere_ tells that another running program
    // holds the file under the name.
    bool takeIdenticalFileAtPath();
    // Another program changed the live file's content (no connection opened anew here: the write
    // gate of the connection asks it while the connection runs a statement).
    bool liveContentChanged();
    // The live database is opened anew (what the engine kept of the file is dropped).
    void reopenLiveDatabase();
    void loadOpenedProject();
    std::optional<std::string> askFile(bool save, const std::string& titleKey);
    void refuseLongName(const std::string& name) const;
    // The query of `columns` of the rows of `table` whose key is `name` (bound as :name), in stored
    // order: in the live database through the rowids the key index gives.
    db::Sql positionRowsQuery(db::Database& d, const char* columns, const char* table,
                              const std::string& name);
    // The rows it reads go to `read` (by table) when given.
    std::optional<storage::DamagePlace> damageIn(db::Database& d, const std::string& name,
                                                 std::map<std::string, std::vector<db::Row>>* read = nullptr);
    struct CheckedRows;
    // The check of every listed position, each table read once (Open); the first damage damageIn
    // finds down the list. The rows of the last listed position (the one an Open shows) go to
    // `shown` when given, as damageIn's `read`.
    std::optional<storage::DamagePlace> damageInProject(db::Database& d, CheckedRows* shown = nullptr);
    // The check of a position's rows of one table (its values and its panel's binding).
    std::optional<storage::DamagePlace> rowsDamage(const std::string& name, const storage::TableDef& t,
                                                   const std::vector<db::Row>& rows);
    // The first text of the project data longer than its dialog takes (or an office of more lines).
    static std::optional<storage::DamagePlace> projectDataDamage(db::Database& d);
    // The box of a write the live database cannot take: why, and whether to save the project
    // under another name. Returns whether it was saved there (the shown position written whole).
    bool offerSaveAs();
    // The end of an operation whose write was refused in the box just shown.
    ui::OperationEnded refusedWrite();
    // Runs a write of the live database; an engine error becomes the user's message.
    void addConcreteOverrideColumnsIn(db::Database& d);
    void renameRowsIn(db::Database& d, const std::string& from, const std::string& to);
    void copyLoadGridRowsIn(db::Database& d, const std::string& from, const std::string& to);

    Document& model_;
    TextStore& texts_;
    ui::Host& host_;
    TForm01_Projektverwaltung& tree_;
    TForm01_Projektdaten& projectData_;
    ProjectStorageSteps& steps_;
    ProjectFiles files_;
    // The working copy's content digest as the start-up left it, and the check of each commit
    // against it until the copy is marked as edited.
    std::optional<std::string> recoverWorkingCopy(const std::string& path);
    std::string contentDigest(db::Database& d);
    void noteWorkingCopyCommit(db::Database& d);
    void releaseWorkingCopy();
    void releaseAnnouncementNotes();
    void removeWorkingCopyFiles(const std::string& path);
    bool noteUnannounced(const std::string& project, const std::string& copy, const std::string& identity);
    void dropNote(const std::string& project);

    // Where each position's rows stand in the live database (declared before it: it watches the
    // connection's writes while the connection lives).
    storage::KeyRowIndex keyRows_;
    db::Database live_;
    std::string workingCopyPath_;
    // The flock on the working copy (an open descriptor of it); -1: none.
    int workingCopyLock_ = -1;
    // The flock on the project file that is open (or was last open); -1: none.
    int projectFileLock_ = -1;
    // The live database's count of other programs' writes when it became live.
    std::int64_t liveVersion_ = 0;
    // The live file as the program's last write (or its Open) left it.
    storage::HeldFileState liveFile_;
    // Another program changed the live file's content; the connection is still to be opened anew.
    bool changedElsewhere_ = false;
    // The file now under the live file's name is held by another running program.
    bool pathHeldElsewhere_ = false;
    bool reopenLive_ = false;
    // The files told to be unprotected (their folder cannot lock).
    std::set<std::string> unprotectedFiles_;
    std::string untouchedDigest_;
    std::string openDialogFileName_;
    std::map<std::string, TableBinding*> bindings_;
    // The rows of one position, table by table, as a check read them.
    struct CheckedRows {
        std::string position;
        std::map<std::string, std::vector<db::Row>> tables;
    };
    // The rows a check of the live database has just read become known rows: the loads that follow
    // take them from there while nothing has been written since.
    void knowCheckedRows(const CheckedRows& rows);
    // What the live database holds of one position, table by table (every row the position's key
    // selects, in stored order), as the program last read or wrote it; true only while the write
    // mark and the state of the transaction are those noted with it. A store that would change none
    // of these rows writes nothing. Menu01_Projektverwaltung, which has no key, is held whole.
    struct KnownRows {
        std::string file;
        std::string position;
        std::pair<std::int64_t, std::int64_t> mark;
        bool inTransaction = false;
        std::map<std::string, std::vector<db::Row>> tables;
    };
    std::optional<KnownRows> knownRows_;
    // Whether the known rows are those of `d` at the write mark `mark`.
    bool knownRowsHold(db::Database& d, std::pair<std::int64_t, std::int64_t> mark) const;
    // The known rows become those of `position`: what was known of another position is dropped.
    void knowRowsOf(const std::string& position);
    // The rows of `table` the database `d` holds for `position`, when known; nullptr otherwise.
    const std::vector<db::Row>* knownRows(db::Database& d, const std::string& position,
                                          const std::string& table);
    // `rows` are what `d` holds of `table` for `position`, just read with nothing written since.
    void noteReadRows(db::Database& d, const std::string& position, const std::string& table,
                      const std::vector<db::Row>& rows);
    // The statements since `before` (nothing else) wrote `table`'s rows of `position`: they now
    // hold `rows` (nullopt: not known).
    void noteWrittenRows(db::Database& d, std::pair<std::int64_t, std::int64_t> before,
                         const std::string& position, const std::string& table,
                         std::optional<std::vector<db::Row>> rows);
    // The known rows stay true over a statement that writes no row (BEGIN, COMMIT), run as the
    // only one since `before`, when they were true then.
    void keepKnownRowsOver(std::pair<std::int64_t, std::int64_t> before, bool wasInTransaction);
    // The live database's columns of a table, read once per file (again after the program adds a
    // column to the table).
    const std::vector<storage::StoredColumn>& liveColumnsOf(const std::string& table);
    std::string liveColumnsFile_;
    std::map<std::string, std::vector<storage::StoredColumn>> liveColumns_;
    // An UPDATE that sets `values` in every row of `table` that `position` keys (every row of an
    // unkeyed table), `bound` its parameters; the known rows follow it. It leaves the key as it is.
    void updateKnownRows(db::Database& d, const std::string& position, const std::string& table,
                         const db::Sql& statement, const db::Params& bound, const db::Params& values);
    // Whether the writes would leave every row as the rows known say it is: they run as a probe,
    // in which each write only tells whether it would change a row (one not known counts as
    // changed) and writes nothing.
    bool writesNothing(const std::function<void()>& writes);
    // In a probe: notes whether the write would change a row, and returns true (the write is not
    // run). Outside one: false.
    bool probed(bool changes);
    struct StoreProbe {
        bool changes = false;
    };
    std::optional<StoreProbe> probe_;
    int suppressStores_ = 0;
    int tableLoads_ = 0;
    int positionLoads_ = 0;
    // What a store of the shown position would write (table by table, as the windows give it), as
    // it stood right after the position's last load or store, with the live database's write mark
    // then.
    struct StoreBaseline {
        std::string file;
        std::string position;
        std::pair<std::int64_t, std::int64_t> mark;
        std::map<std::string, std::vector<db::Params>> input;
    };
    std::optional<StoreBaseline> baseline_;
    std::map<std::string, std::vector<db::Params>> storeInput();
    // The user declined to save the read-only live database under another name for a window's
    // own write (asked once per file).
    bool readOnlyDeclined_ = false;
    // The offer to save elsewhere runs: the writes of its Save as ask nothing again.
    bool offering_ = false;
    std::vector<std::string> unreadableWorkingCopies_;
    // The notes of the projects still to be told about, each with the descriptor that holds it
    // locked (flock) against another program starting in the same folder.
    std::vector<std::pair<std::string, int>> announcementNotes_;
};
