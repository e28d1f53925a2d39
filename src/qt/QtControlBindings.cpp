#include "qt/QtControlBindings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QOpenGLContext>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/SceneGraph.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"
#include "qt/PicturePack.h"
#include "qt/QtCanvas.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtKindBinding.h"
#include "qt/RememberedScrollBars.h"
#include "qt/ReportPreview.h"
#include "qt/SceneView.h"

using namespace ui;

// A form's binding to its window reads whether any of the form's controls takes the keyboard.
struct QtFormLookup {
    static constexpr FormLookup key{};
};

QString toQString(const std::string& s) {
    return QString::fromStdString(s);
}
std::string fromQString(const QString& s) {
    return s.toStdString();
}

int toQtPos(const QString& s, int chars) {
    int i = 0;
    for (int n = 0; i < s.size() && n < chars; ++n)
        i += s.at(i).isHighSurrogate() ? 2 : 1;
    return i;
}
int toCharPos(const QString& s, int qtPos) {
    return static_cast<int>(QStringView(s).left(qtPos).toUcs4().size());
}

namespace {

using R = QtControlRenderer;

// A window placed at this top or above stays off screen: it is hidden until it is moved down.
constexpr int offScreenTop = -10000;

class FormBinding : public KindBinding<Form, QWidget> {
    static bool takesKeyboard(const Form& form, const QWidget* w) {
        if (form.isModal() || w->isModal()) return true;
        for (const Control* c : form.controls(QtFormLookup::key))
            if (c->isVisual() && c->visible() && bindingOf(*c).takesFocus()) return true;
        return false;
    }

