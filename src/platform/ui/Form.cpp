/*
 * Runs a window's life: it starts hidden, is shown plainly or modally, and goes through close,
 * which asks, announces and then ends the modal showing or hides. The modal flag set by showModal
 * decides which of those two endings close takes. Keyboard movement flattens the tree of children
 * into a list, and selectNext moves the focus along it.
 */
#include "platform/ui/Form.h"

#include <algorithm>

#include "platform/ui/Host.h"

namespace ui {

Form::Form(UiContext& ui, std::string name) : Control(ui, std::move(name), nullptr) {
    Control::setVisible(false);
}

// Destroys the controls from last created to first, while the form's other members still exist.
Form::~Form() {
    while (!controls_.empty())
        controls_.pop_back();
}

Control* Form::findControl(const std::string& name) const {
    for (const auto& c : controls_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> out;
    out.reserve(controls_.size());
    for (const auto& c : controls_)
        out.push_back(c.get());
    return out;
}

// The new state is stored before the event, so a handler that sets the same state again returns at
// once.
void Form::setVisible(bool on) {
    if (on == visible()) return;
    Control::setVisible(on);
    raise(on ? OnShow : OnHide, *this);
}

ModalResult Form::showModal() {
    modalResult_ = ModalResult::None;
    modal_ = true;
    // Clears the flag on every way out, also when the host throws; otherwise a later close() would
    // set a result instead of hiding.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{modal_};
    const ModalResult r = host().showModal(*this);
    modalResult_ = r;
    return r;
}

void Form::setModalResult(ModalResult r) {
    modalResult_ = r;
    changed(Change::ModalResult);
}

bool Form::close() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(*this, canClose);
    if (!canClose) return false;
    raise(OnClose, *this);
    // The modal branch only records Cancel and reports the change; modal_ stays set until
    // showModal returns.
    if (modal_)
        setModalResult(ModalResult::Cancel);
    else
        hide();
    return true;
}

namespace {
// Shown on screen: visible up to the window, and not inside a folded category panel.
bool reachable(const Control& c) {
    if (!c.showing() || !c.enabled()) return false;
    for (const Control* p = c.parent(); p; p = p->parent())
        if (auto* panel = dynamic_cast<const CategoryPanel*>(p); panel && panel->collapsed()) return false;
    return true;
}

// Parents come before their children. Hidden and disabled stops are listed too, so a search can
// start from one.
void collectTabOrder(const Control& c, std::vector<Control*>& out) {
    for (Control* child : c.children()) {
        if (child->tabStop()) out.push_back(child);
        collectTabOrder(*child, out);
    }
}
} // namespace

Control* Form::nextTabStop(Control* from, bool forward) const {
    std::vector<Control*> order;
    collectTabOrder(*this, order);
    if (!forward) std::reverse(order.begin(), order.end());
    const auto n = order.size();
    if (n == 0) return nullptr;
    size_t start = 0;
    if (from) {
        auto it = std::find(order.begin(), order.end(), from);
        // With 4 stops and `from` at index 2, start is 3 and the loop tries 3, 0, 1, then skips 2.
        // Backwards, the reversed list puts `from` at 1, so the stop before it comes first.
        start = it == order.end() ? 0 : static_cast<size_t>(it - order.begin()) + 1;
    }
    for (size_t k = 0; k < n; ++k) {
        Control* c = order[(start + k) % n];
        if (c != from && reachable(*c)) return c;
    }
    return nullptr;
}

void Form::selectNext(bool forward) {
    Control* current = ui().focused();
    // Focus in another window counts as none: the search starts at the first stop, or at the last
    // when going backwards.
    if (current && current->parentForm() != this) current = nullptr;
    Control* next = nextTabStop(current, forward);
    if (!next) return;
    next->setFocus();
    // An edit reached from the keyboard has its whole text selected, so what the user types
    // replaces it; the edit left keeps no selection (its exit handler has run by now).
    if (auto* left = dynamic_cast<Edit*>(current); left && left != next)
        left->setSelection(left->selStart() + left->selLength(), 0);
    if (auto* entered = dynamic_cast<Edit*>(next); entered && ui().focused() == entered) entered->selectAll();
}

void Form::setMinimumSize(int width, int height) {
    minWidth_ = width;
    minHeight_ = height;
    changed(Change::Other);
}

void Form::setIcon(const std::string& name) {
    icon_ = name;
    changed(Change::Other);
}

void Form::boundsChanged(const Rect& old) {
    // A move without a change of size raises nothing.
    if (old.width != width() || old.height != height()) raise(OnResize, *this);
}

void Form::setBorderless(bool on) {
    borderless_ = on;
    changed(Change::Other);
}

void Form::setCentred(bool on) {
    centred_ = on;
    changed(Change::Other);
}

} // namespace ui
