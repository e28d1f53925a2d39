#include "qt/QtControlRenderer.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThreadPool>
#include <QTimer>

#include <utility>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "qt/QtControlBindings.h"

using namespace ui;

namespace {

MouseButton buttonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

ShiftState shiftOf(Qt::KeyboardModifiers m) {
    return ShiftState{m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                      m.testFlag(Qt::AltModifier)};
}

// The keys and the mouse buttons held during a mouse event.
ShiftState shiftOf(const QMouseEvent& e) {
    ShiftState s = shiftOf(e.modifiers());
    s.left = e.buttons().testFlag(Qt::LeftButton);
    s.right = e.buttons().testFlag(Qt::RightButton);
    s.middle = e.buttons().testFlag(Qt::MiddleButton);
    return s;
}

// Sees every event of the program before its receiver: a right-button release anywhere goes to
// the application-wide hook (once per release, however far it propagates), and Return in a
// combo box goes through the key preview of its window like Return in an edit.
class ApplicationEventHook : public QObject {
public:
    explicit ApplicationEventHook(QtControlRenderer& r) : QObject(&r), r_(r) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::RightButton && me->timestamp() != lastRelease_) {
                lastRelease_ = me->timestamp();
                r_.fromUser([&] { r_.uiContext().rightButtonReleased(); });
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            const int key = ke->key();
            const auto mods = ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
            if (mods == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
                bool used = false;
                r_.fromUser(
                    [&] { used = r_.uiContext().ctrlShortcut(static_cast<char>('A' + (key - Qt::Key_A))); });
                return used;
            }
            if (mods == Qt::NoModifier && key >= Qt::Key_F1 && key <= Qt::Key_F12 && !ke->isAutoRepeat()) {
                bool used = false;
                r_.fromUser([&] { used = r_.uiContext().functionKey(1 + (key - Qt::Key_F1)); });
                return used;
            }
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            auto* combo = dynamic_cast<ComboBox*>(r_.control(watched));
            if (!combo) return false;
            bool discard = false;
            r_.fromUser([&] { discard = combo->keyPress(keyReturn) == 0; });
            return discard;
        }
        return false;
    }

private:
    QtControlRenderer& r_;
    quint64 lastRelease_ = 0;
};

} // namespace

QtControlRenderer::QtControlRenderer(UiContext& ui) : ui_(ui) {
    ui_.setObserver(this);
    // The windows are laid out for a narrow sans face; where it is missing, the nearest narrow
    // faces of a Linux desktop stand in, not the wide default face.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")});
    // Qt's raster painting splits every fill taller than about a hundred lines over the threads
    // of the global pool and waits for them. The program's windows are small: the hand-over to
    // the threads costs more than the fill (on a busy machine, milliseconds per paint), so the
    // fills run on one helper thread. Nothing else of the program uses that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qApp->installEventFilter(new ApplicationEventHook(*this));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now) userFocus(now);
    });
}

QtControlRenderer::~QtControlRenderer() {
    if (ui_.observer() == this) ui_.setObserver(nullptr);
    QList<QWidget*> windows;
    for (auto it = widgets_.begin(); it != widgets_.end(); ++it)
        if (it.value() && it.value()->isWindow()) windows.push_back(it.value());
    widgets_.clear();
    for (QWidget* w : windows)
        delete w;
    controls_.clear();
    qDeleteAll(timers_);
}

void QtControlRenderer::adopt(Form& form) {
    for (Control* c : form.controls(FormLookup{}))
        if (dynamic_cast<Timer*>(c)) syncTimer(*c);
}

QWidget* QtControlRenderer::existingWidget(const Control& control) const {
    return widgets_.value(&control);
}

Control* QtControlRenderer::control(const QObject* widget) const {
    return controls_.value(widget, nullptr);
}

