#include "qt/QtControlRenderer.h"

#include "qt/QtCanvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

using namespace ui;

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
std::string ss(const QString& s) {
    return s.toStdString();
}

// Character position (as the headless edit counts) to a position in a QString, and back.
int toQtPos(const QString& s, int chars) {
    int i = 0;
    for (int n = 0; i < s.size() && n < chars; ++n)
        i += s.at(i).isHighSurrogate() ? 2 : 1;
    return i;
}
int toCharPos(const QString& s, int qtPos) {
    return static_cast<int>(QStringView(s).left(qtPos).toUcs4().size());
}

constexpr int categoryHeaderHeight = 24;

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

bool takesFocus(const Control& c) {
    return dynamic_cast<const Edit*>(&c) || dynamic_cast<const ComboBox*>(&c) ||
           dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const RadioButton*>(&c) ||
           dynamic_cast<const Button*>(&c) || dynamic_cast<const StringGrid*>(&c) ||
           dynamic_cast<const ListBox*>(&c);
}

MouseButton buttonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

ShiftState shiftOf(Qt::KeyboardModifiers m) {
    return ShiftState{m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                      m.testFlag(Qt::AltModifier)};
}

} // namespace

QtControlRenderer::QtControlRenderer(UiContext& ui) : ui_(ui) {
    ui_.setObserver(this);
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

template <class F> void QtControlRenderer::fromUser(F&& f) {
    if (syncing_) return;
    runGuarded(ui_.host(), std::forward<F>(f));
}

void QtControlRenderer::adopt(Form& form) {
    for (Control* c : form.controls())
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
    if (auto* group = dynamic_cast<CategoryPanelGroup*>(c.parent())) layoutGroup(*group);
    return w;
}

QWidget* QtControlRenderer::childContainer(Control& c) {
    QWidget* w = existingWidget(c);
    if (auto* panel = dynamic_cast<CategoryPanelWidget*>(w)) return panel->body;
    return w;
}

void QtControlRenderer::createChildren(Control& c) {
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
    QWidget* w = nullptr;
    if (auto* form = dynamic_cast<Form*>(&c)) {
        w = new QWidget(nullptr, Qt::Window);
        w->setFocusPolicy(Qt::NoFocus);
        (void)form;
    } else if (auto* edit = dynamic_cast<Edit*>(&c)) {
        auto* le = new QLineEdit(parent);
        connect(le, &QLineEdit::textEdited, this, [this, edit, le](const QString& text) {
            fromUser([&] {
                edit->setText(ss(text));
                edit->setSelection(toCharPos(text, le->cursorPosition()), 0);
            });
        });
        w = le;
    } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        auto* cb = new QComboBox(parent);
        connect(cb, &QComboBox::activated, this, [this, combo](int index) {
            fromUser([&] { combo->selectByUser(index); });
            syncAll(*combo);
        });
        w = cb;
    } else if (auto* check = dynamic_cast<CheckBox*>(&c)) {
        auto* box = new QCheckBox(parent);
        connect(box, &QCheckBox::clicked, this, [this, check](bool on) {
            fromUser([&] { check->setChecked(on); });
            syncAll(*check);
        });
        w = box;
    } else if (auto* radio = dynamic_cast<RadioButton*>(&c)) {
        auto* rb = new QRadioButton(parent);
        rb->setAutoExclusive(false); // the headless button keeps its siblings exclusive
        connect(rb, &QRadioButton::clicked, this, [this, radio]() {
            fromUser([&] { radio->click(); });
            syncAll(*radio);
        });
        w = rb;
    } else if (dynamic_cast<Label*>(&c)) {
        w = new QLabel(parent);
    } else if (dynamic_cast<GroupBox*>(&c)) {
        w = new QGroupBox(parent);
    } else if (dynamic_cast<CategoryPanelGroup*>(&c)) {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        w = frame;
    } else if (auto* panel = dynamic_cast<CategoryPanel*>(&c)) {
        auto* pw = new CategoryPanelWidget(parent);
        connect(pw->header, &QToolButton::clicked, this,
                [this, panel]() { fromUser([&] { panel->click(); }); });
        w = pw;
    } else if (dynamic_cast<Panel*>(&c)) {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        w = frame;
    } else if (auto* pages = dynamic_cast<PageControl*>(&c)) {
        auto* tabs = new QTabWidget(parent);
        connect(tabs, &QTabWidget::currentChanged, this, [this, pages](int index) {
            fromUser([&] { pages->selectByUser(index); });
            syncAll(*pages);
        });
        w = tabs;
    } else if (dynamic_cast<TabSheet*>(&c)) {
        auto* page = new QWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            const auto all = static_cast<PageControl*>(c.parent())->pages();
            const int index = static_cast<int>(std::find(all.begin(), all.end(), &c) - all.begin());
            ++syncing_;
            tabs->insertTab(std::min(index, tabs->count()), page, qs(c.caption()));
            --syncing_;
        } else {
            page->setParent(parent);
        }
        w = page;
    } else if (auto* grid = dynamic_cast<StringGrid*>(&c)) {
        auto* table = new QTableWidget(parent);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(table, &QTableWidget::itemChanged, this, [this, grid](QTableWidgetItem* item) {
            fromUser([&] { grid->editCellByUser(item->column(), item->row(), ss(item->text())); });
        });
        connect(table, &QTableWidget::currentCellChanged, this, [this, grid](int row, int col, int, int) {
            if (row < 0 || col < 0) return;
            fromUser([&] { grid->selectCell(col, row); });
            syncAll(*grid);
        });
        w = table;
    } else if (auto* list = dynamic_cast<ListBox*>(&c)) {
        auto* lw = new QListWidget(parent);
        connect(lw, &QListWidget::currentRowChanged, this,
                [this, list](int row) { fromUser([&] { list->selectByUser(row); }); });
        w = lw;
    } else if (dynamic_cast<SpeedButton*>(&c)) {
        auto* tb = new QToolButton(parent);
        tb->setFocusPolicy(Qt::NoFocus); // a tool button never takes the focus from an edit
        connect(tb, &QToolButton::clicked, this, [this, &c]() {
            fromUser([&] { c.click(); });
            syncAll(c);
        });
        w = tb;
    } else if (dynamic_cast<Button*>(&c)) {
        auto* pb = new QPushButton(parent);
        connect(pb, &QPushButton::clicked, this, [this, &c]() { fromUser([&] { c.click(); }); });
        w = pb;
    } else if (auto* image = dynamic_cast<Image*>(&c)) {
        auto* label = CreateCanvasImageWidget(*image, parent);
        label->setMouseTracking(true);
        w = label;
    } else {
        w = new QWidget(parent);
    }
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
        w->setObjectName(qs(c.name()));
        w->setEnabled(c.enabled());
        syncStyle(c, w);
        syncKind(c, w);
        syncGeometry(c, w);
    }
    syncVisibility(c, w);
    --syncing_;
}

