/*
 * Runs the project-data dialog: five texts are put in from outside, edited, and read back with
 * texts() or date(). On show it takes the title from the tree's first column and remembers all
 * five texts as they then stand. OK checks the date's length, trims the office lines, hands the
 * title to the tree and has the data module rewrite its row; Cancel puts the remembered texts
 * back. Without connect() OK leaves out the tree and the data module.
 */
#include "storage/Form_01_Projektdaten.h"

#include "model/WindowNames.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Host.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/PositionDialogs.h"
#include "storage/ProjectDatabase.h"
#include "storage/ProjectSchema.h"

// Each turn moves pos past one line break; a text that runs out of breaks first is returned
// unchanged. Five one-letter lines have breaks at 1, 3, 5 and 7, so pos ends at 8 and the first 7
// characters, four lines, remain.
std::string keepFourLines(const std::string& text) {
    std::size_t pos = 0;
    for (int line = 0; line < storage::kMaxOfficeLines; ++line) {
        pos = text.find('\n', pos);
        if (pos == std::string::npos) return text;
        ++pos;
    }
    // Four full lines: the break that ends the fourth goes with what follows.
    return text.substr(0, pos - 1);
}

TForm01_Projektdaten::TForm01_Projektdaten(ui::UiContext& ui)
    : ui::Form(ui, windows::kProjectData.name), L_Bauvorhaben(add<ui::Label>("L_Bauvorhaben")),
      E_Bauvorhaben(add<ui::Edit>("E_Bauvorhaben")), L_Bauteil(add<ui::Label>("L_Bauteil")),
      E_Bauteil(add<ui::Edit>("E_Bauteil")), L_BuroFirma(add<ui::Label>("L_BuroFirma")),
      M_BuroFirma(add<ui::Edit>("M_BuroFirma")), L_Bearbeiter(add<ui::Label>("L_Bearbeiter")),
      E_Bearbeiter(add<ui::Edit>("E_Bearbeiter")), L_Datum(add<ui::Label>("L_Datum")),
      E_Datum(add<ui::Edit>("E_Datum")), BitBtn_Projktdaten_OK(add<ui::Button>("BitBtn_Projktdaten_OK")),
      BitBtn_Projktdaten_Abrechen(add<ui::Button>("BitBtn_Projktdaten_Abrechen")) {
    setBounds(0, 0, 341, 261);
    setCentred(true);
    setKeyPreview(true);
    // Hidden, yet this edit still carries the component from showTexts() to texts().
    L_Bauteil.setVisible(false);
    E_Bauteil.setVisible(false);
    L_Bauvorhaben.setBounds(8, 8, 325, 16);
    E_Bauvorhaben.setBounds(8, 26, 325, 24);
    L_BuroFirma.setBounds(8, 56, 325, 16);
    M_BuroFirma.setBounds(8, 74, 325, 72);
    L_Bearbeiter.setBounds(8, 152, 160, 16);
    E_Bearbeiter.setBounds(8, 170, 160, 24);
    L_Datum.setBounds(176, 152, 157, 16);
    E_Datum.setBounds(176, 170, 157, 24);
    BitBtn_Projktdaten_OK.setBounds(136, 224, 92, 28);
    BitBtn_Projktdaten_Abrechen.setBounds(238, 224, 92, 28);
    // Typing stops at what the file keeps of each text.
    const auto limit = [](const char* column) { return static_cast<int>(storage::projectDataLimit(column)); };
    E_Bauvorhaben.setMaxLength(limit("Bauvorhaben"));
    E_Bauteil.setMaxLength(limit("Bauteil"));
    M_BuroFirma.setMaxLength(limit("BuroFirma"));
    E_Bearbeiter.setMaxLength(limit("Bearbeiter"));
    E_Datum.setMaxLength(limit("Datum"));
    OnShow = [this](ui::Control&) { FormActivate(); };
    OnKeyPress = [this](ui::Control&, char32_t& key) { FormKeyPress(key); };
    M_BuroFirma.OnKeyPress = [this](ui::Control&, char32_t&) { M_BuroFirmaKeyPress(); };
    M_BuroFirma.OnExit = [this](ui::Control&) { M_BuroFirmaExit(); };
    BitBtn_Projktdaten_OK.OnClick = [this](ui::Control&) { BitBtn_Projktdaten_OKClick(); };
    BitBtn_Projktdaten_Abrechen.OnClick = [this](ui::Control&) { BitBtn_Projktdaten_AbrechenClick(); };
}

