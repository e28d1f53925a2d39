#pragma once

#include <span>
#include <string>
#include <vector>

#include "texts/TextStore.h"

// The word lists of the input panels whose items are language texts, and the string members
// they are filled from. After a language switch each list is refilled from these members and
// keeps its selected index, so an index means the same choice in every language.
struct WordList {
    const char* window;     // window class that owns the combo box
    const char* control;    // the combo box
    const char* textWindow; // window class whose string members hold the items
    const char* items[5];   // string members in item order; unused entries are nullptr
};

// Every list refilled after a language switch (the channel profile list, whose first item is
// allChannelsText, is refilled by the profile-list fill instead).
std::span<const WordList> languageWordLists();

// The current items of a list, read from the store.
std::vector<std::string> wordListItems(const TextStore& store, const WordList& list);

// Lists whose first item is a language text ("auto") and whose other items are sizes: after a
// language switch only the first item is replaced, and the selected index stays.
struct FirstItemList {
    const char* window;     // window class that owns the combo box
    const char* control;    // the combo box
    const char* textWindow; // window class whose string member holds the first item
    const char* item;       // that string member
};
std::span<const FirstItemList> languageFirstItems();

// Grid header cells that show a language text: after a language switch the cell takes the text
// again. The rows below keep the names they were given (a stored name keeps its prefix).
struct GridHeaderCell {
    const char* window;     // window class that owns the grid
    const char* grid;       // the string grid
    int col, row;           // the header cell
    const char* textWindow; // window class whose string member holds the text
    const char* text;       // that string member
};
std::span<const GridHeaderCell> languageGridHeaders();
