// Scroll bars painted from a picture of their look look exactly like bars painted anew: two equal
// windows, one with remembered bars, go through the same changes (value, range, size, palette,
// enabled state, the pointer, a pressed arrow); after each, the remembered window's first and
// second paints are compared with a paint anew and with the other window. The remembered window
// must also really paint from its pictures while nothing changes.
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

#include "qt/RememberedScrollBars.h"

namespace {

// A window like the results window: a tree with both bars always on, taller than a hundred
// lines, with more rows and columns than it shows.
struct TreeWindow {
    explicit TreeWindow(bool remembered) {
        window = std::make_unique<QWidget>();
        // side by side, so that the pointer over one is over no other
        window->setGeometry(remembered ? 400 : 0, 0, 390, 360);
        // neither window takes the keyboard: both paint as inactive windows
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        tree = new QTreeWidget(window.get());
        tree->setGeometry(4, 30, 380, 320);
        tree->setColumnCount(3);
        tree->setFocusPolicy(Qt::NoFocus);
        tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        for (int c = 0; c < 3; ++c)
            tree->setColumnWidth(c, 220);
        addRows(60);
        if (remembered) {
            rememberedscrollbars::remember(tree->verticalScrollBar());
            rememberedscrollbars::remember(tree->horizontalScrollBar());
        }
    }
    void addRows(int n) {
        for (int i = 0; i < n; ++i)
            new QTreeWidgetItem(tree, {QStringLiteral("row %1").arg(tree->topLevelItemCount()), "a", "b"});
    }
    QImage onScreen() const {
        window->repaint();
        return window->screen()->grabWindow(window->winId()).toImage();
    }
    std::unique_ptr<QWidget> window;
    QTreeWidget* tree = nullptr;
};

} // namespace

class TestRememberedScrollBars : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // the program paints under a style sheet of its own
        qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 9pt; }"));
    }

    void sameLookAfterEveryChange() {
        TreeWindow plain(false);
        TreeWindow remembered(true);
        for (TreeWindow* w : {&plain, &remembered}) {
            w->window->show();
            QVERIFY(QTest::qWaitForWindowExposed(w->window.get()));
        }
        using Change = std::function<void(TreeWindow&)>;
        // `pointer`: the change moves the pointer; the pointer over one window has left the
        // other, so such a change is checked on the remembered window alone, against its own
        // paint anew
        struct Step {
            const char* name;
            bool pointer;
            Change change;
        };
        const Step steps[] = {
            {"as shown", false, [](TreeWindow&) {}},
            {"painted again unchanged", false, [](TreeWindow&) {}},
            {"scrolled down", false, [](TreeWindow& w) { w.tree->verticalScrollBar()->setValue(25); }},
            {"scrolled to the end", false,
             [](TreeWindow& w) { w.tree->verticalScrollBar()->setValue(1000); }},
            {"scrolled right", false, [](TreeWindow& w) { w.tree->horizontalScrollBar()->setValue(120); }},
            {"more rows", false, [](TreeWindow& w) { w.addRows(200); }},
            {"narrower and taller", false, [](TreeWindow& w) { w.tree->setGeometry(4, 10, 300, 345); }},
            {"disabled", false, [](TreeWindow& w) { w.tree->setEnabled(false); }},
            {"enabled again", false, [](TreeWindow& w) { w.tree->setEnabled(true); }},
            {"other colours", false,
             [](TreeWindow& w) {
                 QScrollBar* bar = w.tree->verticalScrollBar();
                 QPalette p = bar->palette();
                 for (auto role : {QPalette::Button, QPalette::Window, QPalette::Base, QPalette::Light,
                                   QPalette::Dark, QPalette::Mid, QPalette::Shadow, QPalette::Highlight})
                     p.setColor(role, QColor(40 + 20 * role, 200 - 10 * role, 90));
                 bar->setPalette(p);
             }},
            {"pointer over the slider", true,
             [](TreeWindow& w) {
                 QScrollBar* bar = w.tree->verticalScrollBar();
                 QTest::mouseMove(w.window.get(), bar->mapTo(w.window.get(), QPoint(bar->width() / 2, 40)));
             }},
            {"pointer over the down arrow", true,
             [](TreeWindow& w) {
                 QScrollBar* bar = w.tree->verticalScrollBar();
                 QTest::mouseMove(w.window.get(),
                                  bar->mapTo(w.window.get(), QPoint(bar->width() / 2, bar->height() - 4)));
             }},
            {"down arrow held", true,
             [](TreeWindow& w) {
                 QScrollBar* bar = w.tree->verticalScrollBar();
                 QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
             }},
            {"down arrow let go", true,
             [](TreeWindow& w) {
                 QScrollBar* bar = w.tree->verticalScrollBar();
                 QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
             }},
            {"pointer gone", true,
             [](TreeWindow& w) { QTest::mouseMove(w.window.get(), QPoint(w.window->width() - 2, 2)); }},
        };
        for (const Step& step : steps) {
            if (!step.pointer) {
                step.change(plain);
                QCoreApplication::processEvents();
            }
            step.change(remembered);
            QCoreApplication::processEvents();
            // the first paint after the change (the bars hold pictures of the look before it),
            // and the second (from pictures of the new look)
            const long before = rememberedscrollbars::picturePaints();
            const QImage first = remembered.onScreen();
            if (std::string(step.name) == "painted again unchanged")
                QCOMPARE(rememberedscrollbars::picturePaints() - before, 2L);
            const QImage second = remembered.onScreen();
            rememberedscrollbars::forgetPictures();
            const QImage anew = remembered.onScreen();
            QVERIFY2(!anew.isNull() && first == anew && second == anew, step.name);
            if (!step.pointer) QVERIFY2(anew == plain.onScreen(), step.name);
            // pictures of this look for the next change to leave behind
            remembered.onScreen();
        }
    }
};

QTEST_MAIN(TestRememberedScrollBars)
#include "tst_remembered_scroll_bars.moc"