QWidget* QtControlRenderer::widget(Control& c) {
    if (QWidget* w = existingWidget(c)) return w;
    if (!c.isVisual()) return nullptr;
    if (dynamic_cast<Form*>(&c)) {
        QWidget* w = create(c, nullptr);
        createChildren(c);
        syncAll(c);
        return w;
    }
    if (!c.parent()) return nullptr;
    if (!widget(*c.parent())) return nullptr;
    if (QWidget* w = existingWidget(c)) return w; // made together with its parent
    QWidget* w = create(c, childContainer(*c.parent()));
    createChildren(c);
    syncAll(c);
    if (dynamic_cast<CategoryPanel*>(c.parent())) restyleInside(c);
    if (auto* group = dynamic_cast<CategoryPanelGroup*>(c.parent())) layoutGroup(*group);
    return w;
}

QWidget* QtControlRenderer::childContainer(Control& c) {
    QWidget* w = existingWidget(c);
    return w ? bindingOf(c).childContainer(w) : nullptr;
}

namespace {
// The body of a closed fold is not on screen: its widgets are made when the fold first opens
// (or when one of them is asked for), which keeps the start of the main window short.
bool closedFold(const Control& c) {
    auto* panel = dynamic_cast<const CategoryPanel*>(&c);
    return panel && panel->collapsed();
}
} // namespace

void QtControlRenderer::createChildren(Control& c) {
    if (closedFold(c)) return;
    QWidget* container = childContainer(c);
    for (Control* child : c.children()) {
        if (!child->isVisual() || existingWidget(*child)) continue;
        create(*child, container);
        createChildren(*child);
        syncAll(*child);
    }
    if (auto* group = dynamic_cast<CategoryPanelGroup*>(&c)) layoutGroup(*group);
}

QWidget* QtControlRenderer::create(Control& c, QWidget* parent) {
    QWidget* w = bindingOf(c).create(*this, c, parent);
    widgets_.insert(&c, w);
    controls_.insert(w, &c);
    connect(w, &QObject::destroyed, this, [this](QObject* o) { controls_.remove(o); });
    w->installEventFilter(this);
    return w;
}

void QtControlRenderer::syncAll(Control& c) {
    QWidget* w = existingWidget(c);
    if (!w) return;
    ++syncing_;
    {
        const QSignalBlocker block(w);
        w->setObjectName(toQString(c.name()));
        w->setEnabled(c.enabled());
        syncStyle(c, w);
        bindingOf(c).show(*this, c, w);
        syncGeometry(c, w);
    }
    syncVisibility(c, w);
    --syncing_;
}

void QtControlRenderer::syncGeometry(Control& c, QWidget* w) {
    if (bindingOf(c).place(*this, c, w)) return;
    if (w->isWindow()) {
        w->move(c.left(), c.top());
        w->resize(c.width(), c.height());
        return;
    }
    w->setGeometry(c.left(), c.top(), c.width(), c.height());
}

void QtControlRenderer::syncVisibility(Control& c, QWidget* w) {
    if (bindingOf(c).showVisibility(*this, c, w)) return;
    if (w->isWindow()) {
        if (c.visible() && !w->isVisible()) {
            w->show();
            w->activateWindow();
        } else if (!c.visible() && w->isVisible()) {
            w->hide();
        }
        return;
    }
    w->setVisible(c.visible());
}

