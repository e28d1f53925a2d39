// The panels on their own: each is made on a document of its own with a stand-in for the program
// around it (PanelsFixture.h), and its handlers and Show run as in the program. A typed value is
// committed into the document and told once, by its field (typed_controls_test.cpp, a row for
// every typed control); what Show writes comes from the document and tells nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelHarness.h"
#include "PanelsFixture.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/RuleViews.h"

namespace panel_handlers {

// Unticking "design loads" (characteristic loads) is stored and told once, by its field. What each
// typed control commits is in typed_controls_test.cpp.
TEST(PanelHandlers, LoadsPanelTellsTheDesignLoadsBoxOnce) {
    panel_harness::PanelHarness h("Form07_Belastung");
    auto& loads = dynamic_cast<TForm07_Belastung&>(*h.window);
    ASSERT_TRUE(loads.get<ui::CheckBox>("ChB_Bemes").checked());
    h.services.changed.clear();
    ASSERT_TRUE(h.click("ChB_Bemes"));
    EXPECT_EQ(h.m().input.designLoadsEntered, 0);
    EXPECT_EQ(h.services.changed, std::vector<InputField>{InputField::DesignLoadsEntered});
    EXPECT_TRUE(loads.get<ui::Edit>("E_WertYG").enabled());
    EXPECT_TRUE(loads.get<ui::Edit>("E_WertYQ").enabled());
}

// Show writes what the concrete rule and the edge fitting derived (the strengths, the class name,
// the edges across the channel) from the document, and tells the program nothing.
TEST(PanelHandlers, ConcretePanelShowsTheDocumentAndTellsNothing) {
    PanelsFixture f;
    TForm03_Beton concrete(f.context);
    Document& m = f.m();
    m.input.fck = 30;
    m.input.fckCube = 37;
    m.input.edgeDistanceC11 = 250;
    m.input.edgeDistanceC12 = 300;
    const ProjectInput before = m.input;
    concrete.Show(m);
    EXPECT_EQ(concrete.get<ui::Edit>("E_fck").text(), "30");
    EXPECT_EQ(concrete.get<ui::Edit>("E_fckcube").text(), "37");
    EXPECT_EQ(concrete.get<ui::Edit>("E_Betongute").text(), "C30/37");
    EXPECT_EQ(concrete.get<ui::Edit>("E_Randabstand4").text(), "250");
    EXPECT_EQ(concrete.get<ui::Edit>("E_Randabstand3").text(), "300");
    EXPECT_TRUE(f.services.changed.empty());
    EXPECT_TRUE(m.input == before);
}

} // namespace panel_handlers

namespace panel_handlers {

// A rule's caller asks the window concerned to show the document by its window constant: the
// concrete class derived from a typed f_ck = 50 N/mm² is C50/60 (class 50/60 of the table), shown in
// the concrete panel registered with the services, and nowhere when no such window is there.
TEST(PanelHandlers, ARuleShowsTheDocumentInTheWindowItNames) {
    PanelsFixture f;
    TForm03_Beton concrete(f.context);
    Document& m = f.m();
    const std::string shownBefore = concrete.get<ui::Edit>("E_Betongute").text();
    m.input.userConcreteStrengthEnabled = 1;
    m.input.fck = 50;
    DeriveConcreteClass(m, f.services, 0);
    EXPECT_FLOAT_EQ(m.input.fckCube, 60);
    EXPECT_EQ(concrete.get<ui::Edit>("E_Betongute").text(),
              shownBefore); // not registered: no window shows it
    f.services.views.emplace_back(concrete.name(), &concrete.view());
    DeriveConcreteClass(m, f.services, 0);
    EXPECT_EQ(concrete.get<ui::Edit>("E_fckcube").text(), "60");
    EXPECT_EQ(concrete.get<ui::Edit>("E_Betongute").text(), "C50/60");
    EXPECT_TRUE(f.services.changed.empty());
}

} // namespace panel_handlers
