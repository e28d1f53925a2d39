// The crowded drawings of the bracket at the slab front with an upper overhang of 350 in French and
// of two loads 25 mm apart in German on a 1280 x 800 screen (CrowdedDrawings.h).

#include "user_path/CrowdedDrawings.h"

using namespace userpath;

class UserPathCrowdedDrawings1280 : public QObject {
    Q_OBJECT
private slots:
    void bracketAtTheSlabFront() { bracketAtTheSlabFrontFrench(); }
    void twoLoadsCloseTogether() { twoLoadsCloseTogetherGerman(); }
};

USER_PATH_MAIN(UserPathCrowdedDrawings1280, "crowded_drawings_1280")
#include "crowded_drawings_1280.moc"
