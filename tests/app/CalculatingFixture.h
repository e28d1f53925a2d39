#pragma once

#include "app/PanelTestSupport.h"
#include "panels/Form_Ergebnis.h"

// A started program that calculates as the user does: Calculate, and the results window confirmed
// as soon as it shows.
struct CalculatingFixture : PanelFixture {
    void calculate() {
        host.modalAnswers.push_back([this](ui::Form&) {
            app->window<TFormErgebnis>().get<ui::Button>("BitBtn_Weiter").click();
            return ui::ModalResult::None;
        });
        main().get<ui::SpeedButton>("SpBtn_Calc").click();
    }
};
