#include "storage/PanelTables.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/RulesPlacement.h"
#include "platform/ui/NumberEntry.h"
#include "storage/TableValues.h"

using namespace table_values;

namespace table_values {

double roundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::string outside(const db::Row& r, const char* column, std::int64_t lower, std::int64_t upper) {
    const db::Value& value = r.value(column);
    if (std::holds_alternative<std::nullptr_t>(value))
        return std::string("column ") + column + " holds no value";
    const std::int64_t v = db::integerOf(value);
    if (v < lower || v > upper) return std::string("column ") + column + " holds " + db::textOf(value);
    return {};
}

} // namespace table_values

namespace {

const std::vector<std::string> kStandardLengths = {"100", "150", "200", "250", "300", "350",  "400",  "450",
                                                   "550", "650", "800", "850", "900", "1050", "3050", "6050"};
constexpr int kEndDistanceColumn = 3;

// The profile item nearest to `item` that the filled profile list offers: `item` itself where it
// is offered, else the nearest offered below it, else above it (the rule of a profile choice); no
// item offered: `item`.
int offeredProfileItem(const ProjectInput& in, int item) {
    if (ProfileListOffers(in, item)) return item;
    for (int below = std::min(item - 1, kProfileCount); below >= 1; --below)
        if (ProfileListOffers(in, below)) return below;
    for (int above = item + 1; above <= kProfileCount; ++above)
        if (ProfileListOffers(in, above)) return above;
    return item;
}

// The shortest length the length edit takes with any profile.
double shortestTypedChannel(const ProductCatalog& catalog) {
    const auto& lengths = catalog.minChannelLengthPerProfile;
    return *std::min_element(lengths.begin() + 1, lengths.end());
}

} // namespace

// ---------------------------------------------------------------- channel and bolt

std::vector<db::Params> ChannelBoltTable::values(bool insert) {
    const ProjectInput& in = m_.input;
    const PanelChoices& c = in.choices;
    const auto sel = static_cast<size_t>(in.profileIndex);
    db::Params v;
    v.emplace_back("Material", std::int64_t{c.materialItem});
    // A new row holds the selected item; every update the profile in use, so that a profile picked
    // in the results window (the list still showing all channels) comes back with the position,
    // whatever has happened to the results since.
    // A position on "Alle Schienen" whose profile in hand the list does not offer (a refused run
    // under Z41/22 proposed none) is stored on "Alle Schienen": the file names no placeholder.
    const bool inUse = !insert && (c.profileItem != 0 || ProfileListOffers(in, in.profileIndex));
    v.emplace_back("Schienenprofil", std::int64_t{inUse ? in.profileIndex : c.profileItem});
    const bool standard = c.lengthTypeItem == 0;
    v.emplace_back("TypLange", std::int64_t{c.lengthTypeItem});
    if (standard)
        v.emplace_back("Lange", std::int64_t{c.standardLengthItem});
    else
        v.emplace_back("Edit_Lange", roundedTo(in.channelLength, 0));
    v.emplace_back("AnzahlAnkerEnable", switchText(c.anchorCountTyped != 0));
    v.emplace_back("AnzahlAnker", std::int64_t{in.anchorCountPerProfile.at(sel)});
    v.emplace_back("Anbauteildicke", whole(in.fixtureThickness));
    v.emplace_back("Werkstoffgute", std::int64_t{in.boltGrade == 2 ? 1 : 0});
    if (m_.design.results.hasValidResults != 0)
        v.emplace_back("Durchmesser", std::int64_t{in.boltSizePerProfile.at(sel)});
    else
        v.emplace_back("Durchmesser", std::int64_t{c.boltItem});
    if (in.bracketVariant == 0) {
        v.emplace_back("AbstMontEnable", switchText(c.standoffMountingTicked != 0));
        v.emplace_back("Abstand", whole(in.standoffDistance));
        v.emplace_back("Einspanngrad", roundedTo(in.restraintFactor, 1));
        v.emplace_back("KonsoleEnable", "false");
    } else {
        v.emplace_back("KonsoleEnable", "true");
        v.emplace_back("LanglochEnable", switchText(in.slottedHoleEnabled != 0));
        v.emplace_back("Zahnschebendicke", whole(in.serratedWasherThickness));
        v.emplace_back("KonsoleEinspanngrad", roundedTo(in.bracketRestraintFactor, 1));
    }
    v.emplace_back("VIRN_PlusEnable", switchText(in.plusChannelEnabled != 0));
    v.emplace_back("VIRN_Z4122Enable", switchText(in.z4122ChannelEnabled != 0));
    return {v};
}