    QWidget* make(R&, Form& form, QWidget*) const override {
        Qt::WindowFlags flags = form.borderless() ? Qt::Window | Qt::FramelessWindowHint : Qt::Window;
        if (form.singleBorder())
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        // A passive window (the picture hint) lets every click through to what lies below it. A
        // window manager would put it into a frame of its own that still catches the click (the
        // click on a fold header under the hint was lost): it bypasses the window manager.
        if (form.passive())
            flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                    Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint;
        auto* w = new QWidget(nullptr, flags);
        w->setFocusPolicy(Qt::NoFocus);
        if (form.passive()) {
            w->setAttribute(Qt::WA_ShowWithoutActivating);
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        return w;
    }
    // The window comes on screen (showVisibility) only once it has been placed: a window mapped
    // where it stood before, off screen, would be placed by the window manager there first, and
    // its report of that place would come back as a move of the user's.
    void state(R&, Form& form, QWidget* w) const override {
        w->setWindowTitle(toQString(form.caption()));
        w->setMinimumSize(form.minWidth(), form.minHeight());
        const QPixmap icon = picturepack::picture(form.icon());
        if (!icon.isNull()) w->setWindowIcon(QIcon(icon));
    }
    bool place(R&, Control& c, QWidget* w) const override {
        auto& form = static_cast<Form&>(c);
        if (!form.borderless() && !form.singleBorder() && !form.centred()) {
            const QRect bounds(c.left(), c.top(), c.width(), c.height());
            // bounds the window reported itself (moved or sized by the user or the window manager)
            if (w->isVisible() && bounds == w->geometry()) return true;
            // A framed window that fills the work area is maximised: the window manager then fits
            // its frame, title bar included, into the work area, and its client size comes back
            // as a resize.
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QRect area = screen ? screen->availableGeometry() : QRect();
            if (!area.isEmpty() && c.top() > offScreenTop && bounds.contains(area)) {
                // Without a window manager nobody maximises: the client then takes the work area.
                // A hidden window takes it whatever state it reports: it may still be where it
                // was put off screen, and a maximised state may be one that nobody carried out.
                if (!w->isVisible() || !(w->windowState() & Qt::WindowMaximized)) w->setGeometry(area);
                w->setWindowState(w->windowState() | Qt::WindowMaximized);
                return true;
            }
            if (w->windowState() & Qt::WindowMaximized)
                w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
        }
        if (form.singleBorder())
            w->setFixedSize(std::max(0, c.width()), std::max(0, c.height()));
        else
            w->resize(std::max(0, c.width()), std::max(0, c.height()));
        if (form.centred()) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QRect area = screen ? screen->availableGeometry() : QRect();
            w->move(area.x() + (area.width() - c.width()) / 2, area.y() + (area.height() - c.height()) / 2);
        } else {
            w->move(c.left(), std::max(c.top(), offScreenTop));
        }
        return true;
    }
    bool showVisibility(R& r, Control& c, QWidget* w) const override {
        const bool shown = c.visible() && c.top() > offScreenTop && c.width() > 0 && c.height() > 0 &&
                           !r.heldHidden(static_cast<Form&>(c));
        if (shown && !w->isVisible()) {
            // A window with nothing to type into (the picture hint, the splash, the progress bar)
            // shows without taking the keyboard from the window the user types in.
            const bool keyboard = takesKeyboard(static_cast<Form&>(c), w) && !static_cast<Form&>(c).passive();
            w->setAttribute(Qt::WA_ShowWithoutActivating, !keyboard);
            w->show();
            if (keyboard) w->activateWindow();
        } else if (!shown && w->isVisible()) {
            w->hide();
        }
        return true;
    }
};

class EditBinding : public KindBinding<Edit, QLineEdit> {
    QLineEdit* make(R& r, Edit& edit, QWidget* parent) const override {
        auto* le = new QLineEdit(parent);
        // the edit's own popup menu when it has one, else the platform's edit menu
        le->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(le, &QWidget::customContextMenuRequested, &r, [&r, &edit, le](const QPoint& pos) {
            const QPoint screen = le->mapToGlobal(pos);
            if (edit.popupMenu()) {
                r.fromUser([&] { edit.contextMenu(Point{screen.x(), screen.y()}); });
                r.syncAll(edit);
                return;
            }
            QMenu* menu = le->createStandardContextMenu();
            menu->exec(screen);
            delete menu;
        });
        QObject::connect(le, &QLineEdit::textEdited, &r, [&r, &edit, le](const QString& text) {
            if (edit.maxLength() > 0) {
                // A paste or other change of the line edit's own: what it put between the text kept
                // in front and behind goes in as typed, cut at the edit's limit.
                const std::u32string before = toQString(edit.text()).toStdU32String(),
                                     after = text.toStdU32String();
                std::size_t front = 0, back = 0;
                while (front < before.size() && front < after.size() && before[front] == after[front])
                    ++front;
                while (back < before.size() - front && back < after.size() - front &&
                       before[before.size() - 1 - back] == after[after.size() - 1 - back])
                    ++back;
                r.fromUser([&] {
                    edit.setSelection(static_cast<int>(front),
                                      static_cast<int>(before.size() - front - back));
                    edit.setSelText(fromQString(
                        QString::fromStdU32String(after.substr(front, after.size() - front - back))));
                });
                r.syncAll(edit);
                return;
            }
            r.fromUser([&] {
                edit.setText(fromQString(text));
                edit.setSelection(toCharPos(text, le->cursorPosition()), 0);
            });
        });
        return le;
    }
    void state(R&, Edit& edit, QLineEdit* le) const override {
        const QString text = toQString(edit.text());
        if (le->text() != text) le->setText(text);
        le->setReadOnly(edit.readOnly());
        const int start = toQtPos(text, edit.selStart());
        const int end = toQtPos(text, edit.selStart() + edit.selLength());
        if (end > start)
            le->setSelection(start, end - start);
        else
            le->setCursorPosition(start);
    }
    // Typing goes through the headless edit, so its key handlers see every key first.
    bool filter(R& r, Control& c, QWidget* w, QEvent* event) const override {
        auto* le = qobject_cast<QLineEdit*>(w);
        if (event->type() != QEvent::KeyPress || !le) return false;
        auto& edit = static_cast<Edit&>(c);
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Tab and Shift+Tab leave the edit (its exit handler commits) for the next control in the
        // window's tab order, as Return does; the key filters never see them
        const bool tab = keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab;
        if (tab && !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward =
                keyEvent->key() == Qt::Key_Tab && !(keyEvent->modifiers() & Qt::ShiftModifier);
            if (Form* form = edit.parentForm()) r.fromUser([&] { form->selectNext(forward); });
            r.syncAll(edit);
            return true;
        }
        const QString text = keyEvent->text();
        if (text.isEmpty()) return false;
        const char32_t key = text.toUcs4().value(0);
        if (key == 0x7F) return false; // Delete: the line edit handles it, the text change follows
        const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
        const int length = le->hasSelectedText() ? static_cast<int>(le->selectedText().size()) : 0;
        const QString current = le->text();
        bool discard = false;
        r.fromUser([&] {
            edit.setSelection(toCharPos(current, start),
                              toCharPos(current, start + length) - toCharPos(current, start));
            if (key >= 0x20 || key == keyBackspace) {
                edit.typeChar(key);
                discard = true; // the headless edit has done the typing
            } else {
                discard = edit.keyPress(key) == 0; // Return, clipboard keys: the handler decides
            }
        });
        r.syncAll(edit);
        return discard;
    }
    void beforeClick(R& r, Control& c, QWidget* w) const override {
        auto* le = qobject_cast<QLineEdit*>(w);
        if (!le) return;
        const QString text = le->text();
        r.fromUser([&] { static_cast<Edit&>(c).setSelection(toCharPos(text, le->cursorPosition()), 0); });
    }
    bool takesFocus() const override { return true; }
    bool clickable() const override { return true; }
};

// A combo box whose drop-down list takes the pointer when it opens: the box's mouse-leave runs
// then. The window system does not always report that leave (the list grabs the pointer, and when
// it closes elsewhere the box hears nothing), and a handler that shows something on mouse-enter
// would then never hear the pointer go.
class DropDownComboBox : public QComboBox {
public:
    DropDownComboBox(QWidget* parent, std::function<void()> onListOpens)
        : QComboBox(parent), onListOpens_(std::move(onListOpens)) {}
    void showPopup() override {
        onListOpens_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> onListOpens_;
};

class ComboBinding : public KindBinding<ComboBox, QComboBox> {
    QComboBox* make(R& r, ComboBox& combo, QWidget* parent) const override {
        auto* cb = new DropDownComboBox(parent, [&r, &combo] {
            if (combo.OnMouseLeave) r.fromUser([&] { combo.OnMouseLeave(combo); });
        });
        QObject::connect(cb, &QComboBox::activated, &r, [&r, &combo](int index) {
            r.fromUser([&] { combo.selectByUser(index); });
            r.syncAll(combo);
        });
        return cb;
    }
    void state(R&, ComboBox& combo, QComboBox* cb) const override {
        cb->setEditable(combo.style() == ComboStyle::DropDown);
        bool same = cb->count() == combo.itemCount();
        for (int i = 0; same && i < cb->count(); ++i)
            same = cb->itemText(i) == toQString(combo.items()[i]);
        if (!same) {
            cb->clear();
            for (const auto& item : combo.items())
                cb->addItem(toQString(item));
        }
        cb->setCurrentIndex(combo.itemIndex());
        if (cb->isEditable() && cb->currentText() != toQString(combo.text()))
            cb->setEditText(toQString(combo.text()));
    }
    bool takesFocus() const override { return true; }
};

class CheckBinding : public KindBinding<CheckBox, QCheckBox> {
    QCheckBox* make(R& r, CheckBox& check, QWidget* parent) const override {
        auto* box = new QCheckBox(parent);
        QObject::connect(box, &QCheckBox::clicked, &r, [&r, &check](bool on) {
            r.fromUser([&] { check.toggleByUser(on); });
            r.syncAll(check);
        });
        return box;
    }
    void state(R&, CheckBox& check, QCheckBox* box) const override {
        box->setText(toQString(check.caption()));
        box->setChecked(check.checked());
    }
    bool takesFocus() const override { return true; }
};

class RadioBinding : public KindBinding<RadioButton, QRadioButton> {
    QRadioButton* make(R& r, RadioButton& radio, QWidget* parent) const override {
        auto* rb = new QRadioButton(parent);
        rb->setAutoExclusive(false); // the headless button keeps its siblings exclusive
        QObject::connect(rb, &QRadioButton::clicked, &r, [&r, &radio]() {
            r.fromUser([&] { radio.click(); });
            r.syncAll(radio);
        });
        return rb;
    }
    void state(R&, RadioButton& radio, QRadioButton* rb) const override {
        rb->setText(toQString(radio.caption()));
        rb->setChecked(radio.checked());
    }
    bool takesFocus() const override { return true; }
};

class LabelBinding : public KindBinding<Label, QLabel> {
    QLabel* make(R&, Label&, QWidget* parent) const override {
        auto* l = new QLabel(parent);
        l->setMouseTracking(true);
        return l;
    }
    void state(R&, Label& label, QLabel* l) const override {
        l->setText(toQString(label.caption()));
        l->setWordWrap(label.wordWrap());
        l->setCursor(label.cursor() == Control::Cursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    bool clickable() const override { return true; }
};

class GroupBoxBinding : public KindBinding<GroupBox, QGroupBox> {
    QGroupBox* make(R&, GroupBox&, QWidget* parent) const override { return new QGroupBox(parent); }
    void state(R&, GroupBox& box, QGroupBox* g) const override { g->setTitle(toQString(box.caption())); }
};

// The accordion: its folds stand in a scroll area, so that an open fold taller than the group
// scrolls (every control stays reachable) while each fold keeps its height.
class CategoryGroupWidget : public QFrame {
public:
    explicit CategoryGroupWidget(QWidget* parent) : QFrame(parent) {
        setFrameShape(QFrame::StyledPanel);
        area = new QScrollArea(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setWidgetResizable(false);
        content = new QWidget;
        area->setWidget(content);
        // a control that takes the focus (Tab, Return, a click on a label) is scrolled into view
        QObject::connect(qApp, &QApplication::focusChanged, area, [this](QWidget*, QWidget* now) {
            if (now && content->isAncestorOf(now)) area->ensureWidgetVisible(now, 0, 8);
        });
    }
    QScrollArea* area;
    QWidget* content;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        // the folds take the group's whole width, over its frame, as they did before they scrolled
        area->setGeometry(rect());
    }
};

class CategoryGroupBinding : public KindBinding<CategoryPanelGroup, CategoryGroupWidget> {
    CategoryGroupWidget* make(R&, CategoryPanelGroup&, QWidget* parent) const override {
        return new CategoryGroupWidget(parent);
    }
    QWidget* childContainer(QWidget* w) const override {
        return static_cast<CategoryGroupWidget*>(w)->content;
    }
    // the folds follow the group's size
    void resized(R& r, Control& c) const override { r.layoutGroup(static_cast<CategoryPanelGroup&>(c)); }
};

// One fold of the accordion: a header button and the body that holds the docked controls.
class CategoryPanelWidget : public QFrame {
public:
    explicit CategoryPanelWidget(QWidget* parent) : QFrame(parent) {
        setFrameShape(QFrame::StyledPanel);
        header = new QToolButton(this);
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setFocusPolicy(Qt::NoFocus);
        header->setAutoRaise(false);
        QFont f = header->font();
        f.setBold(true);
        header->setFont(f);
        body = new QWidget(this);
    }
    QToolButton* header;
    QWidget* body;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        header->setGeometry(0, 0, width(), categoryHeaderHeight);
        body->setGeometry(0, categoryHeaderHeight, width(), std::max(0, height() - categoryHeaderHeight));
    }
};

class CategoryPanelBinding : public KindBinding<CategoryPanel, CategoryPanelWidget> {
    CategoryPanelWidget* make(R& r, CategoryPanel& panel, QWidget* parent) const override {
        auto* pw = new CategoryPanelWidget(parent);
        QObject::connect(pw->header, &QToolButton::clicked, &r,
                         [&r, &panel]() { r.fromUser([&] { panel.click(); }); });
        return pw;
    }
    void state(R&, CategoryPanel& panel, CategoryPanelWidget* pw) const override {
        pw->header->setText(toQString(panel.caption()));
        pw->header->setArrowType(panel.collapsed() ? Qt::RightArrow : Qt::DownArrow);
        pw->body->setVisible(!panel.collapsed());
    }
    QWidget* childContainer(QWidget* w) const override { return static_cast<CategoryPanelWidget*>(w)->body; }
    // in an accordion the group stacks its folds
    bool place(R& r, Control& c, QWidget*) const override { return stacked(r, c); }
    bool showVisibility(R& r, Control& c, QWidget*) const override { return stacked(r, c); }
    static bool stacked(R& r, Control& c) {
        auto* group = dynamic_cast<CategoryPanelGroup*>(c.parent());
        if (group) r.layoutGroup(*group);
        return group != nullptr;
    }
};

class PanelBinding : public KindBinding<Panel, QFrame> {
    QFrame* make(R&, Panel&, QWidget* parent) const override {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return frame;
    }
    bool clickable() const override { return true; }
};

// Qt lays a tab bar's tabs out again for a changed text only while the bar is visible: a text
// changed while its window is hidden (a language switch) keeps the old text's room, and a longer
// text is cut. Each showing of the page control sets its tab texts again, so that every tab takes
// the room its text needs.
class TabTextsOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* tabs = qobject_cast<QTabWidget*>(watched)) {
                const QSignalBlocker block(tabs);
                for (int i = 0; i < tabs->count(); ++i)
                    tabs->setTabText(i, tabs->tabText(i));
            }
        return false;
    }
};

