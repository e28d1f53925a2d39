// A number typed into the member thickness of a project that has its own file, the edit not left,
// then Open clicked: the save question comes before the file dialog; "Ja" stores the typed number,
// the other project opens, and the first one, opened again, shows the number. "Abbrechen" ends Open
// there: no file dialog comes, the project stays open with the number still in the edit, and a Save
// then stores it.

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

using namespace userpath;

namespace {

QString projectFile(const char* name) {
    return dataFolder() + QStringLiteral("/Projects/") + QString::fromLatin1(name);
}

// The member thickness a project file holds.
QString storedThickness(const QString& file) {
    for (const QString& line : projectRows(file)) {
        if (!line.startsWith(QStringLiteral("Menu03_Beton:"))) continue;
        for (const QString& part : line.split(u' '))
            if (part.startsWith(QStringLiteral("BetonDicke="))) return part.mid(11);
    }
    return {};
}

// Two projects saved, the program on the first, 313 typed into its member thickness and not left.
bool typedIntoTheFirstOfTwo(RunningProgram& p, const QString& first, const QString& second) {
    QDir().mkpath(dataFolder() + QStringLiteral("/Projects"));
    if (!saveAs(p, second) || !saveAs(p, first)) return false;
    if (storedThickness(first).toDouble() != 240.0) return false;
    if (!p.openFold(3)) return false;
    if (!p.enter(p.app().window<TForm03_Beton>().get<ui::Edit>("E_BetonDicke"), "313", /*commit=*/false))
        return false;
    shot(QStringLiteral("thickness-typed"));
    return true;
}

} // namespace

class UserPathOpenAfterTyping : public QObject {
    Q_OBJECT
private slots:
    void openAsksBeforeATypedNumberIsDropped() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& concrete = app.window<TForm03_Beton>();
        const QString first = projectFile("First.qor");
        const QString second = projectFile("Second.qor");
        QVERIFY(typedIntoTheFirstOfTwo(p, first, second));

        // Open: the question first, answered Ja; then the file dialog, the second project chosen
        const QString question =
            QString::fromStdString(app.texts().text(kMainWindow, "msgSaveProjectQuestion")).trimmed();
        bool asked = false;
        bool dialog = false;
        // both windows open from the click's handler, one after the other
        whenModal(
            [&](QWidget* box) {
                asked = true;
                QCOMPARE(boxText(box).trimmed(), question);
                QCOMPARE(box->windowTitle(), QStringLiteral("Qorvane"));
                shot(QStringLiteral("question"));
                QVERIFY(clickBoxButton(box, QMessageBox::Yes));
            },
            isMessageBox);
        whenModal(
            [&](QWidget* window) {
                dialog = true;
                QVERIFY(asked);
                QVERIFY(enterFileName(window, second));
            },
            isFileDialog);
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_PrjOpen")));
        QVERIFY(waitFor([&] { return asked && dialog; }, 20000));
        QVERIFY(waitFor([] { return !QApplication::activeModalWidget(); }, 20000));
        QVERIFY(waitFor([&] { return app.session().projectFilePath == second.toStdString(); }, 20000));
        shot(QStringLiteral("second-opened"));
        QCOMPARE(storedThickness(first).toDouble(), 313.0);
        QCOMPARE(app.model().input.memberThickness, 240.0f);

        // the first project again: its file shows the number typed
        QVERIFY(openProject(p, first));
        QVERIFY(waitFor([&] { return app.session().projectFilePath == first.toStdString(); }, 20000));
        QVERIFY(p.openFold(3));
        shot(QStringLiteral("first-reopened"));
        QCOMPARE(QString::fromStdString(concrete.get<ui::Edit>("E_BetonDicke").text()),
                 QStringLiteral("313"));
        QCOMPARE(app.model().input.memberThickness, 313.0f);
        QVERIFY(p.exit());
    }

    void cancelAtTheQuestionEndsOpen() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& concrete = app.window<TForm03_Beton>();
        const QString first = projectFile("Kept.qor");
        const QString second = projectFile("NotOpened.qor");
        QVERIFY(typedIntoTheFirstOfTwo(p, first, second));

        const QString question =
            QString::fromStdString(app.texts().text(kMainWindow, "msgSaveProjectQuestion")).trimmed();
        bool asked = false;
        bool dialog = false;
        whenModal(
            [&](QWidget* box) {
                asked = true;
                QCOMPARE(boxText(box).trimmed(), question);
                shot(QStringLiteral("question"));
                QVERIFY(clickBoxButton(box, QMessageBox::Cancel));
            },
            isMessageBox);
        // a file dialog would be the fault: it is noted and closed, choosing nothing
        QPointer<QTimer> fileDialog = whenModal(
            [&](QWidget* window) {
                dialog = true;
                shot(QStringLiteral("file-dialog-shown"));
                if (auto* d = qobject_cast<QDialog*>(window)) d->reject();
            },
            isFileDialog, 8000);
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_PrjOpen")));
        QVERIFY(waitFor([&] { return asked; }, 20000));
        QVERIFY(waitFor([] { return !QApplication::activeModalWidget(); }, 20000));
        // time for a dialog that would follow the question to come on screen
        QTest::qWait(3000);
        delete fileDialog.data();
        shot(QStringLiteral("after-cancel"));
        QVERIFY(!dialog);
        QCOMPARE(QString::fromStdString(app.session().projectFilePath), first);
        QCOMPARE(QString::fromStdString(concrete.get<ui::Edit>("E_BetonDicke").text()),
                 QStringLiteral("313"));
        QCOMPARE(storedThickness(first).toDouble(), 240.0);

        // the input is the project's still: Save writes it
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Save")));
        QVERIFY(waitFor([&] { return storedThickness(first).toDouble() == 313.0; }, 20000));
        QCOMPARE(app.model().input.memberThickness, 313.0f);
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathOpenAfterTyping, "open_after_typing")
#include "open_after_typing.moc"
