#pragma once

#include <string>

#include "panels/BindingTable.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "panels/InputControls.h"
#include "panels/LoadPanelEdits.h"
#include "platform/ui/Form.h"

class PanelContext;

// Loads panel: the load arrangement, design or characteristic loads with their partial factors,
// spacing and number of loads, the displacement range of the load position, fatigue and fire
// inputs, and the load grid. Its group box lives in the main window's seventh accordion panel.
class TForm07_Belastung : public ui::Form, public LoadPanelEdits {
public:
    explicit TForm07_Belastung(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable& bindings;

    // Prefix of the load names in the grid and in the stored load rows, and the items of the
    // arrangement list; set by the language tables.
    std::string loadNamePrefix;
    // Title of the grid's load name column.
    std::string loadNumberColumnTitle = " Last Nr.";
    std::string singleLoadText;
    std::string loadPairText;
    std::string regularLoadsText;
    std::string anyLoadsText;
    // The grid row last clicked or removed.
    int32_t selectedLoadRow = 1;

    // The selected profile's displacement range.
    void Show(const Document& m);

    // ---- What a position's stored load settings show
    // Each shows with the window's events held and writes nothing but the choice it names; what a
    // stored choice needs beyond the panel runs by name where the load leaves its effect.
    // The document's arrangement in the list (its choice written), and a stored design switch (0
    // or 1; -1: none) ticked with the factor edits and the grid's rows for it (ApplyLoadType then
    // applies the arrangement).
    void ShowLoadArrangement(const Document& m, int design);
    // The partial factors, the load spacing and the number of loads of the document.
    void ShowLoadFactors(const Document& m);
    // The displacement range box ticked, its edit taking input with it.
    void ShowRangeTick(bool range);
    // The fatigue box ticked, its edits taking input with it; where the tick changes, the options
    // window's double-serrated bolts and the bracket variants are offered as fatigue allows.
    void ShowFatigueTick(bool fatigue);
    // The document's fatigue cycles as the edit's exit shows them ("2E6") and its load range.
    void ShowFatigue(const Document& m);
    // The document's resistance class and flame direction in their lists, and the fire box ticked,
    // the lists taking input with it.
    void ShowFire(const Document& m, bool fire);
    // A position's stored load grid: the document's loads in `rows` rows, each named with the
    // prefix of the language shown (with the window's events held); then the arrangement in the
    // list, and its layout and the grid's commit run as a choice of the arrangement runs them.
    void ShowStoredLoadGrid(const Document& m, int rows);

    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }

    // Shows the stored values, fills the lists (the bracket load panels' fire lists too), gives
    // the grid its starting layout and moves the group box into the seventh accordion panel; once.
    void DockIntoCategoryPanel();
    bool isDocked = false;
    // Applies the chosen arrangement to the controls, the grid layout and loadCount. Each step
    // whose arrangement is shown or stored runs in turn, so a change upwards runs the old
    // arrangement's step before the new one's.
    void ApplyLoadType();
    // One single load: the first arrangement chosen as the user chooses it, and a count of 1.
    void ChooseSingleLoad();
    // The arrangement list on an item, set in code (no handler runs).
    void SelectLoadTypeItem(int item);
    // The grid down to its header and one load: the model's first load.
    void ShowFirstLoadInGrid(const Document& m);

    // The fatigue design off, as when the box is unticked (nothing while it is off).
    void SwitchFatigueOff();
    // The fire box and its lists' enabling show the model's fire design, the class and direction
    // lists the model's resistance class and flame direction; no handler runs.
    void ShowFireDesign();
    void ShowFireResistance();
    void ShowFlameDirection();
    // The spacing, count and displacement edits show the model's load spacing, load count and the
    // selected profile's displacement range, whole (a bracket's bolt row writes them).
    void ShowLoadSpacing();
    void ShowLoadCount();
    // The displacement range and its tick as the document holds them.
    void ShowDisplacementRange();
    void Anpassen1Click();

    // ---- Load grid ----
    // Takes over the current cell: the number normalised, the position clamped to the channel,
    // the rows sorted by position and every row copied into the model; then placement, refresh
    // and checks. An emptied cell or unreadable text shows the stored value again and changes
    // nothing.
    void CommitLoadGridCell() override;
    int RefusedGridTexts() const override { return refusedGridTexts_; }
    // While one lives the grid takes nothing: its editing ends without taking the editor's text,
    // now and at its end, and a commit (the grid losing the focus, say) only ends the editing.
    // The reset to a new position holds the grid so: its rows replace the grid's, and nothing of
    // the position left reaches the reset model.
    class CommitsHeld {
    public:
        explicit CommitsHeld(TForm07_Belastung& window);
        ~CommitsHeld();
        CommitsHeld(const CommitsHeld&) = delete;
        CommitsHeld& operator=(const CommitsHeld&) = delete;

    private:
        TForm07_Belastung& window_;
    };
    // Renames the load rows with the prefix of the language shown, in the order they stand.
    void RenumberLoadRows();
    // Selects the whole current row of the load grid (as its fold closes).
    void SelectCurrentLoadRow();
    // Selects the grid cell at column, row and moves the focus to the grid.
    void FocusLoadGridCell(int column, int row);
    // Moves the grid's current cell to row, in the column it is in (a row the grid holds).
    void FocusLoadGridRow(int row);
    // Whether the load arrangement list shows its fourth item (loads at any place).
    bool LoadTypeIsItem3() const;
    void StrGridClick();
    void StrGridEnter();
    void StrGridExit();
    void StrGridKeyPress(char32_t& key);
    void StrGridKeyDown(char32_t key);
    // The user left the cell editor (Tab, a click elsewhere in the window): the cell committed.
    void StrGridEditorLeft();
    void StrGridMouseActivate(ui::MouseButton button, ui::ShiftState shift);
    void StrGridDrawCell(int col, int row);
    void StrGridMouseMove(int x, int y);