void QtControlRenderer::syncStyle(Control& c, QWidget* w) {
    w->setToolTip(c.showHint() ? toQString(c.hint()) : QString());
    const Font& f = c.font();
    QFont font = w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
    if (!f.name.empty()) font.setFamily(toQString(f.name));
    if (f.size > 0) font.setPointSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    w->setFont(font);
    QPalette pal = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette();
    if (c.color() != colorDefault) {
        const QColor col(color::rgbRed(c.color()), color::rgbGreen(c.color()), color::rgbBlue(c.color()));
        pal.setColor(QPalette::Window, col);
        pal.setColor(QPalette::Base, col);
        pal.setColor(QPalette::Button, col);
        w->setAutoFillBackground(true);
    }
    if (f.color != colorDefault) {
        const QColor col(color::rgbRed(f.color), color::rgbGreen(f.color), color::rgbBlue(f.color));
        pal.setColor(QPalette::WindowText, col);
        pal.setColor(QPalette::Text, col);
        pal.setColor(QPalette::ButtonText, col);
    }
    bindingOf(c).ownColours(c, pal);
    w->setPalette(pal);
    // The visual style paints edits and lists with a background of its own, over the palette: a
    // colour of the control goes over the style's (a widget's own sheet wins over the program's).
    const char* kind = qobject_cast<QLineEdit*>(w)   ? "QLineEdit"
                       : qobject_cast<QComboBox*>(w) ? "QComboBox"
                                                     : nullptr;
    if (kind != nullptr) {
        QString sheet;
        if (c.color() != colorDefault)
            sheet = QStringLiteral("%1 { background: %2; }")
                        .arg(QLatin1String(kind), QColor(color::rgbRed(c.color()), color::rgbGreen(c.color()),
                                                         color::rgbBlue(c.color()))
                                                      .name());
        if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
    }
}

void QtControlRenderer::layoutGroup(CategoryPanelGroup& group) {
    QWidget* gw = existingWidget(group);
    if (!gw) return;
    QWidget* content = childContainer(group);
    auto* area = gw->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    auto heightOf = [](const CategoryPanel& panel) {
        return panel.collapsed() ? categoryHeaderHeight : std::max(panel.height(), categoryHeaderHeight);
    };
    int total = 0;
    for (Control* child : group.children())
        if (auto* panel = dynamic_cast<CategoryPanel*>(child); panel && panel->visible())
            total += heightOf(*panel);
    // the folds are as wide as the visible part of the scroll area, less its bar when they overflow
    int width = group.width();
    if (area && content) {
        const QRect inside = gw->rect();
        width = inside.width();
        if (total > inside.height()) width -= area->verticalScrollBar()->sizeHint().width();
        content->resize(std::max(0, width), std::max(total, inside.height()));
    }
    int y = 0;
    for (Control* child : group.children()) {
        auto* panel = dynamic_cast<CategoryPanel*>(child);
        QWidget* pw = panel ? existingWidget(*panel) : nullptr;
        if (!pw) continue;
        if (!panel->visible()) {
            pw->hide();
            continue;
        }
        const int h = heightOf(*panel);
        pw->setGeometry(0, y, std::max(0, width), h);
        pw->show();
        y += h;
    }
}

void QtControlRenderer::restack(Control& parent) {
    // raising each child in order leaves the last one on top
    for (Control* child : parent.children())
        if (QWidget* w = existingWidget(*child); w && !w->isWindow()) w->raise();
}

void QtControlRenderer::syncTimer(Control& c) {
    auto* timer = dynamic_cast<Timer*>(&c);
    if (!timer) return;
    QTimer* qt = timers_.value(&c, nullptr);
    if (!qt) {
        qt = new QTimer();
        timers_.insert(&c, qt);
        connect(qt, &QTimer::timeout, this, [this, timer]() { fromUser([&] { timer->tick(); }); });
    }
    qt->setInterval(timer->interval());
    if (timer->active() && timer->enabled() && timer->interval() > 0) {
        if (!qt->isActive()) qt->start();
    } else {
        qt->stop();
    }
}

void QtControlRenderer::holdHidden(Form& form) {
    held_.insert(&form);
}

void QtControlRenderer::releaseHidden(Form& form) {
    if (!held_.remove(&form)) return;
    syncAll(form);
    // the focus the program set while the window was off screen went to the window alone
    Control* focused = ui_.focused();
    if (!focused) return;
    for (Control* c = focused; c; c = c->parent())
        if (c == &form) {
            focusChanged(nullptr, focused);
            return;
        }
}

