#pragma once

#include <functional>
#include <string>

#include "panels/BindingTable.h"
#include "panels/ControlReset.h"
#include "panels/DocumentView.h"
#include "panels/InputControls.h"
#include "panels/SceneInput.h"
#include "platform/ui/Form.h"

class PanelContext;

// Channel and bolt panel: channel material, profile, Plus and Z41/22 options, length and anchor
// count, fixture thickness; bolt grade and diameter, stand-off installation, slotted hole. Its two
// group boxes live in the main window's second accordion panel.
class TForm02_SchieneSchraube : public ui::Form {
public:
    explicit TForm02_SchieneSchraube(PanelContext& context);

    // The reset to the state of a new position: the rows of ResetRows written in order (the main
    // window's reset runs every input window's step in turn).
    void ResetControls(const Document& m);
    // The control writes of that reset, in order, each naming a control of this window.
    static const std::vector<ControlResetRow>& ResetRows();

    PanelContext& context() { return context_; }

    // The window's bound controls, one row each.
    static const BindingTable& bindings;
    // The controls the window shows, hides and places by name as a stand-off or a bracket comes and
    // goes, each naming a control of this window.
    static std::vector<std::string> RowControlNames();

    // Item texts of the lists, set by the language tables.
    std::string allChannelsText;
    std::string materialTextGalvanised;
    std::string materialTextStainless;
    std::string standardLengthText;
    std::string userDefinedLengthText;
    std::string galvanisedBoltGradesText;
    std::string stainlessBoltGradesText;
    // First item of the bolt list: the calculation chooses the bolt size.
    std::string automaticChoiceText = "auto";

    // The profile list and the material list as the catalogue rules last filled them, the bolt
    // chosen, the Plus and Z41/22 boxes and the selected profile's anchor count; with the controls'
    // events held.
    void Show(const Document& m);
    // An input of the 3D view: the profile list, the length or the fixture thickness takes the
    // focus. The length is focused as its 2D label opens it: the list of standard lengths, or the
    // edit of a user length while that list is hidden. False for any other input, or when the
    // control refuses the focus.
    bool FocusInput(SceneInput input);
    // What the window hands out to have it show the document: that Show, and nothing of the window.
    const DocumentView& view() const { return view_; }

    // Fills the lists, shows the stored values and moves both group boxes into the second
    // accordion panel; once.
    void DockIntoCategoryPanel();
    bool isDocked = false;

    // Shows a channel length in the edit of a user length, as it was typed (no handler runs).
    void ShowChannelLengthText(const std::string& text);
    // The fatigue design switched on: Z41/22 off, the profile list refilled and bolt size 3 chosen
    // (once the lists are filled).
    void FollowFatigueOn();
    // The bolt list back to "auto", as when the user chooses it.
    void ChooseAutomaticBolt();
    // After the results window's confirmation: the bolt list shows the size the confirmed profile
    // takes, unless it is on "auto", and the panel shows the confirmed profile's values.
    void ShowConfirmedBoltSize();
    // Z41/22 off by any road (Plus ticked, fatigue ticked, a position or reset without it): the
    // box unticked in code (its handler does nothing) and the flag cleared. Profile slot 3's
    // values follow the flag where they are read (ValuesInForce); the catalogue is not written.
    void UntickZ4122Channel();
    // Z41/22 on, as a position stored with it loads: the box ticked in code and the flag set.
    void TickZ4122Channel();
    // The Plus box shows the model's Plus channel (set in code, as a load sets it: its handler does
    // nothing), and Z41/22 is unticked where the model has it off.
    void ShowChannelVariantsOfModel(const Document& m);
    // The channel without a bracket: the first profile at the first standard length, each chosen
    // as the user chooses it, and the anchor count shown.
    void ChooseFirstProfileAtStandardLength();
    // The profile list shows profile `profile` where it offers it (a placeholder item is no
    // profile; no handler runs); returns whether it does.
    bool ShowOfferedProfile(int profile);
    // The profile item nearest to `item` that the list offers: `item` itself where it is offered
    // (or is no profile item), else the nearest offered below it, else above it.
    int OfferedProfileItem(int item) const;
    // A loaded position shown (its values are in the document) with the window's events held: the
    // lists, ticks and edits, length and anchor count, bolt, then the stand-off rows, or the bracket
    // rows with dockBracketWindows run between the rows shown and the slotted hole ticked. Where a
    // box shows another state than the previous position left it, the steps its click takes that
    // the stored values do not already hold follow by name (the loaded anchor count stays the
    // selected profile's).
    void ShowLoadedRow(const Document& m, bool bracket, const std::function<void()>& dockBracketWindows);
    // The galvanised material, chosen as the user chooses it.
    void ChooseGalvanisedMaterial();
    // The selected profile's anchor count in its edit.
    void ShowAnchorCount();
    // The slotted hole and the stand-off mounting unticked in code; the box's handler runs once,
    // whether it was ticked or not.
    void UntickSlottedHole();
    void UntickStandoffMounting();
    // The rows of a channel without a bracket: the bracket rows (slotted hole, serrated washer,
    // bracket restraint) hidden, the stand-off and restraint rows shown.
    void ShowStandoffRows();
    // The bracket rows shown in the places the stand-off rows take without a bracket.
    void ShowBracketRows();
    // The bracket rows' values as the document holds them (serrated washer, bracket restraint).
    void ShowBracketRowValues(const Document& m);
    // The stand-off and restraint rows hidden (a bracket has none).
    void HideStandoffRows();

private:
    DocumentView view_{*this};
    PanelContext& context_;
    void layOut();
    void wireEvents();
    // Anchor counts of all profiles for the length, the count shown and the selected profile's
    // spacing: the standard-length steps of the profile and length handlers.
    void applyStandardLengthCounts();
    void updateSelectedSpacing();
    // Selects a list item as the user would see it: the text first, then the index.
    static void selectItem(ui::ComboBox& box, int item);
    // The profile list offers item `item` (1 and up): it holds a profile, not a placeholder.
    bool OffersProfile(int item) const;
    // The restraint edits: empty means "1.0"; 1.0 to 2.0, one decimal; then the change is told.
    void commitRestraint(ui::Edit& edit);

