// A new user meets the picture hint of the edge reinforcement list in every interface language:
// the language is chosen with the language button, the pointer is moved over the list on screen,
// an item is chosen with the mouse, and the pointer moves on. The picture shows beside the cursor
// while the pointer is over the list and goes when it leaves; it never stands between the user
// and the list, nor takes the keyboard; with the Chinese interface no picture shows.

#include "user_path/UserPath.h"

#include <QCursor>

#include "app/Form_Hint.h"
#include "panels/Form_06_Randbewehrung.h"

using namespace userpath;

namespace {

// Moves the pointer on screen (the program reads the cursor back to place the hint).
bool pointTo(const QPoint& global) {
    QCursor::setPos(global);
    const bool there = waitFor([&] { return QCursor::pos() == global; }, 3000);
    QTest::qWait(150);
    return there;
}

} // namespace

class UserPathPictureHints : public QObject {
    Q_OBJECT
private slots:
    void edgeReinforcementHintInEveryLanguage() {
        RunningProgram p;
        QVERIFY(p.started());
        App& app = p.app();
        auto& panel = app.window<TForm06_Randbewehrung>();
        auto& hintForm = app.window<TFormHint>();
        QWidget* mainWindow = p.widget(p.main());
        QWidget* hint = p.widget(hintForm);

        struct Language {
            int menuEntry; // entry of the language menu; -1: the language the program starts in
            const char* name;
            const char* picture; // empty: no hint in this language
            int item;            // the list item the user then chooses
        };
        const Language languages[] = {{-1, "German", "PngImage_61_De", 2},
                                      {1, "English", "PngImage_61_En", 1},
                                      {3, "French", "PngImage_61_Fr", 3},
                                      {2, "Chinese", "", 0}};
        for (const Language& language : languages) {
            const QString step = QString::fromLatin1(language.name).toLower();
            if (language.menuEntry >= 0) {
                whenPopup([&](QMenu* menu) {
                    QVERIFY(
                        clickAt(menu, menu->actionGeometry(menu->actions().at(language.menuEntry)).center()));
                });
                QVERIFY(p.click(p.main().get<ui::SpeedButton>("SpBtn_Lng")));
                QTRY_COMPARE(app.settings().languageIndex, language.menuEntry);
            }
            QVERIFY(p.openFold(6));
            auto* list = qobject_cast<QComboBox*>(p.widget(panel.get<ui::ComboBox>("CB_RandBewehrung")));
            QVERIFY(list && list->isVisible());
            const QPoint away = list->mapToGlobal(QPoint(list->width() / 2, 260));
            QVERIFY(pointTo(away));
            QVERIFY(!hint->isVisible());

            // Over the list near its left end.
            const QPoint enter = list->mapToGlobal(QPoint(4, 3));
            QVERIFY(pointTo(enter));
            if (!*language.picture) {
                QTest::qWait(300);
                QVERIFY2(!hint->isVisible(), language.name);
                shot(step + QStringLiteral("-no-hint"));
                continue;
            }
            QTRY_VERIFY2(hint->isVisible(), language.name);
            QCOMPARE(hint->geometry(), QRect(enter + QPoint(5, 5), QSize(256, 256)));
            QCOMPARE(QString::fromStdString(hintForm.get<ui::Image>("Image_Hint").picture()),
                     QString::fromLatin1(language.picture));
            shot(step + QStringLiteral("-hint-over-the-list"));
            QCOMPARE(QApplication::activeWindow(), mainWindow);

            // The picture lies over the rest of the list, yet the user points at the list there,
            // and the picture stays where it is.
            const QPoint onList = list->mapToGlobal(QPoint(list->width() - 60, list->height() - 4));
            QVERIFY(hint->geometry().contains(onList));
            QCOMPARE(widgetSeenAt(onList), list);
            QVERIFY(pointTo(onList));
            QVERIFY(hint->isVisible());
            QCOMPARE(hint->geometry().topLeft(), enter + QPoint(5, 5));

            // Choosing an item with the mouse (the click lands on the list where the picture lies),
            // then the pointer moves on: the picture goes.
            QVERIFY(chooseComboItem(list, list->itemText(language.item)));
            QTRY_COMPARE(panel.get<ui::ComboBox>("CB_RandBewehrung").itemIndex(), language.item);
            QVERIFY(pointTo(away));
            QTRY_VERIFY2(!hint->isVisible(), language.name);

            // Once more over the list and off it to the drawing: the picture goes, and the keyboard
            // is still with the program.
            QVERIFY(pointTo(enter));
            QTRY_VERIFY(hint->isVisible());
            QVERIFY(
                pointTo(mainWindow->mapToGlobal(QPoint(mainWindow->width() / 2, mainWindow->height() / 2))));
            QTRY_VERIFY2(!hint->isVisible(), language.name);
            shot(step + QStringLiteral("-hint-gone"));
            QVERIFY(pressKey(Qt::Key_Escape));
            QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == mainWindow);
        }
    }
};

USER_PATH_MAIN(UserPathPictureHints, "picture_hints")
#include "picture_hints.moc"
