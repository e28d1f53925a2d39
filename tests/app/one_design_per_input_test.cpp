// One design per input: what the program's own earlier runs leave behind never changes what is
// designed or printed. Over varied positions entered through the panels, a second Calculate, a
// Calculate after Weiter and a Calculate after the capacity table give the design results, the bolt
// and the short report of the first; the capacity table leaves the input as it was and the report
// items disabled until the next Calculate. The edge reinforcement's leg is a function of the panel's
// final input, whatever the order it was entered in.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalculationStateSupport.h"
#include "ProgramRun.h"
#include "engine/InputChecks.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_08_Ergebnis.h"
#include "platform/printdoc/PrintDocument.h"
#include "report/ReportWindow.h"

namespace {

// ---- The user's inputs ----------------------------------------------------------------------------

struct Inputs : StateFixture {
    TForm04_Bewehrung& reinforcement() { return app->window<TForm04_Bewehrung>(); }
    TForm05_Zulagebewehrung& hanger() { return app->window<TForm05_Zulagebewehrung>(); }

    void fold(int n) {
        if (main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).collapsed())
            main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)).expand();
    }
    void channelBolt(const std::string& profile, const std::string& length, const std::string& bolt) {
        fold(2);
        choose(channel().get<ui::ComboBox>("CB_Schienenprofil"), profile);
        choose(channel().get<ui::ComboBox>("CB_Lange"), length);
        choose(channel().get<ui::ComboBox>("CB_Durchmesser"), bolt);
    }
    void stainless() {
        fold(2);
        choose(channel().get<ui::ComboBox>("CB_Material"), 1);
    }
    void concreteClass(const std::string& cls, const std::string& thickness) {
        fold(3);
        choose(concrete().get<ui::ComboBox>("CB_Beton"), cls);
        enter(concrete().get<ui::Edit>("E_BetonDicke"), thickness);
    }
    void uncracked() {
        fold(3);
        choose(concrete().get<ui::ComboBox>("CB_Vgrund"), 1);
    }
    // Edge 4 = C1,1, 3 = C1,2, 1 = C2,1, 2 = C2,2.
    void edgeDistance(int n, const std::string& distance) {
        fold(3);
        ui::CheckBox* box[] = {nullptr, &concrete().get<ui::CheckBox>("ChB_Randabstand1"),
                               &concrete().get<ui::CheckBox>("ChB_Randabstand2"),
                               &concrete().get<ui::CheckBox>("ChB_Randabstand3"),
                               &concrete().get<ui::CheckBox>("ChB_Randabstand4")};
        ui::Edit* edit[] = {
            nullptr, &concrete().get<ui::Edit>("E_Randabstand1"), &concrete().get<ui::Edit>("E_Randabstand2"),
            &concrete().get<ui::Edit>("E_Randabstand3"), &concrete().get<ui::Edit>("E_Randabstand4")};
        if (!box[n]->checked()) box[n]->click();
        enter(*edit[n], distance);
    }
    void dense() {
        fold(4);
        reinforcement().get<ui::RadioButton>("RB_Dicht").click();
    }
    void unreinforced() {
        fold(4);
        reinforcement().get<ui::RadioButton>("RB_Unbewehrter").click();
    }
    void hangerBars(const std::string& diameter, int form) {
        fold(5);
        if (!hanger().get<ui::CheckBox>("ChB_Zbewehrung").checked())
            hanger().get<ui::CheckBox>("ChB_Zbewehrung").click();
        choose(hanger().get<ui::ComboBox>("CB_DurchmesBug"), diameter);
        choose(hanger().get<ui::ComboBox>("CB_Bugelform"), form);
    }
    void edgeKind(int kind) {
        fold(6);
        choose(edge().get<ui::ComboBox>("CB_RandBewehrung"), kind);
    }
    void edgeBars(const std::string& diameter) {
        fold(6);
        choose(edge().get<ui::ComboBox>("CB_DurchmesBug"), diameter);
    }
    void closedStirrups() {
        fold(6);
        edge().get<ui::RadioButton>("RB_GeschloseneBu").click();
    }
    void edgeForm(int form) {
        fold(6);
        choose(edge().get<ui::ComboBox>("CB_Bugelform2"), form);
    }
    void loadType(int item) {
        fold(7);
        choose(loads().get<ui::ComboBox>("CB_Lasttyp"), item);
    }
    void load(int row, const std::vector<std::string>& values) {
        fold(7);
        typeLoad(row, values);
    }
    void addLoad(int row, const std::vector<std::string>& values) {
        fold(7);
        loads().get<ui::Button>("BitBtn_Hinzufugen").click();
        typeLoad(row, values);
    }
    void loadEdit(ui::Edit& e, const std::string& text) {
        fold(7);
        enter(e, text);
    }
    void fire(int cls, int direction) {
        fold(7);
        loads().get<ui::CheckBox>("ChB_Brandbelastung07").click();
        choose(loads().get<ui::ComboBox>("CB_FeuerWiderStDauer"), cls);
        choose(loads().get<ui::ComboBox>("CB_BeflammRichtung"), direction);
    }
    void fatigue(const std::string& cycles, const std::string& range) {
        fold(7);
        loads().get<ui::CheckBox>("ChB_Dynam").click();
        enter(loads().get<ui::Edit>("E_Lastwechselzahl"), cycles);
        enter(loads().get<ui::Edit>("E_Lastschwingbreite"), range);
    }
    void bracket(int variant) {
        ui::MenuItem* item[] = {nullptr, &main().get<ui::MenuItem>("KonsoleV1"),
                                &main().get<ui::MenuItem>("KonsoleV2"),
                                &main().get<ui::MenuItem>("KonsoleV3")};
        item[variant]->click();
    }
};

// ---- What a calculation leaves ----------------------------------------------------------------

struct Snapshot {
    bool calculated = false;
    std::vector<std::string> messages;
    ResultArrays results;
    CalculationValues calc;
    std::string resultsBolt;
    std::string summaryBolt;
    std::string shortReport;
};

// The design results and values of two calculations, bit for bit (the length Weiter confirms aside).
bool sameDesign(const Snapshot& a, const Snapshot& b, std::string& why) {
    ResultArrays ra = a.results;
    ResultArrays rb = b.results;
    ra.confirmedBoltLength = rb.confirmedBoltLength = 0;
    if (!(ra == rb)) {
        const auto* x = reinterpret_cast<const unsigned char*>(&ra);
        const auto* y = reinterpret_cast<const unsigned char*>(&rb);
        size_t at = 0;
        while (at < sizeof ra && x[at] == y[at])
            ++at;
        why = "results differ from byte " + std::to_string(at) + " of " + std::to_string(sizeof ra);
        return false;
    }
    if (!(a.calc == b.calc)) {
        why = "calculation values differ";
        return false;
    }
    return true;
}

// The first line where two report texts part, with both versions ("" when they are equal).
std::string firstDifference(const std::string& a, const std::string& b) {
    if (a == b) return {};
    size_t line = 1, start = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()) && a[i] == b[i]; ++i)
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    auto lineAt = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
    return "line " + std::to_string(line) + ": \"" + lineAt(a) + "\" vs \"" + lineAt(b) + "\"";
}

struct Runner : Inputs {
    bool reportWindowShown = false;
    std::vector<std::string> messageList() { return main().get<ui::ListBox>("LB_Feler_Meldungen").items(); }

