#pragma once

#include "drawing/ChannelLayout.h"
#include "engine/InputChecks.h"
#include "engine/InputRefresh.h"

struct Document;
struct DrawingState;

// Derives the inputs the user never types (engine's Derive) and writes what the input holds of them
// (the bolt length, the placed loads, the design loads) into the input.
void DeriveInputs(Document& m, RefreshProgress& progress);

// The input checks as the program runs them: checks the document, keeps what the checks decided
// (the error flag, the stirrup flag, the least bolt spacing, the anchor length below the channel
// and the least edge distances they judged by) in its derived values and returns the findings to
// list. The input
// stays as it stands: the checks judge the bolt length by its admissible range, whatever length
// the input holds, which Derive keeps within that range.
InputFindings RunChecks(Document& m);

// Runs after every input change: derives the inputs the user never types, runs the input checks on
// them (returning their findings), draws the three channel views on the page of `place` from the
// view input of the derived document and the screen's drawing state `view`, and rebuilds the 3D
// scene while its tab is shown. The model keeps the entered values and receives only what the views
// leave for the report sketches and the scene; `view` the layout and the labels.
InputFindings RefreshChannelViews(Document& m, DrawingState& view, RefreshProgress& progress,
                                  ChannelViewsTarget& views, const ChannelViewsPlace& place);

// The same refresh without the checks, for a change whose checks run once after a later step of
// its answer (a bracket analysis, which moves the loads the checks read). The views draw with the
// stirrup flag the last checks kept: such a change moves none of the values that flag follows.
void RedrawChannelViews(Document& m, DrawingState& view, RefreshProgress& progress, ChannelViewsTarget& views,
                        const ChannelViewsPlace& place);
