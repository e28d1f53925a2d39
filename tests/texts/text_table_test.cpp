// The interface text table: which keys exist, which language sets which key, exact code points.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextTable.h"

namespace {

using KeyId = std::tuple<std::string, std::string, int32_t>;

bool isWebButton(const TextRow& r) {
    return r.kind == TextKind::Hint && std::string(r.key) == "SpBtn_WWW";
}

// The key of a row; the brand-variant rows of the web button are one key.
KeyId keyOf(const TextRow& r) {
    return {r.window, r.key, isWebButton(r) ? 0 : r.slot};
}

constexpr Language kLanguages[] = {Language::German, Language::English, Language::Chinese, Language::French};

bool validUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

const TextRow& rowOf(const char* window, const char* key, int32_t slot = 0) {
    for (const TextRow& r : interfaceTextRows())
        if (std::string(r.window) == window && std::string(r.key) == key && r.slot == slot) return r;
    throw std::runtime_error(std::string("no row ") + window + "." + key);
}

} // namespace

TEST(InterfaceTextTable, HoldsEachKeyOnceAndTheKeyCountsPerKind) {
    std::set<KeyId> keys;
    std::map<TextKind, int> perKind;
    std::set<std::tuple<std::string, std::string, int32_t>> rowsSeen;
    for (const TextRow& r : interfaceTextRows()) {
        EXPECT_TRUE(rowsSeen.insert({r.window, r.key, r.slot}).second)
            << r.window << "." << r.key << " twice";
        if (keys.insert(keyOf(r)).second) ++perKind[r.kind];
    }
    // 319 keys: 196 captions, 19 hints, 7 menu captions, 38 main strings, 42 window strings
    // (45 less the report window's 3 footer lines), 17 result slots.
    EXPECT_EQ(keys.size(), 319u);
    EXPECT_EQ(perKind[TextKind::Caption], 196);
    EXPECT_EQ(perKind[TextKind::Hint], 19);
    EXPECT_EQ(perKind[TextKind::MenuCaption], 7);
    EXPECT_EQ(perKind[TextKind::MainString], 38);
    EXPECT_EQ(perKind[TextKind::WindowString], 42);
    EXPECT_EQ(perKind[TextKind::ResultSlot], 17);
    EXPECT_EQ(perKind[TextKind::ReportSlot], 0);
}

TEST(InterfaceTextTable, CaptionAndStringCountsPerWindow) {
    std::map<std::string, int> captions, strings;
    for (const TextRow& r : interfaceTextRows()) {
        if (r.kind == TextKind::Caption) ++captions[r.window];
        if (r.kind == TextKind::WindowString) ++strings[r.window];
    }
    const std::map<std::string, int> expectedCaptions = {{"TForm00_Haupt", 11},
                                                         {"TForm01_Projektdaten", 8},
                                                         {"TForm01_EditPosition", 5},
                                                         {"TForm01_PositionHinzufugen", 5},
                                                         {"TForm01_PositionEntfernen", 4},
                                                         {"TForm02_SchieneSchraube", 16},
                                                         {"TForm03_Beton", 13},
                                                         {"TForm04_Bewehrung", 3},
                                                         {"TForm05_Zulagebewehrung", 6},
                                                         {"TForm06_Randbewehrung", 10},
                                                         {"TForm07_Belastung", 16},
                                                         {"TForm08_Ergebnis", 3},
                                                         {"TForm09_1_Konsolenabmessungen", 12},
                                                         {"TForm09_2_Konsolenabmessungen", 10},
                                                         {"TForm09_3_Konsolenabmessungen", 12},
                                                         {"TForm10_1_KonsolenBelastung", 9},
                                                         {"TForm10_2_KonsolenBelastung", 9},
                                                         {"TForm10_3_KonsolenBelastung", 12},
                                                         {"TFormErgebnis", 10},
                                                         {"TFormOptions", 13},
                                                         {"TFormUber", 4},
                                                         {"TFormUpdate", 5}};
    const std::map<std::string, int> expectedStrings = {{"TForm01_Projektverwaltung", 5},
                                                        {"TForm01_EditPosition", 1},
                                                        {"TForm01_PositionHinzufugen", 1},
                                                        {"TForm02_SchieneSchraube", 7},
                                                        {"TForm03_Beton", 2},
                                                        {"TForm05_Zulagebewehrung", 4},
                                                        {"TForm06_Randbewehrung", 10},
                                                        {"TForm07_Belastung", 5},
                                                        {"TForm09_3_Konsolenabmessungen", 1},
                                                        {"TFormErgebnis", 3},
                                                        {"TFormUpdate", 3}};
    EXPECT_EQ(captions, expectedCaptions);
    EXPECT_EQ(strings, expectedStrings);
}

