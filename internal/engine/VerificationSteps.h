#pragma once

// The verification steps' interface: the entry point of each step of a scan step's verification
// (steel, concrete in tension, concrete in shear, reinforcement, fatigue, interaction), each defined
// in its own file, and the run of them in order that the design scan calls. It stands above the
// steps' own headers: a step's header includes none of it (the engine's header layers,
// src/include-edges.txt).

struct Document;
struct ValuesInForceByProfile;
class DesignRules;

// The steps that read the values in force of the profile (its channel width and height) take those
// the calculation formed once for its trial (model/RulesMember.h); a step run on its own, without
// them, forms them itself.

// Every failure mode of calcProfile at the current scan step: the steel checks, then concrete in
// tension and shear, the reinforcement and fatigue. Ends at once when the steel checks ask for a
// larger bracket bolt (bracketBoltRetryRequested = 1).
void VerifyFailureModes(Document& m, DesignRules& rules, const ValuesInForceByProfile& inForce);
void VerifyFailureModes(Document& m, DesignRules& rules);

// The steel part of the verification of calcProfile at the current scan step: anchor and
// anchor/channel connection at every anchor, the bolt at every load point (with the automatic bolt
// size and the request for a larger bracket bolt), the channel lips at every load point and the
// channel bending. Returns early with bracketBoltRetryRequested = 1 when a bracket bolt needs the
// next size.
void VerifySteelFailureModes(Document& m, DesignRules& rules);

// The parts of the verification after the steel checks, in the order VerifyFailureModes runs them.
void VerifyConcreteTensionFailureModes(Document& m);
void VerifyConcreteShearFailureModes(Document& m, const ValuesInForceByProfile& inForce);
void VerifyConcreteShearFailureModes(Document& m);
void VerifyReinforcement(Document& m, const ValuesInForceByProfile& inForce);
void VerifyReinforcement(Document& m);
void VerifyFatigue(Document& m);

// Tension-shear interaction, verdicts and utilisations of calcProfile at the current scan step;
// leaves the step utilisation in maxOverallAnchorUtilisation[calcProfile]. Starts calcProfile and
// every later profile from the reset of their running results.
void VerifyInteraction(Document& m);
// The same for a step of the scan, whose pass has reset the later profiles: resets only the anchor
// and load slots calcProfile uses.
void VerifyScanStepInteraction(Document& m);
