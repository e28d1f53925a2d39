#pragma once
// What the user sees of the 2D views' labels and of a picture hint on the screen the suite runs
// on, in German and in Chinese (chosen with the flag menu), tried as a user tries it:
// - the channel views after a 200 mm member with the edge c1,1 = 100 ticked (typed and clicked in
//   the concrete fold), then with two loads: the top view's tension label of load 1 stands whole
//   in the part of the canvas the page shows, and the pointer moved onto it there finds it (the
//   label lights up);
// - the general bracket (variant 3): the load labels stand clear of the section's caption, and
//   the pointer finds the M_yd label where it is drawn;
// - the picture hint of the loads grid's N_d header: whole inside the screen's area for windows,
//   beside the cursor; with the Chinese interface no hint shows;
// - two loads 25 mm apart typed into the loads grid; the general bracket after a fresh start and Calculate,
//   each fitted and zoomed in with the zoom button: every label that had to move stands beside
//   its own part (nearer its own load, bolt or dimension than any like one), and each bolt's
//   number stands on the vertical through its own bolt.

#include "user_path/ProgramSteps.h"

#include <QCursor>
#include <QScrollArea>

#include "app/Form_Hint.h"
#include "drawing/LabelsBesideTheirParts.h"
#include "drawing/Primitives.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"

