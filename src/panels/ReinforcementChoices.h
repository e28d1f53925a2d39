#pragma once

#include <cstdint>

struct ProjectInput;
class PanelContext;

namespace ui {
class ComboBox;
class Edit;
} // namespace ui

// The three reinforcement choices the design calculation reads follow the panels' controls:
// hangerDiameterAutomatic is 1 while the hanger panel's diameter list shows "auto" (item 0),
// edgeBarDiameterAutomatic the same for the edge panel's list, closedEdgeStirrups is 1 while
// RB_GeschloseneBu is checked. A list without a selection (not filled yet) leaves its member as
// it is. Every handler that changes one of these controls, and the panel reset, end with it.
void ReadReinforcementChoices(PanelContext& context);

// The hanger and the edge reinforcement panels each show the one bond condition of the model in
// their bond list (CB_Verbund, CB_Verbund2: item 0 good, item 1 moderate); a change in one list,
// and every load of a position, ends with this so that both lists show the value the checks use.
void ShowBondCondition(PanelContext& context);

// The parts of the two above that each panel's own list takes (the application runs them on the
// hanger and the edge reinforcement panels): a diameter list's "auto" choice read into its member
// (a list without a selection leaves it), and a bond list showing the model's bond condition.
void ReadAutomaticChoice(const ui::ComboBox& list, int32_t& member);
void ShowBondItem(ui::ComboBox& list, const ProjectInput& input);

// Shows the item of a diameter or count list that names the number (no such item: the list stays
// as it is).
void ShowNumberItem(ui::ComboBox& list, float number);

// A whole-number edit's text that reads as no whole number (the key filter keeps it out of what is
// typed; a pasted text can hold it) is cleared, so that the edit's commit takes it as an emptied
// edit: the member keeps its value and the edit shows it again.
void ForgetUnreadableWholeNumber(ui::Edit& edit);
