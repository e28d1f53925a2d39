#pragma once

#include <cstdint>

#include "model/RulesPlacement.h"

struct ProjectModel;
class RuleControls;

// The catalogue rules as the panels run them: the rule works on the model, then the panels' lists
// and edits show what it changed, and the progress window advances where the rule is a step of a
// longer operation.

// Refills the profile list CB_Schienenprofil and selects itemToSelect (or the item an option forces).
void FillChannelProfileList(ProjectModel& m, RuleControls& c, int32_t itemToSelect);

// Refills the material list CB_Material and selects item 0.
void FillMaterialList(ProjectModel& m, RuleControls& c);

// Keeps the selected profile's bolt size within the profile's sizes and shows it in CB_Durchmesser.
void LimitBoltDiameterToProfile(ProjectModel& m, RuleControls& c);

// Derives the concrete class from the strength typed, shows the derived strength and the class name.
void DeriveConcreteClass(ProjectModel& m, RuleControls& c, int32_t cubeEdited);

// Fits the edge distances across the channel to the edge reinforcement and shows them.
void FitEdgeDistancesToEdgeReinforcement(ProjectModel& m, RuleControls& c, int32_t profile);

// Places the loads along the channel, a step of the progress window.
void PlaceLoadsAlongChannel(ProjectModel& m, RuleControls& c);

// The load's sliding range; with writeBack = 1 the half range is shown in the displacement edit and
// the bracket panels' offset edits.
LoadSlidingRangeFit ComputeLoadSlidingRange(ProjectModel& m, RuleControls& c, int32_t profile,
                                            int32_t writeBack);
