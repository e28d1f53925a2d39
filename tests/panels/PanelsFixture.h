#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Document.h"
#include "model/InitialState.h"
#include "model/RefreshProgress.h"
#include "model/WindowNames.h"
#include "panels/DocumentView.h"
#include "panels/PanelContext.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedHost.h"

// What the panels ask of the program around them, recorded by a stand-in: the input notices, the
// follow-up steps and refreshes asked for. It runs none of them; the panel's own handlers and its
// Show are what a test of this suite drives, against a document of its own, without the App.
struct StandInServices : PanelServices {
    struct NoProgress final : RefreshProgress {
        void AdvanceProgressBar(int) override {}
    };

    explicit StandInServices(ui::UiContext& ui) : main_(ui, "Form00_Haupt") {
        for (int n = 1; n <= 10; ++n)
            categoryPanels_.push_back(&main_.add<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)));
    }

    // The panels that show the document when a rule asks them, by their window's name.
    std::vector<std::pair<std::string, const DocumentView*>> views;
    std::vector<InputField> changed;
    std::vector<PanelStep> followed;
    int refreshes = 0;
    int checks = 0;
    int bracketRefreshes = 0;

    RefreshProgress& progress() override { return progress_; }
    void Changed(InputField field) override { changed.push_back(field); }
    void RefreshChannelViews() override { ++refreshes; }
    void RunInputChecks() override { ++checks; }
    void RefreshBracketViews() override { ++bracketRefreshes; }
    void SetChannelLabelText(int, const std::string&) override {}
    void FocusMainWindow() override {}
    void WriteSettingsFile() override {}
    void ShowPictureHint(int, int) override {}
    int32_t hintsEnabled() override { return 0; }
    int32_t languageIndex() override { return 0; }
    void ExpandCategoryPanel(int n) override { categoryPanel(n).expand(); }
    void CollapseCategoryPanel(int n) override { categoryPanel(n).collapse(); }
    void ShowCategoryPanel(int n, bool shown) override { categoryPanel(n).setVisible(shown); }
    void SetCategoryPanelHeight(int n, int height) override { categoryPanel(n).setHeight(height); }
    int CategoryPanelWidth(int n) override { return categoryPanel(n).width(); }
    void DockIntoCategoryPanel(int n, ui::Control& box) override { box.setParent(&categoryPanel(n)); }
    // The fixture's own accordion panel n (1 to 10).
    ui::CategoryPanel& categoryPanel(int n) { return *categoryPanels_.at(static_cast<size_t>(n - 1)); }
    void ShowDocumentIn(const WindowName& window, const Document& m) override {
        for (const auto& [name, view] : views)
            if (name == window.name) view->Show(m);
    }
    void SetReportItemsEnabled(bool) override {}
    void SetBracketVariantItemsEnabled(bool) override {}
    void SetMainWindowKeyPreview(bool) override {}
    void ShowDesignRuleButton() override {}
    void ShowBracketPage() override {}
    void Follow(PanelStep step) override { followed.push_back(step); }
    void StartProgress() override {}
    void StepProgress(int) override {}
    void EndProgress() override {}
    void ShowResultDesignations(const std::string&, const std::string&) override {}
    std::string MainWindowText(const std::string& id, int32_t slot) override {
        return id + "/" + std::to_string(slot);
    }

    // The main window's stand-in: its accordion panels and a control that takes the focus away.
    ui::Form& mainWindow() { return main_; }

private:
    NoProgress progress_;
    ui::Form main_;
    std::vector<ui::CategoryPanel*> categoryPanels_;
};

// A new project's document, a headless host and the stand-in services: one panel is made on them.
struct PanelsFixture {
    ui::ScriptedHost host;
    ui::UiContext ui{host};
    std::unique_ptr<Document> document = NewDocument();
    PanelContext context{ui, *document};
    StandInServices services{ui};
    ui::Edit& focusSink = services.mainWindow().add<ui::Edit>("E_FocusAus");

    PanelsFixture() {
        ui.setDecimalSeparator('.');
        context.setServices(services);
    }
    Document& m() { return *document; }

    // Types the text into the edit and leaves it, as the user does.
    void enter(ui::Edit& edit, const std::string& text) {
        edit.setFocus();
        edit.setText(text);
        focusSink.setFocus();
    }

    static std::unique_ptr<Document> NewDocument() {
        auto m = std::make_unique<Document>();
        InitialiseProjectData(*m, nullptr);
        return m;
    }
};