class PageControlBinding : public KindBinding<PageControl, QTabWidget> {
    QTabWidget* make(R& r, PageControl& pages, QWidget* parent) const override {
        auto* tabs = new QTabWidget(parent);
        tabs->installEventFilter(new TabTextsOnShow(tabs));
        QObject::connect(tabs, &QTabWidget::currentChanged, &r, [&r, &pages](int index) {
            r.fromUser([&] { pages.selectByUser(index); });
            r.syncAll(pages);
        });
        return tabs;
    }

public:
    void state(R& r, PageControl& pages, QTabWidget* tabs) const override {
        const auto sheets = pages.pages();
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            QWidget* page = r.existingWidget(*sheets[i]);
            const int index = page ? tabs->indexOf(page) : -1;
            if (index < 0) continue;
            tabs->setTabText(index, toQString(sheets[i]->caption()));
            tabs->setTabVisible(index, sheets[i]->tabVisible());
        }
        TabSheet* active = pages.activePage();
        if (QWidget* page = active ? r.existingWidget(*active) : nullptr) tabs->setCurrentWidget(page);
    }
};

class TabSheetBinding : public KindBinding<TabSheet, QWidget> {
    QWidget* make(R& r, TabSheet& sheet, QWidget* parent) const override {
        auto* page = new QWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            const auto all = static_cast<PageControl*>(sheet.parent())->pages();
            const int index = static_cast<int>(std::find(all.begin(), all.end(), &sheet) - all.begin());
            r.beginSync();
            tabs->insertTab(std::min(index, tabs->count()), page, toQString(sheet.caption()));
            r.endSync();
        } else {
            page->setParent(parent);
        }
        return page;
    }
    // the tab's caption and visibility are the page control's to show
    void state(R& r, TabSheet& sheet, QWidget*) const override {
        if (!sheet.parent()) return;
        auto* pages = dynamic_cast<PageControl*>(sheet.parent());
        auto* tabs = qobject_cast<QTabWidget*>(r.existingWidget(*sheet.parent()));
        if (!pages || !tabs) return;
        const QSignalBlocker block(tabs);
        PageControlBinding().state(r, *pages, tabs);
    }
    bool place(R&, Control&, QWidget*) const override { return true; } // the tabs place their pages
    bool showVisibility(R& r, Control& c, QWidget* w) const override {
        if (!c.parent()) return true;
        if (auto* tabs = qobject_cast<QTabWidget*>(r.existingWidget(*c.parent()))) {
            const QSignalBlocker block(tabs);
            const int index = tabs->indexOf(w);
            if (index >= 0) tabs->setTabVisible(index, static_cast<TabSheet&>(c).tabVisible());
        }
        return true;
    }
};

