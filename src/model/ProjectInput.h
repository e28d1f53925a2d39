#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/ProductCatalog.h"

// What the user entered for the position being edited and what the project file stores: options,
// channel, concrete, reinforcement, loads, fire, fatigue and bracket, with the panels' list choices.
// The values derived from it live in DerivedInput (model/DerivedInput.h), the results of a
// calculation in DesignResults (model/DesignResults.h); Document (model/Document.h) holds them side
// by side with the product catalog.
//
// Conventions
// - Every array is 1-based: element 0 stays empty (zero) unless a comment says otherwise.
// - Indices: p profile 1..10 (1 = 28/15, 2 = 38/17, 3 = 40/25, 4 = 49/30, 5 = 54/33, 6 = 72/49,
//   7 = 40/22, 8 = 50/30, 9 = 52/34, 10 = 72/48); j load 1..50; i anchor 1..50; m bolt size 1..7
//   (M8, M10, M12, M16, M20, M24, M30); g bolt grade 1 galvanised, 2 stainless; c concrete class
//   1..15 (C12/15 .. C100/115); d fire resistance class 1..4 (R30, R60, R90, R120).
// - Numbers are float, counts/choices/flags int32_t (flags 0 or 1), a few flags one byte; pi is the
//   constant kPi, a double. Units: mm, kN, N/mm², Nm for characteristic bending resistances, kNm for bracket
//   moments, pixels for screen coordinates.
// - Tables "by case" and the other two-dimensional product tables are sets of per-profile rows,
//   indexed [row][p].
// - Members are plain and public: windows, engine, storage, drawings and report read and write them
//   directly.

using PerProfile = std::array<float, 11>;         // [p], p = 1..10
using PerProfileInt = std::array<int32_t, 11>;    // [p]
using PerLoad = std::array<float, 51>;            // [j] or [i], 1..50
using ProfileByLoad = std::array<PerLoad, 11>;    // [p][j]: the 51 slots of one profile lie together
using LoadByProfile = std::array<PerProfile, 51>; // [j][p]: the 11 slots of one load lie together

// Opaque handle of an object of the 3D scene. 0 = none.
using Object3DHandle = std::uintptr_t;

// pi as the calculations, drawings and reports use it (the double nearest to pi).
inline constexpr double kPi = 3.14159265358979323846;

// What the input panels' lists and boxes show: the channel panel's choices, the edges ticked, the
// reinforcement kinds and the load type. The panels' choice rows write them whenever a control's
// state changes, by the user or in code; the catalogue rules, the input checks and the design
// calculation read them here.
struct PanelChoices {
    int32_t profileItem = -1; // profile list: 0 all channels, p profile p, -1 nothing selected
    std::array<int32_t, kProfileCount + 1> profileOffered{}; // 1 where item p is a profile, no placeholder
    int32_t materialItem = -1; // channel material list: 0 galvanised, 1 stainless
    int32_t boltItem = -1;     // bolt list: 0 automatic, k bolt size k
    // The bolt list's item the user chose, while the list shows in its place the size of the
    // profile the results window confirmed; -1 while it shows the user's choice. The user's new
    // selection in the list, another item of the profile list or a size a rule sets ends it.
    int32_t boltItemChosen = -1;
    int32_t tensionStirrupFormItem = -1; // hanger reinforcement's stirrup shape: 0 straight, 1 hooked
    int32_t shearStirrupFormItem = -1;   // edge reinforcement's stirrup shape
    int32_t edgeReinforcementItem = -1;  // edge reinforcement kind list
    int32_t loadTypeArrangement = 0;     // the load arrangement 1..4 the load-type list's text names, 0 none
    int32_t edgeC11Ticked = 0;
    int32_t edgeC12Ticked = 0;
    int32_t edgeC21Ticked = 0;
    int32_t edgeC22Ticked = 0;
    int32_t tensionReinforcementTicked = 0; // hanger reinforcement on
    int32_t plugStirrupsChecked = 0;        // edge reinforcement by plugged stirrups
    // The welded rebar's grade pair as it is ticked: B500NR, B500A (what its kind stores).
    int32_t weldedRebarNrChecked = 0;
    int32_t weldedRebarAChecked = 0;
    int32_t standoffMountingTicked = 0; // bolt mounted at a stand-off
    // The channel length: the length-type list's item (0 a standard length, 1 a typed one), the
    // standard length list's item, and whether the anchor count is typed (its edit enabled).
    int32_t lengthTypeItem = -1;
    int32_t standardLengthItem = -1;
    int32_t anchorCountTyped = 0;
    // What the catalogue rules last filled the channel panel's lists with (model/ProfileLists.h):
    // the profile list's rows (0: not filled), 1 where its items name the welded series, and the
    // material list's number of items.
    int32_t profileListRows = 0;
    int32_t profileListWelded = 0;
    int32_t materialItemCount = 0;
    // How many rows of loads the loads panel's grid holds, which a position stores: with a bracket
    // its bolts are the loads, and the grid, hidden then, keeps its rows.
    int32_t loadGridRows = 1;
    // The concrete panel's type: the normal and the lightweight radio as they are checked, and the
    // lightweight density list's item (-1 none) and whether it takes input. A position stores them;
    // no calculation reads them.
    int32_t concreteNormalChecked = 1;
    int32_t concreteLightweightChecked = 0;
    int32_t concreteDensityItem = -1;
    int32_t concreteDensityEnabled = 0;

