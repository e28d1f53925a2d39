#pragma once

class PanelContext;

// The three reinforcement choices the design calculation reads follow the panels' controls:
// hangerDiameterAutomatic is 1 while the hanger panel's diameter list shows "auto" (item 0),
// edgeBarDiameterAutomatic the same for the edge panel's list, closedEdgeStirrups is 1 while
// RB_GeschloseneBu is checked. A list without a selection (not filled yet) leaves its member as
// it is. Every handler that changes one of these controls, and the panel reset, end with it.
void ReadReinforcementChoices(PanelContext& context);
