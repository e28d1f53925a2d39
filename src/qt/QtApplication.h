#pragma once

// Runs the program: the single-instance check, the App with all its windows, the event loop.
// Returns the exit code.
int runQtApplication(int argc, char** argv);
