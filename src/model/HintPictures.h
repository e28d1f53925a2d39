#pragma once

#include <string>

// The picture pack name of a picture hint's id in an interface language ("PngImage_21_De"; the
// load grid's component hints, 71 to 73, carry no words and have one picture for every language);
// empty for an unknown id or a language without hint pictures.
std::string HintPictureName(int id, int languageIndex);
