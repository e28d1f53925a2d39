#pragma once

#include <string>

#include "platform/ui/Form.h"

class App;

// The about box: program version, the maker's logo and contact data and, in English, the
// cooperation partners. Mail and web entries open the desktop's mail program or browser.
class TFormUber : public ui::Form {
public:
    explicit TFormUber(App& app);

    void FormCreate();
    // Arranges the window by brand and language (brands 1 and 2; German and English only).
    void FormActivate();
    // A link: when the computer is online, its target opens.
    void LinkClick(ui::Label& link);

    // The address a link label opens ("mailto:..." or a web address); empty for other labels.
    static std::string linkTarget(const std::string& labelName);

private:
    // The OK button closes the window.
    void Button1Click();
    App& app_;

    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Panel& Panel_Maker;
    ui::Image& Image2;
    ui::Label& L_MakerName;
    ui::Label& L_MakerStreet;
    ui::Label& L_MakerTown;
    ui::Label& L_MakerPhone;
    ui::Label& L_MakerFax;
    ui::Label& Label19; // mail
    ui::Label& Label20; // web
    ui::Panel& Panel_Author;
    ui::Label& Label5;
    ui::Image& Image1;
    ui::Label& Label2;
    ui::Label& Label15;
    ui::Panel& Panel_Distributor;
    ui::Label& Label31;
    ui::Image& Image3;
    ui::Label& Label37;
    ui::Label& Label38;
    ui::Panel& Panel_En;
    ui::Label& L_Cooperation;
    ui::Label& L_Partner1;
    ui::Label& Label21; // mail of the first partner
    ui::Label& Label22; // web of the first partner
    ui::Label& L_Partner2;
    ui::Label& Label29; // mail of the second partner
    ui::Label& Label30; // web of the second partner
    ui::Label& Label39; // version
    ui::Button& Button1;
};
