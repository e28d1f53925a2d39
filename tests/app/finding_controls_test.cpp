// A finding of the checks names the input it concerns; each window that shows the input marks its
// own control of it in the finding's colour (an error's over a warning's), and only that control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsApp.h"
#include "app/AppTestSupport.h"
#include "engine/InputChecks.h"

namespace {

// Every input the checks name, with the controls that show it ("Window.Control").
struct InputControls {
    InputField input;
    std::vector<std::string> controls;
};
const InputControls kShown[] = {
    {InputField::AnchorCount, {"Form02_SchieneSchraube.E_AnzahlAnker"}},
    {InputField::ChannelLength, {"Form02_SchieneSchraube.E_Lange"}},
    // the bolt list of the channel panel and of the results window
    {InputField::BoltDiameter, {"Form02_SchieneSchraube.CB_Durchmesser", "FormErgebnis.CB_Durchmesser"}},
    {InputField::StandoffDistance, {"Form02_SchieneSchraube.E_Abstand"}},
    {InputField::StandoffGiven, {"Form02_SchieneSchraube.ChB_AbstMont"}},
    {InputField::DoubleSerratedBolts, {"FormOptions.ChB_Doppelkerbzahnschrauben"}},
    {InputField::MemberThickness, {"Form03_Beton.E_BetonDicke"}},
    {InputField::EdgeDistanceC11, {"Form03_Beton.E_Randabstand4"}},
    {InputField::EdgeDistanceC12, {"Form03_Beton.E_Randabstand3"}},
    {InputField::EdgeDistanceC21, {"Form03_Beton.E_Randabstand1"}},
    {InputField::EdgeDistanceC22, {"Form03_Beton.E_Randabstand2"}},
    {InputField::EdgeReinforcementKind, {"Form06_Randbewehrung.CB_RandBewehrung"}},
    {InputField::EdgeLegLength, {"Form06_Randbewehrung.E_SchenkelLgQ"}},
    {InputField::FireDesign, {"Form07_Belastung.ChB_Brandbelastung07"}},
    {InputField::LoadSpacing, {"Form07_Belastung.E_Lastabst"}},
    {InputField::Bracket3X, {"Form09_3_Konsolenabmessungen.E_3_KonX"}},
};

ui::Control& controlNamed(App& app, const std::string& name) {
    const auto dot = name.find('.');
    return WindowNamed(app, name.substr(0, dot)).get<ui::Control>(name.substr(dot + 1));
}

InputFinding finding(std::optional<InputField> input, FindingSeverity severity) {
    return {input, InputMessage::MemberTooThin, 0, severity};
}

// Per input: an error and a warning on it mark its controls in the error's colour and leave every
// other control of the table in its own background; a warning alone marks them in the warning's;
// the next findings without it give them their own background back (a background of their own
// that is no default one as well).
TEST(FindingControls, AFindingMarksTheControlsOfItsInputOnly) {
    ViewsApp v;
    App& app = *v.app;
    const ui::Color own = ui::rgb(1, 2, 3);
    for (const InputControls& shown : kShown)
        for (const std::string& name : shown.controls)
            controlNamed(app, name).setColor(own);
    for (const InputControls& shown : kShown) {
        SCOPED_TRACE(shown.controls.front());
        v.main().ShowInputFindings({finding(shown.input, FindingSeverity::Warning),
                                    finding(shown.input, FindingSeverity::Error),
                                    finding(std::nullopt, FindingSeverity::Error)});
        for (const InputControls& other : kShown)
            for (const std::string& name : other.controls)
                EXPECT_EQ(controlNamed(app, name).color(),
                          other.input == shown.input ? kFindingErrorColor : own)
                    << name;
        v.main().ShowInputFindings({finding(shown.input, FindingSeverity::Warning)});
        for (const std::string& name : shown.controls)
            EXPECT_EQ(controlNamed(app, name).color(), kFindingWarningColor) << name;
        v.main().ShowInputFindings({});
        for (const std::string& name : shown.controls)
            EXPECT_EQ(controlNamed(app, name).color(), own) << name;
    }
}

// Two inputs marked at once keep their own colours, and a mark that stays keeps the background it
// had before its first mark when another goes.
TEST(FindingControls, MarksOfSeveralInputsComeAndGoEachOnItsOwn) {
    ViewsApp v;
    App& app = *v.app;
    ui::Control& thickness = controlNamed(app, "Form03_Beton.E_BetonDicke");
    ui::Control& option = controlNamed(app, "FormOptions.ChB_Doppelkerbzahnschrauben");
    const ui::Color thicknessOwn = thickness.color(), optionOwn = option.color();
    v.main().ShowInputFindings({finding(InputField::MemberThickness, FindingSeverity::Error),
                                finding(InputField::DoubleSerratedBolts, FindingSeverity::Warning)});
    EXPECT_EQ(thickness.color(), kFindingErrorColor);
    EXPECT_EQ(option.color(), kFindingWarningColor);
    // the same findings again: still marked, and their own backgrounds are not the marks
    v.main().ShowInputFindings({finding(InputField::MemberThickness, FindingSeverity::Error),
                                finding(InputField::DoubleSerratedBolts, FindingSeverity::Warning)});
    v.main().ShowInputFindings({finding(InputField::DoubleSerratedBolts, FindingSeverity::Error)});
    EXPECT_EQ(thickness.color(), thicknessOwn);
    EXPECT_EQ(option.color(), kFindingErrorColor);
    v.main().ShowInputFindings({});
    EXPECT_EQ(option.color(), optionOwn);
}

} // namespace
