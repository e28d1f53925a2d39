/*
 * Builds a window of contact panels, clickable links and a version line, then fits it to brand and
 * language whenever it is shown. The constructor places the controls at fixed pixel positions and
 * wires the link labels from the table kLinks. A click finds its target through the label's
 * control name in that same table, and the target opens only after a connectivity test.
 * FormActivate, run by OnShow, picks the visible panels, the window height and the row of the
 * button and version line. The settings are read there and not in the constructor, so a changed
 * language takes effect at the next showing.
 */
#include "app/Form_Uber.h"

#include "app/App.h"
#include "app/AppServices.h"
#include "app/Form_00_Haupt.h"
#include "model/WindowNames.h"

namespace {

// Contact data: neutral placeholders (reserved example domain, sample street and town, zero
// telephone numbers) until the deployment supplies the real ones.
constexpr const char* kMakerName = "Qorvane Deutschland GmbH";
// These four texts are shared by the maker's panel and both partner captions, so a change here
// shows in all three blocks.
constexpr const char* kStreet = "Musterstraße 1";
constexpr const char* kTown = "00000 Musterstadt, Deutschland";
constexpr const char* kPhone = "Tel. +00 000 000000-0";
constexpr const char* kFax = "Fax +00 000 000000-9";

// One clickable label. The field label must equal the name under which the constructor adds the
// control, because both the wiring loop and linkTarget match on it.
struct Link {
    const char* label;
    const char* text;
    const char* target;
};
constexpr Link kLinks[] = {
    {"Label19", "info@qorvane.example", "mailto:info@qorvane.example"},
    {"Label20", "www.qorvane.example", "https://www.qorvane.example"},
    {"Label21", "info@partner1.example", "mailto:info@partner1.example"},
    {"Label22", "www.partner1.example", "https://www.partner1.example"},
    {"Label29", "info@partner2.example", "mailto:info@partner2.example"},
    {"Label30", "www.partner2.example", "https://www.partner2.example"},
};

} // namespace

TFormUber::TFormUber(App& app)
    : ui::Form(app.ui(), windows::kAbout.name), app_(app), Panel_Maker(add<ui::Panel>("Panel_Maker")),
      Image2(add<ui::Image>("Image2", &Panel_Maker)),
      L_MakerName(add<ui::Label>("L_MakerName", &Panel_Maker)),
      L_MakerStreet(add<ui::Label>("L_MakerStreet", &Panel_Maker)),
      L_MakerTown(add<ui::Label>("L_MakerTown", &Panel_Maker)),
      L_MakerPhone(add<ui::Label>("L_MakerPhone", &Panel_Maker)),
      L_MakerFax(add<ui::Label>("L_MakerFax", &Panel_Maker)),
      Label19(add<ui::Label>("Label19", &Panel_Maker)), Label20(add<ui::Label>("Label20", &Panel_Maker)),
      Panel_Author(add<ui::Panel>("Panel_Author")), Label5(add<ui::Label>("Label5", &Panel_Author)),
      Image1(add<ui::Image>("Image1", &Panel_Author)), Label2(add<ui::Label>("Label2", &Panel_Author)),
      Label15(add<ui::Label>("Label15", &Panel_Author)),
      Panel_Distributor(add<ui::Panel>("Panel_Distributor")),
      Label31(add<ui::Label>("Label31", &Panel_Distributor)),
      Image3(add<ui::Image>("Image3", &Panel_Distributor)),
      Label37(add<ui::Label>("Label37", &Panel_Distributor)),
      Label38(add<ui::Label>("Label38", &Panel_Distributor)), Panel_En(add<ui::Panel>("Panel_En")),
      L_Cooperation(add<ui::Label>("L_Cooperation", &Panel_En)),
      L_Partner1(add<ui::Label>("L_Partner1", &Panel_En)), Label21(add<ui::Label>("Label21", &Panel_En)),
      Label22(add<ui::Label>("Label22", &Panel_En)), L_Partner2(add<ui::Label>("L_Partner2", &Panel_En)),
      Label29(add<ui::Label>("Label29", &Panel_En)), Label30(add<ui::Label>("Label30", &Panel_En)),
      Label39(add<ui::Label>("Label39")), Button1(add<ui::Button>("Button1")) {
    setCentred(true);
    // The height of 704 holds the layout as built, with the version line at 670. FormActivate
    // replaces it for the brands and languages it handles.
    setBounds(0, 0, 360, 704);
    setFont(ui::Font{"Tahoma", 9, false, false, false, ui::colorDefault});

    Panel_Maker.setBounds(0, 0, 360, 160);
    Image2.setBounds(44, 6, 273, 73);
    int y = 82;
    // Rows are 15 pixels apart: name at 82, street at 97, town at 112, phone at 127.
    for (auto [label, text] : {std::pair{&L_MakerName, kMakerName}, std::pair{&L_MakerStreet, kStreet},
                               std::pair{&L_MakerTown, kTown}, std::pair{&L_MakerPhone, kPhone}}) {
        label->setBounds(12, y, 336, 16);
        label->setCaption(text);
        y += 15;
    }
    L_MakerFax.setBounds(190, 127, 160, 16);
    L_MakerFax.setCaption(kFax);
    // The loop made the phone label 336 wide. Cut to 170 it ends at x = 182, clear of the fax
    // label that starts at 190 on the same row.
    L_MakerPhone.setWidth(170);
    Label19.setBounds(12, 142, 170, 16);
    Label20.setBounds(190, 142, 160, 16);

    Panel_Author.setBounds(0, 167, 360, 110);
    Label5.setBounds(12, 4, 336, 16);
    Image1.setBounds(12, 24, 80, 60);
    Label2.setBounds(100, 30, 248, 16);
    Label15.setBounds(100, 48, 248, 16);
    Panel_Author.hide();

    Panel_Distributor.setBounds(0, 279, 360, 110);
    Label31.setBounds(12, 4, 336, 16);
    Image3.setBounds(12, 24, 80, 60);
    Label37.setBounds(100, 60, 248, 16);
    Label38.setBounds(100, 78, 248, 16);
    Panel_Distributor.hide();

    Panel_En.setBounds(0, 395, 360, 260);
    L_Cooperation.setBounds(12, 4, 336, 18);
    L_Cooperation.setCaption("In cooperation with:");
    L_Cooperation.setFont(ui::Font{"Tahoma", 9, true, false, false, ui::colorDefault});
    L_Partner1.setBounds(12, 28, 336, 64);
    L_Partner1.setWordWrap(true);
    // The leading std::string makes the whole chain string concatenation, since two C strings
    // cannot be joined with +. The caption has four lines, and the 64 pixels of height give each
    // the 16 of a single-line label.
    L_Partner1.setCaption(std::string("Partner company 1\n") + kStreet + "\n" + kTown + "\n" + kPhone +
                          "   " + kFax);
    Label21.setBounds(12, 96, 170, 16);
    Label22.setBounds(190, 96, 160, 16);
    L_Partner2.setBounds(12, 128, 336, 64);
    L_Partner2.setWordWrap(true);
    L_Partner2.setCaption(std::string("Partner company 2\n") + kStreet + "\n" + kTown + "\n" + kPhone +
                          "   " + kFax);
    Label29.setBounds(12, 196, 170, 16);
    Label30.setBounds(190, 196, 160, 16);

    Label39.setBounds(12, 670, 200, 20);
    Button1.setBounds(272, 664, 75, 28);
    Button1.setCaption("Ok");

    // Each table row gives its label caption, blue font, click handler and hand cursor, so a new
    // link needs a control and a table row but no handler. The cast in OnClick holds because the
    // handler is set only on controls fetched as ui::Label.
    for (const Link& link : kLinks) {
        auto& label = get<ui::Label>(link.label);
        label.setCaption(link.text);
        label.setFont(ui::Font{"Tahoma", 9, false, false, true, ui::rgb(0, 0, 255)});
        label.OnClick = [this](ui::Control& sender) { LinkClick(static_cast<ui::Label&>(sender)); };
        label.OnMouseMove = [](ui::Control& sender, ui::ShiftState, int, int) {
            sender.setCursor(ui::Control::Cursor::HandPoint);
        };
    }
    Button1.OnClick = [this](ui::Control&) { Button1Click(); };
    OnShow = [this](ui::Control&) { FormActivate(); };
    FormCreate();
}