void QtControlRenderer::dropWidget(Control& c) {
    QWidget* w = widgets_.take(&c);
    std::function<void(Control&)> forget = [&](Control& x) {
        widgets_.remove(&x);
        for (Control* child : x.children())
            forget(*child);
    };
    for (Control* child : c.children())
        forget(*child);
    if (w) {
        controls_.remove(w);
        w->hide();
        w->deleteLater();
    }
}

void QtControlRenderer::reparent(Control& c) {
    if (dynamic_cast<Timer*>(&c)) {
        syncTimer(c);
        return;
    }
    if (!c.isVisual()) return;
    QWidget* w = existingWidget(c);
    QWidget* parentWidget = c.parent() ? existingWidget(*c.parent()) : nullptr;
    if (!parentWidget) {
        if (w) dropWidget(c);
        return;
    }
    if (!w) {
        if (auto* fold = dynamic_cast<CategoryPanel*>(c.parent())) {
            // docked into a fold: made once the code that docks it is done, and then only if
            // the fold is open (a window docks its controls into a fold it opens and closes
            // again at once)
            deferFold(*fold);
            return;
        }
        widget(c);
        return;
    }
    w->setParent(childContainer(*c.parent()));
    syncAll(c);
    if (auto* group = dynamic_cast<CategoryPanelGroup*>(c.parent())) layoutGroup(*group);
}

void QtControlRenderer::controlChanged(Control& c, Change change) {
    switch (change) {
    case Change::Parent:
        reparent(c);
        return;
    case Change::Timer:
        syncTimer(c);
        return;
    case Change::ModalResult:
        if (auto* form = dynamic_cast<Form*>(&c); form && onModalResult) onModalResult(*form);
        return;
    case Change::Children:
        if (auto* group = dynamic_cast<CategoryPanelGroup*>(&c))
            layoutGroup(*group);
        else
            restack(c);
        return;
    case Change::Enabled:
        syncTimer(c);
        break;
    case Change::Visible:
        // a window shown for the first time gets its widgets now
        if (dynamic_cast<Form*>(&c) && c.visible()) widget(c);
        break;
    case Change::Collapsed:
        // a fold opened for the first time gets the widgets of its body now, stacked in the
        // order of its children (some may have been made before, when asked for)
        openFold(c);
        break;
    default:
        break;
    }
    syncAll(c);
}

void QtControlRenderer::openFold(Control& fold) {
    if (!existingWidget(fold) || closedFold(fold)) return;
    bool madeBefore = false;
    bool missing = false;
    for (Control* child : fold.children()) {
        if (!child->isVisual()) continue;
        (existingWidget(*child) ? madeBefore : missing) = true;
    }
    if (!missing) return;
    createChildren(fold);
    // children asked for before the fold opened were made first: the stack follows the children
    if (madeBefore) restack(fold);
    restyleInside(fold);
}

void QtControlRenderer::restyleInside(Control& parent) {
    // A widget takes its face from its parent's widget when it is made, before the parent's own
    // face is set: the faces inside a part made later than its controls are set again from the top
    // down, as the changes of the controls since would have set them.
    ++syncing_;
    for (Control* child : parent.children())
        if (QWidget* w = existingWidget(*child)) {
            syncStyle(*child, w);
            restyleInside(*child);
        }
    --syncing_;
}

void QtControlRenderer::deferFold(CategoryPanel& fold) {
    const bool posted = !deferredFolds_.isEmpty();
    deferredFolds_.insert(&fold);
    // ahead of the paints the event loop has waiting
    if (!posted) QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
}

void QtControlRenderer::makeDeferredWidgets() {
    const QSet<CategoryPanel*> folds = std::exchange(deferredFolds_, {});
    for (CategoryPanel* fold : folds)
        openFold(*fold);
}

bool QtControlRenderer::event(QEvent* e) {
    if (e->type() != QEvent::User) return QObject::event(e);
    makeDeferredWidgets();
    return true;
}

