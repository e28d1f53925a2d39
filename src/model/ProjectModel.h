#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/CalculationValues.h"
#include "model/CapacityTables.h"
#include "model/DrawingGeometry.h"
#include "model/ProgramSettings.h"
#include "model/ResultArrays.h"
#include "model/SessionState.h"

// The project state that every part of the program reads and writes: the inputs, options, product
// values and derived values of the position being edited, with the records of settings, results
// and drawing geometry beside them.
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
//   directly. What a calculation works with and leaves behind is kept apart from the input, in
//   records of their own: the characteristic values and working factors it selects (`calc`,
//   model/CalculationValues.h), its results (`results`, model/ResultArrays.h) and the capacity
//   tables (`capacity`, model/CapacityTables.h). So are the program's settings (`settings`,
//   model/ProgramSettings.h), the state of this run (`session`, model/SessionState.h) and the
//   drawing geometry the refresh computes for the views (`geometry`, model/DrawingGeometry.h).
// - The product tables and the initial state are written by LoadProductTables and
//   InitialiseProjectData (model/ProductTables.h, model/InitialState.h).

using PerProfile = std::array<float, 11>;         // [p], p = 1..10
using PerProfileInt = std::array<int32_t, 11>;    // [p]
using PerLoad = std::array<float, 51>;            // [j] or [i], 1..50
using ProfileByLoad = std::array<PerLoad, 11>;    // [p][j]: the 51 slots of one profile lie together
using LoadByProfile = std::array<PerProfile, 51>; // [j][p]: the 11 slots of one load lie together
template <std::size_t Rows> using ProfileRows = std::array<PerProfile, Rows + 1>; // [row 1..Rows][p]

// Opaque handle of an object of the 3D scene. 0 = none.
using Object3DHandle = std::uintptr_t;

// pi as the calculations, drawings and reports use it (the double nearest to pi).
inline constexpr double kPi = 3.14159265358979323846;

// Sizes of the product tables.
inline constexpr int kProfileCount = 10;       // profiles 1..10
inline constexpr int kMaxLoads = 50;           // loads / anchors / bracket bolts 1..50
inline constexpr int kBoltSizeCount = 7;       // M8..M30
inline constexpr int kConcreteClassCount = 15; // C12/15..C100/115
inline constexpr int kProfileTableColumns = 21;
inline constexpr int kBoltDimensionColumns = 12;

// Named columns of profileTable[p] (mm). Columns 9, 10, 11, 13, 15 and 16 hold further outline
// dimensions of the drawings; 0, 4 and 17..20 stay empty.
namespace ProfileColumn {
inline constexpr int Width = 1;
inline constexpr int Height = 2;
inline constexpr int AnchorEndDistance = 3; // end distance of the outer anchor
inline constexpr int AnchorLengthBelowBack = 5;
inline constexpr int AnchorShaftDiameter = 6;
inline constexpr int AnchorHeadDiameter = 7;
inline constexpr int AnchorHeadHeight = 8;
inline constexpr int SlotWidth = 12;
inline constexpr int BoltLengthAllowance = 14; // bolt length taken up inside the channel
} // namespace ProfileColumn

// Named columns of boltDimensionTable[m] (mm).
namespace BoltColumn {
inline constexpr int LengthAboveFixture = 0; // bolt length allowance above the fixture
inline constexpr int DrawnLength = 1;
inline constexpr int NutWidthAcrossFlats = 2;
inline constexpr int NutWidthAcrossCorners = 3;
inline constexpr int HalfHexagonSide = 5;
inline constexpr int HexagonSide = 6;
inline constexpr int NutHeight = 7;
inline constexpr int DrawingDimension = 8;
inline constexpr int HalfNominalDiameter = 9;
} // namespace BoltColumn
inline constexpr int kBoltHeadColumns = 13;
inline constexpr int kProfileGroupCount = 5;

// Characteristic values of the Z41/22 channel for one channel material (copied into the slot of the
// selected profile when the Z41/22 channel replaces profile 3).
struct Z4122MaterialValues {
    float nRkSA = 0;
    float nRkSC = 0;
    float nRkSL = 0;
    float slN = 0;
    float nRkP = 0;
    float vRkSAY = 0;
    float vRkSCY = 0;
    float vRkSLY = 0;
    float vRkSAX = 0;
    float vRkSCX = 0;
    float mRkSFlex = 0; // Nm
    float gammaMsAnchor = 0;
    float gammaMsBoltTension = 0; // for all four bolt grade indices
    float gammaMsBoltShear = 0;

    bool operator==(const Z4122MaterialValues&) const = default;
};

