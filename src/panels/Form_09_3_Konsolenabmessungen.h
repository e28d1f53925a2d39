#pragma once

#include <string>

#include "panels/BindingTable.h"
#include "panels/BracketDimensionCommit.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "panels/InputControls.h"
#include "panels/SceneInput.h"
#include "platform/ui/Form.h"

class PanelContext;
class BoltGridStorage;

// Dimension panel of bracket variant 3 (general bracket): the plate, its position on the channel
// and a grid of freely placed bolts, each of which is one load on the channel.
class TForm09_3_Konsolenabmessungen : public ui::Form {
public:
    explicit TForm09_3_Konsolenabmessungen(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    PanelContext& context() { return context_; }

    // Title of the bolt grid's first column and prefix of every bolt name; set by the language
    // tables.
    std::string boltColumnTitle;
    // The bolt row last clicked.
    int selectedBoltRow = 1;
    // Where the bolt grid's rows are stored (nullptr: not stored).
    BoltGridStorage* boltStorage = nullptr;

    // The window's bound controls, one row each.
    static const BindingTable& bindings;

    // The bracket's offset along the channel.
    void Show(const Document& m);
    // The position's stored dimensions as the document holds them: each edit shows its member as a
    // whole number, a box whose state changes runs what its click runs; then the sliding-range and
    // width exits run, as after a user's entry.
    void ShowStoredDimensions(const Document& m);
    // A bracket the user chooses starts without a sliding range: the box cleared, and the member
    // it shares with the loads panel's range tick with it.
    void ShowNoSlidingRange();
    // The window's two group boxes in the bracket fold: shown while its variant is the position's,
    // hidden otherwise.
    void ShowDimensionGroups(bool shown);
    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }
    // An input of the 3D view that this window takes: its control takes the focus. False when the
    // window takes no such input or the control refuses the focus.
    bool FocusInput(SceneInput input);

    // Shows the model's values, sets up the bolt grid with two bolts and moves the group boxes
    // into the ninth accordion panel; once, and only while the bracket variant is 3.
    void DockIntoCategoryPanel();
    bool isDocked = false;

    // ---- bolt grid ----
    // The grid's layout, its header and the model's bolts in its rows.
    void InitBoltGrid();
    // The model's bolts shown in the grid (one row each), buttons as the count allows.
    void ShowBoltRows();
    // The row the bolt grid has current.
    int CurrentBoltRow() const;
    // The grid down to its header and two bolts at the model's first two positions.
    void ShowFirstBoltsInGrid(const Document& m);
    // Takes the current X cell into the bolts and loads: read, bounded by plate and channel,
    // sorted, placed.
    void CommitBoltGridCell();
    // Sorts the bolt rows by X and renumbers them (only while the current cell is in the X column).
    void SortRowsByPosition();
    int boltRows() const;

private:
    DocumentView view_{*this};
    PanelContext& context_;
    void layOut();
    void wireEvents();
    void setKeyPreviewOfMainWindow(bool on);
    void selectWholeRow(int row);
    void renumberRows();

    // The event handlers of the window's controls.
    // Plate position on the channel (may be negative): loads placed anew.
    void E_3_KonXExit();
    void E_3_KonAr1Exit();
    void E_3_KonAr2Exit();
    // Plate width: reaches at least 10 mm and half a bolt diameter beyond the last bolt.
    void E_3_KonBExit();
    void E_3_KonBpExit();
    void E_3_KonCpExit();
    void E_3_Kon_DxExit();
    void ChB_3_DruckpunktClick();
    void ChB_3_Kon_DxClick();
    void StrGrid_3_KonKeyPress(char32_t& key);
    void StrGrid_3_KonKeyDown(char32_t key);
    void StrGrid_3_KonEnter();
    void StrGrid_3_KonExit();
    void StrGrid_3_KonClick();
    void StrGrid_3_KonMouseActivate();
    // A bolt midway between the last two; the former last bolt becomes the new last.
    void BitBtn_3_HinzufugenClick();
    void BitBtn_3_EntfernenClick();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_Konsole3;
    ui::Label& L_3_KonX;
    ui::Edit& E_3_KonX;
    ui::Label& L_3_KonAr1;
    ui::Edit& E_3_KonAr1;
    ui::Label& L_3_KonAr2;
    ui::Edit& E_3_KonAr2;
    ui::Label& L_3_KonB;
    ui::Edit& E_3_KonB;
    ui::CheckBox& ChB_3_Druckpunkt;
    ui::Label& L_3_KonBp;
    ui::Label& Label5;  // symbol b of the compression strip
    ui::Label& Label10; // its index p
    ui::Edit& E_3_KonBp;
    ui::Label& L_3_KonCp;
    ui::Label& Label6;  // symbol c of the compression strip
    ui::Label& Label11; // its index p
    ui::Edit& E_3_KonCp;
    ui::GroupBox& GrB_Schrauben3;
    ui::StringGrid& StrGrid_3_Kon;
    ui::Button& BitBtn_3_Hinzufugen;
    ui::Button& BitBtn_3_Entfernen;
    ui::CheckBox& ChB_3_Kon_Dx;
    ui::Label& Label21;   // the sign of the sliding tolerance
    ui::Edit& E_3_Kon_Dx; // sliding tolerance dx of the bracket

public:
    // The findings' marks on the inputs this window shows: each control of a marked input takes the
    // mark's colour, the others their own background.
    void MarkInputs(const InputMarks& marks);

    // A label of the 2D views names an input of this window: the box that enables it is ticked and
    // its control takes the focus, its text selected. False when the window takes no such input.
    bool OpenLabelInput(InputField input);

private:
    MarkedControls markedInputs_;
};
