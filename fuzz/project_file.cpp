// Fuzz target: opening a project file as the command line and the Open command do. Whatever the
// file holds, the program does not fail: a file that is not a readable project is refused with a
// message and the project open before stays live, not half loaded; a readable one loads its rows.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/App.h"
#include "model/Document.h"
#include "platform/ui/ScriptedHost.h"

namespace fs = std::filesystem;

namespace {

struct Program {
    fs::path folder = fs::temp_directory_path() / ("qorvane_fuzz_project_" + std::to_string(::getpid()));
    ui::ScriptedHost host;
    std::unique_ptr<App> app;
    Program() {
        fs::remove_all(folder);
        fs::create_directories(folder / "Projects");
        app = std::make_unique<App>(host);
        app->setProgramFolder(folder.string());
        app->start();
        host.runPosted();
    }
};

Program& program() {
    static Program p;
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Program& p = program();
    SessionState& session = p.app->session();
    // a file of its own each time: the one opened last may still be the live database
    fs::path file = p.folder / "input0.qor";
    if (file.string() == session.projectFilePath) file = p.folder / "input1.qor";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string before = session.projectFilePath;
    const size_t told = p.host.exceptions.size();
    p.app->services().storage->OpenProjectFile(file.string());
    if (session.isLoadingProject != 0) std::abort();
    const bool refused = p.host.exceptions.size() > told;
    if (refused && session.projectFilePath != before) std::abort();
    if (!refused && session.projectFilePath != file.string()) std::abort();
    p.host.exceptions.clear();
    p.host.messages.clear();
    return 0;
}
