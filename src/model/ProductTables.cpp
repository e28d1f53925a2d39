#include "model/ProductTables.h"

#include "model/Document.h"

#include <cstddef>

namespace {

// Columns of profileTable that carry values; the others (0, 4, 17..20) stay zero.
constexpr int kProfileColumns[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Row p = profile 1..10. Columns 1 width, 2 height, 3 end distance of the outer anchor, 5 anchor
// length below the channel back, 6 anchor shaft diameter, 7 anchor head diameter, 8 head height,
// 12 slot width, 14 bolt-length allowance; 9, 10, 11, 13, 15, 16 further outline dimensions.
// clang-format off
constexpr float kProfileRows[10][std::size(kProfileColumns)] = {
//     1   2   3    5    6     7    8    9    10     11    12   13    14   15    16
    { 28, 15, 25,  32,   6,   12, 3.5f,  4, 2.5f,  7.7f,   12,    1, 2.2f,    0, 1.25f}, //  1 28/15
    { 38, 17, 25,  61,   8,   16, 4.1f, 4.2f, 3,     10,   18,    1,    3,    0, 1.25f}, //  2 38/17
    { 40, 25, 25,  56,   8,   16, 4.1f, 4.2f, 2.8f,  11,   18, 1.5f,    6, 5.3f,  1.5f}, //  3 40/25
    { 49, 30, 25,  66,  10,   20, 4.1f,  5, 3.3f,    14,   22, 1.5f,    7,    4,  1.5f}, //  4 49/30
    { 54, 33, 35, 124,  11,   24,    5,  5,    5,    16,   22, 2.5f, 7.5f,    3,  1.5f}, //  5 54/33
    { 72, 49, 35, 118,  16,   32,    6,  5,    6, 19.5f,   33,    3,    9, 4.5f,  3.5f}, //  6 72/49
    { 40, 22, 25,  59,   8, 17.5f,   4, 4.2f, 2.2f, 10.8f,   18, 2.9f,    6,    0,     1}, //  7 40/22
    { 50, 30, 25,  66,  10, 21.8f,   5,  6, 2.8f, 13.2f, 22.5f, 4.2f, 8.1f,    0,  1.5f}, //  8 50/30
    { 52, 34, 35, 123,  11, 26.3f,   6,  6,    4,    15, 22.5f, 7.3f, 11.5f,   0,     2}, //  9 52/34
    { 72, 48, 35, 118,  11, 26.3f,   6,  6,    5, 19.5f,   34, 9.3f, 15.2f,   0,     2}, // 10 72/48
};

// Columns of boltDimensionTable that carry values (4, 10, 11 stay zero).
constexpr int kBoltDimensionColumnsUsed[] = {0, 1, 2, 3, 5, 6, 7, 8, 9};

// Row m = M8..M30. Column 0 bolt length allowance above the fixture, 1 drawn length, 2 nut width
// across flats, 3 across corners, 5 half hexagon side, 6 hexagon side, 7 nut height, 8 drawing
// dimension, 9 half nominal diameter. The M30 row draws the M24 nut.
constexpr float kBoltDimensionRows[7][std::size(kBoltDimensionColumnsUsed)] = {
//       0      1   2      3       5       6   7       8   9
    { 11.3f,  7.9f, 13, 15.1f,  3.75f,   7.5f,  6.5f,  3.33f,  4}, // 1 M8
    { 13.9f,  9.5f, 16, 18.5f,  4.62f,  9.24f,     8,  4.19f,  5}, // 2 M10
    { 17.3f, 12.2f, 18, 20.8f,   5.2f, 10.39f,     9,  5.05f,  6}, // 3 M12
    { 21.8f, 15.9f, 24, 27.7f,  6.93f, 13.86f,    12,  6.92f,  8}, // 4 M16
    {    27,    19, 30, 34.6f,  8.66f, 17.32f,    15,  8.65f, 10}, // 5 M20
    { 32.5f, 22.3f, 36, 41.6f, 10.39f, 20.78f,    18, 10.37f, 12}, // 6 M24
    { 35.8f, 22.3f, 36, 41.6f, 10.39f, 20.78f,    18, 10.37f, 12}, // 7 M30
};

//                                        M8   M10   M12  M16  M20  M24  M30
constexpr float kWasherThicknesses[7] = {1.6f,    2, 2.5f,   3,   3,   4,   4};
constexpr float kWasherDiameters[7]   = {  16,   20,   24,  30,  37,  44,  50};

// Columns of boltHeadTable that carry values; groups 1 and 2 fill only columns 0..3.
constexpr int kBoltHeadColumnsUsed[] = {0, 1, 2, 3, 4, 5, 6, 9, 11};

// Row g = profile group 1..5 (1: profile 1; 2: profile 2; 3: profiles 3, 7; 4: profiles 4, 5, 8, 9;
// 5: profiles 6, 10). A zero in groups 1 and 2 is a cell the table leaves empty.
constexpr float kBoltHeadRows[5][std::size(kBoltHeadColumnsUsed)] = {
//       0   1     2      3      4      5   6     9    11
    {   23, 10,    4,     1,     0,     0,  0,    0,    0}, // 1
    {   31, 16,    7,     2,     0,     0,  0,    0,    0}, // 2
    {34.5f, 20, 7.5f,  5.7f,  6.9f, 23.5f, 16, 1.9f, 1.5f}, // 3
    {43.3f, 21,   10,  7.6f,  9.2f,    27, 20, 2.3f, 1.5f}, // 4
    {59.5f, 31,   12,    11, 17.4f, 41.5f, 30,    4, 1.5f}, // 5
};

//                                           p1   p2   p3   p4   p5   p6   p7   p8   p9  p10
constexpr float kMinChannelLength[10] = {  100, 100, 100, 100, 200, 200, 100, 100, 200, 200};
// clang-format on

} // namespace

void LoadProductTables(ProductCatalog& catalog) {
    for (int p = 1; p <= kProfileCount; ++p) {
        for (std::size_t k = 0; k < std::size(kProfileColumns); ++k)
            catalog.profileTable[p][kProfileColumns[k]] = kProfileRows[p - 1][k];
        catalog.minChannelLengthPerProfile[p] = kMinChannelLength[p - 1];
    }
    for (int m = 1; m <= kBoltSizeCount; ++m) {
        for (std::size_t k = 0; k < std::size(kBoltDimensionColumnsUsed); ++k)
            catalog.boltDimensionTable[m][kBoltDimensionColumnsUsed[k]] = kBoltDimensionRows[m - 1][k];
        catalog.washerThicknesses[m] = kWasherThicknesses[m - 1];
        catalog.washerDiameters[m] = kWasherDiameters[m - 1];
    }
    for (int g = 1; g <= kProfileGroupCount; ++g) {
        for (std::size_t k = 0; k < std::size(kBoltHeadColumnsUsed); ++k)
            catalog.boltHeadTable[g][kBoltHeadColumnsUsed[k]] = kBoltHeadRows[g - 1][k];
    }
}
