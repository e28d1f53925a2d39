// The reports as a user reaches them: a calculated position, then the short report, the long
// report and the capacity table, each in the report window: page forward, write a PDF through
// the window's PDF button and Qt's file dialog, close the window with its exit button.

#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "user_path/UserPath.h"

#include "model/Document.h"
#include "panels/Form_Ergebnis.h"
#include "report/ReportWindow.h"
#include "storage/Form_01_Projektverwaltung.h"

using namespace userpath;

namespace {

// The text of a PDF as pdftotext reads it; empty when it could not be read.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first row, from `top` down to `bottom` in column `x` of the screen picture, where the user
// sees the top edge of a report page: white below the preview's grey ground (-1 when there is none).
int pageTopRow(const QImage& screen, int x, int top, int bottom) {
    const QColor ground(128, 128, 128);
    for (int y = std::max(top, 1); y < bottom; ++y)
        if (screen.pixelColor(x, y) == Qt::white && screen.pixelColor(x, y - 1) == ground) return y;
    return -1;
}

QString pdfFolder() {
    const QString dir = buildFolder() + QStringLiteral("/pdf/reports");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

class UserPathReports : public QObject {
    Q_OBJECT

    // Calculate with the default inputs and confirm the results with Weiter.
    static void calculateAndConfirm(RunningProgram& p) {
        auto& results = p.app().window<TFormErgebnis>();
        whenModal([&](QWidget*) { QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter"))); });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc")));
        QTRY_VERIFY(!p.widget(results)->isVisible());
    }

    // Inside the report window: the first page, the next page when there is one, a PDF written
    // to `pdf`, then the exit button. `pages` receives the page label's count.
    static void useReportWindow(RunningProgram& p, const QString& step, const QString& pdf, bool& shown,
                                bool& closedByExit) {
        auto& report = p.app().window<TForm_FR>();
        whenModal([&, step, pdf](QWidget* window) {
            shown = window == p.widget(report);
            QVERIFY(shown);
            QTRY_VERIFY(
                !QString::fromStdString(report.get<ui::SpeedButton>("SpBtn_PageN").caption()).isEmpty());
            shot(step + "-page-1");
            const QString label =
                QString::fromStdString(report.get<ui::SpeedButton>("SpBtn_PageN").caption());
            const int pages = label.section(QLatin1Char('/'), 1).trimmed().toInt();
            QVERIFY2(pages >= 1, qPrintable(label));
            if (pages > 1) {
                QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_NextPage")));
                QTRY_COMPARE(QString::fromStdString(report.get<ui::SpeedButton>("SpBtn_PageN").caption()),
                             QStringLiteral("2 / %1").arg(pages));
                shot(step + "-page-2");
            }
            QFile::remove(pdf);
            whenModal([&, pdf](QWidget* dialog) { QVERIFY(enterFileName(dialog, pdf)); }, isFileDialog);
            QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_PDF")));
            QTRY_VERIFY(QFileInfo(pdf).size() > 0);
            QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_ListExit")));
            closedByExit = true; // the window goes once its loop has ended (checked after)
        });
    }

private slots:
    void shortLongAndCapacityTableToPdf() {
        RunningProgram p;
        QVERIFY(p.started());
        calculateAndConfirm(p);
        QVERIFY(!QTest::currentTestFailed());
        shot("calculated");
        const QString position =
            QString::fromStdString(p.app().window<TForm01_Projektverwaltung>().currentName()).trimmed();
        QVERIFY(!position.isEmpty());

        // The channel as the result summary names it ("VIRN-CE 28-0150-2A-15- fv"): the
        // capacity table's pages carry the channel, not the position.
        const QString channel = QStringLiteral("VIRN-CE 28/15");
        struct Report {
            const char* step;
            std::function<bool()> open;
            bool namesPosition;
        };
        const Report reports[] = {
            {"short-report",
             [&] {
                 whenPopup(
                     [](QMenu* menu) { QVERIFY(clickMenuEntry(menu, QStringLiteral("Kurzausdruck"))); });
                 return p.click(p.main().get<ui::SpeedButton>("SpBtn_Print"));
             },
             true},
            {"long-report",
             [&] {
                 whenPopup(
                     [](QMenu* menu) { QVERIFY(clickMenuEntry(menu, QStringLiteral("Langausdruck"))); });
                 return p.click(p.main().get<ui::SpeedButton>("SpBtn_Print"));
             },
             true},
            {"capacity-table", [&] { return p.click(p.main().get<ui::SpeedButton>("SpBtn_FRTabelle")); },
             false},
        };
        for (const Report& r : reports) {
            const QString step = QString::fromLatin1(r.step);
            const QString pdf = pdfFolder() + u'/' + step + QStringLiteral(".pdf");
            bool shown = false;
            bool closedByExit = false;
            useReportWindow(p, step, pdf, shown, closedByExit);
            QVERIFY2(r.open(), r.step);
            QVERIFY2(shown, r.step);
            QVERIFY2(closedByExit, r.step);
            QVERIFY(!p.widget(p.app().window<TForm_FR>())->isVisible());
            shot(step + "-closed");
            QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(pdf));
            const QString text = pdfText(pdf);
            // pdftotext gives runs of blanks as one
            const QString expected = r.namesPosition ? position.simplified() : channel;
            QVERIFY2(text.simplified().contains(expected), qPrintable(step + ": " + text.left(400)));
        }
    }

