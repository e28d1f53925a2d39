#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "panels/InputControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

class PanelContext;
struct BoltLengthRange;

// The record of one row of the results tree.
struct ResultNodeData {
    std::string name;            // column 0
    std::string detail;          // column 2: action and resistance, a formula, or failure lines
    std::string utilisationText; // column 1: the utilisation as a percentage text
    float utilisation = 0;       // ratio (1.0 = 100 %); decides the colour of columns 1 and 2
    int32_t failureKind = 0;     // profile rows: 0 none, 1 edge below c_min, 2 spacing, 3 member thin
    int32_t profile = 0;         // profile rows: the profile number the row stands for
};

// Cell colours of the results tree.
inline constexpr ui::Color kResultGreen = ui::rgb(100, 255, 100);
inline constexpr ui::Color kResultRed = ui::rgb(255, 100, 100);

// The results window, shown modally at the end of every calculation (not while the capacity
// table is computed). It fills the screen beside the task bar and shows the edge distances, the
// designations of the channel and bolt with a choice of bolt length, and the results tree: one
// row per evaluated profile with its anchors and load points and their verifications. Focusing a
// profile row chooses that profile; "Weiter" confirms and is the only way out. The window has no
// border, so it cannot be moved or sized.
class TFormErgebnis : public ui::Form {
public:
    explicit TFormErgebnis(PanelContext& context);

    PanelContext& context() { return context_; }

    // Column titles and row texts (slots 10 to 18 and 21 to 28), set by the language tables.
    std::string designationColumnTitle;
    std::string maxUtilisationColumnTitle;
    std::string resultColumnTitle;
    // The bolt material in the bolt designation, set by the language tables.
    std::string galvanisedBoltText = "verzinkt";
    std::string stainlessBoltText = "Edelstahl";
    // The channel panel's group captions and the first item of its profile list, set by the
    // language tables: the designations are captioned and the profile rows named as that panel
    // shows them.
    std::string channelGroupCaption;
    std::string boltGroupCaption;
    std::string allChannelsText;
    std::array<std::string, 29> resultTexts;

    // Profile rows of the tree: 1, or profilesToEvaluate while the profile list is on "all channels".
    int32_t shownProfileCount = 1;
    // The profile row selected when the tree was built (nullptr: none).
    ui::TreeNode* selectedProfileRow = nullptr;

    // ---- Handlers ----
    void FormShow();
    void VSTFocusChanged(ui::TreeNode* node);
    // The length the profile in hand needs derived into the document (a longer one the user chose
    // for it kept), then the list of the lengths it may take shown.
    void FillBoltLengthList();
    void UpdateDesignations();

    // ---- The results tree ----
    void BuildResultTree();
    std::string VSTGetText(const ui::TreeNode& node, int column) const;
    ui::Color VSTBeforeCellPaint(const ui::TreeNode& node, int column) const;
    // The record of a row.
    static const ResultNodeData& record(const ui::TreeNode& node);

    // The profile the profile rows stand for, in number order: the profiles the calculation
    // evaluated (those the profile list offers), or the selected one.
    int profileOfRow(int row) const;

private:
    PanelContext& context_;
    bool shownBefore_ = false;
    void wireEvents();
    void placeWindow();
    void layOut();
    void placeEdgeButtons();
    void fillGradeList();
    // The lengths the profile in hand may take, from the length the document holds for it, with
    // that length selected; the document is only read.
    void showBoltLengthList();
    // The lengths from `needed` within the profile's range, the document's length selected.
    void showBoltLengthList(float needed, const BoltLengthRange& range);
    void setReportItemsEnabled(bool on);
    // Whether the profile in force (profileIndex) passes the geometry checks of its row: the report
    // items are offered only for such a profile.
    bool profileFits() const;
    // The channel panel's profile list as the document says it is filled (item p is profile p).
    std::vector<std::string> profileItems() const;
    // The percentage text of a ratio; a start value of a running maximum is no number and shows
    // an empty text; a check without resistance shows the infinity sign.
    std::string percent(float ratio) const;
    std::string kilonewtons(float value) const;
    ui::TreeNode& addRow(ui::TreeNode* parent, ResultNodeData data);
    void addProfileRows(int p);
    bool checkProfileGeometry(int p, ResultNodeData& row) const;

    // The event handlers of the window's controls.
    void BitBtn_WeiterClick();
    void BitBtn_TreeOClick(); // collapses every row
    void BitBtn_TreeCClick(); // expands every row
    void CB_LangeChange();

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Panel& Panel_Set;
    ui::GroupBox& GrB_Optim;
    ui::Button& BitBtn_c12;
    ui::Button& BitBtn_c11;
    ui::Button& BitBtn_c21;
    ui::Button& BitBtn_c22;
    ui::GroupBox& GrB_Beschr;
    ui::Label& L_Durcmesser;
    ui::ComboBox& CB_Durchmesser;
    ui::Label& L_Gute;
    ui::ComboBox& CB_Gute;
    ui::Label& L_Lange;
    ui::ComboBox& CB_Lange;
    ui::Label& L_Schiene;
    ui::Label& L_Schiene_Bez;
    ui::Label& L_Schraube;
    ui::Label& L_Schraube_Bez;
    ui::Label& L_Verfug;
    ui::Label& L_Lagerware;
    ui::Panel& Panel_BitButton;
    ui::Button& BitBtn_TreeO;
    ui::Button& BitBtn_TreeC;
    ui::Button& BitBtn_Weiter;
    ui::Panel& Panel_VST;
    ui::TreeView& VST;

public:
    // The findings' marks on the inputs this window shows: each control of a marked input takes the
    // mark's colour, the others their own background.
    void MarkInputs(const InputMarks& marks);

private:
    MarkedControls markedInputs_;
};
