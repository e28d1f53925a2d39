#include "storage/CrashPoints.h"

namespace storage {

namespace {
std::function<void(std::string_view)>& hook() {
    static std::function<void(std::string_view)> h;
    return h;
}
} // namespace

void setCrashPointHook(std::function<void(std::string_view step)> h) {
    hook() = std::move(h);
}

void crashPoint(std::string_view step) {
    if (hook()) hook()(step);
}

} // namespace storage
