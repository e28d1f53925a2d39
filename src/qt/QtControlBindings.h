#pragma once

#include <QPalette>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QEvent;
class QWidget;
class QtControlRenderer;

namespace ui {
class Control;
}

// How one kind of headless control is shown as a Qt widget. The renderer picks the first binding
// whose kind matches and leaves the rest to it: making the widget (with the connections that turn
// what the user does into the control's state and events), showing the control's state on it,
// and any events the kind handles itself. A new control kind is one binding added to
// controlBindings().
class QtControlBinding {
public:
    virtual ~QtControlBinding() = default;

    // True when this binding shows the control.
    virtual bool matches(const ui::Control& control) const = 0;
    // Makes the control's widget inside parent and connects what the user does to the control.
    virtual QWidget* create(QtControlRenderer& renderer, ui::Control& control, QWidget* parent) const = 0;
    // Shows the control's state on its widget (signals of the widget are blocked meanwhile).
    virtual void show(QtControlRenderer& renderer, ui::Control& control, QWidget* widget) const = 0;
    // An event of the widget, before Qt handles it; true swallows it.
    virtual bool filter(QtControlRenderer&, ui::Control&, QWidget*, QEvent*) const { return false; }
    // A click released on the widget is about to raise OnClick (the edit takes the caret first).
    virtual void beforeClick(QtControlRenderer&, ui::Control&, QWidget*) const {}
    // The widget was resized (also while the renderer shows state).
    virtual void resized(QtControlRenderer&, ui::Control&) const {}
    // Places the widget when the kind places itself; false leaves it to the control's bounds.
    virtual bool place(QtControlRenderer&, ui::Control&, QWidget*) const { return false; }
    // Shows or hides the widget when the kind does so itself; false leaves it to the control.
    virtual bool showVisibility(QtControlRenderer&, ui::Control&, QWidget*) const { return false; }
    // The widget's children hold the control's children (a fold's body, for instance).
    virtual QWidget* childContainer(QWidget* widget) const { return widget; }
    // The user can give the control the focus.
    virtual bool takesFocus() const { return false; }
    // A left click released on the widget raises the control's OnClick.
    virtual bool clickable() const { return false; }
    // Adds the kind's own colours to the palette the renderer gives the widget (from its parent
    // and the control's colours) each time it sets the widget's face.
    virtual void ownColours(const ui::Control&, QPalette&) const {}
};

// The bindings in the order they are tried; the last one matches every control.
const std::vector<std::unique_ptr<QtControlBinding>>& controlBindings();
// The binding that shows a control.
const QtControlBinding& bindingOf(const ui::Control& control);

// Conversions between headless UTF-8 text and Qt's strings and positions.
QString toQString(const std::string& s);
std::string fromQString(const QString& s);
// Character position (as the headless edit counts) to a position in a QString, and back.
int toQtPos(const QString& s, int chars);
int toCharPos(const QString& s, int qtPos);

// Height of the header of an accordion fold.
inline constexpr int categoryHeaderHeight = 24;
