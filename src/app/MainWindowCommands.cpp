// The main window's view and zoom buttons, the dragging of the drawings, the 3D view's picking,
// orbit and wheel, and the toolbar commands that reach the network: update, help, web site, logo
// and the download menus (whose downloads FileCommands runs).

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/App.h"
#include "app/AppBracketViews.h"
#include "app/AppScene.h"
#include "app/AppServices.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Update.h"
#include "app/ScenePick.h"
#include "app/UpdateBuildSettings.h"
#include "drawing/BracketViews.h"
#include "drawing/ChannelLayout.h"
#include "drawing/LabelHotSpots.h"
#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "panels/SceneInput.h"
#include "platform/scene/SceneNavigation.h"
#include "platform/scene/ScenePicking.h"
#include "platform/ui/Host.h"
#include "texts/TextStore.h"

namespace {

constexpr int kDragKeepInside = 40; // px of a dragged panel that stay inside its scroll box
constexpr int kWheelNotch = 120;    // wheel units of one notch

} // namespace

// Connects the controls to the methods below. The lambdas capture this, so they are valid only as
// long as this window object lives at the same address.
void TForm00_Haupt::wireCommandEvents() {
    SpBtn_Einz.OnClick = [this](ui::Control&) { SpBtn_EinzClick(); };
    SpBtn_Drei.OnClick = [this](ui::Control&) { SpBtn_DreiClick(); };
    SpBtn_ZoomIn.OnClick = [this](ui::Control&) { SpBtn_ZoomInClick(); };
    SpBtn_ZoomOut.OnClick = [this](ui::Control&) { SpBtn_ZoomOutClick(); };
    Image1.OnMouseMove = [this](ui::Control&, ui::ShiftState, int x, int y) { Image1MouseMove(x, y); };
    Image2.OnMouseMove = [this](ui::Control&, ui::ShiftState, int x, int y) { Image2MouseMove(x, y); };
    Image1.OnMouseUp = [this](ui::Control&, ui::MouseButton b, ui::ShiftState, int x, int y) {
        Image1MouseUp(b, x, y);
    };
    Image2.OnMouseUp = [this](ui::Control&, ui::MouseButton b, ui::ShiftState, int x, int y) {
        Image2MouseUp(b, x, y);
    };
    // Both drawing panels share one set of drag handlers; the sender passed along tells them which
    // panel is meant.
    for (ui::Panel* panel : {&Panel_Image, &Panel_Image2}) {
        panel->OnMouseDown = [this](ui::Control& sender, ui::MouseButton, ui::ShiftState, int x, int y) {
            Panel_ImageMouseDown(sender, x, y);
        };
        panel->OnMouseMove = [this](ui::Control& sender, ui::ShiftState, int x, int y) {
            Panel_ImageMouseMove(sender, x, y);
        };
        panel->OnMouseUp = [this](ui::Control& sender, ui::MouseButton, ui::ShiftState, int, int) {
            Panel_ImageMouseUp(sender);
        };
    }
    GLSceneViewer1.OnMouseWheel = [this](ui::SceneViewer&, int delta) { GLSceneViewer1MouseWheel(delta); };
    GLSceneViewer1.OnMouseDown = [this](ui::Control&, ui::MouseButton, ui::ShiftState, int x, int y) {
        GLSceneViewer1MouseDown(x, y);
    };
    GLSceneViewer1.OnMouseMove = [this](ui::Control&, ui::ShiftState shift, int x, int y) {
        GLSceneViewer1MouseMove(shift, x, y);
    };
    SpBtn_Konsolen.OnClick = [this](ui::Control&) { SpBtn_KonsolenClick(); };
    SpBtn_Cad.OnClick = [this](ui::Control&) { SpBtn_CadClick(); };
    SpBtn_Doc.OnClick = [this](ui::Control&) { SpBtn_DocClick(); };
    // the CAD and document menus open on a right click as well
    SpBtn_Cad.OnMouseUp = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) {
        if (button == ui::MouseButton::Right) SpBtn_CadClick();
    };
    SpBtn_Doc.OnMouseUp = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) {
        if (button == ui::MouseButton::Right) SpBtn_DocClick();
    };
    Dxf1.setCaption("VIRN-ETA-Querschnitte.dxf");
    Pdf1.setCaption(FileCommands::kGermanDocumentName);
    Pdf2.setCaption(FileCommands::kEnglishDocumentName);
    Dxf1.OnClick = [this](ui::Control&) { Dxf1Click(); };
    Pdf1.OnClick = [this](ui::Control&) { Pdf1Click(); };
    Pdf2.OnClick = [this](ui::Control&) { Pdf2Click(); };
    SpBtn_Update.OnClick = [this](ui::Control&) { SpBtn_UpdateClick(); };
    SpBtn_Help.OnClick = [this](ui::Control&) { SpBtn_HelpClick(); };
    SpBtn_WWW.OnClick = [this](ui::Control&) { SpBtn_WWWClick(); };
    Image_Logo.OnClick = [this](ui::Control&) { Image_LogoClick(); };
    Image_Logo.OnMouseMove = [this](ui::Control&, ui::ShiftState, int, int) { Image_LogoMouseMove(); };
}

