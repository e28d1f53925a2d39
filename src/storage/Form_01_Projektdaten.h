#pragma once

#include <string>

#include "platform/ui/Form.h"

// The project-data dialog: title, component, office, person in charge, date.
class TDataModule1;
class TForm01_Projektverwaltung;

class TForm01_Projektdaten : public ui::Form {
public:
    explicit TForm01_Projektdaten(ui::UiContext& ui);

    // Set once by the composition root before the first use.
    void connect(TForm01_Projektverwaltung& tree, TDataModule1& data);

    // The project's data as the dialog holds it.
    struct Texts {
        std::string title;
        std::string component;
        std::string office; // several lines, joined by line breaks
        std::string personInCharge;
        std::string date;
    };
    Texts texts() const;
    // Shows the project's data, in the order title, component, office, person in charge, date.
    void showTexts(const Texts& texts);
    // Empties every text but the date.
    void clearTextsButDate();
    std::string date() const;
    void showDate(const std::string& date);

    // Shown when the date is longer than the file takes.
    std::string tooLongMessage;

    void FormActivate();
    void FormKeyPress(char32_t& key);

private:
    // The window's controls, private to it; a test finds one by its name (ui::Form::get).
    ui::Label& L_Bauvorhaben;
    ui::Edit& E_Bauvorhaben;
    ui::Label& L_Bauteil;
    ui::Edit& E_Bauteil; // never shown
    ui::Label& L_BuroFirma;
    ui::Edit& M_BuroFirma; // several lines, joined by line breaks
    ui::Label& L_Bearbeiter;
    ui::Edit& E_Bearbeiter;
    ui::Label& L_Datum;
    ui::Edit& E_Datum;
    ui::Button& BitBtn_Projktdaten_OK;
    ui::Button& BitBtn_Projktdaten_Abrechen;

    void BitBtn_Projktdaten_OKClick();
    void BitBtn_Projktdaten_AbrechenClick();
    // The office memo keeps at most four lines.
    void M_BuroFirmaKeyPress();
    void M_BuroFirmaExit();

    TForm01_Projektverwaltung* tree_ = nullptr;
    TDataModule1* data_ = nullptr;
    // The texts the dialog opened with (Cancel puts them back).
    std::string openedWith_[5];
};

// A text of at most four lines: the lines after the fourth are dropped.
std::string keepFourLines(const std::string& text);
