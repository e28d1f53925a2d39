/*
 * Cuts by decoded characters, not bytes, so no multi-byte character is split; 41 characters become
 * 40 plus "…".
 */
#include "platform/ui/ShownText.h"

#include "platform/base/Utf8.h"

namespace ui {

std::string shownText(std::string_view text) {
    if (utf8::length(text) <= kShownTextCharacters) return std::string(text);
    return utf8::encode(std::u32string_view(utf8::decode(text)).substr(0, kShownTextCharacters)) + "…";
}

} // namespace ui