    // The design switch shown ticked or not, the partial factors and the grid's rows with it.
    void showDesignSwitch(bool design);
    // The grid's layouts.
    enum class GridLayout { Starting, Regular, Arbitrary };
    void SetGridLayout(GridLayout layout, bool design);
    // Number of load rows of the grid.
    int loadRows() const { return StrGrid.rowCount() - 1; }
    // The grid with `loads` rows of loads below its header, as the document counts them.
    void setLoadRows(int loads);

private:
    DocumentView view_{*this};
    PanelContext& context_;
    // How many cell texts the grid's commits refused.
    int refusedGridTexts_ = 0;
    // Holds of the grid's commits (CommitsHeld) alive.
    int commitsHeld_ = 0;
    void layOut();
    void wireEvents();
    // The end distance of the selected profile.
    float endDistance() const;
    bool designMode() const;
    int positionColumn() const;
    // One grid row from the model's load j, in every column the grid has.
    void showLoadRow(int row, int load);
    void showLoadCell(int col, int row, int load);
    // The design loads of load j (N of every profile as the selected profile's, V_y, V_x) as the
    // grid's cells show them, with two decimals.
    void takeDesignLoadsAsShown(size_t j);
    // Row j of the grid copied into the model's load j by the mode's columns.
    void copyRowToModel(int row);
    void copyAllRowsToModel();
    // Number in a grid cell; an unreadable cell takes the model's value and shows it.
    float cellValue(int col, int row);
    // Sorts the load rows by position (when the current column is a position column) and
    // renumbers the load names.
    void SortRowsByPosition();
    void selectWholeRow(int row);
    void setKeyPreviewOfMainWindow(bool on);
    // The arrangement applied; with checkEachStep the input checks after each arrangement's step.
    void applyLoadType(bool checkEachStep);

    // The event handlers of the window's controls.
    void CB_LasttypChange();
    void ChB_BemesClick();
    void ChB_VerschibDefClick();
    void ChB_Brandbelastung07Click();
    void ChB_DynamClick();
    void CB_FeuerWiderStDauerChange();
    void CB_BeflammRichtungChange();
    void E_WertYGExit();
    void E_WertYQExit();
    void E_WertYFatfExit();
    void E_LastabstExit();
    void E_AnzahlLastExit();
    void E_VerschibDefExit();
    void E_LastwechselzahlExit();
    void E_LastschwingbreiteExit();
    void ChB_VerschibDefMouseEnter();
    void ChB_VerschibDefMouseLeave();
    void BitBtn_HinzufugenClick();
    void BitBtn_EntfernenClick();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::GroupBox& GrB_Belastung;
    ui::Label& L_Lasttyp;
    ui::ComboBox& CB_Lasttyp; // load arrangement: single, pair, regular, arbitrary
    ui::CheckBox& ChB_Bemes;
    ui::Label& L_WertYG;
    ui::Label& Label5;
    ui::Label& Label6;
    ui::Edit& E_WertYG;
    ui::Label& L_WertYQ;
    ui::Label& Label3;
    ui::Label& Label4;
    ui::Edit& E_WertYQ;
    ui::Label& L_WertYFatf;
    ui::Label& Label9;
    ui::Label& Label10;
    ui::Edit& E_WertYFatf;
    ui::Label& L_Lastabst;
    ui::Label& Label1;
    ui::Edit& E_Lastabst;
    ui::PopupMenu& PopupMenu1;
    ui::MenuItem& Anpassen1;
    ui::Label& L_AnzahlLast;
    ui::Label& Label2;
    ui::Edit& E_AnzahlLast;
    ui::CheckBox& ChB_VerschibDef;
    ui::Label& Label11;
    ui::Label& Label12;
    ui::Edit& E_VerschibDef; // displacement range
    ui::CheckBox& ChB_Dynam;
    ui::Label& L_Lastwechselzahl;
    ui::Label& Label7;
    ui::Edit& E_Lastwechselzahl;
    ui::Label& L_Lastschwingbreite;
    ui::Label& Label13;
    ui::Label& Label14;
    ui::Edit& E_Lastschwingbreite;
    ui::CheckBox& ChB_Brandbelastung07;
    ui::Label& L_FeuerWiderStDauer;
    ui::ComboBox& CB_FeuerWiderStDauer;
    ui::Label& L_BeflammRichtung;
    ui::ComboBox& CB_BeflammRichtung;
    ui::StringGrid& StrGrid;
    ui::Button& BitBtn_Hinzufugen;
    ui::Button& BitBtn_Entfernen;

public:
    // The findings' marks on the inputs this window shows: each control of a marked input takes the
    // mark's colour, the others their own background.
    void MarkInputs(const InputMarks& marks);
    // A label of the channel's views names a value of the first load: the grid shows it and takes
    // the focus at its cell (the design loads' columns while they are entered, else the
    // characteristic ones); the position's label chooses the arbitrary arrangement again first.
    void OpenLoadLabel(LoadGridValue value);

private:
    MarkedControls markedInputs_;
};
