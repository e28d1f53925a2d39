#include <algorithm>
#include <cmath>

#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "platform/ui/NumberEntry.h"
#include "storage/PanelTables.h"
#include "storage/StorageTexts.h"
#include "storage/TableValues.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

using namespace table_values;

namespace {

constexpr size_t kProfiles = 10;
// The fire lists' items: the resistance classes R30, R60, R90, R120 and the flame directions one
// side, several sides.
constexpr int kFireClasses = 4;
constexpr int kFlameDirections = 2;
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

// A load grid value as its cell shows it and a load takes it back from the cell (either decimal
// separator gives the same number).
float asInCell(double value, int decimals) {
    return static_cast<float>(ui::asFormattedFixed(value, 15, decimals));
}

} // namespace

// ---------------------------------------------------------------- load settings

std::vector<db::Params> LoadSettingsTable::rows() {
    const ProjectInput& in = m_.input;
    db::Params v;
    v.emplace_back("Lasttyp", std::int64_t{in.loadArrangement - 1});
    v.emplace_back("BemesEnable", switchText(in.designLoadsEntered == 1));
    v.emplace_back("WertYG", asInEdit(in.gammaG, 2));
    v.emplace_back("WertYQ", asInEdit(in.gammaQ, 2));
    v.emplace_back("WertYFatf", asInEdit(in.gammaFFat, 2));
    v.emplace_back("Lastabst", asInEdit(in.loadSpacing, 1));
    // The loads in force: with a bracket they are its bolts, which the hidden edit does not follow.
    v.emplace_back("AnzahlLast", std::int64_t{in.loadCount});
    // the range tick, which a bracket's sliding-range box shares
    v.emplace_back("VerschibDefEnable", switchText(in.displacementRangeEnabled == 1));
    v.emplace_back("BrandbelastungEnable", switchText(in.fireDesignEnabled == 1));
    v.emplace_back("FeuerWiderStDauer", std::int64_t{in.fireResistanceClass - 1});
    v.emplace_back("BeflammRichtung", std::int64_t{in.flameDirection - 1});
    v.emplace_back("DynamEnable", switchText(in.fatigueEnabled == 1));
    // The cycles the design counts: the edit shows a large count with six significant digits
    // ("1.5913E6"), which would come back as another count.
    v.emplace_back("LastwechselzahlN", std::int64_t{in.fatigueCycles});
    v.emplace_back("deltaNEk", asInEdit(in.fatigueLoadRange, 2));
    return {v};
}

std::string LoadSettingsTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    for (std::string why : {outside(r, "Lasttyp", 0, 3), outside(r, "AnzahlLast", 1, kLoadRowsAtMost),
                            outside(r, "FeuerWiderStDauer", 0, kFireClasses - 1),
                            outside(r, "BeflammRichtung", 0, kFlameDirections - 1)})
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
    // The channel table filled the profile list without the fatigue design, which is read only
    // here: a fatigue position shows the fatigue list, on its stored profile where the list offers
    // it.
    if (fatigue) {
        const int32_t profile = in.profileIndex;
        FillChannelProfileList(in, profile);
        if (in.profileIndex != profile && ProfileListOffers(in, profile))
            in.choices.profileItem = in.profileIndex = profile;
        views_.showChannelBolt(m_);
    }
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
    views_.showBracketLoadPanels(m_);
}

// ---------------------------------------------------------------- displacement range

std::vector<db::Params> DisplacementTable::rows() {
    const ProjectInput& in = m_.input;
    const auto selected = static_cast<size_t>(std::clamp(in.profileIndex, 1, 10));
    const double shown = roundedTo(in.displacementRangePerProfile.at(selected), 0);
    // Each row holds the range the loads panel shows, that of the profile in hand, and its own
    // profile's range.
    std::vector<db::Params> rows;
    for (size_t k = 1; k <= kProfiles; ++k)
        rows.push_back({{"SchInd", static_cast<std::int64_t>(k)},
                        {"E_VerschibDef", shown},
                        {"deltaX", static_cast<double>(in.displacementRangePerProfile.at(k))}});
    return rows;
}

void DisplacementTable::load(const std::vector<db::Row>& stored) {
    std::vector<db::Row> rows = stored;
    std::stable_sort(rows.begin(), rows.end(), [](const db::Row& a, const db::Row& b) {
        return a.integer("SchInd") < b.integer("SchInd");
    });
    // The profile in hand takes the range the panel showed when the position was stored, every
    // other profile its own row's range; a row without one of its own, or a slot without a row
    // (fewer rows than slots repeat the last), takes the shown range; no rows give 0. The edit shows
    // a whole number: a range the panel shortened to a half millimetre (282.5 shown as 283) comes
    // back from its own row, so the design is the one the position had.
    const auto selected = static_cast<size_t>(std::clamp(m_.input.profileIndex, 1, 10));
    for (size_t k = 1; k <= kProfiles; ++k) {
        float range = 0.0f;
        if (!rows.empty()) {
            const db::Row& r = rows[std::min(k, rows.size()) - 1];
            bool own = k <= rows.size() && !r.isNull("deltaX");
            if (own && k == selected) own = std::abs(r.real("deltaX") - r.real("E_VerschibDef")) <= 0.5;
            range = static_cast<float>(r.real(own ? "deltaX" : "E_VerschibDef"));
        }
        m_.input.displacementRangePerProfile.at(k) = range;
    }
    views_.showDisplacementRange(m_);
}

