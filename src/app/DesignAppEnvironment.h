#pragma once

#include "drawing/ChannelLayout.h"
#include "engine/DesignRules.h"
#include "engine/InputChecks.h"

#include <optional>

class App;
struct FinishedDesign;

// The design calculation's surroundings in the application: the model's own rules for the engine,
// and the channel views that show what the calculation leaves, with the page they are fitted into
// (without one, the main window's page as it is at the redraw).
class DesignAppEnvironment : public DesignRules {
public:
    DesignAppEnvironment(App& app, ChannelViewsTarget& views,
                         std::optional<ChannelViewsPlace> place = std::nullopt);

    App& app() { return app_; }
    ChannelViewsTarget& views() { return views_; }
    std::optional<ChannelViewsPlace>& place() { return place_; }

private:
    App& app_;
    ChannelViewsTarget& views_;
    std::optional<ChannelViewsPlace> place_;
};

// The panels show what the finish left for the profile in hand (its leg lengths, the fitted edge
// distances), then the one redraw: the channel views, which derive the inputs and check them for the profile
// shown, and with a bracket the bracket views. Returns the findings of those checks.
InputFindings ShowFinishedDesign(DesignAppEnvironment& env, const FinishedDesign& finished);

// The calculation as the Calculate command runs it: the engine's run, the results window shown
// modally for the user's pick (not in capacity-table mode), the finish, then what it shows.
void CalculateWithResultsWindow(App& app, DesignAppEnvironment& env, bool capacityTableMode);