void TFormUber::Button1Click() {
    close();
}

void TFormUber::FormCreate() {
    Image2.setPicture("Qorvane_Logo");
    Label39.setCaption("Ver. " + GetVersionInfoValue("FileVersion"));
}

// Any other brand or language index returns early and leaves the arrangement as it was. With index
// 0 only the maker's panel shows, in a height of 224. With index 1 Panel_En follows at 161, just
// below the 160 pixels of the maker's panel, and ends at 421, above the button at 432.
void TFormUber::FormActivate() {
    if (app_.settings().firmaNom != 1 && app_.settings().firmaNom != 2) return;
    int height = 0, buttonTop = 0;
    if (app_.settings().languageIndex == 0) {
        height = 224;
        buttonTop = 158;
        Panel_Maker.setTop(0);
        Panel_Maker.show();
        Panel_En.hide();
    } else if (app_.settings().languageIndex == 1) {
        height = 498;
        buttonTop = 432;
        Panel_Maker.show();
        Panel_En.setTop(161);
        Panel_En.show();
    } else {
        return;
    }
    // Only the height changes; passing left() and top() keeps the window where it stands on the
    // screen.
    setBounds(left(), top(), width(), height);
    Button1.setTop(buttonTop);
    Label39.setTop(buttonTop);
}

std::string TFormUber::linkTarget(const std::string& labelName) {
    // The comparison is by content, and the first match wins, so label names in the table have to
    // be unique.
    for (const Link& link : kLinks)
        if (labelName == link.label) return link.target;
    return {};
}

// The table lookup comes first, so a label without a target costs no connectivity test. Mail links
// pass through the test as well as web links. The test belongs to the update window, so the
// services must hold updateWindow and urls before a link is clicked.
void TFormUber::LinkClick(ui::Label& link) {
    const std::string target = linkTarget(link.name());
    if (target.empty()) return;
    AppServices& s = app_.services();
    if (!s.updateWindow->ConnectivityTest()) return;
    s.urls->OpenUrl(target);
}
