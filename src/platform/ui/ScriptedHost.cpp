/*
 * Plays the user for code that talks to a Host. A call that asks something records the request
 * first, then takes the front of its answer queue, so answers must be queued in the order the
 * questions will come. Posted calls wait until runPosted is called.
 */
#include "platform/ui/ScriptedHost.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/Form.h"

namespace ui {

ModalResult ScriptedHost::defaultAnswer(unsigned buttons) {
    const std::pair<unsigned, ModalResult> order[] = {
        {mbOk, ModalResult::Ok},         {mbYes, ModalResult::Yes},       {mbRetry, ModalResult::Retry},
        {mbAbort, ModalResult::Abort},   {mbIgnore, ModalResult::Ignore}, {mbNo, ModalResult::No},
        {mbCancel, ModalResult::Cancel},
    };
    // The table's order decides, not the bit values: mbCancel | mbYes | mbNo gives Yes.
    for (const auto& [bit, result] : order) {
        if (buttons & bit) return result;
    }
    return ModalResult::Ok;
}

ModalResult ScriptedHost::messageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                     unsigned buttons) {
    messages.push_back({text, caption, icon, buttons});
    // A queued answer is returned as it is, without a check that its button was offered.
    if (messageAnswers.empty()) return defaultAnswer(buttons);
    const ModalResult r = messageAnswers.front();
    messageAnswers.pop_front();
    return r;
}

void ScriptedHost::showMessage(const std::string& text) {
    messages.push_back({text, "", MessageIcon::None, mbOk});
}

void ScriptedHost::showException(const std::string& message) {
    exceptions.push_back(message);
}

ModalResult ScriptedHost::showModal(Form& form) {
    modalForms.push_back(form.name());
    // Without a queued script the form is recorded but not shown.
    if (modalAnswers.empty()) return ModalResult::Cancel;
    // The script leaves the queue before it runs, so a modal form opened inside it takes the next
    // one.
    ModalScript script = std::move(modalAnswers.front());
    modalAnswers.pop_front();
    form.show();
    ModalResult r = script ? script(form) : ModalResult::Cancel;
    // A script returning None leaves the result to the form's own modalResult; if that is None
    // too, the answer is Cancel.
    if (r == ModalResult::None)
        r = form.modalResult() == ModalResult::None ? ModalResult::Cancel : form.modalResult();
    form.hide();
    return r;
}

std::optional<std::string> ScriptedHost::openFileName(const FileDialogOptions& options) {
    fileRequests.push_back({false, options});
    if (fileAnswers.empty()) return std::nullopt;
    auto r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

std::optional<std::string> ScriptedHost::saveFileName(const FileDialogOptions& options) {
    fileRequests.push_back({true, options});
    // The same queue serves openFileName, so mixed open and save requests share one order.
    if (fileAnswers.empty()) return std::nullopt;
    auto r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

bool ScriptedHost::choosePrinter(PrinterChoice& choice) {
    ++printerRequests;
    // A queued nullopt is a cancelled dialog and is used up; choice then stays untouched.
    if (printerAnswers.empty() || !printerAnswers.front()) {
        if (!printerAnswers.empty()) printerAnswers.pop_front();
        return false;
    }
    choice = *printerAnswers.front();
    printerAnswers.pop_front();
    return true;
}

namespace {
// Searches depth first, an item before its subitems; the first of several equal names wins.
MenuItem* findItem(const std::vector<MenuItem*>& items, const std::string& name) {
    for (MenuItem* item : items) {
        if (item->name() == name) return item;
        if (MenuItem* sub = findItem(item->items(), name)) return sub;
    }
    return nullptr;
}
} // namespace

MenuItem* ScriptedHost::popupMenu(PopupMenu& menu, Point screen) {
    popupPositions.push_back(screen);
    if (popupAnswers.empty()) return nullptr;
    const std::string name = popupAnswers.front();
    popupAnswers.pop_front();
    return name.empty() ? nullptr : findItem(menu.items(), name);
}

int ScriptedHost::runPosted() {
    int n = 0;
    // The queue is tested anew each round, so calls posted meanwhile run too; one that keeps
    // reposting itself would never let this end.
    while (!posted.empty()) {
        auto call = std::move(posted.front());
        posted.pop_front();
        // An escaping error lands in exceptions, except OperationEnded, which leaves no record;
        // the remaining calls still run.
        runGuarded(*this, call);
        ++n;
    }
    return n;
}

void ScriptedHost::applyStyle(const std::string& name) {
    if (std::find(availableStyles.begin(), availableStyles.end(), name) == availableStyles.end())
        throw std::runtime_error("no visual style " + name + " in the picture pack");
    styles.push_back(name);
}

} // namespace ui
