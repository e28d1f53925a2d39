// The 2D views' labels and a picture hint as the user sees them on a 1600 x 1000 screen, in German and in
// Chinese (LabelsOnScreen.h).

#include "user_path/LabelsOnScreen.h"

using namespace userpath;

class UserPathLabelsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void channelLabelsAfterOrdinaryInputsGerman() { channelLabelsAfterOrdinaryInputs(0); }
    void bracketLabelsClearOfTheCaptionGerman() { bracketLabelsClearOfTheCaption(0); }
    void loadHeaderHintOnScreenGerman() { loadHeaderHintOnScreen(0); }
    void labelsBesideTheirPartsWhenCrowdedGerman() { labelsBesideTheirPartsWhenCrowded(0); }
    void bracketLabelsBesideTheirPartsWhenZoomedGerman() { bracketLabelsBesideTheirPartsWhenZoomed(0); }
    void channelLabelsAfterOrdinaryInputsChinese() { channelLabelsAfterOrdinaryInputs(2); }
    void bracketLabelsClearOfTheCaptionChinese() { bracketLabelsClearOfTheCaption(2); }
    void loadHeaderHintOnScreenChinese() { loadHeaderHintOnScreen(2); }
    void labelsBesideTheirPartsWhenCrowdedChinese() { labelsBesideTheirPartsWhenCrowded(2); }
    void bracketLabelsBesideTheirPartsWhenZoomedChinese() { bracketLabelsBesideTheirPartsWhenZoomed(2); }
};

USER_PATH_MAIN(UserPathLabelsOnScreen, "labels_on_screen")
#include "labels_on_screen.moc"
