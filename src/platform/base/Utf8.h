#pragma once

// UTF-8: the one place where the program counts, encodes and decodes its characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Characters of a UTF-8 text (bytes that do not continue a sequence).
std::size_t length(std::string_view text);

// The character appended in UTF-8.
void append(std::string& out, char32_t c);
std::string encode(char32_t c);
std::string encode(std::u32string_view text);

// The characters of a UTF-8 text; a truncated sequence ends with what it holds.
std::u32string decode(std::string_view text);

} // namespace utf8
