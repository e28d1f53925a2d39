/*
 * Builds the main window and runs its events: toolbar, accordion, drawing pages, message list,
 * menus and start-up. The constructor creates the controls, then wires them; FormCreate takes the
 * style from the settings file, and FormShow sets up project data, settings, language and working
 * database before it sets startedUp_, from which point a resize also redraws. The handlers change
 * the Document held by App and then ask the drawing pages to redraw from it. Opening an input
 * panel invalidates the results and disables the report items, so a report has to wait until these
 * are enabled again.
 */
#include "app/Form_00_Haupt.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/App.h"
#include "app/AppInitialState.h"
#include "app/AppLanguageSteps.h"
#include "app/AppReport.h"
#include "app/AppServices.h"
#include "app/ChannelRedraw.h"
#include "app/FindingControls.h"
#include "app/Form_Options.h"
#include "app/Form_ProgressBar.h"
#include "app/Form_Uber.h"
#include "app/Form_Video_Laden.h"
#include "app/SettingsFile.h"
#include "engine/InputChecks.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/RulesMember.h"
#include "model/RulesPlacement.h"
#include "model/ShowingDocument.h"
#include "model/WindowNames.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_07_Belastung.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/ScreenPlacement.h"
#include "report/ReportWindow.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/LanguageSwitch.h"
#include "texts/TextStore.h"

namespace {

// Also the height of the message list at the bottom and, less 2 px, the width of the zoom bar, so
// a change here moves all three.
constexpr int kToolbarHeight = 50;
constexpr int kAccordionWidth = 350;
constexpr int kLogoWidth = 109;
constexpr int kLogoHeight = 48;
constexpr int kTabHeaderHeight = 26;
constexpr int kOffScreenTop = -10000;
constexpr int kSceneTab = 2;
// The limits between which FormResize keeps the 3D scale, however often the window is resized.
constexpr float kSceneScaleMin = 0.5f;
constexpr float kSceneScaleMax = 3.0f;

// Decides whether the icon, the logo and the branded toolbar pictures are set; for any other value
// those steps are skipped and the controls keep what they have.
bool brandWithGlyphs(int firmaNom) {
    return firmaNom == 1 || firmaNom == 2;
}

// The box for a style the picture pack does not hold, in a language index's language (German for
// an index outside 0 to 3), with the style's name in place of %1.
std::string unknownStyleMessage(int32_t languageIndex, const std::string& style) {
    Language language = Language::German;
    languageFromIndex(languageIndex, language);
    std::string text;
    for (const TextRow& row : addedInterfaceTextRows())
        if (std::string_view(row.key) == "msgUnknownStyle") text = rowText(row, language);
    // Only the first %1 is replaced. A text without one is returned as it is, and so is the empty
    // text left when no row has the key.
    const auto at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, style);
    return text;
}

} // namespace

// Knows two keys; any other gives an empty string. The title code appends the result unchecked, so
// an unknown key there would leave a gap in the title and not fail.
std::string GetVersionInfoValue(const std::string& key) {
    if (key == "FileVersion") return QORVANE_VERSION;
    if (key == "Comments") return QORVANE_BUILD;
    return {};
}

// Members are initialised in the order the class declares them, not in the order of this list. A
// parent such as Panel_SpBtn therefore has to be declared before the controls that are handed its
// address. The callback given to fileCommands_ captures this window, so it must not be called once
// the window is gone.
TForm00_Haupt::TForm00_Haupt(App& app)
    : ui::Form(app.ui(), windows::kMain.name), app_(app), Panel_SpBtn(add<ui::Panel>("Panel_SpBtn")),
      SpBtn_PrjNew(add<ui::SpeedButton>("SpBtn_PrjNew", &Panel_SpBtn)),
      SpBtn_PrjOpen(add<ui::SpeedButton>("SpBtn_PrjOpen", &Panel_SpBtn)),
      SpBtn_Save(add<ui::SpeedButton>("SpBtn_Save", &Panel_SpBtn)),
      SpBtn_SaveAs(add<ui::SpeedButton>("SpBtn_SaveAs", &Panel_SpBtn)),
      SpBtn_Konsolen(add<ui::SpeedButton>("SpBtn_Konsolen", &Panel_SpBtn)),
      SpBtn_Calc(add<ui::SpeedButton>("SpBtn_Calc", &Panel_SpBtn)),
      SpBtn_Print(add<ui::SpeedButton>("SpBtn_Print", &Panel_SpBtn)),
      SpBtn_FRTabelle(add<ui::SpeedButton>("SpBtn_FRTabelle", &Panel_SpBtn)),
      SpBtn_Doc(add<ui::SpeedButton>("SpBtn_Doc", &Panel_SpBtn)),
      SpBtn_Cad(add<ui::SpeedButton>("SpBtn_Cad", &Panel_SpBtn)),
      SpBtn_Option(add<ui::SpeedButton>("SpBtn_Option", &Panel_SpBtn)),
      SpBtn_Lng(add<ui::SpeedButton>("SpBtn_Lng", &Panel_SpBtn)),
      SpBtn_Update(add<ui::SpeedButton>("SpBtn_Update", &Panel_SpBtn)),
      SpBtn_Info(add<ui::SpeedButton>("SpBtn_Info", &Panel_SpBtn)),
      SpBtn_Help(add<ui::SpeedButton>("SpBtn_Help", &Panel_SpBtn)),
      SpBtn_WWW(add<ui::SpeedButton>("SpBtn_WWW", &Panel_SpBtn)),
      SpBtn_BerRegel(add<ui::SpeedButton>("SpBtn_BerRegel", &Panel_SpBtn)),
      SpBtn_Exit(add<ui::SpeedButton>("SpBtn_Exit", &Panel_SpBtn)),
      Image_Logo(add<ui::Image>("Image_Logo", &Panel_SpBtn)),
      Panel_Group(add<ui::CategoryPanelGroup>("Panel_Group")),
      Panel_Group_Blink_Aus(add<ui::Panel>("Panel_Group_Blink_Aus")),
      Panel_Meldung(add<ui::Panel>("Panel_Meldung")),
      LB_Feler_Meldungen(add<ui::ListBox>("LB_Feler_Meldungen", &Panel_Meldung)),
      PageControl1(add<ui::PageControl>("PageControl1")),
      TabSheet1(add<ui::TabSheet>("TabSheet1", &PageControl1)),
      ScrollBox1(add<ui::ScrollBox>("ScrollBox1", &TabSheet1)),
      Panel_Image(add<ui::Panel>("Panel_Image", &ScrollBox1)), Image1(add<ui::Image>("Image1", &Panel_Image)),
      Panel_Image_Blink_Aus(add<ui::Panel>("Panel_Image_Blink_Aus", &TabSheet1)),
      TabSheet2(add<ui::TabSheet>("TabSheet2", &PageControl1)),
      ScrollBox2(add<ui::ScrollBox>("ScrollBox2", &TabSheet2)),
      Panel_Image2(add<ui::Panel>("Panel_Image2", &ScrollBox2)),
      Image2(add<ui::Image>("Image2", &Panel_Image2)),
      TabSheet3(add<ui::TabSheet>("TabSheet3", &PageControl1)),
      GLSceneViewer1(add<ui::SceneViewer>("GLSceneViewer1", &TabSheet3)),
      Panel_Zoom(add<ui::Panel>("Panel_Zoom")), SpBtn_Einz(add<ui::SpeedButton>("SpBtn_Einz", &Panel_Zoom)),
      SpBtn_Drei(add<ui::SpeedButton>("SpBtn_Drei", &Panel_Zoom)),
      SpBtn_ZoomIn(add<ui::SpeedButton>("SpBtn_ZoomIn", &Panel_Zoom)),
      SpBtn_ZoomOut(add<ui::SpeedButton>("SpBtn_ZoomOut", &Panel_Zoom)),
      SpBtn_Dxf(add<ui::SpeedButton>("SpBtn_Dxf", &Panel_Zoom)), E_FocusAus(add<ui::Edit>("E_FocusAus")),
      PopupMenu_Print(add<ui::PopupMenu>("PopupMenu_Print")),
      Kurzform(add<ui::MenuItem>("Kurzform", &PopupMenu_Print)),
      Langform(add<ui::MenuItem>("Langform", &PopupMenu_Print)),
      PopupMenu_Konsolen(add<ui::PopupMenu>("PopupMenu_Konsolen")),
      KonsoleV0(add<ui::MenuItem>("KonsoleV0", &PopupMenu_Konsolen)),
      KonsoleV1(add<ui::MenuItem>("KonsoleV1", &PopupMenu_Konsolen)),
      KonsoleV2(add<ui::MenuItem>("KonsoleV2", &PopupMenu_Konsolen)),
      KonsoleV3(add<ui::MenuItem>("KonsoleV3", &PopupMenu_Konsolen)),
      PopupMenu_Lng(add<ui::PopupMenu>("PopupMenu_Lng")),
      Deutsch1(add<ui::MenuItem>("Deutsch1", &PopupMenu_Lng)),
      English1(add<ui::MenuItem>("English1", &PopupMenu_Lng)),
      Chinesisch1(add<ui::MenuItem>("Chinesisch1", &PopupMenu_Lng)),
      Franzosisch1(add<ui::MenuItem>("Franzosisch1", &PopupMenu_Lng)),
      PopupMenu_Cad(add<ui::PopupMenu>("PopupMenu_Cad")), Dxf1(add<ui::MenuItem>("Dxf1", &PopupMenu_Cad)),
      PopupMenu_Doc(add<ui::PopupMenu>("PopupMenu_Doc")), Pdf1(add<ui::MenuItem>("Pdf1", &PopupMenu_Doc)),
      Pdf2(add<ui::MenuItem>("Pdf2", &PopupMenu_Doc)), accordion_(app.accordion()),
      pages_(app.drawingPages()), fileCommands_(app, [this](bool on) { setNetworkCommandsEnabled(on); }) {
    // Building comes first, so that the wiring finds the accordion and the drawing pages already
    // attached to their controls.
    buildControls();
    wireEvents();
}

