// The bindings of the list controls: the string grid with its header cells and cell editor, the
// tree view with its columns, and the list box.
#include "qt/QtKindBinding.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>

#include "platform/ui/Controls.h"
#include "platform/ui/TreeView.h"
#include "qt/PicturePack.h"
#include "qt/QtControlRenderer.h"
#include "qt/RememberedScrollBars.h"

using namespace ui;

namespace {

using R = QtControlRenderer;

ShiftState shiftFrom(Qt::KeyboardModifiers m) {
    return ShiftState{m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                      m.testFlag(Qt::AltModifier)};
}

MouseButton buttonFrom(Qt::MouseButton b) {
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

QColor colorFrom(Color c, QColor fallback) {
    if (c == colorDefault) return fallback;
    return QColor(color::rgbRed(c), color::rgbGreen(c), color::rgbBlue(c));
}

class GridTable;

// Draws the header cells the window describes and passes the cell editor's keys through the
// grid's key handlers.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(R& r, StringGrid& grid, GridTable& table)
        : QStyledItemDelegate(nullptr), r_(r), grid_(grid), table_(table) {}
    // The editor's text is held by the grid as the user changes it (a paste too), so that a commit
    // of the program finds it even while the editor is still open.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QWidget* openEditor() const { return editor_; }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const GridHeaderCell* h = nullptr;
        if (index.row() < grid_.rowCount() && index.column() < grid_.colCount())
            h = grid_.headerCell(index.column(), index.row());
        if (!h) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        p->save();
        p->fillRect(option.rect, QColor(236, 236, 236));
        p->setPen(colorFrom(h->color, Qt::black));
        const int ascent = option.fontMetrics.ascent();
        const QRect cell = option.rect;
        p->drawText(cell.left() + h->firstX, cell.top() + ascent, toQString(h->first));
        if (!h->second.empty())
            p->drawText(cell.left() + h->secondX, cell.top() + gridHeaderSecondLine + ascent,
                        toQString(h->second));
        p->restore();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    R& r_;
    StringGrid& grid_;
    GridTable& table_;
    mutable QPointer<QWidget> editor_;
};

// While a cell editor of its table is open: a mouse press anywhere else in the table's window
// (the drawing, a tool button, a fold's header, an edit) is the user leaving the cell, which
// finishes the editor before the press does its own work.
class CellLeftByPress : public QObject {
public:
    explicit CellLeftByPress(GridTable& table) : table_(table) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    GridTable& table_;
};

// The table of a string grid: a mouse press first finishes an open cell editor and tells the
// grid (mouse activation), a left release clicks it, moves reach its OnMouseMove, and the
// window draws the fixed cells before each paint.
//
// The cell editor's text reaches the grid when the user leaves the cell (Return, Tab, a press
// elsewhere in the window, the focus moved away); the program's commit follows at once (the grid
// losing the focus, its Return, its mouse activation), or else the grid is told that the user left
// the editor. Escape, and a close by the program (it ended the editing since the editor opened:
// rows loaded, the reset; or hid the grid) drop the text.
class GridTable : public QTableWidget {
public:
    GridTable(R& r, StringGrid& grid, QWidget* parent)
        : QTableWidget(parent), r_(r), grid_(grid), leftByPress_(*this) {
        delegate_ = new GridDelegate(r, grid, *this);
        delegate_->setParent(this);
        setItemDelegate(delegate_);
        viewport()->setMouseTracking(true);
    }
    ~GridTable() override { qApp->removeEventFilter(&leftByPress_); }
    // The text of an open cell editor goes into its cell; the editor closes.
    void finishEditing() {
        QWidget* editor = delegate_->openEditor();
        if (state() != QAbstractItemView::EditingState || !editor) return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // A cell editor opens while the program has ended the editing `ended` times; presses elsewhere
    // are watched while it is open.
    void editorOpening(int ended) {
        editorOpenedAt_ = ended;
        qApp->removeEventFilter(&leftByPress_);
        if (grid_.OnEditorLeft) qApp->installEventFilter(&leftByPress_);
    }
    // Whether a cell editor is open now.
    bool editorOpen() const { return state() == QAbstractItemView::EditingState && delegate_->openEditor(); }
    // The user left the cell editor by Tab: its text goes into its cell and the program commits it
    // (its commit moves on to the next cell).
    void leaveByTab() {
        finishEditing();
        tellEditorLeft();
    }
    // The program ended the editing since the open editor opened (its commit took the text, or
    // the rows are replaced): the editor closes without handing its text over.
    void closeEditorEndedBy(const StringGrid& grid) {
        QWidget* editor = delegate_->openEditor();
        if (editorOpenedAt_ == grid.endedEditings()) return;
        editorOpenedAt_ = grid.endedEditings();
        if (state() == QAbstractItemView::EditingState && editor)
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

protected:
    // Escape closes the editor and its text goes.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        QTableWidget::closeEditor(editor, hint);
        if (hint == QAbstractItemDelegate::RevertModelCache && editor == delegate_->openEditor())
            grid_.dropEditText();
        if (!editorOpen()) qApp->removeEventFilter(&leftByPress_);
    }
    // The editor hands its text over (the user left it, or the focus went while the program
    // closed the editor or hid the grid). Left by the user, the grid is told unless a commit of the
    // program's takes the text first, in the same turn of the event loop.
    void commitData(QWidget* editor) override {
        if (editorOpenedAt_ != grid_.endedEditings()) return;
        if (!isVisible()) {
            grid_.dropEditText();
            return;
        }
        QTableWidget::commitData(editor);
        const int ended = grid_.endedEditings();
        QTimer::singleShot(0, this, [this, ended] {
            if (grid_.endedEditings() == ended) tellEditorLeft();
        });
    }
    void mousePressEvent(QMouseEvent* e) override {
        finishEditing();
        const QPoint p = e->position().toPoint();
        r_.fromUser(
            [&] { grid_.mouseActivate(buttonFrom(e->button()), shiftFrom(e->modifiers()), p.x(), p.y()); });
        r_.syncAll(grid_);
        QTableWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QTableWidget::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && viewport()->rect().contains(e->position().toPoint())) {
            r_.fromUser([&] { grid_.click(); });
            r_.syncAll(grid_);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QTableWidget::mouseMoveEvent(e);
        if (grid_.OnMouseMove) {
            const QPoint p = e->position().toPoint();
            r_.fromUser([&] { grid_.OnMouseMove(grid_, shiftFrom(e->modifiers()), p.x(), p.y()); });
        }
    }
    void paintEvent(QPaintEvent* e) override {
        if (!painting_) {
            painting_ = true;
            r_.fromUser([&] { grid_.paintFixedCells(); });
            painting_ = false;
        }
        QTableWidget::paintEvent(e);
    }

private:
    void tellEditorLeft() {
        if (!grid_.holdsEditText()) return;
        r_.fromUser([&] { grid_.editorLeftByUser(); });
        r_.syncAll(grid_);
    }
    R& r_;
    StringGrid& grid_;
    GridDelegate* delegate_ = nullptr;
    CellLeftByPress leftByPress_;
    bool painting_ = false;
    int editorOpenedAt_ = 0;
};

bool CellLeftByPress::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && object->isWidgetType() && table_.editorOpen()) {
        auto* pressed = static_cast<QWidget*>(object);
        if (pressed->window() == table_.window() && pressed != &table_ && !table_.isAncestorOf(pressed))
            table_.finishEditing();
    }
    return QObject::eventFilter(object, event);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor_ = editor;
    table_.editorOpening(grid_.endedEditings());
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const int col = index.column();
        const int row = index.row();
        StringGrid* grid = &grid_;
        QObject::connect(line, &QLineEdit::textEdited, line, [grid, col, row](const QString& text) {
            grid->editTextByUser(col, row, fromQString(text));
        });
    }
    return editor;
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress && object == editor_) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            table_.finishEditing();
            r_.fromUser([&] { grid_.keyDown(keyReturn, shiftFrom(ke->modifiers())); });
            r_.syncAll(grid_);
            return true;
        }
        if ((ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) && grid_.OnEditorLeft) {
            table_.leaveByTab();
            return true;
        }
        const QString text = ke->text();
        if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F) {
            const char32_t key = text.toUcs4().value(0);
            bool discard = false;
            r_.fromUser([&] { discard = grid_.keyPress(key) == 0; });
            if (discard) return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

class StringGridBinding : public KindBinding<StringGrid, QTableWidget> {
    QTableWidget* make(R& r, StringGrid& grid, QWidget* parent) const override {
        auto* table = new GridTable(r, grid, parent);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(table, &QTableWidget::itemChanged, &r, [&r, &grid](QTableWidgetItem* item) {
            r.fromUser([&] { grid.editCellByUser(item->column(), item->row(), fromQString(item->text())); });
        });
        QObject::connect(table, &QTableWidget::currentCellChanged, &r,
                         [&r, &grid](int row, int col, int, int) {
                             if (row < 0 || col < 0) return;
                             r.fromUser([&] { grid.selectCell(col, row); });
                             r.syncAll(grid);
                         });
        return table;
    }
    void state(R&, StringGrid& grid, QTableWidget* table) const override {
        static_cast<GridTable*>(table)->closeEditorEndedBy(grid);
        table->setColumnCount(grid.colCount());
        table->setRowCount(grid.rowCount());
        for (int col = 0; col < grid.colCount(); ++col) {
            const int width = grid.colWidth(col);
            table->setColumnHidden(col, width < 0);
            if (width >= 0) table->setColumnWidth(col, width);
            for (int row = 0; row < grid.rowCount(); ++row) {
                QTableWidgetItem* item = table->item(row, col);
                if (!item) {
                    item = new QTableWidgetItem();
                    table->setItem(row, col, item);
                }
                const bool fixed = col < grid.fixedCols() || row < grid.fixedRows();
                // a header cell the window draws shows no text of its own
                const QString text = grid.headerCell(col, row) ? QString() : toQString(grid.cell(col, row));
                if (item->text() != text) item->setText(text);
                Qt::ItemFlags flags = Qt::ItemIsEnabled;
                if (!fixed) flags |= Qt::ItemIsSelectable;
                if (!fixed && grid.editing()) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                item->setBackground(fixed ? QBrush(QColor(236, 236, 236)) : QBrush());
            }
        }
        for (int row = 0; row < grid.rowCount(); ++row)
            table->setRowHeight(row, grid.rowHeight(row));
        // the current cell, and the highlighted block the grid holds (a whole row, for instance)
        if (grid.row() < table->rowCount() && grid.col() < table->columnCount())
            table->selectionModel()->setCurrentIndex(table->model()->index(grid.row(), grid.col()),
                                                     QItemSelectionModel::NoUpdate);
        table->clearSelection();
        const GridRect& s = grid.selection();
        if (s.top >= grid.fixedRows() && s.bottom < grid.rowCount() && s.right < grid.colCount())
            table->setRangeSelected(QTableWidgetSelectionRange(s.top, s.left, s.bottom, s.right), true);
    }
    // Keys of the table outside the cell editor: Return is the grid's key down, other characters
    // pass its key handler first.
    bool filter(R& r, Control& c, QWidget*, QEvent* event) const override {
        if (event->type() != QEvent::KeyPress) return false;
        auto& grid = static_cast<StringGrid&>(c);
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            r.fromUser([&] { grid.keyDown(keyReturn, shiftFrom(ke->modifiers())); });
            r.syncAll(grid);
            return true;
        }
        const QString text = ke->text();
        if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F) return false;
        bool discard = false;
        r.fromUser([&] { discard = grid.keyPress(text.toUcs4().value(0)) == 0; });
        return discard;
    }
    bool takesFocus() const override { return true; }
};

