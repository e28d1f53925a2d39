#pragma once

class App;
struct ProjectModel;
class TextStore;

// The string members that hold language texts outside the store: the main window's strings in
// the project model (messages, view captions, title parts, hints, list items, suffix) and the
// string members of the windows built so far. Each is tied to its key, so every language routine
// writes it as well.
void attachModelTexts(TextStore& store, ProjectModel& model);
void attachWindowTexts(TextStore& store, App& app);
