#include "storage/StorageTexts.h"

#include "storage/Form_01_Projektverwaltung.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

void attachProjectTreeTexts(TextStore& store, TForm01_Projektverwaltung& tree) {
    store.attach(kProjectTreeWindow, "projectColumnTitle", 0, tree.projectColumnTitle);
    store.attach(kProjectTreeWindow, "positionColumnTitle", 0, tree.positionColumnTitle);
    store.attach(kProjectTreeWindow, "quantityColumnTitle", 0, tree.quantityColumnTitle);
    store.attach(kProjectTreeWindow, "addPositionText", 0, tree.addPositionText);
}