void QtControlRenderer::controlDestroyed(Control& c) {
    if (auto* fold = dynamic_cast<CategoryPanel*>(&c)) deferredFolds_.remove(fold);
    if (QTimer* t = timers_.take(&c)) delete t;
    QWidget* w = widgets_.take(&c);
    if (!w) return;
    controls_.remove(w);
    w->hide();
    w->deleteLater();
}

void QtControlRenderer::focusChanged(Control*, Control* current) {
    if (!current) return;
    QWidget* w = widget(*current);
    if (!w || w->hasFocus()) return;
    ++syncing_;
    if (w->isVisible() && w->isEnabled()) {
        w->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* window = w->window(); window && window->isVisible()) {
        // the focus sink is invisible: the window keeps the keyboard, no control has it
        window->setFocus(Qt::OtherFocusReason);
    }
    --syncing_;
}

void QtControlRenderer::focusKept(Control& c) {
    // A click on a part that takes no focus of the program's own (the drawing's scroll area) moved
    // the keyboard there; the control keeps its focus, so the keyboard goes back to it. Its own
    // child (a grid's open cell editor) keeps the keyboard.
    QWidget* w = existingWidget(c);
    if (!w || !w->isVisible() || !w->isEnabled() || w->hasFocus() ||
        w->isAncestorOf(QApplication::focusWidget()))
        return;
    ++syncing_;
    w->setFocus(Qt::OtherFocusReason);
    --syncing_;
}

void QtControlRenderer::userFocus(QWidget* now) {
    if (syncing_) return;
    Control* c = nullptr;
    for (QObject* o = now; o && !c; o = o->parent())
        c = control(o);
    if (!c || !bindingOf(*c).takesFocus() || ui_.focused() == c) return;
    fromUser([&] { ui_.setFocus(c); });
}

bool QtControlRenderer::eventFilter(QObject* watched, QEvent* event) {
    Control* c = control(watched);
    if (!c) return QObject::eventFilter(watched, event);
    const QtControlBinding& binding = bindingOf(*c);
    if (event->type() == QEvent::Resize) binding.resized(*this, *c);
    if (syncing_) return QObject::eventFilter(watched, event);
    if (binding.filter(*this, *c, static_cast<QWidget*>(watched), event)) return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (c->OnMouseDown) {
            const QPoint p = me->position().toPoint();
            fromUser([&] { c->OnMouseDown(*c, buttonOf(me->button()), shiftOf(*me), p.x(), p.y()); });
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (c->OnMouseUp) {
            const QPoint p = me->position().toPoint();
            fromUser([&] { c->OnMouseUp(*c, buttonOf(me->button()), shiftOf(*me), p.x(), p.y()); });
        }
        if (binding.clickable() && me->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(me->position().toPoint())) {
            binding.beforeClick(*this, *c, static_cast<QWidget*>(watched));
            fromUser([&] { c->click(); });
            syncAll(*c);
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (c->OnMouseMove) {
            const QPoint p = me->position().toPoint();
            fromUser([&] { c->OnMouseMove(*c, shiftOf(*me), p.x(), p.y()); });
        }
        break;
    }
    case QEvent::Enter:
        if (c->OnMouseEnter) fromUser([&] { c->OnMouseEnter(*c); });
        break;
    case QEvent::Leave:
        if (c->OnMouseLeave) fromUser([&] { c->OnMouseLeave(*c); });
        break;
    case QEvent::Close:
        if (auto* form = dynamic_cast<Form*>(c)) {
            bool closed = false;
            fromUser([&] { closed = form->close(); });
            if (!closed) {
                // refused (or its handler failed): the window stays open
                event->ignore();
                return true;
            }
            return false;
        }
        break;
    case QEvent::Resize:
    case QEvent::Move:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isVisible()) {
            // the user moved or sized the window
            const QRect g = w->geometry();
            fromUser([&] { c->setBounds(g.x(), g.y(), g.width(), g.height()); });
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
