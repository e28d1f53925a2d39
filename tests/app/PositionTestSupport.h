#pragma once

// What a user does to the positions of a stored program: add one through the add dialog, switch
// to one in the project tree, type into an edit; and the data module behind the tree.

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "StoredApp.h"
#include "app/AppStorage.h"
#include "model/ProjectModel.h"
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
        add.E_PosNames.setText(name);
        add.BitBtn_PosHin_OK.click();
        return ui::ModalResult::None;
    });
    tree.VST_Form01.clickCell(*tree.VST_Form01.nodeAt(0), 2);
    ASSERT_EQ(tree.currentName(), name);
}

// Switches to the position of the tree's row (1 is the first position).
inline void switchTo(StoredApp& s, int row) {
    auto& tree = s.app->window<TForm01_Projektverwaltung>();
    tree.VST_Form01.clickCell(*tree.VST_Form01.nodeAt(row), 0);
}

// Typing into an edit and leaving it.
inline void type(ui::Edit& edit, const std::string& text) {
    edit.setText(text);
    if (edit.OnExit) edit.OnExit(edit);
}

// What the named windows show: every shown edit, list, check box, radio button and grid with its
// value and whether it is enabled; the load grid in the columns of its input mode only.
inline std::string shownControls(StoredApp& s, std::initializer_list<const char*> windows) {
    std::ostringstream o;
    for (const char* window : windows) {
        ui::Form* f = nullptr;
        for (ui::Form* w : s.app->windows())
            if (w->name() == window) f = w;
        if (!f) continue;
        o << window << ":";
        const bool design = s.app->model().designLoadsEntered == 1;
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

// The model members that the concrete, reinforcement, load and options tables set; the
// displacement range and the user's embedment depth only while they are switched on.
inline std::string inputMembers(const ProjectModel& m) {
    std::ostringstream o;
    const auto p = static_cast<size_t>(m.profileIndex);
    o << "model: " << m.userConcreteStrengthEnabled << " " << m.fck << " " << m.fckCube << " "
      << m.concreteClassIndex << " " << m.psiC << " " << m.fbdGood << " " << m.fbdPoor << " "
      << m.isCrackedConcrete << " " << m.memberThickness << " " << m.concreteCover << " " << m.edgeDistanceC11
      << " " << m.edgeC11Present << " " << m.edgeDistanceC12 << " " << m.edgeC12Present << " "
      << m.edgeDistanceC21 << " " << m.edgeC21Present << " " << m.edgeDistanceC22 << " " << m.edgeC22Present
      << " " << m.edgeC11MinOverrideEnabled << " " << m.reinforcementType << " "
      << m.tensionReinforcementEnabled << " " << m.tensionStirrupDiameters[p] << " "
      << m.tensionStirrupCounts[p] << " " << m.tensionLegLengths[p] << " " << m.tensionStirrupForms[p] << " "
      << m.bondCondition << " " << m.edgeReinforcementKind << " " << m.shearBarDiameters[p] << " "
      << m.shearStirrupCounts[p] << " " << m.shearLegLengths[p] << " " << m.shearStirrupForms[p] << " "
      << m.edgeBarDiameters[p] << " " << m.closedEdgeStirrups << " " << m.hangerDiameterAutomatic << " "
      << m.loadArrangement << " " << m.designLoadsEntered << " " << m.gammaG << " " << m.gammaQ << " "
      << m.gammaFFat << " " << m.loadCount << " " << m.displacementRangeEnabled << " "
      << (m.displacementRangeEnabled ? m.displacementRangePerProfile[p] : 0) << " " << m.fatigueEnabled << " "
      << m.fatigueCycles << " " << m.fatigueLoadRange << " " << m.fireDesignEnabled << " "
      << m.fireResistanceClass << " " << m.flameDirection << " " << m.reinforcementYieldStrength << " "
      << m.allowedUtilisation << " " << m.calculationOption << " " << m.userHefEnabled << " "
      << (m.userHefEnabled ? m.userHefPerProfile[p] : 0) << " " << m.designRule << " " << m.maxKcrVEnabled
      << " " << m.doubleSerratedBolts << " loads";
    for (int j = 1; j <= m.loadCount; ++j)
        o << " " << m.loadNg[j] << "/" << m.loadNq[j] << "/" << m.loadVyg[j] << "/" << m.gridLoadX[j];
    return o.str();
}
