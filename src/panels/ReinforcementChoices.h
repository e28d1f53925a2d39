#pragma once

class PanelContext;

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
