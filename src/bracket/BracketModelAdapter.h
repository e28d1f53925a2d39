#pragma once

// Runs the bracket load analysis on the project model: reads its inputs from the model, writes its
// results into the model's members and drives the controls and views it touches through hooks.

#include <vector>

#include "bracket/BracketAnalysis.h"

struct Document;

namespace bracket {

// What the analysis does beyond the project model. Every method has an empty default, so a caller
// without windows (the design driver in a test, for instance) can pass nullptr or override a part.
class BracketAnalysisHooks {
public:
    virtual ~BracketAnalysisHooks() = default;
    // Select item `itemIndex` (loadArrangement - 1) of the load panel's load-type list CB_Lasttyp
    // without running its change handler.
    virtual void selectLoadType(int itemIndex) { (void)itemIndex; }
    // RunInputChecks of the main window.
    virtual void runInputChecks() {}
    // Draw the compression-zone outline of bolt size `boltSize` on the bracket top view; the points
    // are in the contact plate's frame (mm, origin at its corner on the start end and the C1,1 side).
    virtual void DrawCompressionZoneOutline(int boltSize, const std::vector<OutlinePoint>& outline) {
        (void)boltSize;
        (void)outline;
    }
};

// The analysis inputs as the model holds them (real edge distances, the user's plate width).
BracketAnalysisInput BracketInputFromModel(const Document& model);

// Writes a result into the model: the per-size tables (with the not-converged flags), the used
// distances, and the channel loads of
// bolts 1..n_b (load count, shears, load arrangement). Table slots of bolts above n_b are kept.
void StoreBracketResults(const BracketAnalysisResult& result, Document& model);

// Before a calculation (no valid results), each bolt's tension for every profile as the analysis of
// the inputs gives it for the bolt size the profile takes before a design; the input refresh runs it
// after every input change. A calculation sets the tensions of the profiles it evaluates itself.
void SetBoltTensionsBeforeDesign(Document& model);

// The bracket load analysis of the current position: the one entry point for the bracket views and
// the design driver (which runs it at the start of every calculation with a bracket). Reads the model,
// stores the results, selects the load type, runs the input checks when a load acts along the channel
// (or when the analysis found an input error) and hands the outline of the selected profile's bolt
// size to the top view. `bracketB` keeps the user's plate width throughout. The edge distances are
// read from the model as they stand: call it while the model holds the real values, not the ones
// the bracket views limit for drawing.
BracketAnalysisResult ComputeBracketBoltForces(Document& model, BracketAnalysisHooks* hooks);

// The input errors of the bracket analysis for the input checks to list.
std::vector<BracketInputError> CheckBracketInputs(const Document& model);

} // namespace bracket
