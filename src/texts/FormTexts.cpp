/*
 * Carries texts from the store onto live windows. applyWindowTexts walks the entries of one window
 * class and writes captions and hints to the controls they name; a FormTextBinding runs it on
 * construction and again on store notifications. Combo box lists and grid headers take a separate
 * path: refillWordLists goes through the language tables and rewrites what it finds on the given
 * windows. That path subscribes to nothing here, so a caller has to run it once the store holds
 * the new texts.
 */
#include "texts/FormTexts.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

// A window's language texts and word lists are applied to the window that hands itself to them: they
// find its controls by name.
struct WindowTextLookup {
    static constexpr ui::FormLookup key{};
};

int applyWindowTexts(const TextStore& store, std::string_view windowClass, ui::Form& form) {
    int applied = 0;
    // These are pointers into the store's own vector, so nothing may add a key to the store while
    // the loop runs.
    for (const TextStore::Entry* e : store.entriesOf(windowClass)) {
        if (e->key.empty()) continue; // result and report slots are read, not applied
        ui::Control* target = e->key == form.name() ? &form : form.findControl(WindowTextLookup::key, e->key);
        if (!target) continue;
        switch (e->kind) {
        case TextKind::Caption:
        case TextKind::MenuCaption:
            target->setCaption(e->text);
            ++applied;
            break;
        case TextKind::Hint:
            target->setHint(e->text);
            ++applied;
            break;
        default:
            break; // string members: the window reads them when it shows them
        }
    }
    return applied;
}

FormTextBinding::FormTextBinding(TextStore& store, std::string windowClass, ui::Form& form) {
    // Apply first, since the capture below moves windowClass away. The listener holds store and
    // form by reference, so both have to outlive the binding.
    applyWindowTexts(store, windowClass, form);
    subscription_ = store.subscribe([&store, windowClass = std::move(windowClass), &form] {
        applyWindowTexts(store, windowClass, form);
    });
}

int refillWordLists(std::span<ui::Form* const> windows, const TextStore& store) {
    int refilled = 0;
    for (const WordList& list : languageWordLists())
        for (ui::Form* form : windows) {
            // A form named "Main" matches the lists whose window is "TMain".
            if ("T" + form->name() != list.window) continue;
            if (auto* box = form->find<ui::ComboBox>(WindowTextLookup::key, list.control)) {
                refillWordList(*box, store, list);
                ++refilled;
            }
        }
    for (const FirstItemList& list : languageFirstItems())
        for (ui::Form* form : windows) {
            if ("T" + form->name() != list.window) continue;
            auto* box = form->find<ui::ComboBox>(WindowTextLookup::key, list.control);
            // An empty box has no first item to replace, and front() on an empty vector is
            // undefined.
            if (!box || box->itemCount() == 0) continue;
            std::vector<std::string> items = box->items();
            items.front() = store.text(list.textWindow, list.item);
            const int index = box->itemIndex();
            box->setItems(items);
            box->setItemIndex(index);
            ++refilled;
        }
    for (const GridHeaderCell& cell : languageGridHeaders())
        for (ui::Form* form : windows) {
            if ("T" + form->name() != cell.window) continue;
            auto* grid = form->find<ui::StringGrid>(WindowTextLookup::key, cell.grid);
            // Cell positions count from zero: column 2 needs a colCount of at least 3.
            if (!grid || grid->colCount() <= cell.col || grid->rowCount() <= cell.row) continue;
            grid->setCell(cell.col, cell.row, store.text(cell.textWindow, cell.text));
            ++refilled;
        }
    return refilled;
}

void refillWordList(ui::ComboBox& box, const TextStore& store, const WordList& list) {
    // Read before the items are replaced: the selection is carried over by position, because the
    // words themselves change with the language.
    const int index = box.itemIndex();
    box.setItems(wordListItems(store, list));
    box.setItemIndex(index);
}
