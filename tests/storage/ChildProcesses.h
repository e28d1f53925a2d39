#pragma once

// Child processes of the storage tests: a program run killed at a named step of a file write, and
// a child that does not outlive its test.

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>

#include "storage/CrashPoints.h"

namespace {

// Runs body in a child process that is killed when it reaches the step once body has called its
// arm; returns whether it was.
inline bool killedAt(const std::string& step,
                     const std::function<void(const std::function<void()>& arm)>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        const auto arm = [step] {
            storage::setCrashPointHook([step](std::string_view s) {
                if (s == step) raise(SIGKILL);
            });
        };
        try {
            body(arm);
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A child process killed and reaped at the end of the scope, however the test ends; a pid of 0
// once the test has reaped it itself.
struct ReapedChild {
    pid_t pid;
    ~ReapedChild() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

} // namespace