// The tree: one item per node, cells from the control's text, image and colour callbacks. Image
// indices 0 (data), 1 (remove) and 2 (add) are shown with the style's standard icons. The items are
// made again only when the tree's revision moved on; focus and selection alone just move the
// current item.
class TreeViewBinding : public KindBinding<TreeView, QTreeWidget> {
    static constexpr const char* builtRevision = "qorvaneTreeRevision";

public:
    // A row selected over all its columns shows on the button face with black text.
    void ownColours(const Control& c, QPalette& palette) const override {
        if (!static_cast<const TreeView&>(c).fullRowSelect()) return;
        palette.setColor(QPalette::Highlight, palette.color(QPalette::Button));
        palette.setColor(QPalette::HighlightedText, Qt::black);
    }

private:
    static QIcon icon(QWidget* w, int index) {
        switch (index) {
        case 0:
            return w->style()->standardIcon(QStyle::SP_FileDialogDetailedView);
        case 1:
            return w->style()->standardIcon(QStyle::SP_DialogDiscardButton);
        case 2:
            return w->style()->standardIcon(QStyle::SP_FileDialogNewFolder);
        default:
            return {};
        }
    }
    static int absoluteIndexOf(QTreeWidgetItem* item) {
        return item ? item->data(0, Qt::UserRole).toInt() : -1;
    }
    static QTreeWidgetItem* itemAt(QTreeWidget* tw, int absoluteIndex) {
        if (absoluteIndex < 0) return nullptr;
        for (QTreeWidgetItemIterator it(tw); *it; ++it)
            if (absoluteIndexOf(*it) == absoluteIndex) return *it;
        return nullptr;
    }
    QTreeWidget* make(R& r, TreeView& tree, QWidget* parent) const override {
        auto* tw = new QTreeWidget(parent);
        tw->setRootIsDecorated(false);
        tw->setSelectionMode(QAbstractItemView::SingleSelection);
        tw->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        tw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rememberedscrollbars::remember(tw->verticalScrollBar());
        rememberedscrollbars::remember(tw->horizontalScrollBar());
        tw->header()->setSectionsClickable(true);
        tw->header()->setStretchLastSection(false);
        QObject::connect(tw, &QTreeWidget::itemClicked, &r, [&r, &tree](QTreeWidgetItem* item, int column) {
            if (ui::TreeNode* node = tree.nodeAt(absoluteIndexOf(item)))
                r.fromUser([&] { tree.clickCell(*node, column); });
            r.syncAll(tree);
        });
        QObject::connect(tw, &QTreeWidget::itemDoubleClicked, &r,
                         [&r, &tree](QTreeWidgetItem* item, int column) {
                             if (ui::TreeNode* node = tree.nodeAt(absoluteIndexOf(item)))
                                 r.fromUser([&] { tree.doubleClickCell(*node, column); });
                             r.syncAll(tree);
                         });
        // The keyboard moves the focus too.
        QObject::connect(tw, &QTreeWidget::currentItemChanged, &r,
                         [&r, &tree](QTreeWidgetItem* item, QTreeWidgetItem*) {
                             ui::TreeNode* node = tree.nodeAt(absoluteIndexOf(item));
                             if (node && node != tree.focusedNode())
                                 r.fromUser([&] {
                                     tree.setSelected(node);
                                     tree.setFocusedNode(node, 0);
                                 });
                             r.syncAll(tree);
                         });
        QObject::connect(tw, &QTreeWidget::itemExpanded, &r, [&tree](QTreeWidgetItem* item) {
            if (ui::TreeNode* node = tree.nodeAt(absoluteIndexOf(item))) tree.setExpanded(*node, true);
        });
        QObject::connect(tw, &QTreeWidget::itemCollapsed, &r, [&tree](QTreeWidgetItem* item) {
            if (ui::TreeNode* node = tree.nodeAt(absoluteIndexOf(item))) tree.setExpanded(*node, false);
        });
        QObject::connect(tw->header(), &QHeaderView::sectionClicked, &r, [&r, &tree](int column) {
            r.fromUser([&] { tree.clickHeader(column); });
            r.syncAll(tree);
        });
        return tw;
    }
    void state(R&, TreeView& tree, QTreeWidget* tw) const override {
        QSignalBlocker block(tw);
        if (tw->property(builtRevision).toInt() != tree.revision() || !tw->property(builtRevision).isValid())
            rebuild(tree, tw);
        QTreeWidgetItem* current = itemAt(tw, tree.absoluteIndex(tree.focusedNode()));
        QTreeWidgetItem* selected = itemAt(tw, tree.absoluteIndex(tree.selectedNode()));
        tw->clearSelection();
        if (current) tw->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
        if (selected) selected->setSelected(true);
        if (selected && !current) tw->setCurrentItem(selected);
    }
    static void rebuild(TreeView& tree, QTreeWidget* tw) {
        tw->setProperty(builtRevision, tree.revision());
        const int columns = static_cast<int>(tree.columns().size());
        tw->setColumnCount(columns);
        tw->setHeaderHidden(!tree.headerVisible());
        tw->setRootIsDecorated(tree.showRootButtons());
        tw->setSelectionBehavior(tree.fullRowSelect() ? QAbstractItemView::SelectRows
                                                      : QAbstractItemView::SelectItems);
        // With full-row selection both scroll bars stay visible (the selected row's colours are
        // ownColours). Grid lines are left to the style: a style sheet on the items would hide the
        // cell colours.
        if (tree.fullRowSelect()) tw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        if (tree.headerFontSize() > 0) {
            QFont font = tw->header()->font();
            font.setPointSize(tree.headerFontSize());
            tw->header()->setFont(font);
        }
        auto* header = tw->headerItem();
        for (int c = 0; c < columns; ++c) {
            const TreeColumn& column = tree.columns()[c];
            header->setText(c, toQString(column.caption));
            header->setIcon(c, icon(tw, column.imageIndex));
            tw->setColumnWidth(c, std::max(column.width, column.minWidth));
            tw->header()->setSectionResizeMode(c,
                                               column.fixed ? QHeaderView::Fixed : QHeaderView::Interactive);
        }
        tw->clear();
        // The items are filled before they join the tree (an item in the tree tells its view of
        // every text, icon and colour set on it), the rows then join in one step, and the rows
        // to show open are opened once they are in.
        int index = 0;
        std::function<QTreeWidgetItem*(const TreeNode&)> make = [&](const TreeNode& node) {
            auto* item = new QTreeWidgetItem();
            item->setData(0, Qt::UserRole, index++);
            for (int c = 0; c < columns; ++c) {
                QString text = toQString(tree.cellText(node, c));
                if (!node.multiLine) {
                    // the first line only
                    if (const qsizetype end = text.indexOf(QLatin1Char('\n')); end >= 0) text.truncate(end);
                }
                while (node.multiLine && text.endsWith(QLatin1Char('\n')))
                    text.chop(1);
                item->setText(c, text);
                // a cell without a picture holds no empty one (each value held costs the item)
                if (QIcon picture = icon(tw, tree.cellImage(node, c)); !picture.isNull())
                    item->setIcon(c, picture);
                const Color background = tree.cellColor(node, c);
                if (background != colorDefault) item->setBackground(c, colorFrom(background, QColor()));
            }
            for (const auto& child : node.children)
                item->addChild(make(*child));
            return item;
        };
        QList<QTreeWidgetItem*> rows;
        rows.reserve(static_cast<qsizetype>(tree.roots().size()));
        for (const auto& node : tree.roots())
            rows.push_back(make(*node));
        tw->addTopLevelItems(rows);
        std::function<void(const std::vector<std::unique_ptr<TreeNode>>&, QTreeWidgetItem*)> open =
            [&](const std::vector<std::unique_ptr<TreeNode>>& nodes, QTreeWidgetItem* parentItem) {
                for (std::size_t i = 0; i < nodes.size(); ++i) {
                    QTreeWidgetItem* item = parentItem ? parentItem->child(static_cast<int>(i))
                                                       : tw->topLevelItem(static_cast<int>(i));
                    open(nodes[i]->children, item);
                    if (nodes[i]->expanded) item->setExpanded(true);
                }
            };
        open(tree.roots(), nullptr);
        for (int c = 0; c < columns; ++c)
            if (tree.columns()[c].fitsTexts)
                tw->setColumnWidth(c, std::max(tw->columnWidth(c), neededWidth(tw, c)));
        tw->header()->setStretchLastSection(tree.lastColumnFills());
    }
    // The width a column needs to show its caption and the text of every cell in it whole: the
    // widest line, the margins the item view draws it with, a cell's picture and, in the first
    // column, the indentation of the cell's level.
    static int neededWidth(QTreeWidget* tw, int column) {
        int needed = tw->header()->sectionSizeHint(column);
        const QFontMetrics fm(tw->font());
        const int margin = 2 * (tw->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tw) + 1);
        const int picture = tw->iconSize().isValid()
                                ? tw->iconSize().width()
                                : tw->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tw);
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            int width = 0;
            for (const QString& line : item->text(column).split(QLatin1Char('\n')))
                width = std::max(width, fm.horizontalAdvance(line));
            width += margin;
            if (!item->icon(column).isNull()) width += picture + margin;
            if (column == 0) width += tw->indentation() * (depth + (tw->rootIsDecorated() ? 1 : 0));
            needed = std::max(needed, width);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tw->topLevelItemCount(); ++i)
            walk(tw->topLevelItem(i), 0);
        return needed;
    }
    bool takesFocus() const override { return true; }
};

class ListBoxBinding : public KindBinding<ListBox, QListWidget> {
    QListWidget* make(R& r, ListBox& list, QWidget* parent) const override {
        auto* lw = new QListWidget(parent);
        QObject::connect(lw, &QListWidget::currentRowChanged, &r,
                         [&r, &list](int row) { r.fromUser([&] { list.selectByUser(row); }); });
        return lw;
    }
    void state(R&, ListBox& list, QListWidget* lw) const override {
        bool same = lw->count() == list.itemCount();
        for (int i = 0; same && i < lw->count(); ++i)
            same = lw->item(i)->text() == toQString(list.items()[i]);
        if (!same) {
            lw->clear();
            for (const auto& item : list.items())
                lw->addItem(toQString(item));
        }
        lw->setCurrentRow(list.itemIndex());
    }
    bool takesFocus() const override { return true; }
};

} // namespace

std::unique_ptr<QtControlBinding> makeStringGridBinding() {
    return std::make_unique<StringGridBinding>();
}

std::unique_ptr<QtControlBinding> makeTreeViewBinding() {
    return std::make_unique<TreeViewBinding>();
}

std::unique_ptr<QtControlBinding> makeListBoxBinding() {
    return std::make_unique<ListBoxBinding>();
}
