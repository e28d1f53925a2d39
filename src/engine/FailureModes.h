#pragma once

struct ProjectModel;
class DesignRules;

// Every failure mode of calcProfile at the current scan step: the steel checks, then concrete in
// tension and shear, the reinforcement and fatigue. Ends at once when the steel checks ask for a
// larger bracket bolt (bracketBoltRetryRequested = 1).
void VerifyFailureModes(ProjectModel& m, DesignRules& rules);

// The parts of the verification after the steel checks, in the order VerifyFailureModes runs them.
void VerifyConcreteTensionFailureModes(ProjectModel& m);
void VerifyConcreteShearFailureModes(ProjectModel& m);
void VerifyReinforcement(ProjectModel& m);
void VerifyFatigue(ProjectModel& m);

// Tension-shear interaction, verdicts and utilisations of calcProfile at the current scan step;
// leaves the step utilisation in maxOverallAnchorUtilisation[calcProfile]. Starts calcProfile and
// every later profile from the reset of their running results.
void VerifyInteraction(ProjectModel& m);
// The same for a step of the scan, whose pass has reset the later profiles: resets only the anchor
// and load slots calcProfile uses.
void VerifyScanStepInteraction(ProjectModel& m);
