// The panels on their own: each is made on a document of its own with a stand-in for the program
// around it (PanelsFixture.h), and its handlers and Show run as in the program. A typed value is
// committed into the document and told once, by its field; what Show writes comes from the
// document and tells nothing.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelsFixture.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_07_Belastung.h"
#include "panels/RuleViews.h"

namespace panel_handlers {

struct Typed {
    const char* edit;
    const char* text;
    InputField field;
    std::function<float(const ProjectInput&)> stored;
    float value;
};

// Every edit commits what was typed into its member and tells its field once; nothing else.
void typedValuesAreCommittedAndToldOnce(ui::Form& panel, PanelsFixture& f, const std::vector<Typed>& cases) {
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.edit);
        f.services.changed.clear();
        ui::Edit& edit = panel.get<ui::Edit>(c.edit);
        ASSERT_TRUE(edit.enabled());
        f.enter(edit, c.text);
        EXPECT_FLOAT_EQ(c.stored(f.m().input), c.value);
        EXPECT_EQ(f.services.changed, std::vector<InputField>{c.field});
    }
}

TEST(PanelHandlers, ConcretePanelCommitsTypedValues) {
    PanelsFixture f;
    TForm03_Beton concrete(f.context);
    typedValuesAreCommittedAndToldOnce(concrete, f,
                                       {
                                           {"E_BetonDicke", "350", InputField::MemberThickness,
                                            [](const ProjectInput& in) { return in.memberThickness; }, 350},
                                           {"E_BetonDeckung", "30", InputField::ConcreteCover,
                                            [](const ProjectInput& in) { return in.concreteCover; }, 30},
                                       });
}

// Characteristic loads: the partial factors are typed.
TEST(PanelHandlers, LoadsPanelCommitsTypedValues) {
    PanelsFixture f;
    TForm07_Belastung loads(f.context);
    loads.ChB_Bemes.setChecked(true);
    f.services.changed.clear();
    loads.ChB_Bemes.click();
    EXPECT_EQ(f.m().input.designLoadsEntered, 0);
    EXPECT_EQ(f.services.changed, std::vector<InputField>{InputField::DesignLoadsEntered});
    typedValuesAreCommittedAndToldOnce(loads, f,
                                       {
                                           {"E_WertYG", "1.4", InputField::PartialFactorG,
                                            [](const ProjectInput& in) { return in.gammaG; }, 1.4f},
                                           {"E_WertYQ", "1.6", InputField::PartialFactorQ,
                                            [](const ProjectInput& in) { return in.gammaQ; }, 1.6f},
                                       });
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
    EXPECT_EQ(concrete.E_fck.text(), "30");
    EXPECT_EQ(concrete.E_fckcube.text(), "37");
    EXPECT_EQ(concrete.E_Betongute.text(), "C30/37");
    EXPECT_EQ(concrete.E_Randabstand4.text(), "250");
    EXPECT_EQ(concrete.E_Randabstand3.text(), "300");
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
    const std::string shownBefore = concrete.E_Betongute.text();
    m.input.userConcreteStrengthEnabled = 1;
    m.input.fck = 50;
    DeriveConcreteClass(m, f.services, 0);
    EXPECT_FLOAT_EQ(m.input.fckCube, 60);
    EXPECT_EQ(concrete.E_Betongute.text(), shownBefore); // not registered: no window shows it
    f.services.views.emplace_back(concrete.name(), &concrete.view());
    DeriveConcreteClass(m, f.services, 0);
    EXPECT_EQ(concrete.E_fckcube.text(), "60");
    EXPECT_EQ(concrete.E_Betongute.text(), "C50/60");
    EXPECT_TRUE(f.services.changed.empty());
}

} // namespace panel_handlers
