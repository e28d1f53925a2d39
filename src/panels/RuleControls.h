#pragma once

#include <string>

#include "model/RefreshProgress.h"

// The panel controls in which the panels show what the catalogue rules computed (panels/RuleViews.h)
// and the progress window the refresh advances. The application hands the windows' own controls
// out through RuleControls; tests use plain stand-ins. Names are those of the windows' controls.

// A combo box or list box: its items, selected item and text.
class ListControl {
public:
    virtual ~ListControl() = default;
    virtual int itemIndex() const = 0;        // -1 when nothing is selected
    virtual void SetItemIndex(int index) = 0; // raises no change event
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual int Count() const = 0;
    virtual std::string Item(int index) const = 0;
    virtual void Clear() = 0;
    virtual void Add(const std::string& item) = 0;
};

// An edit box.
class TextControl {
public:
    virtual ~TextControl() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Shows the value in the edits' number format: fixed notation with that many decimals.
    virtual void ShowNumber(double value, int decimals) = 0;
    // The number the text holds, with "." or "," as the decimal separator; a text that holds no
    // number throws.
    virtual float Number() const = 0;
};

// The controls the rules' results are shown in, found by their names on the windows; a control is
// named once, in the accessor below. The application finds them on its windows, tests in plain
// stand-ins made on demand.
class RuleControls : public RefreshProgress {
public:
    // The control of that name (a missing control is a programming error and throws).
    virtual ListControl& list(const std::string& name) = 0;
    virtual TextControl& text(const std::string& name) = 0;
    // A language text that a window holds as a string member (its key, e.g. "allChannelsText").
    virtual std::string windowText(const std::string& key) const = 0;

    // Channel and bolt panel TForm02_SchieneSchraube, with its item texts of the language tables.
    ListControl& CB_Schienenprofil() { return list("CB_Schienenprofil"); }
    ListControl& CB_Material() { return list("CB_Material"); }
    ListControl& CB_Werkstoffgute() { return list("CB_Werkstoffgute"); }
    ListControl& CB_Durchmesser() { return list("CB_Durchmesser"); }
    std::string allChannelsText() const { return windowText("allChannelsText"); }
    // The short word for hot-dip galvanised that ends the galvanised profile items.
    std::string galvanisedSuffix() const { return windowText("galvanisedSuffix"); }
    std::string materialTextGalvanised() const { return windowText("materialTextGalvanised"); }
    std::string materialTextStainless() const { return windowText("materialTextStainless"); }

    // Concrete panel TForm03_Beton.
    TextControl& E_Randabstand3() { return text("E_Randabstand3"); }
    TextControl& E_Randabstand4() { return text("E_Randabstand4"); }
    TextControl& E_fck() { return text("E_fck"); }
    TextControl& E_fckcube() { return text("E_fckcube"); }
    TextControl& E_Betongute() { return text("E_Betongute"); }

    // Supplementary (hanger) and edge reinforcement panels TForm05_Zulagebewehrung and
    // TForm06_Randbewehrung: the leg lengths.
    TextControl& E_SchenkelLgZ() { return text("E_SchenkelLgZ"); }
    TextControl& E_SchenkelLgQ() { return text("E_SchenkelLgQ"); }

    // Loads panel TForm07_Belastung.
    ListControl& CB_Lasttyp() { return list("CB_Lasttyp"); }
    TextControl& E_VerschibDef() { return text("E_VerschibDef"); }

    // Bracket dimension panels TForm09_1/2/3_Konsolenabmessungen.
    TextControl& E_Kon_Dx() { return text("E_Kon_Dx"); }
    TextControl& E_2_Kon_Dx() { return text("E_2_Kon_Dx"); }
    TextControl& E_3_Kon_Dx() { return text("E_3_Kon_Dx"); }
};
