#pragma once

#include "engine/DesignRules.h"
#include "model/Document.h"
#include "model/InputOutcome.h"
#include "model/RulesMember.h"

#include <array>
#include <optional>

// The design engine. Selects the characteristic values of every profile, classifies the load
// components and, for the chosen profile or every profile the profile list offers, chooses the bolt
// size, lays out the anchors and moves the load group in 1 mm steps over its sliding range,
// verifying every failure mode and the interaction at each step. The step with the highest
// utilisation governs and is recomputed, so that every result describes it. Then it proposes a
// profile (profileIndex). It opens no window and redraws nothing: the caller shows the results,
// lets the user pick a profile, finishes with FinishDesign and shows what the finish returns.
//
// It reads the input and never writes it: the scan runs on a trial state of its own. It fills the
// derived inputs and the results it is given, and returns what the input shows of the run (the
// profile, the bolt sizes, the reinforcement, the loads), which the caller writes into the input
// (ShowInputOutcome) before the results window and the finish read it.
//
// The results do not depend on the order in which the steps are visited, but for which step of
// equal utilisation governs; `order` visits them from the end of the range (used to show that).
enum class ScanOrder { Ascending, Descending };

// Why the automatic bolt choice ("auto" in the bolt list) left a profile without a bolt: none of the
// profile's sizes passes the input checks that read the bolt size, or its loads need a size above
// those that do. Named by the first of those checks that the size fails: where none passes the
// profile's smallest size, else the size the loads need.
enum class BoltChoiceRefusal {
    None,
    BoltTooShort,         // no admissible bolt of the size spans the fixture and the stand-off
    BracketBoltPositions, // the bracket's bolts stand nearer the plate's edges than the size allows
};

// What the run leaves for its finish.
struct DesignOutcome {
    // False when no load component acted (load case 8): no step ran and nothing was proposed.
    bool scanned = false;
    // The profile the run proposes or kept (profileIndex at its end).
    int proposedProfile = 0;
    // The load positions as the user entered them, for a finish without a scan.
    PerLoad userLoadX{};
    // What the input shows of the run.
    InputOutcome shown;
    // By profile: why the automatic bolt choice left it without a bolt (its row fails, and the
    // proposal passes it by).
    std::array<BoltChoiceRefusal, kProfileCount + 1> boltRefusals{};
    // The one profile in the list was left without a bolt: the calculation is refused with the
    // message of the check its bolt fails, and nothing of the run is shown as a result.
    BoltChoiceRefusal refusal = BoltChoiceRefusal::None;
};

// The calculation with the model's own rules, or with the rules given.
DesignOutcome Design(const ProjectInput& input, const ProductCatalog& catalog, DerivedInput& derived,
                     DesignResults& design, ScanOrder order = ScanOrder::Ascending);
DesignOutcome Design(const ProjectInput& input, const ProductCatalog& catalog, DerivedInput& derived,
                     DesignResults& design, DesignRules& rules, ScanOrder order = ScanOrder::Ascending);

// What the finish leaves the screen to show for the profile in hand: the leg lengths of the
// reinforcement that is on (mm; the edits show them without decimals) and the edge distances the
// edge reinforcement's fitting enlarged.
struct FinishedDesign {
    std::optional<float> tensionLegLength; // hanger reinforcement
    std::optional<float> shearLegLength;   // calculated edge reinforcement
    FittedEdgeDistances fitted;
    // What the input shows of the finish: the load group where the shown profile governs and the
    // fitted edge distances (of CalculateDesign, also what the input shows of its run).
    InputOutcome shown;
};

// The finish after the user's pick (profileIndex): the edge distances fitted to the calculated edge
// reinforcement, the valid-results flag, and the load group at the shown profile's governing
// position (where the user put it when nothing was scanned). The load group is placed here only,
// once per calculation. It redraws nothing: the caller shows what it returns, then redraws and
// checks the inputs for the shown profile.
FinishedDesign FinishDesign(const ProjectInput& input, const ProductCatalog& catalog,
                            const DerivedInput& derived, DesignResults& design, const DesignOutcome& outcome);
FinishedDesign FinishDesign(const ProjectInput& input, const ProductCatalog& catalog,
                            const DerivedInput& derived, DesignResults& design, const DesignOutcome& outcome,
                            DesignRules& rules);

// The run and its finish with the proposal, where no one picks (the capacity table's runs).
FinishedDesign CalculateDesign(const ProjectInput& input, const ProductCatalog& catalog,
                               DerivedInput& derived, DesignResults& design, DesignRules& rules,
                               ScanOrder order = ScanOrder::Ascending);

// Load component case 1..8 of the loads, over the profiles marked in `evaluated`:
// tension counts when positive, shear when not zero.
int ClassifyLoadComponents(const ProjectInput& input, const bool (&evaluated)[11]);

// True when the nearer channel-end edge is C2,2 (both end edges present and c2,2 < c2,1, or only
// C2,2 present): then a later step of equal utilisation governs.
bool NearerEndEdgeIsC22(const ProjectInput& input);
