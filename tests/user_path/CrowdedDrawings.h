#pragma once
// The crowded drawings a user meets, as the user sees them at the fitted zoom: the bracket at the
// slab front with an upper overhang of 350 typed into its panel, and two loads 25 mm apart (x 50 and
// 75, N_d 4, V_yd 3, V_xd 2) typed into the loads grid on a member 1000 mm thick. Every text of the
// drawing shown stands on no other text; a label that found no place along its part stands near it
// with a leader from its box to its part; none stays where its view draws it for want of a place;
// and a click on a load label where the user sees it opens its input: the bracket's moved N_d label
// puts the focus into its edit; a channel load label of either load, moved or not, chooses its own
// load's cell of the loads grid, which takes the keyboard; a click on the text read as
// "Vxd2=2.00kN" and 6 typed with Return change load 2's V_xd, not load 1's.

#include "user_path/LabelsOnScreen.h"

#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_10_KonsolenBelastung.h"

namespace userpath {

// The texts of the last drawing on `image` read apart and every moved label keeps to its part.
inline bool everyTextReadable(const std::vector<drawing::PlacedText>& log, ui::Image& image) {
    const std::vector<drawing::PlacedText> placed = labels_beside_parts::LastDrawing(log, &image.canvas());
    if (placed.empty()) return stepFailed(QStringLiteral("no texts placed"));
    QStringList wrong;
    for (const std::string& w : labels_beside_parts::AwayFromTheirParts(
             placed, static_cast<float>(image.canvas().width()), static_cast<float>(image.canvas().height())))
        wrong << QString::fromStdString(w);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const drawing::PlacedText& t = placed[i];
        if (t.outcome == drawing::PlacedText::Outcome::NoPlace ||
            t.outcome == drawing::PlacedText::Outcome::Crowded)
            wrong << QStringLiteral("\"%1\" stays where drawn, with no place")
                         .arg(QString::fromStdString(t.text));
        for (std::size_t k = i + 1; k < placed.size(); ++k)
            if (drawing::placement::Meet(t.placed, placed[k].placed))
                wrong << QStringLiteral("\"%1\" on \"%2\"")
                             .arg(QString::fromStdString(t.text), QString::fromStdString(placed[k].text));
    }
    for (const QString& w : wrong)
        qWarning("%s", qPrintable(w));
    return wrong.isEmpty() || stepFailed(QStringLiteral("%1 texts not readable").arg(wrong.size()));
}

// A load label of the last drawing on `image` that has a hot-spot record.
struct LoadLabel {
    int record;
    int load; // 1 .. (a bracket's: 1)
    std::string text;
    bool moved; // off where its view draws it
    TLabelHotSpot spot;
};

// The load labels with a hot-spot record in the last drawing on `image`, moved or not: on the
// channel canvas those of every load.
inline std::vector<LoadLabel> loadLabelsWithRecords(const std::vector<drawing::PlacedText>& log,
                                                    ui::Image& image, const DrawingState& view,
                                                    bool bracket) {
    std::vector<LoadLabel> out;
    const auto collect = [&](const auto& texts, const auto& marks, const auto& spots) {
        for (const drawing::PlacedText& t : labels_beside_parts::LastDrawing(log, &image.canvas())) {
            if (t.part.kind != drawing::LabelPart::Kind::Load) continue;
            for (std::size_t r = 1; r < texts.size(); ++r)
                if (texts[r] == t.text && marks[r] == view.viewMode + 1)
                    out.push_back({static_cast<int>(r), 1, t.text, t.drawn != t.placed, spots[r]});
            if (bracket) continue;
            for (const LoadLabelHotSpot& l : view.loadLabelHotSpots)
                if (l.text == t.text) out.push_back({l.record, l.load, t.text, t.drawn != t.placed, l.spot});
        }
    };
    if (bracket)
        collect(view.bracketLabelTexts, view.bracketLabelMarks, view.bracketLabelHotSpots);
    else
        collect(view.channelLabelTexts, view.channelLabelMarks, view.channelLabelHotSpots);
    return out;
}

