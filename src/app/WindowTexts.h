#pragma once

class App;
class TextStore;

// The string members of the App's windows that hold language texts (item texts of lists), tied to
// their keys, so every language routine writes them as well.
void attachWindowTexts(TextStore& store, App& app);
