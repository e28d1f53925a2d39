#include "app/ProgramEntry.h"

#include "platform/ui/Host.h"

std::optional<sys::InstanceLock> claimSingleInstance(ui::Host& host, const std::string& lockFolder) {
    auto lock = sys::InstanceLock::tryAcquire(lockFolder, singleInstanceName);
    if (!lock)
        host.messageBox("Neu starten kann die Anwendung nicht", "Qorvane", ui::MessageIcon::Warning,
                        ui::mbOk);
    return lock;
}