// Bolt resistance tables [g][m][p]: g 1..2 used (3 and 4 exist, stay zero), m 1..7 used (8, 9 exist).
using BoltTable = std::array<std::array<PerProfile, 10>, 5>;
using BoltTableInt = std::array<std::array<PerProfileInt, 10>, 5>;

// What the input panels' lists and boxes show: the channel panel's choices, the edges ticked, the
// reinforcement kinds and the load type. The panels' choice rows write them whenever a control's
// state changes, by the user or in code; the catalogue rules, the input checks and the design
// calculation read them here.
struct PanelChoices {
    int32_t profileItem = -1; // profile list: 0 all channels, p profile p, -1 nothing selected
    std::array<int32_t, kProfileCount + 1> profileOffered{}; // 1 where item p is a profile, no placeholder
    int32_t materialItem = -1;           // channel material list: 0 galvanised, 1 stainless
    int32_t boltItem = -1;               // bolt list: 0 automatic, k bolt size k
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
    int32_t standoffMountingTicked = 0;     // bolt mounted at a stand-off

    bool operator==(const PanelChoices&) const = default;
};

struct ProjectModel {
    // ---- Program settings and the state of this run (model/ProgramSettings.h, SessionState.h) ----
    ProgramSettings settings;
    SessionState session;

    // ---- Options and switches -------------------------------------------------------------------
    int32_t designRule = 0; // 0 CEN/TS 1992-4-3, 1 EOTA TR 047 with DIN EN 1992-4
    int32_t userHefEnabled = 0;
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
    int32_t autoChosenProfile = 0;
    int32_t profileGroup = 0; // 1..5
    float channelLength = 0;  // L
    PerProfileInt anchorCountPerProfile{};
    PerProfile anchorSpacingPerProfile{};
    PerProfile anchorLengthBelowChannelPerProfile{}; // h_ef + head thickness - channel height
    PerProfileInt boltSizePerProfile{};              // m
    int32_t boltGrade = 0;                           // g
    float boltLength = 0;
    float standoffDistance = 0; // 0 = none
    float fixtureThickness = 0;
    float restraintFactor = 0; // alpha_M, 1.0..2.0
    float serratedWasherThickness = 0;
    int32_t slottedHoleEnabled = 0;
    float slottedHoleLength = 0;
    float minBoltSpacing = 0;

    // ---- Concrete member and edges --------------------------------------------------------------
    int32_t concreteClassIndex = 0; // c
    float fckCube = 0;
    float fck = 0;
    float fbdGood = 0;
    float fbdPoor = 0;
    float psiC = 0;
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
    int32_t edgeCheckC11Required = 0;
    int32_t edgeCheckC12Required = 0;
    int32_t edgeCheckC21Required = 0;
    int32_t edgeCheckC22Required = 0;
    PerProfile cMinPerProfile{}; // least edge distance in force (normal or fire value)

    // ---- Reinforcement --------------------------------------------------------------------------
    int32_t tensionReinforcementEnabled = 0; // hanger stirrups
    PerProfile tensionStirrupDiameters{};
    PerProfile tensionStirrupCounts{};
    PerProfile tensionStirrupForms{}; // 0 straight, 1 with hooks
    PerProfile tensionLegLengths{};
    PerProfile tensionLegLengthsUsed{};
    int32_t tensionLegTooLong = 0;
    int32_t edgeReinforcementKind = 0; // 0 none, 1 straight bar, 2 bar with stirrups, 3 calculated, 4 welded
    PerProfile edgeBarDiameters{};
    PerProfile edgeStirrupDiameters{};
    PerProfile edgeStirrupSpacings{};
    PerProfile shearLegLengths{};
    PerProfile shearLegLengthsUsed{};
    PerProfile shearStirrupCounts{};
    PerProfile shearBarDiameters{};
    PerProfile shearBarDiameters2{};
    PerProfile shearStirrupForms{};
    // Choices of the reinforcement panels, which write them when their lists and radio buttons
    // change (defaults: those of a new project).
    int32_t hangerDiameterAutomatic = 1;  // diameter list CB_DurchmesBug of the hanger panel on "auto"
    int32_t edgeBarDiameterAutomatic = 1; // diameter list CB_DurchmesBug of the edge panel on "auto"
    int32_t closedEdgeStirrups = 0;       // RB_GeschloseneBu: closed stirrups instead of hairpins
    PerProfile weldedRebarLengthPerProfile{};
    float bondCondition = 0; // 1 good, 2 moderate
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
    PerLoad loadVEd{};
    PerLoad loadNg{};
    PerLoad loadNq{};
    PerLoad loadVyg{};
    PerLoad loadVyq{};
    PerLoad loadVxg{};
    PerLoad loadVxq{};
    PerProfile displacementRangePerProfile{};
    PerProfile slidingRangeStart{};
    PerProfile slidingRangeEnd{};
    PerProfile loadTravelPerProfile{};

