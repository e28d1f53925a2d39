#include <algorithm>

#include "model/Document.h"
#include "model/InitialState.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/Form_07_Belastung.h"
#include "panels/PanelContext.h"
#include "storage/PanelTables.h"
#include "storage/StorageTexts.h"
#include "storage/TableValues.h"

using namespace table_values;

namespace {

constexpr size_t kProfiles = 10;
constexpr std::int64_t kLoadRowsAtMost = 50;

// A factor or spacing as its edit shows it (six significant digits) and a load takes it back: a
// typed 1E12 is held by the input as 999999995904 and stored as 1E12.
double asInEdit(float value, int decimals) {
    try {
        return roundedTo(ui::textToFloat(ui::formatFixed(value, 6, decimals, '.'), '.'), decimals);
    } catch (const ui::ConversionError&) {
        return roundedTo(value, decimals);
    }
}

// A load grid value as its cell shows it and a load takes it back from the cell.
double asInCell(float value, int decimals) {
    try {
        return static_cast<float>(ui::textToFloat(ui::formatFixed(value, 6, decimals, '.'), '.'));
    } catch (const ui::ConversionError&) {
        return value;
    }
}

} // namespace

// ---------------------------------------------------------------- load settings

std::vector<db::Params> LoadSettingsTable::rows() {
    const ProjectInput& in = m_.input;
    const BindingTable& b = TForm07_Belastung::bindings;
    // The range tick and the fatigue edits are stored as the panel shows them: with a bracket the
    // tick, and after some inputs the edits, differ from the document.
    const TableViews::ShownLoadSettings shown = views_.shownLoadSettings(m_);
    db::Params v;
    v.emplace_back(columnOf(b, "CB_Lasttyp"), std::int64_t{in.loadArrangement - 1});
    v.emplace_back("BemesEnable", switchText(in.designLoadsEntered == 1));
    v.emplace_back(columnOf(b, "E_WertYG"), asInEdit(in.gammaG, 2));
    v.emplace_back(columnOf(b, "E_WertYQ"), asInEdit(in.gammaQ, 2));
    v.emplace_back(columnOf(b, "E_WertYFatf"), asInEdit(in.gammaFFat, 2));
    v.emplace_back(columnOf(b, "E_Lastabst"), asInEdit(in.loadSpacing, 1));
    // The loads in force: with a bracket they are its bolts, which the hidden edit does not follow.
    v.emplace_back(columnOf(b, "E_AnzahlLast"), std::int64_t{in.loadCount});
    v.emplace_back("VerschibDefEnable", switchText(shown.rangeTicked));
    v.emplace_back("BrandbelastungEnable", switchText(in.fireDesignEnabled == 1));
    v.emplace_back(columnOf(b, "CB_FeuerWiderStDauer"), std::int64_t{in.fireResistanceClass - 1});
    v.emplace_back(columnOf(b, "CB_BeflammRichtung"), std::int64_t{in.flameDirection - 1});
    v.emplace_back("DynamEnable", switchText(in.fatigueEnabled == 1));
    v.emplace_back(columnOf(b, "E_Lastwechselzahl"), whole(shown.fatigueCycles));
    v.emplace_back(columnOf(b, "E_Lastschwingbreite"), roundedTo(shown.fatigueLoadRange, 2));
    return {v};
}

std::string LoadSettingsTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    const TableViews::ShownLoadSettings shown = views_.shownLoadSettings(m_);
    for (std::string why : {outside(r, "Lasttyp", 0, 3), outside(r, "AnzahlLast", 1, kLoadRowsAtMost),
                            outside(r, "FeuerWiderStDauer", 0, shown.fireClasses - 1),
                            outside(r, "BeflammRichtung", 0, shown.flameDirections - 1)})
        if (!why.empty()) return why;
    return {};
}

void LoadSettingsTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    ProjectInput& in = m_.input;
    // 1. arrangement, design or characteristic input, and the layout for both
    in.loadArrangement = static_cast<int32_t>(r.integer("Lasttyp") + 1);
    const std::string design = r.isNull("BemesEnable") ? std::string() : r.text("BemesEnable");
    const int designStored = design == "true" ? 1 : design == "false" ? 0 : -1;
    views_.showLoadArrangement(m_, designStored);
    if (designStored >= 0) in.designLoadsEntered = designStored;
    views_.applyLoadArrangement();
    // 2. factors, spacing, count
    in.gammaG = static_cast<float>(r.real("WertYG"));
    in.gammaQ = static_cast<float>(r.real("WertYQ"));
    in.gammaFFat = static_cast<float>(r.real("WertYFatf"));
    in.loadSpacing = static_cast<float>(r.real("Lastabst"));
    in.loadCount = static_cast<int32_t>(r.integer("AnzahlLast"));
    views_.showLoadFactors(m_);
    // 3. displacement range and fatigue, with their clicks
    const bool range = isOn(r, "VerschibDefEnable");
    views_.showRangeTick(range);
    in.displacementRangeEnabled = range ? 1 : 0;
    const bool fatigue = isOn(r, "DynamEnable");
    views_.showFatigueTick(fatigue);
    in.fatigueEnabled = fatigue ? 1 : 0;
    SetConcreteEdgeFactors(m_);
    in.fatigueCycles = static_cast<int32_t>(r.integer("LastwechselzahlN"));
    in.fatigueLoadRange = static_cast<float>(r.real("deltaNEk"));
    views_.showFatigue(m_);
    // 4. fire: the class and direction first, so that the box's click takes the stored ones
    in.fireResistanceClass = static_cast<int32_t>(r.integer("FeuerWiderStDauer") + 1);
    in.flameDirection = static_cast<int32_t>(r.integer("BeflammRichtung") + 1);
    const bool fire = isOn(r, "BrandbelastungEnable");
    views_.showFire(m_, fire);
    in.fireDesignEnabled = fire ? 1 : 0;
    // The lists above were selected without a change event, so the bracket load panels, whose
    // tables store their own lists, show the fire settings the position now holds (a stored
    // bracket table, loaded after this one, still sets its own).
    for (const WindowName* bracket :
         {&windows::kBracketLoads1, &windows::kBracketLoads2, &windows::kBracketLoads3})
        ShowInWindow(services_, *bracket, m_);
}

// ---------------------------------------------------------------- displacement range

std::vector<db::Params> DisplacementTable::rows() {
    const BindingTable& b = TForm07_Belastung::bindings;
    const double range = roundedTo(views_.shownDisplacementRange(m_.input.displacementRangePerProfile.at(
                                       static_cast<size_t>(std::clamp(m_.input.profileIndex, 1, 10)))),
                                   0);
    // Each slot is stored with the range it takes back when the position is loaded: the one the
    // loads panel shows.
    std::vector<db::Params> rows;
    for (size_t k = 1; k <= kProfiles; ++k)
        rows.push_back({{"SchInd", static_cast<std::int64_t>(k)},
                        {columnOf(b, "E_VerschibDef"), range},
                        {"deltaX", range}});
    return rows;
}

void DisplacementTable::load(const std::vector<db::Row>& stored) {
    std::vector<db::Row> rows = stored;
    std::stable_sort(rows.begin(), rows.end(), [](const db::Row& a, const db::Row& b) {
        return a.integer("SchInd") < b.integer("SchInd");
    });
    // Every slot takes the range stored with it; fewer rows than slots repeat the last, none give 0.
    for (size_t k = 1; k <= kProfiles; ++k)
        m_.input.displacementRangePerProfile.at(k) =
            rows.empty() ? 0.0f
                         : static_cast<float>(rows[std::min(k, rows.size()) - 1].real("E_VerschibDef"));
    views_.showDisplacementRange(m_);
}

// ---------------------------------------------------------------- load grid

