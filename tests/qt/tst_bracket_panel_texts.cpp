// The six bracket panels on the Qt backend, in the four languages: every caption fits its label
// (a wrapping caption within its lines), every check box's caption its box, and every control of
// the shown variant lies in the body of its accordion panel; and (with QORVANE_SCREENSHOT_DIR
// set) pictures of variant 1 with its two panels open and of variant 3 with five bolts.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <vector>

#include "model/ProjectModel.h"
#include "panels/Form_09_1_Konsolenabmessungen.h"
#include "panels/Form_09_2_Konsolenabmessungen.h"
#include "panels/Form_09_3_Konsolenabmessungen.h"
#include "panels/Form_10_1_KonsolenBelastung.h"
#include "panels/Form_10_2_KonsolenBelastung.h"
#include "panels/Form_10_3_KonsolenBelastung.h"
#include "qt/PicturePack.h"
#include "qt/SceneResourcePack.h"
#include "started_app.h"

namespace {

const QStringList kTags = {"de", "en", "zh", "fr"};

struct Started : StartedApp<> {
    SceneResourcePack pack{QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc")};
    explicit Started(int language) : StartedApp(language) { app->setScenePack(pack); }
    std::vector<ui::Form*> bracketWindows() {
        return {&app->window<TForm09_1_Konsolenabmessungen>(), &app->window<TForm09_2_Konsolenabmessungen>(),
                &app->window<TForm09_3_Konsolenabmessungen>(), &app->window<TForm10_1_KonsolenBelastung>(),
                &app->window<TForm10_2_KonsolenBelastung>(),   &app->window<TForm10_3_KonsolenBelastung>()};
    }
    void choose(ui::MenuItem& variant) {
        variant.click();
        QCoreApplication::processEvents();
    }
};

// Why the caption does not fit, or an empty text when it does.
QString overflow(const QWidget* w, const QString& text, bool wraps) {
    const QFontMetrics metrics(w->font());
    if (wraps) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, text);
        if (needed.width() <= w->width() && needed.height() <= w->height()) return {};
        return QStringLiteral("needs %1 x %2 in %3 x %4")
            .arg(needed.width())
            .arg(needed.height())
            .arg(w->width())
            .arg(w->height());
    }
    const int width = metrics.horizontalAdvance(text);
    if (width <= w->width()) return {};
    return QStringLiteral("needs %1 in %2").arg(width).arg(w->width());
}

} // namespace

class TestBracketPanelTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(picturepack::load(packPath())); }
    void cleanupTestCase() { picturepack::unload(); }

    void captionsFitTheirControls_data() {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 4; ++language)
            QTest::newRow(qPrintable(kTags.at(language))) << language;
    }
    void captionsFitTheirControls() {
        QFETCH(int, language);
        Started s(language);
        // each variant once, so that all six panels are docked and drawn
        for (ui::MenuItem* variant : {&s.main().KonsoleV3, &s.main().KonsoleV2, &s.main().KonsoleV1})
            s.choose(*variant);
        QCOMPARE(s.host.exceptions, 0);
        int measured = 0;
        QStringList failures;
        for (ui::Form* window : s.bracketWindows())
            for (ui::Control* c : window->controls()) {
                QWidget* w = s.widget(*c);
                QString problem;
                if (auto* label = qobject_cast<QLabel*>(w)) {
                    problem = overflow(label, label->text(), label->wordWrap());
                } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
                    if (box->sizeHint().width() > box->width())
                        problem =
                            QStringLiteral("needs %1 in %2").arg(box->sizeHint().width()).arg(box->width());
                } else {
                    continue;
                }
                ++measured;
                if (!problem.isEmpty())
                    failures << QString::fromStdString(window->name() + "." + c->name()) + " \"" +
                                    QString::fromStdString(c->caption()) + "\" " + problem;
            }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
        QVERIFY(measured > 90); // labels and check boxes of all six windows
    }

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
            {&s.main().KonsoleV1, {&d1.GrB_Konsole1, &d1.GrB_Schrauben1, &l1.GrB_KonsoleBelastung1}},
            {&s.main().KonsoleV2, {&d2.GrB_Konsole2, &d2.GrB_Schrauben2, &l2.GrB_KonsoleBelastung2}},
            {&s.main().KonsoleV3, {&d3.GrB_Konsole3, &d3.GrB_Schrauben3, &l3.GrB_KonsoleBelastung3}},
        };
        for (const Case& c : cases) {
            s.choose(*c.variant);
            for (int panel : {9, 10}) {
                s.open(panel);
                for (ui::GroupBox* box : c.boxes) {
                    if (box->parent() != &s.main().categoryPanel(panel)) continue;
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
                    const auto* area = s.widget(s.main().Panel_Group)->findChild<QScrollArea*>();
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
            s.choose(s.main().KonsoleV1);
            s.open(9);
            shoot(s.widget(s.main()), QStringLiteral("bracket_v1_panel9_") + tag);
            s.open(10);
            shoot(s.widget(s.main()), QStringLiteral("bracket_v1_panel10_") + tag);
            s.choose(s.main().KonsoleV3);
            auto& general = s.app->window<TForm09_3_Konsolenabmessungen>();
            for (int i = 0; i < 3; ++i)
                general.BitBtn_3_Hinzufugen.click();
            QCOMPARE(s.app->model().bracketBoltCount, 5);
            s.open(9);
            shoot(s.widget(s.main()), QStringLiteral("bracket_v3_five_bolts_panel9_") + tag);
            s.open(10);
            shoot(s.widget(s.main()), QStringLiteral("bracket_v3_five_bolts_panel10_") + tag);
        }
    }
};

QTEST_MAIN(TestBracketPanelTexts)
#include "tst_bracket_panel_texts.moc"
