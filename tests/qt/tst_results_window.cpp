// The results window on the Qt backend after a real start-up and Calculate over all channels:
// the tree shows a row per profile with expand buttons, green and red cells and a marked profile
// row over several lines; the user's expanding is kept; a picked row shows on the button face;
// "Weiter" ends the modal showing. With
// QORVANE_SCREENSHOT_DIR set, pictures of the window (German, English, Chinese) and of the summary panel.
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cstdlib>
#include <fstream>

#include "app/App.h"
#include "app/Form_00_Haupt.h"
#include "app/Form_Video_Laden.h"
#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_08_Ergebnis.h"
#include "panels/Form_Ergebnis.h"
#include "qt/PicturePack.h"
#include "qt/QtControlRenderer.h"
#include "qt/QtHost.h"
#include "started_app.h"

namespace {

using Started = StartedApp<QtHost>;

constexpr const char* kSuffix[] = {"de", "en", "zh", "fr"};

QColor background(QTreeWidgetItem* item, int column) {
    return item->background(column).color();
}

void save(QWidget* w, const char* name) {
    if (const char* out = std::getenv("QORVANE_SCREENSHOT_DIR")) w->grab().save(QString(out) + "/" + name);
}

} // namespace

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(picturepack::load(QStringLiteral(QORVANE_BINARY_DIR) +
                                  QStringLiteral("/src/app/Qorvane_Bib.rcc")));
    }
    void cleanupTestCase() { picturepack::unload(); }
    void allChannelsRunShowsTheTree_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void allChannelsRunShowsTheTree() {
        QFETCH(int, language);
        Started s(language);
        Document& m = s.app->model();
        auto& channel = s.app->window<TForm02_SchieneSchraube>();
        auto& results = s.app->window<TFormErgebnis>();
        channel.get<ui::ComboBox>("CB_Schienenprofil").selectByUser(0); // all channels
        // a load that the smaller profiles do not carry: green and red rows
        m.input.loadNEdPerProfile.fill({});
        for (auto& perProfile : m.input.loadNEdPerProfile)
            perProfile[1] = 6;
        m.input.loadVyEd[1] = 3;
        // edge C1,1 close for the smallest profiles: a marked row
        auto& concrete = s.app->window<TForm03_Beton>();
        concrete.get<ui::CheckBox>("ChB_Randabstand4").toggleByUser(true);
        concrete.get<ui::Edit>("E_Randabstand4").setFocus();
        concrete.get<ui::Edit>("E_Randabstand4").setText("60");
        s.main().get<ui::Edit>("E_FocusAus").setFocus();
        s.main().show();
        QCoreApplication::processEvents();

        bool checked = false;
        auto inspect = [&] {
            auto* tw =
                qobject_cast<QTreeWidget*>(s.renderer->existingWidget(results.get<ui::TreeView>("VST")));
            QVERIFY(tw);
            QVERIFY(tw->rootIsDecorated());
            QCOMPARE(tw->topLevelItemCount(),
                     static_cast<int>(results.get<ui::TreeView>("VST").roots().size()));
            QVERIFY(tw->topLevelItemCount() >= 6);
            QCOMPARE(tw->headerItem()->text(1), QString::fromStdString(results.maxUtilisationColumnTitle));
            bool green = false, red = false, marked = false;
            for (int i = 0; i < tw->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = tw->topLevelItem(i);
                green |= background(item, 1) == QColor(100, 255, 100);
                red |= background(item, 1) == QColor(255, 100, 100);
                marked |= item->text(2).contains(QLatin1Char('\n'));
                QCOMPARE(background(item, 0), QColor(Qt::black)); // column 0 keeps the tree's own
            }
            QVERIFY(green);
            QVERIFY(red);
            QVERIFY(marked);
            // the user opens three profile rows, the window keeps them open
            int opened = 0;
            for (int i = 0; i < tw->topLevelItemCount() && opened < 3; ++i)
                if (tw->topLevelItem(i)->childCount() > 0) {
                    tw->topLevelItem(i)->setExpanded(true);
                    ++opened;
                }
            QCOMPARE(opened, 3);
            QCoreApplication::processEvents();
            results.UpdateDesignations(); // any later sync keeps what the user opened
            QCoreApplication::processEvents();
            int stillOpen = 0;
            for (int i = 0; i < tw->topLevelItemCount(); ++i)
                stillOpen += tw->topLevelItem(i)->isExpanded();
            QCOMPARE(stillOpen, 3);
            // the user picks a row: it shows on the button face over its whole width, also after
            // the syncs its choice brings
            QTreeWidgetItem* picked = tw->topLevelItem(0);
            tw->setCurrentItem(picked);
            QCoreApplication::processEvents();
            results.UpdateDesignations();
            QCoreApplication::processEvents();
            QVERIFY(picked->isSelected());
            const QColor face = tw->palette().color(QPalette::Button);
            QCOMPARE(tw->palette().color(QPalette::Highlight), face);
            QCOMPARE(tw->palette().color(QPalette::HighlightedText), QColor(Qt::black));
            const QImage shot = tw->viewport()->grab().toImage();
            const QRect row = tw->visualItemRect(picked);
            // column 0 has no colour of its own: its right end shows the selection, grey within the
            // style's shading of the face (not the style's coloured highlight)
            const QColor shown(shot.pixel(tw->columnWidth(0) - 4, row.center().y()));
            QVERIFY2(shown.red() == shown.green() && shown.green() == shown.blue() &&
                         std::abs(shown.red() - face.red()) <= 6,
                     qPrintable(shown.name()));
            save(s.renderer->existingWidget(results),
                 (std::string("results_") + kSuffix[language] + ".png").c_str());
            checked = true;
        };
        // once the window stands with its tree filled (however loaded the machine); "Weiter"
        // whatever the checks found, so the modal showing ends
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* tw =
                qobject_cast<QTreeWidget*>(s.renderer->existingWidget(results.get<ui::TreeView>("VST")));
            if (!results.visible() || !tw || tw->topLevelItemCount() == 0) return;
            poll.stop();
            inspect();
            results.get<ui::Button>("BitBtn_Weiter").click();
        });
        poll.start();
        s.main().get<ui::SpeedButton>("SpBtn_Calc").click();
        QVERIFY(checked);
        QVERIFY(!results.visible());
        QCOMPARE(m.design.results.hasValidResults, 1);
        QVERIFY(!s.app->window<TForm08_Ergebnis>().get<ui::Label>("L_Schiene_Bez").caption().empty());
        QCoreApplication::processEvents();
        save(s.renderer->existingWidget(s.main()),
             (std::string("summary_") + kSuffix[language] + ".png").c_str());
    }
};

QTEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"
