#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <unistd.h>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtControlRenderer.h"
#include "storage/Form_01_Projektverwaltung.h"

// The project panel on screen: the tree shows the add node and the positions, with the column
// titles; a click on the name column's header sorts the list.
class TestProjectTree : public QObject {
    Q_OBJECT
private slots:
    void showsThreePositionsAndSortsByHeaderClick() {
        namespace fs = std::filesystem;
        const fs::path folder = fs::temp_directory_path() / ("qorvane_tree_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        {
            App app;
            app.setProgramFolder(folder.string());
            QtControlRenderer renderer(app.ui());
            app.start();
            app.scriptedHost()->runPosted();
            auto& tree = app.window<TForm01_Projektverwaltung>();
            tree.setPositionCount(3);
            const char* rows[3][2] = {{"Wall axis 10", "2"}, {"Wall axis 2", "10"}, {"Column C3", "1"}};
            for (int r = 0; r < 3; ++r) {
                tree.get<ui::StringGrid>("StrGrid").setCell(0, r + 1, rows[r][0]);
                tree.get<ui::StringGrid>("StrGrid").setCell(1, r + 1, rows[r][1]);
                tree.get<ui::StringGrid>("StrGrid").setCell(2, r + 1, "0");
            }
            tree.RebuildPositionTree();
            app.mainWindow().show();
            // the tree is docked into a fold: its widget is made when the fold opens or when asked for
            auto* widget = qobject_cast<QTreeWidget*>(renderer.widget(tree.get<ui::TreeView>("VST_Form01")));
            QVERIFY(widget);
            QCoreApplication::processEvents();
            QCOMPARE(widget->topLevelItemCount(), 4);
            QCOMPARE(widget->headerItem()->text(0), QString::fromStdString(tree.projectColumnTitle));
            QCOMPARE(widget->headerItem()->text(1), QString::fromStdString(tree.quantityColumnTitle));
            QCOMPARE(widget->topLevelItem(0)->text(0), QString::fromStdString(tree.addPositionText));
            QCOMPARE(widget->topLevelItem(3)->text(0), QStringLiteral("Column C3"));
            QVERIFY(!widget->topLevelItem(1)->icon(2).isNull()); // remove image with two or more
            if (const char* out = std::getenv("QORVANE_SCREENSHOT_DIR"))
                renderer.widget(tree.get<ui::Panel>("Panel_VST"))
                    ->grab()
                    .save(QString(out) + "/project_tree.png");

            // The user clicks the name column's header: sorted by name, byte order.
            QHeaderView* header = widget->header();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionPosition(0) + 10, header->height() / 2));
            QCOMPARE(widget->topLevelItem(1)->text(0), QStringLiteral("Column C3"));
            QCOMPARE(widget->topLevelItem(2)->text(0), QStringLiteral("Wall axis 10"));
            QCOMPARE(widget->topLevelItem(3)->text(0), QStringLiteral("Wall axis 2"));
            app.mainWindow().hide();
        }
        fs::remove_all(folder);
    }
};

QTEST_MAIN(TestProjectTree)
#include "tst_project_tree.moc"
