#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "platform/ui/Controls.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

// A started App (panels docked, German texts) and the user's ways into the two panels.
struct PanelFixture : AppFixture {
    PanelFixture() { start(); }
    explicit PanelFixture(const ProductCatalog& catalog) : AppFixture(catalog) { start(); }

    Document& m() { return app->model(); }
    TForm02_SchieneSchraube& channel() { return app->window<TForm02_SchieneSchraube>(); }
    TForm03_Beton& concrete() { return app->window<TForm03_Beton>(); }
    TForm00_Haupt& main() { return app->mainWindow(); }

    // Types the text into the edit as a paste would (no key filter) and leaves it.
    void enter(ui::Edit& edit, const std::string& text) {
        edit.setFocus();
        edit.setText(text);
        main().get<ui::Edit>("E_FocusAus").setFocus();
    }
    // Chooses a list item as the user does.
    static void choose(ui::ComboBox& box, int item) { box.selectByUser(item); }

    // A message of the main window's language table in the language shown now.
    std::string mainText(const char* id, int32_t slot = 0) {
        return app->texts().text(kMainWindow, id, slot);
    }
    bool listed(const std::string& message) {
        const auto& items = main().get<ui::ListBox>("LB_Feler_Meldungen").items();
        return std::find(items.begin(), items.end(), message) != items.end();
    }
    // The drawing stand-in's calls since the last mark.
    void markDrawing() { log.calls.clear(); }
    bool redrawn() const { return log.has("front"); }
};
