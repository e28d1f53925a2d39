#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/ui/Form.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"

using namespace ui;

class TestQtHost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QORVANE_AUTOCLOSE_MESSAGES", "1"); }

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
};

QTEST_MAIN(TestQtHost)
#include "tst_qthost.moc"
