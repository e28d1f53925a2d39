#include "panels/BracketLoadPanel.h"

#include <array>

#include "model/Document.h"
#include "model/WindowNames.h"
#include "panels/PanelContext.h"
#include "platform/ui/NumberEntry.h"

namespace {

// Force and moment edits: at most 1000 kN or kNm, no lower limit.
constexpr double kLoadUpperLimit = 1000;

// The loads panel and the three bracket load panels, with their fire controls.
struct FireSite {
    const char* window;
    const char* box;
    const char* resistance;
    const char* exposure;
    const char* resistanceLabel;
    const char* exposureLabel;
};
constexpr std::array<FireSite, 4> kFireSites = {{
    {windows::kLoads.name, "ChB_Brandbelastung07", "CB_FeuerWiderStDauer", "CB_BeflammRichtung",
     "L_FeuerWiderStDauer", "L_BeflammRichtung"},
    {windows::kBracketLoads1.name, "ChB_Brandbelastung", "CB_Feuerwiderst", "CB_Beflammungs",
     "L_Feuerwiderst", "L_Beflammungs"},
    {windows::kBracketLoads2.name, "ChB_2_Brandbelastung", "CB_2_Feuerwiderst", "CB_2_Beflammungs",
     "L_2_Feuerwiderst", "L_2_Beflammungs"},
    {windows::kBracketLoads3.name, "ChB_3_Brandbelastung", "CB_3_Feuerwiderst", "CB_3_Beflammungs",
     "L_3_Feuerwiderst", "L_3_Beflammungs"},
}};

// Shows an item as the user sees it, without the list's change behaviour.
void showItem(ui::ComboBox& list, int item) {
    if (item >= 0 && item < list.itemCount()) list.setText(list.items()[static_cast<size_t>(item)]);
    list.setItemIndex(item);
}

void selectCMin(Document& m) {
    for (size_t p = 1; p <= 10; ++p)
        m.derived.cMinPerProfile[p] = m.input.fireDesignEnabled == 0 ? m.catalog.cMinNormalPerProfile[p]
                                      : m.input.flameDirection == 1
                                          ? m.catalog.cMinFireOneSidedPerProfile[p]
                                          : m.catalog.cMinFireMultiSidedPerProfile[p];
}

// The symbols' colours: N with its index red, V_y blue, V_x green; the moments M_z red, M_x green,
// M_y blue.
ui::Color symbolColour(const std::string& edit) {
    auto endsWith = [&edit](const char* tail) {
        const std::string t(tail);
        return edit.size() >= t.size() && edit.compare(edit.size() - t.size(), t.size(), t) == 0;
    };
    if (endsWith("Nd") || endsWith("Mzd")) return ui::rgb(220, 0, 0);
    if (endsWith("Vyd") || endsWith("Myd")) return ui::rgb(0, 0, 220);
    if (endsWith("Vxd") || endsWith("Mxd")) return ui::rgb(0, 150, 0);
    return ui::colorDefault;
}

} // namespace

BracketLoadPanel::BracketLoadPanel(PanelContext& context, const char* name, int variant,
                                   const BindingTable& table)
    : ui::Form(context.ui(), name), context_(context), variant_(variant), table_(table) {}

void BracketLoadPanel::setUp(ui::GroupBox& group, const BracketFireControls& fire,
                             std::initializer_list<BracketLoadRow> rows) {
    group_ = &group;
    fire_.emplace(fire);
    for (const BracketLoadRow& r : rows) {
        const ui::Color colour = symbolColour(r.edit->name());
        for (ui::Label* l : {r.symbol, r.index}) {
            ui::Font f = l->font();
            f.color = colour;
            f.bold = l == r.symbol;
            if (l == r.index) f.size = 7;
            l->setFont(f);
        }
    }
    fire.fire.OnClick = [this](ui::Control&) { fireSwitched(); };
    fire.resistance.OnChange = [this](ui::Control&) { resistanceChosen(); };
    fire.exposure.OnChange = [this](ui::Control&) { exposureChosen(); };
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire.resistanceLabel), static_cast<ui::Control*>(&fire.resistance),
          static_cast<ui::Control*>(&fire.exposureLabel), static_cast<ui::Control*>(&fire.exposure)})
        c->setEnabled(false);
    fire.resistance.setStyle(ui::ComboStyle::DropDownList);
    fire.exposure.setStyle(ui::ComboStyle::DropDownList);
}

