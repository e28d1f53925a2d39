#include "model/InitialState.h"

#include "model/Document.h"
#include "model/ProductTables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

namespace {

using Row = float[10]; // one value per profile p1..p10

template <std::size_t N> void setRows(ProfileRows<N>& table, const Row (&rows)[N]) {
    for (std::size_t r = 1; r <= N; ++r)
        std::copy(std::begin(rows[r - 1]), std::end(rows[r - 1]), table[r].begin() + 1);
}

void setProfileRow(PerProfile& target, const Row& row) {
    std::copy(std::begin(row), std::end(row), target.begin() + 1);
}

template <typename T, std::size_t N> void fillSlots(std::array<T, N>& target, T value) {
    std::fill(target.begin() + 1, target.end(), value);
}

// clang-format off

// ---- Concrete classes, c = 1..15 ---------------------------------------------------------------
// E_cm of C100/115 is 45000 N/mm²: the class is reachable through typed strengths and the bracket
// analysis reads E_cm, so it must not be zero.
struct ConcreteClassRow { float fckCube, fck, fbdGood, fbdPoor, psiC, ecm; };
constexpr ConcreteClassRow kConcreteClasses[15] = {
//    fck,cube  fck  fbd,good fbd,poor  psi_c   E_cm
    {   15,      12,  1.6f,    1.1f,    0.6f,  27000}, //  1 C12/15
    {   20,      16,  2,       1.4f,    0.8f,  29000}, //  2 C16/20
    {   25,      20,  2.3f,    1.6f,    1,     30000}, //  3 C20/25
    {   30,      25,  2.7f,    1.9f,    1.25f, 31000}, //  4 C25/30
    {   37,      30,  3,       2.1f,    1.5f,  33000}, //  5 C30/37
    {   45,      35,  3.4f,    2.4f,    1.75f, 34000}, //  6 C35/45
    {   50,      40,  3.7f,    2.6f,    2,     35000}, //  7 C40/50
    {   55,      45,  4,       2.8f,    2.25f, 36000}, //  8 C45/55
    {   60,      50,  4.3f,    3,       2.5f,  37000}, //  9 C50/60
    {   67,      55,  4.4f,    3.1f,    2.75f, 38000}, // 10 C55/67
    {   75,      60,  4.6f,    3.2f,    3,     39000}, // 11 C60/75
    {   85,      70,  4.6f,    3.2f,    3,     41000}, // 12 C70/85
    {   95,      80,  4.6f,    3.3f,    3,     42000}, // 13 C80/95
    {  105,      90,  4.6f,    3.4f,    3,     44000}, // 14 C90/105
    {  115,     100,  4.6f,    3.4f,    3,     45000}, // 15 C100/115
};

// ---- Product values per profile ------------------------------------------------------------------
//                                            p1      p2      p3      p4      p5      p6      p7      p8      p9     p10
constexpr Row kBCh                        = {  28,     38,     40,     49,     54,     72,     40,     50,     54,     72};
constexpr Row kHCh                        = {  15,     17,     25,     30,     33,     49,     22,     30,     34,     49};
constexpr Row kIy                         = {3727,   7629,  19448,  41119,  72572, 293579,  19703,  51904,  93262, 349721};
constexpr Row kAnchorEndDistance          = {  25,     25,     25,     25,     35,     35,     25,     25,     35,     35};
constexpr Row kSMin                       = {  50,     50,     50,     50,    100,    100,     50,    100,    100,    130};
constexpr Row kSMax                       = { 200,    200,    250,    250,    270,    400,    250,    250,    270,    400};
constexpr Row kHef                        = {  45,     76,     79,     94,    155,    179,     76,     94,    156,    179};
constexpr Row kHefCenTs                   = {  45,     76,     79,     94,    155,    179,     79,     94,    155,    179};
constexpr Row kHefTr047                   = {  45,     76,     79,     94,    155,    179,     76,     94,    156,    179};
constexpr Row kHefTr047Plus               = {  45,     76,     94,     94,    155,    179,     91,    106,    156,    179};
constexpr Row kAnchorHeadThickness        = {   2,      2,      2,      2,      2,      3,      2,      2,      2,      3};
constexpr Row kAnchorHeadArea             = {84.82f, 150.8f, 150.8f, 235.62f, 339.29f, 603.19f, 150.8f, 235.62f, 339.29f, 603.19f};
constexpr Row kAlphaCh                    = {0.8f,   0.9f,   0.9f,   0.9f,      1,      1,   0.9f,   0.9f,      1,      1};
constexpr Row kK8                         = {   1,      2,      2,      2,      2,      2,      2,      2,      2,      2};
constexpr Row kScrNCenTs                  = { 223,    342,    352,    399,    521,    540,    342,    399,    522,    540};
constexpr Row kCcrNCenTs                  = { 111,    171,    176,    199,    260,    270,    171,    199,    261,    270};
constexpr Row kSlNCenTs                   = {  41,     47,     64,     74,     80,    121,     58,     73,     81,    121};
constexpr Row kSlNTr047                   = {  56,     76,     80,     98,    108,    144,     80,    100,    104,    144};
constexpr Row kCMinNormal                 = {  40,     50,     50,     75,    100,    150,     50,     75,    100,    150};

// ---- Characteristic resistances by case ----------------------------------------------------------
// Rows: 1 CEN/TS galvanised, 2 CEN/TS stainless, 3 TR 047 galvanised, 4 TR 047 stainless,
//       5 TR 047 Plus galvanised, 6 TR 047 Plus stainless.
constexpr Row kNRkSA[6] = {
//     p1   p2     p3   p4   p5   p6     p7     p8   p9  p10
    {  14,  25,    25,  39,  57, 101,    25,    39,  57, 101},
    {  17,  30,    30,  47,  68, 131,    30,    47,  68, 131},
    {  14,  25,    25,  39,  90, 100,    25,    39,  56, 100},
    {  17,  30,    30,  47,  68, 130,    30,    47,  68, 130},
    {  14,  25, 39.3f,  39,  90, 100, 39.3f, 56.5f,  77, 100},
    {  17,  30,    47,  47,  68, 130,    30,    47,  68, 130},
};
constexpr Row kNRkSC[6] = {
//     p1   p2     p3   p4   p5   p6     p7     p8     p9  p10
    {  13,  19,    22,  31,  75,  81,    20,    31,    56,  81},
    {  15,  22,    27,  45,  66,  91,    27,    45,    66,  91},
    {  13,  19,    22,  31,  75,  81, 22.7f, 31.8f, 53.6f,  81},
    {  15,  22,    27,  45,  66,  91,    27,    45,    66,  91},
    {  13,  19, 24.2f,  31,  75,  81, 23.8f, 40.2f, 51.6f,  81},
    {  15,  22,    27,  45,  66,  91,    27,    45,    66,  91},
};
constexpr Row kNRkSL[6] = {
//     p1   p2     p3   p4   p5   p6     p7     p8     p9  p10
    {  13,  19,    22,  31,  75,  81,    20,    31,    56,  81},
    {  15,  22,    27,  45,  66,  91,    27,    45,    66,  91},
    {  13,  19,    22,  31,  75,  81, 22.7f, 32.7f, 53.6f,  81},
    {  15,  22,    27,  45,  66,  91,    27,    45,    66,  91},
    {  13,  19, 22.8f,  31,  75,  81, 25.3f, 50.1f, 70.1f,  81},
    {  15,  22, 30.9f,  45,  66,  91,    27,    45,    66,  91},
};
constexpr Row kNRkP[6] = {
//       p1     p2     p3     p4     p5     p6     p7     p8     p9    p10
    {  7.6f, 13.6f, 13.6f, 21.2f, 30.5f, 54.3f, 13.6f, 21.2f, 30.5f, 54.3f},
    {  7.6f, 13.6f, 13.6f, 21.2f, 30.5f, 54.3f, 13.6f, 21.2f, 30.5f, 54.3f},
    { 12.7f, 22.6f, 22.6f, 35.3f, 50.9f, 90.5f, 22.6f, 35.3f, 50.9f, 90.5f},
    { 12.7f, 22.6f, 22.6f, 35.3f, 50.9f, 90.5f, 22.6f, 35.3f, 69.2f, 90.5f},
    { 12.7f, 22.6f, 35.4f, 50.9f, 69.2f, 90.5f, 35.4f, 50.9f, 69.4f, 90.5f},
    { 12.7f, 22.6f, 35.4f, 35.3f, 50.9f, 90.5f, 22.6f, 35.3f, 50.9f, 90.5f},
};
constexpr Row kVRkSAY[6] = {
//     p1   p2   p3   p4   p5   p6     p7     p8     p9  p10
    {  13,  19,  22,  31,  75,  81, 20.3f,    31, 55.8f,  81},
    {  15,  22,  27,  45,  66,  91, 20.3f,    31, 55.8f,  81},
    {  13,  19,  25,  31,  75,  81,    25,    35,    56,  81},
    {  15,  22,  27,  45,  66,  91,    27,    45,    66,  91},
    {  13,  19,  39,  31,  75,  81, 39.3f, 56.5f,    77,  81},
    {  15,  22,  47,  45,  66,  91,    27,    45,    66,  91},
};
constexpr Row kVRkSCY[6] = {
//     p1   p2   p3   p4   p5   p6     p7     p8     p9  p10
    {  13,  19,  22,  31,  75,  81, 20.3f,    31, 55.8f,  81},
    {  15,  22,  27,  45,  66,  91, 20.3f,    31, 55.8f,  81},
    {  13,  19,  22,  31,  75,  81, 22.7f, 31.8f, 53.6f,  81},
    {  15,  22,  27,  45,  66,  91,    25,    35,    56,  91},
    {  13,  19,  24,  31,  75,  81, 23.8f, 40.2f, 51.6f,  81},
    {  15,  22,  27,  45,  66,  91,    25,    35,    56,  91},
};
constexpr Row kVRkSLY[6] = {
//     p1   p2     p3   p4   p5   p6     p7     p8     p9  p10
    {  13,  19,    22,  31,  75,  81, 20.3f,    31, 55.8f,  81},
    {  15,  22,    27,  45,  66,  91,    27,    45,    66,  91},
    {  13,  19,    22,  31,  75,  81, 22.7f, 32.7f, 53.6f,  81},
    {  15,  22,    27,  45,  66,  91,    27,    45,    66,  91},
    {  13,  19, 22.8f,  31,  75,  81, 25.3f, 50.1f, 70.1f,  81},
    {  15,  22, 30.9f,  45,  66,  91,    27,    45,    66,  91},
};
// Rows: 1 CEN/TS galvanised, 2 CEN/TS stainless, 3 TR 047 galvanised, 4 TR 047 stainless (Nm).
constexpr Row kMRkSFlex[4] = {
//     p1   p2    p3    p4    p5     p6    p7    p8    p9    p10
    { 349, 595, 1356, 1893, 3257, 11353, 1689, 3109, 3736, 11353},
    { 348, 651, 1048, 1840, 3101, 10898, 1048, 1840, 3101, 10898},
    { 349, 595, 1356, 1893, 3257, 11349, 1450, 3110, 2806, 11349},
    { 348, 651, 1048, 1840, 3101,  7370, 1048, 1840, 3101,  7370},
};
// Rows: 1 cracked, 2 uncracked, 3 Plus cracked, 4 Plus uncracked.
constexpr Row kK1[4] = {
//       p1     p2     p3     p4     p5     p6     p7     p8     p9    p10
    {  7.2f,  7.8f,  7.8f,  8.2f,  8.7f,  8.9f,  7.8f,  8.2f,  8.7f,  8.9f},
    { 10.3f, 11.2f, 11.2f, 11.7f, 12.4f, 12.7f, 11.2f, 11.7f, 12.4f, 12.7f},
    {  7.2f,  7.8f,  8.1f,  8.2f,  8.7f,  8.9f,     8,  8.1f,  8.7f,  8.9f},
    { 10.3f, 11.2f, 11.5f, 11.5f, 12.4f, 12.7f, 11.5f, 11.5f, 12.4f, 12.7f},
};
// Rows: option 1 galvanised (none, kinds 1/3/4, kind 2), option 1 stainless (same three),
//       option 2 galvanised, option 2 stainless.
constexpr Row kAlphaP[12] = {
//       p1    p2    p3    p4    p5    p6    p7    p8    p9   p10
    {    3, 3.5f, 3.5f, 2.5f, 3.5f, 3.5f, 2.5f, 2.5f, 2.5f, 3.5f}, //  1
    { 3.6f, 4.2f, 4.2f,    3, 4.2f, 4.2f,    3,    3,    3, 4.2f}, //  2
    { 4.2f, 4.9f, 4.9f, 3.5f, 4.9f, 4.9f, 3.5f, 3.5f, 3.5f, 4.9f}, //  3
    { 2.5f, 2.5f, 2.5f, 2.5f, 3.5f,    4, 2.5f, 2.5f, 3.5f,    4}, //  4
    {    3,    3,    3,    3, 4.2f, 4.8f,    3,    3, 4.2f, 4.8f}, //  5
    { 3.5f, 3.5f, 3.5f, 3.5f, 4.9f, 5.6f, 3.5f, 3.5f, 4.9f, 5.6f}, //  6
    {    3, 3.5f,    4,    4,    4,    4,    4,    4,    4,    4}, //  7
    { 3.6f, 4.2f, 4.7f, 4.7f, 4.7f, 4.7f, 4.7f, 4.7f, 4.7f, 4.7f}, //  8
    { 4.2f, 4.9f, 5.3f, 5.3f, 5.3f, 5.3f, 5.3f, 5.3f, 5.3f, 5.3f}, //  9
    { 2.5f, 3.5f,    4,    4,    4,    4,    4,    4,    4,    4}, // 10
    {    3, 4.1f, 4.7f, 4.7f, 4.7f, 4.8f, 4.7f, 4.7f, 4.7f, 4.8f}, // 11
    { 3.5f, 4.7f, 5.3f, 5.3f, 5.3f, 5.6f, 5.3f, 5.3f, 5.3f, 5.6f}, // 12
};
// Rows: galvanised, stainless, Plus galvanised, Plus stainless.
constexpr Row kInteractionExponentLoad[4] = {
//  p1 p2 p3 p4 p5 p6 p7 p8 p9 p10
    { 2, 2, 2, 2, 2, 2, 1, 1, 1, 2},
    { 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    { 2, 2, 1, 2, 2, 2, 1, 1, 1, 2},
    { 2, 2, 1, 2, 2, 2, 2, 2, 2, 2},
};
constexpr Row kInteractionExponentAnchor[4] = {
//  p1 p2 p3 p4 p5 p6 p7 p8 p9 p10
    { 2, 2, 2, 2, 2, 2, 1, 1, 2, 2},
    { 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    { 2, 2, 1, 2, 2, 2, 1, 1, 2, 2},
    { 2, 2, 1, 2, 2, 2, 2, 2, 2, 2},
};
// k12 of concrete edge failure. Rows: 1 galvanised cracked, 2 galvanised uncracked, 3 stainless
// cracked, 4 stainless uncracked, 5..8 the same four for Plus/fatigue.
constexpr Row kK12[8] = {
//      p1     p2     p3     p4     p5     p6     p7     p8     p9    p10
    { 6.1f,  7.5f,  7.2f,  6.8f,  7.5f,  7.5f,  6.5f,  7.5f,  7.5f,  7.5f},
    { 8.5f, 10.5f, 10.1f,  9.5f, 10.5f, 10.5f,  9.1f, 10.5f, 10.5f, 10.5f},
    { 5.1f,  6.4f,  5.4f,  6.8f,  7.0f,  7.5f,  5.4f,  6.8f,  7.0f,  7.5f},
    { 7.1f,  9.0f,  7.6f,  9.5f,  9.8f, 10.5f,  7.6f,  9.5f,  9.8f, 10.5f},
    { 6.1f,  7.5f,  6.7f,  6.8f,  7.5f,  7.5f,  7.3f,  7.5f,  7.5f,  7.5f},
    { 8.5f, 10.5f,  9.4f,  9.5f, 10.5f, 10.5f, 10.2f, 10.5f, 10.5f, 10.5f},
    { 5.1f,  6.4f,  7.5f,  6.8f,  7.0f,  7.5f,  5.4f,  6.8f,  7.0f,  7.5f},
    { 7.1f,  9.0f, 10.5f,  9.5f,  9.8f, 10.5f,  7.6f,  9.5f,  9.8f, 10.5f},
};
constexpr float kMaxKcrVCracked = 7.5f;
constexpr float kMaxKcrVUncracked = 10.5f;

// Steel resistance under fire (kN), rows R30, R60, R90, R120.
constexpr Row kSteelResistanceFire[4] = {
//      p1    p2    p3    p4    p5    p6    p7    p8    p9   p10
    { 0.9f, 1.8f, 1.8f, 5.7f, 5.7f, 5.7f, 1.8f, 5.7f, 5.7f, 5.7f},
    { 0.7f, 1.5f, 1.5f, 4.2f, 4.2f, 4.2f, 1.5f, 4.2f, 4.2f, 4.2f},
    { 0.5f, 1.2f, 1.2f, 2.6f, 2.6f, 2.6f, 1.2f, 2.6f, 2.6f, 2.6f},
    { 0.4f, 1.1f, 1.1f, 1.8f, 1.8f, 1.8f, 1.1f, 1.8f, 1.8f, 1.8f},
};

// Fatigue resistance of the steel, Delta N_Rk,s,0,n (kN), by steel cycle class 1..7.
constexpr Row kDeltaNRkS0Fat[7] = {
//  p1 p2 p3 p4 p5 p6     p7     p8     p9 p10
    { 0, 0, 0, 0, 0, 0, 13.3f, 16.2f, 23.3f, 0},
    { 0, 0, 0, 0, 0, 0,  6.6f,  8.5f, 13.2f, 0},
    { 0, 0, 0, 0, 0, 0,  3.1f,  5.1f,  8.4f, 0},
    { 0, 0, 0, 0, 0, 0,  2.7f,  4.7f,  7.8f, 0},
    { 0, 0, 0, 0, 0, 0,  2.4f,  4.4f,  7.3f, 0},
    { 0, 0, 0, 0, 0, 0,  2.3f,  4.2f,     7, 0},
    { 0, 0, 0, 0, 0, 0,  2.3f,  4.2f,     7, 0},
};
// Profile 3 column of the Plus variant, cycle classes 1..7, by material (galvanised, stainless).
constexpr float kDeltaNRkS0FatPlusProfile3[2][7] = {
    { 8.2f, 2.7f, 1.2f, 1.1f, 1.1f, 1.1f, 1.1f},
    {   12, 4.2f, 1.8f, 1.7f, 1.6f, 1.6f, 1.6f},
};
// Fatigue reduction factor of the concrete resistances by concrete cycle class 1..6.
constexpr Row kEtaFatConcrete[6] = {
//  p1 p2      p3 p4 p5 p6      p7      p8      p9 p10
    { 0, 0, 0.736f, 0, 0, 0, 0.736f, 0.736f, 0.736f, 0},
    { 0, 0, 0.665f, 0, 0, 0, 0.665f, 0.665f, 0.665f, 0},
    { 0, 0,   0.6f, 0, 0, 0,   0.6f,   0.6f,   0.6f, 0},
    { 0, 0, 0.582f, 0, 0, 0, 0.582f, 0.582f, 0.582f, 0},
    { 0, 0, 0.559f, 0, 0, 0, 0.559f, 0.559f, 0.559f, 0},
    { 0, 0,   0.5f, 0, 0, 0,   0.5f,   0.5f,   0.5f, 0},
};

// ---- Bolt resistances [g][m][p]; rows without a value stay zero ----------------------------------
struct BoltRow { int g, m; Row values; };
constexpr BoltRow kBoltNRkS[] = {
//  g  m      p1     p2     p3      p4      p5      p6     p7      p8      p9 p10
    {1, 1, { 27.9f,     0,     0,      0,      0,      0,     0,      0,      0, 0}}, // M8
    {1, 2, { 36.5f, 41.9f, 43.2f,      0,      0,      0, 43.2f,      0,      0, 0}}, // M10
    {1, 3, { 43.2f, 31.2f, 61.9f,  63.2f,  63.2f,      0, 61.9f,  63.2f,  63.2f, 0}}, // M12
    {1, 4, {     0, 42.5f, 92.6f,  95.3f,  95.3f,      0, 92.6f,  95.3f,  95.3f, 0}}, // M16
    {1, 5, {     0,     0,     0, 165.7f, 165.7f, 117.1f,     0, 165.7f, 165.7f, 0}}, // M20
    {1, 6, {     0,     0,     0,      0,      0, 214.9f,     0,      0,      0, 0}}, // M24
    {1, 7, {     0,     0,     0,      0,      0, 324.1f,     0,      0,      0, 0}}, // M30
    {2, 1, { 25.6f,     0,     0,      0,      0,      0,     0,      0,      0, 0}}, // M8
    {2, 2, {    30, 15.2f, 36.9f,      0,      0,      0, 36.9f,      0,      0, 0}}, // M10
    {2, 3, { 49.7f, 52.3f, 44.8f,  43.5f,  43.5f,      0, 44.8f,  43.5f,  43.5f, 0}}, // M12
    {2, 4, {     0,    52, 79.5f,  93.4f,  93.4f,      0, 79.5f,  93.4f,  93.4f, 0}}, // M16
    {2, 5, {     0,     0,     0, 120.3f, 120.3f, 128.9f,     0, 120.3f, 128.9f, 0}}, // M20
    {2, 6, {     0,     0,     0,      0,      0, 171.2f,     0,      0,      0, 0}}, // M24
};
constexpr BoltRow kBoltVRkS[] = {
//  g  m      p1     p2     p3      p4      p5      p6     p7      p8      p9 p10
    {1, 1, { 14.6f,     0,     0,      0,      0,      0,     0,      0,      0, 0}},
    {1, 2, { 23.2f, 23.2f, 23.2f,      0,      0,      0, 23.2f,      0,      0, 0}},
    {1, 3, { 33.7f, 33.7f, 33.7f,  33.7f,  33.7f,      0, 33.7f,  33.7f,  33.7f, 0}},
    {1, 4, {     0, 62.8f, 62.8f,  62.8f,  62.8f,      0, 62.8f,  62.8f,  62.8f, 0}},
    {1, 5, {     0,     0,     0,     98,     98,     98,     0,     98,     98, 0}},
    {1, 6, {     0,     0,     0,      0,      0, 141.2f,     0,      0,      0, 0}},
    {1, 7, {     0,     0,     0,      0,      0, 224.4f,     0,      0,      0, 0}},
    {2, 1, { 15.4f,     0,     0,      0,      0,      0,     0,      0,      0, 0}},
    {2, 2, { 24.4f, 24.4f, 24.4f,      0,      0,      0, 24.4f,      0,      0, 0}},
    {2, 3, { 35.4f, 35.4f, 35.4f,  35.4f,  35.4f,      0, 35.4f,  35.4f,  35.4f, 0}},
    {2, 4, {     0, 65.9f, 65.9f,  65.9f,  65.9f,      0, 65.9f,  65.9f,  65.9f, 0}},
    {2, 5, {     0,     0,     0, 102.9f, 102.9f, 102.9f,     0, 102.9f, 102.9f, 0}},
    {2, 6, {     0,     0,     0,      0,      0, 148.3f,     0,      0,      0, 0}},
};
constexpr BoltRow kBoltM0RkS[] = {
//  g  m       p1      p2      p3      p4      p5      p6      p7      p8      p9 p10
    {1, 1, {    30,      0,      0,      0,      0,      0,      0,      0,      0, 0}},
    {1, 2, { 59.8f,  59.8f,  59.8f,      0,      0,      0,  59.8f,      0,      0, 0}},
    {1, 3, {104.8f, 104.8f, 104.8f, 104.8f, 104.8f,      0, 104.8f, 104.8f, 104.8f, 0}},
    {1, 4, {     0, 266.4f, 266.4f, 266.4f, 266.4f,      0,    266,    266, 266.4f, 0}},
    {1, 5, {     0,      0,      0, 519.3f, 519.3f,    519,      0,    519,    519, 0}},
    {1, 6, {     0,      0,      0,      0,      0, 897.6f,      0,      0,      0, 0}},
    {1, 7, {     0,      0,      0,      0,      0,   1799,      0,      0,      0, 0}},
    {2, 1, { 26.2f,      0,      0,      0,      0,      0,      0,      0,      0, 0}},
    {2, 2, { 53.2f,  53.2f,  53.2f,      0,      0,      0,  53.2f,      0,      0, 0}},
    {2, 3, { 91.7f,  91.7f,  91.7f,  91.7f,  91.7f,      0,  91.7f,  91.7f,  91.7f, 0}},
    {2, 4, {     0, 233.1f, 233.1f, 233.1f, 233.1f,      0, 233.1f, 233.1f, 233.1f, 0}},
    {2, 5, {     0,      0,      0, 454.4f, 454.4f, 454.4f,      0, 454.4f, 454.4f, 0}},
    {2, 6, {     0,      0,      0,      0,      0, 785.8f,      0,      0,      0, 0}},
};
constexpr BoltRow kBoltLeverArm[] = {
//  g  m      p1     p2     p3     p4     p5     p6     p7     p8     p9 p10
    {1, 1, {    17,     0,     0,     0,     0,     0,     0,     0,     0, 0}},
    {1, 2, { 18.3f,    23, 17.3f,     0,     0,     0, 17.3f,     0,     0, 0}},
    {1, 3, { 19.7f, 24.3f, 18.7f, 29.7f, 29.7f,     0, 18.7f, 29.7f, 29.7f, 0}},
    {1, 4, {     0, 26.3f, 20.7f, 31.7f, 31.7f,     0, 20.7f, 31.7f, 31.7f, 0}},
    {1, 5, {     0,     0,     0, 34.1f, 34.1f, 42.7f,     0, 34.1f, 34.1f, 0}},
    {1, 6, {     0,     0,     0,     0,     0,    45,     0,     0,     0, 0}},
    {1, 7, {     0,     0,     0,     0,     0,    49,     0,     0,     0, 0}},
    {2, 1, { 18.3f,     0,     0,     0,     0,     0,     0,     0,     0, 0}},
    {2, 2, { 20.7f, 25.3f, 24.3f,     0,     0,     0, 24.3f,     0,     0, 0}},
    {2, 3, { 20.3f, 26.3f, 26.7f,    28,    26,     0, 26.7f,    28,    28, 0}},
    {2, 4, {     0,    23, 27.7f,    29,    29,     0, 27.7f,    29,    29, 0}},
    {2, 5, {     0,     0,     0,    34,    34, 42.7f,     0,    34,    34, 0}},
    {2, 6, {     0,     0,     0,     0,     0, 43.7f,     0,     0,     0, 0}},
};

// ---- Serrated bolts of the Z41/22 channel, by bolt size M8, M10, M12, M16 -------------------------
//                                              M8 M10    M12     M16
constexpr float kSerratedNRkSGalvanised[4]   = { 0, 0,  67.4f,  77.9f};
constexpr float kSerratedNRkSStainless[4]    = { 0, 0,     59, 119.9f};
constexpr float kSerratedVRkSGalvanised[4]   = { 0, 0,  33.7f,  62.8f};
constexpr float kSerratedVRkSStainless[4]    = { 0, 0,  35.4f,  65.9f};
constexpr float kSerratedM0RkSGalvanised[4]  = { 0, 0, 140.8f, 153.9f};
constexpr float kSerratedM0RkSStainless[4]   = { 0, 0, 141.9f, 249.1f};
constexpr float kSerratedLeverArmGalvanised[4] = { 0, 0, 21.5f, 23.5f};
constexpr float kSerratedLeverArmStainless[4]  = { 0, 0, 21.5f, 23.5f};
// Under fire by class R30..R120: galvanised M12, M16, stainless M12, M16 (tension and shear alike).
constexpr float kSerratedFire[4][4] = {
//  galv M12  M16  stainless M12  M16
    { 2.26f, 4.02f, 3.39f, 6.03f}, // R30
    { 1.69f, 3.01f, 2.82f, 5.02f}, // R60
    { 1.47f, 2.61f, 2.26f, 4.02f}, // R90
    { 1.13f, 2.01f, 1.81f, 3.21f}, // R120
};

// ---- Z41/22 characteristic values by material ----------------------------------------------------
//                                          nRkSA nRkSC nRkSL slN  nRkP  vRkSAY vRkSCY vRkSLY vRkSAX vRkSCX mRkSFlex gammaMsAnchor  bolt tension/shear
constexpr Z4122MaterialValues kZ4122Galvanised = {25.1f, 13.1f, 13.1f, 82, 22.6f, 25.1f, 13.1f, 13.1f, 15.0f,  7.8f, 484, 1.71f, 1.5f,  1.25f};
constexpr Z4122MaterialValues kZ4122Stainless  = {30.1f, 21.2f, 21.2f, 82, 22.6f, 30.1f, 21.2f, 21.2f, 18.1f, 12.7f, 344, 1.42f, 1.87f, 1.56f};

// Partial factors of the bolts by grade index 4.6, 8.8, A4-50, A4-70.
constexpr float kGammaMsBoltTension[4] = {2.0f, 1.5f, 2.86f, 1.87f};
constexpr float kGammaMsBoltShear[4] = {1.67f, 1.25f, 2.38f, 1.56f};

// Start loads (kN) of the capacity table, profile p at element p - 1.
constexpr float kTableDefaultSteps[10] = {3, 5, 5, 5, 10, 10, 5, 5, 10, 10};

// Accordion heights of CategoryPanel1..8 (see kInitialCategoryPanelHeights in the header).

// clang-format on

template <std::size_t N> void setBoltTable(BoltTable& table, const BoltRow (&rows)[N]) {
    for (const BoltRow& row : rows)
        setProfileRow(table[row.g][row.m], row.values);
}

// Type 2 ("HS/QOR ") for galvanised bolts M8..M16, type 1 ("HS ") for galvanised M20..M30 and every
// stainless bolt, wherever the tension table has a value; 0 elsewhere.
void setBoltTypes(ProductCatalog& catalog) {
    for (int g = 1; g <= 2; ++g)
        for (int size = 1; size <= kBoltSizeCount; ++size)
            for (int p = 1; p <= kProfileCount; ++p)
                catalog.boltTypeTable[g][size][p] =
                    catalog.boltNRkSTable[g][size][p] == 0.0f ? 0 : (g == 1 && size <= 4 ? 2 : 1);
}

void setConcreteClassTables(ProductCatalog& catalog) {
    for (int c = 1; c <= kConcreteClassCount; ++c) {
        const ConcreteClassRow& row = kConcreteClasses[c - 1];
        catalog.fckCubeByClass[c] = row.fckCube;
        catalog.fckByClass[c] = row.fck;
        catalog.fbdGoodByClass[c] = row.fbdGood;
        catalog.fbdPoorByClass[c] = row.fbdPoor;
        catalog.psiCByClass[c] = row.psiC;
        catalog.ecmByClass[c] = row.ecm;
    }
}

void setPartialFactors(ProductCatalog& catalog) {
    catalog.gammaMsCaDefault = 1.8f;
    catalog.gammaMsLDefault = 1.8f;
    catalog.gammaMsADefault = 1.8f;
    catalog.gammaMsAnchorCenTs = 1.8f;
    catalog.gammaMsAnchorTr047Stainless = 1.8f;
    fillSlots(catalog.gammaMsAnchorTr047GalvanisedPerProfile, 1.8f);
    catalog.gammaMsAnchorPlusGalvanised = 1.8f;
    catalog.gammaMsFlex = 1.15f;
    catalog.gammaMc = 1.5f;
    catalog.gammaMcBond = 1.0f;
    catalog.gammaMsRe = 1.15f;
    catalog.gammaMsFat = 1.35f;
    catalog.gammaMcFat = 1.5f;
    catalog.gammaMsFire = 1.0f;
    catalog.gammaMsFireZ4122Bolts = 1.0f;
    for (int g = 1; g <= 4; ++g) {
        catalog.gammaMsBoltTensionDefaultByGrade[g] = kGammaMsBoltTension[g - 1];
        catalog.gammaMsBoltShearDefaultByGrade[g] = kGammaMsBoltShear[g - 1];
    }
    catalog.k8CenTs = 2.0f;
    catalog.k5Cracked = 8.7f;
    catalog.k5Uncracked = 12.2f;
    catalog.fykChannel = 275;
}

// The active partial factors a new project starts with: the catalogue's permanent values.
void setActivePartialFactors(Document& m) {
    m.design.calc.gammaMsCa = m.catalog.gammaMsCaDefault;
    m.design.calc.gammaMsL = m.catalog.gammaMsLDefault;
    for (int g = 1; g <= 4; ++g) {
        m.design.calc.gammaMsBoltTensionByGrade[g] = m.catalog.gammaMsBoltTensionDefaultByGrade[g];
        m.design.calc.gammaMsBoltShearByGrade[g] = m.catalog.gammaMsBoltShearDefaultByGrade[g];
    }
}

void setFatigueTables(ProductCatalog& catalog) {
    setRows(catalog.deltaNRkS0FatTable, kDeltaNRkS0Fat);
    for (int material = 1; material <= 2; ++material)
        for (int c = 1; c <= 7; ++c)
            catalog.deltaNRkS0FatPlusProfile3ByMaterial[material][c] =
                kDeltaNRkS0FatPlusProfile3[material - 1][c - 1];
    setRows(catalog.etaFatConcreteTable, kEtaFatConcrete);
}

void setResistancesByCase(ProductCatalog& catalog) {
    setRows(catalog.nRkSAByCase, kNRkSA);
    setRows(catalog.nRkSCByCase, kNRkSC);
    setRows(catalog.nRkSLByCase, kNRkSL);
    setRows(catalog.nRkPByCase, kNRkP);
    setRows(catalog.vRkSAYByCase, kVRkSAY);
    setRows(catalog.vRkSCYByCase, kVRkSCY);
    setRows(catalog.vRkSLYByCase, kVRkSLY);
    setRows(catalog.mRkSFlexByCase, kMRkSFlex);
    setRows(catalog.k1ByCase, kK1);
    setRows(catalog.alphaPByCase, kAlphaP);
    setRows(catalog.interactionExponentLoadByCase, kInteractionExponentLoad);
    setRows(catalog.interactionExponentAnchorByCase, kInteractionExponentAnchor);
}

void setBoltTables(ProductCatalog& catalog) {
    setBoltTable(catalog.boltNRkSTable, kBoltNRkS);
    setBoltTable(catalog.boltVRkSTable, kBoltVRkS);
    setBoltTable(catalog.boltM0RkSTable, kBoltM0RkS);
    setBoltTable(catalog.boltLeverArmTable, kBoltLeverArm);
    setBoltTypes(catalog);
}

void setPerProfileValues(ProductCatalog& catalog) {
    setProfileRow(catalog.bChPerProfile, kBCh);
    setProfileRow(catalog.hChPerProfile, kHCh);
    setProfileRow(catalog.iyPerProfile, kIy);
    setProfileRow(catalog.anchorEndDistancePerProfile, kAnchorEndDistance);
    setProfileRow(catalog.sMinPerProfile, kSMin);
    setProfileRow(catalog.sMaxPerProfile, kSMax);
    // Fire c_min from the h_ef row a new project puts in force: 2 h_ef from one side, at least 300
    // from several sides (ValuesInForce reads them).
    for (int p = 1; p <= kProfileCount; ++p) {
        const float hef = kHef[static_cast<size_t>(p - 1)];
        catalog.cMinFireOneSidedPerProfile[p] = 2 * hef;
        catalog.cMinFireMultiSidedPerProfile[p] = std::max(2 * hef, 300.0f);
    }
    setProfileRow(catalog.hefCenTsPerProfile, kHefCenTs);
    setProfileRow(catalog.hefTr047PerProfile, kHefTr047);
    setProfileRow(catalog.hefTr047PlusPerProfile, kHefTr047Plus);
    setProfileRow(catalog.anchorHeadThicknessPerProfile, kAnchorHeadThickness);
    setProfileRow(catalog.anchorHeadAreaPerProfile, kAnchorHeadArea);
    setProfileRow(catalog.alphaChPerProfile, kAlphaCh);
    setProfileRow(catalog.k8PerProfile, kK8);
    setProfileRow(catalog.scrNCenTsPerProfile, kScrNCenTs);
    setProfileRow(catalog.ccrNCenTsPerProfile, kCcrNCenTs);
    setProfileRow(catalog.slNCenTsPerProfile, kSlNCenTs);
    setProfileRow(catalog.slNTr047PerProfile, kSlNTr047);
    setProfileRow(catalog.cMinNormalPerProfile, kCMinNormal);
}

void setZ4122Values(ProductCatalog& catalog) {
    catalog.z4122BCh = 41;
    catalog.z4122HCh = 22;
    catalog.z4122Hef = 70;
    catalog.z4122CMin = 50;
    catalog.z4122ByMaterial[1] = kZ4122Galvanised;
    catalog.z4122ByMaterial[2] = kZ4122Stainless;
    catalog.z4122K1Uncracked = 11.05f;
    catalog.z4122K1Cracked = 7.74f;
    catalog.z4122K12Uncracked = 6.3f;
    catalog.z4122K12Cracked = 4.5f;
    catalog.z4122GammaMsCa = 1.8f;
}

void setSerratedBoltTables(ProductCatalog& catalog) {
    for (int size = 1; size <= 4; ++size) {
        catalog.serratedBoltNRkSGalvanised[size] = kSerratedNRkSGalvanised[size - 1];
        catalog.serratedBoltNRkSStainless[size] = kSerratedNRkSStainless[size - 1];
        catalog.serratedBoltVRkSGalvanised[size] = kSerratedVRkSGalvanised[size - 1];
        catalog.serratedBoltVRkSStainless[size] = kSerratedVRkSStainless[size - 1];
        catalog.serratedBoltM0RkSGalvanised[size] = kSerratedM0RkSGalvanised[size - 1];
        catalog.serratedBoltM0RkSStainless[size] = kSerratedM0RkSStainless[size - 1];
        catalog.serratedBoltLeverArmGalvanised[size] = kSerratedLeverArmGalvanised[size - 1];
        catalog.serratedBoltLeverArmStainless[size] = kSerratedLeverArmStainless[size - 1];
    }
    for (int d = 1; d <= 4; ++d) {
        for (int size = 3; size <= 4; ++size) {
            const float galvanised = kSerratedFire[d - 1][size - 3];
            const float stainless = kSerratedFire[d - 1][size - 1];
            catalog.serratedBoltNRkSFireGalvanised[d][size] =
                catalog.serratedBoltVRkSFireGalvanised[d][size] = galvanised;
            catalog.serratedBoltNRkSFireStainless[d][size] = catalog.serratedBoltVRkSFireStainless[d][size] =
                stainless;
        }
    }
}

// Lips under shear along the channel with serrated bolts: two cases per profile.
void setSerratedLipResistances(CalculationValues& calc) {
    for (int p = 1; p <= kProfileCount; ++p) {
        const bool serratedProfile = p >= 7 && p <= 9;
        calc.vRkSLXSerrated[p][1] = serratedProfile ? 25.2f : 1.0f;
        calc.vRkSLXSerrated[p][2] = serratedProfile ? 37.8f : 1.0f;
    }
}

// Every product table and value, as the run's catalogue holds them.
ProductCatalog LoadCatalog() {
    ProductCatalog catalog;
    LoadProductTables(catalog);
    setConcreteClassTables(catalog);
    setPartialFactors(catalog);
    setFatigueTables(catalog);
    setResistancesByCase(catalog);
    setRows(catalog.k12ByCase, kK12);
    catalog.k12RaisedCracked = kMaxKcrVCracked;
    catalog.k12RaisedUncracked = kMaxKcrVUncracked;
    setRows(catalog.steelResistanceFireByClass, kSteelResistanceFire);
    setBoltTables(catalog);
    setPerProfileValues(catalog);
    setZ4122Values(catalog);
    setSerratedBoltTables(catalog);
    return catalog;
}

// The channel panel's bracket rows of a new position: the serrated washer and the bracket's
// restraint. A position stores them only with a bracket.
void setBracketRowsOfChannel(ProjectInput& input) {
    input.serratedWasherThickness = 5;
    input.bracketRestraintFactor = 1; // full restraint, as its edit's empty text means
}

void setBracketInputs(ProjectInput& input) {
    input.bracketAr1 = 35;
    input.bracketAr2 = 140;
    input.bracketH = 40;
    input.bracketB = 200;
    input.bracketBp = 20;
    input.bracketCp = 10;
    input.bracketBoltSpacing = 100;
    input.bracketBoltCount = 2;
    input.bracketBoltX.fill(0);
    input.bracketBoltX[1] = 50;
    input.bracketBoltX[2] = 150;
    input.bracketOffsetDx = 25;
    input.bracketNd = 4;
    input.bracketVyd = input.bracketVxd = input.bracketMxd = input.bracketMyd = input.bracketMzd = 0;
    input.bracketX = 0;
    input.bracketAy = 110;
    input.bracketAx = 100;
    input.bracketAz = 35;
    input.bracketA = 40;
}

void setReinforcementInputs(Document& m) {
    fillSlots(m.input.tensionStirrupDiameters, 6.0f);
    fillSlots(m.input.tensionStirrupCounts, 1.0f);
    fillSlots(m.input.tensionStirrupForms, 0.0f);
    fillSlots(m.input.tensionLegLengths, 180.0f);
    fillSlots(m.derived.tensionLegLengthsUsed, 60.0f);
    m.input.edgeReinforcementKind = 0;
    fillSlots(m.input.edgeBarDiameters, 12.0f);
    fillSlots(m.input.edgeStirrupDiameters, 8.0f);
    fillSlots(m.input.edgeStirrupSpacings, 100.0f);
    fillSlots(m.input.shearLegLengths, 185.0f);
    fillSlots(m.derived.shearLegLengthsUsed, 60.0f);
    fillSlots(m.input.shearStirrupCounts, 1.0f);
    fillSlots(m.input.shearBarDiameters, 6.0f);
    fillSlots(m.input.shearBarDiameters2, 6.0f);
    fillSlots(m.input.shearStirrupForms, 0.0f);
    m.input.bondCondition = 1;
    m.input.psi1Reinforcement = 0.67f;
    m.input.tensionAnchorageFactor = 1.0f;
    m.input.reinforcementE1 = 30;
    m.geometry.weldedRebarEdgeOffset = 15;
    m.geometry.weldedRebarMaxLength = 100;
    m.geometry.weldedRebarOffset = 12.5f;
}

} // namespace

const ProductCatalog& StartCatalog() {
    static const ProductCatalog catalog = LoadCatalog();
    return catalog;
}

// Loaded here once, the catalogue is constant after that in every part that holds a document: a
// document reads it through a const reference, so a write through one does not compile (the test
// catalogue_const plants writes).
static_assert(std::is_same_v<decltype(Document::catalog), const ProductCatalog&>,
              "a document reads the product catalogue through a const reference");

void ResetLoadSlotsFrom(ProjectInput& input, size_t first) {
    first = std::min(first, input.loadX.size());
    for (PerLoad* loads : {&input.loadX, &input.gridLoadX, &input.loadVyEd, &input.loadVxEd, &input.loadNg,
                           &input.loadNq, &input.loadVyg, &input.loadVyq, &input.loadVxg, &input.loadVxq})
        std::fill(loads->begin() + static_cast<std::ptrdiff_t>(first), loads->end(), 0.0f);
    for (PerLoad& row : input.loadNEdPerProfile)
        std::fill(row.begin() + static_cast<std::ptrdiff_t>(first), row.end(), 0.0f);

    // a start's single load at 100 and the forces its grid rows begin with
    auto set = [first](PerLoad& loads, size_t j, float value) {
        if (j >= first) loads[j] = value;
    };
    set(input.loadX, 1, 100);
    set(input.gridLoadX, 1, 100);
    for (int p = 1; p <= kProfileCount; ++p)
        for (size_t j = 1; j <= 3; ++j)
            set(input.loadNEdPerProfile[static_cast<size_t>(p)], j, 4);
    set(input.loadVyEd, 1, 3);
    set(input.loadVyEd, 2, 5);
    set(input.loadVyEd, 3, 5);
    set(input.loadNg, 1, 3);
    set(input.loadNq, 1, 4);
    set(input.loadVyg, 1, 3);
    set(input.loadVyq, 1, 4);
}

void SetNewPositionBracketInputs(ProjectInput& input) {
    setBracketInputs(input);
    setBracketRowsOfChannel(input);
}

void SetConcreteEdgeFactors(Document& m) {
    fillSlots(m.design.calc.alphaPFromExpertReport, 0.0f);
    if (m.input.maxKcrVEnabled == 0) return;

    // The cracked row of the channel material and Plus/fatigue state in force.
    const bool plus = m.input.fatigueEnabled == 1 || m.input.plusChannelEnabled == 1;
    const int crackedRowInForce = (m.input.channelMaterial == 2 ? 3 : 1) + (plus ? 4 : 0);
    for (int p = 2; p <= kProfileCount; ++p)
        if (m.catalog.k12ByCase[crackedRowInForce][p] < m.catalog.k12RaisedCracked)
            m.design.calc.alphaPFromExpertReport[p] = 1;
}

void InitialiseProjectData(Document& m, InitialStateControls* controls) {
    // Accordion heights, dock flags and the project date of the windows.
    if (controls != nullptr) {
        for (int panel = 1; panel <= 8; ++panel)
            controls->setCategoryPanelHeight(panel, kInitialCategoryPanelHeights[panel - 1]);
        for (int w = 0; w < kDockedWindowCount; ++w)
            controls->clearDocked(static_cast<DockedWindow>(w));
        controls->clearDesignPageRemoved();
        controls->clearProjectDate();
        controls->setProjectDateToToday();
    }

    // Options, report and view state, edges, channel length, member and fixture.
    m.input.designRule = 1;
    m.input.userHefEnabled = 0;
    m.input.edgeC11MinOverrideEnabled = m.input.edgeC12MinOverrideEnabled = 0;
    m.input.edgeC21MinOverrideEnabled = m.input.edgeC22MinOverrideEnabled = 0;
    m.input.plusChannelEnabled = 0;
    m.input.edgeDistanceC11 = m.input.edgeDistanceC12 = m.input.edgeDistanceC21 = m.input.edgeDistanceC22 =
        150;
    m.input.channelLength = 150;
    if (controls != nullptr) controls->setChannelLengthText("150");
    m.input.memberThickness = 240;
    m.input.fixtureThickness = 10;
    m.input.standoffDistance = 0;
    m.input.restraintFactor = 1.0f;
    // Anchor counts for the length: every standard length up to 250 mm gives each profile 2 anchors.
    fillSlots(m.input.anchorCountPerProfile, int32_t{2});

    // Drawing constants, concrete, channel and bolt, loads layout, ranges, fatigue, load factors,
    //    member and reinforcement inputs; then the profiles the raised k12 set lifts.
    m.geometry.drawingEdgeDistanceLimit = 250;
    m.geometry.dimExtLineLength = 40;
    m.geometry.dimDotRadius = 4;
    m.geometry.loadArrowLength = 50;
    m.geometry.edgeReinforcementDrawMode = 1;
    m.geometry.reinforcementDrawOffset = 0;
    m.geometry.reinforcementDrawGap = 5;

    m.input.concreteClassIndex = 5; // C30/37
    m.input.fckCube = 37;
    m.input.fck = 30;
    m.derived.fbdGood = 3;
    m.derived.fbdPoor = 2.1f;
    m.derived.psiC = 1.5f;
    m.input.userConcreteStrengthEnabled = 0;
    m.input.isCrackedConcrete = 1;

    m.input.channelMaterial = 1;
    m.input.profileIndex = 1;
    m.input.profilesToEvaluate = 1;
    m.design.results.autoChosenProfile = 0;
    m.derived.profileGroup = 1;
    fillSlots(m.input.boltSizePerProfile, int32_t{3}); // M12
    m.input.boltGrade = 1;
    m.input.slottedHoleEnabled = 0;
    m.input.slottedHoleLength = 70;
    setBracketRowsOfChannel(m.input);
    m.input.compressionPointGiven = 0;

    m.input.loadArrangement = 1;
    m.input.loadCount = 1;
    m.input.loadSpacing = 100;
    m.input.designLoadsEntered = 1;

    m.input.displacementRangeEnabled = 0;
    for (int p = 1; p <= kProfileCount; ++p) {
        const float e = m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance];
        m.derived.slidingRangeStart[p] = e;
        m.derived.slidingRangeEnd[p] = m.input.channelLength - e;
        m.input.displacementRangePerProfile[p] = (m.input.channelLength - 2 * e) / 2;
    }

    m.input.fatigueEnabled = 0;
    m.input.fatigueCycles = 2000000;
    m.input.fatigueLoadRange = 0;
    m.input.gammaG = 1.35f;
    m.input.gammaQ = 1.5f;
    m.input.gammaFFat = 1.2f;

    m.input.concreteCover = 25;
    m.input.reinforcementType = 2;
    m.input.tensionReinforcementEnabled = 0;
    m.derived.tensionLegTooLong = 0;
    fillSlots(m.input.userHefPerProfile, 100.0f);
    setReinforcementInputs(m);
    m.input.maxKcrVEnabled = 0;
    SetConcreteEdgeFactors(m);

    // Edge flags, options, loads, capacity table, bracket, partial factors, fire, the fatigue and
    //    per-profile values in force.
    m.input.edgeC11Present = m.input.edgeC12Present = m.input.edgeC21Present = m.input.edgeC22Present = 0;
    m.design.results.edgeCheckC11Required = m.design.results.edgeCheckC12Required =
        m.design.results.edgeCheckC21Required = m.design.results.edgeCheckC22Required = 0;
    m.input.calculationOption = 1;
    m.input.allowedUtilisation = 1.0f;
    ResetLoadSlotsFrom(m.input, 0);

    m.design.results.hasValidResults = 0;
    fillSlots(m.design.results.designOkPerProfile, int32_t{1});
    m.design.capacity.storedTableCount = 0;
    m.design.capacity.tableType = 1;
    m.design.capacity.tableStepCount = 20;
    std::copy(std::begin(kTableDefaultSteps), std::end(kTableDefaultSteps),
              m.derived.tableDefaultSteps.begin());

    m.input.bracketVariant = 0;
    setBracketInputs(m.input);
    setActivePartialFactors(m);
    m.input.fireResistanceClass = 1;
    m.input.flameDirection = 1;
    m.design.calc.deltaNRkS0Fat = m.catalog.deltaNRkS0FatTable; // in force until a calculation selects
    m.input.reinforcementYieldStrength = 500;
    setProfileRow(m.design.calc.hefPerProfile, kHef);
    setProfileRow(m.derived.cMinPerProfile, kCMinNormal);
    setSerratedLipResistances(m.design.calc);
}
