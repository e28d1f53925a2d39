#pragma once

// What a user does to the positions of a stored program: add one through the add dialog, switch
// to one in the project tree, type into an edit; and the data module behind the tree.

#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>

#include "StoredApp.h"
#include "app/AppStorage.h"
#include "model/Document.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"

inline TDataModule1& projectData(StoredApp& s) {
    return dynamic_cast<AppStorage&>(*s.app->services().storage).data();
}

// Adds a position through the add dialog; it becomes current.
inline void addPosition(StoredApp& s, const std::string& name) {
    auto& tree = s.app->window<TForm01_Projektverwaltung>();
    auto& add = s.app->window<TForm01_PositionHinzufugen>();
    s.host.modalAnswers.push_back([&](ui::Form&) {
        add.get<ui::Edit>("E_PosNames").setText(name);
        add.get<ui::Button>("BitBtn_PosHin_OK").click();
        return ui::ModalResult::None;
    });
    tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(0), 2);
    ASSERT_EQ(tree.currentName(), name);
}

// Switches to the position of the tree's row (1 is the first position).
inline void switchTo(StoredApp& s, int row) {
    auto& tree = s.app->window<TForm01_Projektverwaltung>();
    tree.get<ui::TreeView>("VST_Form01").clickCell(*tree.get<ui::TreeView>("VST_Form01").nodeAt(row), 0);
}

// Typing into an edit and leaving it.
inline void type(ui::Edit& edit, const std::string& text) {
    edit.setText(text);
    if (edit.OnExit) edit.OnExit(edit);
}

// A state as a loaded position shows it: the load spacing with the one decimal it is stored with
// ("100" as typed, "100.0" once loaded); everything else as the user left it.
inline std::string asLoaded(const std::string& state) {
    static const std::regex wholeSpacing(" E_Lastabst=(-?[0-9]+)(?=[/ \n]|$)");
    return std::regex_replace(state, wholeSpacing, " E_Lastabst=$1.0");
}

// What the named windows show: every shown edit, list, check box, radio button and grid with its
// value and whether it is enabled; the load grid in the columns of its input mode only.
inline std::string shownControls(App& app, std::initializer_list<const char*> windows) {
    std::ostringstream o;
    for (const char* window : windows) {
        ui::Form* f = nullptr;
        for (ui::Form* w : app.windows())
            if (w->name() == window) f = w;
        if (!f) continue;
        o << window << ":";
        const bool design = app.model().input.designLoadsEntered == 1;
        const bool loadGrid = std::string(window) == "Form07_Belastung";
        for (ui::Control* c : f->controls()) {
            if (!c->showing()) continue; // a hidden control's state is not shown
            if (auto* e = dynamic_cast<ui::Edit*>(c))
                o << " " << c->name() << "=" << e->text() << (e->enabled() ? "" : "/off");
            else if (auto* b = dynamic_cast<ui::ComboBox*>(c))
                o << " " << c->name() << "=" << b->itemIndex() << (b->enabled() ? "" : "/off");
            else if (auto* x = dynamic_cast<ui::CheckBox*>(c))
                o << " " << c->name() << "=" << x->checked() << (x->enabled() ? "" : "/off");
            else if (auto* r = dynamic_cast<ui::RadioButton*>(c))
                o << " " << c->name() << "=" << r->checked();
            else if (auto* g = dynamic_cast<ui::StringGrid*>(c)) {
                o << " " << c->name() << "=";
                for (int row = 1; row < g->rowCount(); ++row)
                    for (int col = 0; col < g->colCount(); ++col)
                        if (!loadGrid || col == 0 || (design ? col <= 4 : col >= 5))
                            o << g->cell(col, row) << "|";
            }
        }
        o << "\n";
    }
    return o.str();
}
inline std::string shownControls(StoredApp& s, std::initializer_list<const char*> windows) {
    return shownControls(*s.app, windows);
}

// The model members that the concrete, reinforcement, load and options tables set; the
// displacement range and the user's embedment depth only while they are switched on.
inline std::string inputMembers(const Document& m) {
    std::ostringstream o;
    const auto p = static_cast<size_t>(m.input.profileIndex);
    o << "model: " << m.input.userConcreteStrengthEnabled << " " << m.input.fck << " " << m.input.fckCube
      << " " << m.input.concreteClassIndex << " " << m.derived.psiC << " " << m.derived.fbdGood << " "
      << m.derived.fbdPoor << " " << m.input.isCrackedConcrete << " " << m.input.memberThickness << " "
      << m.input.concreteCover << " " << m.input.edgeDistanceC11 << " " << m.input.edgeC11Present << " "
      << m.input.edgeDistanceC12 << " " << m.input.edgeC12Present << " " << m.input.edgeDistanceC21 << " "
      << m.input.edgeC21Present << " " << m.input.edgeDistanceC22 << " " << m.input.edgeC22Present << " "
      << m.input.edgeC11MinOverrideEnabled << " " << m.input.reinforcementType << " "
      << m.input.tensionReinforcementEnabled << " " << m.input.tensionStirrupDiameters[p] << " "
      << m.input.tensionStirrupCounts[p] << " " << m.input.tensionLegLengths[p] << " "
      << m.input.tensionStirrupForms[p] << " " << m.input.bondCondition << " "
      << m.input.edgeReinforcementKind << " " << m.input.shearBarDiameters[p] << " "
      << m.input.shearStirrupCounts[p] << " " << m.input.shearLegLengths[p] << " "
      << m.input.shearStirrupForms[p] << " " << m.input.edgeBarDiameters[p] << " "
      << m.input.closedEdgeStirrups << " " << m.input.hangerDiameterAutomatic << " "
      << m.input.loadArrangement << " " << m.input.designLoadsEntered << " " << m.input.gammaG << " "
      << m.input.gammaQ << " " << m.input.gammaFFat << " " << m.input.loadCount << " "
      << m.input.displacementRangeEnabled << " "
      << (m.input.displacementRangeEnabled ? m.input.displacementRangePerProfile[p] : 0) << " "
      << m.input.fatigueEnabled << " " << m.input.fatigueCycles << " " << m.input.fatigueLoadRange << " "
      << m.input.fireDesignEnabled << " " << m.input.fireResistanceClass << " " << m.input.flameDirection
      << " " << m.input.reinforcementYieldStrength << " " << m.input.allowedUtilisation << " "
      << m.input.calculationOption << " " << m.input.userHefEnabled << " "
      << (m.input.userHefEnabled ? m.input.userHefPerProfile[p] : 0) << " " << m.input.designRule << " "
      << m.input.maxKcrVEnabled << " " << m.input.doubleSerratedBolts << " loads";
    for (int j = 1; j <= m.input.loadCount; ++j)
        o << " " << m.input.loadNg[j] << "/" << m.input.loadNq[j] << "/" << m.input.loadVyg[j] << "/"
          << m.input.gridLoadX[j];
    return o.str();
}
