// Right after its bracket refresh the bracket on the slab top runs the input checks; the bracket at
// the front face and the general bracket leave them to the final expansion of the project panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PanelTestSupport.h"

namespace {

const std::string kMark = "(mark of the last bracket drawing)";

bool marked(const ui::ListBox& list) {
    const auto& items = list.items();
    return std::find(items.begin(), items.end(), kMark) != items.end();
}

// Every bracket drawing leaves a mark in the message list; the input checks clear the list first.
struct MarkingDrawing : RecordingDrawing {
    MarkingDrawing(CallLog& l, ui::ListBox& messages) : RecordingDrawing(l), list(messages) {}
    ui::ListBox& list;
    void DrawBracketViews(const drawing::BracketOutline& outline) override {
        RecordingDrawing::DrawBracketViews(outline);
        list.addItem(kMark);
    }
};

// The table step notes whether the mark of the drawing before it still stands.
struct NotingStorage : RecordingStorage {
    NotingStorage(CallLog& l, ui::ListBox& messages) : RecordingStorage(l), list(messages) {}
    ui::ListBox& list;
    int tableSteps = 0;
    bool markStood = false;
    void RunBracketTableStep(int variant) override {
        ++tableSteps;
        markStood = marked(list);
        RecordingStorage::RunBracketTableStep(variant);
    }
};

TEST(BracketSwitchChecks, OnlyTheBracketOnTheSlabTopChecksRightAfterItsRefresh) {
    struct Case {
        int variant;
        bool checked;
    };
    const Case cases[] = {{1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        PanelFixture f;
        ui::ListBox& messages = f.main().get<ui::ListBox>("LB_Feler_Meldungen");
        MarkingDrawing drawing(f.log, messages);
        NotingStorage storage(f.log, messages);
        f.app->services().drawing = &drawing;
        f.app->services().storage = &storage;
        // no load along the channel: the analysis itself runs no checks
        ASSERT_EQ(f.m().input.bracketVxd, 0.0f);
        f.log.calls.clear();
        (c.variant == 1   ? f.main().get<ui::MenuItem>("KonsoleV1")
         : c.variant == 2 ? f.main().get<ui::MenuItem>("KonsoleV2")
                          : f.main().get<ui::MenuItem>("KonsoleV3"))
            .click();
        EXPECT_TRUE(f.host.exceptions.empty());
        ASSERT_EQ(storage.tableSteps, 1);
        ASSERT_TRUE(f.log.has("bracket views"));
        // the mark of the refresh before the table step is gone exactly when the checks ran after it
        EXPECT_EQ(storage.markStood, !c.checked);
        // the final expansion of the project panel checks every variant
        EXPECT_FALSE(marked(messages));
        f.app->services().drawing = &f.drawing;
        f.app->services().storage = &f.storage;
    }
}

} // namespace
