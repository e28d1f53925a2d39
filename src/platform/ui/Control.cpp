#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Form.h"

namespace ui {

bool UiContext::setFocus(Control* control) {
    if (control && !control->enabled()) return false;
    if (moving_) {
        pendingFocus_ = true;
        pending_ = control;
        return true;
    }
    if (control == focused_) return true;
    moving_ = true;
    Control* previous = focused_;
    focused_ = control;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{moving_};
    if (previous && previous->OnExit) previous->OnExit(*previous);
    if (control && control->OnEnter) control->OnEnter(*control);
    if (observer_) observer_->focusChanged(previous, control);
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
    if (pending_ == &control) pending_ = nullptr;
    if (observer_) observer_->controlDestroyed(control);
}

Control::Control(UiContext& ui, std::string name, Form* owner)
    : ui_(ui), name_(std::move(name)), owner_(owner) {}

Control::~Control() {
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
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = c;
        if (c >= 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        }
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

std::string toUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string toUtf8(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s)
        out += toUtf8(c);
    return out;
}

} // namespace ui
