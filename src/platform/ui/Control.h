#pragma once

#include "platform/base/Color.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Position and size in pixels, relative to the parent's client area (screen for a form).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// 0xRRGGBB; colorDefault leaves the colour to the platform's style.
using Color = color::Rgb;
inline constexpr Color colorDefault = 0xFF000000u;
constexpr Color rgb(int r, int g, int b) {
    return color::rgb(r, g, b);
}

struct Font {
    std::string name; // empty: the platform's default face
    int size = 0;     // points; 0: the platform's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = colorDefault;
    bool operator==(const Font&) const = default;
};

enum class MouseButton { Left, Right, Middle };
struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    // mouse buttons held down
    bool left = false;
    bool right = false;
    bool middle = false;
};

// What changed on a control; the backend uses it to bring its widget in step.
enum class Change {
    Bounds,
    Text,
    Enabled,
    Visible,
    Color,
    Font,
    Hint,
    Parent,
    Children,
    Checked,
    Items,
    ItemIndex,
    Selection,
    Cells,
    Collapsed,
    ActivePage,
    Down,
    Timer,
    ModalResult,
    Other
};

class Control;
class Form;
class Host;

using NotifyEvent = std::function<void(Control& sender)>;
// The handler may change the character; setting it to 0 discards it.
using KeyPressEvent = std::function<void(Control& sender, char32_t& key)>;
using MouseEvent = std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Control& sender, ShiftState shift, int x, int y)>;

inline constexpr char32_t keyBackspace = U'\b';
inline constexpr char32_t keyReturn = U'\r';

// Told about every state change of every control of one App; the Qt backend is one.
class UiObserver {
public:
    virtual ~UiObserver() = default;
    virtual void controlChanged(Control& control, Change change) = 0;
    // Called while the control is being destroyed: only its address may be used.
    virtual void controlDestroyed(Control& control) = 0;
    virtual void focusChanged(Control* previous, Control* current) = 0;
    // The program asked for the focus on the control that has it: the backend's keyboard may have
    // gone to a part that takes no focus meanwhile (a click on a scroll area), and goes back.
    virtual void focusKept(Control&) {}
};

// The user-interface state shared by all windows of one App: the focus, the Host and the backend.
class UiContext {
public:
    explicit UiContext(Host& host) : host_(&host) {}
    UiContext(const UiContext&) = delete;
    UiContext& operator=(const UiContext&) = delete;

    Host& host() const { return *host_; }
    void setHost(Host& host) { host_ = &host; }

    // The decimal separator of the user's number format ("." or ",").
    char decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(char c) { decimalSeparator_ = c; }

    void setObserver(UiObserver* observer) { observer_ = observer; }
    UiObserver* observer() const { return observer_; }

    // The one control that has the focus (nullptr: none).
    Control* focused() const { return focused_; }
    // Moves the focus: OnExit of the control that had it, then OnEnter of the new one.
    // A focus request made by one of these handlers is carried out after the move. A request for
    // the control that has the focus runs no handler; the backend is told (focusKept).
    // A disabled control cannot take the focus (returns false). Invisible controls can: the
    // invisible focus-sink edit of a window relies on that.
    bool setFocus(Control* control);

    void notify(Control& control, Change change);
    void forget(Control& control);

    // The application-wide hook on a release of the right mouse button anywhere in the program,
    // seen before the control under the mouse gets it.
    std::function<void()> OnRightButtonUp;
    // The backend reports every right-button release here.
    void rightButtonReleased() {
        if (OnRightButtonUp) OnRightButtonUp();
    }
    // The application-wide shortcuts Ctrl+letter ('A' to 'Z'), wherever the focus is: the hook
    // returns true when it used the key.
    std::function<bool(char letter)> OnCtrlShortcut;
    bool ctrlShortcut(char letter) { return OnCtrlShortcut && OnCtrlShortcut(letter); }
    // The application-wide function keys F1 to F12 without modifiers: the hook returns true when
    // it used the key.
    std::function<bool(int number)> OnFunctionKey;
    bool functionKey(int number) { return OnFunctionKey && OnFunctionKey(number); }

private:
    Host* host_;
    char decimalSeparator_ = '.';
    UiObserver* observer_ = nullptr;
    Control* focused_ = nullptr;
    bool moving_ = false;
    bool pendingFocus_ = false;
    Control* pending_ = nullptr;
};