    // Start loads (kN) of the capacity table per profile, 0-BASED: profile p at element p - 1.
    std::array<float, 10> tableDefaultSteps{};

    // ---- Fire and fatigue -----------------------------------------------------------------------
    int32_t fireResistanceClass = 0; // d
    int32_t flameDirection = 0;      // 1 one side, 2 several sides
    PerProfile cMinNormalPerProfile{};
    PerProfile cMinFireOneSidedPerProfile{};
    PerProfile cMinFireMultiSidedPerProfile{};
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

    // ---- Product geometry tables ----------------------------------------------------------------
    std::array<std::array<float, kProfileTableColumns>, 11> profileTable{}; // [p][column]
    std::array<std::array<float, kBoltDimensionColumns>, kBoltSizeCount + 1> boltDimensionTable{}; // [m][col]
    std::array<std::array<float, kBoltHeadColumns>, kProfileGroupCount + 1> boltHeadTable{}; // [group][col]
    std::array<float, kBoltSizeCount + 1> washerThicknesses{};                               // [m]
    std::array<float, kBoltSizeCount + 1> washerDiameters{};                                 // [m]
    PerProfile minChannelLengthPerProfile{};

    // ---- Product values per profile -------------------------------------------------------------
    PerProfile bChPerProfile{};
    PerProfile hChPerProfile{};
    PerProfile iyPerProfile{}; // mm^4
    PerProfile anchorEndDistancePerProfile{};
    PerProfile sMinPerProfile{};
    PerProfile sMaxPerProfile{};
    PerProfile hefCenTsPerProfile{};
    PerProfile hefTr047PerProfile{};
    PerProfile hefTr047PlusPerProfile{};
    PerProfile userHefPerProfile{};
    PerProfile anchorHeadThicknessPerProfile{};
    PerProfile anchorHeadAreaPerProfile{}; // mm²
    PerProfile alphaChPerProfile{};
    PerProfile k8PerProfile{};
    PerProfile scrNCenTsPerProfile{};
    PerProfile ccrNCenTsPerProfile{};
    PerProfile slNCenTsPerProfile{};
    PerProfile slNTr047PerProfile{};
    PerProfile gammaMsAnchorTr047GalvanisedPerProfile{};

    // ---- Characteristic resistances by case [row][p] --------------------------------------------
    // Rows of the seven resistance tables: 1 CEN/TS galvanised, 2 CEN/TS stainless, 3 TR 047
    // galvanised, 4 TR 047 stainless, 5 TR 047 Plus galvanised, 6 TR 047 Plus stainless.
    ProfileRows<6> nRkSAByCase{};
    ProfileRows<6> nRkSCByCase{};
    ProfileRows<6> nRkSLByCase{};
    ProfileRows<6> nRkPByCase{};
    ProfileRows<6> vRkSAYByCase{};
    ProfileRows<6> vRkSCYByCase{};
    ProfileRows<6> vRkSLYByCase{};
    ProfileRows<4> mRkSFlexByCase{}; // 1 CEN/TS galv, 2 CEN/TS stainless, 3 TR 047 galv, 4 TR 047 stainless
    ProfileRows<4> k1ByCase{};       // 1 cracked, 2 uncracked, 3 Plus cracked, 4 Plus uncracked
    ProfileRows<8> k12ByCase{};      // galv cracked/uncracked, stainless cracked/uncracked, then Plus
    ProfileRows<12>
        alphaPByCase{}; // option 1 galv (none, kinds 1/3/4, kind 2), option 1 stainless, option 2 ...
    ProfileRows<4> interactionExponentLoadByCase{};   // galv, stainless, Plus galv, Plus stainless
    ProfileRows<4> interactionExponentAnchorByCase{}; // the same rows

    // ---- Bolt tables [g][m][p] ------------------------------------------------------------------
    BoltTable boltNRkSTable{};
    BoltTable boltVRkSTable{};
    BoltTable boltM0RkSTable{}; // Nm
    BoltTable boltLeverArmTable{};
    BoltTableInt boltTypeTable{}; // 2 "HS/QOR ", 1 "HS ", 0 no bolt

