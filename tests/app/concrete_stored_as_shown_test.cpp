// What the concrete panel shows is what a file gives back: the distance of an edge whose box is
// clear (which the fit to the edge reinforcement may have raised) and the class's designation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramRun.h"
#include "panels/Form_06_Randbewehrung.h"

namespace concrete_stored_as_shown_tests {

using program_run::ProgramFolder;
namespace fs = std::filesystem;

namespace {

struct EdgeState {
    std::string text;
    bool enabled = false;
    bool ticked = false;
    float distance = 0;
    bool operator==(const EdgeState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const EdgeState& e) {
    return os << "\"" << e.text << "\" " << (e.enabled ? "enabled" : "disabled") << " "
              << (e.ticked ? "ticked" : "clear") << " " << e.distance;
}

// Edges 1 (c2,1), 2 (c2,2), 3 (c1,2), 4 (c1,1).
std::vector<EdgeState> edges(program_run::Program& p) {
    const ProjectInput& in = p.m().input;
    const float distance[] = {in.edgeDistanceC21, in.edgeDistanceC22, in.edgeDistanceC12, in.edgeDistanceC11};
    std::vector<EdgeState> out;
    for (int n = 1; n <= 4; ++n) {
        const auto& edit = p.concrete().get<ui::Edit>("E_Randabstand" + std::to_string(n));
        out.push_back({edit.text(), edit.enabled(),
                       p.concrete().get<ui::CheckBox>("ChB_Randabstand" + std::to_string(n)).checked(),
                       distance[n - 1]});
    }
    return out;
}

std::unique_ptr<program_run::Program> reopened(program_run::Program& p, ProgramFolder& folder) {
    const fs::path file = folder.path / "Projects" / "Edges.qor";
    p.saveAs(file);
    p.quit();
    return std::make_unique<program_run::Program>(folder.path, std::vector<std::string>{file.string()});
}

} // namespace

// Edge reinforcement kinds chosen with every edge clear: the fit raises c1,2 (kind 4: 425), a later
// kind leaves it raised. The edges' edits, boxes and distances are the same after Save as and Open,
// and ticking c1,2 then shows the raised distance in both programs.
TEST(ConcreteStoredAsShown, AClearEdgeKeepsItsDistanceThroughSaveAndOpen) {
    const std::vector<std::vector<int>> kinds = {{4}, {4, 1}, {3, 0}, {2}};
    for (const auto& chosen : kinds) {
        SCOPED_TRACE(::testing::PrintToString(chosen));
        ProgramFolder folder;
        program_run::Program p(folder.path);
        p.fold(6);
        auto& kind = p.edge().get<ui::ComboBox>("CB_RandBewehrung");
        for (int k : chosen)
            program_run::Program::choose(kind, k);
        const std::vector<EdgeState> stored = edges(p);
        auto q = reopened(p, folder);
        EXPECT_EQ(edges(*q), stored);
        q->fold(3);
        program_run::Program::tick(q->concrete().get<ui::CheckBox>("ChB_Randabstand3"), true);
        EXPECT_EQ(q->concrete().get<ui::Edit>("E_Randabstand3").text(), stored[2].text);
    }
}

} // namespace concrete_stored_as_shown_tests
