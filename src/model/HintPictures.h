#pragma once

#include <string>

// The picture pack name of a picture hint's id in an interface language ("PngImage_21_De"; the
// load grid's component hints, 71 to 73, carry no words and have one picture for every language);
// empty for an unknown id or a language without hint pictures.
std::string HintPictureName(int id, int languageIndex);

// Where a worded hint takes its caption from: a text row of the interface tables (window class,
// key, slot), shown without its unit "[mm]" where `withoutUnit`.
struct HintCaptionRow {
    const char* window;
    const char* key;
    int slot;
    bool withoutUnit;
};
// The caption row of a hint's id; nullptr for the load grid's component hints (71 to 73, a symbol
// and its unit without words) and for an unknown id.
const HintCaptionRow* HintCaptionRowOf(int id);
