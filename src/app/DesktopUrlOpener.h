#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "platform/net/ProcessLauncher.h"

// Opens web addresses, mail addresses and files with the desktop's program for them: xdg-open
// started directly (no shell), the address its one argument. An address that starts with "-" is
// refused (it would read as an option); a failed start is told in an error box.
class DesktopUrlOpener final : public UrlOpener {
public:
    DesktopUrlOpener(net::ProcessLauncher& launcher, std::function<void(const std::string&)> tellFailure)
        : launcher_(launcher), tellFailure_(std::move(tellFailure)) {}
    void OpenUrl(const std::string& url) override;
    // The argument vector used for `url` (empty when it is refused).
    static std::vector<std::string> commandFor(const std::string& url);

private:
    net::ProcessLauncher& launcher_;
    std::function<void(const std::string&)> tellFailure_;
};
