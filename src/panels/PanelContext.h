#pragma once

#include <cstdint>
#include <string>

#include "model/InputField.h"
#include "panels/PanelStep.h"

struct Document;
struct WindowName;
class RefreshProgress;
struct ControlBinding;
class PanelStorage;

namespace ui {
class UiContext;
class Form;
class Control;
} // namespace ui

// What an input panel asks of the main window and of the windows around it. The application
// implements it; a panel never sees the application itself.
class PanelServices {
public:
    virtual ~PanelServices() = default;
    // The progress window that the refresh and the rules it runs advance.
    virtual RefreshProgress& progress() = 0;
    // A committed input: the program places the loads, checks the input and redraws the views as
    // a change of that input asks. Every commit of a panel ends with one such notice.
    virtual void Changed(InputField field) = 0;
    // The input refresh with its drawings, the input checks and the bracket-view refresh.
    virtual void RefreshChannelViews() = 0;
    virtual void RunInputChecks() = 0;
    virtual void RefreshBracketViews() = 0;
    // The text of label `record` of the channel views, set from the edit just committed (the next
    // drawing of the views writes it anew).
    virtual void SetChannelLabelText(int record, const std::string& text) = 0;
    // The focus to the main window's invisible focus sink.
    virtual void FocusMainWindow() = 0;
    // The settings file written with the current settings.
    virtual void WriteSettingsFile() = 0;
    // The picture hint window 5 px right of and below the cursor with that picture (on 1), or
    // hidden (on 0).
    virtual void ShowPictureHint(int picture, int on) = 0;
    // The program settings a panel reads: the picture hints (1 on) and the interface language
    // (0 German, 1 English, 2 Chinese, 3 French).
    virtual int32_t hintsEnabled() = 0;
    virtual int32_t languageIndex() = 0;
    // The main window's accordion, category panel n (1 to 10): folded open or shut, shown or
    // hidden, its height and width, and a box of the calling window moved into it.
    virtual void ExpandCategoryPanel(int n) = 0;
    virtual void CollapseCategoryPanel(int n) = 0;
    virtual void ShowCategoryPanel(int n, bool shown) = 0;
    virtual void SetCategoryPanelHeight(int n, int height) = 0;
    virtual int CategoryPanelWidth(int n) = 0;
    virtual void DockIntoCategoryPanel(int n, ui::Control& box) = 0;
    // The window of that constant of model/WindowNames.h shows the document (nothing when there is
    // none or it shows no document values): what a panel may ask of another window is that it show
    // the document, and nothing of the window comes back.
    virtual void ShowDocumentIn(const WindowName& window, const Document& m) = 0;
    // The main window's report items (long and short form) enabled or disabled.
    virtual void SetReportItemsEnabled(bool on) = 0;
    // The main window's bracket menu: "no bracket" disabled, the three variants enabled or not.
    virtual void SetBracketVariantItemsEnabled(bool on) = 0;
    // The main window sees the keys first (off while a grid edits its cells).
    virtual void SetMainWindowKeyPreview(bool on) = 0;
    // The main window's design-rule button shows the picture of the model's design rule.
    virtual void ShowDesignRuleButton() = 0;
    // The main window shows its bracket page.
    virtual void ShowBracketPage() = 0;
    // What this change asks of another panel at once (the application runs it on that panel).
    virtual void Follow(PanelStep step) = 0;
    // The progress window over a longer operation of a panel: started (its bar at 0 of 100, the
    // window shown), advanced by `step` with only the progress window painted at once, ended
    // (closed).
    virtual void StartProgress() = 0;
    virtual void StepProgress(int step) = 0;
    virtual void EndProgress() = 0;
    // The results panel of the accordion shows the designations of the channel and bolt the
    // results window shows, with the calculation option.
    virtual void ShowResultDesignations(const std::string& channel, const std::string& bolt) = 0;
    // A message or list text of the main window in the current language, by its id in the
    // language tables and its slot ("msgMemberTooThin", 0; "msgEdgeDistanceTooSmall", edge).
    virtual std::string MainWindowText(const std::string& id, int32_t slot) = 0;
};

// What an input panel needs of the program around it: the controls' context (host, focus,
// decimal separator), the project model it edits and the main window's services. The application
// makes one and hands it to every panel.
class PanelContext {
public:
    PanelContext(ui::UiContext& ui, Document& model) : ui_(ui), model_(model) {}
    PanelContext(const PanelContext&) = delete;
    PanelContext& operator=(const PanelContext&) = delete;

    ui::UiContext& ui() const { return ui_; }
    Document& model() const { return model_; }

    // Set once by the application after its main window exists.
    void setServices(PanelServices& services) { services_ = &services; }
    PanelServices& services() const;
    // The project database's panel rows (nullptr until the application binds it).
    void setStorage(PanelStorage* storage) { storage_ = storage; }
    PanelStorage* storage() const { return storage_; }

private:
    ui::UiContext& ui_;
    Document& model_;
    PanelServices* services_ = nullptr;
    PanelStorage* storage_ = nullptr;
};

// The generic commit of a bound control on its window (commitBound), then the change of the row's
// field told to the program. Returns the value stored.
double commitChanged(PanelContext& context, ui::Form& window, const ControlBinding& row);
// The same with the limits a catalogue rule gives.
double commitChanged(PanelContext& context, ui::Form& window, const ControlBinding& row, double lower,
                     double upper);
