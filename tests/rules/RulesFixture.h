#pragma once

// A fixture with a freshly reset project for the catalogue rules, the checks and the refresh, with a
// stand-in for the progress window.

#include <gtest/gtest.h>

#include <memory>

#include "model/Document.h"
#include "model/DrawingState.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/RefreshProgress.h"
#include "texts/LanguageRoutines.h"
#include "texts/ModelTexts.h"
#include "texts/TextStore.h"

// The progress window's advance as a count of its steps.
struct CountingProgress : RefreshProgress {
    void AdvanceProgressBar(int step) override { steps += step; }
    int steps = 0;
};

// The German view captions and title parts the project model holds, as the German language
// routine writes them.
inline void SetGermanModelTexts(Document& m) {
    TextStore store;
    attachModelTexts(store, m);
    ApplyGermanTexts(store, m.input, 0);
}

// A new project as the program starts it: model reset, German captions, profile list on 28/15,
// galvanised, bolt list on "auto", single load, straight stirrups, no edge reinforcement, no edge
// or option ticked (the panel choices as the panels show them then).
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
        FillChannelProfileList(m.input, m.input.profileIndex);
    }

    // Selects a bolt list item the way the bolt list's change handler stores it.
    void ChooseBolt(int item) {
        m.input.choices.boltItem = item;
        for (int p = 1; p <= kProfileCount; ++p)
            m.input.boltSizePerProfile[p] = item == 0 ? 1 : item;
    }

    std::unique_ptr<Document> model = std::make_unique<Document>(); // 215 KB: on the heap
    Document& m = *model;
    DrawingState view; // the screen's drawing state the refreshes and label routines work on
    CountingProgress progress;
};
