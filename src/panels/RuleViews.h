#pragma once

#include <cstdint>

#include "model/RulesPlacement.h"

struct Document;
class RuleControls;

// The catalogue rules as the panels run them: the rule works on the model, then the panels' lists
// and edits show what it changed, and the progress window advances where the rule is a step of a
// longer operation.

// Refills the profile list CB_Schienenprofil and selects itemToSelect (or the item an option forces).
void FillChannelProfileList(Document& m, RuleControls& c, int32_t itemToSelect);

// Refills the material list CB_Material and selects item 0.
void FillMaterialList(Document& m, RuleControls& c);

// Keeps the selected profile's bolt size within the profile's sizes and shows it in CB_Durchmesser.
void LimitBoltDiameterToProfile(Document& m, RuleControls& c);

// Derives the concrete class from the strength typed, shows the derived strength and the class name.
void DeriveConcreteClass(Document& m, RuleControls& c, int32_t cubeEdited);

// Fits the edge distances across the channel to the edge reinforcement and shows them.
void FitEdgeDistancesToEdgeReinforcement(Document& m, RuleControls& c, int32_t profile);

// Places the loads along the channel, a step of the progress window.
void PlaceLoadsAlongChannel(Document& m, RuleControls& c);

// The load's sliding range; with writeBack = 1 the half range is shown in the displacement edit and
// the bracket panels' offset edits.
LoadSlidingRangeFit ComputeLoadSlidingRange(Document& m, RuleControls& c, int32_t profile, int32_t writeBack);