// Base of every control and of Form. State changes notify the App's UiObserver.
class Control {
public:
    Control(UiContext& ui, std::string name, Form* owner);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    UiContext& ui() const { return ui_; }
    Host& host() const { return ui_.host(); }
    // The window that created the control (stays when the control is docked elsewhere).
    Form* owner() const { return owner_; }
    // The window the control is shown in now: the nearest Form up the parent chain.
    Form* parentForm();

    Control* parent() const { return parent_; }
    // Moves the control into another container (of any window); nullptr detaches it.
    void setParent(Control* parent);
    const std::vector<Control*>& children() const { return children_; }
    // The children of one kind, in order.
    template <class T> std::vector<T*> childrenOfKind() const {
        std::vector<T*> out;
        for (Control* c : children_)
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Moves a child to the end of the children (the stacking order of category panels).
    void moveChildToEnd(Control* child);

    // Controls without an on-screen presence (timers, menus) are not drawn.
    virtual bool isVisual() const { return true; }

    const Rect& bounds() const { return bounds_; }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    void setBounds(const Rect& r);
    void setBounds(int left, int top, int width, int height) { setBounds(Rect{left, top, width, height}); }
    void setLeft(int v) { setBounds(v, top(), width(), height()); }
    void setTop(int v) { setBounds(left(), v, width(), height()); }
    void setWidth(int v) { setBounds(left(), top(), v, height()); }
    void setHeight(int v) { setBounds(left(), top(), width(), v); }

    // Text and caption are one property, as on the platform we replace.
    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);
    const std::string& caption() const { return text_; }
    void setCaption(const std::string& caption) { setText(caption); }

    const std::string& hint() const { return hint_; }
    void setHint(const std::string& hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool on);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    virtual void setVisible(bool on);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible itself and all its parents.
    bool showing() const;

    Color color() const { return color_; }
    void setColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);

    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    bool focused() const { return ui_.focused() == this; }
    bool setFocus() { return ui_.setFocus(this); }

    // What a click of the user does; for most controls it raises OnClick.
    virtual void click();
    // Raises OnKeyPress; returns the character after the handler (0: discarded). A window with
    // key preview sees the character first (as sender itself) and may change or discard it.
    char32_t keyPress(char32_t key);

    // Whether the control takes part in the tab order (only kinds that take the focus do).
    virtual bool tabStop() const { return false; }

    enum class Cursor { Default, HandPoint };
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c);

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;
    KeyPressEvent OnKeyPress;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;
    MouseMoveEvent OnMouseMove;
    // After any state change, whoever made it (user or code) and before the change's own event:
    // a model member that follows the control's state (a binding's choice row) is written here.
    std::function<void(Control& sender, Change change)> OnStateChanged;
    // True while OnStateChanged runs for the user's own change of this control (the item the user
    // picks, the box the user ticks, the radio the user checks and the radios that turns off);
    // false for a state set in code, also by the handlers the user's change runs.
    bool stateChangedByUser() const { return stateByUser_; }

protected:
    void changed(Change change) {
        ui_.notify(*this, change);
        if (OnStateChanged) OnStateChanged(*this, change);
    }
    // The state changes `apply` makes are the user's: stateChangedByUser() is true while they are
    // told.
    template <typename Apply> void asUser(Apply&& apply) {
        struct Mark {
            bool& flag;
            bool was;
            ~Mark() { flag = was; }
        } mark{stateByUser_, stateByUser_};
        stateByUser_ = true;
        apply();
    }
    void userChanged(Change change) {
        asUser([&] { changed(change); });
    }
    // After the bounds changed (in code or by the user).
    virtual void boundsChanged(const Rect& /*old*/) {}
    static void raise(const NotifyEvent& event, Control& sender) {
        if (event) event(sender);
    }

private:
    friend class UiContext;
    UiContext& ui_;
    std::string name_;
    bool stateByUser_ = false;
    Form* owner_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    Rect bounds_;
    std::string text_;
    std::string hint_;
    bool showHint_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    Color color_ = colorDefault;
    Font font_;
    int tag_ = 0;
    Cursor cursor_ = Cursor::Default;
};

// UTF-8 helpers for the text of edits (positions count characters, not bytes).
std::u32string toU32(const std::string& s);
std::string toUtf8(const std::u32string& s);
std::string toUtf8(char32_t c);

} // namespace ui