class SpeedButtonBinding : public KindBinding<SpeedButton, QToolButton> {
    QToolButton* make(R& r, SpeedButton& button, QWidget* parent) const override {
        auto* tb = new QToolButton(parent);
        tb->setFocusPolicy(Qt::NoFocus); // a tool button never takes the focus from an edit
        QObject::connect(tb, &QToolButton::clicked, &r, [&r, &button]() {
            r.fromUser([&] { button.click(); });
            r.syncAll(button);
        });
        return tb;
    }
    void state(R&, SpeedButton& button, QToolButton* tb) const override {
        const QPixmap glyph = picturepack::picture(button.glyph());
        tb->setIcon(QIcon(glyph));
        if (!glyph.isNull()) {
            const int side = std::max(16, std::min(button.width(), button.height()) - 6);
            tb->setIconSize(QSize(side, side));
        }
        tb->setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        tb->setText(toQString(button.caption()));
        tb->setAutoRaise(button.flat());
        tb->setCheckable(button.groupIndex() > 0);
        tb->setChecked(button.down());
    }
};

class ButtonBinding : public KindBinding<Button, QPushButton> {
    QPushButton* make(R& r, Button& button, QWidget* parent) const override {
        auto* pb = new QPushButton(parent);
        // Return presses the button that has the keyboard (Space does anyway), in every window
        pb->setAutoDefault(true);
        QObject::connect(pb, &QPushButton::clicked, &r,
                         [&r, &button]() { r.fromUser([&] { button.click(); }); });
        return pb;
    }
    void state(R&, Button& button, QPushButton* pb) const override {
        pb->setText(toQString(button.caption()));
        const QPixmap glyph = button.glyph().empty() ? QPixmap() : picturepack::picture(button.glyph());
        pb->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
        if (!glyph.isNull()) pb->setIconSize(glyph.size());
    }
    bool takesFocus() const override { return true; }
};

