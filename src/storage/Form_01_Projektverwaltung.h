#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

struct Document;
class TDataModule1;
class ProjectStorageSteps;

// The project panel: the positions of the project in a hidden list (StrGrid) shown as a tree.
// From it the user switches positions, sorts the list and opens the position and project-data
// dialogs. The window is never shown itself; its Panel_VST is docked into the main window.
class TForm01_Projektverwaltung : public ui::Form {
public:
    TForm01_Projektverwaltung(ui::UiContext& ui, Document& model);

    // Set once by the composition root before the first use.
    void connect(TDataModule1& data, ProjectStorageSteps& steps);

    // Texts of the language tables.
    std::string projectColumnTitle;
    // Start of the message naming where the project of a run that did not end normally was kept.
    std::string recoveredProjectMessage;
    std::string positionColumnTitle;
    std::string quantityColumnTitle;
    std::string addPositionText;

    // Grid row of the position the panels show.
    int32_t currentPositionRow = 1;
    // The name under which the current position's rows are stored.
    std::string storedPositionKey;
    // Set by the rename and project-data dialogs: the next rebuild selects no node.
    bool keepTreeSelection = false;

    // Dialogs of the tree's actions; not set: the action does nothing.
    ui::Form* addPositionDialog = nullptr;
    ui::Form* removePositionDialog = nullptr;
    ui::Form* editPositionDialog = nullptr;
    ui::Form* projectDataDialog = nullptr;

    // Once: the position list set up, and the tree's panel handed to `dock`, which moves it into the
    // main window's first category panel.
    void DockIntoCategoryPanel(const std::function<void(ui::Control&)>& dock);
    void InitPositionList();
    void RebuildPositionTree();
    // Loads the position of currentPositionRow fully, as a switch to it does.
    void loadCurrentPosition();
    // Sorts the rows below the fixed row by a column's text (code points, stable); ascending only.
    static void SortRowsByText(ui::StringGrid& grid, int column, bool ascending = true);
    // Sorts by quantity; a quantity that is not a number fails and leaves the order.
    void SortRowsByNumber();

    // Language switch, steps 2 to 4: column titles; an unsaved project's first position still
    // named by the previous language's default takes the new default (its rows move with it);
    // the tree is rebuilt with the current position selected (a language changes no position).
    void RefreshLanguageTexts();

    int positionCount() const { return StrGrid.rowCount() - 1; }
    std::string currentName() const;
    // The main window's caption for the current position (once connected).
    std::string positionCaption() const;
    // Sets the list to one row per position (no position: the title row only).
    void setPositionCount(int n);

    // The list row of a position (1..positionCount()): its name, quantity and bracket variant as
    // the list holds them.
    std::string positionName(int row) const;
    std::string positionQuantity(int row) const;
    std::string positionVariant(int row) const;
    // Writes a listed position's name, quantity and bracket variant, in that order.
    void setPositionRow(int row, const std::string& name, const std::string& quantity,
                        const std::string& variant);
    void setPositionNameAndQuantity(int row, const std::string& name, const std::string& quantity);
    void setPositionVariant(int row, const std::string& variant);
    // Removes a listed position: the rows below it move up one.
    void removePositionRow(int row);
    // The list's selected row, and its selection moved to a row.
    int selectedListRow() const;
    void selectListRow(int row);
    // The list row of the tree's focused node (its absolute index; no focused node: what the tree
    // gives for none).
    int focusedPositionRow() const;
    // The tree's project column (column 0): whether the tree has it, its title, a new title.
    bool hasProjectColumn() const;
    std::string projectTitle() const;
    void showProjectTitle(const std::string& title);
    // The focused node selected, and the tree takes the focus.
    void selectFocusedNodeAndFocusTree();

private:
    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Panel& Panel_VST;
    ui::TreeView& VST_Form01;
    // The position list: row 0 titles; rows 1..n name, quantity, bracket variant; column 3 empty.
    ui::StringGrid& StrGrid;

    void VST_Form01MouseDown();
    void VST_Form01ColumnClick(int column);
    void VST_Form01ColumnDblClick(int column);
    void VST_Form01HeaderClick(int column);
    // What a tree node shows: columns 0 and 1 their texts, column 2 only the image.
    static std::string VST_Form01GetText(const ui::TreeNode& node, int column);
    static int VST_Form01GetImageIndexEx(const ui::TreeNode& node, int column);
    // The rebuild; `keepCurrent` selects the current position's node instead of the last one.
    void rebuildTree(bool keepCurrent);
    void switchToPosition(int row);
    // The position of a list row shown: loaded from the file (`fromFile`, a switch) or only its
    // follow-up steps run again (a click on the position shown), as one load.
    void loadPosition(int row, bool fromFile);
    // The tree's selection, the list's and the caption on the position the panels show.
    void selectShownPosition();
    void setCaptionForCurrent();
    Document& model_;
    TDataModule1* data_ = nullptr;
    ProjectStorageSteps* steps_ = nullptr;
    bool docked_ = false;
    // The default first-position name the list was given (it follows the language while kept).
    std::string defaultFirstName_;
};
