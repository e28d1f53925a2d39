#include "app/App.h"
#include "qt/QtApplication.h"

int main(int argc, char** argv) {
    App app;
    return runQtApplication(app, argc, argv);
}
