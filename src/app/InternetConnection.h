#pragma once

#include <chrono>
#include <cstdint>

#include "app/UpdateBuildSettings.h"

class App;

// The connectivity test run before every use of the network: 0 when the update server's host
// and port (settings [Update]) take a connection within the time (the build's limit unless
// given), name lookup included; 1 when not, after the splash window has been shrunk to 0 x 0
// and the message in the current language has been shown (followed by the reason in brackets
// when the network module could not be loaded).
int32_t CheckInternetConnection(App& app,
                                std::chrono::milliseconds timeout = buildsettings::connectivityTestLimit());
