/*
 * Moves the one focus of an application between its controls, links controls into a tree of
 * parents and children, and keeps their basic properties. A setter returns early on an equal
 * value; otherwise it stores the value and calls changed(), which tells the observer first and
 * OnStateChanged after it. The focus lives in the UiContext that the controls share, and a dying
 * control leaves it through forget(). Parent and child hold plain pointers to each other, so both
 * ends of a link must be updated together.
 */
#include "platform/ui/Control.h"

#include "platform/base/Utf8.h"

#include <algorithm>

#include "platform/ui/Form.h"

namespace ui {

bool UiContext::setFocus(Control* control) {
    if (control && !control->enabled()) return false;
    // A handler of the running move asks for the focus: the request is only parked, and a later
    // one replaces it. True means accepted here, not yet moved.
    if (moving_) {
        pendingFocus_ = true;
        pending_ = control;
        return true;
    }
    if (control == focused_) {
        if (control && observer_) observer_->focusKept(*control);
        return true;
    }
    moving_ = true;
    Control* previous = focused_;
    focused_ = control;
    // Clears the flag also when a handler throws; otherwise later requests would only be parked.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{moving_};
    if (previous && previous->OnExit) previous->OnExit(*previous);
    if (control && control->OnEnter) control->OnEnter(*control);
    if (observer_) observer_->focusChanged(previous, control);
    // Must come before the parked request runs, or setFocus() would park it again.
    moving_ = false;
    if (pendingFocus_) {
        pendingFocus_ = false;
        return setFocus(pending_);
    }
    return true;
}

void UiContext::notify(Control& control, Change change) {
    if (observer_) observer_->controlChanged(control, change);
}

void UiContext::forget(Control& control) {
    if (focused_ == &control) focused_ = nullptr;
    // pendingFocus_ stays set, so a parked request for a dying control ends as a move to no focus.
    if (pending_ == &control) pending_ = nullptr;
    if (observer_) observer_->controlDestroyed(control);
}

Control::Control(UiContext& ui, std::string name, Form* owner)
    : ui_(ui), name_(std::move(name)), owner_(owner) {}

Control::~Control() {
    // Children are detached, not deleted, and get no Parent change.
    for (Control* child : children_)
        child->parent_ = nullptr;
    children_.clear();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
    ui_.forget(*this);
}

Form* Control::parentForm() {
    for (Control* c = this; c; c = c->parent_) {
        if (auto* form = dynamic_cast<Form*>(c)) return form;
    }
    return nullptr;
}

void Control::setParent(Control* parent) {
    if (parent == parent_) return;
    // A loop in the parent chain would keep parentForm() and showing() walking without end.
    for (Control* p = parent; p; p = p->parent_) {
        if (p == this) return; // a control cannot become its own descendant
    }
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    changed(Change::Parent);
}

void Control::moveChildToEnd(Control* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    children_.push_back(child);
    changed(Change::Children);
}

void Control::setBounds(const Rect& r) {
    if (r == bounds_) return;
    const Rect old = bounds_;
    bounds_ = r;
    changed(Change::Bounds);
    // Runs after the observers were told; bounds() already gives the new rectangle, so the old one
    // is passed along.
    boundsChanged(old);
}

void Control::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed(Change::Text);
}

void Control::setHint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    changed(Change::Hint);
}

void Control::setShowHint(bool on) {
    if (on == showHint_) return;
    showHint_ = on;
    changed(Change::Hint);
}

void Control::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    changed(Change::Enabled);
}

void Control::setVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    changed(Change::Visible);
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->visible_) return false;
    }
    return true;
}

void Control::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    changed(Change::Color);
}

void Control::setFont(const Font& f) {
    if (f == font_) return;
    font_ = f;
    changed(Change::Font);
}

void Control::click() {
    raise(OnClick, *this);
}

char32_t Control::keyPress(char32_t key) {
    // A form skips the preview: parentForm() would return the form itself, and its handler would
    // run twice for one key.
    if (!dynamic_cast<Form*>(this)) {
        Form* form = parentForm();
        if (form && form->keyPreview() && form->OnKeyPress) {
            form->OnKeyPress(*form, key);
            if (key == 0) return 0;
        }
    }
    if (OnKeyPress) OnKeyPress(*this, key);
    return key;
}

void Control::setCursor(Cursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    changed(Change::Other);
}

std::u32string toU32(const std::string& s) {
    return utf8::decode(s);
}

std::string toUtf8(char32_t c) {
    return utf8::encode(c);
}

std::string toUtf8(const std::u32string& s) {
    return utf8::encode(s);
}

} // namespace ui
