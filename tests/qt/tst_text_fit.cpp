// Every window of the program and every fold of the accordion (in channel mode and for each
// bracket variant), in each of the four languages on the Qt backend: each label's, check box's,
// radio button's, button's and list item's text fits the room its control gives it, no two visible
// texts run into each other, and the controls measure with the faces the program uses. The
// interface scan reads every text shown in English, French and Chinese for words that belong to
// another language. With QORVANE_SCREENSHOT_DIR set, the fit run saves a picture of each place.
#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <map>

#include "app/Form_Uber.h"
#include "model/ProjectModel.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "qt/PicturePack.h"
#include "qt/SceneResourcePack.h"
#include "started_app.h"
#include "support/LanguageWords.h"
#include "text_fit.h"

namespace {

const QStringList kTags = {"de", "en", "zh", "fr"};

struct Started : StartedApp<> {
    SceneResourcePack pack{QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc")};
    explicit Started(int language) : StartedApp(language) { app->setScenePack(pack); }
};

// A window on screen as the tour left it: its top widget and where the tour stood.
using Visit = std::function<void(QWidget* top, const QString& where)>;

// Opens a fold of the accordion as the user does (a click on its header) unless it is open.
void unfold(Started& s, int panel) {
    ui::CategoryPanel& fold = s.main().categoryPanel(panel);
    if (fold.collapsed()) fold.click();
    QCoreApplication::processEvents();
}

// Opens the results fold, which calculates: the results window is visited while it stands, then
// confirmed, and the summary in the fold is visited after it.
void calculate(Started& s, const Visit& visit, const QString& where) {
    auto& results = s.app->window<TFormErgebnis>();
    bool shown = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* tree = qobject_cast<QTreeWidget*>(s.renderer->existingWidget(results.VST));
        if (!results.visible() || !tree || tree->topLevelItemCount() == 0) return;
        poll.stop();
        QWidget* window = s.widget(results);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(true);
        QCoreApplication::processEvents();
        visit(window, where + QStringLiteral(" results window"));
        shown = true;
        results.BitBtn_Weiter.click();
    });
    poll.start();
    unfold(s, 8);
    poll.stop();
    QVERIFY2(shown, qPrintable(where + QStringLiteral(": the results window did not come up")));
    visit(s.widget(s.main()), where + QStringLiteral(" results fold"));
}

// A window whose controls are docked into the main window (an input panel) is seen there.
bool docked(ui::Form& form) {
    for (ui::Control* c : form.controls())
        if (c->parentForm() != &form) return true;
    return false;
}

// The whole program, window by window: each fold of the accordion in channel mode (with the
// states of the edge reinforcement and loads panels that show other controls), the results
// window and fold after a calculation, each bracket variant's folds, then every other window.
void tour(Started& s, const Visit& visit) {
    QWidget* main = s.widget(s.main());
    s.main().show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    for (int panel = 1; panel <= 10; ++panel) {
        if (panel == 8 || !s.main().categoryPanel(panel).visible()) continue;
        unfold(s, panel);
        visit(main, QStringLiteral("fold %1").arg(panel));
    }
    auto& edge = s.app->window<TForm06_Randbewehrung>();
    unfold(s, 6);
    for (int kind = 1; kind < edge.CB_RandBewehrung.itemCount(); ++kind) {
        edge.CB_RandBewehrung.selectByUser(kind);
        QCoreApplication::processEvents();
        visit(main, QStringLiteral("edge reinforcement kind %1").arg(kind));
    }
    edge.CB_RandBewehrung.selectByUser(0);
    auto& loads = s.app->window<TForm07_Belastung>();
    unfold(s, 7);
    loads.ChB_Bemes.click(); // characteristic loads
    loads.CB_Lasttyp.selectByUser(loads.CB_Lasttyp.itemCount() - 1);
    QCoreApplication::processEvents();
    visit(main, QStringLiteral("loads, characteristic, arbitrary"));
    loads.ChB_Bemes.click();
    loads.CB_Lasttyp.selectByUser(0);
    calculate(s, visit, QStringLiteral("channel"));

    for (ui::MenuItem* variant : {&s.main().KonsoleV1, &s.main().KonsoleV2, &s.main().KonsoleV3}) {
        variant->click();
        QCoreApplication::processEvents();
        for (int panel = 1; panel <= 10; ++panel) {
            if (panel == 8 || !s.main().categoryPanel(panel).visible()) continue;
            unfold(s, panel);
            visit(main, QString::fromStdString(variant->name()) + QStringLiteral(" fold %1").arg(panel));
        }
    }
    s.main().KonsoleV0.click();
    QCoreApplication::processEvents();

    // The other windows as they stand after the start, shown by the platform alone: their own
    // show handlers would check the update server or build a report. The about box arranges itself
    // by language when it is shown, so that is done here.
    s.app->window<TFormUber>().FormActivate();
    for (ui::Form* form : s.app->windows()) {
        if (form == &s.main() || docked(*form) || dynamic_cast<TFormErgebnis*>(form)) continue;
        QWidget* w = s.widget(*form);
        if (!w) continue;
        const bool wasVisible = w->isVisible();
        w->show();
        QCoreApplication::processEvents();
        visit(w, QString::fromStdString(form->name()));
        if (!wasVisible) w->hide();
    }
}