class ImageBinding : public KindBinding<Image, QLabel> {
    QLabel* make(R&, Image& image, QWidget* parent) const override {
        auto* label = CreateCanvasImageWidget(image, parent);
        label->setMouseTracking(true);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    // An image with a picture name shows that picture of the pack; one without shows its canvas.
    void state(R&, Image& image, QLabel* label) const override {
        if (image.picture().empty()) return;
        label->setScaledContents(image.stretch());
        const QPixmap picture = picturepack::picture(image.picture());
        if (picture.isNull()) {
            label->clear();
            return;
        }
        const QSize box(std::max(1, image.width()), std::max(1, image.height()));
        label->setPixmap(image.stretch() ||
                                 (picture.width() <= box.width() && picture.height() <= box.height())
                             ? picture
                             : picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    bool clickable() const override { return true; }
};

// An animation of the picture pack, played at the control's speed.
class AnimatedImageBinding : public KindBinding<AnimatedImage, QLabel> {
    QLabel* make(R&, AnimatedImage&, QWidget* parent) const override {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    void state(R&, AnimatedImage& image, QLabel* label) const override {
        QMovie* current = label->movie();
        const QString wanted = toQString(image.picture());
        if (!current || current->property("qorvaneName").toString() != wanted) {
            std::unique_ptr<QMovie> movie = picturepack::movie(image.picture());
            if (movie) {
                movie->setParent(label);
                movie->setProperty("qorvaneName", wanted);
                label->setMovie(movie.release());
                if (current) current->deleteLater();
                current = label->movie();
            } else {
                label->setPixmap(picturepack::picture(image.picture()));
                current = nullptr;
            }
        }
        if (!current) return;
        current->setSpeed(image.speed());
        if (image.animate() && current->state() != QMovie::Running) current->start();
        if (!image.animate() && current->state() == QMovie::Running) current->stop();
    }
};

class ProgressBarBinding : public KindBinding<ProgressBar, QProgressBar> {
    QProgressBar* make(R&, ProgressBar&, QWidget* parent) const override {
        auto* bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        return bar;
    }
    void state(R&, ProgressBar& bar, QProgressBar* w) const override {
        w->setRange(0, bar.maximum());
        w->setValue(bar.position());
    }
};

class ScrollBoxBinding : public KindBinding<ScrollBox, QScrollArea> {
    QScrollArea* make(R&, ScrollBox&, QWidget* parent) const override {
        auto* area = new QScrollArea(parent);
        area->setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget();
        area->setWidget(content);
        area->setWidgetResizable(false);
        return area;
    }
    void state(R&, ScrollBox& box, QScrollArea* area) const override { fitContent(box, area); }

public:
    QWidget* childContainer(QWidget* widget) const override {
        auto* area = qobject_cast<QScrollArea*>(widget);
        return area ? area->widget() : widget;
    }
    void resized(R& r, Control& c) const override {
        if (auto* area = qobject_cast<QScrollArea*>(r.existingWidget(c))) fitContent(c, area);
    }

private:
    // The content is as large as the children reach, at least the box's own size.
    static void fitContent(const Control& box, QScrollArea* area) {
        int w = box.width(), h = box.height();
        for (const Control* child : box.children()) {
            w = std::max(w, child->left() + child->width());
            h = std::max(h, child->top() + child->height());
        }
        area->widget()->resize(w, h);
    }
};

// Whether the platform draws with OpenGL at all (a display without it, or the offscreen platform
// of the tests, cannot show the 3D view).
bool openGLAvailable() {
    static const bool available = [] {
        QOpenGLContext context;
        return context.create();
    }();
    return available;
}

// The 3D view: the scene it is given, drawn with OpenGL; without a scene, or without OpenGL, an
// empty white area.
class SceneViewerBinding : public KindBinding<SceneViewer, QWidget> {
    QWidget* make(R& r, SceneViewer& viewer, QWidget* parent) const override {
        if (viewer.scene() && openGLAvailable()) {
            auto* view = new SceneView(*viewer.scene(), parent);
            view->wheelHandler = [&r, &viewer](int delta) {
                if (viewer.OnMouseWheel) r.fromUser([&] { viewer.OnMouseWheel(viewer, delta); });
            };
            // the window's mouse handlers orbit and pick; the object under a point is read from the
            // view's own picture
            view->ownNavigation = false;
            view->setMouseTracking(true); // moves without a button keep the last position
            viewer.drawnObjectAt = [view = QPointer<SceneView>(view)](int x, int y) -> const scene::Node* {
                return view ? view->objectAt(QPoint(x, y)) : nullptr;
            };
            return view;
        }
        auto* blank = new QWidget(parent);
        blank->setAutoFillBackground(true);
        QPalette pal = blank->palette();
        pal.setColor(QPalette::Window, Qt::white);
        blank->setPalette(pal);
        return blank;
    }
    void state(R&, SceneViewer& viewer, QWidget* w) const override {
        if (auto* view = qobject_cast<SceneView*>(w)) {
            view->scene().camera.sceneScale = viewer.sceneScale();
            view->update();
        }
    }
};

// The report preview: the document's pages, zoomed; scrolling to another page tells the control.
class DocumentPreviewBinding : public KindBinding<DocumentPreview, ReportPreview> {
    ReportPreview* make(R& r, DocumentPreview& preview, QWidget* parent) const override {
        auto* view = new ReportPreview(parent);
        view->setDocument(preview.document());
        view->setProperty("revision", preview.revision());
        QObject::connect(view, &ReportPreview::pageChanged, view, [&r, &preview](int page) {
            if (page != preview.pageNo()) r.fromUser([&] { preview.setPageNo(page); });
        });
        return view;
    }
    void state(R&, DocumentPreview& preview, ReportPreview* view) const override {
        if (view->property("revision").toInt() != preview.revision()) {
            view->setProperty("revision", preview.revision());
            view->setDocument(preview.document());
        }
        using M = DocumentPreview::ZoomMode;
        if (preview.zoomMode() == M::Factor)
            view->setZoom(preview.zoom());
        else
            view->setZoomMode(preview.zoomMode() == M::WholePage ? ReportPreview::ZoomMode::WholePage
                                                                 : ReportPreview::ZoomMode::PageWidth);
        if (preview.pageNo() > 0 && view->pageNo() != preview.pageNo()) view->setPageNo(preview.pageNo());
    }
};

// Any other visual control: a plain widget that places its children.
class PlainBinding : public KindBinding<Control, QWidget> {
    QWidget* make(R&, Control&, QWidget* parent) const override { return new QWidget(parent); }
};

std::vector<std::unique_ptr<QtControlBinding>> makeBindings() {
    std::vector<std::unique_ptr<QtControlBinding>> all;
    all.push_back(std::make_unique<FormBinding>());
    all.push_back(std::make_unique<EditBinding>());
    all.push_back(std::make_unique<ComboBinding>());
    all.push_back(std::make_unique<CheckBinding>());
    all.push_back(std::make_unique<RadioBinding>());
    all.push_back(std::make_unique<LabelBinding>());
    all.push_back(std::make_unique<GroupBoxBinding>());
    all.push_back(std::make_unique<CategoryGroupBinding>());
    all.push_back(std::make_unique<CategoryPanelBinding>());
    all.push_back(std::make_unique<PanelBinding>());
    all.push_back(std::make_unique<PageControlBinding>());
    all.push_back(std::make_unique<TabSheetBinding>());
    all.push_back(makeStringGridBinding());
    all.push_back(makeTreeViewBinding());
    all.push_back(makeListBoxBinding());
    all.push_back(std::make_unique<SpeedButtonBinding>());
    all.push_back(std::make_unique<ButtonBinding>());
    all.push_back(std::make_unique<AnimatedImageBinding>());
    all.push_back(std::make_unique<ImageBinding>());
    all.push_back(std::make_unique<ProgressBarBinding>());
    all.push_back(std::make_unique<ScrollBoxBinding>());
    all.push_back(std::make_unique<SceneViewerBinding>());
    all.push_back(std::make_unique<DocumentPreviewBinding>());
    all.push_back(std::make_unique<PlainBinding>());
    return all;
}

} // namespace

const std::vector<std::unique_ptr<QtControlBinding>>& controlBindings() {
    static const auto all = makeBindings();
    return all;
}

const QtControlBinding& bindingOf(const Control& control) {
    // Asked for every event of every widget: the binding is found once per class of control (the
    // match depends on the class alone) and then looked up.
    // (Keyed by the class's type record: a class with two records only gets two entries.)
    static std::unordered_map<const std::type_info*, const QtControlBinding*> byClass;
    const std::type_info* kind = &typeid(control);
    if (auto it = byClass.find(kind); it != byClass.end()) return *it->second;
    const QtControlBinding* found = controlBindings().back().get();
    for (const auto& b : controlBindings())
        if (b->matches(control)) {
            found = b.get();
            break;
        }
    byClass.emplace(kind, found);
    return *found;
}
