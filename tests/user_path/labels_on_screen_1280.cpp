// The 2D views' labels and a picture hint as the user sees them on a 1280 x 800 screen, in German and in
// Chinese (LabelsOnScreen.h).

#include "user_path/LabelsOnScreen.h"

using namespace userpath;

class UserPathLabelsOnScreen1280 : public QObject {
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

USER_PATH_MAIN(UserPathLabelsOnScreen1280, "labels_on_screen_1280")
#include "labels_on_screen_1280.moc"