    // ---- Serrated bolts of the Z41/22 channel, [m] m = 1..4 (M8, M10, M12, M16) ------------------
    std::array<float, 5> serratedBoltNRkSGalvanised{};
    std::array<float, 5> serratedBoltNRkSStainless{};
    std::array<float, 5> serratedBoltVRkSGalvanised{};
    std::array<float, 5> serratedBoltVRkSStainless{};
    std::array<float, 5> serratedBoltM0RkSGalvanised{};
    std::array<float, 5> serratedBoltM0RkSStainless{};
    std::array<float, 5> serratedBoltLeverArmGalvanised{};
    std::array<float, 5> serratedBoltLeverArmStainless{};
    // Under fire, [d 1..4][m 1..4].
    std::array<std::array<float, 5>, 5> serratedBoltNRkSFireGalvanised{};
    std::array<std::array<float, 5>, 5> serratedBoltNRkSFireStainless{};
    std::array<std::array<float, 5>, 5> serratedBoltVRkSFireGalvanised{};
    std::array<std::array<float, 5>, 5> serratedBoltVRkSFireStainless{};

    // ---- Fire and fatigue tables ----------------------------------------------------------------
    ProfileRows<4> steelResistanceFireByClass{}; // [d][p], kN
    ProfileRows<7> deltaNRkS0FatTable{};         // [steel cycle class 1..7][p], kN
    std::array<std::array<float, 8>, 3> deltaNRkS0FatPlusProfile3ByMaterial{}; // [material][class 1..7]
    ProfileRows<6> etaFatConcreteTable{}; // [concrete cycle class 1..6][p]

    // ---- Concrete class tables [c] --------------------------------------------------------------
    std::array<float, kConcreteClassCount + 1> fckCubeByClass{};
    std::array<float, kConcreteClassCount + 1> fckByClass{};
    std::array<float, kConcreteClassCount + 1> fbdGoodByClass{};
    std::array<float, kConcreteClassCount + 1> fbdPoorByClass{};
    std::array<float, kConcreteClassCount + 1> psiCByClass{};
    std::array<float, kConcreteClassCount + 1> ecmByClass{};

    // ---- Z41/22 channel -------------------------------------------------------------------------
    float z4122BCh = 0;
    float z4122HCh = 0;
    float z4122Hef = 0;
    float z4122CMin = 0;
    std::array<Z4122MaterialValues, 3> z4122ByMaterial{}; // [channelMaterial 1..2]
    float z4122K1Cracked = 0;
    float z4122K1Uncracked = 0;
    float z4122K12Cracked = 0;
    float z4122K12Uncracked = 0;
    float z4122GammaMsCa = 0; // gamma_Ms,ca and gamma_Ms,a of the Z41/22 channel

    // ---- Partial factors and fixed factors ------------------------------------------------------
    float gammaMsCa = 0; // active value
    float gammaMsCaDefault = 0;
    float gammaMsL = 0;
    float gammaMsLDefault = 0;
    float gammaMsA = 0;
    float gammaMsADefault = 0;
    float gammaMsAnchorCenTs = 0;
    float gammaMsAnchorTr047Stainless = 0;
    float gammaMsAnchorPlusGalvanised = 0;
    float gammaMsFlex = 0;
    float gammaMc = 0;
    float gammaMcBond = 0;
    float gammaMsRe = 0;
    float gammaMsFat = 0;
    float gammaMcFat = 0;
    float gammaMsFire = 0;
    float gammaMsFireZ4122Bolts = 0;
    // By bolt grade index 1..4: 4.6, 8.8, A4-50, A4-70.
    std::array<float, 5> gammaMsBoltTensionByGrade{};
    std::array<float, 5> gammaMsBoltTensionDefaultByGrade{};
    std::array<float, 5> gammaMsBoltShearByGrade{};
    std::array<float, 5> gammaMsBoltShearDefaultByGrade{};
    float k8CenTs = 0;
    float k5Cracked = 0;
    float k5Uncracked = 0;
    float fykChannel = 0;

    // ---- Characteristic values and working factors of the calculation (model/CalculationValues.h)
    CalculationValues calc;

    // ---- Drawing geometry of the views, the report sketches and the 3D scene (model/DrawingGeometry.h)
    DrawingGeometry geometry;

    // ---- Capacity tables (tables numbered from 1, steps 0..20) ----------------------------------
    CapacityTables capacity; // the tables of the last capacity run (model/CapacityTables.h)

    // ---- State of the input checks --------------------------------------------------------------
    // Set by the input checks when a finding is an error; Calculate refuses to run while it is.
    // The findings' words live in the language tables, not here.
    uint8_t hasInputErrors = 0;

    // ---- Results of the design calculation (model/ResultArrays.h) -------------------------------
    ResultArrays results;

    // Member-wise equality (tests compare whole model states).
    bool operator==(const ProjectModel&) const = default;
};
