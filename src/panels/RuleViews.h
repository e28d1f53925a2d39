#pragma once

#include <cstdint>

#include "model/RulesPlacement.h"

struct Document;
class PanelServices;

// The catalogue rules as the panels run them: the rule computes into the document, then the panels
// it concerns show the document (DocumentView), and the progress window advances where the rule is
// a step of a longer operation.

// Refills the channel panel's profile list and selects itemToSelect (or the item an option forces).
void FillChannelProfileList(Document& m, PanelServices& s, int32_t itemToSelect);
// Another profile taken up: the windows that show a value of the profile in hand show it (the loads
// panel its displacement range, the reinforcement panels their legs).
void ShowProfileInHand(PanelServices& s, const Document& m);

// Refills the channel panel's profile list for the selected profile, as a change of the kind of edge
// reinforcement, the channel material or an option of the channel does. Where the list then stands
// on a profile and the bolt list is not on "auto", the bolt is kept within that profile's sizes, as
// for a profile the user picks, so no calculation starts from a bolt its profile cannot take.
void RefillProfileListForProfile(Document& m, PanelServices& s);

// Refills the channel panel's material list and selects item 0.
void FillMaterialList(Document& m, PanelServices& s);

// Keeps the selected profile's bolt size within the profile's sizes; the channel panel shows the
// bolt where the rule chose one.
void LimitBoltDiameterToProfile(Document& m, PanelServices& s);

// Derives the concrete class from the strength typed; the concrete panel shows the derived
// strength and the class name.
void DeriveConcreteClass(Document& m, PanelServices& s, int32_t cubeEdited);

// Fits the edge distances across the channel to the edge reinforcement; the concrete panel shows
// them.
void FitEdgeDistancesToEdgeReinforcement(Document& m, PanelServices& s, int32_t profile);

// Places the loads along the channel, a step of the progress window.
void PlaceLoadsAlongChannel(Document& m, PanelServices& s);

// The load's sliding range; with writeBack = 1 the half range is shown in the loads panel's
// displacement edit and, with a bracket, the bracket panels' offset edits.
LoadSlidingRangeFit ComputeLoadSlidingRange(Document& m, PanelServices& s, int32_t profile,
                                            int32_t writeBack);
