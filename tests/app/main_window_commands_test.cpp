#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/DesktopUrlOpener.h"
#include "app/Form_00_Haupt.h"
#include "drawing/ChannelLayout.h"
#include "drawing/LabelHotSpots.h"
#include "model/Document.h"
#include "model/ZoomLimit.h"
#include "platform/ui/ScriptedHost.h"
#include "support/LocalUpdateServer.h"
#include "texts/LanguageRoutines.h"

using namespace testsupport;

namespace {

struct UrlLog : UrlOpener {
    std::vector<std::string> opened;
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

// The program started in a folder of its own, its update account on a local FTP server that holds
// the CAD archive and both approval documents; the web addresses are recorded, not opened.
struct CommandsApp {
    TempFolder folder{"commands_app"};
    TempFolder dxf{"commands_dxf"};
    TempFolder pdf{"commands_pdf"};
    ui::ScriptedHost host;
    std::unique_ptr<App> app;
    LocalUpdateServer server;
    UrlLog urls;
    std::string archive = patternBytes(300000, 7);
    std::string germanDocument = patternBytes(200000, 13);
    std::string englishDocument = patternBytes(100000, 17);

    CommandsApp() {
        fs::create_directories(folder.path() / "Projects");
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.str());
        app->start();
        host.runPosted();
        server.connect(*app, folder.str() + "/");
        app->services().urls = &urls;
        app->settings().dxfFolder = dxf.str() + "/";
        app->settings().pdfFolder = pdf.str() + "/";
        const fs::path root = server.folder().parent_path().parent_path(); // the server's "vel-dor"
        writeText(root / "CAD/VIRN-ETA-Querschnitte.zip", archive);
        writeText(root / "Documents/ETA-19-9386-de-2018-06-26.pdf", germanDocument);
        writeText(root / "Documents/ETA-19-9386-en-2018-06-26.pdf", englishDocument);
        host.messages.clear();
    }
    TForm00_Haupt& main() { return app->mainWindow(); }
    Document& model() { return app->model(); }
    ProgramSettings& settings() { return app->settings(); }
    void goOffline() { settings().updatePort = closedPort(); }
    static std::vector<std::string> filesIn(const TempFolder& f) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(f.path()))
            names.push_back(e.path().filename().string());
        return names;
    }
};

} // namespace

// ---- views and zoom ----

// The single-view button steps 1, 2, 3, 1 (with a bracket 1, 2, 1, 2), ends the zoom and shows the
// "arrow_right" glyph; the three-view button returns to view 0 and "expand".
TEST(MainWindowViewButtons, SingleViewCyclesAndThreeViewsReturn) {
    struct Case {
        int bracket;
        std::vector<int> modes;
    } cases[] = {{0, {1, 2, 3, 1}}, {1, {1, 2, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bracket);
        CommandsApp a;
        a.model().input.bracketVariant = c.bracket;
        a.main().drawingState().viewMode = 0;
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            a.main().drawingState().isZoomed = 1;
            a.main().get<ui::SpeedButton>("SpBtn_Einz").click();
            seen.push_back(a.main().drawingState().viewMode);
            EXPECT_EQ(a.main().drawingState().isZoomed, 0);
        }
        EXPECT_EQ(seen, c.modes);
        EXPECT_EQ(a.main().get<ui::SpeedButton>("SpBtn_Einz").glyph(), "arrow_right");
        a.main().drawingState().isZoomed = 1;
        a.main().get<ui::SpeedButton>("SpBtn_Drei").click();
        EXPECT_EQ(a.main().drawingState().viewMode, 0);
        EXPECT_EQ(a.main().drawingState().isZoomed, 0);
        EXPECT_EQ(a.main().get<ui::SpeedButton>("SpBtn_Einz").glyph(), "expand");
    }
}