TForm00_Haupt::~TForm00_Haupt() = default;

void TForm00_Haupt::buildControls() {
    setCaption("Qorvane");
    setBounds(0, 0, 1280, 800);
    setMinimumSize(1024, 768);
    setKeyPreview(true);

    // Toolbar: the tool buttons side by side; the design-rule button stays hidden.
    int x = 4;
    // Each placed button takes 46 px and a gap of 2 px, so the lefts run 4, 52, 100 and so on. The
    // order of this list is the order on the screen.
    for (ui::SpeedButton* b :
         {&SpBtn_PrjNew, &SpBtn_PrjOpen, &SpBtn_Save, &SpBtn_SaveAs, &SpBtn_Konsolen, &SpBtn_Calc,
          &SpBtn_Print, &SpBtn_FRTabelle, &SpBtn_Doc, &SpBtn_Cad, &SpBtn_Option, &SpBtn_Lng, &SpBtn_Update,
          &SpBtn_Info, &SpBtn_Help, &SpBtn_WWW, &SpBtn_BerRegel, &SpBtn_Exit}) {
        // The hidden button skips the step of x below, so it leaves no hole between its
        // neighbours.
        if (b == &SpBtn_BerRegel) {
            b->setBounds(0, 2, 46, 46);
            b->hide();
            continue;
        }
        b->setBounds(x, 2, 46, 46);
        x += 48;
    }
    // After the 17 placed buttons x is 4 + 17 * 48 = 820. Exit moves from 772 to 844 and so stands
    // apart from the other buttons.
    SpBtn_Exit.setLeft(x + 24);
    SpBtn_FRTabelle.setGlyph("06_table_QOR"); // its own picture, for every brand

    accordion_.Build(*this, Panel_Group, Panel_Group_Blink_Aus);
    // The drawing pages keep pointers to these controls and use them without a null check, so this
    // has to run before any refresh, canvas sizing or page measurement.
    pages_.Build({Panel_SpBtn, Panel_Group, PageControl1, Panel_Image, Image1, Panel_Image2, Image2});
    Panel_Group_Blink_Aus.setColor(ui::rgb(255, 255, 255));

    LB_Feler_Meldungen.setFont(ui::Font{"", 0, true, false, false, ui::rgb(255, 0, 0)});
    TabSheet1.setCaption("2D");
    TabSheet3.setCaption("3D");
    Panel_Image.setColor(ui::rgb(255, 255, 255));
    Panel_Image_Blink_Aus.setColor(ui::rgb(255, 255, 255));
    Panel_Image_Blink_Aus.hide();
    Panel_Image2.setColor(ui::rgb(255, 255, 255));
    GLSceneViewer1.setSceneScale(1);

    int y = 4;
    for (ui::SpeedButton* b : {&SpBtn_Einz, &SpBtn_Drei, &SpBtn_ZoomIn, &SpBtn_ZoomOut, &SpBtn_Dxf}) {
        b->setBounds(2, y, 44, 44);
        y += 48;
    }
    SpBtn_Drei.setGroupIndex(1);
    SpBtn_Einz.setGroupIndex(1);
    SpBtn_Drei.setDown(true);

    // A hidden edit of 1 x 1 px that serves as a place to put the focus: expandInputPanel,
    // SwitchLanguage and FocusMainWindow move it here to take it off the input being edited.
    E_FocusAus.setBounds(0, 0, 1, 1);
    E_FocusAus.hide();

    // No results exist yet, so there is nothing to report; SetReportItemsEnabled is the step that
    // turns both items on.
    Kurzform.setEnabled(false);
    Langform.setEnabled(false);
    // Without the start-up flag the canvases and the logo get no bounds here;
    // ArrangeMainWindowLayout gives them theirs later.
    placeControls(false, 0);
}

