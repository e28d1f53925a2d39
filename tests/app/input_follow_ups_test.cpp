// What follows each committed input: for every control that notifies the main window, the rule
// its notice follows while Calculate commits and the steps the main window ran for it, in their
// order. Each case runs twice, in a position without a bracket and fire design and in one with
// both, so that a step taken only with a bracket or only with fire shows as such. An answer checks
// once: a check that runs inside the channel redraw is the redraw's and not named; one that runs
// after the bracket analysis is.
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "app/InputChangeAnswer.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/PanelContext.h"

namespace input_follow_ups {

enum class When { Always, WithBracket, WithFire };

struct Step {
    InputStep step;
    When when = When::Always;
};

struct Notice {
    WhileCalculating rule;
    std::vector<Step> steps;
};

struct Answer {
    WhileCalculating rule;
    std::vector<InputStep> steps;
    bool operator==(const Answer&) const = default;
};

std::string stepName(InputStep s) {
    const std::pair<InputStep, const char*> names[] = {
        {InputStep::PlaceLoads, "place"},
        {InputStep::PlaceLoadsAtBolts, "bolts"},
        {InputStep::SlidingRange, "range"},
        {InputStep::SlidingRangeWarned, "range warned"},
        {InputStep::Checks, "checks"},
        {InputStep::ChannelViews, "views"},
        {InputStep::BracketViews, "bracket"},
        {InputStep::EdgeLegsForConcrete, "legs"},
        {InputStep::EdgeLegsAcrossChannel, "across"},
    };
    for (const auto& [step, name] : names)
        if (step == s) return name;
    return "?";
}

std::string show(const std::vector<Answer>& answers) {
    std::string s;
    for (const Answer& a : answers) {
        s += a.rule == WhileCalculating::Waits     ? "[waits:"
             : a.rule == WhileCalculating::Redraws ? "[redraws:"
                                                   : "[ignores:";
        for (InputStep step : a.steps)
            s += " " + stepName(step);
        s += "]";
    }
    return s;
}

// The main window's answers as the cases expect them in a position with or without a bracket
// and fire design.
std::vector<Answer> expected(const std::vector<Notice>& notices, bool bracketAndFire) {
    std::vector<Answer> answers;
    for (const Notice& n : notices) {
        Answer a{n.rule, {}};
        for (const Step& s : n.steps)
            if (s.when == When::Always || bracketAndFire) a.steps.push_back(s.step);
        answers.push_back(a);
    }
    return answers;
}

// One answer as the input checks saw it: its field, whether it redrew the channel views and how
// many times the message list was filled from the checks while it ran.
struct Checked {
    InputField field;
    bool redrew = false;
    int checks = 0;
};

struct FollowUpFixture : PanelFixture {
    std::vector<Answer> answers;
    std::vector<Checked> checked;
    int checksSoFar = 0;
    FollowUpFixture() {
        app->ui().setDecimalSeparator('.');
        app->inputChangeAnswer().answered = [this](InputField field, WhileCalculating rule,
                                                   const std::vector<InputStep>& steps) {
            answers.push_back({rule, steps});
            const int shown = main().InputFindingsShownCount();
            const bool redrew = std::find(steps.begin(), steps.end(), InputStep::ChannelViews) != steps.end();
            checked.push_back({field, redrew, shown - checksSoFar});
            checksSoFar = shown;
        };
    }
    void clear() {
        answers.clear();
        checked.clear();
        checksSoFar = main().InputFindingsShownCount();
    }
    ui::Form& window(const char* name) { return WindowNamed(*app, name); }
    void type(const char* w, const char* edit, const std::string& text) {
        enter(window(w).get<ui::Edit>(edit), text);
    }
    void pick(const char* w, const char* list, int item) { choose(window(w).get<ui::ComboBox>(list), item); }
    void click(const char* w, const char* control) { window(w).get<ui::Control>(control).click(); }
    TForm07_Belastung& loads() { return app->window<TForm07_Belastung>(); }
    TForm09_3_Konsolenabmessungen& bolts() { return app->window<TForm09_3_Konsolenabmessungen>(); }
};

const char* const kChannel = "Form02_SchieneSchraube";
const char* const kConcrete = "Form03_Beton";
const char* const kReinforcement = "Form04_Bewehrung";
const char* const kHangers = "Form05_Zulagebewehrung";
const char* const kEdgeBars = "Form06_Randbewehrung";
const char* const kLoads = "Form07_Belastung";
const char* const kDimensions1 = "Form09_1_Konsolenabmessungen";
const char* const kDimensions2 = "Form09_2_Konsolenabmessungen";
const char* const kDimensions3 = "Form09_3_Konsolenabmessungen";
const char* const kBracketLoads1 = "Form10_1_KonsolenBelastung";
const char* const kBracketLoads2 = "Form10_2_KonsolenBelastung";
const char* const kBracketLoads3 = "Form10_3_KonsolenBelastung";

struct Case {
    const char* what;
    std::function<void(FollowUpFixture&)> action;
    std::vector<Notice> notices;
};

// Every control that notifies the main window, with the answers it gets.
std::vector<Case> followUpCases() {
    using enum InputStep;
    const WhileCalculating W = WhileCalculating::Waits;
    const WhileCalculating R = WhileCalculating::Redraws;
    const WhileCalculating I = WhileCalculating::Ignores;
    const Step place{PlaceLoads}, placeB{PlaceLoads, When::WithBracket}, atBolts{PlaceLoadsAtBolts},
        range{SlidingRange}, warned{SlidingRangeWarned}, checks{Checks}, checksF{Checks, When::WithFire},
        checksB{Checks, When::WithBracket}, views{ChannelViews}, bracket{BracketViews},
        bracketB{BracketViews, When::WithBracket};
    using F = FollowUpFixture;
    return {
        // channel and bolt
        // stainless steel: the welded bar of the edge reinforcement turns stainless on the way
        // and the list may take up another profile, with its own sliding range
        {"CB_Material",
         [](F& f) { f.pick(kChannel, "CB_Material", 1); },
         {{W, {views}}, {I, {range, views}}}},
        // another profile: the member thickness is committed again on the way; the profile taken
        // up has its own sliding range
        {"CB_Schienenprofil",
         [](F& f) { f.pick(kChannel, "CB_Schienenprofil", 2); },
         {{W, {bracketB, views}}, {I, {range, views}}}},
        {"CB_TypLange", [](F& f) { f.pick(kChannel, "CB_TypLange", 1); }, {{I, {views}}}},
        {"CB_Lange",
         [](F& f) { f.pick(kChannel, "CB_Lange", 1); },
         {{I, {place, range, views, bracketB, checksB}}}},
        {"E_Lange",
         [](F& f) { f.type(kChannel, "E_Lange", "1200"); },
         {{W, {bracketB, place, range, views}}}},
        // the box commits its edit first
        {"ChB_AnzahlAnker",
         [](F& f) { f.click(kChannel, "ChB_AnzahlAnker"); },
         {{W, {views, bracketB, checksB}}, {I, {views}}}},
        {"E_AnzahlAnker",
         [](F& f) { f.type(kChannel, "E_AnzahlAnker", "4"); },
         {{W, {views, bracketB, checksB}}}},
        {"E_Anbauteildicke",
         [](F& f) { f.type(kChannel, "E_Anbauteildicke", "20"); },
         {{W, {views, bracketB, checksB}}}},
        {"ChB_VIRN_Plus", [](F& f) { f.click(kChannel, "ChB_VIRN_Plus"); }, {{I, {range, views}}}},
        {"ChB_VIRN_Z4122", [](F& f) { f.click(kChannel, "ChB_VIRN_Z4122"); }, {{I, {range, views}}}},
        {"CB_Werkstoffgute", [](F& f) { f.pick(kChannel, "CB_Werkstoffgute", 1); }, {{I, {views}}}},
        {"CB_Durchmesser",
         [](F& f) { f.pick(kChannel, "CB_Durchmesser", 1); },
         {{I, {views, bracketB, checksB}}}},
        {"ChB_AbstMont", [](F& f) { f.click(kChannel, "ChB_AbstMont"); }, {{I, {views}}}},
        {"E_Abstand", [](F& f) { f.type(kChannel, "E_Abstand", "10"); }, {{W, {views}}}},
        {"E_Einspanngrad", [](F& f) { f.type(kChannel, "E_Einspanngrad", "0.5"); }, {{W, {views}}}},
        // the slotted hole's box first: its edits take input with it
        {"ChB_Langloch", [](F& f) { f.click(kChannel, "ChB_Langloch"); }, {{I, {views, bracketB, checksB}}}},
        {"E_KonsoleEinspanngrad",
         [](F& f) { f.type(kChannel, "E_KonsoleEinspanngrad", "0.5"); },
         {{W, {views, bracketB, checksB}}}},
        {"E_Zahnschebendicke",
         [](F& f) { f.type(kChannel, "E_Zahnschebendicke", "5"); },
         {{W, {views, bracketB, checksB}}}},
        // concrete and edges
        {"CB_Beton", [](F& f) { f.pick(kConcrete, "CB_Beton", 5); }, {{I, {views}}}},
        {"E_BetonDicke", [](F& f) { f.type(kConcrete, "E_BetonDicke", "300"); }, {{W, {bracketB, views}}}},
        {"E_BetonDeckung", [](F& f) { f.type(kConcrete, "E_BetonDeckung", "30"); }, {{W, {views}}}},
        {"ChB_Randabstand4", [](F& f) { f.click(kConcrete, "ChB_Randabstand4"); }, {{I, {bracketB, views}}}},
        {"ChB_Randabstand3", [](F& f) { f.click(kConcrete, "ChB_Randabstand3"); }, {{I, {bracketB, views}}}},
        {"ChB_Randabstand1",
         [](F& f) { f.click(kConcrete, "ChB_Randabstand1"); },
         {{I, {placeB, bracketB, views}}}},
        {"ChB_Randabstand2", [](F& f) { f.click(kConcrete, "ChB_Randabstand2"); }, {{I, {bracketB, views}}}},
        {"E_Randabstand4",
         [](F& f) { f.type(kConcrete, "E_Randabstand4", "400"); },
         {{W, {bracketB, views}}}},
        {"E_Randabstand3",
         [](F& f) { f.type(kConcrete, "E_Randabstand3", "400"); },
         {{W, {bracketB, views}}}},
        {"E_Randabstand1",
         [](F& f) { f.type(kConcrete, "E_Randabstand1", "400"); },
         {{W, {placeB, bracketB, views}}}},
        {"E_Randabstand2",
         [](F& f) { f.type(kConcrete, "E_Randabstand2", "400"); },
         {{W, {bracketB, views}}}},
        // reinforcement
        {"RB_Dicht", [](F& f) { f.click(kReinforcement, "RB_Dicht"); }, {{I, {checks}}}},
        {"RB_Unbewehrter", [](F& f) { f.click(kReinforcement, "RB_Unbewehrter"); }, {{I, {checks}}}},
        {"ChB_Zbewehrung", [](F& f) { f.click(kHangers, "ChB_Zbewehrung"); }, {{I, {views}}}},
        {"CB_DurchmesBug (hangers)", [](F& f) { f.pick(kHangers, "CB_DurchmesBug", 1); }, {{I, {views}}}},
        {"CB_AnzAnker (hangers)", [](F& f) { f.pick(kHangers, "CB_AnzAnker", 1); }, {{I, {views}}}},
        {"CB_Bugelform", [](F& f) { f.pick(kHangers, "CB_Bugelform", 1); }, {{I, {views}}}},
        {"CB_Verbund", [](F& f) { f.pick(kHangers, "CB_Verbund", 1); }, {{I, {views}}}},
        {"E_SchenkelLgZ", [](F& f) { f.type(kHangers, "E_SchenkelLgZ", "200"); }, {{W, {views}}}},
        {"CB_RandBewehrung", [](F& f) { f.pick(kEdgeBars, "CB_RandBewehrung", 1); }, {{I, {range, views}}}},
        {"E_SchenkelLgQ", [](F& f) { f.type(kEdgeBars, "E_SchenkelLgQ", "200"); }, {{W, {views}}}},
        // this list clears the leg lengths whatever the kind: the leg edit commits on the way
        {"CB_DurchmesBug (edge)",
         [](F& f) { f.pick(kEdgeBars, "CB_DurchmesBug", 1); },
         {{W, {views}}, {I, {views}}}},
        {"CB_AnzAnker (edge)", [](F& f) { f.pick(kEdgeBars, "CB_AnzAnker", 1); }, {{I, {views}}}},
        {"CB_Verbund2", [](F& f) { f.pick(kEdgeBars, "CB_Verbund2", 1); }, {{I, {views}}}},
        {"CB_Bugelform2", [](F& f) { f.pick(kEdgeBars, "CB_Bugelform2", 1); }, {{I, {views}}}},
        {"CB_DurchmesRand2", [](F& f) { f.pick(kEdgeBars, "CB_DurchmesRand2", 1); }, {{I, {views}}}},
        {"RB_GeschloseneBu", [](F& f) { f.click(kEdgeBars, "RB_GeschloseneBu"); }, {{W, {views}}}},
        {"RB_SteckerBu", [](F& f) { f.click(kEdgeBars, "RB_SteckerBu"); }, {{W, {views}}}},
        // loads: a load pair commits its spacing edit on the way
        {"CB_Lasttyp",
         [](F& f) { f.pick(kLoads, "CB_Lasttyp", 1); },
         {{W, {place, range, views}}, {I, {place, range, views}}}},
        // the arrangement a loaded position takes checks after each step
        {"load type applied",
         [](F& f) { f.loads().ApplyLoadType(); },
         {{W, {place, range, views}}, {I, {checks}}}},
        {"E_Lastabst", [](F& f) { f.type(kLoads, "E_Lastabst", "120"); }, {{W, {place, range, views}}}},
        {"E_AnzahlLast",
         [](F& f) {
             f.pick(kLoads, "CB_Lasttyp", 2);
             f.clear();
             f.type(kLoads, "E_AnzahlLast", "3");
         },
         {{W, {place, range, views}}}},
        // the arrangement is applied again: spacing and count edits commit on the way
        {"ChB_Bemes",
         [](F& f) { f.click(kLoads, "ChB_Bemes"); },
         {{W, {place, range, views}}, {W, {place, range, views}}, {I, {place, range, views}}}},
        {"ChB_VerschibDef", [](F& f) { f.click(kLoads, "ChB_VerschibDef"); }, {{I, {place, range, views}}}},
        {"E_VerschibDef", [](F& f) { f.type(kLoads, "E_VerschibDef", "10"); }, {{W, {place, warned, views}}}},
        // the box clicked runs its handler; the other three fire boxes show the fire design
        {"ChB_Brandbelastung07", [](F& f) { f.click(kLoads, "ChB_Brandbelastung07"); }, {{I, {checks}}}},
        {"CB_BeflammRichtung", [](F& f) { f.pick(kLoads, "CB_BeflammRichtung", 1); }, {{I, {checksF}}}},
        {"CB_FeuerWiderStDauer", [](F& f) { f.pick(kLoads, "CB_FeuerWiderStDauer", 1); }, {}},
        // fatigue takes up a Plus profile, with its own sliding range
        {"ChB_Dynam", [](F& f) { f.click(kLoads, "ChB_Dynam"); }, {{I, {range, views}}}},
        {"E_WertYG", [](F& f) { f.type(kLoads, "E_WertYG", "1.4"); }, {{W, {views}}}},
        {"E_WertYQ", [](F& f) { f.type(kLoads, "E_WertYQ", "1.6"); }, {{W, {views}}}},
        {"E_WertYFatf", [](F& f) { f.type(kLoads, "E_WertYFatf", "1.1"); }, {{W, {views}}}},
        {"E_Lastschwingbreite", [](F& f) { f.type(kLoads, "E_Lastschwingbreite", "5"); }, {{I, {views}}}},
        {"Anpassen1", [](F& f) { f.loads().get<ui::MenuItem>("Anpassen1").click(); }, {{I, {place, views}}}},
        {"load grid cell",
         [](F& f) {
             f.loads().get<ui::StringGrid>("StrGrid").selectCell(1, 1);
             f.loads().get<ui::StringGrid>("StrGrid").editCellByUser(1, 1, "150");
             f.loads().CommitLoadGridCell();
         },
         {{I, {place, range, views}}}},
        {"BitBtn_Hinzufugen",
         [](F& f) {
             f.pick(kLoads, "CB_Lasttyp", 3);
             f.clear();
             f.loads().get<ui::Button>("BitBtn_Hinzufugen").click();
         },
         {{I, {place, range, views}}}},
        {"BitBtn_Entfernen",
         [](F& f) { f.loads().get<ui::Button>("BitBtn_Entfernen").click(); },
         {{I, {place, range, views}}}},
        // bracket dimensions
        {"E_KonAr1", [](F& f) { f.type(kDimensions1, "E_KonAr1", "80"); }, {{W, {bracket}}}},
        {"E_KonAr2", [](F& f) { f.type(kDimensions1, "E_KonAr2", "80"); }, {{W, {bracket}}}},
        {"E_KonH", [](F& f) { f.type(kDimensions1, "E_KonH", "300"); }, {{W, {bracket}}}},
        {"E_KonB", [](F& f) { f.type(kDimensions1, "E_KonB", "200"); }, {{W, {bracket, checks}}}},
        {"E_KonBp", [](F& f) { f.type(kDimensions1, "E_KonBp", "20"); }, {{W, {bracket}}}},
        {"E_KonCp", [](F& f) { f.type(kDimensions1, "E_KonCp", "20"); }, {{W, {bracket}}}},
        {"E_KonDS", [](F& f) { f.type(kDimensions1, "E_KonDS", "100"); }, {{W, {bracket, checks}}}},
        {"E_KonAnz", [](F& f) { f.type(kDimensions1, "E_KonAnz", "3"); }, {{W, {bracket, checks}}}},
        {"E_Kon_Dx",
         [](F& f) {
             f.click(kDimensions1, "ChB_Kon_Dx");
             f.clear();
             f.type(kDimensions1, "E_Kon_Dx", "5");
         },
         {{R, {bracket}}}},
        {"ChB_Kon_Dx", [](F& f) { f.click(kDimensions1, "ChB_Kon_Dx"); }, {{I, {bracket}}}},
        {"ChB_Druckpunkt", [](F& f) { f.click(kDimensions1, "ChB_Druckpunkt"); }, {{I, {bracket}}}},
        {"E_2_KonAr1", [](F& f) { f.type(kDimensions2, "E_2_KonAr1", "80"); }, {{W, {bracket}}}},
        {"E_2_KonAr2", [](F& f) { f.type(kDimensions2, "E_2_KonAr2", "80"); }, {{W, {bracket}}}},
        {"E_2_KonH", [](F& f) { f.type(kDimensions2, "E_2_KonH", "300"); }, {{W, {bracket}}}},
        {"E_2_KonB", [](F& f) { f.type(kDimensions2, "E_2_KonB", "200"); }, {{W, {bracket, checks}}}},
        {"E_2_KonA", [](F& f) { f.type(kDimensions2, "E_2_KonA", "50"); }, {{W, {bracket, checks}}}},
        {"E_2_KonDS", [](F& f) { f.type(kDimensions2, "E_2_KonDS", "100"); }, {{W, {bracket, checks}}}},
        {"E_2_KonAnz", [](F& f) { f.type(kDimensions2, "E_2_KonAnz", "3"); }, {{W, {bracket, checks}}}},
        {"E_2_Kon_Dx",
         [](F& f) {
             f.click(kDimensions2, "ChB_2_Kon_Dx");
             f.clear();
             f.type(kDimensions2, "E_2_Kon_Dx", "5");
         },
         {{R, {bracket}}}},
        {"ChB_2_Kon_Dx", [](F& f) { f.click(kDimensions2, "ChB_2_Kon_Dx"); }, {{I, {bracket}}}},
        {"E_3_KonX",
         [](F& f) { f.type(kDimensions3, "E_3_KonX", "300"); },
         {{W, {place, range, views, bracket, checks}}}},
        {"E_3_KonAr1", [](F& f) { f.type(kDimensions3, "E_3_KonAr1", "80"); }, {{W, {bracket}}}},
        {"E_3_KonAr2", [](F& f) { f.type(kDimensions3, "E_3_KonAr2", "80"); }, {{W, {bracket}}}},
        {"E_3_KonB", [](F& f) { f.type(kDimensions3, "E_3_KonB", "200"); }, {{W, {bracket, checks}}}},
        {"E_3_KonBp", [](F& f) { f.type(kDimensions3, "E_3_KonBp", "20"); }, {{W, {bracket}}}},
        {"E_3_KonCp", [](F& f) { f.type(kDimensions3, "E_3_KonCp", "20"); }, {{W, {bracket}}}},
        {"E_3_Kon_Dx",
         [](F& f) {
             f.click(kDimensions3, "ChB_3_Kon_Dx");
             f.clear();
             f.type(kDimensions3, "E_3_Kon_Dx", "5");
         },
         {{W, {bracket, checks}}}},
        {"ChB_3_Kon_Dx",
         [](F& f) { f.click(kDimensions3, "ChB_3_Kon_Dx"); },
         {{I, {atBolts, range, bracket, checks}}}},
        {"ChB_3_Druckpunkt", [](F& f) { f.click(kDimensions3, "ChB_3_Druckpunkt"); }, {{I, {bracket}}}},
        {"BitBtn_3_Hinzufugen",
         [](F& f) { f.bolts().get<ui::Button>("BitBtn_3_Hinzufugen").click(); },
         {{W, {atBolts, range, views, bracket, checks}}}},
        {"bolt grid cell",
         [](F& f) {
             f.bolts().get<ui::StringGrid>("StrGrid_3_Kon").selectCell(1, 1);
             f.bolts().get<ui::StringGrid>("StrGrid_3_Kon").editCellByUser(1, 1, "40");
             f.bolts().CommitBoltGridCell();
         },
         {{W, {atBolts, range, views, bracket, checks}}}},
        {"BitBtn_3_Entfernen",
         [](F& f) { f.bolts().get<ui::Button>("BitBtn_3_Entfernen").click(); },
         {{W, {atBolts, range, views, bracket, checks}}}},
        // bracket loads
        {"E_KonAx", [](F& f) { f.type(kBracketLoads1, "E_KonAx", "100"); }, {{W, {bracket}}}},
        {"E_KonAz", [](F& f) { f.type(kBracketLoads1, "E_KonAz", "100"); }, {{W, {bracket}}}},
        {"E_KonNd", [](F& f) { f.type(kBracketLoads1, "E_KonNd", "10"); }, {{W, {bracket}}}},
        {"E_KonVyd", [](F& f) { f.type(kBracketLoads1, "E_KonVyd", "10"); }, {{W, {bracket}}}},
        {"E_KonVxd", [](F& f) { f.type(kBracketLoads1, "E_KonVxd", "10"); }, {{W, {bracket}}}},
        {"E_2_KonAy", [](F& f) { f.type(kBracketLoads2, "E_2_KonAy", "100"); }, {{W, {bracket}}}},
        {"E_2_KonAz", [](F& f) { f.type(kBracketLoads2, "E_2_KonAz", "100"); }, {{W, {bracket}}}},
        {"E_2_KonNd", [](F& f) { f.type(kBracketLoads2, "E_2_KonNd", "10"); }, {{W, {bracket}}}},
        {"E_3_KonAx", [](F& f) { f.type(kBracketLoads3, "E_3_KonAx", "100"); }, {{W, {bracket}}}},
        {"E_3_KonAy", [](F& f) { f.type(kBracketLoads3, "E_3_KonAy", "100"); }, {{W, {bracket}}}},
        {"E_3_KonMzd", [](F& f) { f.type(kBracketLoads3, "E_3_KonMzd", "10"); }, {{W, {bracket}}}},
        {"E_3_KonMxd", [](F& f) { f.type(kBracketLoads3, "E_3_KonMxd", "10"); }, {{W, {bracket}}}},
        {"E_3_KonMyd", [](F& f) { f.type(kBracketLoads3, "E_3_KonMyd", "10"); }, {{W, {bracket}}}},
        {"ChB_Brandbelastung", [](F& f) { f.click(kBracketLoads1, "ChB_Brandbelastung"); }, {{I, {checks}}}},
        {"CB_Beflammungs", [](F& f) { f.pick(kBracketLoads1, "CB_Beflammungs", 1); }, {{I, {checksF}}}},
        {"CB_3_Beflammungs", [](F& f) { f.pick(kBracketLoads3, "CB_3_Beflammungs", 1); }, {{I, {checksF}}}},
    };
}

void eachNoticeRunsItsStepsUnderItsRule() {
    const std::vector<Case> cases = followUpCases();
    for (bool bracketAndFire : {false, true}) {
        FollowUpFixture f;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (bracketAndFire ? ", bracket and fire" : ""));
            f.main().get<ui::Edit>("E_FocusAus").setFocus();
            f.m().input.bracketVariant = bracketAndFire ? 1 : 0;
            f.m().input.fireDesignEnabled = bracketAndFire ? 1 : 0;
            f.clear();
            c.action(f);
            const std::vector<Answer> want = expected(c.notices, bracketAndFire);
            EXPECT_EQ(f.answers, want) << "ran " << show(f.answers) << "\nwant " << show(want);
        }
    }
}

