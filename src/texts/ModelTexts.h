#pragma once

struct ProjectModel;
class TextStore;

// The string members of the project model that hold language texts outside the store (messages,
// view captions, title parts, hints, list items, suffix). Each is tied to its key, so every
// language routine writes it as well.
void attachModelTexts(TextStore& store, ProjectModel& model);
