#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

#include "platform/ui/Control.h"
#include "platform/ui/Host.h"

class QTimer;

namespace ui {
class Form;
class CategoryPanel;
class CategoryPanelGroup;
} // namespace ui

// Shows headless controls as Qt widgets and keeps both in step: every state change of a control
// shows at once, and what the user does updates the control's state and raises its events by
// the same rules as a change made in code. One binding object per control kind (QtControlBindings.h)
// makes and shows the widgets; windows need no Qt code of their own. Widgets are made when a window is first
// shown and follow the controls when they move to another parent.
class QtControlRenderer : public QObject, public ui::UiObserver {
    Q_OBJECT
public:
    explicit QtControlRenderer(ui::UiContext& ui);
    ~QtControlRenderer() override;

    // Lets the timers of a window run (widgets are made when the window is shown).
    void adopt(ui::Form& form);

    // The widget of a control, made (with its parents' widgets) when missing.
    QWidget* widget(ui::Control& control);
    // The widget of a control if it exists.
    QWidget* existingWidget(const ui::Control& control) const;
    // The control a widget shows (nullptr for other widgets).
    ui::Control* control(const QObject* widget) const;
    ui::UiContext& uiContext() const { return ui_; }

    // Called when a window's modal result is set (the Qt host ends its modal loop).
    std::function<void(ui::Form&)> onModalResult;

    void controlChanged(ui::Control& control, ui::Change change) override;
    void controlDestroyed(ui::Control& control) override;
    void focusChanged(ui::Control* previous, ui::Control* current) override;
    void focusKept(ui::Control& control) override;

    // For the bindings: runs what the user did on a widget (guarded: an exception reaches the
    // host; nothing runs while the renderer itself shows state).
    template <class F> void fromUser(F&& f) {
        if (syncing_) return;
        ui::runGuarded(ui_.host(), std::forward<F>(f));
    }
    // Shows the whole state of a control on its widget.
    void syncAll(ui::Control& control);
    // Stacks the folds of an accordion.
    void layoutGroup(ui::CategoryPanelGroup& group);
    // Stacks the widgets of a control's children in the children's order: a later child lies
    // over an earlier one where they overlap.
    void restack(ui::Control& parent);
    // Keeps a window's widget off screen while it is being set up: a modal window comes on screen
    // once its show handler has filled it, not empty first and filled a moment later. The release
    // shows it and gives the keyboard to the control the program focused meanwhile.
    void holdHidden(ui::Form& form);
    void releaseHidden(ui::Form& form);
    bool heldHidden(const ui::Form& form) const { return held_.contains(&form); }
    // Makes the widgets of the open folds whose controls were docked since the event loop last
    // ran (they are otherwise made when the loop runs next, before any paint).
    void makeDeferredWidgets();
    // Brackets widget changes that must not reach the controls as user input.
    void beginSync() { ++syncing_; }
    void endSync() { --syncing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* e) override;

private:
    QWidget* create(ui::Control& control, QWidget* parentWidget);
    void createChildren(ui::Control& control);
    QWidget* childContainer(ui::Control& control);
    void syncGeometry(ui::Control& control, QWidget* w);
    void syncVisibility(ui::Control& control, QWidget* w);
    void syncStyle(ui::Control& control, QWidget* w);
    void syncTimer(ui::Control& control);
    void reparent(ui::Control& control);
    void dropWidget(ui::Control& control);
    void userFocus(QWidget* now);
    void openFold(ui::Control& fold);
    void deferFold(ui::CategoryPanel& fold);
    void restyleInside(ui::Control& parent);

    ui::UiContext& ui_;
    QSet<const ui::Form*> held_;
    QSet<ui::CategoryPanel*> deferredFolds_;
    QHash<const ui::Control*, QPointer<QWidget>> widgets_;
    QHash<const QObject*, ui::Control*> controls_;
    QHash<const ui::Control*, QTimer*> timers_;
    int syncing_ = 0;
};
