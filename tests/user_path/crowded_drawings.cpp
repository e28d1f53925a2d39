// The crowded drawing of two loads 25 mm apart on a 1600 x 1000 screen in German
// (CrowdedDrawings.h).

#include "user_path/CrowdedDrawings.h"

using namespace userpath;

class UserPathCrowdedDrawings : public QObject {
    Q_OBJECT
private slots:
    void twoLoadsCloseTogether() { twoLoadsCloseTogetherGerman(); }
};

USER_PATH_MAIN(UserPathCrowdedDrawings, "crowded_drawings")
#include "crowded_drawings.moc"