    Snapshot calculateAndKeep(bool weiter, bool report) {
        Snapshot s;
        s.calculated = calculate({}, false, weiter);
        s.messages = messageList();
        s.results = m().design.results;
        s.calc = m().design.calc;
        s.resultsBolt = s.calculated ? resultsBolt : std::string();
        s.summaryBolt = app->window<TForm08_Ergebnis>().get<ui::Label>("L_Schraube_Bez").caption();
        if (s.calculated && report) {
            // The report window's first showing lays out its header before the window has its size
            // (a matter of the window, not of the design): the texts compared are from later ones.
            if (!reportWindowShown) shortReport();
            reportWindowShown = true;
            s.shortReport = shortReport();
        }
        return s;
    }
    // The short report as the report item prints it ("" while the item is disabled).
    std::string shortReport() {
        if (!main().get<ui::MenuItem>("Kurzform").enabled()) return {};
        std::string text;
        host.modalAnswers.push_back([&text](ui::Form& form) {
            text = printdoc::dumpDocument(static_cast<TForm_FR&>(form).document());
            return ui::ModalResult::None;
        });
        main().get<ui::MenuItem>("Kurzform").click();
        return text;
    }
    bool tableRefused() {
        const ProjectInput& in = m().input;
        return (in.loadArrangement == 4 && in.loadCount > 1) || in.bracketVariant > 0;
    }
};

struct Position {
    const char* name;
    std::function<void(Inputs&)> enter;
    // A fit of the edge distances to the calculated edge reinforcement acts at the first
    // Calculate's finish: the design is compared from the second Calculate on.
    bool fitAtFirstCalculate = false;
    // The first Calculate's finish lists the leg that does not fit into the member.
    bool legTooLong = false;
    // The defaults of the position may be refused by the input checks (then every Calculate is).
    bool mayBeRefused = false;
};

void PrintTo(const Position& p, std::ostream* os) {
    *os << p.name;
}

// Arbitrary loads of the positions: N, V_y, V_x and x of each row.
using Row = std::vector<std::string>;

// clang-format off
const std::vector<Position> kPositions = {
    {"default position", [](Inputs&) {}},
    {"49/30 M16 single load", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.load(1, {"8", "4", "0"}); }},
    {"all channels M16 single load", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.channelBolt("Alle", "300", "M16");
        f.load(1, {"8", "4", "0"}); }},
    {"all channels M16 pair range 15", [](Inputs& f) {
        f.channelBolt("Alle", "300", "M16");
        f.loadType(1);
        f.loadEdit(f.loads().get<ui::Edit>("E_Lastabst"), "150");
        f.load(1, {"5", "2", "0"});
        f.displacementRange("15"); }},
    {"28/15 L150 auto bolt", [](Inputs& f) {
        f.channelBolt("28/15", "150", "auto");
        f.load(1, {"2", "1", "0"}); }},
    {"stainless 40/25 auto bolt", [](Inputs& f) {
        f.stainless();
        f.channelBolt("40/25", "300", "auto");
        f.load(1, {"4", "2", "0"}); }},
    {"72/49 L1050 M24 C50/60", [](Inputs& f) {
        f.channelBolt("72/49", "1050", "M24");
        f.concreteClass("C50/60", "400");
        f.load(1, {"30", "20", "0"}); }},
    {"uncracked unreinforced C20/25", [](Inputs& f) {
        f.channelBolt("38/17", "300", "M12");
        f.concreteClass("C20/25", "160");
        f.uncracked();
        f.unreinforced();
        f.load(1, {"3", "2", "0"}); }},
    {"dense reinforcement, edge c1,1", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.edgeDistance(4, "100");
        f.dense();
        f.load(1, {"6", "4", "0"}); }},
    {"edges c1,1 and c1,2", [](Inputs& f) {
        f.channelBolt("54/33", "300", "M16");
        f.concreteClass("C30/37", "300");
        f.edgeDistance(4, "150");
        f.edgeDistance(3, "200");
        f.load(1, {"8", "5", "0"}); }},
    {"edges c2,1 and c2,2", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.edgeDistance(1, "150");
        f.edgeDistance(2, "200");
        f.load(1, {"6", "3", "0"}); }},
    {"all four edges", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.edgeDistance(4, "120");
        f.edgeDistance(3, "250");
        f.edgeDistance(1, "150");
        f.edgeDistance(2, "150");
        f.load(1, {"5", "3", "0"}); }},
    {"regular loads 3 x 100", [](Inputs& f) {
        f.channelBolt("49/30", "1050", "M16");
        f.loadType(2);
        f.loadEdit(f.loads().get<ui::Edit>("E_AnzahlLast"), "3");
        f.loadEdit(f.loads().get<ui::Edit>("E_Lastabst"), "100");
        f.load(1, {"4", "2", "0"}); }},
    {"regular loads with range 30", [](Inputs& f) {
        f.channelBolt("49/30", "1050", "M16");
        f.loadType(2);
        f.loadEdit(f.loads().get<ui::Edit>("E_AnzahlLast"), "3");
        f.loadEdit(f.loads().get<ui::Edit>("E_Lastabst"), "150");
        f.load(1, {"4", "2", "0"});
        f.displacementRange("30"); }},
    {"arbitrary loads, free scan", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.loadType(3);
        f.load(1, {"8", "4", "0", "80"});
        f.addLoad(2, {"6", "2.5", "0", "220"}); }},
    {"arbitrary loads, typed positions with range 20", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.loadType(3);
        f.load(1, {"8", "4", "0", "80"});
        f.addLoad(2, {"6", "2.5", "0", "200"});
        f.displacementRange("20"); }},
    {"three arbitrary loads over all channels", [](Inputs& f) {
        f.channelBolt("49/30", "1050", "M16");
        f.channelBolt("Alle", "1050", "M16");
        f.loadType(3);
        f.load(1, {"5", "2", "0", "100"});
        f.addLoad(2, {"4", "2", "0", "400"});
        f.addLoad(3, {"3", "1", "0", "800"}); }},
    {"single load with range 30", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.load(1, {"8", "4", "0"});
        f.displacementRange("30"); }},
    {"fire R60 one side", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.fire(1, 0);
        f.load(1, {"2", "1", "0"}); }},
    {"fire R90 several sides, c1,1 typed after", [](Inputs& f) {
        f.channelBolt("54/33", "300", "M16");
        f.fire(2, 1);
        f.edgeDistance(4, "300");
        f.load(1, {"2", "1", "0"}); }},
    {"fatigue", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.fatigue("2000001", "2");
        f.load(1, {"4", "0", "0"}); }},
    {"fatigue with arbitrary loads and range", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.fatigue("1000000", "1");
        f.loadType(3);
        f.load(1, {"3", "1", "0", "100"});
        f.addLoad(2, {"3", "1", "0", "200"});
        f.displacementRange("10"); }},
    {"hanger d10 straight", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.edgeDistance(4, "80");
        f.hangerBars("10", 0);
        f.load(1, {"10", "2", "0"}); }},
    {"hanger d12 hooked", [](Inputs& f) {
        f.channelBolt("54/33", "300", "M16");
        f.concreteClass("C30/37", "300");
        f.hangerBars("12", 1);
        f.load(1, {"14", "3", "0"}); }},
    {"edge reinforcement kind 1", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.edgeDistance(4, "100");
        f.edgeKind(1);
        f.load(1, {"4", "6", "0"}); }},
    {"edge reinforcement kind 2", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.edgeDistance(4, "100");
        f.edgeKind(2);
        f.load(1, {"4", "6", "0"}); }},
    {"kind 3 only c1,2, straight", [](Inputs& f) {
        f.channelBolt("54/33", "300", "M16");
        f.concreteClass("C30/37", "300");
        f.edgeDistance(3, "225");
        f.edgeKind(3);
        f.load(1, {"10", "15", "0"}); }, true},
    {"kind 3 only c1,2, hooked d12", [](Inputs& f) {
        f.channelBolt("54/33", "300", "M16");
        f.concreteClass("C30/37", "300");
        f.edgeDistance(3, "225");
        f.edgeKind(3);
        f.edgeBars("12");
        f.edgeForm(1);
        f.load(1, {"10", "15", "0"}); }, true},
    {"kind 3 c1,1 and c1,2 closed stirrups", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.concreteClass("C25/30", "300");
        f.edgeDistance(4, "100");
        f.edgeDistance(3, "300");
        f.edgeKind(3);
        f.edgeBars("12");
        f.closedStirrups();
        f.load(1, {"8", "10", "0"}); }},
    {"kind 3 leg longer than the member", [](Inputs& f) {
        f.channelBolt("54/33", "300", "M16");
        f.concreteClass("C30/37", "300");
        f.edgeDistance(4, "100");
        f.edgeDistance(3, "100");
        f.edgeKind(3);
        f.load(1, {"10", "18", "0"}); }, false, true},
    {"kind 4 welded rebar", [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.edgeDistance(4, "100");
        f.edgeKind(4);
        f.load(1, {"6", "8", "0"}); }},
    {"kind 4 stainless, two bars", [](Inputs& f) {
        f.stainless();
        f.channelBolt("49/30", "300", "M16");
        f.edgeDistance(4, "100");
        f.edgeKind(4);
        f.choose(f.edge().get<ui::ComboBox>("CB_AnzAnker"), 1);
        f.load(1, {"6", "8", "0"}); }},
    {"bracket variant 1", [](Inputs& f) { f.bracket(1); }},
    {"bracket variant 2", [](Inputs& f) { f.bracket(2); }},
    {"bracket variant 3", [](Inputs& f) { f.bracket(3); }, false, false, true},
};
// clang-format on

