#pragma once
// One verb for a panel test: type a text into a named control of a window, as the user does, and
// look at what the document holds. The window is made by its name on a fresh panels fixture
// (PanelsFixture.h); which windows there are comes from the panels' binding tables.

#include <memory>
#include <string>

#include "PanelsFixture.h"
#include "panels/BindingTable.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace panel_harness {

// The panel windows with a binding table, made by their name as the program makes them (nullptr:
// no such panel).
template <class... Windows>
std::unique_ptr<ui::Form> MakeFirstNamed(PanelContext& context, const std::string& name) {
    std::unique_ptr<ui::Form> made;
    const auto make = [&]<class W>() {
        auto window = std::make_unique<W>(context);
        // the loads window tells its arrangements apart by their items' texts, which the program
        // takes from its language tables
        if constexpr (requires { window->singleLoadText; }) {
            window->singleLoadText = "single";
            window->loadPairText = "pair";
            window->regularLoadsText = "regular";
            window->anyLoadsText = "any";
        }
        // as the program starts: docked into its accordion panel, then showing the document
        if constexpr (requires { window->DockIntoCategoryPanel(); }) window->DockIntoCategoryPanel();
        window->Show(context.model());
        made = std::move(window);
    };
    ((!made && name == Windows::bindings.window ? (make.template operator()<Windows>(), true) : false), ...);
    return made;
}

inline std::unique_ptr<ui::Form> MakePanel(PanelContext& context, const std::string& name) {
    return MakeFirstNamed<TForm02_SchieneSchraube, TForm03_Beton, TForm05_Zulagebewehrung,
                          TForm06_Randbewehrung, TForm07_Belastung, TForm09_1_Konsolenabmessungen,
                          TForm09_2_Konsolenabmessungen, TForm09_3_Konsolenabmessungen,
                          TForm10_1_KonsolenBelastung, TForm10_2_KonsolenBelastung,
                          TForm10_3_KonsolenBelastung>(context, name);
}

// One window of the panels on a new project's document.
struct PanelHarness : PanelsFixture {
    std::unique_ptr<ui::Form> window;

    explicit PanelHarness(const std::string& name) : window(MakePanel(context, name)) {}

    // Types `text` into the control and leaves it, as the user does: the control's commit runs on
    // what it holds then. False (nothing typed) when the window has no such edit or it takes no
    // input now.
    bool type(const std::string& control, const std::string& text) {
        auto* edit = window ? window->find<ui::Edit>(control) : nullptr;
        if (!edit || !edit->enabled()) return false;
        enter(*edit, text);
        return true;
    }
    // The user's click on the control (a check box toggles); false when it takes no input now.
    bool click(const std::string& control) {
        ui::Control* c = window ? window->findControl(control) : nullptr;
        if (!c || !c->enabled()) return false;
        c->click();
        return true;
    }
    // The user's pick of a list's item; false when the list takes no input now or has no such item.
    bool choose(const std::string& control, int item) {
        auto* list = window ? window->find<ui::ComboBox>(control) : nullptr;
        if (!list || !list->enabled() || item >= list->itemCount()) return false;
        list->selectByUser(item);
        return true;
    }
};

} // namespace panel_harness