// With hairpins at the anchor, the concrete class and the edges across the channel ask the edge
// panel for its legs: they are computed as the first step of the change, so the leg commit's own
// notice is answered before the change's, and the change's steps see the new legs.
void edgeLegsFollowConcreteAndEdges() {
    using enum WhileCalculating;
    FollowUpFixture f;
    Document& m = f.m();
    f.pick(kEdgeBars, "CB_RandBewehrung", 3);
    ASSERT_TRUE(f.app->window<TForm06_Randbewehrung>().get<ui::RadioButton>("RB_SteckerBu").checked());
    ASSERT_EQ(m.input.edgeC11Present, 0);
    ASSERT_EQ(m.input.edgeC12Present, 0);
    const auto p = static_cast<size_t>(m.input.profileIndex);
    const Answer legCommit{Waits, {InputStep::ChannelViews}}; // its check is the redraw's
    // hairpins of 6 mm, straight: a leg of 10 d beyond the edge across the channel, less the cover
    const float cover = m.input.concreteCover;

    // a new class: every leg cleared and computed afresh, reaching c1,2 (c1,1 not given)
    const float c12 = m.input.edgeDistanceC12;
    f.answers.clear();
    f.pick(kConcrete, "CB_Beton", 5);
    const std::vector<Answer> afterClass = {
        legCommit, {Ignores, {InputStep::EdgeLegsForConcrete, InputStep::ChannelViews}}};
    EXPECT_EQ(f.answers, afterClass) << show(f.answers);
    EXPECT_FLOAT_EQ(m.input.shearLegLengths[p], 10 * 6.0f + c12 - cover);

    // c1,1 ticked: the legs reach c1,1 now
    const float c11 = m.input.edgeDistanceC11;
    f.answers.clear();
    f.click(kConcrete, "ChB_Randabstand4");
    const std::vector<Answer> afterTick = {
        legCommit, {Ignores, {InputStep::EdgeLegsAcrossChannel, InputStep::ChannelViews}}};
    EXPECT_EQ(f.answers, afterTick) << show(f.answers);
    EXPECT_FLOAT_EQ(m.input.shearLegLengths[p], 10 * 6.0f + c11 - cover);

    // c1,1 no longer given, c1,2 given at 150 mm and legs of 400 mm typed (nothing to fit them
    // between); c1,2 no longer given either: the hairpins need c1,1 + c1,2 - 2 c_nom >= 400, so
    // c1,2 = 2 * 25 + 400 - 150 = 300
    f.click(kConcrete, "ChB_Randabstand4");
    f.click(kConcrete, "ChB_Randabstand3");
    f.type(kEdgeBars, "E_SchenkelLgQ", "400");
    f.type(kConcrete, "E_Randabstand3", "150");
    ASSERT_FLOAT_EQ(m.input.shearLegLengths[p], 400);
    ASSERT_FLOAT_EQ(m.input.edgeDistanceC11, 150);
    ASSERT_FLOAT_EQ(m.input.edgeDistanceC12, 150);
    ASSERT_FLOAT_EQ(cover, 25);
    f.answers.clear();
    f.click(kConcrete, "ChB_Randabstand3");
    const std::vector<Answer> afterUntick = {
        {Ignores, {InputStep::EdgeLegsAcrossChannel, InputStep::ChannelViews}}};
    EXPECT_EQ(f.answers, afterUntick) << show(f.answers);
    EXPECT_FLOAT_EQ(m.input.edgeDistanceC12, 300);
    EXPECT_EQ(f.concrete().get<ui::Edit>("E_Randabstand3").text(), "300");

    // without legs to compute (no edge reinforcement) the change runs its own steps alone
    f.pick(kEdgeBars, "CB_RandBewehrung", 0);
    f.answers.clear();
    f.pick(kConcrete, "CB_Beton", 4);
    const std::vector<Answer> plainClass = {{Ignores, {InputStep::ChannelViews}}};
    EXPECT_EQ(f.answers, plainClass) << show(f.answers);
}

