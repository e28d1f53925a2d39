#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// The most characters of a name or value that a message quotes.
inline constexpr std::size_t kShownTextCharacters = 40;

// A name or value as a message quotes it (a typed text, a name or value read from a file): a text
// longer than any the program writes is cut after its first 40 characters and ends in "…", so that
// the message stays readable in its box.
std::string shownText(std::string_view text);

} // namespace ui