// ---- Views and zoom ---------------------------------------------------------------------------

void TForm00_Haupt::SpBtn_EinzClick() {
    DrawingState& v = drawingState_;
    v.isZoomed = 0;
    SpBtn_Einz.setGlyph("arrow_right");
    // With a bracket the single views are 1 and 2, without one 1 to 3.
    const int last = app_.model().input.bracketVariant != 0 ? 2 : 3;
    // Steps through the single views and wraps: without a bracket 0, 1, 2, 3, 1; with one 0, 1, 2,
    // 1. Testing for >= rather than == also brings a 3 left from a position without a bracket back
    // to 1 once a bracket is chosen.
    v.viewMode = (v.viewMode == 0 || v.viewMode >= last) ? 1 : v.viewMode + 1;
    RefreshDrawing();
}

// Mode 0 is the one in which a click on a drawing can select a view (see Image1MouseUp);
// SpBtn_EinzClick leaves it for view 1.
void TForm00_Haupt::SpBtn_DreiClick() {
    drawingState_.isZoomed = 0;
    SpBtn_Einz.setGlyph("expand");
    drawingState_.viewMode = 0;
    RefreshDrawing();
}

namespace {

// The next zoom scale, or the present one when the step would leave the bounds.
float zoomedScale(const Document& m, const DrawingState& v, float factor) {
    const float next = v.viewScale * factor;
    // The upper bound depends on the drawing's kind and on the present state, so it is asked for
    // at each step and not kept.
    const float most = m.input.bracketVariant != 0 ? drawing::MaxZoomedBracketScale(m, v)
                                                   : drawing::MaxZoomedViewScale(m, v);
    // A step past a bound is refused whole, not cut to the bound: at scale 1.9 with a maximum of
    // 2.0, zooming in gives 2.09 and the scale stays 1.9.
    if (next < drawing::kLeastViewScale || next > most) return v.viewScale;
    return next;
}

} // namespace

void TForm00_Haupt::SpBtn_ZoomInClick() {
    renewDrawingPicture();
    // Set before zoomedScale, which hands the whole drawing state to the functions that work out
    // the maximum. It stays 1 even when the step is refused.
    drawingState_.isZoomed = 1;
    drawingState_.viewScale = zoomedScale(app_.model(), drawingState_, 1.1f);
    RefreshDrawing();
}

void TForm00_Haupt::SpBtn_ZoomOutClick() {
    renewDrawingPicture();
    drawingState_.isZoomed = 1;
    // Not the exact inverse of zooming in: one step in and one out multiply the scale by 1.1 * 0.9
    // = 0.99.
    drawingState_.viewScale = zoomedScale(app_.model(), drawingState_, 0.9f);
    RefreshDrawing();
}

// ---- Labels of the drawings -------------------------------------------------------------------

void TForm00_Haupt::Image1MouseMove(int x, int y) {
    const Document& m = app_.model();
    // Image1 answers for labels only without a bracket and Image2 only with one, so the two move
    // handlers never both highlight for the same position.
    if (m.input.bracketVariant != 0) return;
    const AppLabelInputs inputs(app_);
    drawing::HighlightChannelLabelAt(Image1.canvas(), m.input, drawingState_, inputs.LoadTypeIsItem3(), x, y);
}

