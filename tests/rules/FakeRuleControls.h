#pragma once

// Plain stand-ins, made on demand by name, for the panel controls that the rules, checks and refresh use, and
// a fixture with a freshly reset project.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/DrawingState.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "panels/RuleControls.h"
#include "panels/RuleViews.h"
#include "platform/ui/NumberEntry.h"
#include "texts/LanguageRoutines.h"
#include "texts/ModelTexts.h"
#include "texts/TextStore.h"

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
    int itemIndex() const override { return index; }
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

// German load-type items of the loads panel, in list order.
inline const std::vector<std::string> kLoadTypes{" Einzellast ", " Lastpaar ", " regelmäßig ",
                                                 " beliebige Last "};

// The controls are made on first lookup by name; the named references below are the ones the
// tests set up or read.
struct FakeRuleControls : RuleControls {
    std::map<std::string, FakeList> lists;
    std::map<std::string, FakeText> texts;
    std::map<std::string, std::string> windowTexts{{"allChannelsText", " Alle Schienen "},
                                                   {"materialTextGalvanised", " feuerverzinkt "},
                                                   {"materialTextStainless", " Edelstahl "},
                                                   {"galvanisedSuffix", " fv"}};
    int progress = 0;

    FakeRuleControls() = default;
    FakeRuleControls(const FakeRuleControls&) = delete;
    // Takes the other's state; the named references keep pointing at this one's controls.
    FakeRuleControls& operator=(const FakeRuleControls& other) {
        assignKeeping(lists, other.lists);
        assignKeeping(texts, other.texts);
        assignKeeping(windowTexts, other.windowTexts);
        progress = other.progress;
        return *this;
    }

    ListControl& list(const std::string& name) override { return lists[name]; }
    TextControl& text(const std::string& name) override { return texts[name]; }
    std::string windowText(const std::string& key) const override { return windowTexts.at(key); }
    void AdvanceProgressBar(int step) override { progress += step; }

    FakeList& profiles = lists["CB_Schienenprofil"];
    FakeList& material = lists["CB_Material"] = FakeList{{" feuerverzinkt ", " Edelstahl "}, 0};
    FakeList& grade = lists["CB_Werkstoffgute"] =
        FakeList{{" verzinkt 4.6 bzw. 8.8 ", " Edelstahl A4-50 bzw. A4-70 "}, 0};
    FakeList& bolt = lists["CB_Durchmesser"] =
        FakeList{{"auto", "M8", "M10", "M12", "M16", "M20", "M24", "M30"}, 0};
    std::string& allChannels = windowTexts["allChannelsText"];
    FakeText& edgeText3 = texts["E_Randabstand3"];
    FakeText& edgeText4 = texts["E_Randabstand4"];
    FakeText& fck = texts["E_fck"];
    FakeText& fckCube = texts["E_fckcube"];
    FakeText& classText = texts["E_Betongute"];
    FakeList& stirrupShape = lists["CB_Bugelform"] = FakeList{{" gerade ", " mit Haken "}, 0};
    FakeText& tensionLeg = texts["E_SchenkelLgZ"];
    FakeList& edgeReinforcement = lists["CB_RandBewehrung"] = FakeList{{"0", "1", "2", "3", "4"}, 0};
    FakeList& stirrupShape2 = lists["CB_Bugelform2"] = FakeList{{" gerade ", " mit Haken "}, 0};
    FakeText& shearLeg = texts["E_SchenkelLgQ"];
    FakeList& loadType = lists["CB_Lasttyp"] = FakeList{kLoadTypes, 0};
    FakeText& displacement = texts["E_VerschibDef"];
    FakeText& bracketDx1 = texts["E_Kon_Dx"];
    FakeText& bracketDx2 = texts["E_2_Kon_Dx"];
    FakeText& bracketDx3 = texts["E_3_Kon_Dx"];

private:
    template <class Map> static void assignKeeping(Map& to, const Map& from) {
        std::erase_if(to, [&](const auto& entry) { return !from.contains(entry.first); });
        for (const auto& [name, value] : from)
            to[name] = value;
    }
};

// The German view captions and title parts the project model holds, as the German language
// routine writes them.
inline void SetGermanModelTexts(Document& m) {
    TextStore store;
    attachModelTexts(store, m);
    ApplyGermanTexts(store, m);
}

// A new project as the program starts it: model reset, German captions, profile list on 28/15,
// galvanised, bolt list on "auto", single load, straight stirrups, no edge reinforcement, no edge
// or option ticked (the panel choices as the stand-in controls above show them).
class RulesTest : public ::testing::Test {
protected:
    RulesTest() {
        InitialiseProjectData(m, nullptr);
        SetGermanModelTexts(m);
        m.input.choices = PanelChoices{};
        m.input.choices.materialItem = 0;
        m.input.choices.boltItem = 0;
        m.input.choices.loadTypeArrangement = 1;
        m.input.choices.tensionStirrupFormItem = 0;
        m.input.choices.shearStirrupFormItem = 0;
        m.input.choices.edgeReinforcementItem = 0;
        FillChannelProfileList(m, c, m.input.profileIndex);
    }

    // Selects a bolt list item the way the bolt list's change handler stores it.
    void ChooseBolt(int item) {
        c.bolt.Select(item);
        m.input.choices.boltItem = item;
        for (int p = 1; p <= kProfileCount; ++p)
            m.input.boltSizePerProfile[p] = item == 0 ? 1 : item;
    }

    std::unique_ptr<Document> model = std::make_unique<Document>(); // 215 KB: on the heap
    Document& m = *model;
    DrawingState view; // the screen's drawing state the refreshes and label routines work on
    FakeRuleControls c;
};