void TForm01_Projektdaten::connect(TForm01_Projektverwaltung& tree, TDataModule1& data) {
    tree_ = &tree;
    data_ = &data;
}

TForm01_Projektdaten::Texts TForm01_Projektdaten::texts() const {
    // Filled by position: the order must follow the members of Texts, and as all are strings a
    // swap would still compile.
    return {E_Bauvorhaben.text(), E_Bauteil.text(), M_BuroFirma.text(), E_Bearbeiter.text(), E_Datum.text()};
}

void TForm01_Projektdaten::showTexts(const Texts& texts) {
    E_Bauvorhaben.setText(texts.title);
    E_Bauteil.setText(texts.component);
    M_BuroFirma.setText(texts.office);
    E_Bearbeiter.setText(texts.personInCharge);
    E_Datum.setText(texts.date);
}

void TForm01_Projektdaten::clearTextsButDate() {
    E_Bauvorhaben.setText("");
    E_Bauteil.setText("");
    M_BuroFirma.setText("");
    E_Bearbeiter.setText("");
}

std::string TForm01_Projektdaten::date() const {
    return E_Datum.text();
}

void TForm01_Projektdaten::showDate(const std::string& date) {
    E_Datum.setText(date);
}

void TForm01_Projektdaten::FormActivate() {
    E_Bauvorhaben.setFocus();
    // The tree's caption wins over what the edit held. It has to be read before the texts are
    // remembered below, or Cancel would bring back an older title.
    if (tree_ && tree_->hasProjectColumn()) E_Bauvorhaben.setText(tree_->projectTitle());
    E_Bauvorhaben.selectAll();
    openedWith_[0] = E_Bauvorhaben.text();
    openedWith_[1] = E_Bauteil.text();
    openedWith_[2] = M_BuroFirma.text();
    openedWith_[3] = E_Bearbeiter.text();
    openedWith_[4] = E_Datum.text();
}

void TForm01_Projektdaten::FormKeyPress(char32_t& key) {
    if (key != ui::keyReturn) return;
    // The key is passed by reference; zero replaces Return once it has moved the focus on.
    key = 0;
    selectNext(true);
}

void TForm01_Projektdaten::BitBtn_Projktdaten_OKClick() {
    // Checked before anything is changed. The early return sets no modal result, and the focus
    // goes back to the selected date for correction.
    if (utf8::length(E_Datum.text()) > storage::kMaxNameLength) {
        E_Datum.setFocus();
        E_Datum.selectAll();
        host().messageBox(tooLongMessage, "Qorvane", ui::MessageIcon::Warning, ui::mbOk);
        return;
    }
    M_BuroFirma.setText(keepFourLines(M_BuroFirma.text()));
    if (tree_) {
        if (tree_->hasProjectColumn()) tree_->showProjectTitle(E_Bauvorhaben.text());
        // The rebuild uses this flag up: it then selects no node and leaves the current position
        // and the window caption alone, instead of jumping to the last position.
        tree_->keepTreeSelection = true;
        tree_->RebuildPositionTree();
    }
    if (data_) data_->RewriteMenu01_ProjektverwaltungRow();
    setModalResult(ui::ModalResult::Ok);
}

void TForm01_Projektdaten::BitBtn_Projktdaten_AbrechenClick() {
    // Nothing typed survives: the next store would write it.
    E_Bauvorhaben.setText(openedWith_[0]);
    E_Bauteil.setText(openedWith_[1]);
    M_BuroFirma.setText(openedWith_[2]);
    E_Bearbeiter.setText(openedWith_[3]);
    E_Datum.setText(openedWith_[4]);
    setModalResult(ui::ModalResult::Cancel);
}

void TForm01_Projektdaten::M_BuroFirmaKeyPress() {
    const std::string kept = keepFourLines(M_BuroFirma.text());
    // Written back only when a line was dropped, so ordinary typing does not reset the edit's
    // text.
    if (kept != M_BuroFirma.text()) M_BuroFirma.setText(kept);
}

void TForm01_Projektdaten::M_BuroFirmaExit() {
    M_BuroFirmaKeyPress();
}