void TForm00_Haupt::wireEvents() {
    OnShow = [this](ui::Control&) { FormShow(); };
    OnResize = [this](ui::Control&) { FormResize(); };
    OnKeyPress = [this](ui::Control&, char32_t& key) { FormKeyPress(key); };
    accordion_.WhenExpanded(1, [this] { CategoryPanel1Expand(); });
    accordion_.WhenExpanded(2, [this] { CategoryPanel2Expand(); });
    accordion_.WhenExpanded(3, [this] { CategoryPanel3Expand(); });
    accordion_.WhenExpanded(4, [this] { CategoryPanel4Expand(); });
    accordion_.WhenExpanded(5, [this] { CategoryPanel5Expand(); });
    accordion_.WhenExpanded(6, [this] { CategoryPanel6Expand(); });
    accordion_.WhenExpanded(7, [this] { CategoryPanel7Expand(); });
    accordion_.WhenExpanded(8, [this] { CategoryPanel8Expand(); }); // expanding the results panel calculates
    accordion_.WhenExpanded(9, [this] { CategoryPanel9Expand(); });
    accordion_.WhenExpanded(10, [this] { CategoryPanel10Expand(); });
    SpBtn_Calc.OnClick = [this](ui::Control&) { SpBtn_CalcClick(); };
    SpBtn_FRTabelle.OnClick = [this](ui::Control&) { SpBtn_FRTabelleClick(); };
    accordion_.WhenCollapsed(7, [this] { CategoryPanel7Collapse(); });
    PageControl1.OnChange = [this](ui::Control&) { PageControl1Change(); };
    SpBtn_Lng.OnClick = [this](ui::Control&) { SpBtn_LngClick(); };
    SpBtn_Info.OnClick = [this](ui::Control&) { SpBtn_InfoClick(); };
    SpBtn_Dxf.OnClick = [this](ui::Control&) { SpBtn_DxfClick(); };
    SpBtn_Option.OnClick = [this](ui::Control&) { SpBtn_OptionClick(); };
    SpBtn_BerRegel.OnClick = [this](ui::Control&) { SpBtn_BerRegelClick(); };
    SpBtn_Print.OnClick = [this](ui::Control&) { SpBtn_PrintClick(); };
    Langform.OnClick = [this](ui::Control&) { LangformClick(); };
    Kurzform.OnClick = [this](ui::Control&) { KurzformClick(); };
    // F2 and F3: the actions of the two report items.
    app_.ui().OnFunctionKey = [this](int number) {
        // The report actions belong to the main window: not while another window is modal.
        if (app_.window<TForm_FR>().isModal()) return false;
        // F2 runs the short form and F3 the long one; false for another number marks the key as
        // not handled. The click handlers check for themselves that their menu item is enabled,
        // since a key press reaches them without going through the menu.
        if (number == 2)
            KurzformClick();
        else if (number == 3)
            LangformClick();
        else
            return false;
        return true;
    };
    wireFileButtons();
    wireCommandEvents();
    wireBracketVariantEvents();
    // The language menu's items: a flag and the language's name, the same in every language.
    Deutsch1.setCaption("   Deutsch");
    English1.setCaption("   English");
    Chinesisch1.setCaption("   Chinese");
    Franzosisch1.setCaption("   French");
    Deutsch1.OnClick = [this](ui::Control&) { Deutsch1Click(); };
    English1.OnClick = [this](ui::Control&) { English1Click(); };
    Chinesisch1.OnClick = [this](ui::Control&) { Chinesisch1Click(); };
    Franzosisch1.OnClick = [this](ui::Control&) { Franzosisch1Click(); };
}

void TForm00_Haupt::wireFileButtons() {
    // The file buttons run what the storage binds; the exit button closes the window until then.
    SpBtn_PrjNew.OnClick = [this](ui::Control&) { SpBtn_PrjNewClick(); };
    SpBtn_PrjOpen.OnClick = [this](ui::Control&) { SpBtn_PrjOpenClick(); };
    SpBtn_Save.OnClick = [this](ui::Control&) { SpBtn_SaveClick(); };
    SpBtn_SaveAs.OnClick = [this](ui::Control&) { SpBtn_SaveAsClick(); };
    SpBtn_Exit.OnClick = [this](ui::Control&) { SpBtn_ExitClick(); };
    fileCommands_.Bind(FileCommands::Command::Exit, [this] { close(); });
}

void TForm00_Haupt::SpBtn_PrjNewClick() {
    fileCommands_.Run(FileCommands::Command::New);
}
void TForm00_Haupt::SpBtn_PrjOpenClick() {
    fileCommands_.Run(FileCommands::Command::Open);
}
void TForm00_Haupt::SpBtn_SaveClick() {
    fileCommands_.Run(FileCommands::Command::Save);
}
void TForm00_Haupt::SpBtn_SaveAsClick() {
    fileCommands_.Run(FileCommands::Command::SaveAs);
}
void TForm00_Haupt::SpBtn_ExitClick() {
    fileCommands_.Run(FileCommands::Command::Exit);
}

PanelServices& TForm00_Haupt::panelServices() {
    return app_.panelContext().services();
}

// ---- Number entry ----------------------------------------------------------------------------

int32_t TForm00_Haupt::FilterNumericKey(const std::string& key, const std::string& text) {
    const std::u32string k = ui::toU32(key);
    // Gives 1 for a key to drop and 0 for a key to keep. Only a single character is tested,
    // against the text entered so far; an empty key or one of several characters, such as "ab",
    // gives 0.
    return (k.size() == 1 && !ui::numericKeyAccepted(k[0], text)) ? 1 : 0;
}

// The decimal separator is asked for at each call and not kept, so a changed separator counts from
// the next entry on.
std::string TForm00_Haupt::NormaliseNumericText(const std::string& text) {
    return ui::normaliseNumericText(text, app_.ui().decimalSeparator());
}

// ---- Start-up ---------------------------------------------------------------------------------