namespace userpath {

// Moves the pointer on screen, as the user's mouse does.
inline bool pointTo(const QPoint& global) {
    QCursor::setPos(global);
    const bool there = waitFor([&] { return QCursor::pos() == global; }, 3000);
    QTest::qWait(150);
    return there;
}

// The rectangle (screen pixels) a label record stands for on `canvas`.
inline QRect labelOnScreen(QWidget* canvas, const TLabelHotSpot& spot) {
    const drawing::LabelBox b = drawing::LabelBoxOf(spot);
    const QRect local(QPoint(static_cast<int>(b.left), static_cast<int>(b.top)),
                      QPoint(static_cast<int>(b.right) - 1, static_cast<int>(b.bottom) - 1));
    return QRect(canvas->mapToGlobal(local.topLeft()), local.size());
}

// The part of the screen where the user sees `canvas`: its rectangle as far as every widget it
// lies in shows it (the scroll area's viewport, the tab page, the window).
inline QRect canvasSeen(QWidget* canvas) {
    QRect seen(canvas->mapToGlobal(QPoint(0, 0)), canvas->size());
    for (QWidget* w = canvas->parentWidget(); w; w = w->parentWidget())
        seen = seen.intersected(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    return seen;
}

// The user's language for a path: chosen with the flag menu when the program shows another.
inline bool useLanguage(RunningProgram& p, int language) {
    return p.app().settings().languageIndex == language || switchLanguage(p, language);
}

// The end of a path: German and the plain channel chosen again and the program ended with its
// exit button, so that the next path starts as a new user's program does.
inline void finish(RunningProgram& p) {
    QVERIFY(useLanguage(p, 0));
    if (p.app().model().input.bracketVariant != 0) QVERIFY(chooseBracketVariant(p, 0));
    QVERIFY(p.exit());
}

// The label stands whole where the user sees the canvas: inside the part shown, and at each of its
// corners the user hits the canvas (no scroll bar, no other widget over it).
inline bool labelSeenWhole(QWidget* canvas, const TLabelHotSpot& spot, const QString& what) {
    const QRect label = labelOnScreen(canvas, spot);
    const QRect seen = canvasSeen(canvas);
    if (!seen.contains(label))
        return stepFailed(QStringLiteral("%1 at %2,%3 %4x%5 is not whole in the canvas seen at %6,%7 %8x%9")
                              .arg(what)
                              .arg(label.x())
                              .arg(label.y())
                              .arg(label.width())
                              .arg(label.height())
                              .arg(seen.x())
                              .arg(seen.y())
                              .arg(seen.width())
                              .arg(seen.height()));
    for (const QPoint& corner : {label.topLeft(), label.topRight(), label.bottomLeft(), label.bottomRight()})
        if (widgetSeenAt(corner) != canvas)
            return stepFailed(QStringLiteral("%1: at its corner %2,%3 the user sees %4")
                                  .arg(what)
                                  .arg(corner.x())
                                  .arg(corner.y())
                                  .arg(describe(widgetSeenAt(corner))));
    return true;
}

inline QString languageName(int language) {
    return language == 0 ? QStringLiteral("de") : QStringLiteral("zh");
}

// The channel views' top-view N label after ordinary inputs.
inline void channelLabelsAfterOrdinaryInputs(int language) {
    RunningProgram p;
    QVERIFY(p.started());
    QVERIFY(useLanguage(p, language));
    const QString step = languageName(language);
    TForm00_Haupt& main = p.main();
    auto& concrete = p.app().window<TForm03_Beton>();
    QWidget* canvas = p.widget(main.get<ui::Image>("Image1"));

    // d = 200, c1,1 ticked and 100 typed
    QVERIFY(p.openFold(3));
    QVERIFY(p.enter(concrete.get<ui::Edit>("E_BetonDicke"), QStringLiteral("200")));
    // the click on the box's square (its caption may be shorter than the box)
    QWidget* box = p.widget(concrete.get<ui::CheckBox>("ChB_Randabstand4"));
    QVERIFY(clickAt(box, QPoint(8, box->height() / 2)));
    QTRY_VERIFY(concrete.get<ui::CheckBox>("ChB_Randabstand4").checked());
    QVERIFY(p.enter(concrete.get<ui::Edit>("E_Randabstand4"), QStringLiteral("100")));
    QTRY_COMPARE(p.app().model().input.edgeDistanceC11, 100.0f);
    QTRY_COMPARE(p.app().model().input.memberThickness, 200.0f);
    QTest::qWait(200);
    shot(step + QStringLiteral("-d200-c11-100"));

    const auto checkTopViewLabel = [&](const QString& when) {
        const DrawingState& view = main.drawingState();
        QCOMPARE(view.channelLabelMarks[10], view.viewMode + 1);
        const TLabelHotSpot& spot = view.channelLabelHotSpots[10];
        const QString what =
            QStringLiteral("\"%1\" (%2)").arg(QString::fromStdString(view.channelLabelTexts[10]), when);
        QVERIFY(QString::fromStdString(view.channelLabelTexts[10]).startsWith(QStringLiteral("Nd1=")));
        QVERIFY(labelSeenWhole(canvas, spot, what));
        // the pointer onto the label where it is seen: the program finds it there (it lights up)
        QVERIFY(pointTo(labelOnScreen(canvas, spot).center()));
        QTRY_COMPARE(main.drawingState().channelLabelHit, 10);
        shot(step + QStringLiteral("-pointer-on-the-label-") + when);
        QVERIFY(pointTo(canvas->mapToGlobal(QPoint(5, 5))));
        QTRY_COMPARE(main.drawingState().channelLabelHit, 0);
    };
    checkTopViewLabel(QStringLiteral("one-load"));

    // two loads (the pair) on the same position
    auto& loads = p.app().window<TForm07_Belastung>();
    QVERIFY(p.openFold(7));
    QVERIFY(p.choose(loads.get<ui::ComboBox>("CB_Lasttyp"),
                     QString::fromStdString(loads.get<ui::ComboBox>("CB_Lasttyp").items().at(1))));
    QTRY_COMPARE(p.app().model().input.loadCount, 2);
    QTest::qWait(200);
    shot(step + QStringLiteral("-two-loads"));
    checkTopViewLabel(QStringLiteral("two-loads"));
    finish(p);
}

// The general bracket's load labels beside the section's caption.
inline void bracketLabelsClearOfTheCaption(int language) {
    RunningProgram p;
    QVERIFY(p.started());
    QVERIFY(useLanguage(p, language));
    const QString step = languageName(language);
    TForm00_Haupt& main = p.main();
    QVERIFY(chooseBracketVariant(p, 3));
    QTest::qWait(300);
    shot(step + QStringLiteral("-general-bracket"));
    QWidget* canvas = p.widget(main.get<ui::Image>("Image2"));
    const DrawingState& view = main.drawingState();
    QVERIFY(!view.viewCaptionBoxes.empty());
    for (int record : {6, 21}) {
        const QString what =
            QStringLiteral("\"%1\"").arg(QString::fromStdString(view.bracketLabelTexts[record]));
        QCOMPARE(view.bracketLabelMarks[record], view.viewMode + 1);
        const TLabelHotSpot& spot = view.bracketLabelHotSpots[record];
        QVERIFY(labelSeenWhole(canvas, spot, what));
        const QRect label = labelOnScreen(canvas, spot);
        for (const ViewTextBox& c : view.viewCaptionBoxes) {
            const QRect caption(
                canvas->mapToGlobal(QPoint(static_cast<int>(c.left), static_cast<int>(c.top))),
                canvas->mapToGlobal(QPoint(static_cast<int>(c.right) - 1, static_cast<int>(c.bottom) - 1)));
            QVERIFY2(!label.intersects(caption), qPrintable(what + QStringLiteral(" runs into a caption")));
        }
    }
    const TLabelHotSpot& my = view.bracketLabelHotSpots[21];
    QVERIFY(pointTo(labelOnScreen(canvas, my).center()));
    QTRY_COMPARE(main.drawingState().bracketLabelHit, 21);
    shot(step + QStringLiteral("-pointer-on-myd"));
    QVERIFY(pointTo(canvas->mapToGlobal(QPoint(5, 5))));
    finish(p);
}

// The placements of the drawings while it lives.
struct PlacementLog {
    std::vector<drawing::PlacedText> entries;
    PlacementLog() { drawing::LogPlacements(&entries); }
    ~PlacementLog() { drawing::LogPlacements(nullptr); }
    PlacementLog(const PlacementLog&) = delete;
    PlacementLog& operator=(const PlacementLog&) = delete;
};

// The labels of the last drawing on `image` stand beside their own parts.
inline bool labelsBesideTheirParts(const std::vector<drawing::PlacedText>& log, ui::Image& image) {
    canvas::Canvas& canvas = image.canvas();
    const std::vector<drawing::PlacedText> placed = labels_beside_parts::LastDrawing(log, &canvas);
    if (placed.empty()) return stepFailed(QStringLiteral("no labels placed"));
    std::vector<std::string> wrong = labels_beside_parts::AwayFromTheirParts(
        placed, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
    // every bolt's number on the vertical through its own bolt, moved or not
    for (const drawing::PlacedText& p : placed)
        if (p.part.kind == drawing::LabelPart::Kind::Bolt &&
            std::abs((p.placed.left + p.placed.right) / 2 - p.part.x1) > 1)
            wrong.push_back(labels_beside_parts::Where("a bolt's number off its bolt:", p));
    for (const std::string& w : wrong)
        qWarning("%s", w.c_str());
    return wrong.empty() || stepFailed(QStringLiteral("%1 labels away from their parts").arg(wrong.size()));
}

// Two loads 25 mm apart, fitted and zoomed in step by step.
inline void labelsBesideTheirPartsWhenCrowded(int language) {
    PlacementLog placements;
    const std::vector<drawing::PlacedText>& log = placements.entries;
    RunningProgram p;
    QVERIFY(p.started());
    const QString step = languageName(language);
    TForm00_Haupt& main = p.main();

    // loads typed into the grid in German (N, V_y, V_x, x), then the user's language
    auto& loads = p.app().window<TForm07_Belastung>();
    QVERIFY(p.openFold(7));
    QVERIFY(p.choose(loads.get<ui::ComboBox>("CB_Lasttyp"), "beliebige Last"));
    QWidget* grid = p.widget(loads.get<ui::StringGrid>("StrGrid"));
    QVERIFY(clickCell(grid, 1, 1));
    for (const char* value : {"4", "2", "1", "50"}) {
        QVERIFY(typeText(value));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QVERIFY(p.click(loads.get<ui::Button>("BitBtn_Hinzufugen")));
    QTRY_COMPARE(p.app().model().input.loadCount, 2);
    QVERIFY(clickCell(grid, 2, 1));
    for (const char* value : {"4", "2", "1", "75"}) {
        QVERIFY(typeText(value));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QTRY_COMPARE(p.app().model().input.loadX[2], 75.0f);
    QVERIFY(useLanguage(p, language));
    for (int zoom = 0; zoom <= 2; ++zoom) {
        if (zoom > 0) QVERIFY(p.click(main.get<ui::SpeedButton>("SpBtn_ZoomIn")));
        QTest::qWait(300);
        shot(step + QStringLiteral("-two-loads-25-apart-zoom-%1").arg(zoom));
        QVERIFY(labelsBesideTheirParts(log, main.get<ui::Image>("Image1")));
    }

    finish(p);
}

// After a fresh start and Calculate, the general bracket, fitted and zoomed in step by step.
inline void bracketLabelsBesideTheirPartsWhenZoomed(int language) {
    PlacementLog placements;
    const std::vector<drawing::PlacedText>& log = placements.entries;
    const QString step = languageName(language);
    RunningProgram q;
    QVERIFY(q.started());
    QVERIFY(useLanguage(q, language));
    const CalculateOutcome calculated = calculate(q);
    QVERIFY2(calculated.resultsWindow, qPrintable(calculated.refusal));
    QVERIFY(chooseBracketVariant(q, 3));
    for (int zoom = 0; zoom <= 3; ++zoom) {
        if (zoom > 0) QVERIFY(q.click(q.main().get<ui::SpeedButton>("SpBtn_ZoomIn")));
        QTest::qWait(300);
        shot(step + QStringLiteral("-general-bracket-calculated-zoom-%1").arg(zoom));
        QVERIFY(labelsBesideTheirParts(log, q.main().get<ui::Image>("Image2")));
    }
    finish(q);
}

// The picture hint of the loads grid's N_d column header.
inline void loadHeaderHintOnScreen(int language) {
    RunningProgram p;
    QVERIFY(p.started());
    QVERIFY(useLanguage(p, language));
    const QString step = languageName(language);
    p.app().settings().hintsEnabled = 1;
    auto& loads = p.app().window<TForm07_Belastung>();
    QWidget* hint = p.widget(p.app().window<TFormHint>());
    QVERIFY(p.openFold(7));
    auto* grid = qobject_cast<QTableWidget*>(p.widget(loads.get<ui::StringGrid>("StrGrid")));
    QVERIFY(grid && grid->isVisible());
    const QRect header = grid->visualRect(grid->model()->index(0, 1));
    const QPoint over = grid->viewport()->mapToGlobal(header.center());
    QCOMPARE(widgetSeenAt(over), grid->viewport());
    QVERIFY(pointTo(over));
    if (language == 2) {
        QTest::qWait(300);
        QVERIFY2(!hint->isVisible(), "no picture hint with the Chinese interface");
        shot(step + QStringLiteral("-no-hint"));
        finish(p);
        return;
    }
    QTRY_VERIFY(hint->isVisible());
    QTest::qWait(200);
    shot(step + QStringLiteral("-nd-header-hint"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect box = hint->frameGeometry();
    QVERIFY2(area.contains(box), qPrintable(QStringLiteral("hint at %1,%2 %3x%4 in %5x%6")
                                                .arg(box.x())
                                                .arg(box.y())
                                                .arg(box.width())
                                                .arg(box.height())
                                                .arg(area.width())
                                                .arg(area.height())));
    QCOMPARE(box.size(), QSize(256, 256));
    // beside the cursor, 5 px off: below it where that fits, else above it
    const bool below = over.y() + 5 + 256 <= area.bottom() + 1;
    QCOMPARE(box.top(), below ? over.y() + 5 : over.y() - 5 - 256);
    QVERIFY(!box.contains(over));
    // off the grid onto the drawing: the hint goes
    QWidget* drawing = p.widget(p.main().get<ui::Image>("Image1"));
    QVERIFY(pointTo(drawing->mapToGlobal(drawing->rect().center())));
    QTRY_VERIFY(!hint->isVisible());
    finish(p);
}

} // namespace userpath
