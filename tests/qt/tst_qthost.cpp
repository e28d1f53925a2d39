#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "german_numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"

using namespace ui;

namespace {
// A host with its renderer and a main window holding one label, not yet shown.
struct MainWindowWithLabel {
    QtHost host;
    UiContext ui{host};
    QtControlRenderer renderer{ui};
    Form main{ui, "Form00_Haupt"};
    Label& label = main.add<Label>("L_Status");
    MainWindowWithLabel() {
        host.setRenderer(&renderer);
        main.setBounds(50, 50, 400, 200);
        label.setBounds(10, 10, 300, 20);
    }
};
} // namespace

class TestQtHost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QORVANE_AUTOCLOSE_MESSAGES", "1"); }

    // The C library's numbers keep their point under a German desktop once the host is up.
    void numbersOfTheCLibraryKeepTheirPoint() {
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        if (!useGermanNumbers()) QSKIP("no German locale to switch to");
        QtHost host;
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", 2.25);
        const double read = std::strtod("1.5", nullptr);
        std::setlocale(LC_NUMERIC, before.c_str());
        QCOMPARE(QByteArray(text), QByteArray("2.25"));
        QCOMPARE(read, 1.5);
    }

    void messageBoxesAnswerWithTheDefaultButtonWhenUnattended() {
        QtHost host;
        QCOMPARE(
            host.messageBox("Speichern?", "Qorvane-VIRN", MessageIcon::Question, mbYes | mbNo | mbCancel),
            ModalResult::Yes);
        QCOMPARE(host.messageBox("Fehler", "Qorvane", MessageIcon::Error, mbOk), ModalResult::Ok);
    }

    void modalWindowsEndWithTheirButtonsResult() {
        QtHost host;
        UiContext ui(host);
        QtControlRenderer renderer(ui);
        host.setRenderer(&renderer);
        Form dialog(ui, "Form01_EditPosition");
        dialog.setBounds(100, 100, 300, 120);
        auto& ok = dialog.add<Button>("BitBtn_OK");
        ok.setCaption("OK");
        ok.setBounds(20, 60, 80, 30);
        ok.setModalResult(ModalResult::Ok);
        int clicks = 0;
        ok.OnClick = [&](Control&) { ++clicks; };

        QTimer::singleShot(50, this, [&] {
            auto* button = qobject_cast<QPushButton*>(renderer.existingWidget(ok));
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        });
        QCOMPARE(dialog.showModal(), ModalResult::Ok);
        QCOMPARE(clicks, 1);
        QVERIFY(!dialog.visible());
        QVERIFY(!renderer.existingWidget(dialog)->isVisible());

        // closing the window ends the modal showing with Cancel
        QTimer::singleShot(50, this, [&] { renderer.existingWidget(dialog)->close(); });
        QCOMPARE(dialog.showModal(), ModalResult::Cancel);
        QVERIFY(!dialog.visible());
    }

    // A modal window is filled by its show handler before it comes on screen (it is not painted
    // empty first), and what that handler focused has the keyboard once it is there.
    void modalWindowsComeOnScreenFilledByTheirShowHandler() {
        QtHost host;
        UiContext ui(host);
        QtControlRenderer renderer(ui);
        host.setRenderer(&renderer);
        Form dialog(ui, "FormErgebnis");
        dialog.setBounds(100, 100, 300, 160);
        auto& edit = dialog.add<Edit>("E_Name");
        edit.setBounds(20, 20, 200, 24);
        auto& ok = dialog.add<Button>("BitBtn_Weiter");
        ok.setBounds(20, 100, 80, 30);
        ok.setModalResult(ModalResult::Ok);
        bool onScreenInHandler = true;
        int paintsInHandler = 0;
        struct PaintCount : QObject {
            int* count = nullptr;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint && o->isWidgetType()) ++*count;
                return false;
            }
        } paints;
        paints.count = &paintsInHandler;
        dialog.OnShow = [&](Control&) {
            QWidget* w = renderer.widget(dialog);
            onScreenInHandler = w->isVisible();
            qApp->installEventFilter(&paints);
            // a long fill lets the pending events through, as the results window does between profiles
            edit.setText("filled");
            QCoreApplication::processEvents();
            qApp->removeEventFilter(&paints);
            edit.setFocus();
        };
        bool filledOnScreen = false;
        bool editHasKeyboard = false;
        QTimer::singleShot(50, this, [&] {
            auto* line = qobject_cast<QLineEdit*>(renderer.existingWidget(edit));
            filledOnScreen = line && line->isVisible() && line->text() == "filled";
            QTRY_VERIFY_WITH_TIMEOUT(line->hasFocus(), 2000);
            editHasKeyboard = line->hasFocus();
            QTest::mouseClick(renderer.existingWidget(ok), Qt::LeftButton);
        });
        QCOMPARE(dialog.showModal(), ModalResult::Ok);
        QVERIFY(!onScreenInHandler);
        QCOMPARE(paintsInHandler, 0);
        QVERIFY(filledOnScreen);
        QVERIFY(editHasKeyboard);
        QVERIFY(!renderer.existingWidget(dialog)->isVisible());
    }

    // The windows under a modal window are painted after its first paint, with what its show
    // handler changed in them; a window that comes later (a message over it) paints as usual.
    // (Offscreen, as this suite runs: an X server may ask the window under for a paint of its own
    // when another maps, and that paint is never held.)
    void windowsUnderAModalWindowPaintAfterIt() {
        MainWindowWithLabel w;
        UiContext& ui = w.ui;
        QtControlRenderer& renderer = w.renderer;
        Form& main = w.main;
        Label& label = w.label;
        Form dialog(ui, "FormErgebnis");
        dialog.setBounds(100, 100, 300, 120);
        auto& ok = dialog.add<Button>("BitBtn_Weiter");
        ok.setBounds(20, 60, 80, 30);
        ok.setModalResult(ModalResult::Ok);
        Form later(ui, "FormHint");
        later.setBounds(500, 100, 200, 80);
        main.show();
        QWidget* mainWidget = renderer.existingWidget(main);
        QVERIFY(QTest::qWaitForWindowExposed(mainWidget));
        QTest::qWait(200); // the window system's later exposes of the new window

        // the windows in the order of their paints
        struct PaintOrder : QObject {
            QStringList windows;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint && o->isWidgetType()) {
                    const QString name = static_cast<QWidget*>(o)->window()->objectName();
                    if (windows.isEmpty() || windows.last() != name) windows << name;
                }
                return false;
            }
        } order;
        dialog.OnShow = [&](Control&) {
            label.setCaption("changed");
            later.show();
        };
        qApp->installEventFilter(&order);
        QTimer::singleShot(100, this, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(order.windows.contains(QStringLiteral("Form00_Haupt")), 2000);
            QTest::mouseClick(renderer.existingWidget(ok), Qt::LeftButton);
        });
        QCOMPARE(dialog.showModal(), ModalResult::Ok);
        qApp->removeEventFilter(&order);
        const qsizetype dialogFirst = order.windows.indexOf(QStringLiteral("FormErgebnis"));
        const qsizetype mainFirst = order.windows.indexOf(QStringLiteral("Form00_Haupt"));
        QVERIFY2(dialogFirst >= 0 && mainFirst > dialogFirst, qPrintable(order.windows.join(' ')));
        QVERIFY2(order.windows.contains(QStringLiteral("FormHint")), qPrintable(order.windows.join(' ')));
        QCOMPARE(qobject_cast<QLabel*>(renderer.existingWidget(label))->text(), QStringLiteral("changed"));
    }

    // A step of a long operation paints its progress window and holds back the paints of the
    // other windows; they are painted, with every change, when the event loop runs next (offscreen,
    // as above).
    void aProgressStepPaintsOnlyItsWindow() {
        MainWindowWithLabel w;
        QtHost& host = w.host;
        UiContext& ui = w.ui;
        QtControlRenderer& renderer = w.renderer;
        Form& main = w.main;
        Label& label = w.label;
        Form progress(ui, "FormProgressBar");
        progress.setBounds(100, 300, 300, 40);
        auto& bar = progress.add<ProgressBar>("ProgressBar1");
        bar.setBounds(0, 0, 300, 40);
        bar.setMaximum(100);
        main.show();
        progress.show();
        QWidget* mainWidget = renderer.existingWidget(main);
        QWidget* progressWidget = renderer.existingWidget(progress);
        QVERIFY(QTest::qWaitForWindowExposed(mainWidget));
        QVERIFY(QTest::qWaitForWindowExposed(progressWidget));
        QTest::qWait(200); // the window system's later exposes of the new windows

        struct PaintCount : QObject {
            QWidget* window = nullptr;
            int paints = 0;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Paint && o->isWidgetType() &&
                    static_cast<QWidget*>(o)->window() == window)
                    ++paints;
                return false;
            }
        } mainPaints, progressPaints;
        mainPaints.window = mainWidget;
        progressPaints.window = progressWidget;
        qApp->installEventFilter(&mainPaints);
        qApp->installEventFilter(&progressPaints);
        // a window that comes on screen during a step (a message with its own loop) is painted
        // as usual, also what changes in it
        Form message(ui, "FormHint");
        message.setBounds(500, 100, 200, 80);
        auto& messageText = message.add<Label>("L_Hint");
        messageText.setBounds(10, 10, 150, 20);
        PaintCount messagePaints;
        bool messageShown = false;
        bool messageRepainted = false;
        QTimer::singleShot(0, this, [&] {
            message.show();
            messagePaints.window = renderer.existingWidget(message);
            qApp->installEventFilter(&messagePaints);
            messageShown = QTest::qWaitForWindowExposed(messagePaints.window);
            QCoreApplication::processEvents();
            const int before = messagePaints.paints;
            messageText.setCaption("changed");
            QCoreApplication::processEvents();
            messageRepainted = messagePaints.paints > before;
        });
        // steps, each with a change in the main window
        for (const char* text : {"first", "second"}) {
            label.setCaption(text);
            bar.stepBy(25);
            host.processMessagesPainting(progress);
        }
        QVERIFY(progressPaints.paints > 0);
        QVERIFY(messageShown);
        QVERIFY(messageRepainted);
        QCOMPARE(mainPaints.paints, 0);
        QCoreApplication::processEvents();
        // nothing is lost: the held paint comes, with the label as it stands
        QVERIFY(mainPaints.paints > 0);
        QCOMPARE(qobject_cast<QLabel*>(renderer.existingWidget(label))->text(), QStringLiteral("second"));
        qApp->removeEventFilter(&messagePaints);
        qApp->removeEventFilter(&mainPaints);
        qApp->removeEventFilter(&progressPaints);
    }
};

QTEST_MAIN(TestQtHost)
#include "tst_qthost.moc"
