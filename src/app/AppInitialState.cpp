#include "app/AppInitialState.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_08_Ergebnis.h"

void AppInitialStateControls::setCategoryPanelHeight(int panelNumber, int heightPx) {
    app_.mainWindow().categoryPanel(panelNumber).setHeight(heightPx);
}

void AppInitialStateControls::clearDocked(DockedWindow window) {
    switch (window) {
    case DockedWindow::Bewehrung: app_.window<TForm04_Bewehrung>().isDocked = false; break;
    case DockedWindow::Ergebnis: app_.window<TForm08_Ergebnis>().isDocked = false; break;
    default: break; // the other windows keep their flags with their panels
    }
}

void AppInitialStateControls::clearDesignPageRemoved() {
    app_.services().report->ClearDesignPageRemoved();
}

void AppInitialStateControls::clearProjectDate() {
    app_.services().storage->ClearProjectDate();
}

void AppInitialStateControls::setProjectDateToToday() {
    app_.services().storage->SetProjectDateToToday();
}

void AppInitialStateControls::setChannelLengthText(const std::string& text) {
    if (auto* edit = app_.window<TForm02_SchieneSchraube>().find<ui::Edit>("E_Lange")) edit->setText(text);
}
