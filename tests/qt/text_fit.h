#pragma once
// Measures what a window shows: whether each label's, check box's, radio button's, button's and
// list item's text fits the room its control gives it, whether two visible texts overlap, and
// whether the controls measure with the faces the program asks for. Shared by the suites that
// open windows in the four languages.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QWidget>

#include <vector>

#include "platform/ui/Control.h"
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
        if (label->wordWrap()) {
            const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                                 Qt::TextWordWrap | label->alignment(), text);
            if (needed.width() > room.width() || needed.height() > room.height())
                fail(text, QStringLiteral("needs %1 x %2 px in %3 x %4")
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height()));
            area(aligned(room, std::min(needed.width(), room.width()),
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
        area(aligned(room, width, height, label->alignment()));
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
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w)) area(w->rect());
}

// True when one widget is the other or holds it.
inline bool related(const QWidget* a, const QWidget* b) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

// Everything a shown window holds: texts that do not fit, texts that run into each other or into
// an edit field, and controls that measure with another face.
inline Findings inspect(const QtControlRenderer& r, QWidget* top, const QString& family) {
    Findings out;
    out.family = family;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || !r.control(w)) continue;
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