std::vector<db::Params> LoadGridTable::rows() {
    TForm07_Belastung& p = panel_;
    const Document& m = p.context().model();
    const auto sel = static_cast<size_t>(std::clamp(m.input.profileIndex, 1, 10));
    // Forces with two decimals and positions without, as the grid shows them: a value set in code
    // (a bracket's bolt loads) is stored as a load brings it back.
    std::vector<db::Params> rows;
    for (int j = 1; j <= std::min<int>(p.loadRows(), kLoadRowsAtMost); ++j) {
        const auto i = static_cast<size_t>(j);
        rows.push_back({{"LastNames", p.loadNamePrefix + std::to_string(j)},
                        {"KraftN", asInCell(m.input.loadNEdPerProfile.at(sel).at(i), 2)},
                        {"KraftVy", asInCell(m.input.loadVyEd.at(i), 2)},
                        {"KraftVx", asInCell(m.input.loadVxEd.at(i), 2)},
                        {"KraftX1", asInCell(m.input.gridLoadX.at(i), 0)},
                        {"LastNg", asInCell(m.input.loadNg.at(i), 2)},
                        {"LastNq", asInCell(m.input.loadNq.at(i), 2)},
                        {"LastVyg", asInCell(m.input.loadVyg.at(i), 2)},
                        {"LastVyq", asInCell(m.input.loadVyq.at(i), 2)},
                        {"LastVxg", asInCell(m.input.loadVxg.at(i), 2)},
                        {"LastVxq", asInCell(m.input.loadVxq.at(i), 2)},
                        {"KraftX2", asInCell(m.input.gridLoadX.at(i), 0)}});
    }
    return rows;
}

std::string LoadGridTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty() || static_cast<std::int64_t>(rows.size()) > kLoadRowsAtMost)
        return storage::rowCountFinding(rows.size(), 1, static_cast<int>(kLoadRowsAtMost));
    return {};
}

void LoadGridTable::load(const std::vector<db::Row>& rows) {
    TForm07_Belastung& p = panel_;
    Document& m = p.context().model();
    ui::StringGrid& grid = p.StrGrid;
    const char sep = p.ui().decimalSeparator();
    // Each value goes into its cell and the member takes it back from the cell, so that the
    // members hold what is shown.
    auto put = [&](int col, int row, double value, int decimals) {
        grid.setCell(col, row, ui::formatFixed(value, 6, decimals, sep));
        return static_cast<float>(ui::textToFloat(grid.cell(col, row), sep));
    };
    if (grid.colCount() < 12) grid.setColCount(12);
    grid.setCell(1, 1, ui::formatFixed(0.0, 6, 2, sep));
    grid.setRowCount(static_cast<int>(std::min<size_t>(rows.size(), kLoadRowsAtMost)) + 1);
    const bool design = m.input.designLoadsEntered == 1;
    for (size_t n = 0; n < rows.size() && n < static_cast<size_t>(kLoadRowsAtMost); ++n) {
        const db::Row& r = rows[n];
        const int j = static_cast<int>(n) + 1;
        const auto i = n + 1;
        grid.setCell(0, j, r.text("LastNames"));
        // The other input mode's columns come back as they were stored too: the position holds
        // what it held when it was stored.
        const float nEd = put(1, j, r.real("KraftN"), 2);
        for (size_t q = 1; q <= kProfiles; ++q)
            m.input.loadNEdPerProfile.at(q).at(i) = nEd;
        m.input.loadVyEd.at(i) = put(2, j, r.real("KraftVy"), 2);
        m.input.loadVxEd.at(i) = put(3, j, r.real("KraftVx"), 2);
        m.input.gridLoadX.at(i) = put(4, j, r.real("KraftX1"), 0);
        m.input.loadNg.at(i) = put(5, j, r.real("LastNg"), 2);
        m.input.loadNq.at(i) = put(6, j, r.real("LastNq"), 2);
        m.input.loadVyg.at(i) = put(7, j, r.real("LastVyg"), 2);
        m.input.loadVyq.at(i) = put(8, j, r.real("LastVyq"), 2);
        m.input.loadVxg.at(i) = put(9, j, r.real("LastVxg"), 2);
        m.input.loadVxq.at(i) = put(10, j, r.real("LastVxq"), 2);
        const float x = put(11, j, r.real("KraftX2"), 0);
        if (!design) {
            // the entered position, in the array the grid's layout refills the column from
            m.input.loadX.at(i) = x;
            m.input.gridLoadX.at(i) = x;
        }
    }
    // The arrangement's layout and the grid's commit, as a choice of the arrangement does; the
    // trimming it does writes nothing while a load runs.
    if (m.input.loadArrangement >= 1 && m.input.loadArrangement <= 4) {
        selectItem(p.CB_Lasttyp, m.input.loadArrangement - 1);
        p.CB_LasttypChange();
        p.CommitLoadGridCell();
    }
}
