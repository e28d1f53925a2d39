#include <gtest/gtest.h>

#include "model/ProjectModel.h"

// A fresh model is all zero / empty and every array keeps the 1-based shapes.
TEST(ProjectModel, StartsZeroWithOneBasedShapes) {
    ProjectModel m;
    EXPECT_EQ(m.profileIndex, 0);
    EXPECT_EQ(m.channelLength, 0.0f);
    EXPECT_TRUE(m.projectFilePath.empty());
    EXPECT_EQ(m.anchorCountPerProfile.size(), 11u);
    EXPECT_EQ(m.loadX.size(), 51u);
    EXPECT_EQ(m.bracketBoltX.size(), 51u);
    EXPECT_EQ(m.loadNEdPerProfile.size(), 11u);
    EXPECT_EQ(m.loadNEdPerProfile[10].size(), 51u);
    EXPECT_GE(m.profileTable[10].size(), 21u);
    EXPECT_GE(m.boltDimensionTable[7].size(), 12u);
    EXPECT_GE(m.boltHeadTable[5].size(), 13u);
    EXPECT_EQ(m.loadNEdPerProfile[10][50], 0.0f);
}