    // The short report's window and each of its zoom buttons in turn: the top edge of the first
    // page is seen below the toolbar, on the preview's grey ground (its heading line whole), never
    // behind the toolbar.
    void pageTopBelowTheToolbarAtEveryZoom() {
        RunningProgram p;
        QVERIFY(p.started());
        calculateAndConfirm(p);
        QVERIFY(!QTest::currentTestFailed());
        auto& report = p.app().window<TForm_FR>();
        bool done = false;
        whenModal([&](QWidget* window) {
            QCOMPARE(window, p.widget(report));
            QTRY_VERIFY(
                !QString::fromStdString(report.get<ui::SpeedButton>("SpBtn_PageN").caption()).isEmpty());
            QWidget* toolbar = p.widget(report.get<ui::Panel>("Panel_SpBtn_Druck"));
            QWidget* preview = p.widget(report.get<ui::DocumentPreview>("frxPreview1"));
            const int toolbarBottom = toolbar->mapToGlobal(QPoint(0, toolbar->height())).y();
            const struct {
                const char* step;
                ui::SpeedButton* button;
            } zooms[] = {{"opened", nullptr},
                         {"whole-page", &report.get<ui::SpeedButton>("SpBtn_ListZoom")},
                         {"page-width", &report.get<ui::SpeedButton>("SpBtn_ListWidthMax")},
                         {"100-percent", &report.get<ui::SpeedButton>("SpBtn_List100")},
                         {"zoom-in", &report.get<ui::SpeedButton>("SpBtn_ListZoomIn")}};
            for (const auto& zoom : zooms) {
                if (zoom.button) QVERIFY(p.click(*zoom.button));
                // away from the toolbar's hints
                QTest::mouseMove(preview, preview->rect().center());
                shot(QStringLiteral("report-%1").arg(QLatin1String(zoom.step)));
                const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                const QPoint centre = preview->mapToGlobal(preview->rect().center());
                // the toolbar's own light edge is no page: the look starts below the toolbar
                const int row = pageTopRow(screen, centre.x(), toolbarBottom, centre.y());
                QVERIFY2(row > toolbarBottom,
                         qPrintable(QStringLiteral(
                                        "%1: no top edge of a page is seen below the toolbar (it ends at %2)")
                                        .arg(QLatin1String(zoom.step))
                                        .arg(toolbarBottom)));
                // above the page's edge the user sees the preview's ground
                QCOMPARE(widgetSeenAt(QPoint(centre.x(), row - 1)),
                         preview->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")));
            }
            QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_ListExit")));
            done = true;
        });
        whenPopup([](QMenu* menu) { QVERIFY(clickMenuEntry(menu, QStringLiteral("Kurzausdruck"))); });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Print")));
        QTRY_VERIFY(done);
    }

    // Print with options in the report window, Qt's printer dialog set to its print into a PDF file:
    // the user types the file's name, asks for two copies under the settings, and presses Print. The
    // file holds the report's pages twice, and no error box shows.
    void printWithOptionsIntoAFile() {
        RunningProgram p;
        QVERIFY(p.started());
        calculateAndConfirm(p);
        QVERIFY(!QTest::currentTestFailed());
        auto& report = p.app().window<TForm_FR>();
        const QString pdf = pdfFolder() + QStringLiteral("/printed-to-file.pdf");
        QFile::remove(pdf);
        int pages = 0;
        bool done = false;
        whenModal([&](QWidget* window) {
            QCOMPARE(window, p.widget(report));
            QTRY_VERIFY(
                !QString::fromStdString(report.get<ui::SpeedButton>("SpBtn_PageN").caption()).isEmpty());
            pages = report.document().pageCount();
            whenModal(
                [&](QWidget* dialog) {
                    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                    QVERIFY(file && file->isVisible());
                    QVERIFY(clickAt(file));
                    QVERIFY(replaceText(pdf));
                    QPushButton* settings = nullptr;
                    QPushButton* print = nullptr;
                    for (auto* b : dialog->findChildren<QPushButton*>()) {
                        const QString text = b->text().remove(u'&');
                        if (text.startsWith(QStringLiteral("Einstellungen"))) settings = b;
                        if (text == QStringLiteral("Drucken")) print = b;
                    }
                    QVERIFY(settings && print);
                    QVERIFY(clickAt(settings));
                    auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
                    QVERIFY(copies);
                    QTRY_VERIFY(copies->isVisible());
                    QVERIFY(clickAt(copies));
                    QVERIFY(replaceText(QStringLiteral("2")));
                    shot("print-dialog");
                    QVERIFY(clickAt(print));
                },
                [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; });
            QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_PrintOpt")));
            QTRY_VERIFY(QFileInfo(pdf).size() > 0);
            QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_ListExit")));
            done = true;
        });
        whenPopup([](QMenu* menu) { QVERIFY(clickMenuEntry(menu, QStringLiteral("Kurzausdruck"))); });
        QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Print")));
        QTRY_VERIFY(done);
        QVERIFY(pages >= 1);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(60000));
        const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
        static const QRegularExpression pageLine(QStringLiteral(R"(Pages:\s+(\d+))"));
        QCOMPARE(pageLine.match(infoText).captured(1).toInt(), 2 * pages);
    }
};

USER_PATH_MAIN(UserPathReports, "reports")
#include "reports.moc"
