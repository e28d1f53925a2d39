/*
 * Searches the caller's table in order and focuses the matching control.
 */
#include "panels/SceneInput.h"

#include "platform/ui/Control.h"

bool FocusSceneInput(SceneInput input, std::initializer_list<SceneInputControl> controls) {
    // The first match decides; a null control gives false.
    for (const SceneInputControl& row : controls)
        if (row.input == input) return row.control && row.control->setFocus();
    return false;
}
