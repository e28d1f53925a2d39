#pragma once

// Plain stand-ins for the panel controls that the rules, checks and refresh use, and a fixture with
// a freshly reset project and German message texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/ProjectModel.h"
#include "model/RulesControls.h"
#include "platform/ui/NumberEntry.h"

struct FakeList : ListControl {
    std::vector<std::string> items;
    int index = -1;
    std::string text;

    FakeList() = default;
    FakeList(std::vector<std::string> initial, int selected) : items(std::move(initial)) { Select(selected); }
    void Select(int item) {
        index = item;
        text = item >= 0 ? items.at(static_cast<size_t>(item)) : "";
    }
    int ItemIndex() const override { return index; }
    void SetItemIndex(int i) override { index = i; }
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    int Count() const override { return static_cast<int>(items.size()); }
    std::string Item(int i) const override { return items.at(static_cast<size_t>(i)); }
    void Clear() override {
        items.clear();
        index = -1;
        text.clear();
    }
    void Add(const std::string& item) override { items.push_back(item); }
};

struct FakeText : TextControl {
    std::string text;
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    void ShowNumber(double value, int decimals) override { text = ui::formatFixed(value, 6, decimals, '.'); }
    float Number() const override {
        return static_cast<float>(ui::textToFloat(ui::normaliseNumericText(text, '.'), '.'));
    }
};

struct FakeCheck : CheckControl {
    bool checked = false;
    bool Checked() const override { return checked; }
};

// German load-type items of the loads panel, in list order.
inline const std::vector<std::string> kLoadTypes{" Einzellast ", " Lastpaar ", " regelmäßig ",
                                                 " beliebige Last "};

struct FakeRuleControls : RuleControls {
    FakeList messages;
    FakeList profiles;
    FakeList material{{" feuerverzinkt ", " Edelstahl "}, 0};
    FakeList grade{{" verzinkt 4.6 bzw. 8.8 ", " Edelstahl A4-50 bzw. A4-70 "}, 0};
    FakeList bolt{{"auto", "M8", "M10", "M12", "M16", "M20", "M24", "M30"}, 0};
    FakeCheck standOff;
    std::string allChannels = " Alle Schienen ";
    FakeCheck edge1, edge2, edge3, edge4; // ChB_Randabstand1..4
    FakeText edgeText3, edgeText4, fck, fckCube, classText;
    FakeCheck hangerReinforcement;
    FakeList stirrupShape{{" gerade ", " mit Haken "}, 0};
    FakeText tensionLeg;
    FakeList edgeReinforcement{{"0", "1", "2", "3", "4"}, 0};
    FakeCheck plugStirrup;
    FakeList stirrupShape2{{" gerade ", " mit Haken "}, 0};
    FakeText shearLeg;
    FakeList loadType{kLoadTypes, 0};
    FakeText displacement, bracketDx1, bracketDx2, bracketDx3;
    int progress = 0;

    ListControl& LB_Feler_Meldungen() override { return messages; }
    ListControl& CB_Schienenprofil() override { return profiles; }
    ListControl& CB_Material() override { return material; }
    ListControl& CB_Werkstoffgute() override { return grade; }
    ListControl& CB_Durchmesser() override { return bolt; }
    CheckControl& ChB_AbstMont() override { return standOff; }
    std::string allChannelsText() const override { return allChannels; }
    std::string materialTextGalvanised() const override { return " feuerverzinkt "; }
    std::string materialTextStainless() const override { return " Edelstahl "; }
    CheckControl& ChB_Randabstand1() override { return edge1; }
    CheckControl& ChB_Randabstand2() override { return edge2; }
    CheckControl& ChB_Randabstand3() override { return edge3; }
    CheckControl& ChB_Randabstand4() override { return edge4; }
    TextControl& E_Randabstand3() override { return edgeText3; }
    TextControl& E_Randabstand4() override { return edgeText4; }
    TextControl& E_fck() override { return fck; }
    TextControl& E_fckcube() override { return fckCube; }
    TextControl& E_Betongute() override { return classText; }
    CheckControl& ChB_Zbewehrung() override { return hangerReinforcement; }
    ListControl& CB_Bugelform() override { return stirrupShape; }
    TextControl& E_SchenkelLgZ() override { return tensionLeg; }
    ListControl& CB_RandBewehrung() override { return edgeReinforcement; }
    CheckControl& RB_SteckerBu() override { return plugStirrup; }
    ListControl& CB_Bugelform2() override { return stirrupShape2; }
    TextControl& E_SchenkelLgQ() override { return shearLeg; }
    ListControl& CB_Lasttyp() override { return loadType; }
    TextControl& E_VerschibDef() override { return displacement; }
    TextControl& E_Kon_Dx() override { return bracketDx1; }
    TextControl& E_2_Kon_Dx() override { return bracketDx2; }
    TextControl& E_3_Kon_Dx() override { return bracketDx3; }
    void AdvanceProgressBar(int step) override { progress += step; }
};

