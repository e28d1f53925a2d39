#include "model/Bindings.h"

#include <cmath>
#include <stdexcept>

const ControlBinding* BindingTable::find(const std::string& control) const {
    for (const ControlBinding& row : rows)
        if (control == row.control) return &row;
    return nullptr;
}

const ControlBinding& BindingTable::at(const std::string& control) const {
    if (const ControlBinding* row = find(control)) return *row;
    throw std::logic_error(std::string(window) + " binds no control " + control);
}

int bindingIndex(const ControlBinding& row, const ProjectInput& input) {
    return row.index == kSelectedProfile ? input.profileIndex : row.index;
}

double readBound(const ControlBinding& row, const Document& m) {
    return row.member.read(m, bindingIndex(row, m.input));
}

bool hasRuleLimits(const ControlBinding& row) {
    return std::isnan(row.lower) || std::isnan(row.upper);
}
