/*
 * Serves connectivity and version queries by running the internet check and the update window,
 * turning their outcomes into plain results.
 */
#include "app/AppUpdate.h"

#include "app/App.h"
#include "app/Form_Update.h"
#include "app/InternetConnection.h"
#include "platform/ui/Host.h"

bool AppUpdate::ConnectivityTest() {
    return CheckInternetConnection(app_) == 0;
}

void AppUpdate::ShowUpdate(const std::string&, int, int) {
    // the window reads the versions again when it shows
    app_.window<TFormUpdate>().showModal();
}

void AppUpdate::ShowCheckFailure(const std::string& message) {
    app_.host().messageBox(message, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
}

bool AppUpdate::ReadServerVersion(ServerVersion& read, std::string& failure) {
    TFormUpdate& w = app_.window<TFormUpdate>();
    // On failure the caller's version fields stay untouched; the window's values are read only
    // after a successful check.
    if (!w.StartupVersionCheck(failure)) return false;
    read.version = w.ServerVersionText();
    read.serverBuild = w.serverBuildNumber;
    read.ownBuild = w.ownBuildNumber;
    return true;
}
