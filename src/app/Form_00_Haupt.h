#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/DrawingPages.h"
#include "app/FileCommands.h"
#include "app/InputFollowUps.h"
#include "app/MainAccordion.h"
#include "engine/InputChecks.h"
#include "model/DrawingState.h"
#include "platform/ui/Form.h"

class App;
class BracketLoadPanel;
class PanelServices;
class LoadPanelEdits;
class TextStore;

// A finding in words: the text of its message (and slot) in the language the store holds now.
std::string FindingText(const TextStore& texts, const InputFinding& finding);

// The background a control takes while a finding concerns it: pale red for an error, pale amber
// for a warning.
inline constexpr ui::Color kFindingErrorColor = ui::rgb(255, 204, 204);
inline constexpr ui::Color kFindingWarningColor = ui::rgb(255, 236, 170);

// The version resource: "FileVersion" the display version, "Comments" the build number; other
// keys read empty.
std::string GetVersionInfoValue(const std::string& key);

// The main window: toolbar, accordion of the input panels, the drawing, bracket and 3D tabs,
// zoom bar and message list, and the handlers of their events; it runs the start-up and answers
// the panels' changes. The accordion's steps are MainAccordion's and the drawing pages' (the
// canvases and their refreshes) DrawingPages' (both the App's); the answer to an input change is
// InputChangeAnswer's; the file buttons', the DXF export's and the downloads' FileCommands'.
class TForm00_Haupt : public ui::Form {
public:
    explicit TForm00_Haupt(App& app);
    ~TForm00_Haupt() override;

    App& app() { return app_; }

    // What the 2D views show and how (view mode, zoom, scale, margins, labels): the screen's own,
    // never the project's.
    DrawingState& drawingState() { return drawingState_; }
    const DrawingState& drawingState() const { return drawingState_; }

    // Set by the capacity-table command and its printout; cleared by Calculate (from the toolbar or
    // the results fold's header), the other reports and a project reset. A Calculate never reads it:
    // it always shows its results window.
    bool capacityTableMode() const { return capacityTableMode_; }
    void ClearCapacityTableMode() { capacityTableMode_ = false; }

    // Number entry: the verdict of the decimal key filter for a typed key and the edit's text
    // (0 accept, 1 reject); the normaliser rewrites a text for the user's decimal separator.
    int32_t FilterNumericKey(const std::string& key, const std::string& text);
    std::string NormaliseNumericText(const std::string& text);

    // ---- Start-up ----
    // Creation: message hook, scene scale, settings (written with the defaults when missing),
    // the visual style. Runs once, from the App after every window exists.
    void FormCreate();
    // The start-up sequence, when the main window is first shown.
    void FormShow();
    // Icon and logo of brands 1 and 2.
    void LoadBrandIconAndLogo();
    // The project file named last on the command line (case kept), opened at the end of start-up.
    std::string commandLineProject() const;

    // ---- Layout and accordion ----
    void ArrangeMainWindowLayout();
    void FormResize();
    void FormPaint();
    void InvalidateResults();
    // The short and long report items disabled until the next calculation enables them; the
    // results stay valid for the screen.
    void DisableReportItems();
    // The zoom bar shows on the drawing pages and hides on the 3D page; also after a page change
    // made in code (a bracket variant switch), which raises no change event.
    void ShowZoomBarForPage();
    // Return: consumed; with every panel folded the first unfolds; the focus moves on.
    void FormKeyPress(char32_t& key);
    // The application's message hook: a right-button release anywhere goes back to the three views,
    // redrawn.
    void HandleApplicationMessage();
    // Ctrl+U, Ctrl+O, Ctrl+L, Ctrl+R: the override of the least edge distance C1,1, C1,2, C2,1,
    // C2,2 flips; nothing else runs.
    void Action_RbuExecute();
    void Action_RboExecute();
    void Action_RblExecute();
    void Action_RbrExecute();

    // ---- Input checks ----
    // The panels are docking at start-up: the views wait for the one refresh that ends the start.
    bool dockingAtStartUp() const { return dockingAtStartUp_; }
    // The input checks, their findings shown (ShowInputFindings).
    void RunInputChecks();
    // The findings' messages, in the current language, in the message list LB_Feler_Meldungen in
    // their order; each control a finding names gets the finding's background (an error's where it
    // has both), and a control no finding names any more gets its own background back.
    void ShowInputFindings(const InputFindings& findings);
    // How many times the message list was filled from the input checks since the start.
    int InputFindingsShownCount() const { return inputFindingsShown_; }

