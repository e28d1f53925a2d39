#pragma once

#include "model/InitialState.h"

class App;

// The project reset's writes into the windows: accordion heights, the input windows' dock
// flags, the channel length edit; the date and the report's design page through their parts.
class AppInitialStateControls : public InitialStateControls {
public:
    explicit AppInitialStateControls(App& app) : app_(app) {}
    void setCategoryPanelHeight(int panelNumber, int heightPx) override;
    void clearDocked(DockedWindow window) override;
    void clearDesignPageRemoved() override;
    void clearProjectDate() override;
    void setProjectDateToToday() override;
    void setChannelLengthText(const std::string& text) override;

private:
    App& app_;
};