std::string ChannelBoltTable::damage(const std::vector<db::Row>& rows) {
    if (rows.empty()) return "the position has no row";
    const db::Row& r = rows.front();
    const Document& m = m_;
    const std::string konsole = r.isNull("KonsoleEnable") ? std::string() : r.text("KonsoleEnable");
    if (konsole != "true" && konsole != "false") return "column KonsoleEnable holds \"" + konsole + "\"";
    for (std::string why : {outside(r, "Material", 0, 1), outside(r, "Schienenprofil", 0, 10),
                            outside(r, "TypLange", 0, 1), outside(r, "Werkstoffgute", 0, 1),
                            outside(r, "Durchmesser", 0, 7), outside(r, "AnzahlAnker", 2, INT32_MAX)})
        if (!why.empty()) return why;
    double length = 0;
    if (r.integer("TypLange") == 0) {
        if (std::string why = outside(r, "Lange", 0, static_cast<std::int64_t>(kStandardLengths.size()) - 1);
            !why.empty())
            return why;
        length = ui::textToInt(kStandardLengths.at(static_cast<size_t>(r.integer("Lange"))));
    } else if (r.isNull("Edit_Lange")) {
        return "column Edit_Lange holds no value";
    } else if (const auto typed = db::finiteNumber(r.text("Edit_Lange"));
               typed && *typed >= shortestTypedChannel(m.catalog) - 0.5 &&
               *typed <= LongestTypedChannel(m.catalog) + 0.5) {
        // a typed length lies within the limits of its edit
        length = *typed;
    } else {
        return "column Edit_Lange holds " + r.text("Edit_Lange");
    }
    // The count typed is taken back to the smallest spacing of its profile along the channel as
    // long as it was then; a shorter length typed later keeps it. So at most one anchor per
    // smallest spacing of any profile along the longest channel the length edit takes, plus one.
    float smallestSpacing = m.catalog.sMinPerProfile[1];
    for (size_t i = 2; i <= 10; ++i)
        smallestSpacing = std::min(smallestSpacing, m.catalog.sMinPerProfile[i]);
    const double mostAnchors = std::max(
        2.0, std::floor(std::max<double>(length, LongestTypedChannel(m.catalog)) / smallestSpacing) + 1);
    if (static_cast<double>(r.integer("AnzahlAnker")) > mostAnchors)
        return "column AnzahlAnker holds " + r.text("AnzahlAnker");
    return {};
}

