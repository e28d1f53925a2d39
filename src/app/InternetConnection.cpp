/*
 * Tries the update host and port from the settings, returning 0 silently on success and 1 once an
 * error message has been shown.
 */
#include "app/InternetConnection.h"

#include "app/App.h"
#include "app/Form_Update.h"
#include "model/WindowNames.h"
#include "platform/net/Network.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "texts/TextStore.h"

int32_t CheckInternetConnection(App& app, std::chrono::milliseconds timeout) {
    net::Network& network = *app.window<TFormUpdate>().network;
    // Without the network module no test can run: the message says why.
    std::string unavailable;
    // When available() is false, canConnect is skipped, so the timeout is not spent.
    if (network.available(unavailable) &&
        network.canConnect(app.settings().updateHost, app.settings().updatePort, timeout))
        return 0;
    // Shrunk to nothing rather than closed, the splash cannot cover the message, and closing it
    // stays with its own timer.
    for (ui::Form* window : app.windows())
        if (window->name() == windows::kSplash.name) {
            window->setWidth(0);
            window->setHeight(0);
        }
    std::string message = app.texts().text(windows::kUpdate.className, "msgNoInternetAccess");
    if (!unavailable.empty()) message += " (" + unavailable + ")";
    app.host().messageBox(message, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
    return 1;
}