// Zooming in three times and out once multiplies the fitted scale by 1.1^3 x 0.9, the drawing panel
// then is sized from the drawing; a view button fits the drawing to the window again.
TEST(MainWindowZoom, FactorsApplyAndAViewButtonFitsAgain) {
    CommandsApp a;
    a.main().get<ui::SpeedButton>("SpBtn_Drei").click();
    const float fitted = a.main().drawingState().viewScale;
    const int fittedWidth = a.main().get<ui::Panel>("Panel_Image").width();
    ASSERT_GT(fitted, 0.02f);
    for (int i = 0; i < 3; ++i)
        a.main().get<ui::SpeedButton>("SpBtn_ZoomIn").click();
    a.main().get<ui::SpeedButton>("SpBtn_ZoomOut").click();
    EXPECT_EQ(a.main().drawingState().isZoomed, 1);
    EXPECT_FLOAT_EQ(a.main().drawingState().viewScale, fitted * 1.1f * 1.1f * 1.1f * 0.9f);
    a.main().get<ui::SpeedButton>("SpBtn_Drei").click();
    EXPECT_FLOAT_EQ(a.main().drawingState().viewScale, fitted);
    EXPECT_EQ(a.main().get<ui::Panel>("Panel_Image").width(), fittedWidth);
}

// A step that would leave 0.02 px/mm or the largest zoomed panel (8192 px a side, 16 million
// pixels) changes nothing; just inside the upper bound the panel keeps both limits, in every view.
TEST(MainWindowZoom, StepsBeyondTheBoundsChangeNothing) {
    CommandsApp a;
    for (int mode = 0; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        const Document& m = a.model();
        DrawingState& v = a.main().drawingState();
        v.viewMode = mode;
        v.isZoomed = 1;
        v.viewScale = 0.021f; // 0.021 x 0.9 = 0.0189 < 0.02
        a.main().get<ui::SpeedButton>("SpBtn_ZoomOut").click();
        EXPECT_FLOAT_EQ(v.viewScale, 0.021f);

        const float top = drawing::MaxZoomedViewScale(m, v);
        ASSERT_GT(top, 0.1f);
        v.viewScale = top / 1.05f; // x 1.1 passes the bound
        a.main().get<ui::SpeedButton>("SpBtn_ZoomIn").click();
        EXPECT_FLOAT_EQ(v.viewScale, top / 1.05f);
        const double w = a.main().get<ui::Panel>("Panel_Image").width();
        const double h = a.main().get<ui::Panel>("Panel_Image").height();
        EXPECT_LE(w, 8192);
        EXPECT_LE(h, 8192);
        EXPECT_LE(w * h, kZoomedPanelMostPixels);
        v.viewScale = top * 0.999f;
        a.main().app().drawingPages().RefreshDrawing();
        const double w2 = a.main().get<ui::Panel>("Panel_Image").width();
        const double h2 = a.main().get<ui::Panel>("Panel_Image").height();
        // at the bound one of the limits is reached (within the rounding of a pixel)
        EXPECT_TRUE(w2 > 8150 || h2 > 8150 || w2 * h2 > 0.99 * kZoomedPanelMostPixels) << w2 << " x " << h2;
        EXPECT_LE(w2 * h2, kZoomedPanelMostPixels);
    }
}

// Dragging moves the pressed panel by the mouse's travel and keeps 40 px of it in its scroll box;
// the other drawing's panel stays; a move after the release moves nothing.
TEST(MainWindowDrag, ThePressedPanelFollowsTheMouse) {
    CommandsApp a;
    TForm00_Haupt& w = a.main();
    ui::Panel& bracketPanel = w.get<ui::Panel>("Panel_Image2");
    const ui::Control& box = *bracketPanel.parent();
    bracketPanel.setBounds(0, 0, 600, 400);
    const ui::Rect channelBefore = w.get<ui::Panel>("Panel_Image").bounds();

    bracketPanel.OnMouseDown(bracketPanel, ui::MouseButton::Left, {}, 10, 10);
    bracketPanel.OnMouseMove(bracketPanel, {}, 30, 25);
    EXPECT_EQ(bracketPanel.left(), 20);
    EXPECT_EQ(bracketPanel.top(), 15);
    bracketPanel.OnMouseMove(bracketPanel, {}, 100000, 100000);
    EXPECT_EQ(bracketPanel.left(), box.width() - 40);
    EXPECT_EQ(bracketPanel.top(), box.height() - 40);
    bracketPanel.OnMouseMove(bracketPanel, {}, -100000, -100000);
    EXPECT_EQ(bracketPanel.left(), 40 - 600);
    EXPECT_EQ(bracketPanel.top(), 40 - 400);
    bracketPanel.OnMouseUp(bracketPanel, ui::MouseButton::Left, {}, 0, 0);
    bracketPanel.OnMouseMove(bracketPanel, {}, 500, 500);
    EXPECT_EQ(bracketPanel.left(), 40 - 600);
    EXPECT_EQ(w.get<ui::Panel>("Panel_Image").bounds(), channelBefore);
}

