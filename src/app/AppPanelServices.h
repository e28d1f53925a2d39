/*
 * Declares the App's implementation of PanelServices, the interface through which input panels
 * reach everything outside their own window. It keeps no document values or settings of its own:
 * queries are answered from the App at the moment of the call, and commands are forwarded to it.
 * Progress can be driven in two ways, through the object progress() returns or through the
 * StartProgress, StepProgress and EndProgress calls, and both move the same progress window.
 */
#pragma once

#include <memory>

#include "panels/PanelContext.h"

class App;
// A forward declaration is enough for the pointer member as long as the destructor stays out of
// line.
class RefreshProgress;

// The panels' view of the main window and the other windows of the App.
class AppPanelServices : public PanelServices {
public:
    explicit AppPanelServices(App& app);
    ~AppPanelServices() override;

    // The reference stays valid as long as this object lives; the caller must not delete it.
    RefreshProgress& progress() override;
    void Changed(InputField field) override;
    void RefreshChannelViews() override;
    void RunInputChecks() override;
    void RefreshBracketViews() override;
    void SetChannelLabelText(int record, const std::string& text) override;
    void FocusMainWindow() override;
    void WriteSettingsFile() override;
    void ShowPictureHint(int picture, int on) override;
    int32_t hintsEnabled() override;
    int32_t languageIndex() override;
    void ExpandCategoryPanel(int n) override;
    void CollapseCategoryPanel(int n) override;
    void ShowCategoryPanel(int n, bool shown) override;
    void SetCategoryPanelHeight(int n, int height) override;
    int CategoryPanelWidth(int n) override;
    void DockIntoCategoryPanel(int n, ui::Control& box) override;
    void ShowDocumentIn(const WindowName& window, const Document& m) override;
    void SetReportItemsEnabled(bool on) override;
    void SetBracketVariantItemsEnabled(bool on) override;
    void SetMainWindowKeyPreview(bool on) override;
    void ShowDesignRuleButton() override;
    void ShowBracketPage() override;
    void Follow(PanelStep step) override;
    void StartProgress() override;
    void StepProgress(int step) override;
    void EndProgress() override;
    void ShowResultDesignations(const std::string& channel, const std::string& bolt) override;
    std::string MainWindowText(const std::string& id, int32_t slot) override;

private:
    // Not owned; the App must outlive this object.
    App& app_;
    std::unique_ptr<RefreshProgress> progress_;
};
