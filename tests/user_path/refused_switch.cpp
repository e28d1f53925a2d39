// Another program copies a project over the open file, and that project lacks the position the
// user then clicks in the tree. The refusal comes in one box; afterwards the tree highlights the
// position the panels show, the title names it, and the thickness typed on it is still there.

#include <QFile>
#include <QProcess>

#include <algorithm>

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_03_Beton.h"
#include "platform/db/Database.h"

using namespace userpath;

namespace {

// A copy of `project` from which another program removed position `name` in every table.
bool copyWithout(const QString& project, const QString& copy, const std::string& name) {
    QFile::remove(copy);
    if (!QFile::copy(project, copy)) return false;
    db::Database d(copy.toStdString(), db::OpenMode::ReadWrite);
    for (const std::string& table : d.listTables()) {
        const auto columns = d.columnsOf(table);
        if (std::find(columns.begin(), columns.end(), "PositionNames") == columns.end()) continue;
        d.execute(
            db::Sql::composed("DELETE FROM " + db::quoteIdentifier(table) + " WHERE PositionNames = :n"),
            {{"n", name}});
    }
    return true;
}

} // namespace

class UserPathRefusedSwitch : public QObject {
    Q_OBJECT
private slots:
    void aRefusedSwitchLeavesTheTreeOnTheShownPosition() {
        RunningProgram p;
        QVERIFY(p.started());
        QVERIFY(addPosition(p, QStringLiteral("B")));
        QVERIFY(addPosition(p, QStringLiteral("C")));
        const QString project = dataFolder() + QStringLiteral("/Projects/Refused.qor");
        QVERIFY(saveAs(p, project));
        const QString lacking = dataFolder() + QStringLiteral("/Projects/Lacking.qor");
        QVERIFY(copyWithout(project, lacking, "B"));

        auto& concrete = p.app().window<TForm03_Beton>();
        QVERIFY(p.openFold(3));
        QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), QStringLiteral("333")));
        QCOMPARE(p.app().model().input.memberThickness, 333.0f);
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {lacking, project}), 0);

        // every box that comes is read and answered: the offer to save elsewhere with No, any
        // other with OK
        QStringList boxes;
        std::function<void()> answerNext;
        QPointer<QTimer> pending;
        answerNext = [&] {
            pending = whenModal(
                [&](QWidget* box) {
                    boxes << boxText(box);
                    shot(QStringLiteral("box-%1").arg(boxes.size()));
                    answerNext();
                    auto* message = qobject_cast<QMessageBox*>(box);
                    QVERIFY(clickBoxButton(box, message && message->button(QMessageBox::No)
                                                    ? QMessageBox::No
                                                    : QMessageBox::Ok));
                },
                isMessageBox, 5000);
        };
        answerNext();
        QVERIFY(p.openFold(1));
        QTreeWidget* tree = projectTree(p);
        QTreeWidgetItem* b = nullptr;
        for (int i = 1; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0).simplified() == QLatin1String("B")) b = tree->topLevelItem(i);
        QVERIFY(b);
        QVERIFY(clickIndex(tree, tree->indexFromItem(b, 0)));
        QVERIFY(waitFor([&] { return !boxes.isEmpty(); }, 10000));
        // time for a second box to come, were there one
        QTest::qWait(1500);
        QVERIFY(waitFor([] { return !QApplication::activeModalWidget(); }, 10000));
        delete pending.data();
        shot(QStringLiteral("after-refused-switch"));

        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].contains(QStringLiteral("wurde von einem anderen Programm")), qPrintable(boxes[0]));
        QCOMPARE(currentPosition(p), QStringLiteral("C"));
        QCOMPARE(selectedTreePosition(p), QStringLiteral("C"));
        const QString title = p.widget(p.main())->windowTitle();
        QVERIFY2(title.endsWith(QStringLiteral(" - C")), qPrintable(title));
        QCOMPARE(p.app().model().input.memberThickness, 333.0f);
        QCOMPARE(QString::fromStdString(concrete.get<ui::Edit>("E_BetonDicke").text()),
                 QStringLiteral("333"));
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathRefusedSwitch, "refused_switch")
#include "refused_switch.moc"
