#include "app/Form_Video_Laden.h"

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "model/WindowNames.h"
#include "texts/InterfaceTexts.h"

TForm_VideoLaden::TForm_VideoLaden(App& app)
    : ui::Form(app.ui(), windows::kSplash.name), app_(app), Image_Load(add<ui::Image>("Image_Load")),
      Image_Gif(add<ui::AnimatedImage>("Image_Gif")), L_ProgName(add<ui::Label>("L_ProgName")),
      L_Ver(add<ui::Label>("L_Ver")), Timer_VideoLaden(add<ui::Timer>("Timer_VideoLaden")) {
    setBorderless(true);
    setCentred(true);
    setColor(ui::rgb(255, 255, 255));
    setBounds(0, 0, 770, 490);
    Image_Load.setBounds(0, 0, 770, 490);
    Image_Gif.setBounds(387, 456, 32, 32);
    Image_Gif.setPicture("Load_Gif");
    const ui::Font font{"Tahoma", 7, false, false, false, ui::colorDefault};
    L_ProgName.setFont(font);
    // wide enough for the longest of the four names (the French one) to end inside the window
    L_ProgName.setBounds(420, 25, 348, 16);
    L_ProgName.setCaption("L_ProgName");
    L_Ver.setFont(font);
    L_Ver.setBounds(420, 44, 260, 16);
    L_Ver.setCaption("L_Ver");
    Timer_VideoLaden.setInterval(8000);
    Timer_VideoLaden.setActive(true);
    OnShow = [this](ui::Control&) { FormShow(); };
    Timer_VideoLaden.OnTimer = [this](ui::Control&) { Timer_VideoLadenTimer(); };
}

void TForm_VideoLaden::FormShow() {
    Image_Load.setPicture("Load_Bild");
    const int language = app_.settings().languageIndex;
    // the program's name in the language of the settings: the splash comes up before the language
    // texts are applied
    if (const char* name = interfaceRowText(windows::kSplash.className, "L_ProgName", language))
        L_ProgName.setCaption(name);
    L_Ver.setCaption("Ver. " + GetVersionInfoValue("FileVersion"));
    Image_Gif.setSpeed(300);
    Image_Gif.setAnimate(true);
}

void TForm_VideoLaden::Timer_VideoLadenTimer() {
    setBounds(left(), top(), 0, 0);
    close();
    app_.mainWindow().setTop(0);
    Timer_VideoLaden.setActive(false);
}