void TForm00_Haupt::FormCreate() {
    Document& m = app_.model();
    app_.ui().OnRightButtonUp = [this] { HandleApplicationMessage(); };
    // Ctrl with U, O, L or R flips the minimum edge override of C11, C12, C21 or C22 in that
    // order. True marks the letter as handled; other letters get false.
    app_.ui().OnCtrlShortcut = [this](char letter) {
        switch (letter) {
        case 'U':
            Action_RbuExecute();
            return true;
        case 'O':
            Action_RboExecute();
            return true;
        case 'L':
            Action_RblExecute();
            return true;
        case 'R':
            Action_RbrExecute();
            return true;
        default:
            return false;
        }
    };
    m.geometry.sceneScale3D = 1.0f;
    // Kept apart from the settings, because the language read from the file is put back below with
    // the other values, while the message about an unknown style still needs it.
    int32_t styleLanguage = app_.settings().languageIndex;
    try {
        if (std::filesystem::exists(settingsFilePath(app_.programFolder()))) {
            // The read overwrites the settings as a whole. The copy brings the earlier values back
            // afterwards, and then only the style's number and name are set again from the file.
            const ProgramSettings before = app_.settings();
            app_.settingsFile().ReadSettingsFile();
            // only the style is taken at creation; the show handler reads the whole file
            const int32_t skinNumber = app_.settings().skinNumber;
            const std::string skinName = app_.settings().skinName;
            styleLanguage = app_.settings().languageIndex;
            app_.settings() = before;
            app_.settings().skinNumber = skinNumber;
            app_.settings().skinName = skinName;
        } else {
            // On a first start the defaults are written and read back, and here all the values
            // read stay in force. FormShow then finds the file just written and runs the project
            // set-up, which it leaves out when no file could be created.
            app_.settingsFile().WriteDefaultSettingsFile();
            app_.settingsFile().ReadSettingsFile();
            styleLanguage = app_.settings().languageIndex;
        }
    } catch (const std::exception&) {
        // the creation goes on with the values in the model
    }
    try {
        host().applyStyle(app_.settings().skinName);
    } catch (const std::exception&) {
        // told in the language of the settings file: the language texts run only after this
        host().showException(unknownStyleMessage(styleLanguage, app_.settings().skinName));
    }
}

// Depends on firmaNom, so FormShow calls it only after it has tried to read the settings. It only
// loads the pictures; placeControls gives the logo its bounds in the start-up layout.
void TForm00_Haupt::LoadBrandIconAndLogo() {
    if (!brandWithGlyphs(app_.settings().firmaNom)) return;
    setIcon("Qorvane_Icon");
    Image_Logo.setPicture("Qorvane_Logo");
}

// The last argument counts as the project, so earlier ones are ignored. Without arguments the
// result is empty, and openCommandLineProject then does nothing.
std::string TForm00_Haupt::commandLineProject() const {
    const auto& args = app_.commandLine();
    return args.empty() ? std::string() : args.back();
}

// The order of the steps matters. The settings decide the brand and the language, the project
// set-up resets the model and creates the working database, and a project from the command line is
// opened after that, since the set-up would otherwise replace it with an empty one. The covers go
// and the drawing is refreshed at the very end, when the position to show is settled.
void TForm00_Haupt::FormShow() {
    Document& m = app_.model();
    AppServices& s = app_.services();
    // 1. the splash window is shown once this handler has returned; nothing waits for it
    host().post([this] { app_.window<TForm_VideoLaden>().show(); });
    // 2.-4.
    AppInitialStateControls initial(app_);
    // Done even when no settings file exists, so that the later steps always find a model set up.
    // With a file, runProjectSetUp repeats this after the language has been applied.
    InitialiseProjectData(m, &initial);
    capacityTableMode_ = false;
    ResetViewLayout(drawingState_);
    // Tested before the read, so a file that exists but fails to read still leads to the project
    // set-up, with the settings as they then stand.
    const bool settingsExisted = std::filesystem::exists(settingsFilePath(app_.programFolder()));
    try {
        app_.settingsFile().ReadSettingsFile();
    } catch (const std::exception&) {
    }
    LoadBrandIconAndLogo();
    // 5.-7. only with a settings file the program could write
    if (settingsExisted) {
        applyStartupLanguage(app_);
        try {
            runProjectSetUp();
        } catch (const std::exception& e) {
            host().messageBox(e.what(), "Qorvane", ui::MessageIcon::Error, ui::mbOk);
            // What is left after a failed set-up decides: with a working database panel 1 is
            // opened for the user to go on, without one the project path is cleared and the
            // settings are written again. The start-up continues in both cases.
            if (s.storage->WorkingDatabaseExists()) {
                accordion_.Expand(1);
            } else {
                app_.session().projectFilePath.clear();
                ui::runGuarded(host(), [&] { app_.settingsFile().WriteSettingsFile(); });
            }
        }
    }
    // 8. the last position of the project opened
    s.storage->SelectLastPosition();
    // 9. a failing check is told; the start-up goes on either way
    runUpdateCheck();
    // 10. a project named on the command line
    openCommandLineProject();
    // 11. covers and progress window off
    accordion_.ShowCover(false);
    app_.window<TFormProgressBar>().End();
    // Resizes before this point skipped their redraw, because the position was not set up yet; the
    // refresh that follows makes up for all of them at once.
    startedUp_ = true;
    RefreshDrawing();
}

// Failures of the database steps and of the docking pass through to FormShow, which tells them and
// decides how to go on. Only a settings file that cannot be written is dealt with here, since the
// steps after it can do without it.
void TForm00_Haupt::runProjectSetUp() {
    Document& m = app_.model();
    AppServices& s = app_.services();
    // 1. hints of the main tool buttons follow the setting
    app_.window<TFormOptions>().ApplyHintSetting();
    // 2. the project's initial state and the window layout
    AppInitialStateControls initial(app_);
    InitialiseProjectData(m, &initial);
    capacityTableMode_ = false;
    ResetViewLayout(drawingState_);
    ArrangeMainWindowLayout();
    // 3. the standard project folder, no project file yet
    app_.settings().projectFolder = app_.programFolder() + "Projects/";
    app_.session().projectFilePath.clear();
    try {
        app_.settingsFile().WriteSettingsFile();
    } catch (const std::exception& e) {
        // a settings file that cannot be written (read-only) costs the stored choices, not the start
        host().messageBox(e.what(), "Qorvane", ui::MessageIcon::Warning, ui::mbOk);
    }
    // 4. a new working database with the project data row
    s.storage->CreateWorkingDatabase();
    s.storage->InsertStartupRow(StartupRow::ProjectData);
    // 5. each panel docks, then the rows that take its defaults are written; the views each dock
    //    asks for are drawn once, by the refresh that ends the start-up
    dockingAtStartUp_ = true;
    // The flag has to fall on both ways out. While it is set, the channel refresh only derives the
    // inputs, so a flag left set after a failed docking would keep checks and channel drawing off
    // for the rest of the session. The exception itself is passed on to FormShow.
    try {
        app_.dockInputPanels();
    } catch (...) {
        dockingAtStartUp_ = false;
        throw;
    }
    dockingAtStartUp_ = false;
    // 6. the working database closed until a project is opened
    s.storage->CloseConnection();
}

