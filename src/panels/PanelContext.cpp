/*
 * Hands the panels their services and ends an input's commit: commitBound stores the value in the
 * model first, then Changed reports the row's field, so whatever the program does on that notice
 * finds the new value in place.
 */
#include "panels/PanelContext.h"

#include <stdexcept>
#include <string>

#include "panels/BindingTable.h"

PanelServices& PanelContext::services() const {
    // Throws until setServices has run, whereas storage() hands out nullptr while unbound.
    if (!services_) throw std::logic_error("the panels' services are not wired");
    return *services_;
}

namespace {
void tellChanged(PanelContext& context, const ControlBinding& row) {
    // A row committed through commitChanged must have a field, since the notice carries nothing
    // else.
    if (!row.field) throw std::logic_error(std::string("no input field bound to ") + row.control);
    context.services().Changed(*row.field);
}
} // namespace

double commitChanged(PanelContext& context, ui::Form& window, const ControlBinding& row) {
    const double value = commitBound(window, row, context.model());
    tellChanged(context, row);
    return value;
}

double commitChanged(PanelContext& context, ui::Form& window, const ControlBinding& row, double lower,
                     double upper) {
    const double value = commitBound(window, row, context.model(), lower, upper);
    tellChanged(context, row);
    return value;
}