// The wheel over the 3D view: from 1.0 twenty notches down reach 2.9999993 (float sums of 0.1) and
// stay; four notches up reach 0.6 and further steps up are taken back; half notches add up.
TEST(MainWindowWheel, NotchesStepTheSceneScaleWithinItsRange) {
    CommandsApp a;
    Document& m = a.model();
    TForm00_Haupt& w = a.main();
    ui::SceneViewer& viewer = w.get<ui::SceneViewer>("GLSceneViewer1");
    m.geometry.sceneScale3D = 1.0f;
    for (int i = 0; i < 20; ++i)
        viewer.OnMouseWheel(viewer, -120);
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 2.9999993f);
    viewer.OnMouseWheel(viewer, -120);
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 2.9999993f);
    EXPECT_FLOAT_EQ(w.get<ui::SceneViewer>("GLSceneViewer1").sceneScale(), m.geometry.sceneScale3D);

    m.geometry.sceneScale3D = 1.0f;
    for (int i = 0; i < 4; ++i)
        viewer.OnMouseWheel(viewer, 120);
    EXPECT_NEAR(m.geometry.sceneScale3D, 0.6f, 1e-6f);
    viewer.OnMouseWheel(viewer, 120);
    EXPECT_NEAR(m.geometry.sceneScale3D, 0.6f, 1e-6f);

    m.geometry.sceneScale3D = 1.0f;
    viewer.OnMouseWheel(viewer, -60);
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 1.0f);
    viewer.OnMouseWheel(viewer, -60);
    EXPECT_FLOAT_EQ(m.geometry.sceneScale3D, 1.1f);
}

// ---- toolbar menus ----

// The CAD and document menus open at the popup point on a left and on a right click; the bracket
// menu on a left click.
TEST(MainWindowMenus, ToolButtonsOpenTheirMenus) {
    CommandsApp a;
    TForm00_Haupt& w = a.main();
    w.get<ui::SpeedButton>("SpBtn_Cad").click();
    ASSERT_TRUE(w.get<ui::SpeedButton>("SpBtn_Cad").OnMouseUp);
    w.get<ui::SpeedButton>("SpBtn_Cad")
        .OnMouseUp(w.get<ui::SpeedButton>("SpBtn_Cad"), ui::MouseButton::Right, {}, 1, 1);
    w.get<ui::SpeedButton>("SpBtn_Cad")
        .OnMouseUp(w.get<ui::SpeedButton>("SpBtn_Cad"), ui::MouseButton::Left, {}, 1, 1); // the click did it
    w.get<ui::SpeedButton>("SpBtn_Doc")
        .OnMouseUp(w.get<ui::SpeedButton>("SpBtn_Doc"), ui::MouseButton::Right, {}, 1, 1);
    w.get<ui::SpeedButton>("SpBtn_Konsolen").click();
    ASSERT_EQ(a.host.popupPositions.size(), 4u);
    const ui::Point cad{w.left() + w.get<ui::SpeedButton>("SpBtn_Cad").left() + 8,
                        w.top() + w.get<ui::SpeedButton>("SpBtn_Cad").top() +
                            w.get<ui::Panel>("Panel_SpBtn").height() + 20};
    EXPECT_EQ(a.host.popupPositions[0], cad);
    EXPECT_EQ(a.host.popupPositions[1], cad);
}

// ---- downloads against the local FTP server ----

