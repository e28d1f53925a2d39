// A number typed into the member thickness of a project that has its own file, the edit not left,
// then Open clicked: the save question comes before the file dialog; "Ja" stores the typed number,
// the other project opens, and the first one, opened again, shows the number.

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

} // namespace

class UserPathOpenAfterTyping : public QObject {
    Q_OBJECT
private slots:
    void openAsksBeforeATypedNumberIsDropped() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& concrete = app.window<TForm03_Beton>();
        QDir().mkpath(dataFolder() + QStringLiteral("/Projects"));
        const QString first = projectFile("First.qor");
        const QString second = projectFile("Second.qor");
        QVERIFY(saveAs(p, second));
        QVERIFY(saveAs(p, first));
        QCOMPARE(storedThickness(first).toDouble(), 240.0);

        QVERIFY(p.openFold(3));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), "313", /*commit=*/false));
        shot(QStringLiteral("thickness-typed"));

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
};

USER_PATH_MAIN(UserPathOpenAfterTyping, "open_after_typing")
#include "open_after_typing.moc"