void QtControlRenderer::syncGeometry(Control& c, QWidget* w) {
    if (dynamic_cast<TabSheet*>(&c)) return; // the tabs place their pages
    if (dynamic_cast<CategoryPanel*>(&c) && dynamic_cast<CategoryPanelGroup*>(c.parent())) {
        layoutGroup(*static_cast<CategoryPanelGroup*>(c.parent()));
        return;
    }
    if (w->isWindow()) {
        w->move(c.left(), c.top());
        w->resize(c.width(), c.height());
        return;
    }
    w->setGeometry(c.left(), c.top(), c.width(), c.height());
}

void QtControlRenderer::syncVisibility(Control& c, QWidget* w) {
    if (auto* sheet = dynamic_cast<TabSheet*>(&c)) {
        if (auto* tabs = qobject_cast<QTabWidget*>(existingWidget(*c.parent()))) {
            const QSignalBlocker block(tabs);
            const int index = tabs->indexOf(w);
            if (index >= 0) tabs->setTabVisible(index, sheet->tabVisible());
        }
        return;
    }
    if (dynamic_cast<CategoryPanel*>(&c) && dynamic_cast<CategoryPanelGroup*>(c.parent())) {
        layoutGroup(*static_cast<CategoryPanelGroup*>(c.parent()));
        return;
    }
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
    w->setToolTip(c.showHint() ? qs(c.hint()) : QString());
    const Font& f = c.font();
    QFont font = w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
    if (!f.name.empty()) font.setFamily(qs(f.name));
    if (f.size > 0) font.setPointSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    w->setFont(font);
    QPalette pal = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette();
    if (c.color() != colorDefault) {
        const QColor col((c.color() >> 16) & 0xFF, (c.color() >> 8) & 0xFF, c.color() & 0xFF);
        pal.setColor(QPalette::Window, col);
        pal.setColor(QPalette::Base, col);
        pal.setColor(QPalette::Button, col);
        w->setAutoFillBackground(true);
    }
    if (f.color != colorDefault) {
        const QColor col((f.color >> 16) & 0xFF, (f.color >> 8) & 0xFF, f.color & 0xFF);
        pal.setColor(QPalette::WindowText, col);
        pal.setColor(QPalette::Text, col);
        pal.setColor(QPalette::ButtonText, col);
    }
    w->setPalette(pal);
}

