#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Controls.h"

namespace ui {

class Form;

enum class MessageIcon { None, Information, Warning, Error, Question };

// Buttons of a message box, combined with |.
enum MessageButton : unsigned {
    mbOk = 1u << 0,
    mbCancel = 1u << 1,
    mbYes = 1u << 2,
    mbNo = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
};

struct FileFilter {
    std::string description; // "Qorvane project"
    std::string patterns;    // "*.qor", several separated by ";"
};

struct FileDialogOptions {
    std::string title;
    std::string initialDir;
    std::string fileName;
    std::vector<FileFilter> filters;
    std::string defaultExt; // without the dot; added when the chosen name has none
};

// What the printer dialog set up: the printer, or the file it prints into ("print to file", a PDF;
// empty for a printer), and the number of copies and whether they are collated.
struct PrinterChoice {
    std::string printerName;
    int copies = 1;
    std::string outputFileName;
    bool collate = true;
};

// The captions of message-box buttons in the interface language; an empty caption leaves the
// button as the backend names it.
struct ButtonCaptions {
    std::string ok, yes, no, cancel;
    bool operator==(const ButtonCaptions&) const = default;
};

// Everything that needs a person or the screen. The App uses the Qt host; tests a scripted one.
class Host {
public:
    virtual ~Host() = default;

    // A message box; returns the button chosen.
    virtual ModalResult messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                   unsigned buttons) = 0;
    // The plain message dialog (program name as caption, OK only).
    virtual void showMessage(const std::string& text) = 0;
    // The box shown for an error that escaped an event handler.
    virtual void showException(const std::string& message) = 0;
    // Asks the program to end: the message loop ends once the current handler has returned.
    virtual void requestQuit() {}

    // Shows a form modally until its ModalResult is set or it is closed.
    virtual ModalResult showModal(Form& form) = 0;

    // File dialogs: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogOptions& options) = 0;
    // The printer dialog: false when cancelled.
    virtual bool choosePrinter(PrinterChoice& choice) = 0;

    // Shows a popup menu at a screen point; the item chosen, or nullptr.
    virtual MenuItem* popupMenu(PopupMenu& menu, Point screen) = 0;

    virtual Point cursorPos() const = 0;
    // The screen, and the part of it that windows may use (without task bars and panels).
    virtual Rect screenRect() const = 0;
    virtual Rect workArea() const = 0;

    // Lets pending painting and input be handled (long operations on the user-interface thread).
    virtual void processMessages() {}
    // As processMessages, but of the windows only `window` is painted now (a progress window over
    // a long operation): the others keep what they need painted until the event loop runs next.
    virtual void processMessagesPainting(Form& /*window*/) { processMessages(); }

    // The hourglass over the whole program while on (long operations), the normal cursor after.
    virtual void setBusyCursor(bool /*on*/) {}

    // Runs a call later on the user-interface thread, once the current handler has returned
    // (the caller does not wait for it).
    virtual void post(std::function<void()> call) = 0;

    // Makes the named visual style of the picture pack the program's look. Throws
    // std::runtime_error when the pack holds no style of that name (the look stays as it was).
    virtual void applyStyle(const std::string& name) = 0;

    // The interface language (0 German, 1 English, 2 Chinese, 3 French): the standard dialogs
    // (file and printer dialogs) speak it, and message boxes caption their buttons as given.
    virtual void setInterfaceLanguage(int /*languageIndex*/, const ButtonCaptions& /*captions*/) {}

    // What an edit's commit tells when it cannot read its text as a number, in the interface
    // language ("%1" the text); until the program gives one, the conversion's own words.
    void setNotANumberText(std::string text) { notANumberText_ = std::move(text); }
    const std::string& notANumberText() const { return notANumberText_; }

private:
    std::string notANumberText_;
};

// Ends an operation whose refusal the user has just been told in a box: the operation stops
// where it is thrown, and the event loop shows no second box for it.
class OperationEnded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs an event handler as the event loop does: an escaping error goes to the Host's box.
template <class F> void runGuarded(Host& host, F&& handler) {
    try {
        handler();
    } catch (const OperationEnded&) {
    } catch (const std::exception& e) {
        host.showException(e.what());
    } catch (...) {
        host.showException("");
    }
}

// The hourglass for as long as it lives (also when the operation ends with an error).
class BusyCursor {
public:
    explicit BusyCursor(Host& host) : host_(host) { host_.setBusyCursor(true); }
    ~BusyCursor() { host_.setBusyCursor(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Host& host_;
};

} // namespace ui
