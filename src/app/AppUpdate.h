#pragma once

#include "app/AppServices.h"

class App;

// The update server as the main window and the about box use it: the connectivity test, the
// start-up's version check through the update window, the update window shown modally, and the
// failure of a check told in an error box.
class AppUpdate final : public UpdateWindow, public UpdateSource {
public:
    explicit AppUpdate(App& app) : app_(app) {}

    bool ConnectivityTest() override;
    void ShowUpdate(const std::string& serverVersion, int serverBuild, int ownBuild) override;
    void ShowCheckFailure(const std::string& message) override;
    bool ReadServerVersion(ServerVersion& read, std::string& failure) override;

private:
    App& app_;
};
