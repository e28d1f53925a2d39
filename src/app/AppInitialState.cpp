/*
 * Carries the project reset over to the user interface and to the report and storage services.
 * Each method makes one direct call or assignment on the App's accordion, a window or a service,
 * and nothing is remembered between calls. Windows are found by their class, so they must have
 * been created before a reset touches them; a lookup that finds none throws std::bad_cast.
 */
#include "app/AppInitialState.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_04_Bewehrung.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_08_Ergebnis.h"
#include "panels/Form_10_KonsolenBelastung.h"

void AppInitialStateControls::setCategoryPanelHeight(int panelNumber, int heightPx) {
    app_.accordion().SetHeight(panelNumber, heightPx);
}

// Lowers just the flag: no control is moved and the accordion is left alone. The flag is reached
// through each window's own class, hence one case per window. A new DockedWindow value without a
// case lands in the default branch and changes nothing, with no error.
void AppInitialStateControls::clearDocked(DockedWindow window) {
    switch (window) {
    case DockedWindow::SchieneSchraube:
        app_.window<TForm02_SchieneSchraube>().isDocked = false;
        break;
    case DockedWindow::Beton:
        app_.window<TForm03_Beton>().isDocked = false;
        break;
    case DockedWindow::Bewehrung:
        app_.window<TForm04_Bewehrung>().isDocked = false;
        break;
    case DockedWindow::Zulagebewehrung:
        app_.window<TForm05_Zulagebewehrung>().isDocked = false;
        break;
    case DockedWindow::Randbewehrung:
        app_.window<TForm06_Randbewehrung>().isDocked = false;
        break;
    case DockedWindow::Belastung:
        app_.window<TForm07_Belastung>().isDocked = false;
        break;
    case DockedWindow::Ergebnis:
        app_.window<TForm08_Ergebnis>().isDocked = false;
        break;
    case DockedWindow::KonsolenBelastung1:
        app_.window<TForm10_1_KonsolenBelastung>().isDocked = false;
        break;
    default:
        break; // the project tree and the other bracket windows keep their flags with their parts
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

// The text is handed on as it comes; no number is parsed or rounded here, so the caller decides
// the format.
void AppInitialStateControls::setChannelLengthText(const std::string& text) {
    app_.window<TForm02_SchieneSchraube>().ShowChannelLengthText(text);
}