void ChannelBoltTable::load(const std::vector<db::Row>& rows) {
    if (rows.empty()) return;
    const db::Row& r = rows.front();
    ProjectInput& in = m_.input;
    PanelChoices& c = in.choices;
    // 1. material, then the profile list for it; the material list as the options (read before
    // this table) fill it: no stainless with double-serrated bolts, unless the row holds it
    const std::int64_t material = r.integer("Material");
    FillMaterialList(in);
    if (material >= c.materialItemCount) c.materialItemCount = 2;
    c.materialItem = material < c.materialItemCount ? static_cast<int32_t>(material) : -1;
    in.channelMaterial = material == 0 ? 1 : 2;
    in.boltGrade = material == 0 ? 1 : 2;
    // The lists are those of the stored options, not of the position shown before: the fatigue
    // design is read with the loads, after this table, and is left out here (a position stored
    // with it holds the Plus channel, whose list is the fatigue list).
    const int32_t fatigueBefore = in.fatigueEnabled;
    in.fatigueEnabled = 0;
    FillChannelProfileList(in, in.profileIndex);
    // 2. the two channel variants, the list refilled after each; profile slot 3's values follow
    // the Z41/22 flag where they are read
    in.plusChannelEnabled = isOn(r, "VIRN_PlusEnable") ? 1 : 0;
    FillChannelProfileList(in, in.profileIndex);
    in.z4122ChannelEnabled = isOn(r, "VIRN_Z4122Enable") ? 1 : 0;
    FillChannelProfileList(in, in.profileIndex);
    in.fatigueEnabled = fatigueBefore;
    // 3. profile, as a selection does. A stored profile the list does not offer (its placeholder
    // item, or an item past its end) is no profile: the list's nearest offered item is taken, as a
    // choice of the user takes it. A file of an earlier version holds such an item: a position
    // added after a Z41/22 one stored the Z41/22 list's item 1.
    std::int64_t profile = r.integer("Schienenprofil");
    if (profile >= 1) profile = offeredProfileItem(in, static_cast<int>(profile));
    const int32_t item = profile < ProfileListItemCount(in) ? static_cast<int32_t>(profile) : -1;
    if (item != c.profileItem) c.boltItemChosen = -1;
    c.profileItem = item;
    if (profile >= 1) {
        in.profileIndex = static_cast<int32_t>(profile);
        in.profilesToEvaluate = 1;
    } else {
        in.profileIndex = 1;
        in.profilesToEvaluate = m_.design.calc.candidateProfileCount;
    }
    const auto sel = static_cast<size_t>(in.profileIndex);
    // 4. length: typed, or a standard one (the standard list keeps its item while a typed length is
    // in force)
    const std::int64_t typed = r.integer("TypLange");
    c.lengthTypeItem = static_cast<int32_t>(typed);
    if (typed != 0) {
        in.channelLength = static_cast<float>(std::llround(r.real("Edit_Lange")));
    } else {
        const std::int64_t standard = r.integer("Lange");
        c.standardLengthItem = static_cast<int32_t>(standard);
        in.channelLength =
            static_cast<float>(ui::textToInt(kStandardLengths.at(static_cast<size_t>(standard))));
    }
    // 5. anchor count
    const bool countTyped = isOn(r, "AnzahlAnkerEnable");
    const auto count = static_cast<int32_t>(r.integer("AnzahlAnker"));
    c.anchorCountTyped = countTyped ? 1 : 0;
    in.anchorCountPerProfile.at(sel) = count;
    if (countTyped)
        m_.derived.anchorSpacingPerProfile.at(sel) =
            (in.channelLength - 2 * m_.catalog.profileTable[sel][kEndDistanceColumn]) /
            static_cast<float>(count - 1);
    // 6. fixture, bolt grade and size (a size taken from the list is the user's choice again)
    in.fixtureThickness = static_cast<float>(r.integer("Anbauteildicke"));
    in.boltGrade = r.integer("Werkstoffgute") == 0 ? 1 : 2;
    const std::int64_t size = r.integer("Durchmesser");
    c.boltItem = static_cast<int32_t>(size);
    c.boltItemChosen = -1;
    for (size_t i = 1; i <= 10; ++i)
        in.boltSizePerProfile.at(i) = size == 0 ? 1 : static_cast<int32_t>(size);
    // 7. the restraint of a stand-off installation, kept with a bracket too (nothing of the position
    // shown before stays), then the rows without or with a bracket
    in.restraintFactor = static_cast<float>(r.isNull("Einspanngrad") ? 1.0 : r.real("Einspanngrad"));
    TableViews::LoadedChannelBolt loaded;
    loaded.bracket = r.text("KonsoleEnable") != "false";
    if (!loaded.bracket) {
        const bool standoff = isOn(r, "AbstMontEnable");
        c.standoffMountingTicked = standoff ? 1 : 0;
        // Without the box no distance is in force, as its clearing leaves it (a file of an earlier
        // version may hold one beside a cleared box).
        const float distance = r.isNull("Abstand") ? 0 : static_cast<float>(r.integer("Abstand"));
        in.standoffDistance = standoff ? distance : 0;
    } else {
        // (the stand-off box is cleared: its clearing takes the distance out of force)
        c.standoffMountingTicked = 0;
        in.slottedHoleEnabled = isOn(r, "LanglochEnable") ? 1 : 0;
        in.serratedWasherThickness =
            static_cast<float>(r.isNull("Zahnschebendicke") ? 0 : r.integer("Zahnschebendicke"));
        in.bracketRestraintFactor =
            static_cast<float>(r.isNull("KonsoleEinspanngrad") ? 1.0 : r.real("KonsoleEinspanngrad"));
    }
    views_.showChannelBoltRow(m_, loaded);
}