// Ends early without an update source, without a connection or when firmaNom is not 1. A failed
// version read and an exception both end in the update window's failure message, so neither stops
// the start-up.
void TForm00_Haupt::runUpdateCheck() {
    AppServices& s = app_.services();
    if (!s.updateSource) return;
    try {
        if (!s.updateWindow->ConnectivityTest()) return;
        if (app_.settings().firmaNom != 1) return;
        ServerVersion read;
        std::string failure;
        if (!s.updateSource->ReadServerVersion(read, failure)) {
            s.updateWindow->ShowCheckFailure(failure);
            return;
        }
        // Only a higher build on the server is offered: own build 120 against 121 shows the
        // update, while 121 against 121, or a newer own build, shows nothing.
        if (read.ownBuild < read.serverBuild)
            s.updateWindow->ShowUpdate(read.version, read.serverBuild, read.ownBuild);
    } catch (const std::exception& e) {
        s.updateWindow->ShowCheckFailure(e.what());
    }
}

void TForm00_Haupt::openCommandLineProject() {
    const std::string path = commandLineProject();
    if (path.empty()) return;
    // The stored title ends with the separator and holds no path; the path goes into the caption
    // alone. The stored title can so be reused when another file is named.
    app_.session().windowTitle =
        app_.session().titlePrefix + GetVersionInfoValue("FileVersion") + app_.session().titleFileSeparator;
    setCaption(app_.session().windowTitle + path);
    // Covers the 2D page and the accordion while the project loads, so the states in between are
    // not seen.
    Panel_Image_Blink_Aus.show();
    accordion_.ShowCover(true);
    try {
        // the storage runs the loaded position's bracket variant handler as the Open command does
        app_.services().storage->OpenProjectFile(path);
    } catch (const std::exception& e) {
        host().showException(e.what());
    }
    // Reached after a failed load as well, since the handler above has dealt with the exception; a
    // return from there would leave the page and the accordion covered.
    Panel_Image_Blink_Aus.hide();
    accordion_.ShowCover(false);
    accordion_.Expand(1);
}

// ---- Layout -----------------------------------------------------------------------------------

void TForm00_Haupt::ArrangeMainWindowLayout() {
    const ui::Rect screen = host().screenRect();
    const ui::EdgeRect bar = ui::taskBarRect(screen, host().workArea());
    app_.session().windowTitle =
        app_.session().titlePrefix + GetVersionInfoValue("FileVersion") + app_.session().titleFileSeparator;
    setCaption(app_.session().windowTitle);
    // beside a task bar along one edge by the rules of fitBesideTaskBar, else the work area
    setBounds(ui::fillBesideTaskBar(screen, host().workArea()));
    // a bar at the left or right edge is as high as the screen: the heights of a resize then
    placeControls(true, bar.height() >= screen.height ? 0 : bar.height());
    PageControl1.setActivePageIndex(0);
    TabSheet2.setTabVisible(false);
    TabSheet3.setTabVisible(true);
    applyGlyphs();
    // The size set above stays and only the position changes, so moving the laid-out window off
    // the visible screen needs no second placement of its controls.
    setTop(kOffScreenTop);
}

// Computes every position from the window's present width and height, so it can be run again at
// any time. `startup` adds the canvases, their pictures and the logo. The max calls keep sizes
// from going negative when the window is smaller than the fixed parts.
void TForm00_Haupt::placeControls(bool startup, int taskBarHeight) {
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Panel_Group), static_cast<ui::Control*>(&Panel_Group_Blink_Aus),
          static_cast<ui::Control*>(&Panel_Meldung), static_cast<ui::Control*>(&Panel_Zoom)})
        c->setCaption("");
    const int W = width();
    const int H = height();
    const int tb = kToolbarHeight;
    // the toolbar along the top, the message list along the bottom, the zoom bar at the right
    Panel_SpBtn.setBounds(0, 0, W, tb);
    const int messageHeight = tb;
    // Heights count in the client area: the accordion and the pages end above the message list.
    (void)taskBarHeight;
    // In a window of 1280 x 800 this is 800 - 50 - 50 - 4 = 696. The accordion then runs from 52
    // to 748, and the message list starts at 750.
    const int accordionHeight = std::max(0, H - tb - messageHeight - 4);
    Panel_Group.setBounds(2, tb + 2, kAccordionWidth, accordionHeight);
    Panel_Group_Blink_Aus.setBounds(0, tb, kAccordionWidth, accordionHeight);
    Panel_Meldung.setBounds(0, std::max(0, H - messageHeight), W, messageHeight);
    LB_Feler_Meldungen.setBounds(0, 0, W, messageHeight);
    // At a width of 1280 this gives 1280 - 350 - 50 - 2 = 878. The pages run from 352 to 1230 and
    // the zoom bar takes the 48 px from 1232 to the right edge.
    const int pageWidth = std::max(0, W - kAccordionWidth - tb - 2);
    PageControl1.setBounds(kAccordionWidth + 2, tb - 2, pageWidth, accordionHeight + 4);
    const int zoomWidth = tb - 2;
    Panel_Zoom.setBounds(std::max(0, W - zoomWidth), tb + 4, zoomWidth, std::max(0, accordionHeight - 4));
    // the pages' scroll boxes fill them
    const ui::Rect page{0, 0, pageWidth, std::max(0, accordionHeight + 4 - kTabHeaderHeight)};
    // Sheets, scroll boxes, 3D viewer and cover share one rectangle: for a height of 800 it is 696
    // + 4 - 26 = 674 high, the page control less its tab header. canvasSizeOnPage reads the scroll
    // box's size, so these bounds have to be right before a refresh sizes a canvas.
    for (ui::TabSheet* t : {&TabSheet1, &TabSheet2, &TabSheet3})
        t->setBounds(page);
    ScrollBox1.setBounds(page);
    ScrollBox2.setBounds(page);
    GLSceneViewer1.setBounds(page);
    Panel_Image_Blink_Aus.setBounds(page);
    // Later layouts leave the canvases alone, because the drawing pages size them at each refresh;
    // a zoomed drawing may be larger than its page, and setting the page size here would cut it
    // down.
    if (startup) {
        Panel_Image.setBounds(2, 2, page.width, page.height);
        Panel_Image2.setBounds(2, 2, page.width, page.height);
        Image1.setBounds(0, 0, page.width, page.height);
        Image2.setBounds(0, 0, page.width, page.height);
        if (brandWithGlyphs(app_.settings().firmaNom))
            Image_Logo.setBounds(std::max(0, W - kLogoWidth - 4), 1, kLogoWidth, kLogoHeight);
    }
}

