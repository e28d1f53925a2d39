/*
 * Hands string members of the application's windows to the text store, each with the window name,
 * key and slot its language text is filed under. One function runs straight through, window by
 * window: it fetches the window from the App, then attaches its strings. The store is given the
 * members themselves rather than their present contents, since the language routines write them
 * later. The window name in an entry says where the text is filed, not where the string lives, so
 * one text can reach strings in several windows.
 */
#include "app/WindowTexts.h"

#include "app/App.h"
#include "model/WindowNames.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_Ergebnis.h"
#include "report/ReportWindow.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

// The strings stay members of their windows, so those windows must remain in place for as long as
// the store may write to them. A further language-dependent member needs its own entry here.
void attachWindowTexts(TextStore& store, App& app) {
    // The reference matters here and for the other windows: a plain auto would copy the window,
    // and the attached strings would die with this function.
    auto& channel = app.window<TForm02_SchieneSchraube>();
    store.attach(kChannelBoltWindow, "allChannelsText", 0, channel.allChannelsText);
    store.attach(kChannelBoltWindow, "materialTextGalvanised", 0, channel.materialTextGalvanised);
    store.attach(kChannelBoltWindow, "materialTextStainless", 0, channel.materialTextStainless);
    store.attach(kChannelBoltWindow, "standardLengthText", 0, channel.standardLengthText);
    store.attach(kChannelBoltWindow, "userDefinedLengthText", 0, channel.userDefinedLengthText);
    store.attach(kChannelBoltWindow, "galvanisedBoltGradesText", 0, channel.galvanisedBoltGradesText);
    store.attach(kChannelBoltWindow, "stainlessBoltGradesText", 0, channel.stainlessBoltGradesText);
    // one text for the first item of the bolt list and of both bar diameter lists
    store.attach(kChannelBoltWindow, "automaticChoiceText", 0, channel.automaticChoiceText);
    // Filed under the channel bolt window's name although the string belongs to another window;
    // under its own window's name it would be a separate text.
    store.attach(kChannelBoltWindow, "automaticChoiceText", 0,
                 app.window<TForm05_Zulagebewehrung>().automaticChoiceText);
    store.attach(kChannelBoltWindow, "automaticChoiceText", 0,
                 app.window<TForm06_Randbewehrung>().automaticChoiceText);
    auto& concrete = app.window<TForm03_Beton>();
    store.attach(kConcreteWindow, "crackedConcreteText", 0, concrete.crackedConcreteText);
    store.attach(kConcreteWindow, "uncrackedConcreteText", 0, concrete.uncrackedConcreteText);
    auto& hanger = app.window<TForm05_Zulagebewehrung>();
    // The pairs carry pointers because a pair built from the string itself would hold a copy, and
    // the store would be tied to that temporary. The braced list also needs pairs of one type, so
    // the members listed must share a type.
    for (auto [key, text] : {std::pair{"bondGoodText", &hanger.bondGoodText},
                             std::pair{"bondModerateText", &hanger.bondModerateText},
                             std::pair{"straightStirrupText", &hanger.straightStirrupText},
                             std::pair{"hookedStirrupText", &hanger.hookedStirrupText}})
        store.attach(kTensionReinforcementWindow, key, 0, *text);
    auto& edge = app.window<TForm06_Randbewehrung>();
    // Four keys also occur in the loop above, but under another window name, so these are entries
    // of their own.
    for (auto [key, text] :
         {std::pair{"noEdgeReinforcementText", &edge.noEdgeReinforcementText},
          std::pair{"straightEdgeReinforcementText", &edge.straightEdgeReinforcementText},
          std::pair{"edgeReinforcementWithStirrupText", &edge.edgeReinforcementWithStirrupText},
          std::pair{"anchorReinforcementText", &edge.anchorReinforcementText},
          std::pair{"weldedRebarText", &edge.weldedRebarText},
          std::pair{"weldedRebarGradeText", &edge.weldedRebarGradeText},
          std::pair{"straightStirrupText", &edge.straightStirrupText},
          std::pair{"hookedStirrupText", &edge.hookedStirrupText},
          std::pair{"bondGoodText", &edge.bondGoodText},
          std::pair{"bondModerateText", &edge.bondModerateText}})
        store.attach(kEdgeReinforcementWindow, key, 0, *text);
    auto& loads = app.window<TForm07_Belastung>();
    store.attach(kLoadWindow, "loadNamePrefix", 0, loads.loadNamePrefix);
    store.attach(kLoadWindow, "loadNumberColumnTitle", 0, loads.loadNumberColumnTitle);
    store.attach(kLoadWindow, "singleLoadText", 0, loads.singleLoadText);
    store.attach(kLoadWindow, "loadPairText", 0, loads.loadPairText);
    store.attach(kLoadWindow, "regularLoadsText", 0, loads.regularLoadsText);
    store.attach(kLoadWindow, "anyLoadsText", 0, loads.anyLoadsText);
    store.attach(windows::kBracketDimensions3.className, "boltColumnTitle", 0,
                 app.window<TForm09_3_Konsolenabmessungen>().boltColumnTitle);
    auto& report = app.window<TForm_FR>();
    store.attach(windows::kReport.className, "pdfNotWrittenMessage", 0, report.pdfNotWrittenMessage);
    store.attach(windows::kReport.className, "exportDetailsLine", 0, report.exportDetailsLine);
    store.attach(windows::kReport.className, "printerNotStartedMessage", 0, report.printerNotStartedMessage);
    auto& results = app.window<TFormErgebnis>();
    store.attach(kResultsWindow, "designationColumnTitle", 0, results.designationColumnTitle);
    store.attach(kResultsWindow, "maxUtilisationColumnTitle", 0, results.maxUtilisationColumnTitle);
    store.attach(kResultsWindow, "resultColumnTitle", 0, results.resultColumnTitle);
    store.attach(kResultsWindow, "galvanisedBoltText", 0, results.galvanisedBoltText);
    store.attach(kResultsWindow, "stainlessBoltText", 0, results.stainlessBoltText);
    // The results window takes these captions from the channel bolt window's entries, so both show
    // the same wording.
    store.attach(kChannelBoltWindow, "GrB_Schiene", 0, results.channelGroupCaption);
    store.attach(kChannelBoltWindow, "GrB_Schraube", 0, results.boltGroupCaption);
    store.attach(kChannelBoltWindow, "allChannelsText", 0, results.allChannelsText);
    // Window and key are the same for these entries, so the slot alone tells them apart. It is
    // also the array index: slot 21 fills resultTexts[21]. Slots 19 and 20 are left out, and the
    // array must reach index 28.
    for (int32_t slot : {10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28})
        store.attach(kResultsWindow, "", slot, results.resultTexts[static_cast<size_t>(slot)]);
}
