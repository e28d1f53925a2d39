#pragma once

#include <functional>

#include "report/ProductLines.h"

struct CapacityTables;
struct Document;
struct DocumentState;

namespace ui {
class Host;
}

// What the capacity table of one profile takes from the program.
struct CapacityTableSteps {
    // Designs one run (its loads set); empty: the design calculation.
    std::function<void(Document&)> designRun;
    // The product lines of a run, as the report prints them.
    std::function<ReportProductLines(const Document&)> productLines;
};

// The capacity table of profile p of `position` into table 1 of `tables`: the design tension and
// the design shear across the channel at which the position reaches its allowed utilisation, each
// searched alone, give the table's axes; each cell holds the utilisation of a run at that pair of
// loads. Every run designs a copy of the position with its loads (with "all channels", a copy that
// evaluates profile p alone), so the position stays as it is. The busy cursor shows while the runs
// go. False (no table stored) when a search never reaches the limit. `travel` takes the half
// sliding range of profile p as the runs scanned it, which the table's printout states; `designed`
// the state of the run the product lines describe (the searches' last), whose h_ef and legs the
// printout states beside them.
bool SearchCapacityTable(const Document& position, int p, const CapacityTableSteps& steps, ui::Host& host,
                         CapacityTables& tables, float& travel, DocumentState& designed);
