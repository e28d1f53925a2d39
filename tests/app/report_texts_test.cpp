// The report reads the document and the language tables, never a window's control: every text and
// list item it asks for is what the window shows, in every language, and every value it takes from
// the document is what the window shows after the user's own steps.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "app/AppReport.h"
#include "app/Form_Options.h"
#include "model/RulesMember.h"
#include "model/WindowNames.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"
#include "storage/Form_01_Projektdaten.h"
#include "texts/TextStore.h"

namespace {

using program_run::Program;
using program_run::ProgramFolder;

// The program's answers, with every text and list the report asks for written down.
struct RecordingPanel : AppReportPanel {
    using AppReportPanel::AppReportPanel;
    mutable std::set<std::pair<std::string, std::string>> texts;
    mutable std::set<std::pair<std::string, std::string>> lists;
    std::string windowText(const std::string& window, const std::string& key) const override {
        texts.emplace(window, key);
        return AppReportPanel::windowText(window, key);
    }
    std::string listItem(const std::string& window, const std::string& list, int32_t index) const override {
        lists.emplace(window, list);
        return AppReportPanel::listItem(window, list, index);
    }
};

ui::Form& windowOf(App& app, const std::string& windowClass) {
    for (ui::Form* form : app.windows())
        if ("T" + form->name() == windowClass) return *form;
    throw std::logic_error("no window " + windowClass);
}

// The input-data chapter and the page header of copies of the program's document, with every line
// that reads a window's text or list switched on: fire, hanger stirrups, each edge reinforcement.
void buildInputData(App& app, const RecordingPanel& panel) {
    const ReportSlotReader slots = [&app](int32_t slot) {
        return app.texts().slotText(windows::kReport.className, slot);
    };
    for (int32_t kind : {3, 4})
        for (int32_t reinforcement : {1, 2, 3}) {
            Document copy = app.model();
            copy.input.fireDesignEnabled = 1;
            copy.input.tensionReinforcementEnabled = 1;
            copy.input.edgeReinforcementKind = kind;
            copy.input.reinforcementType = reinforcement;
            copy.input.channelMaterial = reinforcement == 2 ? 2 : 1;
            copy.input.boltGrade = reinforcement == 2 ? 2 : 1;
            // a stainless channel's welded rebar as a choice of the material ticks it: B500NR
            copy.input.choices.weldedRebarNrChecked = reinforcement == 2 ? 1 : 0;
            copy.input.choices.weldedRebarAChecked = reinforcement == 2 ? 0 : 1;
            printdoc::PrintDocument doc;
            const printdoc::FixedPitchTextMeasurer measurer;
            ReportPageEngine engine(doc, &measurer);
            ReportBuilder builder(engine, copy, panel, slots);
            builder.WriteInputDataChapter();
        }
    // The page header's captions of the project's data.
    for (const char* caption : {"L_Bearbeiter", "L_Bauvorhaben", "L_Bauteil", "L_Datum"})
        (void)panel.windowText(windows::kProjectData.className, caption);
}

// Every text the report asked for is the caption the window shows (a string of the window that is
// no control is the language table's own), and every list item is the window's item at that index.
void expectTextsAsShown(App& app, const RecordingPanel& panel) {
    ASSERT_EQ(panel.texts.size(), 17u);
    ASSERT_EQ(panel.lists.size(), 7u);
    for (const auto& [window, key] : panel.texts) {
        SCOPED_TRACE(window + "." + key);
        const std::string read = panel.AppReportPanel::windowText(window, key);
        EXPECT_FALSE(read.empty());
        if (auto* control = windowOf(app, window).find<ui::Control>(key)) {
            EXPECT_EQ(read, control->text());
        }
    }
    for (const auto& [window, list] : panel.lists) {
        SCOPED_TRACE(window + "." + list);
        const auto& shown = windowOf(app, window).get<ui::ComboBox>(list).items();
        ASSERT_FALSE(shown.empty());
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(panel.AppReportPanel::listItem(window, list, static_cast<int32_t>(i)), shown[i]) << i;
        EXPECT_EQ(panel.AppReportPanel::listItem(window, list, static_cast<int32_t>(shown.size())), "");
        EXPECT_EQ(panel.AppReportPanel::listItem(window, list, -1), "");
    }
}

TEST(ReportTexts, EveryTextAndListItemIsWhatTheWindowShowsInEveryLanguage) {
    ProgramFolder folder;
    Program p(folder.path);
    for (int language : {0, 1, 2, 3}) {
        SCOPED_TRACE(language);
        p.switchLanguage(language);
        RecordingPanel panel(*p.app);
        buildInputData(*p.app, panel);
        expectTextsAsShown(*p.app, panel);
    }
    // the lists as the window fills them for other choices: stainless channels and bolts, welded rebar
    Program::choose(p.channel().get<ui::ComboBox>("CB_Material"), 1);
    Program::choose(p.edge().get<ui::ComboBox>("CB_RandBewehrung"), 4);
    RecordingPanel panel(*p.app);
    buildInputData(*p.app, panel);
    expectTextsAsShown(*p.app, panel);
}

// The values the report prints come from the document; after the user's steps each is what the
// window shows: the edge boxes, stainless bolts, uncracked concrete, the bond condition, the welded
// bars' count, the user h_ef box, the concrete designation and the project's data.
TEST(ReportTexts, TheDocumentHoldsWhatTheWindowsShowAfterTheUsersSteps) {
    ProgramFolder folder;
    Program p(folder.path);
    App& app = *p.app;
    TForm03_Beton& concrete = p.concrete();
    p.tick(concrete.get<ui::CheckBox>("ChB_Randabstand4"), true);
    p.tick(concrete.get<ui::CheckBox>("ChB_Randabstand2"), true);
    Program::choose(concrete.get<ui::ComboBox>("CB_Vgrund"), 1);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Werkstoffgute"), 1);
    Program::choose(app.window<TForm05_Zulagebewehrung>().get<ui::ComboBox>("CB_Verbund"), 1);
    p.tick(app.window<TFormOptions>().get<ui::CheckBox>("ChB_hefbenutzerdef"), true);
    app.window<TForm01_Projektdaten>().showTexts(
        {"Halle 3", "Stuetze", "Buero\nZeile 2", "A. Muster", "1.2.2026"});

    const Document& m = app.model();
    const AppReportPanel panel(app);
    const struct {
        const char* control;
        int32_t present;
    } edges[] = {{"ChB_Randabstand4", m.input.edgeC11Present},
                 {"ChB_Randabstand3", m.input.edgeC12Present},
                 {"ChB_Randabstand1", m.input.edgeC21Present},
                 {"ChB_Randabstand2", m.input.edgeC22Present}};
    for (const auto& e : edges)
        EXPECT_EQ(e.present == 1, concrete.get<ui::CheckBox>(e.control).checked()) << e.control;
    EXPECT_EQ(
        m.input.edgeC11Present + m.input.edgeC12Present + m.input.edgeC21Present + m.input.edgeC22Present, 2);
    EXPECT_GT(m.input.boltGrade, 1); // stainless, as the report's bolt line tells it
    EXPECT_EQ(p.channel().get<ui::ComboBox>("CB_Werkstoffgute").itemIndex(), 1);
    EXPECT_EQ(
        panel.listItem(windows::kConcrete.className, "CB_Vgrund", m.input.isCrackedConcrete == 1 ? 0 : 1),
        concrete.get<ui::ComboBox>("CB_Vgrund").text());
    EXPECT_EQ(m.input.isCrackedConcrete, 0);
    const int32_t bond = m.input.bondCondition == 2 ? 1 : 0;
    EXPECT_EQ(bond, 1);
    EXPECT_EQ(panel.listItem(windows::kHangerReinforcement.className, "CB_Verbund", bond),
              app.window<TForm05_Zulagebewehrung>().get<ui::ComboBox>("CB_Verbund").text());
    EXPECT_EQ(m.input.userHefEnabled, 1);
    EXPECT_EQ(ConcreteDesignation(m.input), concrete.get<ui::Edit>("E_Betongute").text());
    EXPECT_EQ(ConcreteDesignation(m.input), "C30/37");
    const ReportProjectTexts project = panel.projectTexts();
    EXPECT_EQ(project.project, "Halle 3");
    EXPECT_EQ(project.office, "Buero\nZeile 2");
    EXPECT_EQ(project.engineer, "A. Muster");
    EXPECT_EQ(project.date, "1.2.2026");
    const float bars = m.input.shearStirrupCounts[static_cast<size_t>(m.input.profileIndex)];
    EXPECT_EQ(std::to_string(static_cast<int>(bars)), p.edge().get<ui::ComboBox>("CB_AnzAnker").text());
}

} // namespace