// ---------------------------------------------------------------- load grid

std::vector<db::Params> LoadGridTable::rows() {
    const ProjectInput& in = m_.input;
    const auto sel = static_cast<size_t>(std::clamp(in.profileIndex, 1, 10));
    const std::string prefix = texts_.text(kLoadWindow, "loadNamePrefix");
    // Forces with two decimals and positions without, as the grid shows them: a value set in code
    // (a bracket's bolt loads) is stored as a load brings it back.
    std::vector<db::Params> rows;
    for (int j = 1; j <= std::min<int>(in.choices.loadGridRows, kLoadRowsAtMost); ++j) {
        const auto i = static_cast<size_t>(j);
        rows.push_back({{"LastNames", prefix + std::to_string(j)},
                        {"KraftN", asInCell(in.loadNEdPerProfile.at(sel).at(i), 2)},
                        {"KraftVy", asInCell(in.loadVyEd.at(i), 2)},
                        {"KraftVx", asInCell(in.loadVxEd.at(i), 2)},
                        {"KraftX1", asInCell(in.gridLoadX.at(i), 0)},
                        {"LastNg", asInCell(in.loadNg.at(i), 2)},
                        {"LastNq", asInCell(in.loadNq.at(i), 2)},
                        {"LastVyg", asInCell(in.loadVyg.at(i), 2)},
                        {"LastVyq", asInCell(in.loadVyq.at(i), 2)},
                        {"LastVxg", asInCell(in.loadVxg.at(i), 2)},
                        {"LastVxq", asInCell(in.loadVxq.at(i), 2)},
                        {"KraftX2", asInCell(in.gridLoadX.at(i), 0)}});
    }
    return rows;
}

std::string LoadGridTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty() || static_cast<std::int64_t>(rows.size()) > kLoadRowsAtMost)
        return storage::rowCountFinding(rows.size(), 1, static_cast<int>(kLoadRowsAtMost));
    return {};
}

void LoadGridTable::load(const std::vector<db::Row>& rows) {
    ProjectInput& in = m_.input;
    const bool design = in.designLoadsEntered == 1;
    // Each member takes its value as the grid's cell shows it and gives it back. The names are the
    // grid's own, in the language shown: a file stored in another language opens with the names
    // the next store writes.
    const size_t loaded = std::min(rows.size(), static_cast<size_t>(kLoadRowsAtMost));
    for (size_t n = 0; n < loaded; ++n) {
        const db::Row& r = rows[n];
        const auto i = n + 1;
        // The other input mode's columns come back as they were stored too: the position holds
        // what it held when it was stored.
        const float nEd = asInCell(r.real("KraftN"), 2);
        for (size_t q = 1; q <= kProfiles; ++q)
            in.loadNEdPerProfile.at(q).at(i) = nEd;
        in.loadVyEd.at(i) = asInCell(r.real("KraftVy"), 2);
        in.loadVxEd.at(i) = asInCell(r.real("KraftVx"), 2);
        in.gridLoadX.at(i) = asInCell(r.real("KraftX1"), 0);
        in.loadNg.at(i) = asInCell(r.real("LastNg"), 2);
        in.loadNq.at(i) = asInCell(r.real("LastNq"), 2);
        in.loadVyg.at(i) = asInCell(r.real("LastVyg"), 2);
        in.loadVyq.at(i) = asInCell(r.real("LastVyq"), 2);
        in.loadVxg.at(i) = asInCell(r.real("LastVxg"), 2);
        in.loadVxq.at(i) = asInCell(r.real("LastVxq"), 2);
        const float x = asInCell(r.real("KraftX2"), 0);
        if (!design) {
            // the entered position, in the array the grid's layout refills the column from
            in.loadX.at(i) = x;
            in.gridLoadX.at(i) = x;
        }
    }
    // Past the stored rows the position holds what a fresh program opening the file holds, not
    // the loads of the position shown before it.
    ResetLoadSlotsFrom(in, loaded + 1);
    // the panel shows the grid, then runs the arrangement's layout and the grid's commit
    views_.showLoadGrid(m_, static_cast<int>(loaded));
}
