#pragma once

#include <string>

// The panel controls that the catalogue rules, the profile lists, the input checks and the input
// refresh read or write. The windows hand their own controls out through RuleControls; tests use
// plain stand-ins. Names are those of the windows' controls.

// A combo box or list box: its items, selected item and text.
class ListControl {
public:
    virtual ~ListControl() = default;
    virtual int ItemIndex() const = 0;        // -1 when nothing is selected
    virtual void SetItemIndex(int index) = 0; // raises no change event
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual int Count() const = 0;
    virtual std::string Item(int index) const = 0;
    virtual void Clear() = 0;
    virtual void Add(const std::string& item) = 0;
};

// The item a list shows, or, while it shows none (not filled yet), the item of the model member it
// mirrors: an unfilled list never decides a result on its own.
inline int ItemOrMirror(const ListControl& list, int mirroredItem) {
    const int item = list.ItemIndex();
    return item >= 0 ? item : mirroredItem;
}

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

// A check box or radio button, as far as the rules read it.
class CheckControl {
public:
    virtual ~CheckControl() = default;
    virtual bool Checked() const = 0;
};

class RuleControls {
public:
    virtual ~RuleControls() = default;

    // Main window TForm00_Haupt.
    virtual ListControl& LB_Feler_Meldungen() = 0;

    // Channel and bolt panel TForm02_SchieneSchraube, with its item texts of the language tables.
    virtual ListControl& CB_Schienenprofil() = 0;
    virtual ListControl& CB_Material() = 0;
    virtual ListControl& CB_Werkstoffgute() = 0;
    virtual ListControl& CB_Durchmesser() = 0;
    virtual CheckControl& ChB_AbstMont() = 0;
    virtual std::string allChannelsText() const = 0;
    virtual std::string materialTextGalvanised() const = 0;
    virtual std::string materialTextStainless() const = 0;

    // Concrete panel TForm03_Beton. ChB_Randabstand4 = C1,1, 3 = C1,2, 1 = C2,1, 2 = C2,2.
    virtual CheckControl& ChB_Randabstand1() = 0;
    virtual CheckControl& ChB_Randabstand2() = 0;
    virtual CheckControl& ChB_Randabstand3() = 0;
    virtual CheckControl& ChB_Randabstand4() = 0;
    virtual TextControl& E_Randabstand3() = 0;
    virtual TextControl& E_Randabstand4() = 0;
    virtual TextControl& E_fck() = 0;
    virtual TextControl& E_fckcube() = 0;
    virtual TextControl& E_Betongute() = 0;

    // Supplementary (hanger) reinforcement panel TForm05_Zulagebewehrung.
    virtual CheckControl& ChB_Zbewehrung() = 0;
    virtual ListControl& CB_Bugelform() = 0;
    virtual TextControl& E_SchenkelLgZ() = 0;

    // Edge reinforcement panel TForm06_Randbewehrung.
    virtual ListControl& CB_RandBewehrung() = 0;
    virtual CheckControl& RB_SteckerBu() = 0;
    virtual ListControl& CB_Bugelform2() = 0;
    virtual TextControl& E_SchenkelLgQ() = 0;

    // Loads panel TForm07_Belastung.
    virtual ListControl& CB_Lasttyp() = 0;
    virtual TextControl& E_VerschibDef() = 0;

    // Bracket dimension panels TForm09_1/2/3_Konsolenabmessungen.
    virtual TextControl& E_Kon_Dx() = 0;
    virtual TextControl& E_2_Kon_Dx() = 0;
    virtual TextControl& E_3_Kon_Dx() = 0;

    // Progress window TFormProgressBar: ProgressBar1's position += step (the bar stops at its maximum).
    virtual void AdvanceProgressBar(int step) = 0;
};
