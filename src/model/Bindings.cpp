#include "model/Bindings.h"

#include <cmath>

const ControlBinding* BindingTable::find(const std::string& control) const {
    for (const ControlBinding& row : rows)
        if (control == row.control) return &row;
    return nullptr;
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
