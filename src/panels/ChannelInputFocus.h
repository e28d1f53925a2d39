#pragma once

#include "panels/SceneInput.h"

namespace ui {
class Form;
} // namespace ui

// The channel panel's step for an input of the 3D view: the profile list, the length, or the
// fixture thickness takes the focus. The length is focused as its 2D label opens it: the list of
// standard lengths, or the edit of a user length while that list is hidden. False for any other
// input, or when the control is missing or refuses the focus.
bool FocusChannelInput(ui::Form& channelPanel, SceneInput input);