void TForm00_Haupt::applyGlyphs() {
    if (brandWithGlyphs(app_.settings().firmaNom)) {
        const std::pair<ui::SpeedButton*, const char*> glyphs[] = {
            {&SpBtn_PrjNew, "01_new_QOR"},    {&SpBtn_PrjOpen, "02_open_QOR"},
            {&SpBtn_Save, "03_save_QOR"},     {&SpBtn_Konsolen, "04_V0_konsole_QOR"},
            {&SpBtn_SaveAs, "04_saveas_QOR"}, {&SpBtn_Calc, "05_calculate_QOR"},
            {&SpBtn_Print, "06_print_QOR"},   {&SpBtn_Doc, "07_docs_QOR"},
            {&SpBtn_Cad, "08_cad_QOR"},       {&SpBtn_Option, "09_settings_QOR"},
            {&SpBtn_Update, "11_update_QOR"}, {&SpBtn_Info, "12_info_QOR"},
            {&SpBtn_Help, "13_help_QOR"},     {&SpBtn_WWW, "14_web_QOR"},
            {&SpBtn_Exit, "15_exitapp_QOR"},  {&SpBtn_BerRegel, "CEN_TS_BerRegel_QOR"}};
        for (const auto& [button, name] : glyphs)
            button->setGlyph(name);
        KonsoleV0.setEnabled(false);
        InvalidateResults();
        // An index without a flag gives null, and the language button then keeps the picture it
        // has.
        if (const char* flag = languageFlagBitmap(app_.settings().languageIndex)) SpBtn_Lng.setGlyph(flag);
    }
    // From here on the pictures are set for every brand, unlike those of the toolbar above.
    Deutsch1.setBitmap("DE_Flag24x24");
    English1.setBitmap("EN_Flag24x24");
    Chinesisch1.setBitmap("CH_Flag24x24");
    Franzosisch1.setBitmap("FR_Flag24x24");
    SpBtn_ZoomIn.setGlyph("zoomin");
    SpBtn_ZoomOut.setGlyph("zoomout");
    SpBtn_Dxf.setGlyph("dxf");
    SpBtn_Einz.setGlyph("expand");
    SpBtn_Drei.setGlyph("collapse");
}

void TForm00_Haupt::FormResize() {
    Document& m = app_.model();
    clientWidthAtResize = static_cast<float>(width());
    renewDrawingPicture();
    placeControls(false, 0);
    // Compares the width at the last FormPaint with the present one: a narrower window takes 0.04
    // off the 3D scale, any other resize adds 0.03, also when only the height changed. From 1.0 a
    // narrower window gives 0.96; from 0.51 the result would be 0.47 and is held at 0.5.
    const float step = clientWidthAtPaint > clientWidthAtResize ? -0.04f : 0.03f;
    m.geometry.sceneScale3D = std::clamp(m.geometry.sceneScale3D + step, kSceneScaleMin, kSceneScaleMax);
    GLSceneViewer1.setSceneScale(m.geometry.sceneScale3D);
    // the drawing follows the new size once the start-up has set the position up
    if (startedUp_) RefreshDrawing();
    // Has to come last: it stores the present width as the one the next resize compares with.
    // Stored earlier, it would make both widths equal, and the scale could only grow.
    FormPaint();
}

// Fits the picture of the canvas in use to its panel again: Image1 without a bracket, Image2 with
// one. The other picture is left as it is.
void TForm00_Haupt::renewDrawingPicture() {
    ui::Image& image = app_.model().input.bracketVariant == 0 ? Image1 : Image2;
    const ui::Control* panel = image.parent();
    if (panel) image.setBounds(0, 0, panel->width(), panel->height());
}

void TForm00_Haupt::FormPaint() {
    clientWidthAtPaint = static_cast<float>(width());
}

// ---- Accordion --------------------------------------------------------------------------------

void TForm00_Haupt::InvalidateResults() {
    // The flag and the report items have to change together, because runReportCommand looks only
    // at the menu item and not at this flag.
    app_.model().design.results.hasValidResults = 0;
    DisableReportItems();
}

void TForm00_Haupt::DisableReportItems() {
    Langform.setEnabled(false);
    Kurzform.setEnabled(false);
}

void TForm00_Haupt::CategoryPanel1Expand() {
    const bool bracket = app_.model().input.bracketVariant != 0;
    if (!accordion_.Collapsed(1)) {
        accordion_.CollapseAllBut(1);
        accordion_.Restack(bracket);
    }
    // The results are dropped as soon as the panel opens, before anything has been changed in it.
    InvalidateResults();
    RefreshChannelViews();
    app_.services().storage->FocusPositionTree();
}

void TForm00_Haupt::CategoryPanel2Expand() {
    expandInputPanel(2);
}
void TForm00_Haupt::CategoryPanel3Expand() {
    expandInputPanel(3);
}
void TForm00_Haupt::CategoryPanel4Expand() {
    expandInputPanel(4);
}
void TForm00_Haupt::CategoryPanel5Expand() {
    expandInputPanel(5);
}
void TForm00_Haupt::CategoryPanel6Expand() {
    expandInputPanel(6);
}
void TForm00_Haupt::CategoryPanel7Expand() {
    expandInputPanel(7);
}
void TForm00_Haupt::CategoryPanel9Expand() {
    expandInputPanel(9);
}
void TForm00_Haupt::CategoryPanel10Expand() {
    expandInputPanel(10);
}

// The shared step behind panels 2 to 7, 9 and 10. It closes the other panels, drops the results,
// redraws where panel `n` calls for it and finally takes the focus off the open input.
void TForm00_Haupt::expandInputPanel(int n) {
    Document& m = app_.model();
    const bool bracket = m.input.bracketVariant != 0;
    if (!accordion_.Collapsed(n)) accordion_.CollapseAllBut(n);
    // the Return key-up the original injects here is dropped: the focus move below commits an
    // open edit through its exit handler
    InvalidateResults();
    setKeyPreview(true);
    // Panels 9 and 10 call for a redraw only with a bracket, the others in either case: panel 3
    // without a bracket gives true, panel 9 without one gives false.
    const bool refresh = (n != 9 && n != 10) || bracket;
    if (refresh) {
        // The channel refresh derives and checks the inputs first; the bracket analysis then runs
        // on the model it leaves.
        RefreshChannelViews();
        if (bracket) RefreshBracketViews();
    }
    E_FocusAus.setFocus();
}

void TForm00_Haupt::CategoryPanel7Collapse() {
    app_.window<TForm07_Belastung>().SelectCurrentLoadRow();
}

void TForm00_Haupt::PageControl1Change() {
    ShowZoomBarForPage();
    RefreshDrawing();
}

// The 3D page is shown without the zoom bar. On the way back to another page the layout is run
// again, so the bar returns at the place that fits the present window size.
void TForm00_Haupt::ShowZoomBarForPage() {
    if (PageControl1.activePageIndex() == kSceneTab) {
        Panel_Zoom.hide();
    } else {
        Panel_Zoom.show();
        placeControls(false, 0);
    }
}

