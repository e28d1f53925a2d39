/*
 * Ties combo boxes and grid cells to the string members of the text store that name their
 * contents, as constant tables handed out as spans. The tables live for the whole run, so a span
 * or a row taken from one stays valid. Only wordListItems reads the store: a caller walks
 * languageWordLists() and passes each row with the store to get the strings to show.
 */
#include "texts/WordLists.h"

#include "texts/InterfaceTexts.h"

namespace {

// These two members belong to the main window, so the rows that use them name kMainWindow as
// textWindow while the combo box sits in another window.
constexpr const char* kFlameOneSided = "flameDirectionOneSidedText";
constexpr const char* kFlameMultiSided = "flameDirectionMultiSidedText";

// The order of the items is the order of the list indexes: in CB_Vgrund index 0 is cracked and
// index 1 uncracked concrete. Reordering a row changes what a kept index means. Entries left out
// are null; CB_RandBewehrung uses all five.
constexpr WordList kLists[] = {
    {"TForm02_SchieneSchraube",
     "CB_Material",
     "TForm02_SchieneSchraube",
     {"materialTextGalvanised", "materialTextStainless"}},
    {"TForm02_SchieneSchraube",
     "CB_TypLange",
     "TForm02_SchieneSchraube",
     {"standardLengthText", "userDefinedLengthText"}},
    {"TForm02_SchieneSchraube",
     "CB_Werkstoffgute",
     "TForm02_SchieneSchraube",
     {"galvanisedBoltGradesText", "stainlessBoltGradesText"}},
    {"TForm03_Beton", "CB_Vgrund", "TForm03_Beton", {"crackedConcreteText", "uncrackedConcreteText"}},
    {"TForm05_Zulagebewehrung",
     "CB_Verbund",
     "TForm05_Zulagebewehrung",
     {"bondGoodText", "bondModerateText"}},
    {"TForm05_Zulagebewehrung",
     "CB_Bugelform",
     "TForm05_Zulagebewehrung",
     {"straightStirrupText", "hookedStirrupText"}},
    {"TForm06_Randbewehrung",
     "CB_RandBewehrung",
     "TForm06_Randbewehrung",
     {"noEdgeReinforcementText", "straightEdgeReinforcementText", "edgeReinforcementWithStirrupText",
      "anchorReinforcementText", "weldedRebarText"}},
    {"TForm06_Randbewehrung", "CB_Verbund2", "TForm06_Randbewehrung", {"bondGoodText", "bondModerateText"}},
    {"TForm06_Randbewehrung",
     "CB_Bugelform2",
     "TForm06_Randbewehrung",
     {"straightStirrupText", "hookedStirrupText"}},
    {"TForm07_Belastung",
     "CB_Lasttyp",
     "TForm07_Belastung",
     {"singleLoadText", "loadPairText", "regularLoadsText", "anyLoadsText"}},
    {"TForm07_Belastung", "CB_BeflammRichtung", kMainWindow, {kFlameOneSided, kFlameMultiSided}},
    {"TForm10_1_KonsolenBelastung", "CB_Beflammungs", kMainWindow, {kFlameOneSided, kFlameMultiSided}},
    {"TForm10_2_KonsolenBelastung", "CB_2_Beflammungs", kMainWindow, {kFlameOneSided, kFlameMultiSided}},
    {"TForm10_3_KonsolenBelastung", "CB_3_Beflammungs", kMainWindow, {kFlameOneSided, kFlameMultiSided}},
};

constexpr const char* kAutomatic = "automaticChoiceText";

// CB_DurchmesBug occurs in two windows, so a row is identified by window and control together.
constexpr FirstItemList kFirstItems[] = {
    {"TForm02_SchieneSchraube", "CB_Durchmesser", "TForm02_SchieneSchraube", kAutomatic},
    {"TForm05_Zulagebewehrung", "CB_DurchmesBug", "TForm02_SchieneSchraube", kAutomatic},
    {"TForm06_Randbewehrung", "CB_DurchmesBug", "TForm02_SchieneSchraube", kAutomatic},
};

// The general bracket's bolt grid: the name column's title.
constexpr GridHeaderCell kGridHeaders[] = {
    {"TForm09_3_Konsolenabmessungen", "StrGrid_3_Kon", 0, 0, "TForm09_3_Konsolenabmessungen",
     "boltColumnTitle"},
};

} // namespace

std::span<const GridHeaderCell> languageGridHeaders() {
    return kGridHeaders;
}

std::span<const WordList> languageWordLists() {
    return kLists;
}

std::span<const FirstItemList> languageFirstItems() {
    return kFirstItems;
}

// Null entries are skipped without leaving a gap: CB_Lasttyp has four keys and one null and gives
// four strings. Used entries must therefore come first in a row, or the later items would move to
// lower indexes.
std::vector<std::string> wordListItems(const TextStore& store, const WordList& list) {
    std::vector<std::string> items;
    for (const char* key : list.items)
        if (key) items.push_back(store.text(list.textWindow, key));
    return items;
}
