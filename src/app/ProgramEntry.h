#pragma once

#include <optional>
#include <string>

#include "platform/sys/InstanceLock.h"

namespace ui {
class Host;
}

// Name of the lock that lets one copy of the program run at a time.
inline constexpr const char* singleInstanceName = "Qorvane-VIRN";

// Exit status of a start that stopped because the per-user data folder cannot be used.
inline constexpr int kExitUnusableDataFolder = 2;

// The single-instance check at program start: the lock to hold while the program runs, or
// nothing after the user was told (through the host) that a copy is already running. The lock
// lies in the program folder, so every copy working on one folder meets it.
std::optional<sys::InstanceLock> claimSingleInstance(ui::Host& host, const std::string& programFolder);

// The start-up check of the per-user data folder: creates it and its sub-folders when missing.
// When it or its "Projects" folder cannot be created, is not a folder or cannot be written, one
// message in the user's language names the folder and what to do, and the result is
// kExitUnusableDataFolder; otherwise 0.
int prepareDataFolder(ui::Host& host, const std::string& programFolder);

// The heap of the program's start, set up first thing in main (before Qt allocates): blocks of
// any size come from the heap, whose first 64 MB the kernel backs with 2 MB pages where it can. A
// start touches some megabytes of fresh memory (the windows' bitmaps, decoded pictures, the
// windows' objects); in 4 KB pages each of them costs a page fault. Without Linux's transparent
// huge pages the heap is an ordinary one.
void prepareProgramHeap();

// The language of messages shown before the language texts are loaded (0 German, 1 English,
// 2 Chinese, 3 French): the settings file's when it can be read, else the one the locale
// environment names, else German, the program's default.
int startUpLanguage(const std::string& programFolder);
