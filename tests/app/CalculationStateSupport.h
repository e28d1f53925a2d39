#pragma once

// A started program driven as the user drives it: lists chosen, edits typed and left, load grid
// cells typed with Return, Calculate from the toolbar or the results header with a pick and Weiter
// in the results window; and what a calculation left, for comparing one calculation with another.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "model/Document.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"

// Profiles by their place in the catalogue.
inline constexpr int k49_30 = 4;
inline constexpr int k54_33 = 5;

struct QuietReport : ReportWindow {
    void ClearDesignPageRemoved() override {}
    ReportProductLines ProductLineTexts(const Document&) override { return {"channel", "bolt", "hef"}; }
    void ShowMaximisedModal(int32_t) override {}
};

struct StateFixture : PanelFixture {
    QuietReport report;
    StateFixture() { app->services().report = &report; }

    TForm07_Belastung& loads() { return app->window<TForm07_Belastung>(); }
    TForm06_Randbewehrung& edge() { return app->window<TForm06_Randbewehrung>(); }
    TFormErgebnis& results() { return app->window<TFormErgebnis>(); }
    // The bolt the results window named when the last calculation showed it.
    std::string resultsBolt;

    // The list item whose text holds `part`, chosen as the user does.
    void choose(ui::ComboBox& box, const std::string& part) {
        const auto& items = box.items();
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const std::string& s) { return s.find(part) != std::string::npos; });
        ASSERT_NE(it, items.end()) << part;
        box.selectByUser(static_cast<int>(it - items.begin()));
    }
    using PanelFixture::choose;
    // Types a cell of the load grid and presses Return.
    void typeCell(int col, int row, const std::string& text) {
        ui::StringGrid& grid = loads().get<ui::StringGrid>("StrGrid");
        grid.selectCell(col, row);
        grid.editCellByUser(col, row, text);
        grid.keyDown(ui::keyReturn);
    }
    // A row of the load grid typed from its first value column on (N, V_y, V_x, x).
    void typeLoad(int row, const std::vector<std::string>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            typeCell(static_cast<int>(i) + 1, row, values[i]);
    }

    // Calculate with the toolbar button. In the results window the row of the profile whose name
    // holds `pick` is clicked (none: the proposal stays), then Weiter (or, without `weiter`, the
    // window is closed). False when a message box came instead of the results window.
    bool calculate(const std::string& pick = {}, bool fromHeader = false, bool weiter = true) {
        const size_t messages = host.messages.size();
        bool shown = false;
        host.modalAnswers.push_back([this, pick, weiter, &shown](ui::Form&) {
            shown = true;
            TFormErgebnis& w = results();
            if (!pick.empty())
                for (const auto& root : w.get<ui::TreeView>("VST").roots())
                    if (TFormErgebnis::record(*root).name.find(pick) != std::string::npos)
                        w.get<ui::TreeView>("VST").clickCell(*root, 0);
            resultsBolt = w.get<ui::Label>("L_Schraube_Bez").caption();
            if (weiter) w.get<ui::Button>("BitBtn_Weiter").click();
            return ui::ModalResult::None;
        });
        if (fromHeader)
            main().get<ui::CategoryPanel>("CategoryPanel8").expand();
        else
            main().get<ui::SpeedButton>("SpBtn_Calc").click();
        if (!shown) host.modalAnswers.clear();
        EXPECT_EQ(shown, host.messages.size() == messages);
        return shown;
    }

    // Channel of `length` with bolt M16 in C25/30, 200 thick, edge c1,1 = 100, the profile list on
    // `profile` (a part of its name, "Alle" for all channels).
    void channelAndConcrete(const std::string& profile, const std::string& length) {
        main().get<ui::CategoryPanel>("CategoryPanel2").expand();
        choose(channel().get<ui::ComboBox>("CB_Schienenprofil"), "49/30");
        choose(channel().get<ui::ComboBox>("CB_Lange"), length);
        choose(channel().get<ui::ComboBox>("CB_Durchmesser"), "M16");
        main().get<ui::CategoryPanel>("CategoryPanel3").expand();
        choose(concrete().get<ui::ComboBox>("CB_Beton"), "C25/30");
        enter(concrete().get<ui::Edit>("E_BetonDicke"), "200");
        concrete().get<ui::CheckBox>("ChB_Randabstand4").click();
        enter(concrete().get<ui::Edit>("E_Randabstand4"), "100");
        main().get<ui::CategoryPanel>("CategoryPanel2").expand();
        choose(channel().get<ui::ComboBox>("CB_Schienenprofil"), profile);
    }
    // Arbitrary loads typed into the grid, one row each, the second added with the add button.
    void twoArbitraryLoads(const std::vector<std::string>& first, const std::vector<std::string>& second) {
        main().get<ui::CategoryPanel>("CategoryPanel7").expand();
        choose(loads().get<ui::ComboBox>("CB_Lasttyp"), "beliebige");
        typeLoad(1, first);
        loads().get<ui::Button>("BitBtn_Hinzufugen").click();
        typeLoad(2, second);
    }
    // The displacement range ticked and typed.
    void displacementRange(const std::string& dx) {
        main().get<ui::CategoryPanel>("CategoryPanel7").expand();
        loads().get<ui::CheckBox>("ChB_VerschibDef").click();
        enter(loads().get<ui::Edit>("E_VerschibDef"), dx);
    }

    // The load positions the user typed, as the model and the grid hold them.
    struct Typed {
        std::vector<float> gridLoadX;
        std::vector<std::string> cells;
        bool operator==(const Typed&) const = default;
    };
    Typed typed() {
        Typed t;
        for (int j = 1; j <= m().input.loadCount; ++j) {
            t.gridLoadX.push_back(m().input.gridLoadX[static_cast<size_t>(j)]);
            t.cells.push_back(loads().get<ui::StringGrid>("StrGrid").cell(4, j));
        }
        return t;
    }
    // The messages listed now, for a failure's text.
    std::string messages() {
        std::string all;
        for (const std::string& line : main().get<ui::ListBox>("LB_Feler_Meldungen").items())
            all += line + "\n";
        return all;
    }

    // The outcome of a calculation for profile p, compared bit for bit.
    struct Outcome {
        float utilisation, governingX, rangeStart, rangeEnd, travel, range, leg, c12;
        int bolt;
        bool operator==(const Outcome&) const = default;
    };
    Outcome outcome(int p) {
        const Document& model = m();
        const auto q = static_cast<size_t>(p);
        return {model.design.results.utilisationPerProfile[q],
                model.design.results.governingLoadX[q],
                model.derived.slidingRangeStart[q],
                model.derived.slidingRangeEnd[q],
                model.derived.loadTravelPerProfile[q],
                model.input.displacementRangePerProfile[q],
                model.input.shearLegLengths[q],
                model.input.edgeDistanceC12,
                model.input.boltSizePerProfile[p]};
    }
};

inline std::ostream& operator<<(std::ostream& os, const StateFixture::Typed& t) {
    for (size_t j = 0; j < t.gridLoadX.size(); ++j)
        os << t.gridLoadX[j] << " (" << t.cells[j] << ") ";
    return os;
}

inline std::ostream& operator<<(std::ostream& os, const StateFixture::Outcome& o) {
    return os << "u " << o.utilisation << " x " << o.governingX << " range " << o.rangeStart << ".."
              << o.rangeEnd << " travel " << o.travel << " dx " << o.range << " leg " << o.leg << " c12 "
              << o.c12 << " bolt " << o.bolt;
}
