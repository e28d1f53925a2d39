#pragma once

class App;
class QMainWindow;

// Creates the program's main window for the given App (not shown yet).
QMainWindow* createQtMainWindow(App& app);

// Runs the Qt program around an App: main window, event loop. Returns the exit code.
int runQtApplication(App& app, int argc, char** argv);
