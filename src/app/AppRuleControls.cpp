#include "app/AppRuleControls.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_ProgressBar.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_05_Zulagebewehrung.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_1_Konsolenabmessungen.h"
#include "panels/Form_09_2_Konsolenabmessungen.h"
#include "panels/Form_09_3_Konsolenabmessungen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"

namespace {

constexpr int kEditPrecision = 6; // significant digits of the panels' edits

template <class Box> class BoundList : public ListControl {
public:
    explicit BoundList(Box& box) : box_(box) {}
    int ItemIndex() const override { return box_.itemIndex(); }
    void SetItemIndex(int index) override { box_.setItemIndex(index); }
    std::string Text() const override { return box_.text(); }
    void SetText(const std::string& text) override { box_.setText(text); }
    int Count() const override { return box_.itemCount(); }
    std::string Item(int index) const override { return box_.items().at(static_cast<size_t>(index)); }
    void Clear() override { box_.clearItems(); }
    void Add(const std::string& item) override { box_.addItem(item); }

private:
    Box& box_;
};

class BoundText : public TextControl {
public:
    explicit BoundText(ui::Edit& edit) : edit_(edit) {}
    std::string Text() const override { return edit_.text(); }
    void SetText(const std::string& text) override { edit_.setText(text); }
    void ShowNumber(double value, int decimals) override {
        edit_.setText(ui::formatFixed(value, kEditPrecision, decimals, edit_.ui().decimalSeparator()));
    }
    float Number() const override {
        const char separator = edit_.ui().decimalSeparator();
        return static_cast<float>(
            ui::textToFloat(ui::normaliseNumericText(edit_.text(), separator), separator));
    }

private:
    ui::Edit& edit_;
};

template <class Box> class BoundCheck : public CheckControl {
public:
    explicit BoundCheck(Box& box) : box_(box) {}
    bool Checked() const override { return box_.checked(); }

private:
    Box& box_;
};

} // namespace

struct AppRuleControls::Bound {
    explicit Bound(App& app)
        : channel(app.window<TForm02_SchieneSchraube>()), concrete(app.window<TForm03_Beton>()),
          hanger(app.window<TForm05_Zulagebewehrung>()), edge(app.window<TForm06_Randbewehrung>()),
          loads(app.window<TForm07_Belastung>()),
          messages(app.mainWindow().get<ui::ListBox>("LB_Feler_Meldungen")),
          profiles(channel.CB_Schienenprofil), material(channel.CB_Material), grade(channel.CB_Werkstoffgute),
          bolt(channel.CB_Durchmesser), standOff(channel.ChB_AbstMont), edge1(concrete.ChB_Randabstand1),
          edge2(concrete.ChB_Randabstand2), edge3(concrete.ChB_Randabstand3),
          edge4(concrete.ChB_Randabstand4), edgeText3(concrete.E_Randabstand3),
          edgeText4(concrete.E_Randabstand4), fck(concrete.E_fck), fckCube(concrete.E_fckcube),
          className(concrete.E_Betongute), hangerOn(hanger.ChB_Zbewehrung), hangerShape(hanger.CB_Bugelform),
          hangerLeg(hanger.E_SchenkelLgZ), edgeKind(edge.CB_RandBewehrung), plugStirrup(edge.RB_SteckerBu),
          edgeShape(edge.CB_Bugelform2), edgeLeg(edge.E_SchenkelLgQ), loadType(loads.CB_Lasttyp),
          displacement(loads.E_VerschibDef), bracketDx1(app.window<TForm09_1_Konsolenabmessungen>().E_Kon_Dx),
          bracketDx2(app.window<TForm09_2_Konsolenabmessungen>().E_2_Kon_Dx),
          bracketDx3(app.window<TForm09_3_Konsolenabmessungen>().E_3_Kon_Dx),
          progress(app.window<TFormProgressBar>()) {}

