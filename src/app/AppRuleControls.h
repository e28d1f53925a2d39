#pragma once

#include <memory>

#include "model/RulesControls.h"

class App;

// The rules' view of the App's windows: each control the rules use, found in its window.
class AppRuleControls : public RuleControls {
public:
    explicit AppRuleControls(App& app);
    ~AppRuleControls() override;

    ListControl& LB_Feler_Meldungen() override;
    ListControl& CB_Schienenprofil() override;
    ListControl& CB_Material() override;
    ListControl& CB_Werkstoffgute() override;
    ListControl& CB_Durchmesser() override;
    CheckControl& ChB_AbstMont() override;
    std::string allChannelsText() const override;
    std::string materialTextGalvanised() const override;
    std::string materialTextStainless() const override;
    CheckControl& ChB_Randabstand1() override;
    CheckControl& ChB_Randabstand2() override;
    CheckControl& ChB_Randabstand3() override;
    CheckControl& ChB_Randabstand4() override;
    TextControl& E_Randabstand3() override;
    TextControl& E_Randabstand4() override;
    TextControl& E_fck() override;
    TextControl& E_fckcube() override;
    TextControl& E_Betongute() override;
    CheckControl& ChB_Zbewehrung() override;
    ListControl& CB_Bugelform() override;
    TextControl& E_SchenkelLgZ() override;
    ListControl& CB_RandBewehrung() override;
    CheckControl& RB_SteckerBu() override;
    ListControl& CB_Bugelform2() override;
    TextControl& E_SchenkelLgQ() override;
    ListControl& CB_Lasttyp() override;
    TextControl& E_VerschibDef() override;
    TextControl& E_Kon_Dx() override;
    TextControl& E_2_Kon_Dx() override;
    TextControl& E_3_Kon_Dx() override;
    void AdvanceProgressBar(int step) override;

private:
    struct Bound;
    std::unique_ptr<Bound> bound_;
};
