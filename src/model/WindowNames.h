#pragma once

// The name of every window, one constant a window. A window object is found by its name
// ("Form03_Beton"); its class name, "T" followed by that name ("TForm03_Beton"), keys its texts in
// the language tables and its panel state in the report. Both spellings come from the one here.
struct WindowName {
    constexpr explicit WindowName(const char* windowClass) : className(windowClass), name(windowClass + 1) {}
    const char* className; // "TForm03_Beton"
    const char* name;      // "Form03_Beton": the class name without its leading "T"
};

namespace windows {

inline constexpr WindowName kMain{"TForm00_Haupt"};
inline constexpr WindowName kProjectTree{"TForm01_Projektverwaltung"};
inline constexpr WindowName kProjectData{"TForm01_Projektdaten"};
inline constexpr WindowName kAddPosition{"TForm01_PositionHinzufugen"};
inline constexpr WindowName kEditPosition{"TForm01_EditPosition"};
inline constexpr WindowName kRemovePosition{"TForm01_PositionEntfernen"};
inline constexpr WindowName kChannelBolt{"TForm02_SchieneSchraube"};
inline constexpr WindowName kConcrete{"TForm03_Beton"};
inline constexpr WindowName kReinforcement{"TForm04_Bewehrung"};
inline constexpr WindowName kHangerReinforcement{"TForm05_Zulagebewehrung"};
inline constexpr WindowName kEdgeReinforcement{"TForm06_Randbewehrung"};
inline constexpr WindowName kLoads{"TForm07_Belastung"};
inline constexpr WindowName kResultsSummary{"TForm08_Ergebnis"};
inline constexpr WindowName kResults{"TFormErgebnis"};
inline constexpr WindowName kBracketDimensions1{"TForm09_1_Konsolenabmessungen"};
inline constexpr WindowName kBracketDimensions2{"TForm09_2_Konsolenabmessungen"};
inline constexpr WindowName kBracketDimensions3{"TForm09_3_Konsolenabmessungen"};
inline constexpr WindowName kBracketLoads1{"TForm10_1_KonsolenBelastung"};
inline constexpr WindowName kBracketLoads2{"TForm10_2_KonsolenBelastung"};
inline constexpr WindowName kBracketLoads3{"TForm10_3_KonsolenBelastung"};
inline constexpr WindowName kReport{"TForm_FR"};
inline constexpr WindowName kHint{"TFormHint"};
inline constexpr WindowName kOptions{"TFormOptions"};
inline constexpr WindowName kProgress{"TFormProgressBar"};
inline constexpr WindowName kAbout{"TFormUber"};
inline constexpr WindowName kUpdate{"TFormUpdate"};
inline constexpr WindowName kSplash{"TForm_VideoLaden"};

} // namespace windows
