/*
 * Runs the three modal dialogs that add, rename and remove a position of the project's list.
 * Showing a dialog fills its controls from the tree form; its OK handler then checks the input and
 * carries the change through the list, the database module and the tree. The read-only check comes
 * before any change, and the current position's inputs are stored before a position is added or
 * renamed. A refused name leaves the modal result unset, so the dialog stays up for another try,
 * while Cancel only sets the result.
 */
#include "storage/PositionDialogs.h"

#include <algorithm>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Host.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"
#include "storage/ProjectSchema.h"
#include "storage/StorageSteps.h"

// A key is rejected by setting it to 0: '7' passes, '-' and 'a' do not. Backspace is let through
// so that a digit can still be deleted.
void keepDigitsOnly(char32_t& key) {
    if ((key < U'0' || key > U'9') && key != ui::keyBackspace) key = 0;
}

PositionDialog::PositionDialog(ui::UiContext& ui, const std::string& name) : ui::Form(ui, name) {
    setCentred(true);
    OnKeyPress = [this](ui::Control&, char32_t& key) { FormKeyPress(key); };
}

// Only the addresses are kept, so the three objects must outlive the dialog's use. The handlers
// that need them return early while a pointer is null.
void PositionDialog::connect(TForm01_Projektverwaltung& tree, TDataModule1& data,
                             ProjectStorageSteps& steps) {
    tree_ = &tree;
    data_ = &data;
    steps_ = &steps;
}

// Return moves the focus on instead of confirming; the key is cleared first so that it is not
// handled a second time as input.
void PositionDialog::FormKeyPress(char32_t& key) {
    if (key != ui::keyReturn) return;
    key = 0;
    selectNext(true);
}

// Nothing is returned, so a refusal can reach the OK handlers only as an exception, which leaves
// them before their first change.
void PositionDialog::refuseReadOnlyFile() {
    data_->requireWritableLive();
}

// Focus and selection are set before the message box, so once it is closed the user can type
// straight over the refused name.
void PositionDialog::refuse(ui::Edit& name, const std::string& text, const std::string& caption) {
    name.setFocus();
    name.selectAll();
    host().messageBox(text, caption, ui::MessageIcon::Warning, ui::mbOk);
}

namespace {

// Name and quantity edits of the add and rename dialogs: a click selects the whole text, the
// quantity takes digits only.
void setUpNameAndQuantity(ui::Form& form, ui::Label& nameLabel, ui::Edit& name, ui::Label& quantityLabel,
                          ui::Edit& quantity, ui::Button& ok, ui::Button& cancel) {
    form.setBounds(0, 0, 341, 99);
    form.setKeyPreview(true);
    nameLabel.setBounds(8, 8, 180, 16);
    name.setBounds(8, 26, 230, 24);
    quantityLabel.setBounds(250, 8, 84, 16);
    quantity.setBounds(250, 26, 80, 24);
    ok.setBounds(136, 62, 92, 28);
    cancel.setBounds(238, 62, 92, 28);
    ok.setText(" OK ");
    cancel.setText(" Cancel ");
    // The lambda refers to the dialog's own edit, not to this function's parameter, so it stays
    // valid after the set-up returns.
    name.OnClick = [&name](ui::Control&) {
        name.setFocus();
        name.selectAll();
    };
    quantity.OnClick = [&quantity](ui::Control&) {
        quantity.setFocus();
        quantity.selectAll();
    };
    quantity.OnKeyPress = [](ui::Control&, char32_t& key) { keepDigitsOnly(key); };
}

} // namespace

// ---------------------------------------------------------------- add

TForm01_PositionHinzufugen::TForm01_PositionHinzufugen(ui::UiContext& ui)
    : PositionDialog(ui, windows::kAddPosition.name), L_PosNames(add<ui::Label>("L_PosNames")),
      E_PosNames(add<ui::Edit>("E_PosNames")), L_Stuckzahl(add<ui::Label>("L_Stuckzahl")),
      E_Stuckzahl(add<ui::Edit>("E_Stuckzahl")), BitBtn_PosHin_OK(add<ui::Button>("BitBtn_PosHin_OK")),
      BitBtn_PosHin_Abrechen(add<ui::Button>("BitBtn_PosHin_Abrechen")) {
    setUpNameAndQuantity(*this, L_PosNames, E_PosNames, L_Stuckzahl, E_Stuckzahl, BitBtn_PosHin_OK,
                         BitBtn_PosHin_Abrechen);
    OnShow = [this](ui::Control&) { FormActivate(); };
    BitBtn_PosHin_OK.OnClick = [this](ui::Control&) { BitBtn_PosHin_OKClick(); };
    BitBtn_PosHin_Abrechen.OnClick = [this](ui::Control&) { BitBtn_PosHin_AbrechenClick(); };
}