// German message texts of the input checks.
inline void SetGermanMessages(ProjectModel& m) {
    m.galvanisedSuffix = " fv";
    m.msgAnchorSpacingTooSmall = " Der Abstand der Anker ist zu klein!";
    m.msgAnchorSpacingTooLarge = " Der Abstand der Anker ist zu groß!";
    m.msgTooManyAnchors = " Die Anzahl der Anker ist zu groß (höchstens 50)!";
    m.msgNoBoltForSpacingAndFixture =
        " Keine Schraube zu den eingegebenen Achsabständen und Anbauteildicke verfügbar!";
    m.msgMemberTooThin = " Die Betondicke ist zu klein !";
    m.msgEdgeDistanceOutsideApproval = {" Achtung! - Der Wert C1,1 liegt außer Zullassung!",
                                        " Achtung! - Der Wert C1,2 liegt außer Zullassung!",
                                        " Achtung! - Der Wert C2,1 liegt außer Zullassung!",
                                        " Achtung! - Der Wert C2,2 liegt außer Zullassung!"};
    m.msgEdgeDistanceTooSmall = {
        " - Der Randabstand cmin vom Anker zum Betonrand C1,1 ist zu klein!",
        " - Der Randabstand cmin vom Anker zum Betonrand C1,2 ist zu klein!",
        " - Der Randabstand cmin vom Schienenende zum Betonrand C2,1 - x ist zu klein!",
        " - Der Randabstand cmin vom Schienenende zum Betonrand C2,2 - x ist zu klein!"};
    m.msgEdgeReinforcementNeedsEdge =
        " Bei Randbewehrung Querzug mit Randstab muss mindestens ein Rand (C1,1 "
        "oder C1,2) vorhanden sein!";
    m.msgShearLegTooLong = " Schenkellänge bei Querzugzulagebewehrung ist größer als vorhandener Beton!";
    m.msgLoadsOutsideChannelEnds = " Es befinden sich Lasten außerhalb der Schiene!";
    m.msgFireNeedsReinforcedConcrete =
        " Für die Berechnung mit Feuerwiderstand ist bewehrter Beton erforderlich. ";
    m.msgFireNoStandoffMounting = " Bei Abstandsmontage ist keine Berechnung mit Feuereinwirkung möglich. ";
    m.msgNoBoltForLoadSpacing = " Keine Schraube zu den eingegebenen Lastabständen verfügbar!";
    m.msgLoadsOutsideChannel = " Es befinden sich Lasten außerhalb der Schiene!";
    m.msgLongitudinalLoadNeedsOption = " Achtung! Last X \u2260 0; VIRN Z41/22 Schiene wählen oder in "
                                       "Optionen/Doppelkerbzahnschrauben aktivieren";
    m.msgFireNoLongitudinalLoads = " Längslasten können für die Berechnung mit Feuerwiderstand nicht "
                                   "berücksichtigt werden.";
    m.msgBoltPositionIncorrect = " Schraubenlage nicht korrekt!";
    m.msgBracketBeyondMemberLeft =
        " Die Konsole ragt in der linkesten Laststellung über das Betonteil hinaus.";
    m.msgBracketBeyondMemberRight =
        " Die Konsole ragt in der rechtesten Laststellung über das Betonteil hinaus.";
}

// A new project as the program starts it: model reset, German texts, profile list on 28/15,
// bolt list on "auto", single load.
class RulesTest : public ::testing::Test {
protected:
    RulesTest() : m(app.model()) {
        InitialiseProjectData(m, nullptr);
        SetGermanMessages(m);
        FillChannelProfileList(m, c, m.profileIndex);
    }

    // Selects a bolt list item the way the bolt list's change handler stores it.
    void ChooseBolt(int item) {
        c.bolt.Select(item);
        for (int p = 1; p <= kProfileCount; ++p)
            m.boltSizePerProfile[p] = item == 0 ? 1 : item;
    }

    App app;
    ProjectModel& m;
    FakeRuleControls c;
};
