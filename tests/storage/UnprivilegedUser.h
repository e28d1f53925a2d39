#pragma once

// Runs a check as a user who may not write a read-only file (root may write any file): in a child
// process that drops to the unprivileged user 65534 when the tests run as root.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

#include <gtest/gtest.h>

inline void asUnprivilegedUser(const std::function<void()>& check) {
    if (::geteuid() != 0) return check();
    const pid_t pid = fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(3);
        try {
            check();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the check as an unprivileged user failed (see above)";
}
