// The pass loop of the neutral-axis iteration: convergence test, reference bolt, averaging, the end
// after pass 17 and the intercepts that go back.
#include <gtest/gtest.h>

#include <vector>

#include "bracket/BracketSection.h"

using namespace bracket;

namespace {

// Starting state: a case-3 pattern of corner stresses (corner 3 alone compressed) and two bolts.
IterationState Start(double nb1, double nb2) {
    IterationState st;
    st.sig = {3, 5, -1, 1};
    st.sigPrev = st.sig;
    st.Nb[1] = nb1;
    st.Nb[2] = nb2;
    return st;
}

} // namespace

TEST(IterationPasses, EndsAfterPassOneWhenTheForcesAreReproduced) {
    // The new reference force differs by 0.005 % (<= 0.01 %): one pass.
    IterationState st = Start(1000, 400);
    int calls = 0;
    RunIterationPasses(st, 2, 300, 200, [&](const ZoneClassification& z, IterationState& s) {
        ++calls;
        EXPECT_EQ(z.Fall, 3);
        s.sig = {2, 4, -2, 0}; // a different zone: the intercepts returned must still be of case 3
        s.NbFinal[1] = 1000.05;
        s.NbFinal[2] = 400;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(st.passes, 1);
    EXPECT_TRUE(st.converged);
    EXPECT_DOUBLE_EQ(st.NbFinal[1], 1000.05);
    // Intercepts of the classified zone (sig3 -1, sig1 3 -> y_L = 50; sig3 -1, sig4 1 -> x_B = 150),
    // not of the zero line of the final stresses.
    EXPECT_FLOAT_EQ(st.outline[2], 50.0f);
    EXPECT_FLOAT_EQ(st.outline[8], 150.0f);
    EXPECT_FLOAT_EQ(st.outline[6], 0.0f);
    EXPECT_DOUBLE_EQ(st.sig.sig3, -2); // no averaging before pass 11
}

TEST(IterationPasses, ConvergenceLimitIsInclusive) {
    struct Case {
        double before, after;
        int passes;
    };
    // |(before - after) * 100 / after|: 0.009 % ends, 0.011 % goes on (and then ends in pass 2,
    // where the evaluator repeats its forces).
    const Case cases[] = {{1000.09, 1000, 1}, {1000.11, 1000, 2}, {-1000.09, -1000, 1}, {999.89, 1000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        IterationState st = Start(c.before, 0);
        RunIterationPasses(st, 2, 300, 200, [&](const ZoneClassification&, IterationState& s) {
            s.NbFinal[1] = c.after;
            s.NbFinal[2] = 0;
        });
        EXPECT_EQ(st.passes, c.passes);
        EXPECT_TRUE(st.converged);
    }
}

TEST(IterationPasses, ReferenceBoltIsTheFirstOnEqualMagnitudes) {
    // |Nb[2]| = |Nb[1]|: bolt 1 is the reference; its force is reproduced, so one pass although bolt
    // 2 changes a lot. Were bolt 2 the reference the iteration would go on.
    IterationState st = Start(-100, 100);
    RunIterationPasses(st, 2, 300, 200, [&](const ZoneClassification&, IterationState& s) {
        s.NbFinal[1] = -100;
        s.NbFinal[2] = 300;
    });
    EXPECT_EQ(st.passes, 1);

    // |Nb[2]| > |Nb[1]|: bolt 2 decides.
    IterationState st2 = Start(-100, 101);
    RunIterationPasses(st2, 2, 300, 200, [&](const ZoneClassification&, IterationState& s) {
        s.NbFinal[1] = -100;
        s.NbFinal[2] = 300;
    });
    EXPECT_EQ(st2.passes, 2);
}

TEST(IterationPasses, ZeroReferenceForce) {
    // Previous and new force 0: settled. New force 0 after a non-zero one: no relative change can be
    // formed, go on (the next pass reproduces 0 and ends).
    IterationState a = Start(0, 0);
    RunIterationPasses(a, 2, 300, 200, [](const ZoneClassification&, IterationState& s) {
        s.NbFinal[1] = 0;
        s.NbFinal[2] = 0;
    });
    EXPECT_EQ(a.passes, 1);
    EXPECT_TRUE(a.converged);

    IterationState b = Start(50, 0);
    RunIterationPasses(b, 2, 300, 200, [](const ZoneClassification&, IterationState& s) {
        s.NbFinal[1] = 0;
        s.NbFinal[2] = 0;
    });
    EXPECT_EQ(b.passes, 2);
    EXPECT_TRUE(b.converged);
}

TEST(IterationPasses, SeventeenPassesWithAveraging) {
    // A zone that keeps flipping: odd passes give sig1 = 0 and forces 100, even passes sig1 = 8 and
    // forces 200. Passes 1-10 keep the computed values (sig1Prev = 8 after pass 10). From pass 11
    // the corners are averaged with the previous ones:
    //   11: (0 + 8)/2 = 4; 12: (8 + 4)/2 = 6; 13: 3; 14: 5.5; 15: 2.75; 16: 5.375; 17: 2.6875.
    // Pass 17 returns the mean of the forces of passes 16 and 17: (200 + 100)/2 = 150, and is flagged
    // as not converged.
    IterationState st = Start(200, 200);
    int pass = 0;
    std::vector<double> sig1AfterPass;
    RunIterationPasses(st, 2, 300, 200, [&](const ZoneClassification&, IterationState& s) {
        if (pass > 0) sig1AfterPass.push_back(s.sig.sig1); // value left by the previous pass
        ++pass;
        const bool odd = pass % 2 == 1;
        s.sig = {odd ? 0.0 : 8.0, 1, -1, 1};
        s.NbFinal[1] = odd ? 100 : 200;
        s.NbFinal[2] = odd ? 100 : 200;
    });
    sig1AfterPass.push_back(st.sig.sig1);
    EXPECT_EQ(pass, 17);
    EXPECT_EQ(st.passes, 17);
    EXPECT_FALSE(st.converged);
    ASSERT_EQ(sig1AfterPass.size(), 17u);
    EXPECT_DOUBLE_EQ(sig1AfterPass[9], 8); // pass 10
    const double expected[] = {4, 6, 3, 5.5, 2.75, 5.375, 2.6875};
    for (int k = 0; k < 7; ++k)
        EXPECT_DOUBLE_EQ(sig1AfterPass[10 + k], expected[k]) << "pass " << 11 + k;
    EXPECT_DOUBLE_EQ(st.NbFinal[1], 150);
    EXPECT_DOUBLE_EQ(st.NbFinal[2], 150);
}

TEST(IterationPasses, NoCaseKeepsThePreviousSectionAndEndsInPassTwo) {
    // All corners compressed: no test holds, the section is not replaced; the evaluator sees Fall 0.
    IterationState st;
    st.sig = {-1, -2, -3, -4};
    st.Nb[1] = 10;
    st.Nb[2] = 10;
    std::vector<int> falls;
    RunIterationPasses(st, 2, 300, 200, [&](const ZoneClassification& z, IterationState& s) {
        falls.push_back(z.Fall);
        s.NbFinal[1] = 20;
        s.NbFinal[2] = 20;
    });
    EXPECT_EQ(falls, (std::vector<int>{0, 0}));
    EXPECT_EQ(st.passes, 2);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(st.outline[k], 0.0f);
}
