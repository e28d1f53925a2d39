// The project data as a user types it: the dialog opened from the tree's header, each text typed
// (the title also pasted) well past what its edit takes. Typing and pasting stop at the limit (title,
// component and person 40 characters, office 150, date 25); OK, Save as, and the project saved so opens again
// with those texts.

#include "user_path/ProgramSteps.h"

#include <QClipboard>
#include <QHeaderView>
#include <QProcess>

#include "storage/Form_01_Projektdaten.h"

using namespace userpath;

namespace {

QString projectFile() {
    return dataFolder() + QStringLiteral("/Projects/Projektdaten.qor");
}

// `n` characters of a repeated word ("Parkhaus Nord " ...).
QString typed(const QString& word, int n) {
    QString out;
    while (out.size() < n)
        out += word;
    return out.left(n);
}

// Clicks the header of the project tree's column 2: the project-data dialog opens.
bool clickProjectDataHeader(RunningProgram& p) {
    if (!p.openFold(1)) return false;
    QTreeWidget* tree = projectTree(p);
    if (!tree) return false;
    QHeaderView* header = tree->header();
    const QPoint at(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    return clickAt(header->viewport(), at);
}

} // namespace

class UserPathProjectData : public QObject {
    Q_OBJECT
private slots:
    void typingStopsAtEachLimit() {
        const QString typedTitle = typed(QStringLiteral("Parkhaus Nord "), 55);
        const QString title = typed(QStringLiteral("Tiefgarage Sued "), 60); // pasted over it
        const QString office = typed(QStringLiteral("Ingenieurbuero Beispiel "), 170);
        const QString person = typed(QStringLiteral("Dr. Muster "), 48);
        const QString date = typed(QStringLiteral("15. Dezember 2026 "), 33);
        {
            RunningProgram p;
            QVERIFY(p.started());
            auto& dialog = p.app().window<TForm01_Projektdaten>();
            bool shown = false;
            whenModal([&](QWidget* window) {
                shown = window == p.widget(dialog);
                QVERIFY(shown);
                QVERIFY(p.click(dialog.get<ui::Edit>("E_Bauvorhaben")));
                QVERIFY(replaceText(typedTitle));
                QCOMPARE(QString::fromStdString(dialog.get<ui::Edit>("E_Bauvorhaben").text()),
                         typedTitle.left(40));
                // a paste over the title (Ctrl+V, a real key of the X server) stops at the limit too
                QGuiApplication::clipboard()->setText(title);
                QVERIFY(pressKey(Qt::Key_Home) && pressKey(Qt::Key_End, Qt::ShiftModifier));
                QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                           {QStringLiteral("key"), QStringLiteral("ctrl+v")}),
                         0);
                QVERIFY(waitFor(
                    [&] {
                        return dialog.get<ui::Edit>("E_Bauvorhaben").text() !=
                               typedTitle.left(40).toStdString();
                    },
                    5000));
                QVERIFY(p.click(dialog.get<ui::Edit>("M_BuroFirma")));
                QVERIFY(replaceText(office));
                QVERIFY(p.click(dialog.get<ui::Edit>("E_Bearbeiter")));
                QVERIFY(replaceText(person));
                QVERIFY(p.click(dialog.get<ui::Edit>("E_Datum")));
                QVERIFY(replaceText(date));
                shot(QStringLiteral("typed"));
                // what the edits show on screen
                QCOMPARE(qobject_cast<QLineEdit*>(p.widget(dialog.get<ui::Edit>("E_Bauvorhaben")))->text(),
                         title.left(40));
                QCOMPARE(qobject_cast<QLineEdit*>(p.widget(dialog.get<ui::Edit>("M_BuroFirma")))->text(),
                         office.left(150));
                QCOMPARE(qobject_cast<QLineEdit*>(p.widget(dialog.get<ui::Edit>("E_Bearbeiter")))->text(),
                         person.left(40));
                QCOMPARE(qobject_cast<QLineEdit*>(p.widget(dialog.get<ui::Edit>("E_Datum")))->text(),
                         date.left(25));
                // a key typed over a selection still replaces it at the limit
                QVERIFY(p.click(dialog.get<ui::Edit>("E_Bearbeiter")));
                QVERIFY(pressKey(Qt::Key_End));
                QVERIFY(pressKey(Qt::Key_Left, Qt::ShiftModifier));
                QVERIFY(typeText(QStringLiteral("!")));
                QCOMPARE(QString::fromStdString(dialog.get<ui::Edit>("E_Bearbeiter").text()),
                         person.left(39) + u'!');
                QVERIFY(p.click(dialog.get<ui::Button>("BitBtn_Projktdaten_OK")));
            });
            QVERIFY(clickProjectDataHeader(p));
            QVERIFY(waitFor([&] { return shown && !QApplication::activeModalWidget(); }));
            QCOMPARE(projectTree(p)->headerItem()->text(0), title.left(40));
            QDir().mkpath(dataFolder() + QStringLiteral("/Projects"));
            QVERIFY(saveAs(p, projectFile()));
            QVERIFY(p.exit());
        }
        RunningProgram p;
        QVERIFY(p.started());
        // opened without a message box (a refusal would stand as a modal box)
        QVERIFY(openProject(p, projectFile()));
        QCOMPARE(QString::fromStdString(p.app().session().projectFilePath), projectFile());
        shot(QStringLiteral("reopened"));
        QCOMPARE(projectTree(p)->headerItem()->text(0), title.left(40));
        const auto& dialog = p.app().window<TForm01_Projektdaten>();
        QCOMPARE(QString::fromStdString(dialog.get<ui::Edit>("M_BuroFirma").text()), office.left(150));
        QCOMPARE(QString::fromStdString(dialog.get<ui::Edit>("E_Bearbeiter").text()), person.left(39) + u'!');
        QCOMPARE(QString::fromStdString(dialog.get<ui::Edit>("E_Datum").text()), date.left(25));
        QVERIFY(p.exit());
    }
};

USER_PATH_MAIN(UserPathProjectData, "project_data")
#include "project_data.moc"
