#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/Controls.h"

// The holders of the key to a window's controls by name (ui::FormLookup), each beside what it
// applies to a window.
struct BindingRowLookup;
struct ChoiceRowLookup;
struct ResetRowLookup;
struct WindowTextLookup;
class HeldEvents;
class QtControlRenderer;
struct QtFormLookup;

namespace ui {

// The key to a window's controls by name for code that is not the window. A window finds its own
// controls by name (Form's protected lookups); besides it only the routines a window hands itself
// to, which apply its own tables to its own controls, and the platform's rendering of a form hold
// the key: no one else can make one. Any other part asks the window by a named step or reads the
// document. The test programs reach every control by name, as a user finds it on screen: they
// build with QORVANE_FORM_LOOKUPS_PUBLIC, which no part of the program defines.
class FormLookup {
    constexpr FormLookup() = default;

    friend struct ::BindingRowLookup; // panels/BindingTable.cpp: a window's binding rows
    friend struct ::ChoiceRowLookup;  // panels/PanelChoiceRows.cpp: a window's choice rows
    friend struct ::ResetRowLookup;   // panels/ControlReset.cpp: a window's reset rows
    friend struct ::WindowTextLookup; // texts/FormTexts.cpp: a window's language texts and lists
    friend class ::HeldEvents;        // panels/DocumentView.cpp: a window's events held while it shows
    friend class ::QtControlRenderer; // qt/QtControlRenderer.cpp: a form's timers
    friend struct ::QtFormLookup;     // qt/QtControlBindings.cpp: whether a form takes the keyboard
};

// Base of every window: caption, geometry, and the controls it creates, found by name.
// A form owns its controls for its whole life, also while one of them is docked into a
// container of another window.
class Form : public Control {
public:
    Form(UiContext& ui, std::string name);
    ~Form() override;

    // Creates a control owned by this form; parent nullptr puts it directly on the form.
    template <class T> T& add(const std::string& name, Control* parent = nullptr) {
        static_assert(std::is_base_of_v<Control, T>);
        if (!name.empty() && findControl(name)) throw std::logic_error("duplicate control name: " + name);
        auto control = std::make_unique<T>(ui(), name, this);
        T& ref = *control;
        controls_.push_back(std::move(control));
        ref.setParent(parent ? parent : this);
        return ref;
    }

    // The window's lookups by name (below) for a holder of the key.
    Control* findControl(FormLookup, const std::string& name) const { return findControl(name); }
    template <class T> T* find(FormLookup, const std::string& name) const { return find<T>(name); }
    template <class T> T& get(FormLookup, const std::string& name) const { return get<T>(name); }
    std::vector<Control*> controls(FormLookup) const { return controls(); }

    // Showing a hidden form raises OnShow; hiding a shown one raises OnHide.
    void setVisible(bool on) override;

    // Modal showing through the Host; returns how the window was closed.
    ModalResult showModal();
    ModalResult modalResult() const { return modalResult_; }
    // Ending a modal showing: any value but None closes the window.
    void setModalResult(ModalResult r);
    bool isModal() const { return modal_; }
    // Closes the window unless OnCloseQuery refuses: OnClose runs, a modal showing ends with
    // Cancel, another window hides. Returns whether it closed.
    bool close();

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // The control after `from` in tab order (the window's controls depth first, children in order,
    // also those docked into it from other windows): shown, enabled, a tab stop. Wraps around;
    // nullptr when there is none. `from` nullptr starts at the beginning.
    Control* nextTabStop(Control* from, bool forward = true) const;
    // Gives the focus to the next tab stop after the focused control.
    void selectNext(bool forward = true);

    // The smallest size the user can give the window (0: no limit).
    int minWidth() const { return minWidth_; }
    int minHeight() const { return minHeight_; }
    void setMinimumSize(int width, int height);
    // The window's icon: a picture of the resource pack (empty: the platform's own).
    const std::string& icon() const { return icon_; }
    void setIcon(const std::string& name);

    // A window without border and title bar.
    bool borderless() const { return borderless_; }
    void setBorderless(bool on);
    // A window that only shows something, like a tooltip: showing it leaves the keyboard where it
    // is, and the pointer and its clicks pass through it to what lies beneath.
    bool passive() const { return passive_; }
    void setPassive(bool on) { passive_ = on; }
    // A dialog's single fixed border: no resizing, no minimise or maximise, the close box only.
    bool singleBorder() const { return singleBorder_; }
    void setSingleBorder(bool on) { singleBorder_ = on; }
    // Shown centred on the screen (the platform places it when it is shown).
    bool centred() const { return centred_; }
    void setCentred(bool on);

    NotifyEvent OnShow;
    NotifyEvent OnHide;
    // Asked before the window closes (its close box, or close() in code); clearing canClose keeps
    // the window open.
    std::function<void(Control& sender, bool& canClose)> OnCloseQuery;
    NotifyEvent OnClose;
    // The window's size changed.
    NotifyEvent OnResize;

#ifndef QORVANE_FORM_LOOKUPS_PUBLIC
protected:
#endif
    // The window's own controls by name: the control of that name (nullptr when there is none).
    Control* findControl(const std::string& name) const;
    // The control of that name and kind (nullptr when missing or of another kind).
    template <class T> T* find(const std::string& name) const {
        return dynamic_cast<T*>(findControl(name));
    }
    // As find, but a missing control is a programming error.
    template <class T> T& get(const std::string& name) const {
        T* c = find<T>(name);
        if (!c) throw std::logic_error("no control " + name + " of that kind on " + this->name());
        return *c;
    }
    // All controls in creation order.
    std::vector<Control*> controls() const;

protected:
    void boundsChanged(const Rect& old) override;

private:
    std::vector<std::unique_ptr<Control>> controls_;
    ModalResult modalResult_ = ModalResult::None;
    bool modal_ = false;
    bool keyPreview_ = false;
    bool borderless_ = false;
    bool passive_ = false;
    int minWidth_ = 0;
    int minHeight_ = 0;
    std::string icon_;
    bool centred_ = false;
    bool singleBorder_ = false;
};

} // namespace ui
