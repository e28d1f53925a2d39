#include "panels/PanelContext.h"

#include <stdexcept>

PanelServices& PanelContext::services() const {
    if (!services_) throw std::logic_error("the panels' services are not wired");
    return *services_;
}
