/*
 * Gives the keyboard focus to the channel panel's control for an input picked in the 3D view,
 * found by name.
 */
#include "panels/ChannelInputFocus.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

bool FocusChannelInput(ui::Form& channelPanel, SceneInput input) {
    ui::Control* control = nullptr;
    switch (input) {
    case SceneInput::ChannelProfile:
        control = channelPanel.findControl("CB_Schienenprofil");
        break;
    case SceneInput::ChannelLength:
        control = channelPanel.findControl("CB_Lange");
        if (!control || !control->visible()) control = channelPanel.findControl("E_Lange");
        break;
    case SceneInput::FixtureThickness:
        control = channelPanel.findControl("E_Anbauteildicke");
        break;
    default:
        break;
    }
    // A missing control gives false before setFocus is asked, so null is not dereferenced.
    return control && control->setFocus();
}
