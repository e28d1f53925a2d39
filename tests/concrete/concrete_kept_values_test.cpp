#include "ConcreteTestSupport.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The concrete checks keep what follows from the profile and its fixed edges from one call to the
// next (a scan's steps share it). A check after another one must give what it gives after an
// unrelated one: each case changes one input of the kept values and verifies the changed position
// once right after the base position and once after a position that shares nothing with it.
namespace {

struct KeptInputCase {
    const char* name;
    int designRule;
    std::function<void(Document&)> change;
};

// 28/15 on 650 mm with five anchors, every edge near enough to be checked, shear along the channel
// too.
void SetUpKeptBase(Document& m, int designRule) {
    m.input.designRule = designRule;
    m.input.channelLength = 650;
    m.input.anchorCountPerProfile[1] = m.input.anchorCountPerProfile[2] = 5;
    m.design.results.loadComponentCase = 1;
    SetEdges(m, {{1, 1, 1, 1}, {100, 120, 60, 80}});
}

// Lays out the anchors of calcProfile and verifies both concrete parts under one set of forces.
void VerifyKeptPosition(Document& m) {
    const int n = m.input.anchorCountPerProfile[m.design.results.calcProfile];
    LayOutAnchors(m, n);
    std::vector<float> tension;
    std::vector<float> shear;
    for (int i = 1; i <= n; ++i) {
        tension.push_back(1.0f + 0.5f * static_cast<float>(i % 3));
        shear.push_back(0.4f + 0.3f * static_cast<float>(i % 4));
    }
    SetAnchorForces(m, tension, shear, 0.2f);
    VerifyConcrete(m);
}

std::unique_ptr<Document> KeptPosition(int designRule, const std::function<void(Document&)>& change) {
    auto m = NewConcreteModel();
    SetUpKeptBase(*m, designRule);
    if (change) change(*m);
    return m;
}

// A position that shares no kept input with the others: three anchors on 150 mm, no edges.
void VerifyUnrelatedPosition() {
    auto m = NewConcreteModel();
    m->input.anchorCountPerProfile[1] = 3;
    VerifyKeptPosition(*m);
}

const KeptInputCase kCases[] = {
    {"C11Distance", 1, [](Document& m) { m.input.edgeDistanceC11 = 90; }},
    {"C12Distance", 1, [](Document& m) { m.input.edgeDistanceC12 = 110; }},
    {"C21Distance", 1, [](Document& m) { m.input.edgeDistanceC21 = 70; }},
    {"C22Distance", 1, [](Document& m) { m.input.edgeDistanceC22 = 90; }},
    {"C11Absent", 1, [](Document& m) { m.input.edgeC11Present = 0; }},
    {"C12Absent", 1, [](Document& m) { m.input.edgeC12Present = 0; }},
    {"C21Absent", 1, [](Document& m) { m.input.edgeC21Present = 0; }},
    {"C22Absent", 1, [](Document& m) { m.input.edgeC22Present = 0; }},
    {"AnchorCount", 1, [](Document& m) { m.input.anchorCountPerProfile[1] = 4; }},
    {"ChannelLength", 1, [](Document& m) { m.input.channelLength = 600; }},
    {"Profile", 1, [](Document& m) { m.design.results.calcProfile = 2; }},
    {"ConcreteStrengthTr047", 1,
     [](Document& m) {
         m.input.fck = 40;
         m.input.fckCube = 50;
     }},
    {"ConcreteStrengthCenTs", 0,
     [](Document& m) {
         m.input.fck = 40;
         m.input.fckCube = 50;
     }},
    {"DesignRule", 0, [](Document& m) { m.input.designRule = 1; }},
    {"EdgeReinforcementCenTs", 0, [](Document& m) { m.input.edgeReinforcementKind = 2; }},
};

void PrintTo(const KeptInputCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptConcreteValues : public ::testing::TestWithParam<KeptInputCase> {};

TEST_P(KeptConcreteValues, FollowEveryInputTheyDependOn) {
    const KeptInputCase& c = GetParam();
    auto base = KeptPosition(c.designRule, nullptr);
    VerifyKeptPosition(*base);
    auto afterBase = KeptPosition(c.designRule, c.change);
    VerifyKeptPosition(*afterBase);

    VerifyUnrelatedPosition();
    auto afterUnrelated = KeptPosition(c.designRule, c.change);
    VerifyKeptPosition(*afterUnrelated);

    // The change matters to the concrete checks, and the changed position gives the same results
    // after either.
    EXPECT_FALSE(base->design.results == afterBase->design.results);
    EXPECT_TRUE(afterBase->design.results == afterUnrelated->design.results);
    const int p = afterBase->design.results.calcProfile;
    for (int i = 1; i <= afterBase->input.anchorCountPerProfile[p]; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(afterBase->design.results.psiChCNPerAnchor[i][p],
                  afterUnrelated->design.results.psiChCNPerAnchor[i][p]);
        for (int e = 1; e <= 3; ++e)
            EXPECT_EQ(afterBase->design.results.betaV7yPerAnchor[i][e][p],
                      afterUnrelated->design.results.betaV7yPerAnchor[i][e][p]);
        EXPECT_EQ(afterBase->design.results.psiChCVC21PerAnchor[i][p],
                  afterUnrelated->design.results.psiChCVC21PerAnchor[i][p]);
        EXPECT_EQ(afterBase->design.results.psiChCVC22PerAnchor[i][p],
                  afterUnrelated->design.results.psiChCVC22PerAnchor[i][p]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptConcreteValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
