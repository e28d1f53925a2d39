// What a window shows is what the program designs, stores and prints, along four paths a user takes
// with ordinary clicks:
// - a displacement range typed on 72/49, then 40/25 picked on the profile list: the loads panel
//   shows 40/25's own range, Calculate designs with it, and the project saved, opened again and
//   calculated gives the same utilisation;
// - M16 chosen on 72/49 (the list raises it to M20), then 40/25 picked: the bolt list shows a size
//   40/25 takes, in German and in Chinese, and Calculate designs it;
// - Z41/22 ticked, then New: the profile list, the results window and the short report name the
//   Z41/22 profile, never a placeholder that is not offered;
// - a stainless position saved and opened again: the welded rebar's grade radios show what the
//   program that stored it showed.

#include <QLabel>
#include <QRadioButton>

#include "user_path/ProgramSteps.h"

#include "model/Document.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_Ergebnis.h"
#include "platform/printdoc/PrintDocument.h"
#include "report/ReportWindow.h"

using namespace userpath;

namespace {

// The item of a list that stands for a profile that is not offered.
const QString kPlaceholder = QStringLiteral("xx/xx");

QString projectFile(const char* name) {
    QDir().mkpath(dataFolder() + QStringLiteral("/Projects"));
    return dataFolder() + QStringLiteral("/Projects/") + QString::fromLatin1(name);
}

// The text the user sees in an edit or a list.
QString seenText(RunningProgram& p, ui::Control& control) {
    QWidget* w = p.widget(control);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return QStringLiteral("<%1>").arg(describe(w));
}

// What Calculate brought up: the results window's rows ("designation | utilisation") and its
// channel and bolt; the text of a box that came in its place or after Weiter.
struct Calculated {
    bool resultsWindow = false;
    QString box;
    QStringList rows;
    QString channel;
    QString bolt;
    // the results window came and Weiter closed it without a box
    bool designed() const { return resultsWindow && box.isEmpty(); }
};

Calculated calculateAndRead(RunningProgram& p, const QString& step) {
    Calculated out;
    auto& results = p.app().window<TFormErgebnis>();
    QWidget* resultsWindow = p.widget(results);
    auto answerBox = [&out, step](QWidget* box) {
        out.box = boxText(box);
        shot(step + QStringLiteral("-box"));
        QVERIFY(clickBoxButton(box, QMessageBox::Ok));
    };
    whenModal(
        [&](QWidget* window) {
            if (isMessageBox(window)) {
                answerBox(window);
                return;
            }
            out.resultsWindow = true;
            auto* tree = qobject_cast<QTreeWidget*>(p.widget(results.get<ui::TreeView>("VST")));
            QVERIFY(tree);
            QVERIFY(waitFor([&] { return tree->topLevelItemCount() > 0; }));
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                out.rows << tree->topLevelItem(i)->text(0).simplified() + QStringLiteral(" | ") +
                                tree->topLevelItem(i)->text(1).simplified();
            out.channel = seenText(p, results.get<ui::Label>("L_Schiene_Bez"));
            out.bolt = seenText(p, results.get<ui::Label>("L_Schraube_Bez"));
            shot(step + QStringLiteral("-results"));
            QVERIFY(p.click(results.get<ui::Button>("BitBtn_Weiter")));
        },
        [resultsWindow](QWidget* w) { return isMessageBox(w) || w == resultsWindow; });
    // a box once the results window has gone (the calculation finishes after Weiter)
    QPointer<QTimer> afterWeiter =
        whenModal(answerBox, [&out](QWidget* w) { return out.resultsWindow && isMessageBox(w); });
    const bool clicked = p.click(p.main().get<ui::SpeedButton>("SpBtn_Calc"));
    waitFor([&] { return (out.resultsWindow || !out.box.isEmpty()) && !QApplication::activeModalWidget(); },
            30000);
    delete afterWeiter.data(); // no box came
    return clicked ? out : Calculated{};
}

// The short report's texts, through the print button's menu; the window is left by its exit button.
QString shortReport(RunningProgram& p, const QString& step) {
    auto& report = p.app().window<TForm_FR>();
    QString text;
    bool shown = false;
    whenModal([&](QWidget* window) {
        shown = window == p.widget(report);
        QVERIFY(shown);
        QTRY_VERIFY(!QString::fromStdString(report.get<ui::SpeedButton>("SpBtn_PageN").caption()).isEmpty());
        text = QString::fromStdString(printdoc::dumpDocument(report.document()));
        shot(step);
        QVERIFY(p.click(report.get<ui::SpeedButton>("SpBtn_ListExit")));
    });
    whenPopup([](QMenu* menu) { QVERIFY(clickMenuEntry(menu, QStringLiteral("Kurzausdruck"))); });
    if (!p.click(p.main().get<ui::SpeedButton>("SpBtn_Print"))) return {};
    waitFor([&] { return shown && !p.widget(report)->isVisible(); }, 30000);
    return text;
}

// The range of the profile in hand as the loads panel writes it (a whole number of millimetres).
QString rangeSlot(RunningProgram& p) {
    const ProjectInput& in = p.app().model().input;
    return QString::number(in.displacementRangePerProfile.at(static_cast<size_t>(in.profileIndex)));
}

// The welded rebar's two grade radios as the user sees them.
QString radiosSeen(RunningProgram& p) {
    auto& edge = p.app().window<TForm06_Randbewehrung>();
    QString out;
    for (const char* name : {"RB_AngeschweistBeVA", "RB_AngeschweistBeBlanko"}) {
        auto* radio = qobject_cast<QRadioButton*>(p.widget(edge.get<ui::RadioButton>(name)));
        if (!radio) return QStringLiteral("no radio ") + QLatin1String(name);
        out +=
            QStringLiteral("%1 %2 %3; ")
                .arg(radio->text(), radio->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear"),
                     radio->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    return out;
}

// Item `kind` of the edge reinforcement list chosen on the edge reinforcement fold.
bool chooseEdgeKind(RunningProgram& p, int kind) {
    auto& list = p.app().window<TForm06_Randbewehrung>().get<ui::ComboBox>("CB_RandBewehrung");
    return p.openFold(6) &&
           p.choose(list, QString::fromStdString(list.items().at(static_cast<size_t>(kind))));
}

} // namespace

class UserPathShownIsDesigned : public QObject {
    Q_OBJECT
private slots:
    // 72/49 on 550 mm with M24, member 300, two arbitrary loads, the range ticked and 40 typed,
    // Calculate; 40/25 picked on the profile list: the range edit shows 40/25's own range, which
    // Calculate designs, and Save as, Open in a fresh program and Calculate give the same
    // utilisation.
    void theRangeShownAfterAProfilePickIsDesignedAndStored() {
        const QString file = projectFile("Range.qor");
        QString designed;
        QString shownRange;
        {
            RunningProgram p;
            QVERIFY(p.started());
            auto& channel = p.app().window<TForm02_SchieneSchraube>();
            auto& loads = p.app().window<TForm07_Belastung>();
            auto& range = loads.get<ui::Edit>("E_VerschibDef");
            QVERIFY(p.openFold(2));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "72/49"));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "550"));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Durchmesser"), "M24"));
            QVERIFY(p.openFold(3));
            QVERIFY(p.enter(p.app().window<TForm03_Beton>().get<ui::Edit>("E_BetonDicke"), "300"));
            QVERIFY(p.openFold(7));
            QVERIFY(p.choose(loads.get<ui::ComboBox>("CB_Lasttyp"), "beliebige Last"));
            QVERIFY(typeLoad(p, 1, {"3", "1", "0", "100"}));
            QVERIFY(p.click(loads.get<ui::Button>("BitBtn_Hinzufugen")));
            QVERIFY(waitFor([&] { return p.app().model().input.loadCount == 2; }));
            QVERIFY(typeLoad(p, 2, {"3", "1", "0", "300"}));
            QVERIFY(p.click(loads.get<ui::CheckBox>("ChB_VerschibDef")));
            QVERIFY(p.enter(range, "40"));
            QCOMPARE(seenText(p, range), QStringLiteral("40"));
            const Calculated first = calculateAndRead(p, QStringLiteral("72-49"));
            QVERIFY2(first.designed(), qPrintable(first.box));

