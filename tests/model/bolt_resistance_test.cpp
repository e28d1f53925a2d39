#include <gtest/gtest.h>

#include "model/BoltResistance.h"
#include "model/Document.h"
#include "model/InitialState.h"

#include <memory>

namespace {

class BoltSelection : public ::testing::Test {
protected:
    void SetUp() override { InitialiseProjectData(*m, nullptr); }
    ProductCatalog catalog = StartCatalog(); // the fixture's own: a test marks its tables
    std::unique_ptr<Document> m = std::make_unique<Document>(catalog);
};

// Each table the selection may read gets a value of its own, so the value returned names its source.
TEST_F(BoltSelection, ReadsTheTableTheChannelAndFireStateSelect) {
    struct Case {
        const char* name;
        int z4122, fire, material, grade, fireClass, p, size;
        float nRkS;
    };
    // Sources: grade table 100 + grade*10 + size, fire per profile 300 + p, serrated galvanised /
    // stainless 400 + size / 500 + size, serrated fire galvanised / stainless 600 / 700 + 10*d + size.
    const Case cases[] = {
        {"grade 1 table", 0, 0, 1, 1, 1, 1, 3, 113},
        {"grade 2 table", 0, 0, 2, 2, 1, 5, 4, 124},
        {"Z41/22 galvanised", 1, 0, 1, 1, 1, 3, 3, 403},
        {"Z41/22 stainless", 1, 0, 2, 2, 1, 3, 4, 504},
        {"Z41/22 channel is profile 3 only", 1, 0, 1, 1, 1, 5, 3, 113},
        {"Z41/22 holds M8..M16 only", 1, 0, 1, 1, 1, 3, 5, 0},
        {"fire, profile value", 0, 1, 1, 1, 2, 4, 5, 304},
        {"fire Z41/22 galvanised class 2", 1, 1, 1, 1, 2, 3, 3, 623},
        {"fire Z41/22 stainless class 3", 1, 1, 2, 1, 3, 3, 4, 734},
        {"fire class outside 1..3 reads row 4", 1, 1, 1, 1, 0, 3, 4, 644},
        {"no valid bolt", 0, 0, 1, 1, 1, 1, 0, 0},
        {"size beyond M30", 0, 0, 1, 1, 1, 1, 8, 0},
    };
    Document& s = *m;
    for (int g = 1; g <= 2; ++g)
        for (int k = 1; k <= kBoltSizeCount; ++k)
            for (int p = 1; p <= kProfileCount; ++p)
                catalog.boltNRkSTable[g][k][p] = 100.0f + 10.0f * g + k;
    for (int p = 1; p <= kProfileCount; ++p)
        s.design.calc.boltNRkSFirePerProfile[p] = 300.0f + p;
    for (int k = 1; k <= 4; ++k) {
        catalog.serratedBoltNRkSGalvanised[k] = 400.0f + k;
        catalog.serratedBoltNRkSStainless[k] = 500.0f + k;
        for (int d = 1; d <= 4; ++d) {
            catalog.serratedBoltNRkSFireGalvanised[d][k] = 600.0f + 10.0f * d + k;
            catalog.serratedBoltNRkSFireStainless[d][k] = 700.0f + 10.0f * d + k;
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.input.z4122ChannelEnabled = c.z4122;
        s.input.fireDesignEnabled = c.fire;
        s.input.channelMaterial = c.material;
        s.input.boltGrade = c.grade;
        s.input.fireResistanceClass = c.fireClass;
        EXPECT_EQ(IsZ4122Profile(s.input, c.p), c.z4122 == 1 && c.p == 3);
        EXPECT_FLOAT_EQ(LookUpBolt(s, c.p, c.size).nRkS, c.nRkS);
    }
}

// No bolt value of the product tables is stored with an offset: every one lies below 1000 and is
// the resistance as the checks use it.
TEST_F(BoltSelection, NoStoredBoltValueReachesOneThousand) {
    const Document& s = *m;
    for (int g = 0; g < 5; ++g)
        for (int k = 0; k < 10; ++k)
            for (int p = 0; p <= kProfileCount; ++p) {
                SCOPED_TRACE(::testing::Message() << g << "," << k << "," << p);
                EXPECT_LT(s.catalog.boltNRkSTable[g][k][p], 1000.0f);
                EXPECT_LT(s.catalog.boltVRkSTable[g][k][p], 1000.0f);
            }
    for (const PerProfile& row : s.catalog.steelResistanceFireByClass)
        for (float v : row)
            EXPECT_LT(v, 1000.0f);
    for (int k = 0; k < 5; ++k) {
        EXPECT_LT(s.catalog.serratedBoltNRkSGalvanised[k], 1000.0f);
        EXPECT_LT(s.catalog.serratedBoltNRkSStainless[k], 1000.0f);
        for (int d = 0; d < 5; ++d) {
            EXPECT_LT(s.catalog.serratedBoltNRkSFireGalvanised[d][k], 1000.0f);
            EXPECT_LT(s.catalog.serratedBoltNRkSFireStainless[d][k], 1000.0f);
        }
    }
}

} // namespace
