// The accordion's folds as the user sees them, top to bottom, after the steps that hide and show
// them again: a language switch by the flag menu, bracket variant 3 and back to no bracket by the
// bracket menu, a fold opened and then the project fold. The order read from the screen stays
// the one the start showed.

#include <algorithm>

#include "user_path/ProgramSteps.h"
#include "user_path/UserPath.h"

using namespace userpath;

namespace {

// The folds the user sees, top to bottom: each fold whose header is on screen and is what the
// screen shows at the header's centre, by the header's place on the screen.
QList<int> foldsSeen(RunningProgram& p) {
    QList<QPair<int, int>> seen; // screen y, fold
    for (int n = 1; n <= 10; ++n) {
        QWidget* w = p.widget(p.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(n)));
        auto* header = w ? w->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!header || !header->isVisible()) continue;
        const QPoint centre = header->mapToGlobal(header->rect().center());
        QWidget* at = widgetSeenAt(centre);
        if (at != header && !header->isAncestorOf(at)) continue;
        seen.append({centre.y(), n});
    }
    std::sort(seen.begin(), seen.end());
    QList<int> order;
    for (const auto& s : seen)
        order << s.second;
    return order;
}

QString listed(const QList<int>& folds) {
    QStringList out;
    for (int n : folds)
        out << QString::number(n);
    return out.join(u' ');
}

bool showsFolds(RunningProgram& p, const QList<int>& expected, const QString& step) {
    // the folds are laid out when the event loop has run
    waitFor([&] { return foldsSeen(p) == expected; }, 3000);
    shot(step);
    const QList<int> seen = foldsSeen(p);
    if (seen == expected) return true;
    return stepFailed(
        QStringLiteral("%1: the folds read %2, not %3").arg(step, listed(seen), listed(expected)));
}

} // namespace

class UserPathFoldOrder : public QObject {
    Q_OBJECT
    WindowManager windowManager_;

private slots:
    void initTestCase() { QVERIFY(windowManager_.start()); }

    void foldsKeepTheirOrder() {
        const QList<int> withoutBracket{1, 2, 3, 4, 5, 6, 7, 8};
        const QList<int> withBracket{9, 10, 1, 2, 3, 4, 5, 6, 8};
        RunningProgram p;
        QVERIFY(p.started());
        QVERIFY(showsFolds(p, withoutBracket, QStringLiteral("start")));

        QVERIFY(switchLanguage(p, 3));
        QVERIFY(showsFolds(p, withoutBracket, QStringLiteral("french")));

        QVERIFY(chooseBracketVariant(p, 3));
        QVERIFY(showsFolds(p, withBracket, QStringLiteral("bracket-3")));
        QVERIFY(switchLanguage(p, 2));
        QVERIFY(showsFolds(p, withBracket, QStringLiteral("bracket-3-chinese")));

        QVERIFY(chooseBracketVariant(p, 0));
        QVERIFY(showsFolds(p, withoutBracket, QStringLiteral("no-bracket")));

        QVERIFY(p.openFold(3));
        QVERIFY(p.openFold(1));
        QVERIFY(showsFolds(p, withoutBracket, QStringLiteral("concrete-then-project")));

        QVERIFY(switchLanguage(p, 0));
        QVERIFY(showsFolds(p, withoutBracket, QStringLiteral("german")));
    }
};

USER_PATH_MAIN(UserPathFoldOrder, "fold_order")
#include "fold_order.moc"