void TForm00_Haupt::Image2MouseMove(int x, int y) {
    const Document& m = app_.model();
    if (m.input.bracketVariant == 0) return;
    drawing::HighlightBracketLabelAt(Image2.canvas(), m.input, drawingState_, x, y);
}

void TForm00_Haupt::Image1MouseUp(ui::MouseButton button, int x, int y) {
    // dragMoved_ means the panel was moved since the button went down, so this release ends a drag
    // and must not count as a click on a label or view.
    if (button != ui::MouseButton::Left || dragMoved_) return;
    const Document& m = app_.model();
    DrawingState& v = drawingState_;
    if (m.input.bracketVariant == 0) {
        AppLabelInputs inputs(app_);
        drawing::ClickChannelLabelAt(v, inputs, static_cast<float>(x), static_cast<float>(y));
        // A label that was hit uses up the click; going on would also switch the view beneath it.
        if (v.channelLabelHit > 0) return;
    }
    // Views can be picked only while viewMode is 0; in a single view a click beside the labels
    // changes nothing.
    if (v.viewMode != 0) return;
    drawing::SelectViewAt(m.input, v, static_cast<float>(x), static_cast<float>(y));
    RefreshChannelViews();
}

// The counterpart of Image1MouseUp for the bracket drawing: labels first, then the choice of a
// view, with bracketLabelHit as the sign of a hit.
void TForm00_Haupt::Image2MouseUp(ui::MouseButton button, int x, int y) {
    if (button != ui::MouseButton::Left || dragMoved_) return;
    const Document& m = app_.model();
    DrawingState& v = drawingState_;
    if (m.input.bracketVariant != 0) {
        AppLabelInputs inputs(app_);
        drawing::ClickBracketLabelAt(m, v, inputs, static_cast<float>(x), static_cast<float>(y));
        if (v.bracketLabelHit > 0) return;
    }
    if (v.viewMode != 0) return;
    drawing::SelectViewAt(m.input, v, static_cast<float>(x), static_cast<float>(y));
    RefreshBracketViews();
}

// ---- Dragging the drawings --------------------------------------------------------------------

void TForm00_Haupt::Panel_ImageMouseDown(ui::Control& panel, int x, int y) {
    // Remembers which panel was grabbed and where, in the panel's own coordinates. Clearing
    // dragMoved_ here lets a press and release without movement pass as a click.
    dragPanel_ = &panel;
    dragStart_ = {x, y};
    dragMoved_ = false;
}

void TForm00_Haupt::Panel_ImageMouseMove(ui::Control& panel, int x, int y) {
    // Moves over a panel that was not pressed are ignored, which also covers plain hovering, when
    // dragPanel_ is null.
    if (dragPanel_ != &panel) return;
    // x is measured from the panel's own corner, so the offset from the grab point is what the
    // panel still has to move. Grabbed at x 100 with left 20, a move to x 130 gives left 50; the
    // pointer is then over x 100 of the panel again and the next step starts from zero. dragStart_
    // must therefore stay unchanged during the drag.
    int left = panel.left() + x - dragStart_.x;
    int top = panel.top() + y - dragStart_.y;
    // at least kDragKeepInside px of the panel stay inside its scroll box
    if (const ui::Control* box = panel.parent()) {
        // For a panel 800 wide in a box 500 wide, left runs from -760 to 460, and 40 px show at
        // either end. std::clamp needs its lower bound not above the upper one, so the two widths
        // must add up to at least 80; the same holds for the heights.
        left = std::clamp(left, kDragKeepInside - panel.width(), box->width() - kDragKeepInside);
        top = std::clamp(top, kDragKeepInside - panel.height(), box->height() - kDragKeepInside);
    }
    // Without a real change, as when pushing against a limit, dragMoved_ keeps its value, so a
    // press that never shifted the panel remains a click.
    if (left == panel.left() && top == panel.top()) return;
    dragMoved_ = true;
    panel.setBounds(left, top, panel.width(), panel.height());
}

void TForm00_Haupt::Panel_ImageMouseUp(ui::Control& panel) {
    // Only the release on the grabbed panel ends the drag and clears its state.
    if (dragPanel_ != &panel) return;
    dragPanel_ = nullptr;
    dragMoved_ = false;
}

// ---- 3D view: picking and orbit ---------------------------------------------------------------

