/*
 * Records a variable's earlier value in the constructor and puts it back in the destructor, so
 * objects for the same name must end in reverse order.
 */
#pragma once

#include <cstdlib>
#include <string>

// Sets an environment variable (or unsets it, for nullptr) for one scope.
struct ScopedEnv {
    std::string name;
    std::string old;
    // Tells a variable that was unset from one set to an empty string.
    bool had;
    ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
        const char* o = std::getenv(name.c_str());
        had = o != nullptr;
        if (had) old = o;
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    ~ScopedEnv() {
        if (had)
            ::setenv(name.c_str(), old.c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
};
