#include <gtest/gtest.h>

#include "app/App.h"
#include "model/ProjectModel.h"

TEST(App, OwnsOneModelPerInstance) {
    App a;
    App b;
    EXPECT_NE(&a.model(), &b.model());
}
