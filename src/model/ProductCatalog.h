#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The product catalog: the geometry and characteristic values of the channels, anchors, T-bolts and
// washers, the concrete class values, the Z41/22 channel and the default and fixed partial factors.
// Loaded once at start (StartCatalog below) and constant after that: a document reads it as
// `catalog` and cannot write it. What an input changes about the values in force is formed where
// they are read: slot 3 of the Z41/22 option and the fire minima by ValuesInForce
// (model/RulesMember.h), the raised k12 set and the Plus fatigue values of profile 3 by the
// selection of the characteristic values. The conventions of ProjectInput.h apply (1-based, slot 0
// empty, [p] profile 1..10, [m] bolt size, [g] bolt grade, [c] concrete class, [d] fire resistance
// class).

// The array shapes of ProjectInput.h (repeated here, identical).
using PerProfile = std::array<float, 11>;                                         // [p], p = 1..10
using PerProfileInt = std::array<int32_t, 11>;                                    // [p]
template <std::size_t Rows> using ProfileRows = std::array<PerProfile, Rows + 1>; // [row 1..Rows][p]

// Sizes of the product tables.
inline constexpr int kProfileCount = 10;       // profiles 1..10
inline constexpr int kMaxLoads = 50;           // loads / anchors / bracket bolts 1..50
inline constexpr int kBoltSizeCount = 7;       // M8..M30
inline constexpr int kConcreteClassCount = 15; // C12/15..C100/115
inline constexpr int kProfileTableColumns = 21;
inline constexpr int kBoltDimensionColumns = 12;

// The most anchors the 2D and 3D views draw: a thousand anchors at the smallest spacing of any profile
// make a channel of some 50 m, far beyond anything the checks let through (a damaged file's count
// would have the views draw without end).
inline constexpr int kMostAnchorsDrawn = 1000;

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

struct ProductCatalog {
    // ---- Product geometry tables ----------------------------------------------------------------
    std::array<std::array<float, kProfileTableColumns>, 11> profileTable{}; // [p][column]
    std::array<std::array<float, kBoltDimensionColumns>, kBoltSizeCount + 1> boltDimensionTable{}; // [m][col]
    std::array<std::array<float, kBoltHeadColumns>, kProfileGroupCount + 1> boltHeadTable{}; // [group][col]
    std::array<float, kBoltSizeCount + 1> washerThicknesses{};                               // [m]
    std::array<float, kBoltSizeCount + 1> washerDiameters{};                                 // [m]
    PerProfile minChannelLengthPerProfile{};

    // ---- Product values per profile -------------------------------------------------------------
    // Width and height as loaded; with the Z41/22 option slot 3 reads the Z41/22 channel's
    // (ValuesInForce, model/RulesMember.h).
    PerProfile bChPerProfile{};
    PerProfile hChPerProfile{};
    PerProfile iyPerProfile{}; // mm^4
    PerProfile anchorEndDistancePerProfile{};
    PerProfile sMinPerProfile{};
    PerProfile sMaxPerProfile{};
    PerProfile hefCenTsPerProfile{};
    PerProfile hefTr047PerProfile{};
    PerProfile hefTr047PlusPerProfile{};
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
    // The raised k12 set of the max k_cr,V option, in force for profiles 2..10 in place of every row.
    float k12RaisedCracked = 0;
    float k12RaisedUncracked = 0;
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
    // Least edge distances of the product as loaded: normal, under fire from one side (2 h_ef),
    // under fire from several sides (2 h_ef, at least 300). The values in force, slot 3 of the
    // Z41/22 option included, come from ValuesInForce
    // (model/RulesMember.h), and derived.cMinPerProfile holds the one in force.
    PerProfile cMinNormalPerProfile{};
    PerProfile cMinFireOneSidedPerProfile{};
    PerProfile cMinFireMultiSidedPerProfile{};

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
    float gammaMsCaDefault = 0; // the active values are in CalculationValues
    float gammaMsLDefault = 0;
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
    std::array<float, 5> gammaMsBoltTensionDefaultByGrade{};
    std::array<float, 5> gammaMsBoltShearDefaultByGrade{};
    float k8CenTs = 0;
    float k5Cracked = 0;
    float k5Uncracked = 0;
    float fykChannel = 0;

    bool operator==(const ProductCatalog&) const = default;
};

// The product catalog of this run: built from the tables in code the first time it is asked for
// (at start, when the App makes its document) and constant from then on. Every document reads it
// unless a test binds one to a copy of its own.
const ProductCatalog& StartCatalog();
