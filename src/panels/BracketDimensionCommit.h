#pragma once

#include <initializer_list>
#include <string>

struct Document;
struct ProjectInput;
class PanelContext;
class PanelServices;
namespace ui {
class Edit;
class Control;
} // namespace ui

// The commit shared by the whole-number edits of the three bracket dimension panels.
namespace bracket_panel {

// What a limit of a dimension edit does when it is crossed: nothing, take the bound, or take back
// the value the member held before the commit.
struct Limit {
    enum class Kind { None, Bound, Previous };
    Kind kind = Kind::None;
    double at = 0;
};
inline Limit noLimit() {
    return {};
}
inline Limit bound(double at) {
    return {Limit::Kind::Bound, at};
}
inline Limit previousBelowOrAbove(double at) {
    return {Limit::Kind::Previous, at};
}

// The edit's text as a whole number into the member: an empty edit, or one holding a sign or a
// separator without a digit, first shows the member (or emptyText); below the lower or above the
// upper limit the edit takes the bound or the previous value and is read again. The edit then shows
// the member's whole number (a typed "05" as "5"). A text that is no whole number (only a paste can bring
// one) is told in the interface language and the member keeps its value.
double commitDimension(PanelContext& context, ui::Edit& edit, double member, Limit lower, Limit upper,
                       const std::string& emptyText = {});

// Tells in the interface language that the text is no number (what a paste can bring past an
// edit's key filter).
void tellNotANumber(PanelContext& context, const std::string& text);

// The value in the edit as a whole number.
void showWhole(ui::Edit& edit, double value);

// A member's whole number as text ("35" for 35), as a dimension edit shows a stored value.
std::string wholeText(double member);

// The bolts of variants 1 and 2 at equal spacing, centred on the plate (bracketBoltX 1..n).
void centreBoltsOnPlate(ProjectInput& input);
// No bolt position beyond the bolt count: a bracket with fewer bolts holds what a fresh one holds.
void clearBoltsBeyondCount(ProjectInput& input);
// The bolt group as loads centred on the channel (loadX 1..n).
void centreLoadGroupOnChannel(ProjectInput& input);
// Load pair for two bolts, regular loads for more; loads placed and the sliding range written back.
void placeRegularBoltLoads(Document& m, PanelServices& s);

// r_b + 10: half the nominal diameter of the bolt in use (profile 1 while all candidate profiles
// are listed, the first bolt size while the bolt list shows "auto") plus 10 mm.
float boltClearance(const Document& m);

// The labels and edits of a check box's inputs enabled or disabled together.
void enableAll(std::initializer_list<ui::Control*> controls, bool on);

// Steps of every sliding-tolerance exit before its redraw: the edit's number (empty: the model's)
// becomes the bracket's dx and the selected profile's displacement range, shown on the loads panel;
// the loads are placed and the range written back; a range the channel had to cut is told once,
// when the user typed it: a position's load shows the range it stored without a box.
void commitSlidingTolerance(PanelContext& context, ui::Edit& edit, bool typed = true);

// The bolt spacing and bolt count exits of variants 1 and 2: the value committed within its
// limits, the bolts centred on the plate, the loads panel following with the load spacing or the
// load count, the bolt loads placed, then the views and the input checks.
void commitBoltSpacing(PanelContext& context, ui::Edit& edit);
void commitBoltCount(PanelContext& context, ui::Edit& edit);

} // namespace bracket_panel
