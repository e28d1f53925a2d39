// The report window builds for the brand and approval document variant the program's settings
// hold at the moment it is shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/App.h"
#include "app/AppReport.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "platform/ui/ScriptedHost.h"
#include "report/ReportWindow.h"

namespace {

TEST(ReportCommand, TheReportTakesTheBrandAndApprovalVariantOfTheSettings) {
    App app;
    InitialiseProjectData(app.model(), nullptr);
    TForm_FR& report = app.window<TForm_FR>();
    // The long form with no builder wired: the build takes the page frame and the variants only.
    report.BuildLongReport = nullptr;
    report.reportForm = 0;
    report.reportTableMode = 0;
    struct Case {
        int32_t brand;
        int32_t approval;
    };
    // Each show takes the settings anew; a later change of the settings reaches the next report.
    const std::vector<Case> cases = {{2, 2}, {3, 1}, {1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "brand " << c.brand << " approval " << c.approval);
        app.settings().firmaNom = c.brand;
        app.settings().etaVariant = c.approval;
        int32_t framedBrand = -1, builtApproval = -1;
        app.scriptedHost()->modalAnswers.push_back([&](ui::Form& form) {
            auto& shown = static_cast<TForm_FR&>(form);
            framedBrand = shown.engine().frame.firmaNom;
            builtApproval = shown.builder().etaVariant;
            return ui::ModalResult::None;
        });
        showReportWindow(app, report);
        EXPECT_EQ(framedBrand, c.brand);
        EXPECT_EQ(builtApproval, c.approval);
    }
}

} // namespace
