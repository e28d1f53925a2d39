#pragma once

// A project of many channel positions written by the program's own storage: the first position as
// the program starts it, every further one added as the add dialog adds it (the rows of the
// panels, the load rows of the position above), each with a quantity and a fixture thickness of
// its own. Shared by the storage tests and the benchmarks.

#include <string>

#include "app/AppServices.h"
#include "app/AppStorage.h"
#include "app/AppTestSupport.h"
#include "app/Form_00_Haupt.h"
#include "model/Document.h"
#include "platform/db/Database.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"

namespace generated_project {

// The name of position k (1-based; the first keeps the program's own name).
inline std::string positionName(int k) {
    return "P" + std::to_string(k);
}
// The quantity and the fixture thickness (mm) position k is written with.
inline std::string quantityOf(int k) {
    return std::to_string(k % 97 + 1);
}
inline float fixtureThicknessOf(int k) {
    return static_cast<float>(k % 40);
}

// Writes a project of `positions` positions into `file` (Save as, then the added positions' rows in
// one transaction, then Save); the last position is current afterwards, as after an Open.
inline void writeProject(App& app, ui::ScriptedHost& host, const std::string& file, int positions) {
    TDataModule1& data = dynamic_cast<AppStorage&>(*app.services().storage).data();
    auto& tree = app.window<TForm01_Projektverwaltung>();
    Document& m = app.model();
    host.fileAnswers.push_back(file);
    app.mainWindow().get<ui::SpeedButton>("SpBtn_SaveAs").click();
    tree.get<ui::StringGrid>("StrGrid").setCell(1, 1, quantityOf(1));
    m.input.fixtureThickness = fixtureThicknessOf(1);
    data.StoreCurrentPosition();
    {
        db::Transaction tx(data.live());
        for (int k = 2; k <= positions; ++k) {
            tree.setPositionCount(k);
            tree.get<ui::StringGrid>("StrGrid").setCell(0, k, positionName(k));
            tree.get<ui::StringGrid>("StrGrid").setCell(1, k, quantityOf(k));
            tree.get<ui::StringGrid>("StrGrid").setCell(2, k, "0");
            tree.currentPositionRow = k;
            m.input.fixtureThickness = fixtureThicknessOf(k);
            data.InsertAddedPositionRows();
        }
        tx.commit();
    }
    tree.RebuildPositionTree();
    tree.storedPositionKey = tree.currentName();
    app.mainWindow().get<ui::SpeedButton>("SpBtn_Save").click();
}

} // namespace generated_project