void TForm01_PositionHinzufugen::FormActivate() {
    refused = false;
    E_PosNames.setText("");
    E_PosNames.setFocus();
    // The proposal is the column title and the next row number: with 4 positions it ends in 5. It
    // is not compared with the list here, so after a removal it may repeat an existing name, which
    // OK then refuses.
    if (tree_)
        E_PosNames.setText(tree_->positionColumnTitle + " " + std::to_string(tree_->positionCount() + 1));
    E_PosNames.selectAll();
    E_Stuckzahl.setText("1");
}

void TForm01_PositionHinzufugen::BitBtn_PosHin_OKClick() {
    if (!tree_ || !data_ || !steps_) return;
    refuseReadOnlyFile();
    // Stored while the list and the stored key still belong to the earlier position. This happens
    // even if the new name is refused below.
    data_->StoreCurrentPosition();
    const std::string name = E_PosNames.text();
    const bool blank = name.find_first_not_of(' ') == std::string::npos;
    // An empty quantity counts as taken and so gets the duplicate message. Names are compared
    // exactly, so a difference in case makes another name.
    bool taken = E_Stuckzahl.text().empty();
    for (int row = 1; row <= tree_->positionCount(); ++row)
        taken = taken || tree_->positionName(row) == name;
    // Once the blank and taken cases have returned, a set flag can only mean that the name is too
    // long.
    refused = blank || taken || utf8::length(name) > storage::kMaxNameLength;
    if (blank) return refuse(E_PosNames, nameNeededMessage, "Qorvane");
    if (taken) return refuse(E_PosNames, duplicatePositionMessage, "Qorvane");
    if (refused) return refuse(E_PosNames, tooLongMessage, "Qorvane");

    Document& model = data_->model();
    // The new position goes to the end; the count grows first so that the row exists when its
    // name, quantity and bracket variant are written.
    const int row = tree_->positionCount() + 1;
    tree_->setPositionCount(row);
    tree_->setPositionRow(row, name, E_Stuckzahl.text(), std::to_string(model.input.bracketVariant));
    tree_->selectListRow(row);
    tree_->RebuildPositionTree();
    data_->InsertAddedPositionRows();
    // From here on the new name is the current key. The reset follows before the final store, so
    // that the inputs stored for the new position are the reset ones.
    tree_->storedPositionKey = name;
    steps_->resetForAddedPosition();
    data_->StoreAddedPosition();
    setModalResult(ui::ModalResult::Ok);
}

void TForm01_PositionHinzufugen::BitBtn_PosHin_AbrechenClick() {
    setModalResult(ui::ModalResult::Cancel);
}

// ---------------------------------------------------------------- rename

TForm01_EditPosition::TForm01_EditPosition(ui::UiContext& ui)
    : PositionDialog(ui, windows::kEditPosition.name), L_PosNames(add<ui::Label>("L_PosNames")),
      E_PosNames(add<ui::Edit>("E_PosNames")), L_Stuckzahl(add<ui::Label>("L_Stuckzahl")),
      E_Stuckzahl(add<ui::Edit>("E_Stuckzahl")),
      BitBtn_EditPosition_OK(add<ui::Button>("BitBtn_EditPosition_OK")),
      BitBtn_EditPosition_Abrechen(add<ui::Button>("BitBtn_EditPosition_Abrechen")) {
    setUpNameAndQuantity(*this, L_PosNames, E_PosNames, L_Stuckzahl, E_Stuckzahl, BitBtn_EditPosition_OK,
                         BitBtn_EditPosition_Abrechen);
    OnShow = [this](ui::Control&) { FormActivate(); };
    BitBtn_EditPosition_OK.OnClick = [this](ui::Control&) { BitBtn_EditPosition_OKClick(); };
    BitBtn_EditPosition_Abrechen.OnClick = [this](ui::Control&) { BitBtn_EditPosition_AbrechenClick(); };
}

void TForm01_EditPosition::FormActivate() {
    duplicateFound = false;
    if (!tree_) return;
    selectedRowAtOpen = tree_->selectedListRow();
    editedRow = tree_->focusedPositionRow();
    // A focused row outside the list falls back to the current position: with 3 positions, 0 and 4
    // both do.
    if (editedRow < 1 || editedRow > tree_->positionCount()) editedRow = tree_->currentPositionRow;
    storedPositionKey = tree_->positionName(editedRow);
    E_PosNames.setText("");
    E_PosNames.setFocus();
    E_PosNames.setText(storedPositionKey);
    E_PosNames.selectAll();
    E_Stuckzahl.setText(tree_->positionQuantity(editedRow));
}

