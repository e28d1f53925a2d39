#pragma once

#include <memory>
#include <string>

#include "report/ReportPanelState.h"

class App;
class TForm_FR;

// The report's view of the windows: every control the report reads, answered from the App's live
// windows by window class and control name; a window's string member that has no control of that
// name is read from the language texts.
class AppReportPanel : public ReportPanelState {
public:
    explicit AppReportPanel(App& app) : app_(app) {}

    char decimalSeparator() const override;
    int32_t CB_RandBewehrungItemIndex() const override;
    std::string CB_RandBewehrungText() const override;
    bool RB_SteckerBuChecked() const override;
    int32_t CB_Bugelform2ItemIndex() const override;
    std::string controlText(const std::string& window, const std::string& control) const override;
    int32_t controlIndex(const std::string& window, const std::string& control) const override;
    bool controlChecked(const std::string& window, const std::string& control) const override;
    std::string controlItem(const std::string& window, const std::string& control,
                            int32_t index) const override;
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