// The CAD archive arrives byte-exact in the DXF folder, only under its own name; English and French
// tell the user, German and Chinese do not.
TEST(MainWindowDownloads, TheCadArchiveIsSavedAndAnnouncedInEnglishAndFrench) {
    const char* expected[] = {nullptr, "Download complete", nullptr, "Téléchargement complet"};
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        CommandsApp a;
        a.main().SwitchLanguage(language);
        a.host.popupAnswers.push_back("Dxf1");
        a.main().get<ui::SpeedButton>("SpBtn_Cad").click();
        EXPECT_EQ(readText(a.dxf.path() / "VIRN-ETA-Querschnitte.zip"), a.archive);
        EXPECT_EQ(CommandsApp::filesIn(a.dxf), std::vector<std::string>{"VIRN-ETA-Querschnitte.zip"});
        if (expected[language]) {
            ASSERT_EQ(a.host.messages.size(), 1u);
            EXPECT_EQ(a.host.messages[0].text, expected[language]);
            EXPECT_EQ(a.host.messages[0].caption, "Qorvane-VIRN");
            EXPECT_EQ(a.host.messages[0].icon, ui::MessageIcon::Information);
        } else {
            EXPECT_TRUE(a.host.messages.empty());
        }
        EXPECT_TRUE(a.urls.opened.empty());
        EXPECT_TRUE(a.main().get<ui::SpeedButton>("SpBtn_Cad").enabled());
    }
}

// Each approval document is saved in the PDF folder (replacing an older file) and given to the
// desktop's opener.
TEST(MainWindowDownloads, DocumentsAreSavedAndOpened) {
    CommandsApp a;
    writeText(a.pdf.path() / "ETA-19-9386-de-2018-06-26.pdf", "old");
    a.main().get<ui::MenuItem>("Pdf1").click();
    a.main().get<ui::MenuItem>("Pdf2").click();
    const fs::path de = a.pdf.path() / "ETA-19-9386-de-2018-06-26.pdf";
    const fs::path en = a.pdf.path() / "ETA-19-9386-en-2018-06-26.pdf";
    EXPECT_EQ(readText(de), a.germanDocument);
    EXPECT_EQ(readText(en), a.englishDocument);
    EXPECT_EQ(a.urls.opened, (std::vector<std::string>{de.string(), en.string()}));
    EXPECT_EQ(CommandsApp::filesIn(a.pdf).size(), 2u);
    EXPECT_TRUE(a.host.messages.empty());
}

