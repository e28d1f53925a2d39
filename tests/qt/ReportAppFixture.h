#pragma once

// A position in an App drawn by the Qt backend, the report printing through Qt: the channel panel's
// lists filled as the program fills them, C30/37 cracked, one position "Pos 1", both report
// commands enabled.

#include "app/App.h"
#include "app/DesignAppEnvironment.h"
#include "app/Form_00_Haupt.h"
#include "app/design/ProgramDesignSetup.h"
#include "model/Document.h"
#include "model/InitialState.h"
#include "model/ProfileLists.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/PanelContext.h"
#include "qt/QtControlRenderer.h"
#include "qt/ReportOutput.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "texts/LanguageRoutines.h"

struct ReportAppFixture {
    App app;
    QtControlRenderer renderer{app.ui()};
    QtDocumentOutput output;
    PanelServices& controls{app.panelContext().services()};
    NoChannelViews views;
    DesignAppEnvironment env{app, views};
    Document& m = app.model();

    // `profileItem` is the profile list's item (0 all channels).
    explicit ReportAppFixture(int language, int profileItem = 1) {
        InitialiseProjectData(m, nullptr);
        app.setReportOutput(output);
        for (ui::Form* w : app.windows())
            renderer.adopt(*w);
        applyLanguageIndex(language, app.texts(), m.input, app.settings().firmaNom);
        auto& channel = app.window<TForm02_SchieneSchraube>();
        FillMaterialList(m, controls);
        FillChannelProfileList(m, controls, profileItem);
        channel.get<ui::ComboBox>("CB_Werkstoffgute")
            .setItems({channel.galvanisedBoltGradesText, channel.stainlessBoltGradesText});
        channel.get<ui::ComboBox>("CB_Werkstoffgute").setItemIndex(0);
        auto& concrete = app.window<TForm03_Beton>();
        concrete.get<ui::Edit>("E_Betongute").setText("C30/37");
        concrete.get<ui::ComboBox>("CB_Vgrund").setText(concrete.crackedConcreteText);
        app.window<TForm01_Projektverwaltung>().setPositionCount(1);
        app.window<TForm01_Projektverwaltung>().get<ui::StringGrid>("StrGrid").setCell(0, 1, "Pos 1");
        app.mainWindow().get<ui::MenuItem>("Kurzform").setEnabled(true);
        app.mainWindow().get<ui::MenuItem>("Langform").setEnabled(true);
    }
};
