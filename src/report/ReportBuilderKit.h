#pragma once

// The report builder's files: the concrete window's name, and the guarded array read and glyphs
// they share with the long report.

#include "model/WindowNames.h"
#include "report/LongReportKit.h"

namespace reportbuilder_kit {

inline constexpr const char* kConcreteWindow = windows::kConcrete.className;

using longreport_kit::at;
using longreport_kit::kPlusMinus;
using longreport_kit::kSquared;

} // namespace reportbuilder_kit
