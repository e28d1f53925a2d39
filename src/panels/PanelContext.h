#pragma once

struct ProjectModel;

namespace ui {
class UiContext;
}

// What an input panel needs of the program around it: the controls' context (host, focus,
// decimal separator) and the project model it edits. The application makes one and hands it to
// every panel; a panel never sees the application itself.
class PanelContext {
public:
    PanelContext(ui::UiContext& ui, ProjectModel& model) : ui_(ui), model_(model) {}
    PanelContext(const PanelContext&) = delete;
    PanelContext& operator=(const PanelContext&) = delete;

    ui::UiContext& ui() const { return ui_; }
    ProjectModel& model() const { return model_; }

private:
    ui::UiContext& ui_;
    ProjectModel& model_;
};
