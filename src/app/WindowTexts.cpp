#include "app/WindowTexts.h"

#include "app/App.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

void attachWindowTexts(TextStore& store, App& app) {
    auto& channel = app.window<TForm02_SchieneSchraube>();
    store.attach(kChannelBoltWindow, "allChannelsText", 0, channel.allChannelsText);
    store.attach(kChannelBoltWindow, "materialTextGalvanised", 0, channel.materialTextGalvanised);
    store.attach(kChannelBoltWindow, "materialTextStainless", 0, channel.materialTextStainless);
}
