// The channel panel's bracket rows (serrated washer thickness, the bracket bolt's restraint) show the
// document's values from the first bracket variant on, and a position opened in a fresh program
// shows what the storing program showed.

#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace channel_bracket_rows_tests {

using namespace program_run;

namespace {

// The two edits' texts and whether they take input (only with the slotted hole ticked).
struct Rows {
    std::string washer, restraint;
    bool enabled;
    bool operator==(const Rows&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rows& r) {
    return os << "washer '" << r.washer << "', restraint '" << r.restraint << "'"
              << (r.enabled ? " enabled" : " disabled");
}

Rows shownRows(Program& p) {
    auto& washer = p.channel().get<ui::Edit>("E_Zahnschebendicke");
    auto& restraint = p.channel().get<ui::Edit>("E_KonsoleEinspanngrad");
    EXPECT_EQ(washer.enabled(), restraint.enabled());
    return {washer.text(), restraint.text(), washer.enabled()};
}

} // namespace

// The start's washer of 5 mm and full restraint (1.0), for each bracket variant, running and opened;
// the edits wait for the slotted hole.
TEST(ChannelBracketRows, TheBracketRowsShowTheDocumentFromTheFirstVariantOn) {
    for (int variant : {1, 2, 3}) {
        SCOPED_TRACE(variant);
        ProgramFolder folder;
        const fs::path file = folder.path / "Projects" / "bracket.qor";
        {
            Program p(folder.path);
            p.switchVariant(variant);
            EXPECT_EQ(p.m().input.serratedWasherThickness, 5);
            EXPECT_EQ(p.m().input.bracketRestraintFactor, 1.0f);
            EXPECT_EQ(shownRows(p), (Rows{"5", "1.0", false}));
            p.saveAs(file);
            p.quit();
        }
        Program q(folder.path, {file.string()});
        EXPECT_EQ(q.m().input.bracketRestraintFactor, 1.0f);
        EXPECT_EQ(shownRows(q), (Rows{"5", "1.0", false}));
        q.fold(2);
        Program::tick(q.channel().get<ui::CheckBox>("ChB_Langloch"), true);
        EXPECT_EQ(shownRows(q), (Rows{"5", "1.0", true}));
    }
}

} // namespace channel_bracket_rows_tests