void QtControlRenderer::syncKind(Control& c, QWidget* w) {
    if (dynamic_cast<Form*>(&c)) {
        w->setWindowTitle(qs(c.caption()));
    } else if (auto* edit = dynamic_cast<Edit*>(&c)) {
        auto* le = static_cast<QLineEdit*>(w);
        const QString text = qs(edit->text());
        if (le->text() != text) le->setText(text);
        le->setReadOnly(edit->readOnly());
        const int start = toQtPos(text, edit->selStart());
        const int end = toQtPos(text, edit->selStart() + edit->selLength());
        if (end > start)
            le->setSelection(start, end - start);
        else
            le->setCursorPosition(start);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        auto* cb = static_cast<QComboBox*>(w);
        cb->setEditable(combo->style() == ComboStyle::DropDown);
        bool same = cb->count() == combo->itemCount();
        for (int i = 0; same && i < cb->count(); ++i)
            same = cb->itemText(i) == qs(combo->items()[i]);
        if (!same) {
            cb->clear();
            for (const auto& item : combo->items())
                cb->addItem(qs(item));
        }
        cb->setCurrentIndex(combo->itemIndex());
        if (cb->isEditable() && cb->currentText() != qs(combo->text())) cb->setEditText(qs(combo->text()));
    } else if (auto* check = dynamic_cast<CheckBox*>(&c)) {
        auto* box = static_cast<QCheckBox*>(w);
        box->setText(qs(c.caption()));
        box->setChecked(check->checked());
    } else if (auto* radio = dynamic_cast<RadioButton*>(&c)) {
        auto* rb = static_cast<QRadioButton*>(w);
        rb->setText(qs(c.caption()));
        rb->setChecked(radio->checked());
    } else if (auto* label = dynamic_cast<Label*>(&c)) {
        auto* l = static_cast<QLabel*>(w);
        l->setText(qs(c.caption()));
        l->setWordWrap(label->wordWrap());
    } else if (dynamic_cast<GroupBox*>(&c)) {
        static_cast<QGroupBox*>(w)->setTitle(qs(c.caption()));
    } else if (auto* panel = dynamic_cast<CategoryPanel*>(&c)) {
        auto* pw = static_cast<CategoryPanelWidget*>(w);
        pw->header->setText(qs(c.caption()));
        pw->header->setArrowType(panel->collapsed() ? Qt::RightArrow : Qt::DownArrow);
        pw->body->setVisible(!panel->collapsed());
    } else if (auto* pages = dynamic_cast<PageControl*>(&c)) {
        auto* tabs = static_cast<QTabWidget*>(w);
        const auto sheets = pages->pages();
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            QWidget* page = existingWidget(*sheets[i]);
            const int index = page ? tabs->indexOf(page) : -1;
            if (index < 0) continue;
            tabs->setTabText(index, qs(sheets[i]->caption()));
            tabs->setTabVisible(index, sheets[i]->tabVisible());
        }
        TabSheet* active = pages->activePage();
        if (QWidget* page = active ? existingWidget(*active) : nullptr) tabs->setCurrentWidget(page);
    } else if (dynamic_cast<TabSheet*>(&c)) {
        if (c.parent()) {
            if (QWidget* tabs = existingWidget(*c.parent())) {
                const QSignalBlocker block(tabs);
                syncKind(*c.parent(), tabs);
            }
        }
    } else if (auto* grid = dynamic_cast<StringGrid*>(&c)) {
        auto* table = static_cast<QTableWidget*>(w);
        table->setColumnCount(grid->colCount());
        table->setRowCount(grid->rowCount());
        for (int col = 0; col < grid->colCount(); ++col) {
            table->setColumnWidth(col, grid->colWidth(col));
            for (int row = 0; row < grid->rowCount(); ++row) {
                QTableWidgetItem* item = table->item(row, col);
                if (!item) {
                    item = new QTableWidgetItem();
                    table->setItem(row, col, item);
                }
                const QString text = qs(grid->cell(col, row));
                if (item->text() != text) item->setText(text);
                const bool fixed = col < grid->fixedCols() || row < grid->fixedRows();
                Qt::ItemFlags flags = Qt::ItemIsEnabled;
                if (!fixed) flags |= Qt::ItemIsSelectable;
                if (!fixed && grid->editing()) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                item->setBackground(fixed ? QBrush(QColor(236, 236, 236)) : QBrush());
            }
        }
        for (int row = 0; row < grid->rowCount(); ++row)
            table->setRowHeight(row, grid->defaultRowHeight());
        table->setCurrentCell(grid->row(), grid->col());
    } else if (auto* list = dynamic_cast<ListBox*>(&c)) {
        auto* lw = static_cast<QListWidget*>(w);
        bool same = lw->count() == list->itemCount();
        for (int i = 0; same && i < lw->count(); ++i)
            same = lw->item(i)->text() == qs(list->items()[i]);
        if (!same) {
            lw->clear();
            for (const auto& item : list->items())
                lw->addItem(qs(item));
        }
        lw->setCurrentRow(list->itemIndex());
    } else if (auto* speed = dynamic_cast<SpeedButton*>(&c)) {
        auto* tb = static_cast<QToolButton*>(w);
        tb->setText(qs(c.caption()));
        tb->setAutoRaise(speed->flat());
        tb->setCheckable(speed->groupIndex() > 0);
        tb->setChecked(speed->down());
    } else if (dynamic_cast<Button*>(&c)) {
        static_cast<QPushButton*>(w)->setText(qs(c.caption()));
    }
}