    bool operator==(const PanelChoices&) const = default;
};

// The widest plate of the general bracket (mm): its width edit takes no more, and every bolt lies on
// the plate.
inline constexpr double kWidestBracketPlate = 500;

struct ProjectInput {
    // ---- Options and switches -------------------------------------------------------------------
    int32_t designRule = 0; // 0 CEN/TS 1992-4-3, 1 EOTA TR 047 with DIN EN 1992-4
    int32_t userHefEnabled = 0;
    PerProfile userHefPerProfile{};
    int32_t plusChannelEnabled = 0;
    int32_t z4122ChannelEnabled = 0; // Z41/22 channel in place of profile 3
    int32_t doubleSerratedBolts = 0; // longitudinal loads allowed
    int32_t calculationOption = 0;   // 1 or 2: set of edge-failure factors
    float allowedUtilisation = 0;    // 1.0 or 1.03
    int32_t maxKcrVEnabled = 0;      // raised set of k12 factors
    int32_t edgeC11MinOverrideEnabled = 0;
    int32_t edgeC12MinOverrideEnabled = 0;
    int32_t edgeC21MinOverrideEnabled = 0;
    int32_t edgeC22MinOverrideEnabled = 0;
    int32_t userConcreteStrengthEnabled = 0;
    int32_t fatigueEnabled = 0;
    int32_t fireDesignEnabled = 0;
    int32_t displacementRangeEnabled = 0;
    int32_t profilesToEvaluate = 0; // number of the last profile a calculation evaluates
    PanelChoices choices;

    // ---- Channel, anchors and bolt --------------------------------------------------------------
    int32_t channelMaterial = 0; // 1 hot-dip galvanised, 2 stainless steel
    int32_t profileIndex = 0;    // selected profile p
    float channelLength = 0;     // L
    PerProfileInt anchorCountPerProfile{};
    PerProfileInt boltSizePerProfile{}; // m
    int32_t boltGrade = 0;              // g
    float boltLength = 0;
    float standoffDistance = 0; // 0 = none
    float fixtureThickness = 0;
    float restraintFactor = 0; // alpha_M, 1.0..2.0
    float serratedWasherThickness = 0;
    int32_t slottedHoleEnabled = 0;
    float slottedHoleLength = 0;

    // ---- Concrete member and edges --------------------------------------------------------------
    int32_t concreteClassIndex = 0; // c
    float fckCube = 0;
    float fck = 0;
    int32_t isCrackedConcrete = 0; // 1 cracked, 0 uncracked
    float memberThickness = 0;     // h
    float concreteCover = 0;
    int32_t reinforcementType = 0; // 1 unreinforced, 2 normal, 3 dense
    float edgeDistanceC11 = 0;     // across the channel
    float edgeDistanceC12 = 0;
    float edgeDistanceC21 = 0; // beyond the channel ends
    float edgeDistanceC22 = 0;
    int32_t edgeC11Present = 0;
    int32_t edgeC12Present = 0;
    int32_t edgeC21Present = 0;
    int32_t edgeC22Present = 0;

