// The crowded drawing of the bracket at the slab front with an upper overhang of 350 on a
// 1280 x 800 screen in French (CrowdedDrawings.h).

#include "user_path/CrowdedDrawings.h"

using namespace userpath;

class UserPathCrowdedDrawings1280 : public QObject {
    Q_OBJECT
private slots:
    void bracketAtTheSlabFront() { bracketAtTheSlabFrontFrench(); }
};

USER_PATH_MAIN(UserPathCrowdedDrawings1280, "crowded_drawings_1280")
#include "crowded_drawings_1280.moc"
