#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/DrawingParts.h"

struct Document;
struct ProductCatalog;
struct ProjectInput;

// Rules of the concrete member around the channel: edge distance and thickness limits, concrete
// class from a typed strength, leg lengths of the hanger and edge reinforcement, edge distances
// that the edge reinforcement needs, and the bar shift beside an anchor (out-value barDrawLength).

// Least and largest admissible value of an input.
struct InputLimits {
    float lowest = 0;
    float highest = 0;
};

// The effective anchorage depth h_ef of profile slot p (1..10) for this input: the user's h_ef (at
// least the channel height; on the Z41/22 slot as typed), else the Z41/22 channel's own, else the
// design rule's row (TR 047 with the Plus row for Plus and fatigue). The design's characteristic
// values and every check before a design take it from here, so none depends on an earlier run.
float HefInForce(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile);

// Depth of the anchor below the channel back: h_ef + anchor head thickness - channel height, with
// the h_ef in force. The refresh, the member-thickness check and the thickness limits all use this
// one formula.
float AnchorLengthBelowChannel(const Document& m, int32_t profile);

// The values of profile slot p (1..10) that the Z41/22 option and the fire design decide, as they
// hold for this input: the catalogue's rows as loaded at start (fire from one side 2 h_ef, from
// several sides 2 h_ef raised to 300, from the h_ef row a new project puts in force), and while the Z41/22
// option is on, slot 3 takes the Z41/22 channel: its width, height and normal c_min, and its fire minima from
// its own h_ef (one side 2 h_ef, several sides at least 300). Every other slot keeps its own fire minima with
// the option on. cMin is the least edge distance in force: the normal c_min, or with fire design the fire
// c_min of the flame direction. This is the one place these values are formed: nothing writes them into the
// catalogue, so a tick, a reset, an Open or a position switch cannot leave another value behind.
struct ProfileValuesInForce {
    float bCh = 0;
    float hCh = 0;
    float cMinNormal = 0;
    float cMinFireOneSided = 0;
    float cMinFireMultiSided = 0;
    float cMin = 0;
};
ProfileValuesInForce ValuesInForce(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile);

// The values in force of every profile 1..10 for one input (slot 0 unused): ValuesInForce, its
// cMin alone (EdgeDistanceMinimaInForce), HefInForce and AnchorLengthBelowChannel of each profile.
// A pass over one input (a design trial, a run of the input checks, a refresh) forms them once with
// EveryProfileInForce and hands them to the steps that read them; each value is the one the
// per-profile function gives, bit for bit. None of the inputs they depend on (the Z41/22 option,
// fire design and flame direction, design rule, Plus and fatigue, the user's h_ef) changes during
// such a pass.
struct ValuesInForceByProfile {
    std::array<ProfileValuesInForce, 11> profile{};
    std::array<float, 11> cMin{};
    std::array<float, 11> hef{};
    std::array<float, 11> anchorLengthBelowChannel{};
};
ValuesInForceByProfile EveryProfileInForce(const ProjectInput& input, const ProductCatalog& catalog);

// Channel width b_ch and height h_ch of the profile in force (ValuesInForce).
float ChannelWidthInForce(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile);
float ChannelHeightInForce(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile);

// The least edge distance in force (ValuesInForce's cMin) for each profile 1..10. Derive forms
// derived.cMinPerProfile from it; the checks and the edge distance limits read it.
std::array<float, 11> EdgeDistanceMinimaInForce(const ProjectInput& input, const ProductCatalog& catalog);

// Least edge distance (c_min of the selected profile, of profile 1 for all channels) up to 2000.
InputLimits SetEdgeDistanceLimits(const Document& m);

// Least member thickness (channel height + anchor length below it, of the selected profile or of
// profile 1 for all channels) up to 1000.
InputLimits SetMemberThicknessLimits(const Document& m);

// Class 1..14 of a cylinder (isCube 0) or cube (isCube 1) strength; 0 for a strength outside the
// classes' range.
int32_t FindConcreteClassIndex(const ProductCatalog& catalog, int32_t isCube, float strength);

// Which strength the concrete class derivation wrote (the other one was typed).
enum class DerivedStrength { None, Fck, FckCube };

// Makes fck, fckCube and concreteClassIndex agree after one strength was typed, and interpolates
// fbdGood, fbdPoor and psiC. A derived strength is the whole number its edit shows.
DerivedStrength DeriveConcreteClass(Document& m, int32_t cubeEdited);

// fbdGood, fbdPoor and psiC of typed strengths: interpolated at fck between concreteClassIndex (1..14)
// and the next class, as the derivation gives them.
void InterpolateClassValues(Document& m);

// The concrete's designation, which the concrete panel shows, a position stores and the reports
// print: "C" + fck + "/" + fck,cube, each the whole number its edit shows ("C30/37" for C30/37, and
// for typed strengths "C31/37"). Every class of the list is named so by its own strengths.
std::string ConcreteDesignation(const ProjectInput& input);

// Raises tensionLegLengths[p] to the required leg length; returns the reserve (0 when raised).
float ComputeSupplementaryReinforcementLegLength(Document& m, int32_t profile);

// Raises shearLegLengths[p] to the required leg length, counting the leg length the user entered
// beyond the anchor; returns the reserve (0 when raised).
float ComputeEdgeReinforcementLegLength(Document& m, int32_t profile, float enteredLeg);

// The edge distance edits that show a fitted value again.
struct FittedEdgeDistances {
    bool c12 = false;
    bool c11 = false;
};

// Edge reinforcement kinds 3 and 4: enlarges the edge distances across the channel so the leg fits.
FittedEdgeDistances FitEdgeDistancesToEdgeReinforcement(ProjectInput& input, int32_t profile);

// barDrawLength := -b or +b when x lies within b of an anchor axis of the selected profile.
void ComputeBarShiftAtAnchor(DrawingParts m, float x);