// Offline only the connectivity message shows; a file missing on the server or a folder that is not
// there ends with one error naming the file, and nothing (no temporary file either) is left.
TEST(MainWindowDownloads, FailuresSaveNothing) {
    struct Case {
        const char* name;
        std::function<void(CommandsApp&)> arrange;
        const char* messagePart;
    } cases[] = {
        {"offline", [](CommandsApp& a) { a.goOffline(); }, "Internet"},
        {"missing on the server",
         [](CommandsApp& a) {
             fs::remove(a.server.folder().parent_path().parent_path() / "CAD/VIRN-ETA-Querschnitte.zip");
         },
         "VIRN-ETA-Querschnitte.zip"},
        {"folder missing", [](CommandsApp& a) { a.settings().dxfFolder = a.dxf.str() + "/gone/"; }, "gone"},
        {"larger than an archive may be",
         [](CommandsApp& a) { a.app->window<TFormUpdate>().cadArchiveLimits.maxBytes = 299999; },
         "größer als die zulässigen 299999 Bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandsApp a;
        c.arrange(a);
        a.main().get<ui::MenuItem>("Dxf1").click();
        EXPECT_TRUE(CommandsApp::filesIn(a.dxf).empty());
        ASSERT_EQ(a.host.messages.size(), 1u);
        EXPECT_NE(a.host.messages[0].text.find(c.messagePart), std::string::npos) << a.host.messages[0].text;
        EXPECT_TRUE(a.main().get<ui::MenuItem>("Dxf1").enabled());
    }
}

// ---- web, help, logo, update ----

// Help opens the German or English manual page, nothing for Chinese and French; offline nothing.
TEST(MainWindowWeb, HelpPagePerLanguage) {
    const char* pages[] = {"qor-manual-de.htm", "qor-manual-en.htm", nullptr, nullptr};
    for (int language = 0; language < 4; ++language) {
        SCOPED_TRACE(language);
        CommandsApp a;
        a.main().SwitchLanguage(language);
        a.main().get<ui::SpeedButton>("SpBtn_Help").click();
        if (pages[language]) {
            ASSERT_EQ(a.urls.opened.size(), 1u);
            EXPECT_EQ(a.urls.opened[0], "https://www.qorvane.example/" + std::string(pages[language]));
        } else {
            EXPECT_TRUE(a.urls.opened.empty());
        }
        a.urls.opened.clear();
        a.goOffline();
        a.main().get<ui::SpeedButton>("SpBtn_Help").click();
        EXPECT_TRUE(a.urls.opened.empty());
    }
}

// The web button opens the site of brands 1, 2 and 3; the logo those of brands 1 and 2 only and
// shows the hand cursor.
TEST(MainWindowWeb, WebSiteAndLogoPerBrand) {
    struct Case {
        int brand;
        const char* site;
        bool logoOpens;
    } cases[] = {{1, "https://www.qorvane.example", true},
                 {2, "https://www.partner1.example", true},
                 {3, "https://www.partner2.example", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brand);
        CommandsApp a;
        a.settings().firmaNom = c.brand;
        a.main().get<ui::SpeedButton>("SpBtn_WWW").click();
        a.main().get<ui::Image>("Image_Logo").click();
        std::vector<std::string> expected{c.site};
        if (c.logoOpens) expected.push_back(c.site);
        EXPECT_EQ(a.urls.opened, expected);
    }
    CommandsApp a;
    a.main().get<ui::Image>("Image_Logo").OnMouseMove(a.main().get<ui::Image>("Image_Logo"), {}, 3, 3);
    EXPECT_EQ(a.main().get<ui::Image>("Image_Logo").cursor(), ui::Control::Cursor::HandPoint);
}

// The update button shows the update window modally when online, else only the message.
TEST(MainWindowWeb, UpdateWindowOnlyOnline) {
    CommandsApp a;
    a.main().get<ui::SpeedButton>("SpBtn_Update").click();
    EXPECT_EQ(a.host.modalForms, std::vector<std::string>{"FormUpdate"});
    a.host.modalForms.clear();
    a.host.messages.clear();
    a.goOffline();
    a.main().get<ui::SpeedButton>("SpBtn_Update").click();
    EXPECT_TRUE(a.host.modalForms.empty());
    EXPECT_EQ(a.host.messages.size(), 1u);
}

// The desktop opener passes the address as xdg-open's one argument and refuses an option.
TEST(DesktopUrlOpener, AddressIsTheOneArgument) {
    EXPECT_EQ(DesktopUrlOpener::commandFor("https://www.qorvane.example/a b;rm -rf"),
              (std::vector<std::string>{"/usr/bin/xdg-open", "https://www.qorvane.example/a b;rm -rf"}));
    EXPECT_TRUE(DesktopUrlOpener::commandFor("--version").empty());
    EXPECT_TRUE(DesktopUrlOpener::commandFor("").empty());
}

// ---- labels of the drawings ----

namespace {

// A point inside a drawn channel label: the first record that its own box answers.
bool findChannelLabel(const DrawingState& m, int& record, int& x, int& y) {
    for (size_t i = 1; i < m.channelLabelHotSpots.size(); ++i) {
        const TLabelHotSpot& s = m.channelLabelHotSpots[i];
        const int px = static_cast<int>(s.left + 2), py = static_cast<int>(s.top - 2);
        if (drawing::HitChannelLabel(m, static_cast<float>(px), static_cast<float>(py)) ==
            static_cast<int>(i)) {
            record = static_cast<int>(i);
            x = px;
            y = py;
            return true;
        }
    }
    return false;
}

// The enlarged front view drawn, and a point on one of its labels (record 0: none found).
struct EnlargedFrontView {
    CommandsApp a;
    int record = 0, x = 0, y = 0;
    EnlargedFrontView() {
        a.main().drawingState().viewMode = 1;
        a.main().app().drawingPages().RefreshChannelViews();
        if (!findChannelLabel(a.main().drawingState(), record, x, y)) record = 0;
    }
};

} // namespace

// In the enlarged front view a left release on a label opens its input and keeps the view; a
// middle or right release clicks nothing. In the three views a release beside the labels inside
// the top view enlarges it.
TEST(MainWindowLabels, ReleaseClicksALabelOrPicksAView) {
    EnlargedFrontView v;
    TForm00_Haupt& w = v.a.main();
    Document& m = v.a.model();
    DrawingState& d = w.drawingState();
    const int record = v.record, x = v.x, y = v.y;
    ASSERT_GT(record, 0);
    for (ui::MouseButton b : {ui::MouseButton::Middle, ui::MouseButton::Right}) {
        d.channelLabelHit = 0;
        w.get<ui::Image>("Image1").OnMouseUp(w.get<ui::Image>("Image1"), b, {}, x, y);
        EXPECT_EQ(d.channelLabelHit, 0);
    }
    // the release that ends a drag of the drawing clicks nothing
    ui::Panel& channelPanel = w.get<ui::Panel>("Panel_Image");
    channelPanel.OnMouseDown(channelPanel, ui::MouseButton::Left, {}, x + 30, y);
    channelPanel.OnMouseMove(channelPanel, {}, x, y);
    w.get<ui::Image>("Image1").OnMouseUp(w.get<ui::Image>("Image1"), ui::MouseButton::Left, {}, x, y);
    channelPanel.OnMouseUp(channelPanel, ui::MouseButton::Left, {}, 0, 0);
    EXPECT_EQ(d.channelLabelHit, 0);

    w.get<ui::Image>("Image1").OnMouseUp(w.get<ui::Image>("Image1"), ui::MouseButton::Left, {}, x, y);
    EXPECT_EQ(d.channelLabelHit, record);
    EXPECT_EQ(d.viewMode, 1);

    w.get<ui::SpeedButton>("SpBtn_Drei").click();
    const float along = m.input.edgeDistanceC21 + m.input.channelLength + m.input.edgeDistanceC22;
    const float across = m.input.edgeDistanceC12 + m.input.edgeDistanceC11;
    const float s = d.viewScale;
    bool picked = false;
    for (float fx = 0.1f; fx < 1 && !picked; fx += 0.1f) {
        const int px = static_cast<int>(d.viewMarginLeft + fx * along * s);
        const int py = static_cast<int>(d.viewMarginTop +
                                        (across + d.viewGapFrontToTop + 0.5f * m.input.memberThickness) * s);
        if (drawing::HitChannelLabel(d, static_cast<float>(px), static_cast<float>(py)) != 0) continue;
        w.get<ui::Image>("Image1").OnMouseUp(w.get<ui::Image>("Image1"), ui::MouseButton::Left, {}, px, py);
        picked = true;
    }
    ASSERT_TRUE(picked);
    EXPECT_EQ(d.viewMode, 2);
}

// Hovering highlights on Image1 only without a bracket and on Image2 only with one.
TEST(MainWindowLabels, HoverActsOnTheDrawingInUse) {
    EnlargedFrontView v;
    TForm00_Haupt& w = v.a.main();
    Document& m = v.a.model();
    DrawingState& d = w.drawingState();
    const int record = v.record, x = v.x, y = v.y;
    ASSERT_GT(record, 0);
    w.get<ui::Image>("Image2").OnMouseMove(w.get<ui::Image>("Image2"), {}, x, y);
    EXPECT_EQ(d.channelLabelHit, 0);
    w.get<ui::Image>("Image1").OnMouseMove(w.get<ui::Image>("Image1"), {}, x, y);
    EXPECT_EQ(d.channelLabelHit, record);
    d.channelLabelHit = 0;
    m.input.bracketVariant = 1;
    w.get<ui::Image>("Image1").OnMouseMove(w.get<ui::Image>("Image1"), {}, x, y);
    EXPECT_EQ(d.channelLabelHit, 0);
}
