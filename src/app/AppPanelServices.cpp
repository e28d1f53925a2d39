/*
 * Passes the panels' requests on to the part of the App that can fulfil them, so that panels work
 * against an interface and not against the App. A committed input goes to the input change answer,
 * drawing refreshes to the drawing pages, panel layout to the accordion, and the rest to the main
 * window, another window, the settings or the texts. Targets are looked up when a request arrives,
 * so they must exist by then, though not when this object is built.
 */
#include "app/AppPanelServices.h"

#include "app/App.h"
#include "app/DrawingPages.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Hint.h"
#include "app/Form_ProgressBar.h"
#include "app/InputChangeAnswer.h"
#include "app/PanelFollowUps.h"
#include "model/Document.h"
#include "model/RefreshProgress.h"
#include "panels/DocumentView.h"
#include "panels/Form_08_Ergebnis.h"
#include "platform/ui/Host.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

// The progress window, advanced step by step.
class ProgressWindowSteps : public RefreshProgress {
public:
    explicit ProgressWindowSteps(App& app) : app_(app) {}
    // Moves the bar without letting the host process messages, which StepProgress does in
    // addition.
    void AdvanceProgressBar(int step) override { app_.window<TFormProgressBar>().Advance(step); }

private:
    App& app_;
};

} // namespace

// Only stores references and calls nothing on the App, so it can run while the App is still being
// put together.
AppPanelServices::AppPanelServices(App& app)
    : app_(app), progress_(std::make_unique<ProgressWindowSteps>(app)) {}
// Defined here, where RefreshProgress is a complete type, because destroying progress_ needs its
// destructor.
AppPanelServices::~AppPanelServices() = default;

RefreshProgress& AppPanelServices::progress() {
    return *progress_;
}

void AppPanelServices::Changed(InputField field) {
    app_.inputChangeAnswer().Answer(field);
}

void AppPanelServices::RefreshChannelViews() {
    app_.drawingPages().RefreshChannelViews();
}

void AppPanelServices::RunInputChecks() {
    app_.mainWindow().RunInputChecks();
}

void AppPanelServices::RefreshBracketViews() {
    app_.drawingPages().RefreshBracketViews();
}

// The record is a zero-based index. Through at(), one past the end throws std::out_of_range, and
// so does a negative one, which the cast turns into a huge number. The text is just stored; no
// redraw is started here.
void AppPanelServices::SetChannelLabelText(int record, const std::string& text) {
    app_.mainWindow().drawingState().channelLabelTexts.at(static_cast<size_t>(record)) = text;
}

void AppPanelServices::FocusMainWindow() {
    app_.mainWindow().FocusMainWindow();
}

void AppPanelServices::WriteSettingsFile() {
    // a settings file that cannot be written is told; the panel's change stands
    ui::runGuarded(app_.host(), [this] { app_.settingsFile().WriteSettingsFile(); });
}

void AppPanelServices::ShowPictureHint(int picture, int on) {
    TFormHint& hint = app_.window<TFormHint>();
    // The hint is placed before it is shown, and just for the value 1; with another value it keeps
    // its position and the value is passed on as it is.
    if (on == 1) hint.PlaceBesideCursor(app_.host().cursorPos());
    hint.ShowPictureHint(picture, on);
}

int32_t AppPanelServices::hintsEnabled() {
    return app_.settings().hintsEnabled;
}

int32_t AppPanelServices::languageIndex() {
    return app_.settings().languageIndex;
}

void AppPanelServices::ExpandCategoryPanel(int n) {
    app_.accordion().Expand(n);
}
void AppPanelServices::CollapseCategoryPanel(int n) {
    app_.accordion().Collapse(n);
}
void AppPanelServices::ShowCategoryPanel(int n, bool shown) {
    app_.accordion().Show(n, shown);
}
void AppPanelServices::SetCategoryPanelHeight(int n, int height) {
    app_.accordion().SetHeight(n, height);
}
int AppPanelServices::CategoryPanelWidth(int n) {
    return app_.accordion().Width(n);
}
void AppPanelServices::DockIntoCategoryPanel(int n, ui::Control& box) {
    app_.accordion().DockInto(n, box);
}

void AppPanelServices::ShowDocumentIn(const WindowName& window, const Document& m) {
    // A window that is missing or shows no document values gives nullptr, and the request then
    // ends quietly. The document shown is the caller's m, not one fetched from the App.
    if (const DocumentView* view = app_.viewOf(window)) view->Show(m);
}

void AppPanelServices::SetReportItemsEnabled(bool on) {
    app_.mainWindow().SetReportItemsEnabled(on);
}

void AppPanelServices::SetBracketVariantItemsEnabled(bool on) {
    app_.mainWindow().SetBracketVariantItemsEnabled(on);
}

void AppPanelServices::SetMainWindowKeyPreview(bool on) {
    app_.mainWindow().setKeyPreview(on);
}

// Takes the rule from the model, so a caller that changes it must store the new value before
// calling.
void AppPanelServices::ShowDesignRuleButton() {
    app_.mainWindow().ShowDesignRule(app_.model().input.designRule);
}

void AppPanelServices::ShowBracketPage() {
    app_.mainWindow().ShowBracketPage();
}

void AppPanelServices::Follow(PanelStep step) {
    RunPanelStep(app_, step);
}

void AppPanelServices::StartProgress() {
    app_.window<TFormProgressBar>().Start();
}

void AppPanelServices::StepProgress(int step) {
    auto& progress = app_.window<TFormProgressBar>();
    // The bar advances before messages are processed, so painting done in that pass already sees
    // the new step.
    progress.Advance(step);
    app_.host().processMessagesPainting(progress);
}

void AppPanelServices::EndProgress() {
    app_.window<TFormProgressBar>().End();
}

void AppPanelServices::ShowResultDesignations(const std::string& channel, const std::string& bolt) {
    app_.window<TForm08_Ergebnis>().ShowDesignations(channel, bolt);
}

// The window part of the key is fixed to the main window, so a panel names just the id and slot.
std::string AppPanelServices::MainWindowText(const std::string& id, int32_t slot) {
    return app_.texts().text(kMainWindow, id, slot);
}
