#pragma once

#include <cstdint>

struct Document;
struct DerivedInput;
struct ProductCatalog;
struct ProjectInput;

// Catalogue rules of the T-bolt: bolt sizes per channel profile, admissible and standard bolt
// lengths, least distance between two bolts.

// Admissible bolt lengths of a profile and bolt size.
struct BoltLengthRange {
    float lowest = 0;
    float highest = 0;
};

// The least distance between two bolts of the size on the profile.
float MinimumBoltSpacing(int32_t profile, int32_t boltSize);

// minBoltSpacing for the profile and bolt size.
void SetMinimumBoltSpacing(DerivedInput& derived, int32_t profile, int32_t boltSize);

// The admissible bolt lengths of a profile and bolt size; a pair the catalogue does not list gives
// the range of the current length alone.
BoltLengthRange AdmissibleBoltLengths(const ProjectInput& input, int32_t profile, int32_t boltSize);

// Brings boltLength into the admissible length range and returns that range. A pair the catalogue
// does not list gives the range of the current length alone.
BoltLengthRange ClampBoltLength(ProjectInput& input, int32_t profile, int32_t boltSize);

// boltLength := the smallest standard length not below the required length; above the longest
// standard length, the longest.
void RoundBoltLengthToStandard(ProjectInput& input, float requiredLength);

// Smallest bolt size index of the automatic choice (0 for a profile outside 1..10).
int32_t SetMinimumBoltSizeIndex(const ProjectInput& input, int32_t profile);

// The bolt size a profile's bolt length and stand-off check are judged with before a design, from
// the bolt list's item alone, which the position is stored with: a size as the design takes it
// (over all channels brought into the profile's sizes); on "auto", where the slot holds no choice
// of the user's (the size an earlier design left, or a placeholder), the start's M12 within the
// sizes the automatic choice gives the profile. After a design (validResults) the profile's slot,
// which holds the size in use.
int32_t BoltSizeBeforeDesign(const ProjectInput& input, int32_t profile, bool validResults);

// The longest admissible bolt of the size on the profile spans the fixture, the stand-off and the
// bolt's allowances inside the channel and above the fixture (the bolt length and stand-off check).
bool BoltSpansFixture(const ProjectInput& input, const ProductCatalog& catalog, int32_t profile,
                      int32_t boltSize);

// The bracket's bolts keep the clearance a bolt of the size needs (half its diameter + 10 mm) from
// the plate's ends and, on bracket variant 2, from the bands beside the webs.
bool BracketBoltsClearFor(const ProjectInput& input, const ProductCatalog& catalog, int32_t boltSize);

// Largest bolt size index of the automatic choice (0 for a profile outside 1..10). The bolt grade
// is the model's boltGrade, which the bolt grade list mirrors.
int32_t SetMaximumBoltSizeIndex(const ProjectInput& input, int32_t profile);

// True when the bolt tables hold a resistance for the bolt size on the profile with the bolt
// grade (1 galvanised, 2 stainless); with the Z41/22 channel, profile 3 takes its serrated bolts.
bool BoltSizeHasResistance(const Document& m, int32_t profile, int32_t boltGrade, int32_t boltSize);

// Keeps the bolt size of the selected profile, and the bolt list's choice, within the sizes that the
// selected profile item offers. Returns the bolt list item to show, -1 when the choice stands.
int32_t LimitBoltDiameterToProfile(Document& m);
