#pragma once

#include <memory>
#include <string>

#include "report/ReportPanelState.h"

class App;
class TForm_FR;

// What the report reads besides the document, answered from the App: the windows' texts and list
// items from the language tables and the document (never from a window's controls), the project's
// data from its dialog, and what a window shows that the document holds no member for yet.
class AppReportPanel : public ReportPanelState {
public:
    explicit AppReportPanel(App& app) : app_(app) {}

    char decimalSeparator() const override;
    int32_t CB_RandBewehrungItemIndex() const override;
    std::string CB_RandBewehrungText() const override;
    bool RB_SteckerBuChecked() const override;
    int32_t CB_Bugelform2ItemIndex() const override;
    std::string windowText(const std::string& window, const std::string& key) const override;
    std::string listItem(const std::string& window, const std::string& list, int32_t index) const override;
    ReportProjectTexts projectTexts() const override;
    std::string positionName() const override;
    float viewMarginLeft() const override;

private:
    App& app_;
};

// Shows the report window modally, built for the program's brand and approval document variant
// (the caller has set the report form and the table mode). The window fills the screen above the
// task bar when it becomes active.
void showReportWindow(App& app, TForm_FR& report);

// Ties the report window to the program: its texts by report slot and its footer notice lines
// from the language texts, the progress window, the main window's width and the program version.
void wireReportWindow(App& app, TForm_FR& report);
