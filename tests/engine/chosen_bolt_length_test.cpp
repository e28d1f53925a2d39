#include <gtest/gtest.h>

#include "engine/InputRefresh.h"
#include "model/Document.h"
#include "model/InitialState.h"

#include <memory>

// The bolt length the refresh derives while results hold: the length the profile in hand needs with
// its bolt, or a longer one the user chose in the results window; never a shorter one, which a
// choice for another profile or another bolt can leave behind.
namespace chosen_bolt_length {

TEST(ChosenBoltLength, KeptOnlyWhenAtLeastTheLengthTheBoltNeeds) {
    // 40/25 with M10, fixture 10, no stand-off, no slotted hole:
    //   required = 10 + 6 (allowance in the channel) + 13.9 (above the fixture) = 29.9 -> 30 mm;
    //   admissible for 40/25 with M10: 20 to 300 mm.
    struct Case {
        const char* what;
        int32_t validResults;
        float chosen;
        float length;
    };
    const Case cases[] = {
        {"nothing chosen", 1, 0, 30},
        {"the first row's 25, shorter than 40/25 needs", 1, 25, 30},
        {"the needed length itself", 1, 30, 30},
        {"a longer length chosen", 1, 40, 40},
        {"a chosen length above the admissible range", 1, 400, 300},
        {"a longer length chosen, results stale", 0, 40, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = std::make_unique<Document>();
        InitialiseProjectData(*m, nullptr);
        m->input.profileIndex = 3;
        m->input.boltSizePerProfile[3] = 2;
        m->input.boltLength = 25; // what an earlier profile left
        m->design.results.hasValidResults = c.validResults;
        m->design.results.confirmedBoltLength = c.chosen;
        const InputOutcome shown = DeriveBoltLength(m->input, m->catalog, m->design);
        ASSERT_TRUE(shown.boltLength);
        EXPECT_FLOAT_EQ(*shown.boltLength, c.length);
    }
}

} // namespace chosen_bolt_length