            QVERIFY(p.openFold(2));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "40/25"));
            QCOMPARE(p.app().model().input.profileIndex, 3);
            QVERIFY(p.openFold(7));
            shot(QStringLiteral("loads-after-40-25"));
            // the range the loads panel shows is the one the profile in hand holds
            shownRange = seenText(p, range);
            QCOMPARE(shownRange, rangeSlot(p));
            // Calculate with the loads fold closed, as the user goes back to the channel
            QVERIFY(p.openFold(2));
            const Calculated second = calculateAndRead(p, QStringLiteral("40-25"));
            QVERIFY2(second.designed(), qPrintable(second.box));
            QCOMPARE(second.rows.size(), 1);
            QVERIFY2(second.rows.first().contains(QStringLiteral("40/25")), qPrintable(second.rows.first()));
            designed = second.rows.first();
            QVERIFY(p.openFold(7));
            QCOMPARE(seenText(p, range), shownRange);
            QCOMPARE(rangeSlot(p), shownRange);
            QVERIFY(saveAs(p, file));
            QVERIFY(p.exit());
        }
        RunningProgram q;
        QVERIFY(q.started());
        QVERIFY(openProject(q, file));
        QVERIFY(waitFor([&] { return q.app().session().projectFilePath == file.toStdString(); }, 20000));
        QVERIFY(q.openFold(7));
        shot(QStringLiteral("loads-after-open"));
        QCOMPARE(seenText(q, q.app().window<TForm07_Belastung>().get<ui::Edit>("E_VerschibDef")), shownRange);
        QCOMPARE(rangeSlot(q), shownRange);
        const Calculated again = calculateAndRead(q, QStringLiteral("after-open"));
        QVERIFY2(again.designed(), qPrintable(again.box));
        QCOMPARE(again.rows, QStringList{designed});
        QVERIFY(q.exit());
    }

    // M16 chosen on 72/49 on 550 mm: the list raises it to M20, the smallest size 72/49 takes.
    // 40/25 picked: the list shows M16, the size chosen and one 40/25 takes (M10 to M16), also after
    // a switch to Chinese; Calculate designs 40/25 with M16, no box comes.
    void theBoltListAfterAProfilePickShowsASizeTheProfileTakes() {
        RunningProgram p;
        QVERIFY(p.started());
        auto& channel = p.app().window<TForm02_SchieneSchraube>();
        auto& profiles = channel.get<ui::ComboBox>("CB_Schienenprofil");
        auto& bolts = channel.get<ui::ComboBox>("CB_Durchmesser");
        QVERIFY(p.openFold(2));
        QVERIFY(p.choose(profiles, "72/49"));
        QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "550"));
        QVERIFY(p.choose(bolts, "M16"));
        QCOMPARE(seenText(p, bolts), QStringLiteral("M20"));
        QVERIFY(p.choose(profiles, "40/25"));
        shot(QStringLiteral("channel-40-25-german"));
        QCOMPARE(seenText(p, bolts), QStringLiteral("M16"));
        QVERIFY2(p.messages().isEmpty(), qPrintable(p.messages().join(" / ")));

        QVERIFY(switchLanguage(p, 2));
        QVERIFY(p.openFold(2));
        shot(QStringLiteral("channel-40-25-chinese"));
        QVERIFY2(seenText(p, profiles).contains(QStringLiteral("40/25")), qPrintable(seenText(p, profiles)));
        QCOMPARE(seenText(p, bolts), QStringLiteral("M16"));
        const Calculated outcome = calculateAndRead(p, QStringLiteral("bolt-chinese"));
        QVERIFY2(outcome.designed(), qPrintable(outcome.box));
        QVERIFY2(outcome.bolt.contains(QStringLiteral("M16")), qPrintable(outcome.bolt));
        QVERIFY2(outcome.channel.contains(QStringLiteral("40-0550")), qPrintable(outcome.channel));
        QCOMPARE(seenText(p, bolts), QStringLiteral("M16"));
        QVERIFY(switchLanguage(p, 0));
        QVERIFY(p.exit());
    }

    // Z41/22 ticked, then New with the save question answered No and the new project's file named:
    // the box stays ticked and the list shows the Z41/22 profile; the results window and the short
    // report name it, no placeholder.
    void newUnderZ4122SelectsAnOfferedProfile() {
        RunningProgram p;
        QVERIFY(p.started());
        auto& channel = p.app().window<TForm02_SchieneSchraube>();
        auto& profiles = channel.get<ui::ComboBox>("CB_Schienenprofil");
        QVERIFY(p.openFold(2));
        QVERIFY(p.click(channel.get<ui::CheckBox>("ChB_VIRN_Z4122")));
        QVERIFY(waitFor([&] { return p.app().model().input.z4122ChannelEnabled == 1; }));
        QVERIFY2(seenText(p, profiles).contains(QStringLiteral("Z41/22")), qPrintable(seenText(p, profiles)));

        const QString file = projectFile("NewUnderZ4122.qor");
        QVERIFY(newProject(p, file));
        QVERIFY(waitFor([&] { return p.app().session().projectFilePath == file.toStdString(); }, 20000));
        QVERIFY(p.openFold(2));
        shot(QStringLiteral("new-under-z41-22"));
        QVERIFY(p.app().model().input.z4122ChannelEnabled == 1);
        const QString shown = seenText(p, profiles);
        QVERIFY2(!shown.contains(kPlaceholder), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Z41/22")), qPrintable(shown));

        const Calculated outcome = calculateAndRead(p, QStringLiteral("z41-22"));
        QVERIFY2(outcome.designed(), qPrintable(outcome.box));
        QVERIFY(!outcome.rows.isEmpty());
        for (const QString& row : outcome.rows) {
            QVERIFY2(!row.contains(kPlaceholder), qPrintable(row));
            QVERIFY2(row.contains(QStringLiteral("Z41/22")), qPrintable(row));
        }
        const QString report = shortReport(p, QStringLiteral("z41-22-short-report"));
        QVERIFY2(!report.isEmpty(), "no short report");
        QVERIFY2(!report.contains(kPlaceholder), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("Z41/22")), qPrintable(report.left(2000)));
        QVERIFY(p.exit());
    }

    // A stainless 54/33 position with c1,1 150: welded rebar chosen shows both grades enabled,
    // B500 NR ticked. Stored once with welded rebar and once without, each file opened in a fresh
    // program shows the radios as they were (welded rebar chosen again where it was not stored).
    void weldedRebarRadiosAfterOpenShowWhatTheStoringProgramShowed() {
        const QString withWelded = projectFile("WeldedStored.qor");
        const QString withoutWelded = projectFile("WeldedNotStored.qor");
        QString live;
        {
            RunningProgram p;
            QVERIFY(p.started());
            auto& channel = p.app().window<TForm02_SchieneSchraube>();
            auto& concrete = p.app().window<TForm03_Beton>();
            QVERIFY(p.openFold(2));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Material"), "Edelstahl"));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Schienenprofil"), "54/33"));
            QVERIFY(p.choose(channel.get<ui::ComboBox>("CB_Lange"), "300"));
            QVERIFY(p.openFold(3));
            QVERIFY(p.click(concrete.get<ui::CheckBox>("ChB_Randabstand4")));
            QVERIFY(p.enter(concrete.get<ui::Edit>("E_Randabstand4"), "150"));
            QVERIFY(chooseEdgeKind(p, 4));
            shot(QStringLiteral("welded-live"));
            live = radiosSeen(p);
            QVERIFY2(live.endsWith(QStringLiteral("B500 NR ticked enabled; B500A clear enabled; ")),
                     qPrintable(live));
            QVERIFY(chooseEdgeKind(p, 0));
            QVERIFY(saveAs(p, withoutWelded));
            QVERIFY(chooseEdgeKind(p, 4));
            QCOMPARE(radiosSeen(p), live);
            QVERIFY(saveAs(p, withWelded));
            QVERIFY(p.exit());
        }
        RunningProgram q;
        QVERIFY(q.started());
        QVERIFY(openProject(q, withoutWelded));
        QVERIFY(
            waitFor([&] { return q.app().session().projectFilePath == withoutWelded.toStdString(); }, 20000));
        QVERIFY(chooseEdgeKind(q, 4));
        shot(QStringLiteral("welded-chosen-after-open"));
        QCOMPARE(radiosSeen(q), live);
        QVERIFY(openProject(q, withWelded));
        QVERIFY(
            waitFor([&] { return q.app().session().projectFilePath == withWelded.toStdString(); }, 20000));
        QVERIFY(q.openFold(6));
        shot(QStringLiteral("welded-opened"));
        QCOMPARE(radiosSeen(q), live);
        QVERIFY(q.exit());
    }
};

USER_PATH_MAIN(UserPathShownIsDesigned, "shown_is_designed")
#include "shown_is_designed.moc"
