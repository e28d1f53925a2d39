#include <gtest/gtest.h>

#include "platform/canvas/RecordingCanvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedHost.h"

namespace {

using namespace ui;

// An image's canvas is as large as the control whenever it is asked for, and it is the same
// surface every time, so what was drawn stays; without a backend it records.
TEST(ImageCanvas, FollowsTheControlSizeAndKeepsItsDrawing) {
    ScriptedHost host;
    UiContext context{host};
    Form form{context, "Form_Demo"};
    auto& image = form.add<Image>("Image1");
    image.setBounds(0, 0, 300, 200);
    canvas::Canvas& first = image.canvas();
    EXPECT_EQ(first.width(), 300);
    EXPECT_EQ(first.height(), 200);
    first.moveTo(0, 0);
    first.lineTo(10, 10);

    image.setBounds(0, 0, 640, 480);
    canvas::Canvas& second = image.canvas();
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.width(), 640);
    EXPECT_EQ(second.height(), 480);
    auto* recording = dynamic_cast<canvas::RecordingCanvas*>(&second);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->dump(), "pen #000000 1 solid\nline 0,0 10,10\n");
}

} // namespace
