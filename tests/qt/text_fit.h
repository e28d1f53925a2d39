#pragma once
// Measures what a window shows: whether the text of each label, check box, radio button, button,
// combo and list item, fold header, group box title, tab, grid cell (header cells included), tree
// header section and tree row, and the window's own title fits the room its control gives it;
// whether a label lies inside its container; whether two visible texts overlap; and whether the
// controls measure with the faces the program asks for. Shared by the suites that open windows in
// the four languages.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "qt/QtControlRenderer.h"

namespace text_fit {

// The faces the program's controls are drawn with: the first installed face of the font list of
// its visual style ("Tahoma", then "DejaVu Sans" on a Linux desktop), and for a control that names
// a face of its own, that face or the first installed face the renderer puts in its place.
// Measuring with any other face says nothing about the screen.
inline QString programFamily(const QString& styleSheet) {
    static const QRegularExpression list(QStringLiteral("font-family\\s*:\\s*([^;]+);"));
    const QRegularExpressionMatch m = list.match(styleSheet);
    if (!m.hasMatch()) return {};
    for (QString face : m.captured(1).split(QLatin1Char(','))) {
        face = face.trimmed();
        face.remove(QLatin1Char('"'));
        if (QFontDatabase::hasFamily(face)) return face;
    }
    return {};
}

inline QString namedFamily(const QString& face) {
    if (QFontDatabase::hasFamily(face)) return face;
    for (const QString& s : QFont::substitutes(face))
        if (QFontDatabase::hasFamily(s)) return s;
    return {};
}

// A text as the control draws it: trailing blanks take no visible room.
inline QString visibleText(const QString& text) {
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// The widest line of a text.
inline int textWidth(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(visibleText(line)));
    return widest;
}

// Where a control shows text, in the coordinates of its window.
struct TextArea {
    QString who;
    QRect rect;
    QWidget* widget;
};

struct Findings {
    QString family;              // the face the controls must measure with
    QStringList problems;        // texts that do not fit, overlaps, wrong faces
    std::vector<TextArea> areas; // visible texts and edit fields of the window
    int measured = 0;
};

// "Form07_Belastung.L_Lastschwingbreite" for a widget the renderer made for a control.
inline QString nameOf(const QtControlRenderer& r, const QWidget* w) {
    const ui::Control* c = r.control(w);
    // the header button of an accordion fold is part of the fold's control
    if (!c && qobject_cast<const QToolButton*>(w) && w->parentWidget() && r.control(w->parentWidget()))
        return nameOf(r, w->parentWidget()) + QStringLiteral(".header");
    if (!c) return w->metaObject()->className();
    const std::string owner = c->owner() ? c->owner()->name() + "." : std::string();
    return QString::fromStdString(owner + c->name());
}

inline QRect aligned(const QRect& room, int width, int height, Qt::Alignment a) {
    int x = room.left();
    if (a & Qt::AlignRight)
        x = room.right() + 1 - width;
    else if (a & Qt::AlignHCenter)
        x = room.left() + (room.width() - width) / 2;
    int y = room.top() + (room.height() - height) / 2;
    if (a & Qt::AlignTop)
        y = room.top();
    else if (a & Qt::AlignBottom)
        y = room.bottom() + 1 - height;
    return QRect(x, y, width, height);
}

// Measures one widget: adds what does not fit to `out.problems` and where it shows text to
// `out.areas` (window coordinates, cut to the widget's own rectangle).
inline void measure(const QtControlRenderer& r, QWidget* top, QWidget* w, Findings& out) {
    const QString who = nameOf(r, w);
    const QFontMetrics fm(w->font());
    auto fail = [&](const QString& text, const QString& why) {
        out.problems << who + QStringLiteral(" \"") + text + QStringLiteral("\" ") + why;
    };
    // where the text shows: cut to the widget and to every container it sits in (a fold of the
    // accordion shows only what its body holds)
    auto area = [&](QRect local) {
        QRect shown = QRect(w->mapTo(top, local.topLeft()), local.size())
                          .intersected(QRect(w->mapTo(top, QPoint(0, 0)), w->size()));
        for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
            shown = shown.intersected(QRect(p->mapTo(top, QPoint(0, 0)), p->size()));
        if (!shown.isEmpty()) out.areas.push_back({who, shown, w});
    };
    auto checkFace = [&] {
        ++out.measured;
        const QString used = QFontInfo(w->font()).family();
        // a control without a face of its own takes that of the nearest container that names one
        const ui::Control* c = r.control(w);
        while (c && c->font().name.empty())
            c = c->parent();
        const QString own = c ? namedFamily(QString::fromStdString(c->font().name)) : QString();
        const auto same = [&](const QString& a) {
            return !a.isEmpty() && used.compare(a, Qt::CaseInsensitive) == 0;
        };
        if (!same(out.family) && !same(own))
            out.problems << who + QStringLiteral(" measures with ") + used +
                                QStringLiteral(", the program uses ") +
                                (out.family.isEmpty() ? QStringLiteral("no installed face") : out.family) +
                                (own.isEmpty() ? QString() : QStringLiteral(" or ") + own);
    };
    auto roomProblem = [](int needed, int room) {
        return needed <= room ? QString() : QStringLiteral("needs %1 px in %2").arg(needed).arg(room);
    };

    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (visibleText(text).trimmed().isEmpty() || label->textFormat() == Qt::RichText) return;
        checkFace();
        const QRect room = label->contentsRect();
        // the text where the label draws it, which its container must hold whole
        auto shown = [&](const QRect& local) {
            const QWidget* parent = w->parentWidget();
            const QRect inParent = local.translated(w->pos());
            if (parent && !parent->size().isEmpty() && !parent->rect().contains(inParent))
                fail(text, QStringLiteral("lies at %1,%2 %3 x %4 partly outside its container (%5 x %6)")
                               .arg(inParent.x())
                               .arg(inParent.y())
                               .arg(inParent.width())
                               .arg(inParent.height())
                               .arg(parent->width())
                               .arg(parent->height()));
            area(local);
        };
        if (label->wordWrap()) {
            const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                                 Qt::TextWordWrap | label->alignment(), text);
            if (needed.width() > room.width() || needed.height() > room.height())
                fail(text, QStringLiteral("needs %1 x %2 px in %3 x %4")
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height()));
            shown(aligned(room, std::min(needed.width(), room.width()),
                          std::min(needed.height(), room.height()), label->alignment()));
            return;
        }
        const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
        const int width = textWidth(fm, text);
        const QString why = roomProblem(width, room.width());
        if (!why.isEmpty()) fail(text, why);
        // a line whose letters the label's height cuts
        const int height = (lines - 1) * fm.lineSpacing() + fm.ascent() + fm.descent();
        if (height > room.height() + 2)
            fail(text, QStringLiteral("needs %1 px high in %2").arg(height).arg(room.height()));
        shown(aligned(room, std::min(width, room.width()), std::min(height, room.height()),
                      label->alignment()));
        return;
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        const QString text = visibleText(button->text());
        if (text.trimmed().isEmpty()) return;
        checkFace();
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
        const QRect room = w->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, button);
        // the style draws the text with a small margin inside the contents
        const int needed =
            textWidth(fm, text) + 2 * w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, w);
        const QString why = roomProblem(needed, room.width());
        if (!why.isEmpty()) fail(text, why);
        area(aligned(room, needed, fm.ascent() + fm.descent(), Qt::AlignLeft | Qt::AlignVCenter));
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        const QString text = visibleText(button->text());
        if (text.trimmed().isEmpty()) return;
        checkFace();
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        const QRect room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        int needed = textWidth(fm, text);
        if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
        const QString why = roomProblem(needed, room.width());
        if (!why.isEmpty()) fail(text, why);
        area(aligned(room, std::min(needed, room.width()), fm.ascent() + fm.descent(), Qt::AlignCenter));
        return;
    }
    if (auto* tool = qobject_cast<QToolButton*>(w)) {
        const QString text = visibleText(tool->text());
        if (text.trimmed().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
        checkFace();
        QStyleOptionToolButton opt;
        opt.initFrom(tool);
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, w);
        int needed = textWidth(fm, text) + margin;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) needed += tool->iconSize().width() + 4;
        const QString why = roomProblem(needed, w->width());
        if (!why.isEmpty()) fail(text, why);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        checkFace();
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        const QRect field =
            w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        // the chosen item is drawn one pixel inside the field on each side
        const int room = field.width() - 2;
        for (int i = 0; i < combo->count(); ++i) {
            const QString why = roomProblem(textWidth(fm, combo->itemText(i)), room);
            if (!why.isEmpty()) fail(combo->itemText(i), QStringLiteral("(item %1) ").arg(i) + why);
        }
        area(w->rect());
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        checkFace();
        const int margin = w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const int room = list->viewport()->width() - 2 * margin;
        for (int i = 0; i < list->count(); ++i) {
            const QString why = roomProblem(textWidth(fm, list->item(i)->text()), room);
            if (!why.isEmpty()) fail(list->item(i)->text(), QStringLiteral("(item %1) ").arg(i) + why);
        }
        area(w->rect());
        return;
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        const QString title = visibleText(box->title());
        if (title.trimmed().isEmpty()) return;
        checkFace();
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.textAlignment = box->alignment();
        // the style sizes the title's place to the title in the face it draws it with (bold or
        // not); that place must end inside the box's frame
        const QRect label =
            w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        const QString why = roomProblem(label.right() + 1, w->width() - 1);
        if (!why.isEmpty()) fail(title, QStringLiteral("(title) ") + why);
        return;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        QTabBar* bar = tabs->tabBar();
        checkFace();
        const QFontMetrics tm(bar->font());
        const int space = w->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            const QString text = visibleText(tabs->tabText(i));
            const QRect tab = bar->tabRect(i);
            QString why = roomProblem(tm.horizontalAdvance(text) + space, tab.width());
            // a tab the bar cannot show without scrolling
            if (why.isEmpty() && tab.right() >= bar->width())
                why =
                    QStringLiteral("ends at %1 in a tab bar of %2 px").arg(tab.right() + 1).arg(bar->width());
            if (!why.isEmpty()) fail(text, QStringLiteral("(tab %1) ").arg(i) + why);
        }
        area(bar->geometry());
        return;
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        checkFace();
        QHeaderView* header = tree->header();
        const int margin = 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
        if (!tree->isHeaderHidden()) {
            const QFontMetrics hm(header->font());
            const int headerMargin = 2 * w->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < tree->columnCount(); ++c) {
                if (tree->isColumnHidden(c)) continue;
                const QString text = visibleText(tree->headerItem()->text(c));
                const QString why =
                    roomProblem(hm.horizontalAdvance(text) + headerMargin, header->sectionSize(c));
                if (!why.isEmpty()) fail(text, QStringLiteral("(column %1 title) ").arg(c) + why);
            }
        }
        // every row, open or not: the first column loses the indentation of the row's level
        const int picture = tree->iconSize().isValid()
                                ? tree->iconSize().width()
                                : w->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, w);
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            for (int c = 0; c < tree->columnCount(); ++c) {
                if (tree->isColumnHidden(c) || visibleText(item->text(c)).trimmed().isEmpty()) continue;
                int room = header->sectionSize(c) - margin;
                if (!item->icon(c).isNull()) room -= picture + margin;
                if (c == 0) room -= tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
                const QString why = roomProblem(textWidth(fm, item->text(c)), room);
                if (!why.isEmpty()) fail(item->text(c), QStringLiteral("(row, column %1) ").arg(c) + why);
            }
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i), 0);
        area(w->rect());
        return;
    }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
        auto* grid = dynamic_cast<const ui::StringGrid*>(r.control(w));
        if (!grid) {
            area(w->rect());
            return;
        }
        checkFace();
        const int margin = 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1);
        for (int col = 0; col < grid->colCount() && col < table->columnCount(); ++col) {
            if (table->isColumnHidden(col)) continue;
            const int width = table->columnWidth(col);
            for (int row = 0; row < grid->rowCount() && row < table->rowCount(); ++row) {
                const int height = table->rowHeight(row);
                if (const ui::GridHeaderCell* h = grid->headerCell(col, row)) {
                    // the window draws a header cell's one or two lines where it says
                    const QString first = QString::fromStdString(h->first);
                    const QString second = QString::fromStdString(h->second);
                    QString why = roomProblem(h->firstX + textWidth(fm, first), width);
                    if (why.isEmpty() && !second.isEmpty())
                        why = roomProblem(h->secondX + textWidth(fm, second), width);
                    if (why.isEmpty()) {
                        const int needed =
                            (second.isEmpty() ? 0 : ui::gridHeaderSecondLine) + fm.ascent() + fm.descent();
                        if (needed > height + 2)
                            why = QStringLiteral("needs %1 px high in %2").arg(needed).arg(height);
                    }
                    if (!why.isEmpty())
                        fail(first + (second.isEmpty() ? QString() : QStringLiteral(" / ") + second),
                             QStringLiteral("(header cell %1,%2) ").arg(col).arg(row) + why);
                    continue;
                }
                const QString text = QString::fromStdString(grid->cell(col, row));
                if (visibleText(text).trimmed().isEmpty()) continue;
                const QString why = roomProblem(textWidth(fm, text) + margin, width);
                if (!why.isEmpty()) fail(text, QStringLiteral("(cell %1,%2) ").arg(col).arg(row) + why);
            }
        }
        area(w->rect());
        return;
    }
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w)) area(w->rect());
}

