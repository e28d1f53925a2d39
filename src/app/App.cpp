#include "app/App.h"

#include "model/ProjectModel.h"

App::App() : model_(std::make_unique<ProjectModel>()) {}

App::~App() = default;