void TForm01_EditPosition::BitBtn_EditPosition_OKClick() {
    if (!tree_ || !data_) return;
    refuseReadOnlyFile();
    const std::string name = E_PosNames.text();
    const std::string quantity = E_Stuckzahl.text();
    // A name is needed; then the first row with that name decides.
    if (name.find_first_not_of(' ') == std::string::npos) {
        duplicateFound = true;
        return refuse(E_PosNames, nameNeededMessage, "Qorvane-VIRN");
    }
    // The search stops at the first match, so an unchanged name passes when that match is the
    // edited row. If rows 1 and 3 share a name, keeping it is accepted for row 1 but refused for
    // row 3.
    int first = 0;
    for (int row = 1; row <= tree_->positionCount() && first == 0; ++row)
        if (tree_->positionName(row) == name) first = row;
    duplicateFound = (first != 0 && first != editedRow) || quantity.empty();
    if (duplicateFound) return refuse(E_PosNames, duplicatePositionMessage, "Qorvane-VIRN");
    if (utf8::length(name) > storage::kMaxNameLength)
        return refuse(E_PosNames, tooLongMessage, "Qorvane-VIRN");

    // The current position's inputs go under its own key; the edited position's rows then
    // change their key and quantity only.
    data_->StoreCurrentPosition();
    // The file is changed before the list, so if this throws, the list still shows the old name.
    data_->RenamePosition(storedPositionKey, name, quantity);
    tree_->setPositionNameAndQuantity(editedRow, name, quantity);
    // The key follows only when the current position itself was renamed; otherwise later stores
    // would go under another position's name.
    if (editedRow == tree_->currentPositionRow) tree_->storedPositionKey = name;
    tree_->keepTreeSelection = true;
    tree_->RebuildPositionTree();
    // The selection from the time of opening is restored after the rebuild; the range test skips
    // it when no valid row was selected.
    if (selectedRowAtOpen >= 1 && selectedRowAtOpen <= tree_->positionCount())
        tree_->selectListRow(selectedRowAtOpen);
    storedPositionKey = name;
    setModalResult(ui::ModalResult::Ok);
}

void TForm01_EditPosition::BitBtn_EditPosition_AbrechenClick() {
    setModalResult(ui::ModalResult::Cancel);
}

// ---------------------------------------------------------------- remove

TForm01_PositionEntfernen::TForm01_PositionEntfernen(ui::UiContext& ui)
    : PositionDialog(ui, windows::kRemovePosition.name), L_PositionEnt(add<ui::Label>("L_PositionEnt")),
      L_Entfernen(add<ui::Label>("L_Entfernen")), BitBtn_PosEnt_OK(add<ui::Button>("BitBtn_PosEnt_OK")),
      BitBtn_PosEnt_Abrechen(add<ui::Button>("BitBtn_PosEnt_Abrechen")) {
    setBounds(0, 0, 341, 99);
    L_PositionEnt.setBounds(8, 6, 325, 18);
    L_Entfernen.setBounds(8, 26, 325, 32);
    L_Entfernen.setWordWrap(true);
    BitBtn_PosEnt_OK.setBounds(136, 62, 92, 28);
    BitBtn_PosEnt_Abrechen.setBounds(238, 62, 92, 28);
    OnShow = [this](ui::Control&) { FormActivate(); };
    BitBtn_PosEnt_OK.OnClick = [this](ui::Control&) { BitBtn_PosEnt_OKClick(); };
    BitBtn_PosEnt_Abrechen.OnClick = [this](ui::Control&) { BitBtn_PosEnt_AbrechenClick(); };
}

void TForm01_PositionEntfernen::FormActivate() {
    if (!tree_) return;
    removedRow = tree_->focusedPositionRow();
    if (removedRow < 1 || removedRow > tree_->positionCount()) removedRow = tree_->currentPositionRow;
    // The caption also serves as the key for the deletion in the OK handler.
    L_PositionEnt.setCaption(tree_->positionName(removedRow));
    BitBtn_PosEnt_Abrechen.setFocus();
}

void TForm01_PositionEntfernen::BitBtn_PosEnt_OKClick() {
    if (!tree_ || !data_ || !steps_) return;
    refuseReadOnlyFile();
    // The count before the removal: of 4 positions, removing row 4 leaves row 3 to be shown, and
    // removing row 2 leaves row 4, which then moves up to row 3.
    const int n = tree_->positionCount();
    // The last remaining position cannot be removed; the dialog just stays open.
    if (n < 2 || removedRow < 1 || removedRow > n) return;
    // The position shown afterwards is the last one left. One that cannot be loaded is refused
    // before anything changes, as a switch to it is: the list, the windows and the file stay.
    data_->CheckPositionRows(tree_->positionName(removedRow == n ? n - 1 : n));
    tree_->removePositionRow(removedRow);
    // The panels take a new position's inputs and the last position becomes current. The reset's
    // handlers store nothing: the position shown keeps its rows until it is loaded again below.
    data_->withoutStores([this] { steps_->resetInputFormsForPosition(); });
    // The name comes from the caption because the row has already left the list, where its index
    // may now mean another position.
    data_->DeletePositionRows(L_PositionEnt.caption());
    tree_->loadCurrentPosition();
    setModalResult(ui::ModalResult::Ok);
}

void TForm01_PositionEntfernen::BitBtn_PosEnt_AbrechenClick() {
    setModalResult(ui::ModalResult::Cancel);
}