    // ---- Reinforcement --------------------------------------------------------------------------
    int32_t tensionReinforcementEnabled = 0; // hanger stirrups
    PerProfile tensionStirrupDiameters{};
    PerProfile tensionStirrupCounts{};
    PerProfile tensionStirrupForms{}; // 0 straight, 1 with hooks
    PerProfile tensionLegLengths{};
    int32_t edgeReinforcementKind = 0; // 0 none, 1 straight bar, 2 bar with stirrups, 3 calculated, 4 welded
    PerProfile edgeBarDiameters{};
    PerProfile edgeStirrupDiameters{};
    PerProfile edgeStirrupSpacings{};
    PerProfile shearLegLengths{};
    PerProfile shearStirrupCounts{};
    PerProfile shearBarDiameters{};
    PerProfile shearBarDiameters2{};
    PerProfile shearStirrupForms{};
    // Choices of the reinforcement panels, which write them when their lists and radio buttons
    // change (defaults: those of a new project).
    int32_t hangerDiameterAutomatic = 1;  // diameter list CB_DurchmesBug of the hanger panel on "auto"
    int32_t edgeBarDiameterAutomatic = 1; // diameter list CB_DurchmesBug of the edge panel on "auto"
    int32_t closedEdgeStirrups = 0;       // RB_GeschloseneBu: closed stirrups instead of hairpins
    float bondCondition = 0;              // 1 good, 2 moderate
    float reinforcementYieldStrength = 0;
    float psi1Reinforcement = 0;
    float tensionAnchorageFactor = 0;
    float reinforcementE1 = 0;

    // ---- Loads ----------------------------------------------------------------------------------
    int32_t loadArrangement = 0; // 1 single, 2 pair, 3 regular, 4 arbitrary
    int32_t loadCount = 0;       // 1..50
    float loadSpacing = 0;
    int32_t designLoadsEntered = 0; // 1 design loads, 0 characteristic parts
    float gammaG = 0;
    float gammaQ = 0;
    float gammaFFat = 0;
    PerLoad loadX{};
    PerLoad gridLoadX{};
    ProfileByLoad loadNEdPerProfile{}; // [p][j]
    PerLoad loadVyEd{};
    PerLoad loadVxEd{};
    PerLoad loadNg{};
    PerLoad loadNq{};
    PerLoad loadVyg{};
    PerLoad loadVyq{};
    PerLoad loadVxg{};
    PerLoad loadVxq{};
    PerProfile displacementRangePerProfile{};

    // ---- Fire and fatigue -----------------------------------------------------------------------
    int32_t fireResistanceClass = 0; // d
    int32_t flameDirection = 0;      // 1 one side, 2 several sides
    int32_t fatigueCycles = 0;
    float fatigueLoadRange = 0;

    // ---- Bracket --------------------------------------------------------------------------------
    int32_t bracketVariant = 0; // 0 none, 1 slab top, 2 slab front face, 3 general with bolt grid
    float bracketAr1 = 0;
    float bracketAr2 = 0;
    float bracketH = 0;
    float bracketB = 0;
    float bracketBp = 0;
    float bracketCp = 0;
    float bracketA = 0;
    float bracketX = 0;
    float bracketAx = 0; // load distances
    float bracketAy = 0;
    float bracketAz = 0;
    int32_t bracketBoltCount = 0;
    float bracketBoltSpacing = 0;
    PerLoad bracketBoltX{}; // bolt 1..50, mm from the plate's left end
    float bracketOffsetDx = 0;
    float bracketNd = 0;
    float bracketVyd = 0;
    float bracketVxd = 0;
    float bracketMxd = 0; // kNm
    float bracketMyd = 0;
    float bracketMzd = 0;
    float bracketRestraintFactor = 0;
    int32_t compressionPointGiven = 0;

    bool operator==(const ProjectInput&) const = default;
};
