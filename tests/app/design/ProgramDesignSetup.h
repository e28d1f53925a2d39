#pragma once

// A headless App set up for whole calculations the way the program sets up its windows: the
// channel panel's lists filled by the routines the program uses.
#include "app/App.h"
#include "app/DesignAppEnvironment.h"
#include "drawing/ChannelLayout.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/PanelContext.h"
#include "panels/RuleViews.h"

// The main window's drawing side without a canvas: a 900 x 700 page on which nothing is drawn.
class NoChannelViews : public UndrawnViews {
public:
    NoChannelViews() : UndrawnViews({900, 700}) {}
};

// The bolt grade list as the channel panel shows it once docked: the galvanised and the stainless
// grades, on the item of the model's bolt grade. (No routine of the program fills it yet.)
inline void FillBoltGradeList(Document& m, TForm02_SchieneSchraube& channel) {
    channel.get<ui::ComboBox>("CB_Werkstoffgute")
        .setItems({" verzinkt 4.6 bzw. 8.8 ", " Edelstahl A4-50 bzw. A4-70 "});
    channel.get<ui::ComboBox>("CB_Werkstoffgute").setItemIndex(m.input.boltGrade == 2 ? 1 : 0);
}

// The long case: 6050 mm, 50 regular loads at 100 mm (N = 2, V_y = 1), the largest anchor counts.
inline void LongGroupOfLoads(Document& m) {
    m.input.channelLength = 6050;
    const int anchors[11] = {0, 31, 31, 25, 25, 25, 21, 25, 25, 25, 21};
    for (int p = 1; p <= 10; ++p)
        m.input.anchorCountPerProfile[p] = anchors[p];
    m.input.loadArrangement = 3;
    m.input.loadCount = 50;
    m.input.loadSpacing = 100;
    for (int j = 1; j <= 50; ++j) {
        m.input.loadX[j] = 575.0f + 100.0f * static_cast<float>(j - 1);
        for (int p = 1; p <= 10; ++p)
            m.input.loadNEdPerProfile[p][j] = 2;
        m.input.loadVyEd[j] = 1;
    }
}

// A new project with the channel panel's lists filled; profileItem is the profile list's item
// (0 all channels).
inline void SetUpProgramLists(App& app, int profileItem) {
    Document& m = app.model();
    PanelServices& services = app.panelContext().services();
    FillMaterialList(m, services);
    FillChannelProfileList(m, services, profileItem);
    FillBoltGradeList(m, app.window<TForm02_SchieneSchraube>());
}