namespace {

// The object drawn under (x, y): read from the view's picture where a backend draws it, else found
// by a ray through the pixel's centre.
const scene::Node* objectUnder(ui::SceneViewer& viewer, int x, int y) {
    // When the viewer has this function its answer is final: a null from it means nothing was hit,
    // and the ray is not tried.
    if (viewer.drawnObjectAt) return viewer.drawnObjectAt(x, y);
    // A ray needs a scene and a picture with an area; without them nothing counts as picked.
    if (!viewer.scene() || viewer.width() <= 0 || viewer.height() <= 0) return nullptr;
    // The cache lives for this one pick only, so no geometry from an earlier state of the scene
    // can be reused.
    scene::GeometryCache cache;
    // Adding half a pixel aims at the middle: pixel 10 spans 10 to 11, so the ray goes through
    // 10.5.
    return scene::pick(*viewer.scene(), cache, viewer.width(), viewer.height(), static_cast<float>(x) + 0.5f,
                       static_cast<float>(y) + 0.5f);
}

} // namespace

void TForm00_Haupt::GLSceneViewer1MouseDown(int x, int y) {
    // The start point for orbiting, so that the first move with the button held turns the camera
    // only by the distance from here.
    lastMouseX3D = x;
    lastMouseY3D = y;
    const scene::Node* picked = objectUnder(GLSceneViewer1, x, y);
    // 0 stands for no object; it replaces the id of an earlier pick, so a click into empty space
    // does not open the previous input again.
    pickedObject3D = picked ? picked->id() : 0;
    OpenPickedInput3D();
}

void TForm00_Haupt::OpenPickedInput3D() {
    const TForm03_Beton& concrete = app_.window<TForm03_Beton>();
    // The match depends on the picked id, the bracket variant and which edges are ticked in the
    // concrete panel, read at the time of the click. Null means that no input belongs to the
    // object.
    const scenepick::Row* row =
        scenepick::Match(app_.scene3D().state(), pickedObject3D, app_.model().input.bracketVariant,
                         [&concrete](SceneInput edge) { return concrete.EdgeTicked(edge); });
    if (!row) return;
    // The panel is opened first and the focus set afterwards, so that the input to be focused is
    // already unfolded.
    AppLabelInputs(app_).OpenPanel(row->panel);
    scenepick::FocusInput(app_, *row);
}

void TForm00_Haupt::GLSceneViewer1MouseMove(ui::ShiftState shift, int x, int y) {
    if (shift.left) {
        scene::Scene& scene = app_.scene3D().scene();
        // The target is set to the cube's origin in world coordinates at each move, so the camera
        // keeps turning about the cube even if it has been placed elsewhere since.
        scene.camera.target = app_.scene3D().GLCube1().worldMatrix().transformPoint({0, 0, 0});
        // The vertical difference comes first, the horizontal one second, both as old minus new:
        // going from x 200 to x 210 passes -10.
        scene::orbitCamera(scene.camera, static_cast<float>(lastMouseY3D - y),
                           static_cast<float>(lastMouseX3D - x));
        GLSceneViewer1.sceneChanged();
    }
    // Updated with or without the button, so each move turns the camera by the distance since the
    // last event, not since the press.
    lastMouseX3D = x;
    lastMouseY3D = y;
}

// ---- 3D view wheel ----------------------------------------------------------------------------

void TForm00_Haupt::GLSceneViewer1MouseWheel(int delta) {
    // Qt's sign: a positive delta turns the wheel away from the user (up)
    wheelRest_ += delta;
    // Fine wheels and touchpads send parts of a notch, so the remainder is carried over: three
    // deltas of 50 make 150, one step up with 30 left. The loop, rather than a single test, gives
    // a delta of 360 its three steps.
    while (wheelRest_ >= kWheelNotch) {
        wheelRest_ -= kWheelNotch;
        FormMouseWheelUp();
    }
    // The same downwards, the remainder keeping its sign: -250 gives two steps and leaves -10. At
    // most one of the two loops runs for an event.
    while (wheelRest_ <= -kWheelNotch) {
        wheelRest_ += kWheelNotch;
        FormMouseWheelDown();
    }
}

