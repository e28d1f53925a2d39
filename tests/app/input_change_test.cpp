// The one way from a committed input to its consequences: every commit of a panel notifies the
// main window once, naming the changed input, and the main window places, checks and redraws for it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "panels/PanelContext.h"

namespace {

// The program's services, with every input notice recorded on its way through.
struct RecordingServices : PanelServices {
    explicit RecordingServices(PanelServices& wrapped) : real(wrapped) {}
    PanelServices& real;
    std::vector<InputField> fields;

    void Changed(InputField field) override {
        fields.push_back(field);
        real.Changed(field);
    }
    RefreshProgress& progress() override { return real.progress(); }
    void RefreshChannelViews() override { real.RefreshChannelViews(); }
    void RunInputChecks() override { real.RunInputChecks(); }
    void RefreshBracketViews() override { real.RefreshBracketViews(); }
    void SetChannelLabelText(int record, const std::string& text) override {
        real.SetChannelLabelText(record, text);
    }
    void FocusMainWindow() override { real.FocusMainWindow(); }
    void WriteSettingsFile() override { real.WriteSettingsFile(); }
    void ShowPictureHint(int picture, int on) override { real.ShowPictureHint(picture, on); }
    int32_t hintsEnabled() override { return real.hintsEnabled(); }
    int32_t languageIndex() override { return real.languageIndex(); }
    void ExpandCategoryPanel(int n) override { real.ExpandCategoryPanel(n); }
    void CollapseCategoryPanel(int n) override { real.CollapseCategoryPanel(n); }
    void ShowCategoryPanel(int n, bool shown) override { real.ShowCategoryPanel(n, shown); }
    void SetCategoryPanelHeight(int n, int height) override { real.SetCategoryPanelHeight(n, height); }
    int CategoryPanelWidth(int n) override { return real.CategoryPanelWidth(n); }
    void DockIntoCategoryPanel(int n, ui::Control& box) override { real.DockIntoCategoryPanel(n, box); }
    void ShowDocumentIn(const WindowName& window, const Document& m) override {
        real.ShowDocumentIn(window, m);
    }
    void SetReportItemsEnabled(bool on) override { real.SetReportItemsEnabled(on); }
    void SetBracketVariantItemsEnabled(bool on) override { real.SetBracketVariantItemsEnabled(on); }
    void SetMainWindowKeyPreview(bool on) override { real.SetMainWindowKeyPreview(on); }
    void ShowDesignRuleButton() override { real.ShowDesignRuleButton(); }
    void ShowBracketPage() override { real.ShowBracketPage(); }
    void Follow(PanelStep step) override { real.Follow(step); }
    void StartProgress() override { real.StartProgress(); }
    void StepProgress(int step) override { real.StepProgress(step); }
    void EndProgress() override { real.EndProgress(); }
    void ShowResultDesignations(const std::string& channel, const std::string& bolt) override {
        real.ShowResultDesignations(channel, bolt);
    }
    std::string MainWindowText(const std::string& id, int32_t slot) override {
        return real.MainWindowText(id, slot);
    }
};

struct NoticeFixture : PanelFixture {
    RecordingServices notices{app->panelContext().services()};
    NoticeFixture() { app->panelContext().setServices(notices); }
    ~NoticeFixture() { app->panelContext().setServices(notices.real); }
    TForm07_Belastung& loads() { return app->window<TForm07_Belastung>(); }
    // Runs what the user does and returns the fields it notified.
    std::vector<InputField> notifiedBy(const std::function<void()>& action) {
        notices.fields.clear();
        markDrawing();
        action();
        return notices.fields;
    }
};

} // namespace