class OneDesignPerInput : public ::testing::TestWithParam<Position> {};

// Calculate (the results window closed), Calculate with Weiter, Calculate with Weiter again, the
// capacity table, Calculate once more: every calculation designs what the first did.
TEST_P(OneDesignPerInput, EveryCalculationDesignsWhatTheFirstDid) {
    const Position& position = GetParam();
    Runner f;
    position.enter(f);

    const Snapshot first = f.calculateAndKeep(false, false);
    ASSERT_TRUE(first.calculated || position.mayBeRefused) << first.messages.size();
    if (position.legTooLong) {
        // The leg the design needs does not fit between the edges: no report of it, and the next
        // Calculate is refused with the message that says so.
        ASSERT_TRUE(first.calculated);
        const std::string message = f.mainText(InputMessageTextId(InputMessage::ShearLegTooLong));
        EXPECT_TRUE(f.listed(message));
        EXPECT_FALSE(f.main().get<ui::MenuItem>("Kurzform").enabled());
        EXPECT_FALSE(f.main().get<ui::MenuItem>("Langform").enabled());
        EXPECT_FALSE(f.calculate());
        EXPECT_TRUE(f.listed(message));
        return;
    }
    const Snapshot second = f.calculateAndKeep(true, true);
    ASSERT_EQ(second.calculated, first.calculated);
    if (!second.calculated) {
        // A refused position stays refused, for the same reasons.
        EXPECT_EQ(second.messages, first.messages);
        return;
    }
    std::string why;
    if (!position.fitAtFirstCalculate) {
        SCOPED_TRACE("Calculate twice");
        EXPECT_TRUE(sameDesign(first, second, why)) << why;
        EXPECT_EQ(second.resultsBolt, first.resultsBolt);
    }
    EXPECT_FALSE(second.shortReport.empty());

    const Snapshot third = f.calculateAndKeep(true, true);
    {
        SCOPED_TRACE("Calculate, Weiter, Calculate");
        EXPECT_TRUE(sameDesign(second, third, why)) << why;
        EXPECT_EQ(third.resultsBolt, second.resultsBolt);
        EXPECT_EQ(third.summaryBolt, second.summaryBolt);
        EXPECT_EQ(firstDifference(third.shortReport, second.shortReport), "");
    }

    // A language switch after Weiter shows every panel again in the new language: German, French,
    // Chinese and German again, then Calculate designs what the first did.
    for (ui::MenuItem* language :
         {&f.main().get<ui::MenuItem>("Franzosisch1"), &f.main().get<ui::MenuItem>("Chinesisch1"),
          &f.main().get<ui::MenuItem>("Deutsch1")})
        language->click();
    const Snapshot afterLanguages = f.calculateAndKeep(true, true);
    {
        SCOPED_TRACE("French, Chinese, German, Calculate");
        EXPECT_TRUE(sameDesign(second, afterLanguages, why)) << why;
        EXPECT_EQ(afterLanguages.resultsBolt, second.resultsBolt);
        EXPECT_EQ(afterLanguages.summaryBolt, second.summaryBolt);
        EXPECT_EQ(firstDifference(afterLanguages.shortReport, second.shortReport), "");
    }

    if (f.tableRefused()) return;
    ProjectInput before = f.m().input;
    f.main().get<ui::SpeedButton>("SpBtn_FRTabelle").click();
    {
        SCOPED_TRACE("capacity table");
        // The input as it was (the load group stands where the typed positions put it, and on
        // "auto" the bolt length is the one derived without a design, as after any change that
        // makes the results invalid), and no report of the table's runs.
        ProjectInput after = f.m().input;
        after.loadX = before.loadX;
        if (after.choices.boltItem == 0) after.boltLength = before.boltLength;
        EXPECT_TRUE(after == before);
        EXPECT_EQ(f.m().design.results.hasValidResults, 0);
        EXPECT_FALSE(f.main().get<ui::MenuItem>("Kurzform").enabled());
        EXPECT_FALSE(f.main().get<ui::MenuItem>("Langform").enabled());
    }
    const Snapshot fourth = f.calculateAndKeep(true, true);
    {
        SCOPED_TRACE("Calculate after the capacity table");
        EXPECT_TRUE(sameDesign(second, fourth, why)) << why;
        EXPECT_EQ(fourth.resultsBolt, second.resultsBolt);
        EXPECT_EQ(fourth.summaryBolt, second.summaryBolt);
        EXPECT_EQ(firstDifference(fourth.shortReport, second.shortReport), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, OneDesignPerInput, ::testing::ValuesIn(kPositions),
                         [](const ::testing::TestParamInfo<Position>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// ---- Showing changes nothing -------------------------------------------------------------------

// Every handler of every control of the program counted instead of run, for as long as it lives;
// the handlers as they were afterwards.
class CountedEvents {
public:
    explicit CountedEvents(App& app) {
        for (ui::Form* window : app.windows())
            for (ui::Control* c : window->controls()) {
                Kept k{c,
                       c->OnClick,
                       c->OnExit,
                       c->OnEnter,
                       changeOf(*c) ? *changeOf(*c) : ui::NotifyEvent{},
                       c->OnStateChanged};
                const std::string name = window->name() + "." + c->name();
                auto count = [this, name](const char* event) { ran.push_back(name + " " + event); };
                // only where a handler is set: a control without one runs nothing
                if (c->OnClick) c->OnClick = [count](ui::Control&) { count("OnClick"); };
                if (c->OnExit) c->OnExit = [count](ui::Control&) { count("OnExit"); };
                if (c->OnEnter) c->OnEnter = [count](ui::Control&) { count("OnEnter"); };
                if (ui::NotifyEvent* change = changeOf(*c); change && *change)
                    *change = [count](ui::Control&) { count("OnChange"); };
                if (c->OnStateChanged)
                    c->OnStateChanged = [count](ui::Control&, ui::Change) { count("state observer"); };
                kept_.push_back(std::move(k));
            }
    }
    ~CountedEvents() {
        for (Kept& k : kept_) {
            k.control->OnClick = std::move(k.click);
            k.control->OnExit = std::move(k.exit);
            k.control->OnEnter = std::move(k.enter);
            if (ui::NotifyEvent* change = changeOf(*k.control)) *change = std::move(k.change);
            k.control->OnStateChanged = std::move(k.state);
        }
    }
    CountedEvents(const CountedEvents&) = delete;
    CountedEvents& operator=(const CountedEvents&) = delete;
    std::vector<std::string> ran;

private:
    static ui::NotifyEvent* changeOf(ui::Control& c) {
        if (auto* e = dynamic_cast<ui::Edit*>(&c)) return &e->OnChange;
        if (auto* b = dynamic_cast<ui::ComboBox*>(&c)) return &b->OnChange;
        return nullptr;
    }
    struct Kept {
        ui::Control* control;
        ui::NotifyEvent click, exit, enter, change;
        std::function<void(ui::Control&, ui::Change)> state;
    };
    std::vector<Kept> kept_;
};

// A window's lists, edits and boxes as they are, put out of step with the document (no item, no
// text, boxes flipped) with every event held, and brought back as they were afterwards.
class OutOfStep {
public:
    explicit OutOfStep(App& app, ui::Form& window) : held_(app) {
        for (ui::Control* c : window.controls()) {
            if (auto* b = dynamic_cast<ui::ComboBox*>(c)) {
                lists_.push_back({b, b->items(), b->itemIndex(), b->text()});
                b->setItemIndex(-1);
                b->setText("");
            } else if (auto* e = dynamic_cast<ui::Edit*>(c)) {
                edits_.push_back({e, e->text()});
                e->setText("");
            } else if (auto* x = dynamic_cast<ui::CheckBox*>(c)) {
                boxes_.push_back({x, x->checked()});
                x->setChecked(!x->checked());
            }
        }
        held_.ran.clear();
    }
    // Everything as it was, still with every event held.
    void restore() {
        for (const List& l : lists_) {
            if (l.box->items() != l.items) l.box->setItems(l.items);
            l.box->setItemIndex(l.index);
            l.box->setText(l.text);
        }
        for (const auto& [edit, text] : edits_)
            edit->setText(text);
        for (const auto& [box, on] : boxes_)
            box->setChecked(on);
    }

private:
    struct List {
        ui::ComboBox* box;
        std::vector<std::string> items;
        int index;
        std::string text;
    };
    CountedEvents held_;
    std::vector<List> lists_;
    std::vector<std::pair<ui::Edit*, std::string>> edits_;
    std::vector<std::pair<ui::CheckBox*, bool>> boxes_;
};

class ShowChangesNothing : public ::testing::TestWithParam<Position> {};

// Over the table's positions, calculated and confirmed with Weiter, in each of the four languages:
// every panel that shows the document (DocumentView) shows it from controls put out of step with it,
// and the document stays as it was, member for member, and no handler of any control runs.
TEST_P(ShowChangesNothing, ShowingTheDocumentRunsNoHandlerAndLeavesItAsItWas) {
    const Position& position = GetParam();
    Runner f;
    position.enter(f);
    f.calculate();
    ui::MenuItem* languages[] = {
        &f.main().get<ui::MenuItem>("Deutsch1"), &f.main().get<ui::MenuItem>("English1"),
        &f.main().get<ui::MenuItem>("Chinesisch1"), &f.main().get<ui::MenuItem>("Franzosisch1")};
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        languages[language]->click();
        for (ui::Form* window : f.app->windows()) {
            const std::string className = "T" + window->name();
            const DocumentView* view = f.app->viewOf(WindowName{className.c_str()});
            if (view == nullptr) continue;
            SCOPED_TRACE(window->name());
            const Document before = f.m();
            std::vector<std::string> ran;
            {
                OutOfStep outOfStep(*f.app, *window);
                CountedEvents counted(*f.app);
                view->Show(f.m());
                ran = counted.ran;
                outOfStep.restore();
            }
            EXPECT_TRUE(f.m() == before) << "the document changed";
            EXPECT_EQ(ran, std::vector<std::string>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, ShowChangesNothing, ::testing::ValuesIn(kPositions),
                         [](const ::testing::TestParamInfo<Position>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace

// ---- The bolt a calculation names --------------------------------------------------------------

namespace {

// Over all channels with M16 chosen, the proposal 28/15 takes at most M12: after Weiter the bolt list
// shows M12, the size of the confirmed profile, but the next Calculate starts every profile from the
// user's M16 again. 49/30 takes M12..M20, so it keeps M16 (item 4) in both calculations.
TEST(OneDesignPerInputBolt, CalculateAgainStartsEveryProfileFromTheChosenBolt) {
    Inputs f;
    f.channelBolt("Alle", "300", "M16");
    f.loadType(1);
    f.loadEdit(f.loads().get<ui::Edit>("E_Lastabst"), "150");
    f.load(1, {"5", "2", "0"});
    f.displacementRange("15");
    ASSERT_TRUE(f.calculate()) << f.messages();
    ASSERT_EQ(f.m().input.profileIndex, 1) << "28/15 proposed";
    EXPECT_EQ(f.channel().get<ui::ComboBox>("CB_Durchmesser").text(), "M12")
        << "the confirmed profile's size is shown";
    const PerProfileInt firstSizes = f.m().input.boltSizePerProfile;
    const ResultArrays first = f.m().design.results;
    EXPECT_EQ(firstSizes[k49_30], 4);
    for (int again = 0; again < 2; ++again) {
        ASSERT_TRUE(f.calculate()) << f.messages();
        EXPECT_EQ(f.m().input.boltSizePerProfile, firstSizes);
        EXPECT_EQ(f.m().design.results.maxBoltSize, first.maxBoltSize);
        EXPECT_TRUE(f.m().design.results.betaN4PerLoad == first.betaN4PerLoad);
        EXPECT_EQ(f.channel().get<ui::ComboBox>("CB_Durchmesser").text(), "M12");
    }
    // A size the user picks in the list is the choice from then on: M10 over all channels.
    f.channelBolt("Alle", "300", "M10");
    ASSERT_TRUE(f.calculate()) << f.messages();
    EXPECT_EQ(f.m().input.boltSizePerProfile[k49_30], 3) << "M10 raised to 49/30's smallest, M12";
}

// An automatic bolt: the length the results window, the result summary and the reports name is the
// one for the size the run chose, on the first Calculate as on every later one (also when the bolt
// list was never touched, as in the default position). The length is the fixture (10) + stand-off
// (0) + the profile's allowance inside the channel + the size's allowance above the fixture, taken
// up to the next standard length (15, 20, 25, 30, 35, ...):
//   28/15 with M8:              10 + 2.2 + 11.3 = 23.5 -> 25 (M10 would give 26.1 -> 30)
//   stainless 40/25 with M10:   10 + 6   + 13.9 = 29.9 -> 30
TEST(OneDesignPerInputBolt, TheFirstResultNamesTheLengthOfTheSizeTheRunChose) {
    struct Case {
        const char* name;
        std::function<void(Inputs&)> enter;
        const char* bolt;
    };
    const std::vector<Case> cases = {
        {"default position: 28/15 L150, auto", [](Inputs&) {}, "M8x25"},
        {"28/15 L150 chosen", [](Inputs& f) { f.channelBolt("28/15", "150", "auto"); }, "M8x25"},
        {"stainless 40/25",
         [](Inputs& f) {
             f.stainless();
             f.channelBolt("40/25", "300", "auto");
         },
         "M10x30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs f;
        c.enter(f);
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(run);
            ASSERT_TRUE(f.calculate()) << f.messages();
            EXPECT_NE(f.resultsBolt.find(c.bolt), std::string::npos) << f.resultsBolt;
            EXPECT_NE(
                f.app->window<TForm08_Ergebnis>().get<ui::Label>("L_Schraube_Bez").caption().find(c.bolt),
                std::string::npos);
        }
    }
}

// ---- The edge reinforcement's leg whatever the order of entry -----------------------------------

struct LegState {
    float leg, c11, c12;
    bool operator==(const LegState&) const = default;
};
std::ostream& operator<<(std::ostream& os, const LegState& s) {
    return os << "leg " << s.leg << " c1,1 " << s.c11 << " c1,2 " << s.c12;
}

struct LegInput {
    const char* name;
    std::function<void(Inputs&)> enter;
};

// Every order of `inputs` after `setUp`, then `last` (may be empty); the states of all orders. Each
// input entered once more afterwards changes nothing.
std::vector<LegState> legInEveryOrder(const std::function<void(Inputs&)>& setUp,
                                      const std::vector<LegInput>& inputs,
                                      const std::function<void(Inputs&)>& last) {
    std::vector<size_t> order(inputs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::vector<LegState> states;
    do {
        std::string names;
        for (size_t i : order)
            names += std::string(inputs[i].name) + " ";
        SCOPED_TRACE(names);
        Inputs f;
        setUp(f);
        for (size_t i : order)
            inputs[i].enter(f);
        if (last) last(f);
        const Document& m = f.m();
        const LegState state{m.input.shearLegLengths[static_cast<size_t>(m.input.profileIndex)],
                             m.input.edgeDistanceC11, m.input.edgeDistanceC12};
        states.push_back(state);
        for (const LegInput& input : inputs) {
            SCOPED_TRACE(std::string("again: ") + input.name);
            input.enter(f);
            EXPECT_EQ((LegState{m.input.shearLegLengths[static_cast<size_t>(m.input.profileIndex)],
                                m.input.edgeDistanceC11, m.input.edgeDistanceC12}),
                      state);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return states;
}

const LegInput kBars12{"d12", [](Inputs& f) { f.edgeBars("12"); }};
const LegInput kClosed{"closed stirrups", [](Inputs& f) { f.closedStirrups(); }};
const LegInput kTwoBars{"two bars",
                        [](Inputs& f) { f.choose(f.edge().get<ui::ComboBox>("CB_AnzAnker"), 1); }};
const LegInput kModerateBond{"moderate bond",
                             [](Inputs& f) { f.choose(f.edge().get<ui::ComboBox>("CB_Verbund2"), 1); }};
const LegInput kHookedForm{"hooked", [](Inputs& f) { f.edgeForm(1); }};

// Kind 3 on 49/30 in a 300 thick member with edge C1,1 = 100 (cover 25): closed stirrups are hooked,
// so the leg is 7 d + c1,1 - cover = 7 x 12 + 100 - 25 = 159 (straight hairpins would need
// 10 x 12 + 100 - 25 = 195), whichever of the diameter, the stirrup type, the count and the bond
// came last; the count and the bond do not enter kind 3's leg.
TEST(OneDesignPerInputLeg, Kind3LegInEveryOrder) {
    const auto setUp = [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.concreteClass("C25/30", "300");
        f.edgeDistance(4, "100");
        f.edgeKind(3);
    };
    for (const LegState& s : legInEveryOrder(setUp, {kBars12, kClosed, kTwoBars, kModerateBond}, {}))
        EXPECT_EQ(s.leg, 159);
}

// Kind 3 with only edge C1,2, typed last as 225: the leg runs from c1,2, 7 x 12 + 225 - 25 = 284 in
// every order, and the fit leaves c1,2 as typed (without C1,1 the member goes on beyond the leg).
TEST(OneDesignPerInputLeg, Kind3WithTheEdgeTypedLastFitsOneWay) {
    const auto setUp = [](Inputs& f) {
        f.channelBolt("54/33", "300", "M16");
        f.concreteClass("C25/30", "300");
        f.edgeDistance(3, "150");
        f.edgeKind(3);
    };
    const auto edgeLast = [](Inputs& f) { f.edgeDistance(3, "225"); };
    const std::vector<LegState> states = legInEveryOrder(setUp, {kBars12, kClosed}, edgeLast);
    for (const LegState& s : states) {
        EXPECT_EQ(s.leg, 284);
        EXPECT_EQ(s.c12, 225);
        EXPECT_EQ(s, states.front());
    }
}

// Kind 4 (welded rebar) on 49/30, C25/30, edge C1,1 = 100: the leg is the anchorage length
// alpha 0.25 d f_yk / (n f_bd) taken to the next 100 mm above. With d 12, two bars, moderate bond
// (f_bd = 0.7 x 2.25 x 1.8 / 1.5 = 1.89 N/mm2) and the hooked form (alpha 0.7):
//   0.7 x 0.25 x 12 x 500 / (2 x 1.89) = 277.8 -> 300, in every order. (The fit raises the absent
// edge C1,2 for the longest leg any step of the entry needed, and a raised edge stays raised: only
// the leg is compared here.)
TEST(OneDesignPerInputLeg, Kind4LegInEveryOrder) {
    const auto setUp = [](Inputs& f) {
        f.channelBolt("49/30", "300", "M16");
        f.concreteClass("C25/30", "300");
        f.edgeDistance(4, "100");
        f.edgeKind(4);
    };
    const std::vector<LegState> states =
        legInEveryOrder(setUp, {kBars12, kTwoBars, kModerateBond, kHookedForm}, {});
    for (const LegState& s : states)
        EXPECT_EQ(s.leg, 300);
}

} // namespace

// ---- A profile list moved onto a profile by a rule -------------------------------------------------

namespace {

// "Alle Schienen" with M16 and edge c1,1 = 100: a kind of edge reinforcement or the stainless
// material refills the profile list for the selected profile, 28/15, which takes at most M12. The
// bolt list is then kept within 28/15's sizes as for a profile the user picks, so Calculate designs
// 28/15 with a bolt it takes, Weiter raises nothing, the report items are enabled, and the next
// Calculate designs the same.
TEST(OneDesignPerInputBolt, AProfileListMovedOntoAProfileKeepsTheBoltWithinIt) {
    struct Case {
        const char* name;
        std::function<void(Inputs&)> change;
    };
    const std::vector<Case> cases = {
        {"kind 1", [](Inputs& f) { f.edgeKind(1); }},    {"kind 2", [](Inputs& f) { f.edgeKind(2); }},
        {"kind 3", [](Inputs& f) { f.edgeKind(3); }},    {"kind 4", [](Inputs& f) { f.edgeKind(4); }},
        {"stainless", [](Inputs& f) { f.stainless(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runner f;
        f.channelBolt("Alle", "300", "M16");
        f.edgeDistance(4, "100");
        f.load(1, {"4", "2", "0"});
        c.change(f);
        ASSERT_EQ(f.channel().get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 1)
            << "the list follows the selected profile";
        EXPECT_EQ(f.channel().get<ui::ComboBox>("CB_Durchmesser").text(), "M12");
        EXPECT_EQ(f.m().input.boltSizePerProfile[1], 3);
        Snapshot first, again;
        EXPECT_NO_THROW(first = f.calculateAndKeep(true, false));
        ASSERT_TRUE(first.calculated) << f.messages();
        EXPECT_NE(first.resultsBolt.find("M12"), std::string::npos) << first.resultsBolt;
        EXPECT_TRUE(f.main().get<ui::MenuItem>("Kurzform").enabled());
        EXPECT_NO_THROW(again = f.calculateAndKeep(true, false));
        std::string why;
        EXPECT_TRUE(sameDesign(first, again, why)) << why;
        EXPECT_TRUE(f.host.exceptions.empty());
    }
}

// A single profile with a bolt size the profile has no resistance for (a size no list offers there,
// as a position keeps it when the profile is chosen in code, the list showing it): Calculate is
// refused with the message that says so in the interface language, never an internal error, and no
// report is offered.
TEST(OneDesignPerInputBolt, ABoltTheProfileCannotTakeIsRefusedWithAMessage) {
    Runner f;
    f.channelBolt("28/15", "300", "M12");
    f.load(1, {"2", "1", "0"});
    f.m().input.boltSizePerProfile[1] = 4; // M16 on 28/15
    f.m().input.choices.boltItem = 4;
    f.channel().get<ui::ComboBox>("CB_Durchmesser").setItemIndex(4);
    bool calculated = true;
    EXPECT_NO_THROW(calculated = f.calculate());
    EXPECT_FALSE(calculated);
    EXPECT_TRUE(f.listed(f.mainText(InputMessageTextId(InputMessage::NoBoltForProfile))));
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Kurzform").enabled());
    EXPECT_FALSE(f.main().get<ui::MenuItem>("Langform").enabled());
}

// ---- Shown values ------------------------------------------------------------------------------

// Over all channels the confirmed profile is 49/30 (2 anchors on L 300), profile 1 takes 3: after
// Weiter the anchor-count edit shows the confirmed profile's count.
TEST(ShownValues, TheAnchorCountIsTheConfirmedProfiles) {
    Runner f;
    f.channelBolt("Alle", "300", "auto");
    f.concreteClass("C30/37", "250");
    f.fire(0, 1);
    f.load(1, {"1.5", "1", "0"});
    ASSERT_TRUE(f.calculate()) << f.messages();
    const Document& m = f.m();
    ASSERT_NE(m.input.profileIndex, 1);
    ASSERT_NE(m.input.anchorCountPerProfile[1],
              m.input.anchorCountPerProfile[static_cast<size_t>(m.input.profileIndex)]);
    EXPECT_EQ(f.channel().get<ui::Edit>("E_AnzahlAnker").text(),
              std::to_string(m.input.anchorCountPerProfile[static_cast<size_t>(m.input.profileIndex)]));
}

// The least edge distance in force follows from the input alone: the normal c_min without fire, the
// fire c_min of the flame direction with it. Z41/22 gives slot 3 its own normal c_min (z4122CMin 50)
// and its own fire c_min from its h_ef 70 (several sides: 2 x 70 = 140, raised to 300); every other
// profile keeps its own (72/49, slot 6: 2 x 179 = 358).
TEST(ShownValues, TheLeastEdgeDistanceInForceIsDerived) {
    Runner f;
    f.fire(1, 1);
    f.fold(2);
    f.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
    ASSERT_EQ(f.m().input.z4122ChannelEnabled, 1);
    const ProductCatalog& c = f.m().catalog;
    EXPECT_EQ(f.m().derived.cMinPerProfile[3], 300);
    EXPECT_EQ(f.m().derived.cMinPerProfile[6], 358);
    for (size_t p = 1; p <= 10; ++p)
        if (p != 3) {
            EXPECT_EQ(f.m().derived.cMinPerProfile[p], c.cMinFireMultiSidedPerProfile[p]) << p;
        }
    f.fold(7);
    f.loads().get<ui::CheckBox>("ChB_Brandbelastung07").click();
    EXPECT_EQ(f.m().derived.cMinPerProfile[3], c.z4122CMin);
    for (size_t p = 1; p <= 10; ++p)
        EXPECT_EQ(f.m().derived.cMinPerProfile[p], c.cMinNormalPerProfile[p]) << p;
}

} // namespace

namespace {

// Kind 3 hairpins at c1,1 = 100 with c1,2 unticked, over all channels with the automatic bolt: the
// greyed c1,2 edit shows the distance the input holds after every Calculate, Weiter and language
// switch (the fit for the confirmed profile's leg may raise it; the edit never shows another).
TEST(ShownValues, TheUntickedEdgeShowsTheInputsDistance) {
    Runner f;
    f.channelBolt("49/30", "300", "M16");
    f.concreteClass("C25/30", "200");
    f.edgeDistance(4, "100");
    f.dense();
    f.edgeKind(3);
    f.loadType(3);
    f.load(1, {"8", "4", "0", "80"});
    f.addLoad(2, {"6", "2.5", "0", "220"});
    f.channelBolt("Alle", "300", "auto");
    auto shown = [&f] { return f.concrete().get<ui::Edit>("E_Randabstand3").text(); };
    auto held = [&f] { return std::to_string(static_cast<int>(f.m().input.edgeDistanceC12)); };
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(f.calculate()) << f.messages();
        EXPECT_EQ(shown(), held());
        f.main().get<ui::MenuItem>("Franzosisch1").click();
        f.main().get<ui::MenuItem>("Deutsch1").click();
        EXPECT_EQ(shown(), held());
    }
}

} // namespace

// ---- "Alle Schienen": what is confirmed fits the member and its edges, or is never printed ------

namespace all_channels_geometry {

using program_run::Program;
using program_run::ProgramFolder;
using Step = std::function<void(Program&)>;

// The C30/37 cracked member, `thickness` thick, with normal reinforcement, "Alle Schienen" on L
// `length` and edge c1,1 ticked at `c11` (none when empty).
Step member(const std::string& c11, const std::string& thickness = "240", const std::string& length = "150") {
    return [c11, thickness, length](Program& p) {
        p.fold(2);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
        Program::choose(p.channel().get<ui::ComboBox>("CB_Lange"), length);
        p.fold(3);
        Program::choose(p.concrete().get<ui::ComboBox>("CB_Beton"), "C30/37");
        Program::choose(p.concrete().get<ui::ComboBox>("CB_Vgrund"), 0);
        p.enter(p.concrete().get<ui::Edit>("E_BetonDicke"), thickness);
        if (!c11.empty()) {
            Program::tick(p.concrete().get<ui::CheckBox>("ChB_Randabstand4"), true);
            p.enter(p.concrete().get<ui::Edit>("E_Randabstand4"), c11);
        }
        p.fold(4);
        p.app->window<TForm04_Bewehrung>().get<ui::RadioButton>("RB_Normal").click();
    };
}
// The Z41/22 box clicked as the user does, then "Alle Schienen" again.
Step z4122() {
    return [](Program& p) {
        p.fold(2);
        p.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").click();
        Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 0);
    };
}
// Fire: class item 0 R30, 1 R60, 2 R90; direction item 0 one side, 1 several sides.
Step fire(int classItem, int directionItem) {
    return [classItem, directionItem](Program& p) {
        p.fold(7);
        Program::tick(p.loads().get<ui::CheckBox>("ChB_Brandbelastung07"), true);
        Program::choose(p.loads().get<ui::ComboBox>("CB_FeuerWiderStDauer"), classItem);
        Program::choose(p.loads().get<ui::ComboBox>("CB_BeflammRichtung"), directionItem);
    };
}
Step load(const std::vector<std::string>& values) {
    return [values](Program& p) {
        p.fold(7);
        p.typeLoad(1, values);
    };
}

struct Row {
    const char* name;
    std::vector<Step> steps;
    // The profile proposed (0 for a row refused before any design).
    int proposal;
    // Whether any offered profile is within the allowed utilisation and fits by its own values.
    bool someProfileFits;
    // Refused before any design: the edge is below the least edge distance of profile 1, which the
    // input checks judge over all channels.
    bool refused = false;
    // The message of the check a profile that does not fit fails.
    const char* message = "msgEdgeDistanceTooSmall";
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name;
}

// Least edge distances in force over the fire c_min of each profile (2 h_ef from one side, at least
// 300 from several sides): 28/15 90 / 300, 38/17 152 / 300, 40/25 158 / 300, 49/30 188 / 300,
// 54/33 310, 72/49 358, 40/22 152 / 300, 50/30 188 / 300, 52/34 312; the Z41/22 channel in slot 3
// (h_ef 70) 140 / 300.
// clang-format off
const std::vector<Row> kRows = {
    // Only the Z41/22 channel is offered: 100 < 140.
    {"Z4122FireOneSideBelowItsMinimum",
     {z4122(), member("100"), fire(0, 0), load({"0.3", "0.2", "0"})}, 3, false},
    {"Z4122FireOneSideAboveItsMinimum",
     {z4122(), member("150"), fire(0, 0), load({"0.3", "0.2", "0"})}, 3, true},
    // 300 from several sides, for the Z41/22 channel as for 28/15, which the input checks judge.
    {"Z4122FireSeveralSidesAtItsMinimum",
     {z4122(), member("300"), fire(0, 1), load({"0.3", "0.2", "0"})}, 3, true},
    // 100 < 300: refused before any design.
    {"Z4122FireSeveralSidesBelowItsMinimum",
     {z4122(), member("100"), fire(0, 1), load({"0.3", "0.2", "0"})}, 0, false, true},
    // 28/15 fits the edge (90) but not the loads; every other profile's minimum is above 100.
    {"FireOneSideBelowAllButTheWeakest",
     {member("100"), fire(0, 0), load({"3.5", "1.0", "0"})}, 4, false},
    // 200 is below 54/33's, 72/49's and 52/34's minima only.
    {"FireOneSideBelowSomeMinima",
     {member("200"), fire(0, 0), load({"3.5", "1.0", "0"})}, 4, true},
    // 100 is below every profile's minimum from several sides: refused before any design.
    {"FireSeveralSidesBelowEveryMinimum",
     {member("100"), fire(0, 1), load({"0.3", "0.2", "0"})}, 0, false, true},
    // 305 is below 54/33's, 72/49's and 52/34's minima only.
    {"FireSeveralSidesBelowSomeMinima",
     {member("305"), fire(0, 1), load({"3.5", "1.0", "0"})}, 4, true},
    // Without fire the least edge distances are 40, 50, 50, 75, 100, 150, 50, 75, 100. With N = 16.5
    // and V_y = 6.6 on L 300, 28/15 to 49/30 and 40/22 are beyond the allowed utilisation, 54/33,
    // 72/49, 50/30 and 52/34 within it: 54/33 would be proposed by the utilisation alone.
    // 150 is thinner than 54/33 (h_ef 155 + head 2), 72/49 (179 + 3) and 52/34 (156 + 2) need: 50/30.
    {"ThinMemberForSomeProfiles",
     {member("", "150", "300"), load({"16.5", "6.6", "0"})}, 8, true},
    // 90 is below 54/33's, 72/49's and 52/34's minima: 50/30.
    {"EdgeBelowSomeNormalMinima",
     {member("90", "240", "300"), load({"16.5", "6.6", "0"})}, 8, true},
    // On L 150 two anchors stand 150 - 2 x 35 = 80 apart on 54/33, 72/49 and 52/34, below their
    // s_min of 100 (50/30: 150 - 2 x 25 = 100): 50/30.
    {"ShortChannelBelowSomeSpacings",
     {member("", "240", "150"), load({"16.5", "6.6", "0"})}, 8, true},
    // With N = 20 and V_y = 8 only those three are within the allowed utilisation.
    {"ShortChannelNoProfileFits",
     {member("", "240", "150"), load({"20", "8", "0"})}, 5, false, false, "msgAnchorSpacingTooSmall"},
};
// clang-format on

// What the results window showed of its profile rows and the report items while it was shown.
struct Window {
    bool shown = false;
    int proposed = 0;
    struct ProfileRow {
        int profile;
        float utilisation;
        int failureKind;
        bool operator==(const ProfileRow&) const = default;
    };
    std::vector<ProfileRow> rows;
    bool reportsWhileShown = false;
};

// Calculate from the toolbar; in the results window the proposal stays and Weiter confirms it.
Window calculate(Program& p) {
    Window w;
    p.host.modalAnswers.push_back([&](ui::Form& form) {
        auto& results = static_cast<TFormErgebnis&>(form);
        w.shown = true;
        w.proposed = p.m().input.profileIndex;
        for (const auto& root : results.get<ui::TreeView>("VST").roots()) {
            const ResultNodeData& r = TFormErgebnis::record(*root);
            w.rows.push_back({r.profile, r.utilisation, r.failureKind});
        }
        w.reportsWhileShown = p.main().get<ui::MenuItem>("Kurzform").enabled() ||
                              p.main().get<ui::MenuItem>("Langform").enabled();
        results.get<ui::Button>("BitBtn_Weiter").click();
        return ui::ModalResult::None;
    });
    p.main().get<ui::SpeedButton>("SpBtn_Calc").click();
    if (!w.shown) p.host.modalAnswers.clear();
    return w;
}

bool reportsEnabled(Program& p) {
    return p.main().get<ui::MenuItem>("Kurzform").enabled() &&
           p.main().get<ui::MenuItem>("Langform").enabled();
}
bool reportsDisabled(Program& p) {
    return !p.main().get<ui::MenuItem>("Kurzform").enabled() &&
           !p.main().get<ui::MenuItem>("Langform").enabled();
}

class AllChannelsGeometry : public ::testing::TestWithParam<Row> {};

// Calculate, Weiter, a second Calculate, and Save as and Open in a fresh program with Calculate
// there: the proposal is the lowest-numbered profile within the allowed utilisation that fits the
// member and the edges by its own values, where one does; the confirmed profile fits, or the report
// items stay disabled and the next Calculate is refused with the message of the edge it fails.
TEST_P(AllChannelsGeometry, WhatIsConfirmedFitsOrIsNeverPrinted) {
    const Row& row = GetParam();
    ProgramFolder folder;
    const fs::path file = folder.path / "Projects" / "AllChannels.qor";
    std::string failedMessage;
    std::vector<Window::ProfileRow> firstRows;
    int confirmed = 0;
    bool fits = false;
    ResultArrays firstResults;
    {
        Program p(folder.path);
        // the message of the row's failing check (an edge: C1,1, the one the rows put below minima)
        failedMessage = p.app->texts().text(kMainWindow, row.message, 0);
        for (const Step& step : row.steps)
            step(p);
        ASSERT_EQ(p.channel().get<ui::ComboBox>("CB_Schienenprofil").itemIndex(), 0);
        const Window first = calculate(p);
        if (row.refused) {
            EXPECT_FALSE(first.shown);
            const std::vector<std::string> listed = p.messageList();
            EXPECT_NE(std::find(listed.begin(), listed.end(), failedMessage), listed.end())
                << ::testing::PrintToString(listed);
            EXPECT_TRUE(reportsDisabled(p));
            return;
        }
        ASSERT_TRUE(first.shown) << ::testing::PrintToString(p.messageList());
        ASSERT_FALSE(first.rows.empty());
        firstRows = first.rows;
        firstResults = p.m().design.results;
        confirmed = p.m().input.profileIndex;
        EXPECT_EQ(confirmed, first.proposed);
        EXPECT_EQ(first.proposed, row.proposal);
        const auto confirmedRow = std::find_if(first.rows.begin(), first.rows.end(),
                                               [&](const auto& r) { return r.profile == confirmed; });
        ASSERT_NE(confirmedRow, first.rows.end());
        fits = confirmedRow->failureKind == 0;

        // The proposal: the first row within the allowed utilisation whose geometry passes.
        const float allowed = p.m().input.allowedUtilisation;
        const auto fitting = std::find_if(first.rows.begin(), first.rows.end(), [&](const auto& r) {
            return r.utilisation <= allowed && r.failureKind == 0;
        });
        EXPECT_EQ(fitting != first.rows.end(), row.someProfileFits);
        if (fitting != first.rows.end()) {
            EXPECT_EQ(first.proposed, fitting->profile);
            EXPECT_TRUE(fits);
        }
        // The report items of the window and after Weiter.
        if (!fits) {
            EXPECT_FALSE(first.reportsWhileShown);
            EXPECT_TRUE(reportsDisabled(p));
        } else {
            EXPECT_TRUE(reportsEnabled(p));
        }

        // A second Calculate on the same input.
        const Window second = calculate(p);
        if (fits) {
            ASSERT_TRUE(second.shown) << ::testing::PrintToString(p.messageList());
            EXPECT_EQ(second.proposed, first.proposed);
            EXPECT_TRUE(second.rows == firstRows);
            EXPECT_TRUE(p.m().design.results == firstResults);
            EXPECT_TRUE(reportsEnabled(p));
        } else {
            EXPECT_FALSE(second.shown);
            const std::vector<std::string> listed = p.messageList();
            EXPECT_NE(std::find(listed.begin(), listed.end(), failedMessage), listed.end())
                << ::testing::PrintToString(listed);
            EXPECT_TRUE(reportsDisabled(p));
        }
        p.saveAs(file);
        p.quit();
    }

    // Opened in a fresh program: the position holds the confirmed profile.
    Program q(folder.path, {file.string()});
    EXPECT_EQ(q.m().input.profileIndex, confirmed);
    EXPECT_TRUE(reportsDisabled(q));
    const Window opened = calculate(q);
    if (fits) {
        ASSERT_TRUE(opened.shown) << ::testing::PrintToString(q.messageList());
        EXPECT_EQ(q.m().input.profileIndex, confirmed);
        const auto c = static_cast<size_t>(confirmed);
        EXPECT_EQ(q.m().design.results.utilisationPerProfile[c], firstResults.utilisationPerProfile[c]);
        EXPECT_TRUE(reportsEnabled(q));
    } else {
        EXPECT_FALSE(opened.shown);
        const std::vector<std::string> listed = q.messageList();
        EXPECT_NE(std::find(listed.begin(), listed.end(), failedMessage), listed.end())
            << ::testing::PrintToString(listed);
        EXPECT_TRUE(reportsDisabled(q));
    }
    EXPECT_TRUE(q.host.exceptions.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, AllChannelsGeometry, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

// Under "Alle Schienen" every profile's pass decides which concrete edges its shear can break out,
// and the profile shown prints its own. Edge c1,1 at 480 mm lies beyond the reach 10 h_ef = 450 of
// 28/15 (h_ef 45) and within that of every other profile (38/17: 10 * 76 = 760): the proposed 28/15
// has no edge check towards C1,1, whichever profile the run passed last. Designed alone, 28/15
// prints the same short report.
TEST(AllChannelsEdges, TheProfileShownPrintsTheEdgeChecksOfItsOwnPass) {
    ProgramFolder folder;
    Program p(folder.path);
    member("480")(p);
    program_run::Shown all;
    ASSERT_TRUE(p.calculate(all));
    ASSERT_EQ(p.m().input.profileIndex, 1);
    EXPECT_EQ(p.m().design.results.edgeCheckC11Required, 0);
    p.fold(2);
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 1);
    program_run::Shown alone;
    ASSERT_TRUE(p.calculate(alone));
    EXPECT_EQ(p.m().design.results.edgeCheckC11Required, 0);
    EXPECT_EQ(all.report, alone.report);
}

} // namespace all_channels_geometry

namespace no_bracket_bolt {

using program_run::Program;
using program_run::ProgramFolder;

// "Keine Konsole" after a design takes the first profile with the bolt the list shows, as a user's
// choice of that profile does: M8 chosen on 28/15, 54/33 taken up (its least size M12 replaces it),
// a design, then no bracket: 28/15 holds M12, the size its list shows and the next design takes.
TEST(OneDesignPerInputBolt, NoBracketAfterADesignTakesTheBoltTheListShows) {
    ProgramFolder folder;
    Program p(folder.path);
    p.switchVariant(1);
    p.fold(2);
    ui::ComboBox& bolts = p.channel().get<ui::ComboBox>("CB_Durchmesser");
    Program::choose(bolts, 1); // M8
    Program::choose(p.channel().get<ui::ComboBox>("CB_Schienenprofil"), 5);
    ASSERT_EQ(bolts.text(), "M12");
    program_run::Shown shown;
    ASSERT_TRUE(p.calculate(shown));
    p.switchVariant(0);
    ASSERT_EQ(p.m().input.profileIndex, 1);
    EXPECT_EQ(bolts.text(), "M12");
    EXPECT_EQ(p.m().input.boltSizePerProfile[1], bolts.itemIndex());
}

} // namespace no_bracket_bolt
