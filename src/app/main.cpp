#include "qt/QtApplication.h"

int main(int argc, char** argv) {
    return runQtApplication(argc, argv);
}