// The title bar of a window: the window manager draws the title in the application's face beside
// the window's icon and its buttons, which take about 100 px. A file path in the title counts by
// its file name: the window manager shortens a long path as it shortens any title, and how long the
// path is depends on the user's folders, not on the language. A window without size is not on
// screen.
inline void measureTitle(const QString& who, QWidget* top, Findings& out) {
    static const QRegularExpression path(QStringLiteral("\\S*/([^/\\s]+)"));
    QString title = visibleText(top->windowTitle()).trimmed();
    title.replace(path, QStringLiteral("\\1"));
    if (title.isEmpty() || top->width() <= 0) return;
    constexpr int kTitleBarButtons = 100;
    const int needed = QFontMetrics(QApplication::font()).horizontalAdvance(title) + kTitleBarButtons;
    if (needed > top->width())
        out.problems << who + QStringLiteral(" title \"") + title +
                            QStringLiteral("\" needs %1 px in a window of %2").arg(needed).arg(top->width());
}

// True when one widget is the other or holds it.
inline bool related(const QWidget* a, const QWidget* b) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// Everything a shown window holds: texts that do not fit, texts that run into each other or into
// an edit field, and controls that measure with another face.
// A window of the program measures the widgets its controls made (and the header buttons of the
// accordion's folds); a window the platform makes (a message box) every widget it holds.
inline Findings inspect(const QtControlRenderer& r, QWidget* top, const QString& family) {
    Findings out;
    out.family = family;
    const bool program = r.control(top) != nullptr;
    measureTitle(program ? nameOf(r, top) : QStringLiteral("message box"), top, out);
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top)) continue;
        const bool foldHeader =
            qobject_cast<QToolButton*>(w) && w->parentWidget() && r.control(w->parentWidget());
        if (program && !r.control(w) && !foldHeader) continue;
        if (!program && qobject_cast<QAbstractItemView*>(w)) continue;
        measure(r, top, w, out);
    }
    for (size_t i = 0; i < out.areas.size(); ++i)
        for (size_t j = i + 1; j < out.areas.size(); ++j) {
            const TextArea& a = out.areas[i];
            const TextArea& b = out.areas[j];
            if (related(a.widget, b.widget)) continue;
            const bool aEdits = qobject_cast<QLineEdit*>(a.widget) || qobject_cast<QComboBox*>(a.widget) ||
                                qobject_cast<QAbstractItemView*>(a.widget);
            const bool bEdits = qobject_cast<QLineEdit*>(b.widget) || qobject_cast<QComboBox*>(b.widget) ||
                                qobject_cast<QAbstractItemView*>(b.widget);
            if (aEdits && bEdits) continue; // two fields side by side: the layout's business
            const QRect both = a.rect.intersected(b.rect);
            if (both.width() > 0 && both.height() > 0)
                out.problems
                    << a.who + QStringLiteral(" and ") + b.who +
                           QStringLiteral(" overlap by %1 x %2 px").arg(both.width()).arg(both.height());
        }
    return out;
}

} // namespace text_fit
