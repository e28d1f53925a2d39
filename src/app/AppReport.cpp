#include "app/AppReport.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_ProgressBar.h"
#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/Form_06_Randbewehrung.h"
#include "platform/ui/Form.h"
#include "report/LongReport.h"
#include "report/ReportBuilder.h"
#include "report/ReportWindow.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "texts/TextStore.h"

namespace {

ui::Control* findControl(App& app, const std::string& window, const std::string& control) {
    for (ui::Form* form : app.windows()) {
        if ("T" + form->name() != window) continue;
        return form->findControl(control);
    }
    return nullptr;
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
    return app_.model().input.choices.plugStirrupsChecked == 1;
}

int32_t AppReportPanel::CB_Bugelform2ItemIndex() const {
    return app_.model().input.choices.shearStirrupFormItem;
}

std::string AppReportPanel::controlText(const std::string& window, const std::string& control) const {
    if (ui::Control* c = findControl(app_, window, control)) return c->text();
    return app_.texts().text(window, control);
}

int32_t AppReportPanel::controlIndex(const std::string& window, const std::string& control) const {
    ui::Control* c = findControl(app_, window, control);
    if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) return combo->itemIndex();
    if (auto* list = dynamic_cast<ui::ListBox*>(c)) return list->itemIndex();
    return -1;
}

bool AppReportPanel::controlChecked(const std::string& window, const std::string& control) const {
    ui::Control* c = findControl(app_, window, control);
    if (auto* box = dynamic_cast<ui::CheckBox*>(c)) return box->checked();
    if (auto* radio = dynamic_cast<ui::RadioButton*>(c)) return radio->checked();
    return false;
}

std::string AppReportPanel::controlItem(const std::string& window, const std::string& control,
                                        int32_t index) const {
    ui::Control* c = findControl(app_, window, control);
    const std::vector<std::string>* items = nullptr;
    if (auto* combo = dynamic_cast<ui::ComboBox*>(c)) items = &combo->items();
    if (auto* list = dynamic_cast<ui::ListBox*>(c)) items = &list->items();
    if (!items || index < 0 || index >= static_cast<int32_t>(items->size())) return {};
    return (*items)[static_cast<size_t>(index)];
}

std::string AppReportPanel::positionName() const {
    return app_.window<TForm01_Projektverwaltung>().currentName();
}

void showReportWindow(App& app, TForm_FR& report) {
    report.firmaNom = app.settings().firmaNom;
    report.etaVariant = app.settings().etaVariant;
    report.showModal();
}

void wireReportWindow(App& app, TForm_FR& report) {
    TextStore& texts = app.texts();
    report.slotText = [&texts](int32_t slot) { return texts.slotText(windows::kReport.className, slot); };
    for (int i = 0; i < 3; ++i)
        texts.attach(windows::kReport.className, "footerNoticeLines[" + std::to_string(i) + "]", 0,
                     report.footerNoticeLines[static_cast<size_t>(i)]);
    texts.attach(windows::kReport.className, "bracketNotConvergedText", 0,
                 report.builder().bracketNotConvergedText);
    ReportWords& words = report.builder().words;
    for (const ReportWordKey& k : kReportWordKeys)
        texts.attach(windows::kReport.className, k.key, 0, words.*k.word);
    report.programVersion = GetVersionInfoValue("FileVersion");
    report.showProgress = [&app] { app.window<TFormProgressBar>().Start(); };
    report.advanceProgress = [&app](int step) { app.window<TFormProgressBar>().Advance(step); };
    report.closeProgress = [&app] { app.window<TFormProgressBar>().End(); };
    report.mainWindowWidth = [&app] { return app.mainWindow().width(); };
    report.BuildLongReport = [](ReportBuilder& builder) { LongReport(builder).BuildLongReport(); };
}

float AppReportPanel::viewMarginLeft() const {
    return app_.mainWindow().drawingState().viewMarginLeft;
}
