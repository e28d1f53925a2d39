#pragma once

#include <memory>

struct ProjectModel;

// Owns the project model and every window; windows and engine reach each other through it.
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    ProjectModel& model() { return *model_; }
    const ProjectModel& model() const { return *model_; }

private:
    std::unique_ptr<ProjectModel> model_;
};
