#pragma once

#include <span>
#include <string>
#include <string_view>

#include "texts/TextStore.h"
#include "texts/WordLists.h"

namespace ui {
class ComboBox;
class Form;
} // namespace ui

// Applies the store's captions, menu captions and hints of one window class to the controls of
// a form by name; a key named like the form itself is the form's title. Keys without a control of
// that name are left for a control the window does not have (yet). Returns the number applied.
int applyWindowTexts(const TextStore& store, std::string_view windowClass, ui::Form& form);

// Keeps a form in step with the store: applies the texts at once (so a window created after a
// language switch shows the current language) and again whenever the store reports a change.
// A window holds one for as long as it lives; the store must outlive it.
class FormTextBinding {
public:
    FormTextBinding(TextStore& store, std::string windowClass, ui::Form& form);
    FormTextBinding(const FormTextBinding&) = delete;
    FormTextBinding& operator=(const FormTextBinding&) = delete;

private:
    TextStore::Subscription subscription_;
};

// Refills a word list from the store keeping its selected index (setting the index in code
// raises no OnChange).
void refillWordList(ui::ComboBox& box, const TextStore& store, const WordList& list);

// Refills every language word list found on the given windows (a window's class is "T" + its
// name), the first item of each list that starts with a language text and each grid header cell
// that shows one; lists of windows not among them are skipped. Returns the number of lists and
// cells refilled.
int refillWordLists(std::span<ui::Form* const> windows, const TextStore& store);