    // The event handlers of the window's controls.
    // ---- Channel ----
    void CB_MaterialChange();
    void CB_SchienenprofilChange();
    void CB_TypLangeChange();
    void CB_LangeChange();
    void E_LangeExit();
    void ChB_AnzahlAnkerClick();
    // The anchor count typed, per profile within the profile's spacing limits.
    void E_AnzahlAnkerExit();
    // Every profile's count from a count `r`, within that profile's spacing limits at the length in
    // force (at least 2).
    void countAnchorsOfEveryProfile(double r);
    // What clearing the count's box for a standard length leaves: the count no longer typed, every
    // profile counted from `count` as the box's click commits it.
    void FollowAnchorCountCleared(int32_t count);
    // What clearing the stand-off box leaves: the rows disabled, no distance in force.
    void FollowStandoffCleared();
    void E_AnbauteildickeExit();
    // Plus and Z41/22 act only on the user's own toggle.
    void ChB_VIRN_PlusClick();
    void ChB_VIRN_Z4122Click();
    // ---- Bolt ----
    void CB_WerkstoffguteChange();
    void CB_DurchmesserChange();
    void ChB_AbstMontClick();
    void E_AbstandExit();
    void E_EinspanngradExit();
    void ChB_LanglochClick();
    void E_ZahnschebendickeExit();
    void E_KonsoleEinspanngradExit();
    // ---- Picture hint of the stand-off box ----
    void ChB_AbstMontMouseEnter();
    void ChB_AbstMontMouseLeave();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    // Channel
    ui::GroupBox& GrB_Schiene;
    ui::Label& L_Material;
    ui::ComboBox& CB_Material;
    ui::CheckBox& ChB_VIRN_Plus;
    ui::CheckBox& ChB_VIRN_Z4122;
    ui::Label& L_Schienenprofil;
    ui::ComboBox& CB_Schienenprofil;
    ui::Label& L_TypLange;
    ui::ComboBox& CB_TypLange;
    ui::Label& L_Lange;
    ui::ComboBox& CB_Lange;
    ui::Edit& E_Lange;
    ui::CheckBox& ChB_AnzahlAnker;
    ui::Edit& E_AnzahlAnker;
    ui::Label& L_Anbauteildicke;
    ui::Edit& E_Anbauteildicke;
    // Bolt
    ui::GroupBox& GrB_Schraube;
    ui::Label& L_Werkstoffgute;
    ui::ComboBox& CB_Werkstoffgute;
    ui::Label& L_Durchmesser;
    ui::ComboBox& CB_Durchmesser;
    ui::CheckBox& ChB_AbstMont;
    ui::Label& L_Abstand;
    ui::Edit& E_Abstand;
    ui::Label& L_Einspanngrad;
    ui::Edit& E_Einspanngrad;
    ui::CheckBox& ChB_Langloch;
    ui::Label& L_Zahnschebendicke;
    ui::Edit& E_Zahnschebendicke;
    ui::Label& L_KonsoleEinspanngrad;
    ui::Edit& E_KonsoleEinspanngrad;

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
