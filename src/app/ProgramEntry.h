#pragma once

#include <optional>
#include <string>

#include "platform/sys/InstanceLock.h"

namespace ui {
class Host;
}

// Name of the lock that lets one copy of the program run at a time.
inline constexpr const char* singleInstanceName = "Qorvane-VIRN";

// The single-instance check at program start: the lock to hold while the program runs, or
// nothing after the user was told (through the host) that a copy is already running.
std::optional<sys::InstanceLock> claimSingleInstance(ui::Host& host, const std::string& lockFolder);
