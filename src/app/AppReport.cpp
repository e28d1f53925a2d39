/*
 * Answers what the report asks about the program from the document, the language texts and the two
 * project dialogs, and prepares the report window for showing. The panel keeps no copies: each
 * answer is read when asked, so a change of document or language shows in the next one. listItem
 * builds the whole list through listItems and then picks one entry. wireReportWindow gives the
 * window callbacks that hold the App and its text store by reference, so both must outlive their
 * use.
 */
#include "app/AppReport.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_ProgressBar.h"
#include "model/Document.h"
#include "model/ProfileLists.h"
#include "model/WindowNames.h"
#include "panels/BoltSizeNames.h"
#include "panels/BracketLoadLayout.h"
#include "panels/Form_06_Randbewehrung.h"
#include "report/LongReport.h"
#include "report/ReportBuilder.h"
#include "report/ReportWindow.h"
#include "storage/Form_01_Projektdaten.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "texts/TextStore.h"
#include "texts/WordLists.h"

namespace {

constexpr const char* kChannelWindow = windows::kChannelBolt.className;

// The items of a window's list as the window fills it for the document.
std::vector<std::string> listItems(App& app, const std::string& window, const std::string& list) {
    const TextStore& texts = app.texts();
    if (window == kChannelWindow && list == "CB_Schienenprofil")
        return ShownProfileList(app.model().input, texts.text(kChannelWindow, "allChannelsText"),
                                texts.text(windows::kMain.className, "galvanisedSuffix"))
            .items;
    if (window == windows::kLoads.className && list == "CB_FeuerWiderStDauer")
        return {kFireResistanceClasses.begin(), kFireResistanceClasses.end()};
    // A list found here returns at once, so the replacement of first items further down does not
    // reach it.
    for (const WordList& words : languageWordLists())
        if (window == words.window && list == words.control) return wordListItems(texts, words);
    std::vector<std::string> items;
    if (window == kChannelWindow && list == "CB_Durchmesser")
        items = {kBoltSizeNames.begin(), kBoltSizeNames.end()};
    // Only the bolt sizes have filled the list by now. Any other name arrives here empty, and the
    // check keeps front() from being called on an empty vector; the caller then gets an empty
    // list.
    for (const FirstItemList& first : languageFirstItems())
        if (window == first.window && list == first.control && !items.empty())
            items.front() = texts.text(first.textWindow, first.item);
    return items;
}

} // namespace

char AppReportPanel::decimalSeparator() const {
    return app_.ui().decimalSeparator();
}

// The edge reinforcement panel's choices as the document holds them.
int32_t AppReportPanel::CB_RandBewehrungItemIndex() const {
    return app_.model().input.choices.edgeReinforcementItem;
}

std::string AppReportPanel::CB_RandBewehrungText() const {
    return app_.window<TForm06_Randbewehrung>().KindText(app_.model().input.choices.edgeReinforcementItem);
}

bool AppReportPanel::RB_SteckerBuChecked() const {
    // The document holds the tick as a number, and only 1 counts as ticked.
    return app_.model().input.choices.plugStirrupsChecked == 1;
}

int32_t AppReportPanel::CB_Bugelform2ItemIndex() const {
    return app_.model().input.choices.shearStirrupFormItem;
}

std::string AppReportPanel::windowText(const std::string& window, const std::string& key) const {
    return app_.texts().text(window, key);
}

std::string AppReportPanel::listItem(const std::string& window, const std::string& list,
                                     int32_t index) const {
    const std::vector<std::string> items = listItems(app_, window, list);
    // An index outside the list gives an empty text instead of an error. With three items, 0 to 2
    // are answered, while -1 and 3 give "". The size is cast to a signed type so that a negative
    // index compares correctly.
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return {};
    return items[static_cast<size_t>(index)];
}

ReportProjectTexts AppReportPanel::projectTexts() const {
    const TForm01_Projektdaten::Texts shown = app_.window<TForm01_Projektdaten>().texts();
    // The values are matched by position, so their order must follow that of ReportProjectTexts.
    return {shown.office, shown.personInCharge, shown.title, shown.date};
}

std::string AppReportPanel::positionName() const {
    return app_.window<TForm01_Projektverwaltung>().currentName();
}

void showReportWindow(App& app, TForm_FR& report) {
    // Both values are set before the modal call, so the window opens with the current settings.
    report.firmaNom = app.settings().firmaNom;
    report.etaVariant = app.settings().etaVariant;
    report.showModal();
}

void wireReportWindow(App& app, TForm_FR& report) {
    TextStore& texts = app.texts();
    report.slotText = [&texts](int32_t slot) { return texts.slotText(windows::kReport.className, slot); };
    // The keys run from footerNoticeLines[0] to footerNoticeLines[2], so the report needs at least
    // three lines here.
    for (int i = 0; i < 3; ++i)
        texts.attach(windows::kReport.className, "footerNoticeLines[" + std::to_string(i) + "]", 0,
                     report.footerNoticeLines[static_cast<size_t>(i)]);
    texts.attach(windows::kReport.className, "bracketNotConvergedText", 0,
                 report.builder().bracketNotConvergedText);
    ReportWords& words = report.builder().words;
    // Each table entry pairs a text key with a pointer to a member of ReportWords, so one loop
    // serves them all.
    for (const ReportWordKey& k : kReportWordKeys)
        texts.attach(windows::kReport.className, k.key, 0, words.*k.word);
    report.programVersion = GetVersionInfoValue("FileVersion");
    report.showProgress = [&app] { app.window<TFormProgressBar>().Start(); };
    report.advanceProgress = [&app](int step) { app.window<TFormProgressBar>().Advance(step); };
    report.closeProgress = [&app] { app.window<TFormProgressBar>().End(); };
    report.mainWindowWidth = [&app] { return app.mainWindow().width(); };
    // Each build gets its own LongReport object, which is gone when the build ends.
    report.BuildLongReport = [](ReportBuilder& builder) { LongReport(builder).BuildLongReport(); };
}

float AppReportPanel::viewMarginLeft() const {
    return app_.mainWindow().drawingState().viewMarginLeft;
}