// Makes Return move on to the next control. The key is set to 0 so that the focused control does
// not act on it too, and with every panel collapsed panel 1 is opened first, so that there is an
// input to move to. Other keys pass through unchanged.
void TForm00_Haupt::FormKeyPress(char32_t& key) {
    if (key != ui::keyReturn) return;
    key = 0;
    if (accordion_.AllCollapsed()) accordion_.Expand(1);
    selectNext(true);
}

// Flips between 0 and 1, which works only as long as the field holds one of the two: a 2 would
// become -1. This and the three handlers below do not redraw, so the new value shows with the next
// refresh.
void TForm00_Haupt::Action_RbuExecute() {
    app_.model().input.edgeC11MinOverrideEnabled = 1 - app_.model().input.edgeC11MinOverrideEnabled;
}
void TForm00_Haupt::Action_RboExecute() {
    app_.model().input.edgeC12MinOverrideEnabled = 1 - app_.model().input.edgeC12MinOverrideEnabled;
}
void TForm00_Haupt::Action_RblExecute() {
    app_.model().input.edgeC21MinOverrideEnabled = 1 - app_.model().input.edgeC21MinOverrideEnabled;
}
void TForm00_Haupt::Action_RbrExecute() {
    app_.model().input.edgeC22MinOverrideEnabled = 1 - app_.model().input.edgeC22MinOverrideEnabled;
}

void TForm00_Haupt::HandleApplicationMessage() {
    // Reset before the redraw, because the channel refresh reads the view mode from drawingState_.
    drawingState_.viewMode = 0;
    RefreshDrawing();
}

// ---- Input checks -----------------------------------------------------------------------------

void TForm00_Haupt::RunInputChecks() {
    // Checks and shows without drawing anything. The bracket refresh calls this through its hooks
    // while the analysis runs, so a redraw from here would start a refresh inside a refresh.
    ShowInputFindings(RunChecks(app_.model()));
}

std::string FindingText(const TextStore& texts, const InputFinding& finding) {
    return texts.text(kMainWindow, InputMessageTextId(finding.message), finding.slot);
}

void TForm00_Haupt::ShowInputFindings(const InputFindings& findings) {
    // Counts every showing, also one without findings. The list and the marks below are replaced
    // as a whole, so an empty set of findings empties the message list.
    ++inputFindingsShown_;
    LB_Feler_Meldungen.clearItems();
    for (const InputFinding& finding : findings)
        LB_Feler_Meldungen.addItem(FindingText(app_.texts(), finding));
    markFindingControls(findings);
}

void TForm00_Haupt::markFindingControls(const InputFindings& findings) {
    InputMarks marks; // an error's colour over a warning's on the same input
    for (const InputFinding& finding : findings) {
        // A finding that names no input appears in the message list only.
        if (!finding.input) continue;
        const ui::Color color =
            finding.severity == FindingSeverity::Error ? kFindingErrorColor : kFindingWarningColor;
        // The first finding of an input sets its colour and only an error may replace it: a
        // warning followed by an error ends as an error, and an error followed by a warning stays
        // one.
        auto [it, added] = marks.emplace(*finding.input, color);
        if (!added && color == kFindingErrorColor) it->second = color;
    }
    MarkInputsOnWindows(app_, marks);
}

// ---- Toolbar ----------------------------------------------------------------------------------

void TForm00_Haupt::PopupAtButton(ui::PopupMenu& menu, ui::SpeedButton& button) {
    // The button's position counts within the toolbar, which starts at the window's top left
    // corner, so adding the window's position is enough. With the window at (100, 50) and the
    // language button at (532, 2), the menu opens at x = 100 + 532 + 8 = 640 and y = 50 + 2 + 50 +
    // 20 = 122.
    menu.popup(left() + button.left() + 8, top() + button.top() + Panel_SpBtn.height() + 20);
}

void TForm00_Haupt::SpBtn_LngClick() {
    PopupAtButton(PopupMenu_Lng, SpBtn_Lng);
}

// The open edit is committed first, so a value still being typed reaches the model while the old
// language's texts are in place. The four language handlers differ only in the index: 0 German, 1
// English, 2 Chinese, 3 French.
void TForm00_Haupt::Deutsch1Click() {
    CommitOpenEdit();
    SwitchLanguage(0);
}
void TForm00_Haupt::English1Click() {
    CommitOpenEdit();
    SwitchLanguage(1);
}
void TForm00_Haupt::Chinesisch1Click() {
    CommitOpenEdit();
    SwitchLanguage(2);
}
void TForm00_Haupt::Franzosisch1Click() {
    CommitOpenEdit();
    SwitchLanguage(3);
}

void TForm00_Haupt::SwitchLanguage(int languageIndex) {
    AppLanguageSteps steps(app_);
    // Lives to the end of the function and so spans the whole switch and the focus move after it;
    // a narrower scope would end it too early.
    const ShowingDocument showing(app_.model());
    switchLanguage(languageIndex,
                   {app_.settings().languageIndex, app_.session().windowTitle, app_.settings().firmaNom},
                   app_.model().input, app_.texts(), steps);
    E_FocusAus.setFocus();
}

void TForm00_Haupt::SpBtn_InfoClick() {
    app_.window<TFormUber>().showModal();
}

void TForm00_Haupt::SpBtn_OptionClick() {
    app_.window<TFormOptions>().showModal();
}

