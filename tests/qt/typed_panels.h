#pragma once
// What the Qt suites of the panels share: the program started with its 3D scenes and the message
// boxes counted, and the one verb of a panel test: type a text into an edit as the user does.
#include <QLineEdit>
#include <QtTest>

#include "qt/SceneResourcePack.h"
#include "started_app.h"

// Counts the message boxes instead of showing them.
class QuietHost : public CountingHost {
public:
    int messages = 0;
    ui::ModalResult messageBox(const std::string&, const std::string&, ui::MessageIcon, unsigned) override {
        ++messages;
        return ui::ModalResult::Ok;
    }
};

// The program started with the scene pack the build makes, its message boxes counted.
struct StartedWithScenes : StartedApp<QuietHost> {
    SceneResourcePack pack{QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib3D.rcc")};
    explicit StartedWithScenes(int language = 0) : StartedApp(language) { app->setScenePack(pack); }
};

// Types into an edit and leaves it by clicking another edit, as the user does: a click into it,
// its text selected and erased, the keys, a click into `next`. The edit's commit runs on leaving.
template <class Started> void typeInto(Started& s, ui::Edit& edit, const QString& text, ui::Edit& next) {
    QWidget* w = s.widget(edit);
    QTest::mouseClick(w, Qt::LeftButton);
    QTRY_VERIFY(edit.focused());
    static_cast<QLineEdit*>(w)->selectAll();
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, text);
    QTest::mouseClick(s.widget(next), Qt::LeftButton);
    QTRY_VERIFY(next.focused());
}
