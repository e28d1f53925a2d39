#include "app/InternetConnection.h"

#include "app/App.h"
#include "model/ProjectModel.h"
#include "model/WindowNames.h"
#include "platform/net/Connectivity.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "texts/TextStore.h"

int32_t CheckInternetConnection(App& app, std::chrono::milliseconds timeout) {
    const ProjectModel& m = app.model();
    if (net::canConnect(m.settings.updateHost, m.settings.updatePort, timeout)) return 0;
    for (ui::Form* window : app.windows())
        if (window->name() == windows::kSplash.name) {
            window->setWidth(0);
            window->setHeight(0);
        }
    app.host().messageBox(app.texts().text(windows::kUpdate.className, "msgNoInternetAccess"), "Qorvane",
                          ui::MessageIcon::Error, ui::mbOk);
    return 1;
}