TEST(InterfaceTextTable, KeysEachLanguageSets) {
    // Every language sets all 319: English and French carry their own approval warnings, Chinese
    // names the bracket tab too. French has no web-button hint for brand variant 3 but sets the
    // key for variants 1 and 2.
    struct Case {
        Language language;
        size_t keysSet;
        std::set<KeyId> unsetKeys;
    };
    const Case cases[] = {
        {Language::German, 319, {}},
        {Language::English, 319, {}},
        {Language::Chinese, 319, {}},
        {Language::French, 319, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        std::set<KeyId> all, set;
        for (const TextRow& r : interfaceTextRows()) {
            all.insert(keyOf(r));
            if (rowText(r, c.language) != kNotSet) set.insert(keyOf(r));
        }
        EXPECT_EQ(set.size(), c.keysSet);
        std::set<KeyId> unset;
        for (const KeyId& k : all)
            if (!set.count(k)) unset.insert(k);
        EXPECT_EQ(unset, c.unsetKeys);
    }
    EXPECT_EQ(rowOf("TForm00_Haupt", "SpBtn_WWW", 3).fr, kNotSet);
}

TEST(InterfaceTextTable, EverySetTextIsNonEmptyValidUtf8) {
    for (const TextRow& r : interfaceTextRows())
        for (Language l : kLanguages) {
            const char* t = rowText(r, l);
            if (t == kNotSet || t == kComposed) continue;
            SCOPED_TRACE(std::string(r.window) + "." + r.key + " slot " + std::to_string(r.slot) + " lang " +
                         std::to_string(static_cast<int>(l)));
            EXPECT_FALSE(std::string(t).empty());
            EXPECT_TRUE(validUtf8(t));
        }
}

TEST(InterfaceTextTable, PartsOfComposedKeysComeBeforeThem) {
    // The welded-rebar caption is built from weldedRebarGradeText and galvanisedSuffix,
    // so both must be assigned earlier in the same routine.
    auto position = [](const char* window, const char* key) {
        size_t i = 0;
        for (const TextRow& r : interfaceTextRows()) {
            if (std::string(r.window) == window && std::string(r.key) == key) return i;
            ++i;
        }
        return i;
    };
    const size_t composed = position("TForm06_Randbewehrung", "RB_AngeschweistBeBlanko");
    ASSERT_LT(composed, interfaceTextRows().size());
    EXPECT_LT(position("TForm06_Randbewehrung", "weldedRebarGradeText"), composed);
    EXPECT_LT(position("TForm00_Haupt", "galvanisedSuffix"), composed);
    for (const TextRow& r : interfaceTextRows())
        for (Language l : kLanguages)
            if (rowText(r, l) == kComposed) {
                EXPECT_STREQ(r.key, "RB_AngeschweistBeBlanko");
            }
}

// Texts whose exact code points matter: signs written by code point, full-width Chinese
// punctuation, blanks at either end.
TEST(InterfaceTextTable, ExactCodePoints) {
    struct Case {
        const char* window;
        const char* key;
        int32_t slot;
        Language language;
        const char* expected;
    };
    const Case cases[] = {
        // ≥ (U+2265), blank, ø (U+00F8), " 12 mm " — Chinese without the trailing blank
        {"TForm06_Randbewehrung", "straightEdgeReinforcementText", 0, Language::German,
         " gerade Randbewehrung \u2265 \u00F8 12 mm "},
        {"TForm06_Randbewehrung", "straightEdgeReinforcementText", 0, Language::English,
         " straight edge reinforcement \u2265 \u00F8 12 mm "},
        {"TForm06_Randbewehrung", "straightEdgeReinforcementText", 0, Language::French,
         " Armature de bord droite \u2265 \u00F8 12 mm "},
        {"TForm06_Randbewehrung", "straightEdgeReinforcementText", 0, Language::Chinese,
         "\u76F4\u7EBF\u8FB9\u7F18\u94A2\u7B4B \u2265 \u00F8 12 mm"},
        // ≤ (U+2264), " 100 mm " — Chinese without the trailing blank
        {"TForm06_Randbewehrung", "edgeReinforcementWithStirrupText", 0, Language::German,
         " mit Randbewehrung und B\u00FCgel a \u2264 100 mm "},
        {"TForm06_Randbewehrung", "edgeReinforcementWithStirrupText", 0, Language::English,
         " Edge reinforcement, stirrups a \u2264 100 mm "},
        {"TForm06_Randbewehrung", "edgeReinforcementWithStirrupText", 0, Language::French,
         " Armature de bord avec \u00E9triers a \u2264 100 mm "},
        {"TForm06_Randbewehrung", "edgeReinforcementWithStirrupText", 0, Language::Chinese,
         "\u542B\u8FB9\u7F18\u94A2\u7B4B\u548C\u7B8D\u7B4B a \u2264 100 mm"},
        // first part, ≠ (U+2260), last part: German has a blank on both sides of the sign
        {"TForm00_Haupt", "msgLongitudinalLoadNeedsOption", 0, Language::German,
         " Achtung! Last X \u2260 0; VIRN Z41/22 Schiene w\u00E4hlen oder in "
         "Optionen/Doppelkerbzahnschrauben "
         "aktivieren"},
        {"TForm00_Haupt", "msgLongitudinalLoadNeedsOption", 0, Language::English,
         " Attention! Load X \u2260 0: select the VIRN Z41/22 rail or activate double-notch toothed T-bolts "
         "in the "
         "options"},
        {"TForm00_Haupt", "msgLongitudinalLoadNeedsOption", 0, Language::Chinese,
         "\u6CE8\u610F\uFF01\u8377\u8F7D X \u2260 0\uFF0C\u8BF7\u9009\u62E9 VIRN Z41/22 "
         "\u69FD\u9053\u6216\u5728"
         "\u201C\u9009\u9879/\u53CC\u9F7FT\u578B\u87BA\u6813\u201D\u4E2D\u542F\u7528"},
        {"TForm00_Haupt", "msgLongitudinalLoadNeedsOption", 0, Language::French,
         " Attention ! Charge X \u2260 0, s\u00E9lectionnez le rail VIRN Z41/22 ou activez "
         "\u00AB Boulons \u00E0 double crantage \u00BB dans les options"},
        // full-width comma U+FF0C
        {"TForm00_Haupt", "titleFileSeparator", 0, Language::Chinese, "\uFF0C\u6587\u4EF6-"},
        // full-width exclamation mark U+FF01
        {"TForm00_Haupt", "msgRemoveErrors", 0, Language::Chinese,
         "\u8BF7\u5148\u6392\u9664\u6240\u5217\u9519\u8BEF\uFF01"},
        // full-width parentheses U+FF08, U+FF09, comma U+FF0C and exclamation mark U+FF01
        {"TForm00_Haupt", "msgEdgeReinforcementNeedsEdge", 0, Language::Chinese,
         "\u5BF9\u4E8E\u53D7\u526A\u8FB9\u7F18\u94A2\u7B4B\uFF0C\u5FC5\u987B\u81F3\u5C11\u5B58\u5728\u4E00"
         "\u4E2A\u8FB9\u8DDD\uFF08C1,1 \u6216 C1,2\uFF09\uFF01"},
        // opening quotation mark U+201C before, closing U+201D after the word, then U+3002
        {"TForm00_Haupt", "msgFireNoStandoffMounting", 0, Language::Chinese,
         "\u5728\u201C\u51F8\u51FA\u5F0F\u201D\u5B89\u88C5\u65B9\u5F0F\u4E0B\u4E0D\u80FD\u8FDB\u884C"
         "\u8010\u706B\u8BBE\u8BA1\u3002"},
        // ideographic comma U+3001, full-width exclamation mark and the trailing blank
        {"TForm00_Haupt", "msgNoBoltForSpacingAndFixture", 0, Language::Chinese,
         "\u6307\u5B9A\u95F4\u8DDD\u3001\u8FB9\u8DDD\u548C\u9644\u4EF6\u90E8\u4F4D\u539A\u5EA6\u65E0\u53EF"
         "\u7528\u7684\u87BA\u6813\uFF01 "},
        // horizontal ellipsis U+2026
        {"TForm00_Haupt", "SpBtn_Dxf", 0, Language::English, " Save as \u2026(dxf - file)"},
        // superscript two U+00B2
        {"TFormOptions", "L_Streckgrenze", 0, Language::German,
         " Streckgrenze f\u00FCr zus\u00E4tzliche Bewehrung fyk,re [N/mm\u00B2]"},
        // design-rule hints: one line break for CEN/TS, two for TR 047 with the title in U+0022
        {"TForm00_Haupt", "hintDesignRuleCenTs", 0, Language::German,
         "Die Berechnung erfolgt nach CEN/TS 1992-4-3. Folgende Profile m\u00FCssen nach der CEN/TS 1992-4-3 "
         "\n"
         "bemessen werden: VIRN 28/15; 38/17; 40/25; 49/30; 54/33; 72/49."},
        {"TForm00_Haupt", "hintDesignRuleTr047", 0, Language::French,
         "Calculs suivant le rapport technique TR 047 de l'EOTA.\n"
         "\" M\u00E9thode de calcul pour la performance des rails d'ancrage\".\n"
         " Les profil\u00E9s suivants doivent \u00EAtre dimensionn\u00E9s conform\u00E9ment \u00E0 TR 047 : "
         "VIRN 40/22 ; 50/30 ; 52/34 ; 72/49."},
        // Chinese hint: two line breaks, the report's English title in U+0022, full-width colon
        // and full stops; the profile list keeps its semicolons
        {"TForm00_Haupt", "hintDesignRuleTr047", 0, Language::Chinese,
         "\u8BA1\u7B97\u4F9D\u636E EOTA \u6280\u672F\u62A5\u544A TR 047\n"
         "\"Calculation Method for the performance of Anchor Channels\"\u3002\n"
         "\u4EE5\u4E0B\u578B\u6750\u987B\u6309 TR 047 \u8BBE\u8BA1\uFF1AVIRN 40/22; 50/30; 52/34; "
         "72/49\u3002"},
        {"TForm00_Haupt", "flameDirectionOneSidedText", 0, Language::Chinese, "\u5355\u9762\u53D7\u706B"},
        // the default position name's prefix: blank at both ends except in Chinese
        {"TForm01_Projektverwaltung", "positionColumnTitle", 0, Language::German, " Position "},
        {"TForm01_Projektverwaltung", "positionColumnTitle", 0, Language::Chinese, "\u4F4D\u7F6E"},
        // German master texts kept with their own spelling
        {"TForm00_Haupt", "msgEdgeDistanceOutsideApproval", 3, Language::German,
         " Achtung! - Der Wert C2,2 liegt au\u00DFer Zullassung!"},
        {"TForm03_Beton", "L_Cv", 0, Language::Chinese, "Cnom"},
        {"TForm06_Randbewehrung", "weldedRebarText", 0, Language::Chinese,
         "\u951A\u6813\u65C1\u710A\u63A5\u94A2\u7B4B"},
        {"TForm06_Randbewehrung", "weldedRebarText", 0, Language::French,
         " Armature soud\u00E9e pr\u00E8s de la patte d'ancrage "},
        {"TFormUpdate", "updateAvailableStart", 0, Language::Chinese,
         "Qorvane-VIRN \u7684\u65B0\u7248\u672C "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.key + " lang " +
                     std::to_string(static_cast<int>(c.language)));
        const char* t = rowText(rowOf(c.window, c.key, c.slot), c.language);
        ASSERT_NE(t, kNotSet);
        EXPECT_EQ(std::string(t), std::string(c.expected));
    }
}

// The two checks of loads outside the channel are told apart in every language.
TEST(InterfaceTextTable, BothLoadOutsideMessagesDifferInEveryLanguage) {
    const TextRow& a = rowOf("TForm00_Haupt", "msgLoadsOutsideChannel");
    const TextRow& b = rowOf("TForm00_Haupt", "msgLoadsOutsideChannelEnds");
    for (Language language : kLanguages)
        EXPECT_STRNE(rowText(a, language), rowText(b, language)) << static_cast<int>(language);
}

// The report prints the tension reinforcement panel's heading as slot 1041: both tables hold the
// same words in every language.
TEST(InterfaceTextTable, TensionReinforcementPanelMatchesReportSlot1041) {
    const TextRow* slot = nullptr;
    for (const TextRow& r : reportTextRows())
        if (r.kind == TextKind::ReportSlot && r.slot == 1041) slot = &r;
    ASSERT_NE(slot, nullptr);
    const TextRow& panel = rowOf("TForm00_Haupt", "CategoryPanel5");
    for (Language l : kLanguages) {
        ASSERT_NE(rowText(*slot, l), kNotSet);
        EXPECT_STREQ(rowText(panel, l), rowText(*slot, l)) << static_cast<int>(l);
    }
}

// The message list names each finding once: no two messages of the main window read alike in any
// language (two checks of loads outside the channel once shared their German words).
TEST(InterfaceTextTable, MessagesOfTheMainWindowDifferInEveryLanguage) {
    std::vector<TextRow> rows(interfaceTextRows().begin(), interfaceTextRows().end());
    rows.insert(rows.end(), addedInterfaceTextRows().begin(), addedInterfaceTextRows().end());
    for (Language language : kLanguages) {
        std::map<std::string, std::string> keyOfText;
        for (const TextRow& r : rows) {
            if (r.kind != TextKind::MainString || std::string(r.key).rfind("msg", 0) != 0) continue;
            const char* text = rowText(r, language);
            if (text == kNotSet || r.slot != 0) continue;
            const auto [it, fresh] = keyOfText.emplace(text, r.key);
            EXPECT_TRUE(fresh || it->second == r.key)
                << r.key << " and " << it->second << " both read \"" << text << "\" in language "
                << static_cast<int>(language);
        }
    }
}