void QtControlRenderer::layoutGroup(CategoryPanelGroup& group) {
    QWidget* gw = existingWidget(group);
    if (!gw) return;
    int y = 0;
    for (Control* child : group.children()) {
        auto* panel = dynamic_cast<CategoryPanel*>(child);
        QWidget* pw = panel ? existingWidget(*panel) : nullptr;
        if (!pw) continue;
        if (!panel->visible()) {
            pw->hide();
            continue;
        }
        const int h =
            panel->collapsed() ? categoryHeaderHeight : std::max(panel->height(), categoryHeaderHeight);
        pw->setGeometry(0, y, group.width(), h);
        pw->show();
        y += h;
    }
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
        if (auto* group = dynamic_cast<CategoryPanelGroup*>(&c)) layoutGroup(*group);
        return;
    case Change::Enabled:
        syncTimer(c);
        break;
    case Change::Visible:
        // a window shown for the first time gets its widgets now
        if (dynamic_cast<Form*>(&c) && c.visible()) widget(c);
        break;
    default:
        break;
    }
    syncAll(c);
}

void QtControlRenderer::controlDestroyed(Control& c) {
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

void QtControlRenderer::userFocus(QWidget* now) {
    if (syncing_) return;
    Control* c = nullptr;
    for (QObject* o = now; o && !c; o = o->parent())
        c = control(o);
    if (!c || !takesFocus(*c) || ui_.focused() == c) return;
    fromUser([&] { ui_.setFocus(c); });
}

bool QtControlRenderer::eventFilter(QObject* watched, QEvent* event) {
    Control* c = control(watched);
    if (!c) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) {
        if (auto* group = dynamic_cast<CategoryPanelGroup*>(c)) layoutGroup(*group);
    }
    if (syncing_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* edit = dynamic_cast<Edit*>(c);
        auto* le = qobject_cast<QLineEdit*>(watched);
        if (!edit || !le) break;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.isEmpty()) break;
        const char32_t key = text.toUcs4().value(0);
        if (key == 0x7F) break; // Delete: the line edit handles it, the text change follows
        const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
        const int length = le->hasSelectedText() ? static_cast<int>(le->selectedText().size()) : 0;
        const QString current = le->text();
        bool discard = false;
        fromUser([&] {
            edit->setSelection(toCharPos(current, start),
                               toCharPos(current, start + length) - toCharPos(current, start));
            if (key >= 0x20 || key == keyBackspace) {
                edit->typeChar(key);
                discard = true; // the headless edit has done the typing
            } else {
                discard = edit->keyPress(key) == 0; // Return, clipboard keys: the handler decides
            }
        });
        syncAll(*edit);
        return discard;
    }
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (c->OnMouseDown) {
            const QPoint p = me->position().toPoint();
            fromUser(
                [&] { c->OnMouseDown(*c, buttonOf(me->button()), shiftOf(me->modifiers()), p.x(), p.y()); });
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (c->OnMouseUp) {
            const QPoint p = me->position().toPoint();
            fromUser(
                [&] { c->OnMouseUp(*c, buttonOf(me->button()), shiftOf(me->modifiers()), p.x(), p.y()); });
        }
        const bool clickable = dynamic_cast<Edit*>(c) || dynamic_cast<Image*>(c) || dynamic_cast<Label*>(c) ||
                               dynamic_cast<Panel*>(c);
        if (clickable && me->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(me->position().toPoint())) {
            if (auto* le = qobject_cast<QLineEdit*>(watched); le && dynamic_cast<Edit*>(c)) {
                auto* edit = static_cast<Edit*>(c);
                const QString text = le->text();
                fromUser([&] { edit->setSelection(toCharPos(text, le->cursorPosition()), 0); });
            }
            fromUser([&] { c->click(); });
            syncAll(*c);
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (c->OnMouseMove) {
            const QPoint p = me->position().toPoint();
            fromUser([&] { c->OnMouseMove(*c, shiftOf(me->modifiers()), p.x(), p.y()); });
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
            fromUser([&] { form->close(); });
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
