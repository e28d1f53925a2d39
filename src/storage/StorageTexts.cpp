#include "storage/StorageTexts.h"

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

void attachPositionDialogTexts(TextStore& store, TForm01_PositionHinzufugen& add, TForm01_EditPosition& edit,
                               TForm01_PositionEntfernen& remove, TForm01_Projektdaten& projectData) {
    store.attach("TForm01_PositionHinzufugen", "duplicatePositionMessage", 0, add.duplicatePositionMessage);
    store.attach("TForm01_EditPosition", "duplicatePositionMessage", 0, edit.duplicatePositionMessage);
    for (std::string* target :
         {&add.tooLongMessage, &edit.tooLongMessage, &remove.tooLongMessage, &projectData.tooLongMessage})
        store.attach(kProjectTreeWindow, "tooLongMessage", 0, *target);
}
