#pragma once

struct Document;
class TextStore;

// The string members of the project model that hold language texts outside the store (the view
// captions). Each is tied to its key, so every language routine writes it as well.
void attachModelTexts(TextStore& store, Document& model);