// ---- Commits ----------------------------------------------------------------------------------

void BracketLoadPanel::commitDistance(const char* edit, double upper) {
    commitChanged(context_, *this, *table_.find(edit), 0, upper);
}

void BracketLoadPanel::commitForce(const char* edit) {
    commitChanged(context_, *this, *table_.find(edit));
}

// ---- Fire -------------------------------------------------------------------------------------

void BracketLoadPanel::fireSwitched() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const bool on = fire_->fire.checked();
    m.input.fireDesignEnabled = on ? 1 : 0;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire_->resistanceLabel), static_cast<ui::Control*>(&fire_->resistance),
          static_cast<ui::Control*>(&fire_->exposureLabel), static_cast<ui::Control*>(&fire_->exposure)})
        c->setEnabled(on);
    selectCMin(m);
    // each box whose state changes runs its own handler, so all four end alike
    for (const FireSite& site : kFireSites) {
        if (site.window == name()) continue;
        if (ui::Form* w = s.window(site.window))
            if (auto* box = w->find<ui::CheckBox>(site.box)) box->setChecked(on);
    }
    s.Changed(InputField::FireDesign);
}

void BracketLoadPanel::resistanceChosen() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int item = fire_->resistance.itemIndex();
    m.input.fireResistanceClass = item + 1;
    for (const FireSite& site : kFireSites) {
        if (site.window == name()) continue;
        if (ui::Form* w = s.window(site.window))
            if (auto* list = w->find<ui::ComboBox>(site.resistance)) showItem(*list, item);
    }
    s.FocusMainWindow();
}

void BracketLoadPanel::exposureChosen() {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    const int item = fire_->exposure.itemIndex();
    m.input.flameDirection = item + 1;
    for (const FireSite& site : kFireSites) {
        if (site.window == name()) continue;
        if (ui::Form* w = s.window(site.window))
            if (auto* list = w->find<ui::ComboBox>(site.exposure)) showItem(*list, item);
    }
    // the edge check must see the c_min of the direction now chosen
    if (m.input.fireDesignEnabled != 0) selectCMin(m);
    s.Changed(InputField::FlameDirection);
    s.FocusMainWindow();
}

void BracketLoadPanel::LoadFireSettings(bool on, int resistanceItem, int exposureItem) {
    Document& m = context_.model();
    PanelServices& s = context_.services();
    fire_->fire.setChecked(on);
    m.input.fireDesignEnabled = on ? 1 : 0;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&fire_->resistanceLabel), static_cast<ui::Control*>(&fire_->resistance),
          static_cast<ui::Control*>(&fire_->exposureLabel), static_cast<ui::Control*>(&fire_->exposure)})
        c->setEnabled(on);
    m.input.fireResistanceClass = resistanceItem + 1;
    m.input.flameDirection = exposureItem + 1;
    for (const FireSite& site : kFireSites) {
        if (ui::Form* w = site.window == name() ? this : s.window(site.window)) {
            if (auto* list = w->find<ui::ComboBox>(site.resistance)) showItem(*list, resistanceItem);
            if (auto* list = w->find<ui::ComboBox>(site.exposure)) showItem(*list, exposureItem);
        }
    }
    selectCMin(m);
}

// ---- Dock -------------------------------------------------------------------------------------

void BracketLoadPanel::ShowModelValues() {
    const Document& m = context_.model();
    for (const ControlBinding& row : table_.rows)
        if (row.kind == BindingKind::DecimalEdit || row.kind == BindingKind::WholeNumberEdit)
            showBound(*this, row, m);
}

void BracketLoadPanel::DockIntoCategoryPanel() {
    if (isDocked || context_.model().input.bracketVariant != variant_) return;
    group_->show();
    for (const ControlBinding& row : table_.rows) {
        if (row.kind != BindingKind::DecimalEdit && row.kind != BindingKind::WholeNumberEdit) continue;
        get<ui::Edit>(row.control).setEnabled(true);
        if (auto* caption = find<ui::Label>(row.textKey)) caption->setEnabled(true);
    }
    ShowModelValues();
    ui::CategoryPanel& panel = context_.services().categoryPanel(10);
    panel.expand();
    group_->setParent(&panel);
    isDocked = true;
    panel.collapse();
}