// Each way of changing an input (run in turn on one position): typed edits, list items, boxes;
// one notice naming the changed input, and one redraw of the views for each notice.
TEST(InputNotice, EachCommitNotifiesOnceWithItsField) {
    NoticeFixture f;
    struct Case {
        const char* what;
        std::function<void()> action;
        std::vector<InputField> fields;
    };
    const std::vector<Case> cases = {
        {"typed thickness",
         [&] { f.enter(f.concrete().get<ui::Edit>("E_BetonDicke"), "300"); },
         {InputField::MemberThickness}},
        {"typed cover",
         [&] { f.enter(f.concrete().get<ui::Edit>("E_BetonDeckung"), "30"); },
         {InputField::ConcreteCover}},
        {"typed fixture",
         [&] { f.enter(f.channel().get<ui::Edit>("E_Anbauteildicke"), "20"); },
         {InputField::FixtureThickness}},
        {"concrete class",
         [&] { f.choose(f.concrete().get<ui::ComboBox>("CB_Beton"), 5); },
         {InputField::ConcreteClass}},
        {"bolt grade",
         [&] { f.choose(f.channel().get<ui::ComboBox>("CB_Werkstoffgute"), 1); },
         {InputField::BoltGrade}},
        // the box hands the focus to its edit, and leaving the edit commits it
        {"stand-off box",
         [&] {
             f.channel().get<ui::CheckBox>("ChB_AbstMont").click();
             f.main().get<ui::Edit>("E_FocusAus").setFocus();
         },
         {InputField::StandoffGiven, InputField::StandoffDistance}},
        {"edge box",
         [&] { f.concrete().get<ui::CheckBox>("ChB_Randabstand2").click(); },
         {InputField::EdgeC22Present}},
        {"typed edge",
         [&] { f.enter(f.concrete().get<ui::Edit>("E_Randabstand2"), "400"); },
         {InputField::EdgeDistanceC22}},
        // a load pair commits its spacing edit on the way: that commit is a notice of its own
        {"load pair",
         [&] { f.choose(f.loads().get<ui::ComboBox>("CB_Lasttyp"), 1); },
         {InputField::LoadSpacing, InputField::LoadArrangement}},
        {"typed load spacing",
         [&] { f.enter(f.loads().get<ui::Edit>("E_Lastabst"), "120"); },
         {InputField::LoadSpacing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.notifiedBy(c.action), c.fields);
        EXPECT_EQ(f.log.count("front"), static_cast<int>(c.fields.size()));
    }
}

// The main window answers the notice: the typed value reaches the checks (a member 10 mm thick
// cannot hold the channel) and the next value clears the finding again.
TEST(InputNotice, TheAnswerChecksWhatWasCommitted) {
    NoticeFixture f;
    f.enter(f.concrete().get<ui::Edit>("E_BetonDicke"), "10");
    EXPECT_EQ(f.m().input.memberThickness, 10);
    EXPECT_TRUE(f.listed(f.mainText("msgMemberTooThin")));
    EXPECT_EQ(f.m().derived.hasInputErrors, 1);
    f.enter(f.concrete().get<ui::Edit>("E_BetonDicke"), "300");
    EXPECT_FALSE(f.listed(f.mainText("msgMemberTooThin")));
}

// An edit left without a change of focus by the user is committed by Calculate: one notice for
// it, and the calculation's finish is the one redraw.
TEST(InputNotice, CalculateCommitsTheTypedEditOnceAndDrawsOnce) {
    for (bool fromButton : {false, true}) {
        SCOPED_TRACE(fromButton ? "button" : "header");
        NoticeFixture f;
        f.main().get<ui::CategoryPanel>("CategoryPanel3").expand();
        ui::Edit& edit = f.concrete().get<ui::Edit>("E_BetonDeckung");
        edit.setFocus();
        edit.setText("31");
        float used = -1;
        f.host.modalAnswers.push_back([&](ui::Form&) {
            used = f.m().input.concreteCover;
            f.app->window<TFormErgebnis>().get<ui::Button>("BitBtn_Weiter").click();
            return ui::ModalResult::None;
        });
        const std::vector<InputField> fields = f.notifiedBy([&] {
            if (fromButton)
                f.main().get<ui::SpeedButton>("SpBtn_Calc").click();
            else
                f.main().get<ui::CategoryPanel>("CategoryPanel8").expand();
        });
        EXPECT_EQ(fields, std::vector<InputField>{InputField::ConcreteCover});
        EXPECT_EQ(used, 31.0f);
        EXPECT_EQ(f.log.count("front"), 1);
    }
}
