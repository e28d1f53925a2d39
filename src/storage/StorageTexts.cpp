/*
 * Supplies the storage windows' translatable texts and composes the messages shown when a project
 * file has a problem. The attach functions tie the windows' strings to keys of the text store. For
 * a message, the problem selects a key, the key a pattern, and the pattern's numbered placeholders
 * take the file, the versions and the damaged place. A row-count finding travels as a plain
 * sentence and is parsed back into numbers, so that it can be worded again from a stored pattern.
 */
#include "storage/StorageTexts.h"

#include <cstdio>
#include <string_view>

#include "model/WindowNames.h"
#include "platform/ui/ShownText.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

void attachProjectTreeTexts(TextStore& store, TForm01_Projektverwaltung& tree) {
    store.attach(kProjectTreeWindow, "projectColumnTitle", 0, tree.projectColumnTitle);
    store.attach(kProjectTreeWindow, "positionColumnTitle", 0, tree.positionColumnTitle);
    store.attach(kProjectTreeWindow, "quantityColumnTitle", 0, tree.quantityColumnTitle);
    store.attach(kProjectTreeWindow, "addPositionText", 0, tree.addPositionText);
    store.attach(kProjectTreeWindow, "recoveredProjectMessage", 0, tree.recoveredProjectMessage);
}

// The duplicate-name message is looked up under each dialog's own window, so the two dialogs can
// word it differently. The other messages are shared: one entry under the project tree's window
// serves several dialogs.
void attachPositionDialogTexts(TextStore& store, TForm01_PositionHinzufugen& add, TForm01_EditPosition& edit,
                               TForm01_PositionEntfernen& remove, TForm01_Projektdaten& projectData) {
    store.attach(windows::kAddPosition.className, "duplicatePositionMessage", 0,
                 add.duplicatePositionMessage);
    store.attach(windows::kEditPosition.className, "duplicatePositionMessage", 0,
                 edit.duplicatePositionMessage);
    for (std::string* target :
         {&add.tooLongMessage, &edit.tooLongMessage, &remove.tooLongMessage, &projectData.tooLongMessage})
        store.attach(kProjectTreeWindow, "tooLongMessage", 0, *target);
    for (std::string* target : {&add.nameNeededMessage, &edit.nameNeededMessage})
        store.attach(kProjectTreeWindow, "nameNeededMessage", 0, *target);
}

namespace storage {

namespace {

// %1, %2, ... replaced by the arguments, in one pass (an argument's own "%2" stays as it is).
std::string filled(const std::string& pattern, const std::vector<std::string>& args) {
    // With the pattern "%1: %2" and the arguments "a%2" and "b" the result is "a%2: b", because
    // inserted text is never scanned again. Only one digit is read, so "%10" is the first argument
    // followed by "0".
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder without an argument stays in the text as written, as "%3" does with
            // two arguments.
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

const char* keyOf(FileProblem problem) {
    switch (problem) {
    case FileProblem::OpenElsewhere:
        return "msgOpenElsewhere";
    case FileProblem::Replaced:
        return "msgReplacedFile";
    case FileProblem::Unprotected:
        return "msgUnprotectedFile";
    case FileProblem::Missing:
        return "msgFileMissing";
    case FileProblem::NotProjectFile:
        return "msgNotProjectFile";
    case FileProblem::Damaged:
        return "msgDamagedFile";
    case FileProblem::NewerVersion:
        return "msgNewerFile";
    case FileProblem::Locked:
        return "msgLockedFile";
    case FileProblem::ReadOnly:
        return "msgReadOnlyFile";
    case FileProblem::ReadOnlyUnfinished:
        return "msgReadOnlyUnfinished";
    case FileProblem::DiskFull:
        return "msgDiskFull";
    case FileProblem::Other:
        break;
    }
    // Reached by Other and by a value outside the enumeration, so every problem has a key.
    return "msgFileError";
}

} // namespace

// Falls back from the store's text to the English text of the added rows, and last to the key
// itself, so a missing entry shows up by name instead of as an empty message.
std::string storageText(const TextStore& texts, const char* key) {
    std::string text = texts.text(kProjectTreeWindow, key);
    if (!text.empty()) return text;
    for (const TextRow& r : addedInterfaceTextRows())
        if (std::string_view(r.window) == kProjectTreeWindow && std::string_view(r.key) == key) return r.en;
    return key;
}

// The wording is also the format that readRowCountFinding parses; change both together. Twelve
// rows where 1 to 10 are allowed give "the position has 12 rows, 1 to 10 allowed".
std::string rowCountFinding(std::size_t rows, int atLeast, int atMost) {
    return "the position has " + std::to_string(rows) + " rows, " + std::to_string(atLeast) + " to " +
           std::to_string(atMost) + " allowed";
}

// Returns false and leaves the place untouched for any other finding, such as "the position has no
// row".
bool readRowCountFinding(const std::string& finding, DamagePlace& place) {
    long long rows = 0;
    int atLeast = 0;
    int atMost = 0;
    int end = 0;
    // %n is not counted in the result, hence 3. It is stored only once " allowed" has matched;
    // otherwise end stays 0 and differs from the length, as it does when more text follows.
    if (std::sscanf(finding.c_str(), "the position has %lld rows, %d to %d allowed%n", &rows, &atLeast,
                    &atMost, &end) != 3 ||
        static_cast<std::size_t>(end) != finding.size() || rows < 0)
        return false;
    place.rows = rows;
    place.rowsAtLeast = atLeast;
    place.rowsAtMost = atMost;
    return true;
}

std::string fileMessage(const TextStore& texts, FileProblem problem, const std::string& file,
                        const std::string& details, const DamagePlace* place, int fileVersion,
                        int programVersion) {
    // Every pattern gets the same arguments: %1 the file, %2 the file's version, %3 the program's.
    // A pattern uses those it needs.
    std::string text = filled(storageText(texts, keyOf(problem)),
                              {file, std::to_string(fileVersion), std::to_string(programVersion)});
    if (place) {
        // The caller's place is const, so the displayable forms of position and value go into a
        // copy that lives as long as this block.
        DamagePlace shown = *place;
        shown.position = ui::shownText(place->position);
        shown.value = ui::shownText(place->value);
        place = &shown;
        std::string where;
        // The first matching case wins, so the order matters: a missing table or column comes
        // before anything about rows, and a row count of 0 or more before the flags below it.
        if (place->missing && place->column.empty())
            where = filled(storageText(texts, "damageMissingTable"), {place->table});
        else if (place->missing)
            where = filled(storageText(texts, "damageMissingColumn"), {place->table, place->column});
        else if (place->rows >= 0)
            where = filled(storageText(texts, "damageRowCount"),
                           {place->position, place->table, std::to_string(place->rows),
                            std::to_string(place->rowsAtLeast), std::to_string(place->rowsAtMost)});
        else if (place->noRow)
            where = filled(storageText(texts, "damageNoRow"), {place->position, place->table});
        else if (place->projectData)
            where = filled(storageText(texts, "damageProjectDataCell"),
                           {place->table, place->column, place->value});
        else if (place->noValue)
            where =
                filled(storageText(texts, "damageNoValue"), {place->position, place->table, place->column});
        else
            where = filled(storageText(texts, "damageCell"),
                           {place->position, place->table, place->column, place->value});
        text += "\n" + where;
    }
    if (!details.empty()) text += "\n\n" + filled(storageText(texts, "msgDetails"), {details});
    return text;
}

} // namespace storage