    // ---- Calculate and the capacity table ----
    // Calculate's first step: the edit still being typed (if any) committed, with its limits, by
    // the focus moving to the main window; its first change leaves placement and redraws to the
    // calculation.
    void CommitOpenEditForCalculation();
    // What a toolbar button or menu entry that stores the position runs first: the edit still being
    // typed (if any) committed, with its limits, as leaving it commits it. The buttons and menus take
    // no focus, so the edit's own exit would not run before the store.
    void CommitOpenEdit();
    // The capacity table of the selected profile over design tension (columns) and design shear
    // across the channel (rows); then the stored table is shown.
    void Berechnen1Click();
    // The stored capacity tables in the report window.
    void Drucken1Click();
    // One design run of the capacity table on the table's own copy of the position; reads the
    // load arrays, leaves utilisationPerProfile. Defaults to the design calculation; tests put a law
    // of their own here.
    std::function<void(Document&)> tableDesignRun;
    // The load grid's commit that Calculate runs; nullptr: that of the loads panel window.
    LoadPanelEdits* loadPanelEdits = nullptr;

    // ---- Toolbar ----
    // The switch to a language, as the items of the language menu run it.
    void SwitchLanguage(int languageIndex);
    // True when the report may be built; otherwise the warning has been shown.
    bool LongitudinalLoadTest();
    // ---- Views, zoom and downloads (MainWindowCommands.cpp) ----
    // Opens the input of pickedObject3D, as a press on it does.
    void OpenPickedInput3D();
    void FormMouseWheelDown();
    void FormMouseWheelUp();