// Every text a window shows: captions, list items, grid and tree cells and headers, tab and group
// titles, tooltips and the window title.
QStringList shownTexts(const QtControlRenderer& r, QWidget* top) {
    QStringList texts{top->windowTitle()};
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top)) continue;
        texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                texts << tree->headerItem()->text(c);
            std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
                for (int c = 0; c < tree->columnCount(); ++c)
                    texts << item->text(c);
                for (int i = 0; i < item->childCount(); ++i)
                    walk(item->child(i));
            };
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                walk(tree->topLevelItem(i));
        }
        if (qobject_cast<QTableWidget*>(w))
            if (auto* grid = dynamic_cast<ui::StringGrid*>(r.control(w)))
                for (int row = 0; row < grid->rowCount(); ++row)
                    for (int col = 0; col < grid->colCount(); ++col) {
                        if (!grid->colVisible(col)) continue;
                        texts << QString::fromStdString(grid->cell(col, row));
                        if (const ui::GridHeaderCell* h = grid->headerCell(col, row))
                            texts << QString::fromStdString(h->first) << QString::fromStdString(h->second);
                    }
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // a message box that comes up on the way is answered at once
        qputenv("QORVANE_AUTOCLOSE_MESSAGES", "1");
        QVERIFY(picturepack::load(packPath()));
    }
    void cleanupTestCase() { picturepack::unload(); }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 4; ++language)
            QTest::newRow(qPrintable(kTags.at(language))) << language;
    }
    void everyTextFitsItsControl() {
        QFETCH(int, language);
        Started s(language);
        // the program's visual style names its faces; the first installed one is what it shows
        const QString family = text_fit::programFamily(qApp->styleSheet());
        QVERIFY2(!family.isEmpty(), "the visual style names no installed face");
        std::map<QString, QString> problems; // each told once, with the first place it was seen
        int measured = 0;
        tour(s, [&](QWidget* top, const QString& where) {
            const text_fit::Findings f = text_fit::inspect(*s.renderer, top, family);
            measured += f.measured;
            for (const QString& p : f.problems)
                problems.emplace(p, where);
            // with QORVANE_SCREENSHOT_DIR set, a picture of each place
            shoot(
                top,
                QStringLiteral("text_fit_%1_%2").arg(kTags.at(language), QString(where).replace(u' ', u'_')));
        });
        QCOMPARE(s.host.exceptions, 0);
        for (const auto& [problem, where] : problems)
            qInfo().noquote() << problem << " [" << where << "]";
        QVERIFY2(problems.empty(),
                 qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(problems.size())));
        QVERIFY(measured > 500); // every window was seen
    }

    void interfaceScan_data() {
        QTest::addColumn<int>("language");
        for (int language : {1, 2, 3})
            QTest::newRow(qPrintable(kTags.at(language))) << language;
    }
    void interfaceScan() {
        QFETCH(int, language);
        Started s(language);
        std::map<QString, QString> found; // each told once, with the first place it was seen
        int texts = 0;
        tour(s, [&](QWidget* top, const QString& where) {
            for (const QString& text : shownTexts(*s.renderer, top)) {
                ++texts;
                const auto words =
                    language_words::foreignWords(text.toStdString(), static_cast<Language>(language));
                for (const std::string& word : words)
                    found.emplace(
                        QStringLiteral("\"%1\" holds \"%2\"").arg(text, QString::fromStdString(word)), where);
            }
        });
        for (const auto& [finding, where] : found)
            qInfo().noquote() << finding << " [" << where << "]";
        QVERIFY2(found.empty(),
                 qPrintable(QStringLiteral("%1 shown texts hold a word of another language (listed above)")
                                .arg(found.size())));
        QVERIFY(texts > 1000);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
