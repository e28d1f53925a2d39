#include "app/App.h"

#include "app/Form_00_Haupt.h"
#include "app/Form_Update.h"
#include "app/WindowTexts.h"
#include "model/ProjectModel.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_1_Konsolenabmessungen.h"
#include "panels/Form_09_2_Konsolenabmessungen.h"
#include "panels/Form_09_3_Konsolenabmessungen.h"
#include "panels/Form_Ergebnis.h"
#include "panels/PanelContext.h"
#include "platform/sys/Folders.h"
#include "platform/ui/ScriptedHost.h"
#include "texts/FormTexts.h"
#include "texts/ModelTexts.h"
#include "texts/TextStore.h"

App::App() : ownHost_(std::make_unique<ui::ScriptedHost>()), ui_(std::make_unique<ui::UiContext>(*ownHost_)) {
    build();
}

App::App(ui::Host& host) : ui_(std::make_unique<ui::UiContext>(host)) { build(); }

void App::build() {
    model_ = std::make_unique<ProjectModel>();
    texts_ = std::make_unique<TextStore>();
    panels_ = std::make_unique<PanelContext>(*ui_, *model_);
    programFolder_ = sys::programFolder();
    ui_->setDecimalSeparator(sys::userDecimalSeparator());
    createWindows();
    attachModelTexts(*texts_, *model_);
    attachWindowTexts(*texts_, *this);
}

App::~App() {
    textBindings_.clear();
    // later windows first: the main window, created first, goes last
    while (!windows_.empty())
        windows_.pop_back();
}

void App::setProgramFolder(const std::string& folder) {
    programFolder_ = sys::withTrailingSlash(folder);
}

void App::bindTexts(ui::Form& form) {
    textBindings_.push_back(std::make_unique<FormTextBinding>(*texts_, "T" + form.name(), form));
}

TForm00_Haupt& App::mainWindow() {
    return static_cast<TForm00_Haupt&>(*order_.front());
}

// The windows in start order; each window joins this list with one line when it is built.
void App::createWindows() {
    create<TForm00_Haupt>(*this);
    create<TForm02_SchieneSchraube>(*panels_);
    create<TForm03_Beton>(*panels_);
    create<TForm05_Zulagebewehrung>(*panels_);
    create<TForm06_Randbewehrung>(*panels_);
    create<TForm07_Belastung>(*panels_);
    create<TFormErgebnis>(*panels_);
    create<TFormUpdate>(*this);
    create<TForm09_1_Konsolenabmessungen>(*panels_);
    create<TForm09_2_Konsolenabmessungen>(*panels_);
    create<TForm09_3_Konsolenabmessungen>(*panels_);
}
