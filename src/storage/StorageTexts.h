#pragma once

#include <stdexcept>
#include <string>

class TextStore;
class TForm01_Projektverwaltung;
class TForm01_PositionHinzufugen;
class TForm01_EditPosition;
class TForm01_PositionEntfernen;
class TForm01_Projektdaten;

// Ties the project panel's string members to their language texts.
void attachProjectTreeTexts(TextStore& store, TForm01_Projektverwaltung& tree);
// Ties the position dialogs' messages to their language texts.
void attachPositionDialogTexts(TextStore& store, TForm01_PositionHinzufugen& add, TForm01_EditPosition& edit,
                               TForm01_PositionEntfernen& remove, TForm01_Projektdaten& projectData);

namespace storage {

// Why a project file cannot be opened or written.
// ReadOnlyUnfinished: a read-only file that a write cut off by a crash left unfinished (its journal
// beside it), which cannot be read until the journal is rolled back into it. OpenElsewhere: another
// running program has the file open (holds its lock). Replaced: the open file was replaced or
// removed by another program, so that writes would no longer reach the file of that name.
// Unprotected: no refusal but a notice, the file's folder cannot lock it against a second program.
enum class FileProblem {
    OpenElsewhere,
    Replaced,
    Unprotected,
    Missing,
    NotProjectFile,
    Damaged,
    NewerVersion,
    Locked,
    ReadOnly,
    ReadOnlyUnfinished,
    DiskFull,
    Other
};

// Where a damaged file is damaged: the position, the table, the column and what it holds (each
// empty when it does not apply).
struct DamagePlace {
    std::string position;
    std::string table;
    std::string column;
    std::string value;
    bool noValue = false;     // the column holds no value
    bool noRow = false;       // the position has no row in the table
    bool missing = false;     // the table (or, with a column, the column) is missing
    bool projectData = false; // a cell of the project data (no position)
    // a table holding `rows` rows of the position where the program writes rowsAtLeast to
    // rowsAtMost (rows < 0: the count is not the finding)
    long long rows = -1;
    int rowsAtLeast = 0;
    int rowsAtMost = 0;
};

// A table binding's finding that a position has a number of rows the program never writes, in
// the words placeOf reads back.
std::string rowCountFinding(std::size_t rows, int atLeast, int atMost);
// Takes a finding of rowCountFinding into the place; false for any other finding.
bool readRowCountFinding(const std::string& finding, DamagePlace& place);

// A file operation that was refused or failed; what() is the user's message in the interface
// language, naming the file.
class FileError : public std::runtime_error {
public:
    FileError(FileProblem problem, const std::string& message)
        : std::runtime_error(message), problem_(problem) {}
    FileProblem problem() const { return problem_; }

private:
    FileProblem problem_;
};

// The text of a storage message key in the interface language (the English text while no
// language has been applied).
std::string storageText(const TextStore& texts, const char* key);

// The message of a refusal or failure: the sentence of its kind naming the file, then the place
// of a damage, then, for an unexpected failure, the engine's words on a details line.
std::string fileMessage(const TextStore& texts, FileProblem problem, const std::string& file,
                        const std::string& details = {}, const DamagePlace* place = nullptr,
                        int fileVersion = 0, int programVersion = 0);

} // namespace storage
