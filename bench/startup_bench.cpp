// Start-up as the user waits for it: from the process start to the main window on screen with the
// event loop idle, for the program (started as its main starts it, without the update check over
// the network and without the splash window's 8 s) against a minimal Qt program (a QApplication
// and an empty QMainWindow shown, bench/minimal_qt), both started the same way in the same run: as
// a child process (the program is this binary again) that reports on a pipe once its window is
// there.
#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StartedProgram.h"

extern char** environ;

namespace {

// The descriptor a child reports on.
constexpr int kReadyFd = 3;

void reportReady() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(kReadyFd, &byte, 1);
    // the time to tear down is not start-up time
    _exit(0);
}

int programChild(int argc, char** argv) {
    // as the program's main starts
    prepareProgramHeap();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvane"));
    InstallQtImageCanvases();
    benchprogram::StartedProgram program;
    if (!program.started()) return 1;
    reportReady();
    return 0;
}

// A user's program ends by deleting its working copy; the children are cut off once their window
// is there, so the working copies they leave go before the next start (else that start would
// recover them as the project of a run that did not end).
void removeWorkingCopies() {
    const char* home = std::getenv("QORVANE_HOME");
    if (!home) return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(home) + "/Projects", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".qor1") != std::string::npos) std::filesystem::remove(entry.path(), ec);
    }
}

// Starts `program` with `option`; the seconds until it reported its window, or a negative value
// when it ended without.
double startChild(const std::string& program, const std::string& option) {
    removeWorkingCopies();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReadyFd);
    std::string path = program;
    std::string argument = option;
    char* args[] = {path.data(), argument.empty() ? nullptr : argument.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    double seconds = -1;
    if (failed == 0) {
        char byte = 0;
        if (read(fds[0], &byte, 1) == 1)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1;
    }
    close(fds[0]);
    return seconds;
}

double startProgram() {
    return startChild("/proc/self/exe", "--child=program");
}

double startMinimal() {
    return startChild(MINIMAL_QT_PROGRAM, "");
}

// Each iteration starts the program and the minimal program once; the iteration time is the
// program's. Counters: program_ms, minimal_ms and their ratio.
void startToMainWindow(benchmark::State& state) {
    // a first start writes the settings file of the bench's data folder: the starts timed are
    // those of a user who has run the program before
    if (startProgram() < 0) {
        state.SkipWithError("the program did not start");
        return;
    }
    double program = 0;
    double minimal = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const double p = startProgram();
        const double m = startMinimal();
        if (p < 0 || m < 0) {
            state.SkipWithError("a child did not show its window");
            break;
        }
        state.SetIterationTime(p);
        program += p;
        minimal += m;
        ++runs;
    }
    if (runs == 0) return;
    state.counters["program_ms"] = 1000.0 * program / static_cast<double>(runs);
    state.counters["minimal_ms"] = 1000.0 * minimal / static_cast<double>(runs);
    state.counters["ratio"] = program / minimal;
}
BENCHMARK(startToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--child=program") == 0) return programChild(1, argv);
    // the children inherit the environment: offscreen, boxes answered, one data folder for all
    benchprogram::prepareEnvironment();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
