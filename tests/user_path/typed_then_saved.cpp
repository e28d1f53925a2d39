// A number typed into an edit and not yet confirmed (no Return, no Tab, the edit still has the focus)
// when the user clicks Save: the file holds the typed number, and so does the input the next Calculate
// uses. The toolbar buttons take no focus, so the edit's own exit does not run by itself.

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"

using namespace userpath;

namespace {

QString projectFile() {
    return dataFolder() + QStringLiteral("/Projects/Typed.qor");
}

// The value of one column in the rows of one table, as projectRows lists them.
QString storedValue(const QString& table, const QString& column) {
    for (const QString& line : projectRows(projectFile())) {
        if (!line.startsWith(table + u':')) continue;
        for (const QString& part : line.split(u' '))
            if (part.startsWith(column + u'=')) return part.mid(column.size() + 1);
    }
    return {};
}

} // namespace

class UserPathTypedThenSaved : public QObject {
    Q_OBJECT
private slots:
    void aTypedNumberIsSavedWithoutLeavingItsEdit() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& concrete = app.window<TForm03_Beton>();
        auto& channel = app.window<TForm02_SchieneSchraube>();
        QDir().mkpath(dataFolder() + QStringLiteral("/Projects"));
        QVERIFY(saveAs(p, projectFile()));

        QVERIFY(p.openFold(3));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), "345", /*commit=*/false));
        shot("thickness-typed");
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Save")));
        QVERIFY(waitFor([] { return !QApplication::activeModalWidget(); }));
        QCOMPARE(storedValue("Menu03_Beton", "BetonDicke"), QStringLiteral("345"));
        QCOMPARE(app.model().input.memberThickness, 345.0f);

        QVERIFY(p.openFold(2));
        QVERIFY(p.enter(channel.get<ui::Edit>("E_Anbauteildicke"), "17", /*commit=*/false));
        shot("fixture-typed");
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Save")));
        QVERIFY(waitFor([] { return !QApplication::activeModalWidget(); }));
        QCOMPARE(storedValue("Menu02_Schieneschraube", "Anbauteildicke"), QStringLiteral("17"));
        QCOMPARE(app.model().input.fixtureThickness, 17.0f);
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathTypedThenSaved, "typed_then_saved")
#include "typed_then_saved.moc"
