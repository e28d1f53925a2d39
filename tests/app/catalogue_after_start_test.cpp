#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "app/AppStorage.h"
#include "app/Form_Options.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_07_Belastung.h"

namespace {

std::vector<unsigned char> BytesOf(const ProductCatalog& catalog) {
    std::vector<unsigned char> bytes(sizeof(ProductCatalog));
    std::memcpy(bytes.data(), &catalog, sizeof(ProductCatalog));
    return bytes;
}

// The program's document reads the run's catalogue, and what a user does after start leaves it as
// it was loaded, byte for byte: the options, material, Z41/22, fatigue and fire switches that once
// rewrote product rows, a new project and an added position (the reset), an Open's load of the
// options row.
TEST(CatalogueAfterStart, NoStepOfTheUserWritesIt) {
    PanelFixture f;
    const std::vector<unsigned char> loaded = BytesOf(StartCatalog());
    auto& options = f.app->window<TFormOptions>();
    auto& loads = f.app->window<TForm07_Belastung>();
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"max k_cr,V ticked", [&] { options.get<ui::CheckBox>("ChB_maxKcrV").click(); }},
        {"stainless channel", [&] { f.channel().get<ui::ComboBox>("CB_Material").selectByUser(1); }},
        {"Z41/22 channel", [&] { f.channel().get<ui::CheckBox>("ChB_VIRN_Z4122").toggleByUser(true); }},
        {"fatigue ticked", [&] { loads.get<ui::CheckBox>("ChB_Dynam").toggleByUser(true); }},
        {"fire ticked", [&] { loads.get<ui::CheckBox>("ChB_Brandbelastung07").toggleByUser(true); }},
        {"new project", [&] { f.app->projectStorage().resetForNewProject(); }},
        {"added position", [&] { f.app->projectStorage().resetForAddedPosition(); }},
        {"max k_cr,V cleared", [&] { options.get<ui::CheckBox>("ChB_maxKcrV").click(); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        EXPECT_EQ(&f.m().catalog, &StartCatalog());
        EXPECT_TRUE(BytesOf(f.m().catalog) == loaded);
    }
    EXPECT_TRUE(f.host.exceptions.empty());
}

// The reset puts a document's state to a new project's and reads its catalogue without writing it:
// a document over a catalogue of its own keeps that catalogue's values, byte for byte, and the
// values in force it takes from it.
TEST(CatalogueAfterStart, TheResetReadsTheCatalogueItIsGiven) {
    ProductCatalog own = StartCatalog();
    own.gammaMsCaDefault = 1.7f;
    own.bChPerProfile[3] = 41;
    const std::vector<unsigned char> before = BytesOf(own);
    Document m{own};
    m.input.channelLength = 3050;
    InitialiseProjectData(m, nullptr);
    EXPECT_EQ(&m.catalog, &own);
    EXPECT_TRUE(BytesOf(own) == before);
    EXPECT_FLOAT_EQ(m.input.channelLength, 150);
    EXPECT_FLOAT_EQ(m.design.calc.gammaMsCa, 1.7f); // the active factor starts at the permanent one

    // The same reset over the run's catalogue leaves it as loaded.
    const std::vector<unsigned char> loaded = BytesOf(StartCatalog());
    Document fresh;
    InitialiseProjectData(fresh, nullptr);
    EXPECT_TRUE(BytesOf(fresh.catalog) == loaded);
    EXPECT_FLOAT_EQ(fresh.design.calc.gammaMsCa, 1.8f);
}

// A copy of a document reads the same catalogue; an assignment between documents over different
// catalogues is refused rather than leaving the target with the other's state over its own values.
TEST(CatalogueAfterStart, CopiesShareTheCatalogueAndAssignmentKeepsIt) {
    ProductCatalog own = StartCatalog();
    Document a{own};
    a.input.channelLength = 500;
    const Document copy = a;
    EXPECT_EQ(&copy.catalog, &own);
    Document b{own};
    b = a;
    EXPECT_FLOAT_EQ(b.input.channelLength, 500);
    EXPECT_TRUE(b == a);
    Document other;
    EXPECT_THROW(other = a, std::logic_error);
    EXPECT_EQ(&other.catalog, &StartCatalog());
}

} // namespace
