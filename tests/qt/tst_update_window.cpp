// The update window shown by the Qt backend after a check against a local FTP server (newer
// version, Download offered) and after the download of a signed installer (Install and Close,
// full gauge), in German and French. Saves the pictures into the build folder.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/App.h"
#include "app/Form_Update.h"
#include "model/Document.h"
#include "platform/ui/ScriptedHost.h"
#include "qt/QtControlRenderer.h"
#include "support/LocalUpdateServer.h"
#include "texts/LanguageRoutines.h"

using namespace testsupport;

class TestUpdateWindow : public QObject {
    Q_OBJECT
private slots:
    // Both languages run through one App and one window, so the French pass starts from what the
    // German download left: Download hidden and Install visible. Finding Download visible again
    // after the show proves that a new check brings it back.
    void checkAndDownloadInGermanAndFrench() {
        TempFolder updates("qt_update_folder");
        LocalUpdateServer server;
        // The installer is on the server before the app is connected and the window shown, so the
        // first check already finds it.
        server.putSignedInstaller(patternBytes(6000000, 31));
        App app;
        server.connect(app, updates.str() + "/");
        Document& m = app.model();
        TFormUpdate& w = app.window<TFormUpdate>();

        QtControlRenderer renderer(app.ui());
        renderer.adopt(w);
        // The texts are compared whole, so blanks count: the German hint starts with a space and
        // the French one does not, and both button captions have one at each end.
        const struct {
            int language;
            const char* tag;
            const char* hint;
            const char* install;
        } languages[] = {
            {0, "de", " Die neue Version von Qorvane - VIRN 2.0.0 steht zum Download bereit.",
             " Installieren "},
            {3, "fr", "La nouvelle version de Qorvane-VIRN 2.0.0 est disponible pour téléchargement.",
             " Installer "},
        };
        for (const auto& l : languages) {
            // The language is applied before the show, because the check started there has to
            // produce the hint in it.
            QVERIFY(applyLanguageIndex(l.language, app.texts(), m.input, app.settings().firmaNom));
            // In the second pass the window is still open from the first; hiding it makes the next
            // show a real change to visible.
            w.hide();
            w.show(); // the show handler runs the check
            QTest::qWait(50);
            QWidget* window = renderer.existingWidget(w);
            QVERIFY(window);
            auto* hint = qobject_cast<QLabel*>(renderer.existingWidget(w.get<ui::Label>("L_Hinweis")));
            QVERIFY(hint && hint->isVisible());
            QCOMPARE(hint->text(), QString::fromUtf8(l.hint));
            QVERIFY(renderer.existingWidget(w.get<ui::Button>("BitBtn_Download"))->isVisible());
            QVERIFY(window->grab().save(
                QStringLiteral(QORVANE_BINARY_DIR "/update_window_check_%1.png").arg(l.tag)));

            w.get<ui::Button>("BitBtn_Download").click();
            // The click and this short wait must cover the whole download of 6,000,000 bytes,
            // since the checks below already expect its result.
            QTest::qWait(50);
            QVERIFY(app.scriptedHost()->messages.empty());
            auto* install =
                qobject_cast<QPushButton*>(renderer.existingWidget(w.get<ui::Button>("BitBtn_Install")));
            QVERIFY(install && install->isVisible());
            QCOMPARE(install->text(), QString::fromUtf8(l.install));
            QVERIFY(!renderer.existingWidget(w.get<ui::Button>("BitBtn_Download"))->isVisible());
            // A full gauge is the track's width less 2: a track 300 wide needs a bar of 298.
            QCOMPARE(renderer.existingWidget(w.get<ui::Panel>("ProgressBar_Update_Bar"))->width(),
                     w.get<ui::Panel>("ProgressBar_Update").width() - 2);
            QVERIFY(window->grab().save(
                QStringLiteral(QORVANE_BINARY_DIR "/update_window_download_%1.png").arg(l.tag)));
        }
    }
};

QTEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
