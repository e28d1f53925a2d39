#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/Document.h"
#include "model/InputField.h"

// How a bound control shows and enters its member.
enum class BindingKind {
    DecimalEdit,     // typed text normalised ("." or ","), read as a decimal number
    WholeNumberEdit, // digits only, read directly
    ComboItem,       // the selected item's index (plus the row's item offset)
    CheckBox,        // 1 ticked, 0 not
    RadioButton,     // 1 checked, 0 not
};

// Reads and writes one project-model member as a number; an array member is read at an index.
struct MemberAccess {
    double (*read)(const Document& m, int index) = nullptr;
    void (*write)(Document& m, int index, double value) = nullptr;
};

namespace binding_detail {
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class P> struct MemberOf;
template <class T, class Part> struct MemberOf<T Part::*> {
    using type = T;
    using part = Part;
};

// The part of the document that holds a bound member: the input or the values derived from it.
template <class Part> auto& partOf(auto& model) {
    if constexpr (std::is_same_v<Part, DerivedInput>)
        return model.derived;
    else
        return model.input;
}

// The element an index names; a broken index is a broken invariant (at() throws).
template <auto Member> auto& element(auto& model, int index) {
    using T = typename MemberOf<decltype(Member)>::type;
    auto& part = partOf<typename MemberOf<decltype(Member)>::part>(model);
    if constexpr (IsArray<T>::value)
        return (part.*Member).at(static_cast<std::size_t>(index));
    else
        return part.*Member;
}
} // namespace binding_detail

// The access of a member: member<&ProjectInput::fck>(), member<&ProjectInput::tensionLegLengths>().
template <auto Member> constexpr MemberAccess member() {
    return MemberAccess{[](const Document& m, int index) {
                            return static_cast<double>(binding_detail::element<Member>(m, index));
                        },
                        [](Document& m, int index, double value) {
                            auto& target = binding_detail::element<Member>(m, index);
                            target = static_cast<std::remove_reference_t<decltype(target)>>(value);
                        }};
}

// The index of a row whose member is a per-profile array: the selected profile (profileIndex).
inline constexpr int kSelectedProfile = -1;
inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();
// The limits of a row whose bounds a catalogue rule gives at the time of the commit (the caller
// passes them).
inline constexpr double kRuleLimits = std::numeric_limits<double>::quiet_NaN();

// One bound control of a window: which member it shows and enters, and how.
struct ControlBinding {
    const char* control;      // the control's name on its window
    BindingKind kind;         //
    MemberAccess member;      //
    int index = 0;            // element of an array member; kSelectedProfile for the selected profile
    int decimals = 0;         // edits: decimals shown
    double lower = -kNoLimit; // edits: limits of the commit (a value outside takes the limit)
    double upper = kNoLimit;  //
    int itemOffset = 0;       // combo boxes: member = item index + offset
    const char* textKey = ""; // the caption that names the control in the language tables
    const char* column = "";  // the project database's column
    int precision = 6;        // edits: significant digits shown
    // The change the generic commit tells the program (commitChanged); none where the window's own
    // handler tells what changed.
    std::optional<InputField> field{};
};

// The binding table of one window.
struct BindingTable {
    const char* window; // the window's name (its class without the leading "T")
    std::span<const ControlBinding> rows;

    // The row of a control (nullptr when the control is not bound).
    const ControlBinding* find(const std::string& control) const;
    // The row of a control the window binds; a control without a row is a programming error
    // (std::logic_error naming it).
    const ControlBinding& at(const std::string& control) const;
};

namespace binding_detail {
// Called while compiling only where a window names a control its rows do not bind: no constant
// expression can call it, so the name does not compile.
inline void noRowBindsThisControl() {}
} // namespace binding_detail

// A control a window names to its own binding rows (`Rows`, the window's table of rows), checked
// while compiling: a name that no row binds does not compile. A name known only at run time goes
// through BindingTable::at.
template <const auto& Rows> struct BoundControl {
    consteval BoundControl(const char* control) : name(control) {
        for (const ControlBinding& row : Rows)
            if (std::string_view(row.control) == control) return;
        binding_detail::noRowBindsThisControl();
    }
    const char* name;
};

// The element a row reads and writes in the model.
int bindingIndex(const ControlBinding& row, const ProjectInput& input);
double readBound(const ControlBinding& row, const Document& m);

// True when the row's limits come from a catalogue rule.
bool hasRuleLimits(const ControlBinding& row);

// The binding table of each window that has one, defined beside the window's rows (its Form_*.cpp;
// the options window's in OptionsBindings) and named by the window's class as its `bindings`.
// Declared here so that what serves every window, and the project file's tables, read no window's
// header.
extern const BindingTable kChannelBoltBindings;
extern const BindingTable kConcreteBindings;
extern const BindingTable kHangerReinforcementBindings;
extern const BindingTable kEdgeReinforcementBindings;
extern const BindingTable kLoadsBindings;
extern const BindingTable kBracketDimensions1Bindings;
extern const BindingTable kBracketDimensions2Bindings;
extern const BindingTable kBracketDimensions3Bindings;
extern const BindingTable kBracketLoads1Bindings;
extern const BindingTable kBracketLoads2Bindings;
extern const BindingTable kBracketLoads3Bindings;

// The binding tables of all windows that have one, and the one of a window (nullptr when it has
// none), by the window's name.
std::span<const BindingTable* const> bindingTables();
const BindingTable* bindingTableOf(const std::string& window);