// ResetProfile runs this handler too, so it serves without a press of the hidden button. The
// profile is settled first, because the anchor count, the spacing and the sliding range below are
// all taken for profileIndex; computed earlier they would belong to the profile just left.
void TForm00_Haupt::SpBtn_BerRegelClick() {
    Document& m = app_.model();
    PanelServices& c = panelServices();
    auto& channel = app_.window<TForm02_SchieneSchraube>();
    // 1. the profile list of the new rule
    FillChannelProfileList(m, c, m.input.profileIndex);
    // 2. profile 7, where the list offers it (a placeholder item is no profile)
    constexpr int kResetProfile = 7;
    // The model takes the profile only when the list could show it, so the selected item and
    // profileIndex stay in step.
    if (channel.ShowOfferedProfile(kResetProfile)) m.input.profileIndex = kResetProfile;
    // else the profile in hand, or where the new list does not offer it, the nearest it offers
    else if (const int offered = channel.OfferedProfileItem(m.input.profileIndex);
             offered != m.input.profileIndex && channel.ShowOfferedProfile(offered))
        m.input.profileIndex = offered;
    // the windows show the values of the profile taken up
    ShowProfileInHand(c, m);
    // 3. the results are invalid
    InvalidateResults();
    accordion_.Collapse(8);
    // 4. the concrete class again under the new rule
    DeriveConcreteClass(m, c, 0);
    m.input.profilesToEvaluate = 1;
    // 5. a chosen bolt within the profile's sizes
    if (m.input.choices.boltItem != 0) LimitBoltDiameterToProfile(m, c);
    // 6. the anchors for the channel length, spaced evenly
    SetAnchorCountsForLength(m.input);
    // Read only now, since the steps above may have changed the profile index and have just set
    // the anchor counts.
    const auto p = static_cast<size_t>(m.input.profileIndex);
    const int32_t anchors = m.input.anchorCountPerProfile[p];
    channel.ShowAnchorCount();
    // The length between the two end distances is shared by one gap fewer than there are anchors:
    // a length of 300 with end distances of 25 and 3 anchors gives (300 - 50) / 2 = 125. With a
    // single anchor there is no gap, the division would be by zero, and the stored spacing is left
    // alone.
    if (anchors > 1)
        m.derived.anchorSpacingPerProfile[p] =
            (m.input.channelLength - 2 * m.catalog.profileTable[p][ProfileColumn::AnchorEndDistance]) /
            static_cast<float>(anchors - 1);
    // 7. the sliding range of the profile taken up, then the channel views
    ComputeLoadSlidingRange(m, c, m.input.profileIndex, 1);
    RefreshChannelViews();
}

bool TForm00_Haupt::LongitudinalLoadTest() {
    const Document& m = app_.model();
    // Either option admits loads along the channel, so the loads need no look. True means that the
    // report may go on.
    if (m.input.doubleSerratedBolts == 1 || m.input.z4122ChannelEnabled == 1) return true;
    // Loads are counted from 1 and slot 0 is not read. The clamp keeps a wrong count inside the
    // range: -2 reads nothing, and 60 reads the first 50.
    const int32_t loads = std::clamp(m.input.loadCount, 0, 50);
    bool along = false;
    // Any value other than exactly 0 counts, whatever its sign or size: loads of 0, -0.5 and 0
    // make `along` true.
    for (int32_t j = 1; j <= loads; ++j)
        along = along || m.input.loadVxEd[static_cast<size_t>(j)] != 0;
    if (!along) return true;
    host().messageBox(app_.texts().text(kMainWindow, "msgLongitudinalLoadNeedsOption"), "Qorvane",
                      ui::MessageIcon::Warning, ui::mbOk);
    return false;
}

void TForm00_Haupt::SpBtn_PrintClick() {
    if (LongitudinalLoadTest()) PopupAtButton(PopupMenu_Print, SpBtn_Print);
}

namespace {

// The common path of both report items and of F2 and F3. Capacity-table mode is cleared first,
// even when the item turns out to be disabled and no report follows.
void runReportCommand(App& app, ui::MenuItem& item, int32_t form, TForm00_Haupt& main) {
    main.ClearCapacityTableMode();
    // Disabled until the results window has been confirmed since the last change.
    if (!item.enabled()) return;
    // The print button makes the same test before it opens its menu; it is repeated here because
    // the function keys arrive without passing that button.
    if (!main.LongitudinalLoadTest()) return;
    TForm_FR& report = app.window<TForm_FR>();
    // Both fields are set before the window is shown, so a value from an earlier report cannot
    // carry over. The form is 0 for the long report and 1 for the short one.
    report.reportForm = form;
    report.reportTableMode = 0;
    showReportWindow(app, report);
}

} // namespace

void TForm00_Haupt::LangformClick() {
    runReportCommand(app_, Langform, 0, *this);
}

void TForm00_Haupt::KurzformClick() {
    runReportCommand(app_, Kurzform, 1, *this);
}

// ---- Named steps for the other parts of the program ------------------------------------------

int TForm00_Haupt::ToolbarWidth() const {
    return Panel_SpBtn.width();
}
int TForm00_Haupt::ToolbarHeight() const {
    return Panel_SpBtn.height();
}
void TForm00_Haupt::ShowScene(scene::Scene* scene) {
    GLSceneViewer1.setScene(scene);
}
void TForm00_Haupt::ShowLanguageFlag(std::string_view bitmapName) {
    SpBtn_Lng.setGlyph(std::string(bitmapName));
}
void TForm00_Haupt::FocusMainWindow() {
    E_FocusAus.setFocus();
}
void TForm00_Haupt::SetReportItemsEnabled(bool on) {
    for (ui::MenuItem* item : {&Langform, &Kurzform})
        item->setEnabled(on);
}
void TForm00_Haupt::SetBracketVariantItemsEnabled(bool on) {
    // Disabled whatever `on` says; only the three items with a bracket follow it.
    KonsoleV0.setEnabled(false);
    for (ui::MenuItem* item : {&KonsoleV1, &KonsoleV2, &KonsoleV3})
        item->setEnabled(on);
}
void TForm00_Haupt::ShowDesignRule(int designRule) {
    // Changes the picture only, not the rule in the model; every value other than 0 shows the
    // second picture.
    SpBtn_BerRegel.setGlyph(designRule == 0 ? "CEN_TS_BerRegel_QOR" : "TR047_BerRegel_QOR");
}
void TForm00_Haupt::ShowBracketPage() {
    PageControl1.setActivePageIndex(1);
}
void TForm00_Haupt::ShowCovers(bool on) {
    Panel_Image_Blink_Aus.setVisible(on);
    accordion_.ShowCover(on);
}
// The table, design-rule, Einz and Drei buttons are not in the list, so their hint setting does
// not follow `on`.
void TForm00_Haupt::ShowButtonHints(bool on) {
    for (ui::SpeedButton* b :
         {&SpBtn_PrjOpen, &SpBtn_PrjNew, &SpBtn_Save, &SpBtn_SaveAs, &SpBtn_Calc, &SpBtn_Print, &SpBtn_Doc,
          &SpBtn_Cad, &SpBtn_Option, &SpBtn_Lng, &SpBtn_Update, &SpBtn_Info, &SpBtn_Help, &SpBtn_WWW,
          &SpBtn_Exit, &SpBtn_ZoomIn, &SpBtn_ZoomOut, &SpBtn_Dxf, &SpBtn_Konsolen})
        b->setShowHint(on);
}
// Goes through the menu items' own handlers, so a variant set by the program takes the same steps
// as one the user picks. Any value other than 1, 2 or 3 is taken as variant 0.
void TForm00_Haupt::ApplyBracketVariant(int variant) {
    switch (variant) {
    case 1:
        KonsoleV1Click();
        break;
    case 2:
        KonsoleV2Click();
        break;
    case 3:
        KonsoleV3Click();
        break;
    default:
        KonsoleV0Click();
        break;
    }
}
void TForm00_Haupt::ResetProfile() {
    SpBtn_BerRegelClick();
}