    TForm02_SchieneSchraube& channel;
    TForm03_Beton& concrete;
    TForm05_Zulagebewehrung& hanger;
    TForm06_Randbewehrung& edge;
    TForm07_Belastung& loads;
    BoundList<ui::ListBox> messages;
    BoundList<ui::ComboBox> profiles, material, grade, bolt;
    BoundCheck<ui::CheckBox> standOff, edge1, edge2, edge3, edge4;
    BoundText edgeText3, edgeText4, fck, fckCube, className;
    BoundCheck<ui::CheckBox> hangerOn;
    BoundList<ui::ComboBox> hangerShape;
    BoundText hangerLeg;
    BoundList<ui::ComboBox> edgeKind;
    BoundCheck<ui::RadioButton> plugStirrup;
    BoundList<ui::ComboBox> edgeShape;
    BoundText edgeLeg;
    BoundList<ui::ComboBox> loadType;
    BoundText displacement, bracketDx1, bracketDx2, bracketDx3;
    TFormProgressBar& progress;
};

AppRuleControls::AppRuleControls(App& app) : bound_(std::make_unique<Bound>(app)) {}
AppRuleControls::~AppRuleControls() = default;

ListControl& AppRuleControls::LB_Feler_Meldungen() {
    return bound_->messages;
}
ListControl& AppRuleControls::CB_Schienenprofil() {
    return bound_->profiles;
}
ListControl& AppRuleControls::CB_Material() {
    return bound_->material;
}
ListControl& AppRuleControls::CB_Werkstoffgute() {
    return bound_->grade;
}
ListControl& AppRuleControls::CB_Durchmesser() {
    return bound_->bolt;
}
CheckControl& AppRuleControls::ChB_AbstMont() {
    return bound_->standOff;
}
std::string AppRuleControls::allChannelsText() const {
    return bound_->channel.allChannelsText;
}
std::string AppRuleControls::materialTextGalvanised() const {
    return bound_->channel.materialTextGalvanised;
}
std::string AppRuleControls::materialTextStainless() const {
    return bound_->channel.materialTextStainless;
}
CheckControl& AppRuleControls::ChB_Randabstand1() {
    return bound_->edge1;
}
CheckControl& AppRuleControls::ChB_Randabstand2() {
    return bound_->edge2;
}
CheckControl& AppRuleControls::ChB_Randabstand3() {
    return bound_->edge3;
}
CheckControl& AppRuleControls::ChB_Randabstand4() {
    return bound_->edge4;
}
TextControl& AppRuleControls::E_Randabstand3() {
    return bound_->edgeText3;
}
TextControl& AppRuleControls::E_Randabstand4() {
    return bound_->edgeText4;
}
TextControl& AppRuleControls::E_fck() {
    return bound_->fck;
}
TextControl& AppRuleControls::E_fckcube() {
    return bound_->fckCube;
}
TextControl& AppRuleControls::E_Betongute() {
    return bound_->className;
}
CheckControl& AppRuleControls::ChB_Zbewehrung() {
    return bound_->hangerOn;
}
ListControl& AppRuleControls::CB_Bugelform() {
    return bound_->hangerShape;
}
TextControl& AppRuleControls::E_SchenkelLgZ() {
    return bound_->hangerLeg;
}
ListControl& AppRuleControls::CB_RandBewehrung() {
    return bound_->edgeKind;
}
CheckControl& AppRuleControls::RB_SteckerBu() {
    return bound_->plugStirrup;
}
ListControl& AppRuleControls::CB_Bugelform2() {
    return bound_->edgeShape;
}
TextControl& AppRuleControls::E_SchenkelLgQ() {
    return bound_->edgeLeg;
}
ListControl& AppRuleControls::CB_Lasttyp() {
    return bound_->loadType;
}
TextControl& AppRuleControls::E_VerschibDef() {
    return bound_->displacement;
}
TextControl& AppRuleControls::E_Kon_Dx() {
    return bound_->bracketDx1;
}
TextControl& AppRuleControls::E_2_Kon_Dx() {
    return bound_->bracketDx2;
}
TextControl& AppRuleControls::E_3_Kon_Dx() {
    return bound_->bracketDx3;
}

void AppRuleControls::AdvanceProgressBar(int step) {
    bound_->progress.Advance(step);
}