// Each answer runs the input checks at most once, and once when it redraws the channel views
// (whose refresh checks): a check listed beside the redraw is the redraw's. After a commit whose
// last answer checked, the message list lists what a fresh run of the checks finds in the document
// as the commit left it. Every input whose follow-up redraws the channel views is among the
// commits driven.
void eachAnswerChecksOnce() {
    const std::vector<Case> cases = followUpCases();
    std::set<InputField> answered;
    for (bool bracketAndFire : {false, true}) {
        FollowUpFixture f;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (bracketAndFire ? ", bracket and fire" : ""));
            f.main().get<ui::Edit>("E_FocusAus").setFocus();
            f.m().input.bracketVariant = bracketAndFire ? 1 : 0;
            f.m().input.fireDesignEnabled = bracketAndFire ? 1 : 0;
            // a shear along the channel on the bracket: its analysis asks for the checks
            f.m().input.bracketVxd = bracketAndFire ? 5 : 0;
            f.clear();
            c.action(f);
            for (const Checked& answer : f.checked) {
                answered.insert(answer.field);
                EXPECT_LE(answer.checks, 1) << "field " << static_cast<int>(answer.field);
                if (answer.redrew) {
                    EXPECT_EQ(answer.checks, 1) << "field " << static_cast<int>(answer.field);
                }
            }
            if (f.checked.empty() || f.checked.back().checks == 0) continue; // the list stands as it was
            std::vector<std::string> fresh;
            for (const InputFinding& finding : Check(f.m()).findings)
                fresh.push_back(FindingText(f.app->texts(), finding));
            EXPECT_EQ(f.main().get<ui::ListBox>("LB_Feler_Meldungen").items(), fresh);
        }
    }
    for (int k = 0; k <= static_cast<int>(InputField::BracketMyd); ++k) {
        const auto field = static_cast<InputField>(k);
        const std::vector<InputStep> steps = FollowUpOf(field).steps;
        if (std::find(steps.begin(), steps.end(), InputStep::ChannelViews) != steps.end()) {
            EXPECT_TRUE(answered.contains(field)) << "no commit of field " << k;
        }
    }
}

} // namespace input_follow_ups

