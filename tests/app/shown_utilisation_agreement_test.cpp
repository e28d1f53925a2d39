#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "model/Document.h"
#include "panels/Form_Ergebnis.h"
#include "platform/ui/TreeView.h"
#include "report/LongReport.h"
#include "report/ReportBuilderSupport.h"

namespace {

// The governing utilisation of one calculation as the results window's profile row shows it and as
// the long report's summary prints it.
struct Shown {
    std::string window, report;
};

Shown ShownAfterCalculate(float nEd, float vyEd, float memberThickness = 0) {
    PanelFixture f;
    Document& m = f.m();
    if (memberThickness > 0) m.input.memberThickness = memberThickness;
    m.input.loadNEdPerProfile[m.input.profileIndex][1] = nEd;
    m.input.loadVyEd[1] = vyEd;
    Shown s;
    f.host.modalAnswers.push_back([&s](ui::Form& form) {
        auto& w = static_cast<TFormErgebnis&>(form);
        s.window = w.get<ui::TreeView>("VST").cellText(*w.get<ui::TreeView>("VST").roots().at(0), 1);
        w.get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    f.main().get<ui::SpeedButton>("SpBtn_Calc").click();

    printdoc::PrintDocument doc;
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPageEngine engine{doc, &measurer};
    const ReportPanelValues panel = reporttest::ScreenOfDefaultPosition(reporttest::GermanPanel());
    const ReportSlotReader de = reportTableReader(0);
    ReportBuilder builder{engine, m, panel, de};
    LongReport(builder).BuildLongReport();
    for (int i = 0; i < doc.pageCount(); ++i)
        for (const auto& t : reporttest::contentTexts(doc, doc.page(i).name))
            for (int slot : {888, 889}) {
                std::string words = singleBlanks(de(slot));
                while (!words.empty() && words.back() == ' ')
                    words.pop_back();
                if (t.text.rfind(words + " ", 0) == 0) s.report = t.text.substr(words.size() + 1);
            }
    return s;
}

} // namespace

// The window and the long report write the same number for the same calculation: both round the
// percentage once, to five significant digits and two decimals. The default position governs with
// the lips in tension, 4 / (13 / 1.8) = 0.553846 -> 55.3846 % -> "55.38 %" (rounding at five digits
// first would give 55.385 and then 55.39); the other loads move the ratio over other digits.
TEST(ShownUtilisation, WindowAndLongReportAgree) {
    struct Load {
        float nEd, vyEd;
    };
    const Load loads[] = {{4, 3},     {1.3f, 3}, {2.7f, 3},    {4.4f, 1},     {5, 0.5f},    {3.33f, 2.2f},
                          {0.77f, 3}, {6.1f, 0}, {2.2f, 4.4f}, {4.05f, 2.5f}, {5.55f, 1.1f}};
    for (const Load& l : loads) {
        SCOPED_TRACE(testing::Message() << "N " << l.nEd << " V " << l.vyEd);
        const Shown s = ShownAfterCalculate(l.nEd, l.vyEd);
        ASSERT_FALSE(s.window.empty());
        EXPECT_EQ(s.report, s.window);
        if (l.nEd == 4 && l.vyEd == 3) {
            EXPECT_EQ(s.window, "55.38 %");
        }
    }
}

// 28/15, N_d = 250.5 kN, V_y,d = 3 kN, a member 1000 thick: every check has a resistance, and the
// largest ratio is finite (the load point's interaction alone is 34.6846^2 + 0.41538^2 = 1203.19,
// 120319 %), so neither the window nor the report reads "∞"; both print the same number.
TEST(ShownUtilisation, LargeFiniteUtilisationIsANumberInWindowAndReport) {
    const Shown s = ShownAfterCalculate(250.5f, 3, 1000);
    ASSERT_FALSE(s.window.empty());
    EXPECT_EQ(s.window.find("\xE2\x88\x9E"), std::string::npos) << s.window;
    EXPECT_NE(s.window.find("E+"), std::string::npos) << s.window; // six digits or more before the point
    EXPECT_EQ(s.report, s.window);
}