void TForm00_Haupt::FormMouseWheelDown() {
    Document& m = app_.model();
    // The scale is kept in the document and the viewer is given a copy, so both have to be set
    // together; the flag is true for down and false for up.
    m.geometry.sceneScale3D = scene::stepSceneScale(m.geometry.sceneScale3D, true);
    GLSceneViewer1.setSceneScale(m.geometry.sceneScale3D);
}

void TForm00_Haupt::FormMouseWheelUp() {
    Document& m = app_.model();
    m.geometry.sceneScale3D = scene::stepSceneScale(m.geometry.sceneScale3D, false);
    GLSceneViewer1.setSceneScale(m.geometry.sceneScale3D);
}

// ---- Menus of the toolbar ---------------------------------------------------------------------

void TForm00_Haupt::SpBtn_KonsolenClick() {
    PopupAtButton(PopupMenu_Konsolen, SpBtn_Konsolen);
}
// Runs on a click and also on the release of the right button, so both ways lead to the same menu
// at the same place.
void TForm00_Haupt::SpBtn_CadClick() {
    PopupAtButton(PopupMenu_Cad, SpBtn_Cad);
}
void TForm00_Haupt::SpBtn_DocClick() {
    PopupAtButton(PopupMenu_Doc, SpBtn_Doc);
}

// ---- DXF export and downloads -----------------------------------------------------------------

void TForm00_Haupt::SpBtn_DxfClick() {
    // The export is given the present drawing state, whereas the downloads below take nothing from
    // the window.
    fileCommands_.ExportDxf(drawingState_);
}
void TForm00_Haupt::Dxf1Click() {
    fileCommands_.DownloadCadArchive();
}
void TForm00_Haupt::Pdf1Click() {
    fileCommands_.DownloadGermanDocument();
}
void TForm00_Haupt::Pdf2Click() {
    fileCommands_.DownloadEnglishDocument();
}

// ---- Network commands -------------------------------------------------------------------------

void TForm00_Haupt::setNetworkCommandsEnabled(bool on) {
    // The element type is spelled out because the addresses are of different control classes, from
    // which no common type could be deduced. The menu entries are listed beside the buttons that
    // open them, so an entry is switched too and not just the way to it.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&SpBtn_Update, &SpBtn_Help, &SpBtn_WWW, &SpBtn_Cad, &SpBtn_Doc,
                                             &Dxf1, &Pdf1, &Pdf2, &Image_Logo})
        c->setEnabled(on);
}

void TForm00_Haupt::SpBtn_UpdateClick() {
    AppServices& s = app_.services();
    // The test comes before the window is opened; when it fails the command ends here without
    // opening anything.
    if (!s.updateWindow->ConnectivityTest()) return;
    app_.window<TFormUpdate>().showModal();
}

void TForm00_Haupt::SpBtn_HelpClick() {
    AppServices& s = app_.services();
    if (!s.updateWindow->ConnectivityTest()) return;
    // Only languages 0 and 1 have a manual page; with another index the command ends after the
    // test and opens nothing.
    const int32_t language = app_.settings().languageIndex;
    if (language == 0)
        s.urls->OpenUrl(buildsettings::manualBase() + "qor-manual-de.htm");
    else if (language == 1)
        s.urls->OpenUrl(buildsettings::manualBase() + "qor-manual-en.htm");
}

void TForm00_Haupt::SpBtn_WWWClick() {
    AppServices& s = app_.services();
    if (!s.updateWindow->ConnectivityTest()) return;
    const std::string site = buildsettings::webSite(app_.settings().firmaNom);
    // A brand for which the settings give no site yields an empty text, and then no address is
    // opened.
    if (!site.empty()) s.urls->OpenUrl(site);
}

void TForm00_Haupt::Image_LogoClick() {
    AppServices& s = app_.services();
    if (!s.updateWindow->ConnectivityTest()) return;
    const int32_t brand = app_.settings().firmaNom;
    // The logo leads to a site for brands 1 and 2 only; here the brand number decides, not an
    // empty address as in SpBtn_WWWClick.
    if (brand == 1 || brand == 2) s.urls->OpenUrl(buildsettings::webSite(brand));
}

void TForm00_Haupt::Image_LogoMouseMove() {
    Image_Logo.setCursor(ui::Control::Cursor::HandPoint);
}