// French, 1280 x 800: "Console en rive de dalle" with an upper overhang of 350, fitted.
inline void bracketAtTheSlabFrontFrench() {
    PlacementLog placements;
    RunningProgram p;
    QVERIFY(p.started());
    QVERIFY(useLanguage(p, 3));
    TForm00_Haupt& main = p.main();
    QVERIFY(chooseBracketVariant(p, 2));
    QVERIFY(p.openFold(9));
    QVERIFY(p.enter(p.app().window<TForm09_2_Konsolenabmessungen>().get<ui::Edit>("E_2_KonAr1"),
                    QStringLiteral("350"), false));
    QVERIFY(pressKey(Qt::Key_Tab));
    QTRY_COMPARE(p.app().model().input.bracketAr1, 350.0f);
    QTest::qWait(300);
    shot(QStringLiteral("fr-bracket-slab-front-350"));
    ui::Image& image = main.get<ui::Image>("Image2");
    QVERIFY(everyTextReadable(placements.entries, image));

    // a click on the moved N_d label where it is seen puts the focus into N_d's edit
    const DrawingState& view = main.drawingState();
    const auto labels = loadLabelsWithRecords(placements.entries, image, view, true);
    const auto nd =
        std::find_if(labels.begin(), labels.end(), [](const LoadLabel& l) { return l.record == 10; });
    QVERIFY2(nd != labels.end() && nd->moved, "the N_d label stands where its view draws it");
    QWidget* canvas = p.widget(image);
    const QRect label = labelOnScreen(canvas, view.bracketLabelHotSpots[10]);
    QVERIFY(labelSeenWhole(canvas, view.bracketLabelHotSpots[10], QStringLiteral("the N_d label")));
    QVERIFY(clickAt(canvas, canvas->mapFromGlobal(label.center())));
    QWidget* edit = p.widget(p.app().window<TForm10_2_KonsolenBelastung>().get<ui::Edit>("E_2_KonNd"));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    shot(QStringLiteral("fr-nd-label-clicked"));
    finish(p);
}

