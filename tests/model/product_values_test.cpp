/*
 * Checks the numbers that InitialiseProjectData puts into a document, against expected values
 * typed in here. The fixture runs that reset on a new Document before each test, and the tests
 * only read from it afterwards. Rows with one value per profile go through a single table-driven
 * test: kValueRows pairs an accessor for each row with the profiles to check. Values with another
 * layout have their own tests, by concrete class, by bolt grade and size, as single factors, for
 * fatigue, and for the Z41/22 channel with its serrated bolts. Indexes follow the catalogue
 * numbering from 1, so slot 0 of a row is expected to be empty.
 */
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/InitialState.h"

#include <functional>
#include <utility>
#include <vector>

// Product values that the project reset writes: every table row checked at its first (p1), middle
// (p5) and last (p10) profile; bolt rows also at p6, the only profile with M24 and M30 bolts.
namespace {

using Cells = std::vector<std::pair<int, float>>; // (profile, value)

// Holds a function instead of a reference to the row, because the list is built at namespace
// scope, before a fixture document exists. The test later calls row(model) to reach the row in its
// own document. The name is the text of the accessor expression and appears in failure messages.
struct ValueRow {
    const char* name;
    std::function<const PerProfile&(const Document&)> row;
    Cells cells;
};

// The expression has to use the name m, which is the lambda's parameter, and may hold no comma
// outside parentheses, since the macro would split there. ROW(m.catalog.k8PerProfile, {{1, 1}})
// gives the name "m.catalog.k8PerProfile", a lambda returning that row, and Cells{{1, 1}}. The
// explicit return type matters: without it the lambda would return a copy of the row, and the
// reference handed out by std::function would point to a destroyed temporary.
#define ROW(expr, ...)                                                                                       \
    ValueRow {                                                                                               \
#expr, [](const Document& m) -> const PerProfile& { return expr; }, Cells __VA_ARGS__                \
    }

// clang-format off
const std::vector<ValueRow> kValueRows = {
    // per-profile rows
    ROW(m.catalog.bChPerProfile, {{1, 28}, {5, 54}, {10, 72}}),
    ROW(m.catalog.hChPerProfile, {{1, 15}, {5, 33}, {10, 49}}),
    ROW(m.catalog.iyPerProfile, {{1, 3727}, {5, 72572}, {10, 349721}}),
    ROW(m.catalog.anchorEndDistancePerProfile, {{1, 25}, {5, 35}, {10, 35}}),
    ROW(m.catalog.sMinPerProfile, {{1, 50}, {5, 100}, {10, 130}}),
    ROW(m.catalog.sMaxPerProfile, {{1, 200}, {5, 270}, {10, 400}}),
    ROW(m.design.calc.hefPerProfile, {{1, 45}, {5, 155}, {10, 179}}),
    ROW(m.catalog.hefCenTsPerProfile, {{1, 45}, {5, 155}, {10, 179}}),
    ROW(m.catalog.hefTr047PerProfile, {{1, 45}, {5, 155}, {10, 179}}),
    ROW(m.catalog.hefTr047PlusPerProfile, {{1, 45}, {5, 155}, {10, 179}}),
    ROW(m.catalog.anchorHeadThicknessPerProfile, {{1, 2}, {5, 2}, {10, 3}}),
    ROW(m.catalog.anchorHeadAreaPerProfile, {{1, 84.82}, {5, 339.29}, {10, 603.19}}),
    ROW(m.catalog.alphaChPerProfile, {{1, 0.8}, {5, 1}, {10, 1}}),
    ROW(m.catalog.k8PerProfile, {{1, 1}, {5, 2}, {10, 2}}),
    ROW(m.catalog.scrNCenTsPerProfile, {{1, 223}, {5, 521}, {10, 540}}),
    ROW(m.catalog.ccrNCenTsPerProfile, {{1, 111}, {5, 260}, {10, 270}}),
    ROW(m.catalog.slNCenTsPerProfile, {{1, 41}, {5, 80}, {10, 121}}),
    ROW(m.catalog.slNTr047PerProfile, {{1, 56}, {5, 108}, {10, 144}}),
    ROW(m.catalog.cMinNormalPerProfile, {{1, 40}, {5, 100}, {10, 150}}),
    ROW(m.derived.cMinPerProfile, {{1, 40}, {5, 100}, {10, 150}}),
    // nRkSAByCase
    ROW(m.catalog.nRkSAByCase[1], {{1, 14}, {5, 57}, {10, 101}}),
    ROW(m.catalog.nRkSAByCase[2], {{1, 17}, {5, 68}, {10, 131}}),
    ROW(m.catalog.nRkSAByCase[3], {{1, 14}, {5, 90}, {10, 100}}),
    ROW(m.catalog.nRkSAByCase[4], {{1, 17}, {5, 68}, {10, 130}}),
    ROW(m.catalog.nRkSAByCase[5], {{1, 14}, {5, 90}, {10, 100}}),
    ROW(m.catalog.nRkSAByCase[6], {{1, 17}, {5, 68}, {10, 130}}),
    // nRkSCByCase
    ROW(m.catalog.nRkSCByCase[1], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.nRkSCByCase[2], {{1, 15}, {5, 66}, {10, 91}}),
    ROW(m.catalog.nRkSCByCase[3], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.nRkSCByCase[4], {{1, 15}, {5, 66}, {10, 91}}),
    ROW(m.catalog.nRkSCByCase[5], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.nRkSCByCase[6], {{1, 15}, {5, 66}, {10, 91}}),
    // nRkSLByCase
    ROW(m.catalog.nRkSLByCase[1], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.nRkSLByCase[2], {{1, 15}, {5, 66}, {10, 91}}),
    ROW(m.catalog.nRkSLByCase[3], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.nRkSLByCase[4], {{1, 15}, {5, 66}, {10, 91}}),
    ROW(m.catalog.nRkSLByCase[5], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.nRkSLByCase[6], {{1, 15}, {5, 66}, {10, 91}}),
    // nRkPByCase
    ROW(m.catalog.nRkPByCase[1], {{1, 7.6}, {5, 30.5}, {10, 54.3}}),
    ROW(m.catalog.nRkPByCase[2], {{1, 7.6}, {5, 30.5}, {10, 54.3}}),
    ROW(m.catalog.nRkPByCase[3], {{1, 12.7}, {5, 50.9}, {10, 90.5}}),
    ROW(m.catalog.nRkPByCase[4], {{1, 12.7}, {5, 50.9}, {10, 90.5}}),
    ROW(m.catalog.nRkPByCase[5], {{1, 12.7}, {5, 69.2}, {10, 90.5}}),
    ROW(m.catalog.nRkPByCase[6], {{1, 12.7}, {5, 50.9}, {10, 90.5}}),
    // vRkSAYByCase
    ROW(m.catalog.vRkSAYByCase[1], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSAYByCase[2], {{1, 15}, {5, 66}, {10, 81}}),
    ROW(m.catalog.vRkSAYByCase[3], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSAYByCase[4], {{1, 15}, {5, 66}, {10, 91}}),
    ROW(m.catalog.vRkSAYByCase[5], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSAYByCase[6], {{1, 15}, {5, 66}, {10, 91}}),
    // vRkSCYByCase
    ROW(m.catalog.vRkSCYByCase[1], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSCYByCase[2], {{1, 15}, {5, 66}, {10, 81}}),
    ROW(m.catalog.vRkSCYByCase[3], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSCYByCase[4], {{1, 15}, {5, 66}, {10, 91}}),
    ROW(m.catalog.vRkSCYByCase[5], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSCYByCase[6], {{1, 15}, {5, 66}, {10, 91}}),
    // vRkSLYByCase
    ROW(m.catalog.vRkSLYByCase[1], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSLYByCase[2], {{1, 15}, {5, 66}, {10, 91}}),
    ROW(m.catalog.vRkSLYByCase[3], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSLYByCase[4], {{1, 15}, {5, 66}, {10, 91}}),
    ROW(m.catalog.vRkSLYByCase[5], {{1, 13}, {5, 75}, {10, 81}}),
    ROW(m.catalog.vRkSLYByCase[6], {{1, 15}, {5, 66}, {10, 91}}),
    // mRkSFlexByCase
    ROW(m.catalog.mRkSFlexByCase[1], {{1, 349}, {5, 3257}, {10, 11353}}),
    ROW(m.catalog.mRkSFlexByCase[2], {{1, 348}, {5, 3101}, {10, 10898}}),
    ROW(m.catalog.mRkSFlexByCase[3], {{1, 349}, {5, 3257}, {10, 11349}}),
    ROW(m.catalog.mRkSFlexByCase[4], {{1, 348}, {5, 3101}, {10, 7370}}),
    // k1ByCase
    ROW(m.catalog.k1ByCase[1], {{1, 7.2}, {5, 8.7}, {10, 8.9}}),
    ROW(m.catalog.k1ByCase[2], {{1, 10.3}, {5, 12.4}, {10, 12.7}}),
    ROW(m.catalog.k1ByCase[3], {{1, 7.2}, {5, 8.7}, {10, 8.9}}),
    ROW(m.catalog.k1ByCase[4], {{1, 10.3}, {5, 12.4}, {10, 12.7}}),
    // alphaPByCase
    ROW(m.catalog.alphaPByCase[1], {{1, 3}, {5, 3.5}, {10, 3.5}}),
    ROW(m.catalog.alphaPByCase[2], {{1, 3.6}, {5, 4.2}, {10, 4.2}}),
    ROW(m.catalog.alphaPByCase[3], {{1, 4.2}, {5, 4.9}, {10, 4.9}}),
    ROW(m.catalog.alphaPByCase[4], {{1, 2.5}, {5, 3.5}, {10, 4}}),
    ROW(m.catalog.alphaPByCase[5], {{1, 3}, {5, 4.2}, {10, 4.8}}),
    ROW(m.catalog.alphaPByCase[6], {{1, 3.5}, {5, 4.9}, {10, 5.6}}),
    ROW(m.catalog.alphaPByCase[7], {{1, 3}, {5, 4}, {10, 4}}),
    ROW(m.catalog.alphaPByCase[8], {{1, 3.6}, {5, 4.7}, {10, 4.7}}),
    ROW(m.catalog.alphaPByCase[9], {{1, 4.2}, {5, 5.3}, {10, 5.3}}),
    ROW(m.catalog.alphaPByCase[10], {{1, 2.5}, {5, 4}, {10, 4}}),
    ROW(m.catalog.alphaPByCase[11], {{1, 3}, {5, 4.7}, {10, 4.8}}),
    ROW(m.catalog.alphaPByCase[12], {{1, 3.5}, {5, 5.3}, {10, 5.6}}),
    // steelResistanceFireByClass
    ROW(m.catalog.steelResistanceFireByClass[1], {{1, 0.9}, {5, 5.7}, {10, 5.7}}),
    ROW(m.catalog.steelResistanceFireByClass[2], {{1, 0.7}, {5, 4.2}, {10, 4.2}}),
    ROW(m.catalog.steelResistanceFireByClass[3], {{1, 0.5}, {5, 2.6}, {10, 2.6}}),
    ROW(m.catalog.steelResistanceFireByClass[4], {{1, 0.4}, {5, 1.8}, {10, 1.8}}),
    // deltaNRkS0FatTable
    ROW(m.catalog.deltaNRkS0FatTable[1], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.deltaNRkS0FatTable[2], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.deltaNRkS0FatTable[3], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.deltaNRkS0FatTable[4], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.deltaNRkS0FatTable[5], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.deltaNRkS0FatTable[6], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.deltaNRkS0FatTable[7], {{1, 0}, {5, 0}, {10, 0}}),
    // etaFatConcreteTable
    ROW(m.catalog.etaFatConcreteTable[1], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.etaFatConcreteTable[2], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.etaFatConcreteTable[3], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.etaFatConcreteTable[4], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.etaFatConcreteTable[5], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.etaFatConcreteTable[6], {{1, 0}, {5, 0}, {10, 0}}),
    ROW(m.catalog.interactionExponentLoadByCase[1], {{1, 2}, {5, 2}, {10, 2}}),
    ROW(m.catalog.interactionExponentLoadByCase[2], {{1, 2}, {5, 2}, {10, 2}}),
    ROW(m.catalog.interactionExponentLoadByCase[3], {{1, 2}, {5, 2}, {10, 2}}),
    ROW(m.catalog.interactionExponentLoadByCase[4], {{1, 2}, {5, 2}, {10, 2}}),
    ROW(m.catalog.interactionExponentAnchorByCase[1], {{1, 2}, {5, 2}, {10, 2}}),
    ROW(m.catalog.interactionExponentAnchorByCase[2], {{1, 2}, {5, 2}, {10, 2}}),
    ROW(m.catalog.interactionExponentAnchorByCase[3], {{1, 2}, {5, 2}, {10, 2}}),
    ROW(m.catalog.interactionExponentAnchorByCase[4], {{1, 2}, {5, 2}, {10, 2}}),
    // k12ByCase
    ROW(m.catalog.k12ByCase[1], {{1, 6.1}, {5, 7.5}, {10, 7.5}}),
    ROW(m.catalog.k12ByCase[2], {{1, 8.5}, {5, 10.5}, {10, 10.5}}),
    ROW(m.catalog.k12ByCase[3], {{1, 5.1}, {5, 7}, {10, 7.5}}),
    ROW(m.catalog.k12ByCase[4], {{1, 7.1}, {5, 9.8}, {10, 10.5}}),
    ROW(m.catalog.k12ByCase[5], {{1, 6.1}, {5, 7.5}, {10, 7.5}}),
    ROW(m.catalog.k12ByCase[6], {{1, 8.5}, {5, 10.5}, {10, 10.5}}),
    ROW(m.catalog.k12ByCase[7], {{1, 5.1}, {5, 7}, {10, 7.5}}),
    ROW(m.catalog.k12ByCase[8], {{1, 7.1}, {5, 9.8}, {10, 10.5}}),
    // boltNRkSTable
    ROW(m.catalog.boltNRkSTable[1][1], {{1, 27.9}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[1][2], {{1, 36.5}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[1][3], {{1, 43.2}, {5, 63.2}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[1][4], {{1, 0}, {5, 95.3}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[1][5], {{1, 0}, {5, 165.7}, {6, 117.1}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[1][6], {{1, 0}, {5, 0}, {6, 214.9}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[1][7], {{1, 0}, {5, 0}, {6, 324.1}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[2][1], {{1, 25.6}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[2][2], {{1, 30}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[2][3], {{1, 49.7}, {5, 43.5}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[2][4], {{1, 0}, {5, 93.4}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[2][5], {{1, 0}, {5, 120.3}, {6, 128.9}, {10, 0}}),
    ROW(m.catalog.boltNRkSTable[2][6], {{1, 0}, {5, 0}, {6, 171.2}, {10, 0}}),
    // boltVRkSTable
    ROW(m.catalog.boltVRkSTable[1][1], {{1, 14.6}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[1][2], {{1, 23.2}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[1][3], {{1, 33.7}, {5, 33.7}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[1][4], {{1, 0}, {5, 62.8}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[1][5], {{1, 0}, {5, 98}, {6, 98}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[1][6], {{1, 0}, {5, 0}, {6, 141.2}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[1][7], {{1, 0}, {5, 0}, {6, 224.4}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[2][1], {{1, 15.4}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[2][2], {{1, 24.4}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[2][3], {{1, 35.4}, {5, 35.4}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[2][4], {{1, 0}, {5, 65.9}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[2][5], {{1, 0}, {5, 102.9}, {6, 102.9}, {10, 0}}),
    ROW(m.catalog.boltVRkSTable[2][6], {{1, 0}, {5, 0}, {6, 148.3}, {10, 0}}),
    // boltM0RkSTable
    ROW(m.catalog.boltM0RkSTable[1][1], {{1, 30}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[1][2], {{1, 59.8}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[1][3], {{1, 104.8}, {5, 104.8}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[1][4], {{1, 0}, {5, 266.4}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[1][5], {{1, 0}, {5, 519.3}, {6, 519}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[1][6], {{1, 0}, {5, 0}, {6, 897.6}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[1][7], {{1, 0}, {5, 0}, {6, 1799}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[2][1], {{1, 26.2}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[2][2], {{1, 53.2}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[2][3], {{1, 91.7}, {5, 91.7}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[2][4], {{1, 0}, {5, 233.1}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[2][5], {{1, 0}, {5, 454.4}, {6, 454.4}, {10, 0}}),
    ROW(m.catalog.boltM0RkSTable[2][6], {{1, 0}, {5, 0}, {6, 785.8}, {10, 0}}),
    // boltLeverArmTable
    ROW(m.catalog.boltLeverArmTable[1][1], {{1, 17}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[1][2], {{1, 18.3}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[1][3], {{1, 19.7}, {5, 29.7}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[1][4], {{1, 0}, {5, 31.7}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[1][5], {{1, 0}, {5, 34.1}, {6, 42.7}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[1][6], {{1, 0}, {5, 0}, {6, 45}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[1][7], {{1, 0}, {5, 0}, {6, 49}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[2][1], {{1, 18.3}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[2][2], {{1, 20.7}, {5, 0}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[2][3], {{1, 20.3}, {5, 26}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[2][4], {{1, 0}, {5, 29}, {6, 0}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[2][5], {{1, 0}, {5, 34}, {6, 42.7}, {10, 0}}),
    ROW(m.catalog.boltLeverArmTable[2][6], {{1, 0}, {5, 0}, {6, 43.7}, {10, 0}}),
};
// clang-format on

class ProductValues : public ::testing::Test {
protected:
    // Each test gets its own document, reset once, so no test depends on the order in which they
    // run. The second argument is null throughout these tests.
    void SetUp() override { InitialiseProjectData(model, nullptr); }
    Document model;
};

// Walks kValueRows and compares the listed profiles only; profiles between them are not checked
// here. The zeros in the list are expectations too: boltNRkSTable[1][1] must be 27.9 at profile 1
// and 0 at profiles 5, 6 and 10, so a value that slipped into a neighbouring profile's slot is
// noticed when that slot is listed.
TEST_F(ProductValues, TableRowsMatchTheCatalogue) {
    for (const ValueRow& r : kValueRows) {
        // Refers to the row inside the fixture's document, which lives until the test ends.
        const PerProfile& row = r.row(model);
        // Profiles count from 1, so a number in slot 0 would mean that the row was filled one
        // place too early.
        EXPECT_EQ(row[0], 0.0f) << r.name << ": slot 0 stays empty";
        for (const auto& [p, expected] : r.cells) {
            // Gives row and profile, for example "m.catalog.k8PerProfile p5", since one assertion
            // serves the whole list.
            SCOPED_TRACE(::testing::Message() << r.name << " p" << p);
            // Allows a few units in the last place, which absorbs the rounding of decimals such as
            // 27.9. Against an expected 0 that leaves practically no tolerance.
            EXPECT_FLOAT_EQ(row[p], expected);
        }
    }
}

// Fire c_min is derived from h_ef: one-sided 2 h_ef, several sides 2 h_ef but at least 300.
TEST_F(ProductValues, FireMinimumEdgeDistanceFromHef) {
    // The results are written out by hand instead of being computed with the same formula as the
    // code under test. All ten profiles are listed because the floor of 300 takes effect below an
    // h_ef of 150: profile 9 with 156 gives 312 for both cases, whereas profile 4 with 94 gives
    // 188 for one side and is raised to 300 for several.
    struct Case {
        int p;
        float hef, oneSided, multiSided;
    };
    const Case cases[] = {
        {1, 45, 90, 300},                                          // 2*45 = 90 < 300
        {2, 76, 152, 300},                                         // 152 < 300
        {3, 79, 158, 300},  {4, 94, 188, 300}, {5, 155, 310, 310}, // 2*155 = 310 > 300
        {6, 179, 358, 358}, {7, 76, 152, 300}, {8, 94, 188, 300},  {9, 156, 312, 312}, {10, 179, 358, 358},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        // The input is checked before the two derived values, so a failure shows whether h_ef
        // itself is off or only what was made from it.
        EXPECT_FLOAT_EQ(model.design.calc.hefPerProfile[c.p], c.hef);
        EXPECT_FLOAT_EQ(model.catalog.cMinFireOneSidedPerProfile[c.p], c.oneSided);
        EXPECT_FLOAT_EQ(model.catalog.cMinFireMultiSidedPerProfile[c.p], c.multiSided);
    }
}

TEST_F(ProductValues, ConcreteClasses) {
    // The cube strength comes before f_ck here, the reverse of the class name: C30/37 is entered
    // as {5, 37, 30, ...}. Swapping the two would still compile, as both are floats.
    struct Case {
        int c;
        float fckCube, fck, fbdGood, fbdPoor, psiC, ecm;
    };
    // A sample of the classes with both ends included, 1 and 15. In these rows psiC equals 0.05
    // times f_ck with an upper limit of 3: 12 gives 0.6 and 55 gives 2.75, while 80 would give 4
    // and is held at 3. A change to that limit shows up first in classes 13 to 15.
    const Case cases[] = {
        {1, 15, 12, 1.6f, 1.1f, 0.6f, 27000},   // C12/15
        {5, 37, 30, 3, 2.1f, 1.5f, 33000},      // C30/37
        {8, 55, 45, 4, 2.8f, 2.25f, 36000},     // C45/55
        {10, 67, 55, 4.4f, 3.1f, 2.75f, 38000}, // C55/67
        {13, 95, 80, 4.6f, 3.3f, 3, 42000},     // C80/95
        {14, 105, 90, 4.6f, 3.4f, 3, 44000},    // C90/105
        // C100/115: upper end of the interpolation; E_cm set to 45000 rather than left 0, since
        // the bracket analysis reads it.
        {15, 115, 100, 4.6f, 3.4f, 3, 45000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_FLOAT_EQ(model.catalog.fckCubeByClass[c.c], c.fckCube);
        EXPECT_FLOAT_EQ(model.catalog.fckByClass[c.c], c.fck);
        EXPECT_FLOAT_EQ(model.catalog.fbdGoodByClass[c.c], c.fbdGood);
        EXPECT_FLOAT_EQ(model.catalog.fbdPoorByClass[c.c], c.fbdPoor);
        EXPECT_FLOAT_EQ(model.catalog.psiCByClass[c.c], c.psiC);
        EXPECT_FLOAT_EQ(model.catalog.ecmByClass[c.c], c.ecm);
    }
    // Concrete classes also count from 1, so slot 0 must stay untouched.
    EXPECT_EQ(model.catalog.ecmByClass[0], 0.0f);
}

// Type 2 for galvanised M8..M16, type 1 for galvanised M20..M30 and every stainless bolt, 0 where
// the tension table has no value.
TEST_F(ProductValues, BoltTypeFollowsGradeSizeAndAvailability) {
    // The order g, m, p is the index order of boltTypeTable. In this table g = 1 is galvanised and
    // g = 2 stainless, and m runs over the bolt sizes with 1 for M8 and 7 for M30.
    struct Case {
        int g, m, p, type;
    };
    // The entries sit on both sides of each rule. {1, 4, 2, 2} is a galvanised M16 and gives type
    // 2, while {1, 5, 4, 1} is the next size up and gives type 1. {1, 4, 1, 0} is the same M16 in
    // profile 1, where boltNRkSTable[1][4] is 0, so no type is assigned. {2, 7, 6, 0} covers the
    // stainless M30, which has no tension value even in the profile that takes the galvanised one.
    const Case cases[] = {
        {1, 1, 1, 2}, {1, 1, 2, 0}, {1, 3, 9, 2}, {1, 4, 2, 2}, {1, 4, 1, 0},
        {1, 5, 4, 1}, {1, 6, 6, 1}, {1, 7, 6, 1}, {1, 7, 5, 0}, {2, 1, 1, 1},
        {2, 4, 7, 1}, {2, 5, 9, 1}, {2, 6, 6, 1}, {2, 7, 6, 0}, {1, 3, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.catalog.boltTypeTable[c.g][c.m][c.p], c.type) << c.g << "," << c.m << "," << c.p;
    // Grades 3, 4 and sizes 8, 9 exist and stay empty.
    EXPECT_EQ(model.catalog.boltNRkSTable[3][3][1], 0.0f);
    EXPECT_EQ(model.catalog.boltNRkSTable[1][8][1], 0.0f);
    EXPECT_EQ(model.catalog.boltNRkSTable[2][7][6], 0.0f); // no stainless M30
}

TEST_F(ProductValues, PartialAndFixedFactors) {
    const Document& m = model;
    // Each pair is the value read from the document, then the expected one. Factors that exist
    // both in design.calc and as a default in the catalogue are listed twice, because after a
    // reset the active factor has to equal its default.
    const std::pair<float, float> scalars[] = {
        {m.design.calc.gammaMsCa, 1.8f},
        {m.catalog.gammaMsCaDefault, 1.8f},
        {m.design.calc.gammaMsL, 1.8f},
        {m.catalog.gammaMsLDefault, 1.8f},
        {m.catalog.gammaMsADefault, 1.8f},
        {m.catalog.gammaMsAnchorCenTs, 1.8f},
        {m.catalog.gammaMsAnchorTr047Stainless, 1.8f},
        {m.catalog.gammaMsAnchorPlusGalvanised, 1.8f},
        {m.catalog.gammaMsFlex, 1.15f},
        {m.catalog.gammaMc, 1.5f},
        {m.catalog.gammaMcBond, 1.0f},
        {m.catalog.gammaMsRe, 1.15f},
        {m.catalog.gammaMsFat, 1.35f},
        {m.catalog.gammaMcFat, 1.5f},
        {m.catalog.gammaMsFire, 1.0f},
        {m.catalog.gammaMsFireZ4122Bolts, 1.0f},
        {m.catalog.k8CenTs, 2.0f},
        {m.catalog.k5Cracked, 8.7f},
        {m.catalog.k5Uncracked, 12.2f},
        {m.catalog.fykChannel, 275},
        {m.catalog.gammaMsAnchorTr047GalvanisedPerProfile[1], 1.8f},
        {m.catalog.gammaMsAnchorTr047GalvanisedPerProfile[10], 1.8f},
    };
    // The message has only a position, counted from 0: "entry 8" is gammaMsFlex. Inserting a pair
    // moves the numbers of those after it.
    for (std::size_t i = 0; i < std::size(scalars); ++i)
        EXPECT_FLOAT_EQ(scalars[i].first, scalars[i].second) << "entry " << i;

    // Elements 1..4 = 4.6, 8.8, A4-50, A4-70.
    const float tension[] = {2.0f, 1.5f, 2.86f, 1.87f};
    // Same order of elements as tension, so index g - 1 applies to both arrays: g = 2, which is
    // 8.8, expects 1.5 in tension and 1.25 in shear.
    const float shear[] = {1.67f, 1.25f, 2.38f, 1.56f};
    // Here g runs over the four strength grades, not over galvanised and stainless as in the bolt
    // type table. Each grade is compared four times, as active factor and as default, for tension
    // and for shear; a reset that filled only the defaults would fail on the design.calc lines.
    for (int g = 1; g <= 4; ++g) {
        SCOPED_TRACE(g);
        EXPECT_FLOAT_EQ(m.design.calc.gammaMsBoltTensionByGrade[g], tension[g - 1]);
        EXPECT_FLOAT_EQ(m.catalog.gammaMsBoltTensionDefaultByGrade[g], tension[g - 1]);
        EXPECT_FLOAT_EQ(m.design.calc.gammaMsBoltShearByGrade[g], shear[g - 1]);
        EXPECT_FLOAT_EQ(m.catalog.gammaMsBoltShearDefaultByGrade[g], shear[g - 1]);
    }
}

// These tables are indexed by material, then by class 1 to 7, with material 1 galvanised and 2
// stainless. They belong to one profile, so they have no profile index and cannot be listed in
// kValueRows.
TEST_F(ProductValues, FatigueTablesOfThePlusProfile3) {
    const float galvanised[] = {8.2f, 2.7f, 1.2f, 1.1f, 1.1f, 1.1f, 1.1f};
    const float stainless[] = {12, 4.2f, 1.8f, 1.7f, 1.6f, 1.6f, 1.6f};
    // The expected arrays start at 0, hence c - 1: class 2 reads galvanised[1] = 2.7 and
    // stainless[1] = 4.2.
    for (int c = 1; c <= 7; ++c) {
        SCOPED_TRACE(c);
        EXPECT_FLOAT_EQ(model.catalog.deltaNRkS0FatPlusProfile3ByMaterial[1][c], galvanised[c - 1]);
        EXPECT_FLOAT_EQ(model.catalog.deltaNRkS0FatPlusProfile3ByMaterial[2][c], stainless[c - 1]);
    }
    // Classes 4 and 6 of the table lie between the rows checked at p1/p5/p10 (all zero there).
    EXPECT_FLOAT_EQ(model.catalog.deltaNRkS0FatTable[4][8], 4.7f);
    EXPECT_FLOAT_EQ(model.catalog.deltaNRkS0FatTable[7][9], 7);
    EXPECT_FLOAT_EQ(model.catalog.etaFatConcreteTable[4][3], 0.582f);
    EXPECT_FLOAT_EQ(model.catalog.etaFatConcreteTable[6][9], 0.5f);
}

// Covers the one channel that is not among the numbered profiles, so its values are single fields
// or tables by material and bolt size. The last loop goes back to the numbered profiles for the
// lip resistance used with serrated bolts.
TEST_F(ProductValues, Z4122ChannelAndSerratedBolts) {
    EXPECT_FLOAT_EQ(model.catalog.z4122BCh, 41);
    EXPECT_FLOAT_EQ(model.catalog.z4122HCh, 22);
    EXPECT_FLOAT_EQ(model.catalog.z4122Hef, 70);
    EXPECT_FLOAT_EQ(model.catalog.z4122CMin, 50);
    // The values are assigned by position, so they have to follow the field order of
    // Z4122MaterialValues. Fields of the same type that change places there would still compile
    // and leave these numbers in the wrong fields.
    const Z4122MaterialValues galvanised{25.1f, 13.1f, 13.1f, 82,  22.6f, 25.1f, 13.1f,
                                         13.1f, 15.0f, 7.8f,  484, 1.71f, 1.5f,  1.25f};
    const Z4122MaterialValues stainless{30.1f, 21.2f, 21.2f, 82,  22.6f, 30.1f, 21.2f,
                                        21.2f, 18.1f, 12.7f, 344, 1.42f, 1.87f, 1.56f};
    // Compares all values of a material at once. A failure reports only that the two differ, not
    // which value does; to find it, compare the fields one by one. Index 1 is galvanised and 2
    // stainless, as in the fatigue tables.
    EXPECT_TRUE(model.catalog.z4122ByMaterial[1] == galvanised);
    EXPECT_TRUE(model.catalog.z4122ByMaterial[2] == stainless);
    EXPECT_FLOAT_EQ(model.catalog.z4122K1Uncracked, 11.05f);
    EXPECT_FLOAT_EQ(model.catalog.z4122K1Cracked, 7.74f);
    EXPECT_FLOAT_EQ(model.catalog.z4122K12Uncracked, 6.3f);
    EXPECT_FLOAT_EQ(model.catalog.z4122K12Cracked, 4.5f);
    EXPECT_FLOAT_EQ(model.catalog.z4122GammaMsCa, 1.8f);

    // By bolt size m = 1..4: only M12 (3) and M16 (4) carry values.
    struct Case {
        const char* name;
        // Binds straight to the array in the fixture's document without a copy. The size is part
        // of the type: 5 slots give indexes 0 to 4, and a table of another size would not compile
        // here.
        const std::array<float, 5>& table;
        float m12, m16;
    };
    const Case cases[] = {
        {"NRkS galv", model.catalog.serratedBoltNRkSGalvanised, 67.4f, 77.9f},
        {"NRkS st", model.catalog.serratedBoltNRkSStainless, 59, 119.9f},
        {"VRkS galv", model.catalog.serratedBoltVRkSGalvanised, 33.7f, 62.8f},
        {"VRkS st", model.catalog.serratedBoltVRkSStainless, 35.4f, 65.9f},
        {"M0RkS galv", model.catalog.serratedBoltM0RkSGalvanised, 140.8f, 153.9f},
        {"M0RkS st", model.catalog.serratedBoltM0RkSStainless, 141.9f, 249.1f},
        {"lever galv", model.catalog.serratedBoltLeverArmGalvanised, 21.5f, 23.5f},
        {"lever st", model.catalog.serratedBoltLeverArmStainless, 21.5f, 23.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sizes 1 and 2 must be exactly 0, so a table filled one or two places too early is caught
        // here as well as by the two value checks below.
        EXPECT_EQ(c.table[1], 0.0f);
        EXPECT_EQ(c.table[2], 0.0f);
        EXPECT_FLOAT_EQ(c.table[3], c.m12);
        EXPECT_FLOAT_EQ(c.table[4], c.m16);
    }

    // Under fire by class d; the shear tables repeat the tension numbers.
    struct FireCase {
        // Four numbers per class are enough for eight comparisons, because each is used once for
        // tension and once for shear.
        int d;
        float galvM12, galvM16, stM12, stM16;
    };
    // Resistance falls from class 1 to class 4, for instance from 2.26 to 1.13 for galvanised M12.
    // The first entry expects 2.26 at [1][3] in both galvanised tables, where the first index is
    // the class and the second the bolt size.
    const FireCase fire[] = {{1, 2.26f, 4.02f, 3.39f, 6.03f},
                             {2, 1.69f, 3.01f, 2.82f, 5.02f},
                             {3, 1.47f, 2.61f, 2.26f, 4.02f},
                             {4, 1.13f, 2.01f, 1.81f, 3.21f}};
    for (const FireCase& f : fire) {
        SCOPED_TRACE(f.d);
        EXPECT_FLOAT_EQ(model.catalog.serratedBoltNRkSFireGalvanised[f.d][3], f.galvM12);
        EXPECT_FLOAT_EQ(model.catalog.serratedBoltNRkSFireGalvanised[f.d][4], f.galvM16);
        EXPECT_FLOAT_EQ(model.catalog.serratedBoltNRkSFireStainless[f.d][3], f.stM12);
        EXPECT_FLOAT_EQ(model.catalog.serratedBoltNRkSFireStainless[f.d][4], f.stM16);
        // If shear ever gets numbers of its own, FireCase needs separate fields for it; until then
        // a change to one table alone fails here.
        EXPECT_FLOAT_EQ(model.catalog.serratedBoltVRkSFireGalvanised[f.d][3], f.galvM12);
        EXPECT_FLOAT_EQ(model.catalog.serratedBoltVRkSFireGalvanised[f.d][4], f.galvM16);
        EXPECT_FLOAT_EQ(model.catalog.serratedBoltVRkSFireStainless[f.d][3], f.stM12);
        EXPECT_FLOAT_EQ(model.catalog.serratedBoltVRkSFireStainless[f.d][4], f.stM16);
        // Samples of the slots that stay empty: size 1 in a tension table and size 2 in a shear
        // table, for each class.
        EXPECT_EQ(model.catalog.serratedBoltNRkSFireGalvanised[f.d][1], 0.0f);
        EXPECT_EQ(model.catalog.serratedBoltVRkSFireStainless[f.d][2], 0.0f);
    }

    // Lips under shear along the channel: profiles 7..9 hold 25.2 / 37.8, the others 1 / 1.
    for (int p = 1; p <= 10; ++p) {
        // The 1 for the other profiles is a stored value, not an empty slot, so a row left at 0
        // fails too. Profile 8 expects 25.2 and 37.8, while profiles 6 and 10, just outside the
        // range, expect 1 and 1. These values are read from design.calc, not from the catalogue.
        const bool serrated = p >= 7 && p <= 9;
        EXPECT_FLOAT_EQ(model.design.calc.vRkSLXSerrated[p][1], serrated ? 25.2f : 1.0f) << p;
        EXPECT_FLOAT_EQ(model.design.calc.vRkSLXSerrated[p][2], serrated ? 37.8f : 1.0f) << p;
    }
}

} // namespace
