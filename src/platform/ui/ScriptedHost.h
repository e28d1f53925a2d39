#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Host.h"

namespace ui {

// A Host without a person: answers are queued in advance, every call is recorded.
// An empty queue gives the default answer (first of OK, Yes, Retry, Abort, Ignore, No, Cancel;
// Cancel for modal windows and dialogs).
class ScriptedHost : public Host {
public:
    struct Message {
        std::string text;
        std::string caption;
        MessageIcon icon = MessageIcon::None;
        unsigned buttons = 0;
    };
    struct FileRequest {
        bool save = false;
        FileDialogOptions options;
    };
    // Run on the form while it is shown modally; returns the result it ends with.
    using ModalScript = std::function<ModalResult(Form&)>;

    ModalResult messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                           unsigned buttons) override;
    void showMessage(const std::string& text) override;
    void showException(const std::string& message) override;
    void requestQuit() override { ++quitRequests; }
    ModalResult showModal(Form& form) override;
    std::optional<std::string> openFileName(const FileDialogOptions& options) override;
    std::optional<std::string> saveFileName(const FileDialogOptions& options) override;
    bool choosePrinter(PrinterChoice& choice) override;
    MenuItem* popupMenu(PopupMenu& menu, Point screen) override;
    Point cursorPos() const override { return cursor; }
    Rect screenRect() const override { return screen; }
    Rect workArea() const override { return work; }
    void post(std::function<void()> call) override { posted.push_back(std::move(call)); }
    void processMessages() override { ++processMessagesCalls; }
    void setBusyCursor(bool on) override { busyCursorChanges.push_back(on); }
    // Runs the posted calls (also those they post) in order; returns how many ran.
    int runPosted();
    void applyStyle(const std::string& name) override;
    void setInterfaceLanguage(int languageIndex, const ButtonCaptions& captions) override {
        interfaceLanguage = languageIndex;
        buttonCaptions = captions;
    }

    static ModalResult defaultAnswer(unsigned buttons);

    // Answers, used front first.
    std::deque<ModalResult> messageAnswers;
    std::deque<ModalScript> modalAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<std::optional<PrinterChoice>> printerAnswers;
    std::deque<std::string> popupAnswers; // name of the item to choose; "" chooses none

    // What happened, in order.
    std::vector<Message> messages; // message boxes and plain messages (caption "" for the latter)
    std::vector<std::string> exceptions;
    int quitRequests = 0;
    std::vector<std::string> modalForms; // names of the forms shown modally
    std::vector<FileRequest> fileRequests;
    int printerRequests = 0;
    std::vector<Point> popupPositions;
    int processMessagesCalls = 0;
    std::vector<bool> busyCursorChanges; // every switch of the hourglass, in order

    std::deque<std::function<void()>> posted;
    std::vector<std::string> styles; // styles made active
    int interfaceLanguage = -1;      // the last language told, -1 before any
    ButtonCaptions buttonCaptions;   // the message-box captions told with it
    // The style names the picture pack holds (applyStyle of another name throws).
    std::vector<std::string> availableStyles{"Qorvane_Standard"};

    Point cursor{};
    Rect screen{0, 0, 1920, 1080};
    Rect work{0, 0, 1920, 1040};
};

} // namespace ui
