// The six bracket panels on the Qt backend: every control of the shown variant lies in the body of
// its accordion panel; and (with QORVANE_SCREENSHOT_DIR set) pictures of variant 1 with its two
// panels open and of variant 3 with five bolts, in the four languages. Whether their texts fit is
// measured with every other window's by the text fit suite.
#include <QScrollArea>
#include <QScrollBar>

#include <vector>

#include "model/Document.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"
#include "qt/PicturePack.h"
#include "qt/SceneResourcePack.h"
#include "started_app.h"

namespace {

const QStringList kTags = {"de", "en", "zh", "fr"};

struct Started : StartedApp<> {
    SceneResourcePack pack{QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc")};
    explicit Started(int language) : StartedApp(language) { app->setScenePack(pack); }
    void choose(ui::MenuItem& variant) {
        variant.click();
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestBracketPanelTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(picturepack::load(packPath())); }
    void cleanupTestCase() { picturepack::unload(); }

    // The rendered accordion: the shown variant's group boxes end inside the body of their fold.
    void groupBoxesEndInsideTheirFold() {
        Started s(0);
        struct Case {
            ui::MenuItem* variant;
            std::vector<ui::GroupBox*> boxes;
        };
        auto& d1 = s.app->window<TForm09_1_Konsolenabmessungen>();
        auto& d2 = s.app->window<TForm09_2_Konsolenabmessungen>();
        auto& d3 = s.app->window<TForm09_3_Konsolenabmessungen>();
        auto& l1 = s.app->window<TForm10_1_KonsolenBelastung>();
        auto& l2 = s.app->window<TForm10_2_KonsolenBelastung>();
        auto& l3 = s.app->window<TForm10_3_KonsolenBelastung>();
        const Case cases[] = {
            {&s.main().get<ui::MenuItem>("KonsoleV1"),
             {&d1.get<ui::GroupBox>("GrB_Konsole1"), &d1.get<ui::GroupBox>("GrB_Schrauben1"),
              &l1.get<ui::GroupBox>("GrB_KonsoleBelastung1")}},
            {&s.main().get<ui::MenuItem>("KonsoleV2"),
             {&d2.get<ui::GroupBox>("GrB_Konsole2"), &d2.get<ui::GroupBox>("GrB_Schrauben2"),
              &l2.get<ui::GroupBox>("GrB_KonsoleBelastung2")}},
            {&s.main().get<ui::MenuItem>("KonsoleV3"),
             {&d3.get<ui::GroupBox>("GrB_Konsole3"), &d3.get<ui::GroupBox>("GrB_Schrauben3"),
              &l3.get<ui::GroupBox>("GrB_KonsoleBelastung3")}},
        };
        for (const Case& c : cases) {
            s.choose(*c.variant);
            for (int panel : {9, 10}) {
                s.open(panel);
                for (ui::GroupBox* box : c.boxes) {
                    if (box->parent() !=
                        &s.main().get<ui::CategoryPanel>("CategoryPanel" + std::to_string(panel)))
                        continue;
                    QWidget* w = s.widget(*box);
                    QVERIFY(w->isVisible());
                    const QWidget* body = w->parentWidget();
                    QVERIFY2(w->geometry().bottom() < body->height(),
                             qPrintable(QString::fromStdString(box->name()) +
                                        QStringLiteral(" ends at %1, the fold's body at %2")
                                            .arg(w->geometry().bottom())
                                            .arg(body->height())));
                    // a fold taller than the accordion scrolls; its bar takes its width from the
                    // folds, which the boxes (laid out for the accordion's width) may overlap
                    const auto* area = s.widget(s.main().get<ui::CategoryPanelGroup>("Panel_Group"))
                                           ->findChild<QScrollArea*>();
                    const int bar = area && area->verticalScrollBar()->isVisible()
                                        ? area->verticalScrollBar()->width()
                                        : 0;
                    QVERIFY2(
                        w->geometry().right() < body->width() + bar,
                        qPrintable(QString::fromStdString(box->name()) + QStringLiteral(" right %1, body %2")
                                                                             .arg(w->geometry().right())
                                                                             .arg(body->width())));
                }
            }
        }
    }

    void screenshots() {
        for (int language = 0; language < 4; ++language) {
            Started s(language);
            const QString tag = kTags.at(language);
            s.choose(s.main().get<ui::MenuItem>("KonsoleV1"));
            s.open(9);
            shoot(s.widget(s.main()), QStringLiteral("bracket_v1_panel9_") + tag);
            s.open(10);
            shoot(s.widget(s.main()), QStringLiteral("bracket_v1_panel10_") + tag);
            s.choose(s.main().get<ui::MenuItem>("KonsoleV3"));
            auto& general = s.app->window<TForm09_3_Konsolenabmessungen>();
            for (int i = 0; i < 3; ++i)
                general.get<ui::Button>("BitBtn_3_Hinzufugen").click();
            QCOMPARE(s.app->model().input.bracketBoltCount, 5);
            s.open(9);
            shoot(s.widget(s.main()), QStringLiteral("bracket_v3_five_bolts_panel9_") + tag);
            s.open(10);
            shoot(s.widget(s.main()), QStringLiteral("bracket_v3_five_bolts_panel10_") + tag);
        }
    }
};

QTEST_MAIN(TestBracketPanelTexts)
#include "tst_bracket_panel_texts.moc"