// German, 1600 x 1000: 28/15, L 150, d 1000, two loads at x 50 and 75, fitted.
inline void twoLoadsCloseTogetherGerman() {
    PlacementLog placements;
    RunningProgram p;
    QVERIFY(p.started());
    QVERIFY(useLanguage(p, 0));
    TForm00_Haupt& main = p.main();
    QVERIFY(p.openFold(3));
    QVERIFY(p.enter(p.app().window<TForm03_Beton>().get<ui::Edit>("E_BetonDicke"), QStringLiteral("1000")));
    QTRY_COMPARE(p.app().model().input.memberThickness, 1000.0f);
    auto& loads = p.app().window<TForm07_Belastung>();
    QVERIFY(p.openFold(7));
    QVERIFY(p.choose(loads.get<ui::ComboBox>("CB_Lasttyp"), "beliebige Last"));
    QWidget* grid = p.widget(loads.get<ui::StringGrid>("StrGrid"));
    QVERIFY(clickCell(grid, 1, 1));
    for (const char* value : {"4", "3", "2", "50"}) {
        QVERIFY(typeText(value));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QVERIFY(p.click(loads.get<ui::Button>("BitBtn_Hinzufugen")));
    QTRY_COMPARE(p.app().model().input.loadCount, 2);
    QVERIFY(clickCell(grid, 2, 1));
    for (const char* value : {"4", "3", "2", "75"}) {
        QVERIFY(typeText(value));
        QVERIFY(pressKey(Qt::Key_Return));
    }
    QTRY_COMPARE(p.app().model().input.loadX[2], 75.0f);
    QCOMPARE(p.app().model().input.loadVxEd[2], 2.0f);
    QCOMPARE(p.app().model().input.channelLength, 150.0f);
    QTest::qWait(300);
    shot(QStringLiteral("de-two-loads-25-apart-d1000"));
    ui::Image& image = main.get<ui::Image>("Image1");
    QVERIFY(everyTextReadable(placements.entries, image));

    // A click on a load label of either load where it is seen, moved or not, chooses its own
    // load's cell of the loads grid, and the grid takes the keyboard. The grid has the keyboard
    // from the typing before: the click on the drawing must not leave it on the drawing's scroll
    // area.
    const DrawingState& view = main.drawingState();
    const std::vector<LoadLabel> labels = loadLabelsWithRecords(placements.entries, image, view, false);
    QVERIFY2(std::any_of(labels.begin(), labels.end(), [](const LoadLabel& l) { return l.moved; }),
             "no load label with a record moved");
    for (const int load : {1, 2})
        for (const int record : {6, 7, 10})
            QVERIFY2(std::any_of(labels.begin(), labels.end(),
                                 [&](const LoadLabel& l) { return l.load == load && l.record == record; }),
                     qPrintable(QStringLiteral("no label of record %1 for load %2").arg(record).arg(load)));
    auto* table = qobject_cast<QTableWidget*>(grid);
    QVERIFY(table);
    QWidget* canvas = p.widget(image);
    for (const LoadLabel& l : labels) {
        const QString what =
            QStringLiteral("record %1 of load %2 \"%3\"%4")
                .arg(l.record)
                .arg(l.load)
                .arg(QString::fromStdString(l.text), l.moved ? QStringLiteral(" (moved)") : QString());
        QVERIFY(labelSeenWhole(canvas, l.spot, what));
        QVERIFY(clickAt(canvas, canvas->mapFromGlobal(labelOnScreen(canvas, l.spot).center())));
        // N_d in column 1, V_yd in 2, V_xd in 3, the load's row
        const int column = l.record == 10 ? 1 : l.record == 6 ? 2 : 3;
        QTRY_COMPARE(main.drawingState().channelLabelHit, l.record);
        QCOMPARE(main.drawingState().channelLabelHitLoad, l.load);
        QTRY_COMPARE(table->selectedItems().size(), 1);
        QCOMPARE(table->selectedItems().front()->row(), l.load);
        QCOMPARE(table->selectedItems().front()->column(), column);
        QCOMPARE(table->currentRow(), l.load);
        QCOMPARE(table->currentColumn(), column);
        QTRY_VERIFY2(table->hasFocus() || table->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(QStringLiteral("%1 clicked; the focus is on %2")
                                    .arg(what, describe(QApplication::focusWidget()))));
    }
    shot(QStringLiteral("de-load-label-clicked"));
    // what the user types next goes into the chosen cell: V_yd of load 1, by its label
    const auto vyd = std::find_if(labels.begin(), labels.end(),
                                  [](const LoadLabel& l) { return l.record == 6 && l.load == 1; });
    QVERIFY2(vyd != labels.end(), "no V_yd label of load 1");
    QVERIFY(clickAt(canvas, canvas->mapFromGlobal(labelOnScreen(canvas, vyd->spot).center())));
    QTRY_COMPARE(table->currentColumn(), 2);
    QTRY_COMPARE(table->currentRow(), 1);
    QVERIFY(typeText(QStringLiteral("5")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(p.app().model().input.loadVyEd[1], 5.0f);
    QCOMPARE(p.app().model().input.loadVyEd[2], 3.0f);

    // The text the user reads as "Vxd2=2.00kN", clicked in its middle where the user sees it, then
    // 6 and Return: load 2's V_xd becomes 6, load 1's stays 2.
    QTest::qWait(300);
    const std::vector<drawing::PlacedText> placed =
        labels_beside_parts::LastDrawing(placements.entries, &image.canvas());
    const auto vxd2 = std::find_if(placed.begin(), placed.end(),
                                   [](const drawing::PlacedText& t) { return t.text == "Vxd2=2.00kN"; });
    QVERIFY2(vxd2 != placed.end(), "no V_xd label of load 2");
    const QPoint middle(static_cast<int>((vxd2->placed.left + vxd2->placed.right) / 2),
                        static_cast<int>((vxd2->placed.top + vxd2->placed.bottom) / 2));
    QVERIFY(canvasSeen(canvas).contains(canvas->mapToGlobal(middle)));
    QCOMPARE(widgetSeenAt(canvas->mapToGlobal(middle)), canvas);
    QVERIFY(clickAt(canvas, middle));
    QTRY_COMPARE(main.drawingState().channelLabelHit, 7);
    QCOMPARE(main.drawingState().channelLabelHitLoad, 2);
    QTRY_COMPARE(table->currentRow(), 2);
    QCOMPARE(table->currentColumn(), 3);
    QVERIFY(typeText(QStringLiteral("6")));
    QVERIFY(pressKey(Qt::Key_Return));
    QTRY_COMPARE(p.app().model().input.loadVxEd[2], 6.0f);
    QCOMPARE(p.app().model().input.loadVxEd[1], 2.0f);
    QTest::qWait(300);
    shot(QStringLiteral("de-vxd2-clicked-6-typed"));
    finish(p);
}

} // namespace userpath
