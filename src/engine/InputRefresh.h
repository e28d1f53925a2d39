#pragma once

#include "model/InputOutcome.h"
#include "model/RefreshProgress.h"

struct DerivedInput;
struct DesignResults;
struct DrawingGeometry;
struct ProductCatalog;

// The inputs the user never types, derived after every input change. The profile group, the anchor
// spacing, the welded rebar length and the anchor length below the channel go into `derived`; the
// bolt length, the load positions while results are stale and the design loads formed from
// characteristic loads are held by the input, so they come back as the outcome, which the caller
// writes into the input (ShowInputOutcome). The input itself is only read.
InputOutcome Derive(const ProjectInput& input, const ProductCatalog& catalog, const DesignResults& design,
                    const DrawingGeometry& geometry, DerivedInput& derived, RefreshProgress& progress);

// The bolt length the selected profile's bolt needs (fixture, stand-off, washer), rounded to a
// standard length and brought into its admissible range; while valid results hold a longer length
// the user chose in the results window, that length instead. Returned as the outcome's bolt length.
InputOutcome DeriveBoltLength(const ProjectInput& input, const ProductCatalog& catalog,
                              const DesignResults& design);
