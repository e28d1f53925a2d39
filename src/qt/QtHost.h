#pragma once

#include <memory>

#include <QTranslator>

#include "platform/ui/Host.h"

class QPrinter;
class QtControlRenderer;
class QWidget;

// The Host of the running program: Qt dialogs, message boxes and the screen.
// With QORVANE_AUTOCLOSE_MESSAGES=1 in the environment every message box is answered at once
// with its default button and its caption and text are written to stderr (runs without a
// person, such as tests).
class QtHost : public ui::Host {
public:
    QtHost();
    void setRenderer(QtControlRenderer* renderer) { renderer_ = renderer; }

    ui::ModalResult messageBox(const std::string& text, const std::string& caption, ui::MessageIcon icon,
                               unsigned buttons) override;
    void showMessage(const std::string& text) override;
    void showException(const std::string& message) override;
    void requestQuit() override;
    ui::ModalResult showModal(ui::Form& form) override;
    std::optional<std::string> openFileName(const ui::FileDialogOptions& options) override;
    std::optional<std::string> saveFileName(const ui::FileDialogOptions& options) override;
    bool choosePrinter(ui::PrinterChoice& choice) override;
    // What the printer dialog set up on its printer, as the choice carries it on.
    static void takePrinterChoice(const QPrinter& printer, ui::PrinterChoice& choice);
    ui::MenuItem* popupMenu(ui::PopupMenu& menu, ui::Point screen) override;
    ui::Point cursorPos() const override;
    ui::Rect screenRect() const override;
    ui::Rect workArea() const override;
    void processMessages() override;
    void processMessagesPainting(ui::Form& window) override;
    void setBusyCursor(bool on) override;
    void post(std::function<void()> call) override;
    void applyStyle(const std::string& name) override;
    // Loads Qt's own translations of the language (its file, colour and printer dialogs) in place
    // of those of the language before, and keeps the captions for the message boxes' buttons.
    void setInterfaceLanguage(int languageIndex, const ui::ButtonCaptions& captions) override;

private:
    QWidget* activeWindow() const;
    std::unique_ptr<QTranslator> qtTranslator_;
    ui::ButtonCaptions buttonCaptions_;
    QtControlRenderer* renderer_ = nullptr;
    bool autoClose_ = false;
};