TEST(InputFollowUps, EachNoticeRunsItsStepsUnderItsRule) {
    input_follow_ups::eachNoticeRunsItsStepsUnderItsRule();
}

TEST(InputFollowUps, EdgeLegsFollowTheConcreteClassAndTheEdgesAcrossTheChannel) {
    input_follow_ups::edgeLegsFollowConcreteAndEdges();
}

TEST(InputFollowUps, EachAnswerChecksOnce) {
    input_follow_ups::eachAnswerChecksOnce();
}

// Where an answer checks, in the courses the commits above do not take: while a typed edit waits
// for Calculate (the views only derive, the bracket is left to the calculation, a listed check
// runs where it stands) and while the panels dock at start-up (the views only derive, the bracket
// analysis runs).
TEST(InputFollowUps, PlannedChecksInEveryCourse) {
    using enum InputStep;
    using Steps = std::vector<InputStep>;
    const AnswerCourse full{}, fullBracket{.bracket = true}, waits{.viewsWait = true, .bracketWaits = true},
        waitsBracket{.bracket = true, .viewsWait = true, .bracketWaits = true},
        docking{.bracket = true, .viewsWait = true};
    struct Case {
        const char* what;
        InputField field;
        AnswerCourse course;
        Steps steps;
        std::optional<size_t> checksAt;
    };
    const std::vector<Case> cases = {
        {"check folded into the redraw after it",
         InputField::LoadSpacing,
         full,
         {PlaceLoads, SlidingRange, ChannelViews, Checks},
         2},
        {"check folded into the redraw before it",
         InputField::MemberThickness,
         full,
         {Checks, ChannelViews},
         1},
        {"analysis between redraw and check",
         InputField::AnchorCount,
         fullBracket,
         {ChannelViews, BracketViews, Checks},
         2},
        {"analysis after the redraw", InputField::BoltDiameter, fullBracket, {ChannelViews, BracketViews}, 1},
        {"analysis before the redraw",
         InputField::MemberThickness,
         fullBracket,
         {Checks, BracketViews, ChannelViews},
         2},
        {"a bracket input checks after its analysis", InputField::BracketB, full, {BracketViews, Checks}, 1},
        {"the analysis alone asks for its checks", InputField::BracketH, full, {BracketViews}, std::nullopt},
        {"no check", InputField::ConcreteCover, waits, {ChannelViews}, std::nullopt},
        {"waiting: the listed check",
         InputField::LoadSpacing,
         waits,
         {PlaceLoads, SlidingRange, ChannelViews, Checks},
         3},
        {"waiting: the listed check first",
         InputField::MemberThickness,
         waitsBracket,
         {Checks, BracketViews, ChannelViews},
         0},
        {"waiting: no analysis to check after",
         InputField::AnchorCount,
         waitsBracket,
         {ChannelViews, BracketViews, Checks},
         2},
        {"docking: after the analysis",
         InputField::MemberThickness,
         docking,
         {Checks, BracketViews, ChannelViews},
         1},
        {"docking: the views only derive", InputField::ConcreteCover, docking, {ChannelViews}, std::nullopt},
        {"fire off: no check", InputField::FlameDirection, full, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AnswerPlan plan = PlanAnswer(FollowUpOf(c.field), c.course);
        EXPECT_EQ(plan.steps, c.steps);
        EXPECT_EQ(plan.checksAt, c.checksAt);
    }
}

// The checks run exactly once per answer that lists them (a Checks step, or a redraw of the channel
// views, which checks between deriving and drawing), and never in one that lists neither, whatever
// the position and whether the views draw, wait for a calculation or the panels dock at start-up:
// every input's answer in every course, taken by RunAnswer as the main window takes it. Where the
// answer does not check, its bracket analysis may ask for the checks; where it does, it may not.
TEST(InputFollowUps, EveryAnswerChecksExactlyOnceInEveryCourse) {
    // The main window's steps, counting the checks: its redraw only derives while the panels dock.
    struct CountingSteps final : AnswerSteps {
        bool docking = false;
        int checks = 0;
        int analysesAskingForChecks = 0;
        void PlaceLoads() override {}
        void PlaceLoadsAtBolts() override {}
        void SlidingRange(bool) override {}
        void Checks() override { ++checks; }
        void ChannelViews(bool withChecks) override {
            if (withChecks && !docking) ++checks;
        }
        void DeriveInputs() override {}
        void BracketViews(bool analysisChecks) override {
            if (analysisChecks) ++analysesAskingForChecks;
        }
    };
    struct Course {
        const char* what;
        bool waits;   // a typed edit Calculate commits
        bool docking; // the panels docking at start-up
    };
    const Course courses[] = {
        {"views draw", false, false}, {"views wait", true, false}, {"docking", false, true}};
    int answersChecking = 0;
    int answersWaitingAndChecking = 0;
    for (int k = 0; k <= static_cast<int>(InputField::BracketMyd); ++k) {
        const auto field = static_cast<InputField>(k);
        for (const Course& course : courses)
            for (bool bracket : {false, true})
                for (bool fire : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << "field " << k << ", " << course.what << (bracket ? ", bracket" : "")
                                 << (fire ? ", fire" : ""));
                    const AnswerPlan plan =
                        PlanAnswer(FollowUpOf(field), {.bracket = bracket,
                                                       .fire = fire,
                                                       .viewsWait = course.waits || course.docking,
                                                       .bracketWaits = course.waits});
                    const bool viewsDraw = !course.waits && !course.docking;
                    const bool listsChecks =
                        std::any_of(plan.steps.begin(), plan.steps.end(), [&](InputStep s) {
                            return s == InputStep::Checks || (s == InputStep::ChannelViews && viewsDraw);
                        });
                    CountingSteps steps;
                    steps.docking = course.docking;
                    RunAnswer(plan, course.waits, steps);
                    EXPECT_EQ(steps.checks, listsChecks ? 1 : 0);
                    if (listsChecks) {
                        EXPECT_EQ(steps.analysesAskingForChecks, 0);
                    }
                    answersChecking += listsChecks ? 1 : 0;
                    answersWaitingAndChecking += listsChecks && !viewsDraw ? 1 : 0;
                }
    }
    // the courses cover answers that check with the views drawing and with them waiting
    EXPECT_GT(answersWaitingAndChecking, 0);
    EXPECT_GT(answersChecking, answersWaitingAndChecking);
}
