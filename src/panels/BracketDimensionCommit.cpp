#include "panels/BracketDimensionCommit.h"

#include <algorithm>
#include <cmath>

#include "model/Document.h"
#include "model/RulesBolt.h"
#include "model/RulesIndex.h"
#include "model/RulesPlacement.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/ShownText.h"

namespace bracket_panel {

void showWhole(ui::Edit& edit, double value) {
    edit.setText(ui::formatFixed(value, 6, 0, edit.ui().decimalSeparator()));
}

std::string wholeText(double member) {
    return std::to_string(std::llround(member));
}

void tellNotANumber(PanelContext& context, const std::string& text) {
    std::string message = context.services().MainWindowText("msgGridCellNotANumber", 0);
    if (const auto at = message.find("%1"); at != std::string::npos)
        message.replace(at, 2, ui::shownText(text));
    context.ui().host().showException(message);
}

double commitDimension(PanelContext& context, ui::Edit& edit, double member, Limit lower, Limit upper,
                       const std::string& emptyText) {
    // 1. the value before the edit
    const double previous = member;
    // 2. an empty edit shows the current value, or the text given for an empty one; signs or
    // separators alone show the current value
    if (ui::holdsNoNumber(edit.text())) {
        if (emptyText.empty() || !edit.text().empty())
            showWhole(edit, member);
        else
            edit.setText(emptyText);
    }
    // 3. the typed whole number; a text without one brings back the value before
    auto read = [&context, &edit, previous]() -> double {
        try {
            return ui::textToInt(edit.text());
        } catch (const ui::ConversionError&) {
            tellNotANumber(context, edit.text());
            showWhole(edit, previous);
            return previous;
        }
    };
    double value = read();
    // 4. and 5.
    auto apply = [&](const Limit& limit, bool crossed) {
        if (limit.kind == Limit::Kind::None || !crossed) return;
        showWhole(edit, limit.kind == Limit::Kind::Bound ? limit.at : previous);
        value = read();
    };
    apply(lower, value < lower.at);
    apply(upper, value > upper.at);
    // 6. the edit shows the number the member takes ("05" as "5")
    if (edit.text() != wholeText(value)) edit.setText(wholeText(value));
    return value;
}

void centreBoltsOnPlate(ProjectInput& input) {
    const int n = input.bracketBoltCount;
    const float s = input.bracketBoltSpacing;
    for (int i = 1; i <= n && i <= kMaxLoads; ++i)
        input.bracketBoltX[static_cast<size_t>(i)] =
            static_cast<float>(i - 1) * s + (input.bracketB - static_cast<float>(n - 1) * s) / 2;
    clearBoltsBeyondCount(input);
}

void clearBoltsBeyondCount(ProjectInput& input) {
    const auto first = static_cast<size_t>(std::clamp(input.bracketBoltCount + 1, 1, kMaxLoads + 1));
    std::fill(input.bracketBoltX.begin() + static_cast<std::ptrdiff_t>(first), input.bracketBoltX.end(),
              0.0f);
}

void centreLoadGroupOnChannel(ProjectInput& input) {
    const int n = input.bracketBoltCount;
    const float s = input.bracketBoltSpacing;
    if (n < 1) return;
    input.loadX[1] = (input.channelLength - static_cast<float>(n - 1) * s) / 2;
    for (int i = 2; i <= n && i <= kMaxLoads; ++i)
        input.loadX[static_cast<size_t>(i)] = input.loadX[static_cast<size_t>(i - 1)] + s;
}

void placeRegularBoltLoads(Document& m, PanelServices& s) {
    m.input.loadArrangement = m.input.bracketBoltCount == 2 ? 2 : 3;
    PlaceLoadsAlongChannel(m, s);
    ComputeLoadSlidingRange(m, s, m.input.profileIndex, 1);
}

float boltClearance(const Document& m) {
    const int32_t profile = m.input.choices.profileItem == 0 ? 1 : m.input.profileIndex;
    const int32_t size =
        m.input.choices.boltItem == 0 ? 1 : m.input.boltSizePerProfile.at(static_cast<size_t>(profile));
    return m.catalog.boltDimensionTable[BoltSizeSlot(size)][BoltColumn::HalfNominalDiameter] + 10;
}

void enableAll(std::initializer_list<ui::Control*> controls, bool on) {
    for (ui::Control* c : controls)
        c->setEnabled(on);
}

void commitBoltSpacing(PanelContext& context, ui::Edit& edit) {
    Document& m = context.model();
    SetMinimumBoltSpacing(m.derived, m.input.profileIndex,
                          m.input.boltSizePerProfile.at(static_cast<size_t>(m.input.profileIndex)));
    m.input.bracketBoltSpacing = static_cast<float>(commitDimension(
        context, edit, m.input.bracketBoltSpacing, bound(m.derived.minBoltSpacing), noLimit()));
    centreBoltsOnPlate(m.input);
    m.input.loadSpacing = m.input.bracketBoltSpacing;
    context.services().Follow(PanelStep::LoadSpacingShown);
    centreLoadGroupOnChannel(m.input);
    placeRegularBoltLoads(m, context.services());
    context.services().Changed(InputField::BracketBoltSpacing);
}

void commitBoltCount(PanelContext& context, ui::Edit& edit) {
    Document& m = context.model();
    m.input.bracketBoltCount = static_cast<int32_t>(
        commitDimension(context, edit, m.input.bracketBoltCount, bound(2), bound(10), "2"));
    centreBoltsOnPlate(m.input);
    m.input.loadCount = m.input.bracketBoltCount;
    context.services().Follow(PanelStep::LoadCountShown);
    centreLoadGroupOnChannel(m.input);
    placeRegularBoltLoads(m, context.services());
    context.services().Changed(InputField::BracketBoltCount);
}

void commitSlidingTolerance(PanelContext& context, ui::Edit& edit, bool typed) {
    Document& m = context.model();
    PanelServices& s = context.services();
    const char sep = edit.ui().decimalSeparator();
    // 1. an empty edit shows the current value
    if (ui::holdsNoNumber(edit.text())) showWhole(edit, m.input.bracketOffsetDx);
    // 2. the typed number, shown back whole and taken as shown: the range the design works with is
    // the one the user reads and the position stores
    try {
        m.input.bracketOffsetDx = static_cast<float>(
            ui::asFormattedFixed(ui::textToFloat(ui::normaliseNumericText(edit.text(), sep), sep), 6, 0));
    } catch (const ui::ConversionError&) {
        tellNotANumber(context, edit.text());
    }
    showWhole(edit, m.input.bracketOffsetDx);
    // 3. the profile's sliding range
    m.input.displacementRangePerProfile.at(static_cast<size_t>(m.input.profileIndex)) =
        m.input.bracketOffsetDx;
    // 4. the loads along the channel, within the sliding range; the edit and the loads panel's edit
    // show the range in force, which the channel may have cut
    PlaceLoadsAlongChannel(m, s);
    const LoadSlidingRangeFit fit = ComputeLoadSlidingRange(m, s, m.input.profileIndex, 1);
    showWhole(edit, m.input.bracketOffsetDx);
    s.Follow(PanelStep::DisplacementShown);
    // 5. a sliding range shortened to fit is told to the user who typed it
    if (typed && fit.shortened == 1)
        edit.ui().host().messageBox(context.services().MainWindowText("msgSlidingRangeTooLarge", 0),
                                    "Qorvane", ui::MessageIcon::Warning, ui::mbOk);
}

} // namespace bracket_panel
