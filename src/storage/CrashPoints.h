#pragma once

#include <functional>
#include <string_view>

namespace storage {

// Named steps of a file write ("created", "written", "synced", "renamed", "stored"). A test sets
// a hook to stop the process at one of them; the program never sets one.
void setCrashPointHook(std::function<void(std::string_view step)> hook);
void crashPoint(std::string_view step);

} // namespace storage
