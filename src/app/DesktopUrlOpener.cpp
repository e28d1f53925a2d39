/*
 * Builds the argument vector for an address and starts it through the launcher; an empty vector
 * means refused, and OpenUrl then returns without a message.
 */
#include "app/DesktopUrlOpener.h"

namespace {
constexpr const char* kOpener = "/usr/bin/xdg-open";
}

std::vector<std::string> DesktopUrlOpener::commandFor(const std::string& url) {
    if (url.empty() || url.front() == '-') return {};
    return {kOpener, url};
}

void DesktopUrlOpener::OpenUrl(const std::string& url) {
    const std::vector<std::string> argv = commandFor(url);
    if (argv.empty()) return;
    std::string error;
    if (!launcher_.launch(argv, error) && tellFailure_) tellFailure_(url + ": " + error);
}