    // Client width at the last paint and the last resize.
    float clientWidthAtPaint = 0;
    float clientWidthAtResize = 0;

private:
    // Opens a tool button's menu at (window left + button left + 8, window top + button top +
    // toolbar height + 20).
    void PopupAtButton(ui::PopupMenu& menu, ui::SpeedButton& button);
    // The drawing pages' refreshes, as the window's handlers run them.
    void RefreshChannelViews() { pages_.RefreshChannelViews(); }
    void RefreshBracketViews() { pages_.RefreshBracketViews(); }
    void RefreshDrawing() { pages_.RefreshDrawing(); }
    // The event handlers of the window's controls.
    // Unfolding a panel folds the others, marks the results stale and redraws; the project panel
    // also restacks the panels and focuses the position tree (the results panel's is Calculate's).
    void CategoryPanel1Expand();
    void CategoryPanel2Expand();
    void CategoryPanel3Expand();
    void CategoryPanel4Expand();
    void CategoryPanel5Expand();
    void CategoryPanel6Expand();
    void CategoryPanel7Expand();
    void CategoryPanel9Expand();
    void CategoryPanel10Expand();
    // The common steps of unfolding input panel n (2 to 7, 9 and 10); those of the bracket (9, 10)
    // redraw only while a bracket is chosen.
    void expandInputPanel(int n);
    void CategoryPanel7Collapse();
    void PageControl1Change();
    // Calculate: commits what is being typed, folds the accordion and opens the results panel,
    // whose expansion calculates.
    void SpBtn_CalcClick();
    void CategoryPanel8Expand();
    void SpBtn_FRTabelleClick();
    // The items of the bracket menu: the position takes no bracket (0) or bracket variant 1 to 3;
    // the window, the channel panel and the bracket panels are arranged for it, the project file
    // gets or gives the variant's rows, and the position is stored. The storage runs them too,
    // after it has loaded a position. Whatever ends a switch, the covers are gone and the
    // progress window is closed before an error reaches the caller.
    void KonsoleV0Click();
    void KonsoleV1Click();
    void KonsoleV2Click();
    void KonsoleV3Click();
    void SpBtn_LngClick();
    // The items of the language menu: the edit being typed committed, then the switch to German,
    // English, Chinese or French.
    void Deutsch1Click();
    void English1Click();
    void Chinesisch1Click();
    void Franzosisch1Click();
    void SpBtn_InfoClick();
    // The options window, modally.
    void SpBtn_OptionClick();
    // The profile reset: profile list refilled, profile 7 where the list offers it, results
    // invalid, the profile's bolt, anchors and spacing set again, then the input refresh.
    void SpBtn_BerRegelClick();
    // Report commands: the print button opens the report menu; the long (F3) and short (F2) report
    // build the report window's pages and show it. All three refuse while a load acts along the
    // channel that neither the Z41/22 channel nor double-serrated bolts can take.
    void SpBtn_PrintClick();
    void LangformClick();
    void KurzformClick();
    // The single-view button steps through the views (1..3, with a bracket 1..2); the three-view
    // button shows them all; both end the zoom.
    void SpBtn_EinzClick();
    void SpBtn_DreiClick();
    // Zoom by 1.1 or 0.9, between 0.02 px/mm and the scale at which the zoomed drawing reaches
    // 8192 px a side or 16 million pixels; a step beyond changes nothing.
    void SpBtn_ZoomInClick();
    void SpBtn_ZoomOutClick();
    // The drawings' labels: hover highlights, a left-button release opens the label's input or,
    // beside the labels in the three-view layout, enlarges the view under the mouse. Image1 acts
    // without a bracket, Image2 with one.
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(ui::MouseButton button, int x, int y);
    void Image2MouseMove(int x, int y);
    void Image2MouseUp(ui::MouseButton button, int x, int y);
    // Dragging a drawing panel (Panel_Image or Panel_Image2) by the mouse's travel; the panel
    // keeps 40 px inside its scroll box.
    void Panel_ImageMouseDown(ui::Control& panel, int x, int y);
    void Panel_ImageMouseMove(ui::Control& panel, int x, int y);
    void Panel_ImageMouseUp(ui::Control& panel);
    // A press on the 3D view keeps the position for the orbit and picks the object under it; an
    // object that leads to an input (see app/ScenePick.h) opens its category panel when collapsed
    // and focuses the input.
    void GLSceneViewer1MouseDown(int x, int y);
    // With the left button held the camera orbits the centre cube by the mouse's travel (degrees:
    // pitch from the vertical, turn from the horizontal travel); every move keeps the position.
    void GLSceneViewer1MouseMove(ui::ShiftState shift, int x, int y);
    // The wheel over the 3D view: each 120 units (accumulated) one step of the scene scale.
    void GLSceneViewer1MouseWheel(int delta);
    void SpBtn_KonsolenClick();
    void SpBtn_CadClick();
    void SpBtn_DocClick();
    // The toolbar's file buttons run the file commands the storage binds: new, open, save, save as;
    // the exit button closes the window.
    void SpBtn_PrjNewClick();
    void SpBtn_PrjOpenClick();
    void SpBtn_SaveClick();
    void SpBtn_SaveAsClick();
    void SpBtn_ExitClick();
    // The zoom bar's DXF button: the position's drawing exported to a DXF file the user names.
    void SpBtn_DxfClick();
    // The items of the CAD and document menus: the CAD archive, the German and the English approval
    // document downloaded from the update server.
    void Dxf1Click();
    void Pdf1Click();
    void Pdf2Click();
    void SpBtn_UpdateClick();
    void SpBtn_HelpClick();
    void SpBtn_WWWClick();
    void Image_LogoClick();
    void Image_LogoMouseMove();

public:
    // ---- Named steps for the other parts of the program ----
    // The bracket variant 0 (none) to 3 applied as its item of the bracket menu does, without
    // the item's commit of the edit being typed (the storage after it has loaded a position).
    void ApplyBracketVariant(int variant);
    // The profile reset of the design rule button.
    void ResetProfile();
    // The size of the toolbar.
    int ToolbarWidth() const;
    int ToolbarHeight() const;
    // The 3D view draws `scene` (nullptr: none).
    void ShowScene(scene::Scene* scene);
    // The file buttons, the DXF export and the downloads (the storage binds the file buttons).
    FileCommands& fileCommands() { return fileCommands_; }
    // The language button shows the flag of the interface language (a picture of the pack).
    void ShowLanguageFlag(std::string_view bitmapName);
    // The focus goes to the window's invisible focus sink.
    void FocusMainWindow();
    // The short and long report items of the print menu enabled or disabled.
    void SetReportItemsEnabled(bool on);
    // The bracket menu: "no bracket" disabled, the three variants enabled or disabled.
    void SetBracketVariantItemsEnabled(bool on);
    // The design rule button shows the glyph of the rule (0: the first rule).
    void ShowDesignRule(int designRule);
    // The design rule button's hint: the rule in force, in the interface language.
    void ShowDesignRuleHint(const std::string& hint) { SpBtn_BerRegel.setHint(hint); }
    // The bracket drawing page comes to the front.
    void ShowBracketPage();
    // The covers over the drawing and the accordion shown or hidden.
    void ShowCovers(bool on);
    // The tool buttons show their hints or not.
    void ShowButtonHints(bool on);

private:
    App& app_;
    DrawingState drawingState_;
    bool startedUp_ = false; // the show handler has run
    // The panels are docking at start-up: the views wait for the one refresh that ends the start.
    bool dockingAtStartUp_ = false;
    bool capacityTableMode_ = false;
    // The panels' services: the rules the window runs show their results in the panels through
    // them, and advance the progress window.
    PanelServices& panelServices();
    void buildControls();
    void wireEvents();
    void placeControls(bool startup, int taskBarHeight);
    void renewDrawingPicture();
    void applyGlyphs();
    void runProjectSetUp();
    void runUpdateCheck();
    void openCommandLineProject();
    void wireCommandEvents();
    void wireFileButtons();
    void wireBracketVariantEvents();
    void switchToBracket(int variant);
    // The named steps of that switch, in their order.
    BracketLoadPanel& bracketLoadPanel(int variant);
    void coverForBracketSwitch(int variant);
    void showUsersBracket(int variant);
    void arrangeWindowForBracket(int variant);
    void arrangeBracketPanels(int variant);
    void placeBracketLoads(int variant);
    void setNetworkCommandsEnabled(bool on);
    ui::Control* dragPanel_ = nullptr; // the panel being dragged
    ui::Point dragStart_{};            // where the drag began, in the panel's coordinates
    bool dragMoved_ = false;           // the drag has moved its panel (its release clicks nothing)
    int wheelRest_ = 0;                // wheel units not yet stepped
    int inputFindingsShown_ = 0;
    void markFindingControls(const InputFindings& findings);

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    // Toolbar
    ui::Panel& Panel_SpBtn;
    ui::SpeedButton& SpBtn_PrjNew;
    ui::SpeedButton& SpBtn_PrjOpen;
    ui::SpeedButton& SpBtn_Save;
    ui::SpeedButton& SpBtn_SaveAs;
    ui::SpeedButton& SpBtn_Konsolen;
    ui::SpeedButton& SpBtn_Calc;
    ui::SpeedButton& SpBtn_Print;
    ui::SpeedButton& SpBtn_FRTabelle;
    ui::SpeedButton& SpBtn_Doc;
    ui::SpeedButton& SpBtn_Cad;
    ui::SpeedButton& SpBtn_Option;
    ui::SpeedButton& SpBtn_Lng;
    ui::SpeedButton& SpBtn_Update;
    ui::SpeedButton& SpBtn_Info;
    ui::SpeedButton& SpBtn_Help;
    ui::SpeedButton& SpBtn_WWW;
    ui::SpeedButton& SpBtn_BerRegel;
    ui::SpeedButton& SpBtn_Exit;
    ui::Image& Image_Logo;
    // Accordion
    ui::CategoryPanelGroup& Panel_Group;
    ui::Panel& Panel_Group_Blink_Aus;
    // Message list
    ui::Panel& Panel_Meldung;
    ui::ListBox& LB_Feler_Meldungen;
    // Pages: 2D drawing, bracket drawing, 3D view
    ui::PageControl& PageControl1;
    ui::TabSheet& TabSheet1;
    ui::ScrollBox& ScrollBox1;
    ui::Panel& Panel_Image;
    ui::Image& Image1;
    ui::Panel& Panel_Image_Blink_Aus;
    ui::TabSheet& TabSheet2;
    ui::ScrollBox& ScrollBox2;
    ui::Panel& Panel_Image2;
    ui::Image& Image2;
    ui::TabSheet& TabSheet3;
    ui::SceneViewer& GLSceneViewer1;
    // Zoom bar
    ui::Panel& Panel_Zoom;
    ui::SpeedButton& SpBtn_Einz;
    ui::SpeedButton& SpBtn_Drei;
    ui::SpeedButton& SpBtn_ZoomIn;
    ui::SpeedButton& SpBtn_ZoomOut;
    ui::SpeedButton& SpBtn_Dxf;
    // The invisible focus sink
    ui::Edit& E_FocusAus;
    // Menus
    ui::PopupMenu& PopupMenu_Print;
    ui::MenuItem& Kurzform;
    ui::MenuItem& Langform;
    ui::PopupMenu& PopupMenu_Konsolen;
    ui::MenuItem& KonsoleV0;
    ui::MenuItem& KonsoleV1;
    ui::MenuItem& KonsoleV2;
    ui::MenuItem& KonsoleV3;
    ui::PopupMenu& PopupMenu_Lng;
    ui::MenuItem& Deutsch1;
    ui::MenuItem& English1;
    ui::MenuItem& Chinesisch1;
    ui::MenuItem& Franzosisch1;
    ui::PopupMenu& PopupMenu_Cad;
    ui::MenuItem& Dxf1;
    ui::PopupMenu& PopupMenu_Doc;
    ui::MenuItem& Pdf1;
    ui::MenuItem& Pdf2;
    // The accordion the window's group and cover make and the drawing pages its pages make (the
    // App's), and the file commands.
    MainAccordion& accordion_;
    DrawingPages& pages_;
    FileCommands fileCommands_;

public:
    // The 3D view's last mouse position.
    int32_t lastMouseX3D = 0;
    int32_t lastMouseY3D = 0;
    // Node id of the 3D object under the last press on the view (0: none).
    uint32_t pickedObject3D = 0;
};
