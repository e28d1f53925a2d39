#pragma once

#include <string>

#include "platform/ui/Form.h"

class TDataModule1;
class ProjectStorageSteps;
class TForm01_Projektverwaltung;

// The three dialogs that change the project's list of positions. Each is created at program
// start and connected once to the position list, the data module and the main window's steps.
class PositionDialog : public ui::Form {
public:
    PositionDialog(ui::UiContext& ui, const std::string& name);
    void connect(TForm01_Projektverwaltung& tree, TDataModule1& data, ProjectStorageSteps& steps);

    // Shown when a name (or date) is longer than the file takes.
    std::string tooLongMessage;
    // Shown when the name is empty or blank.
    std::string nameNeededMessage;

protected:
    // Return moves the focus to the next control instead of closing the dialog.
    void FormKeyPress(char32_t& key);
    // Shows a refusal with the name edit focused and its text selected.
    void refuse(ui::Edit& name, const std::string& text, const std::string& caption);
    // A read-only project file whose Save as was declined takes no change of its positions: the
    // refusal (the file's read-only message) changes nothing.
    void refuseReadOnlyFile();

    TForm01_Projektverwaltung* tree_ = nullptr;
    TDataModule1* data_ = nullptr;
    ProjectStorageSteps* steps_ = nullptr;
};

// Adds a position after the last one; it becomes current with the inputs of a new position.
class TForm01_PositionHinzufugen : public PositionDialog {
public:
    explicit TForm01_PositionHinzufugen(ui::UiContext& ui);

    std::string duplicatePositionMessage;
    // The last OK was refused.
    bool refused = false;

    void FormActivate();

private:
    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Label& L_PosNames;
    ui::Edit& E_PosNames;
    ui::Label& L_Stuckzahl;
    ui::Edit& E_Stuckzahl;
    ui::Button& BitBtn_PosHin_OK;
    ui::Button& BitBtn_PosHin_Abrechen;

    void BitBtn_PosHin_OKClick();
    void BitBtn_PosHin_AbrechenClick();
};

// Renames a position and changes its quantity: only the keys of its rows change.
class TForm01_EditPosition : public PositionDialog {
public:
    explicit TForm01_EditPosition(ui::UiContext& ui);

    std::string duplicatePositionMessage;
    // The name of the position being edited, as its rows are stored.
    std::string storedPositionKey;
    // The last OK found the name taken.
    bool duplicateFound = false;
    // The list row selected when the dialog opened, and the row being edited.
    int32_t selectedRowAtOpen = 0;
    int32_t editedRow = 0;

    void FormActivate();

private:
    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Label& L_PosNames;
    ui::Edit& E_PosNames;
    ui::Label& L_Stuckzahl;
    ui::Edit& E_Stuckzahl;
    ui::Button& BitBtn_EditPosition_OK;
    ui::Button& BitBtn_EditPosition_Abrechen;

    void BitBtn_EditPosition_OKClick();
    void BitBtn_EditPosition_AbrechenClick();
};

// Removes the tree's focused position and all its rows.
class TForm01_PositionEntfernen : public PositionDialog {
public:
    explicit TForm01_PositionEntfernen(ui::UiContext& ui);

    // The list row being removed.
    int32_t removedRow = 0;

    void FormActivate();

private:
    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Label& L_PositionEnt;
    ui::Label& L_Entfernen;
    ui::Button& BitBtn_PosEnt_OK;
    ui::Button& BitBtn_PosEnt_Abrechen;

    void BitBtn_PosEnt_OKClick();
    void BitBtn_PosEnt_AbrechenClick();
};

// Keeps a digit or Backspace; any other key is dropped.
void keepDigitsOnly(char32_t& key);
