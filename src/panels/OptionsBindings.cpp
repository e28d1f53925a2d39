/*
 * Ties the options window's name to its rows of bound controls.
 */
#include "panels/OptionsBindings.h"

#include "model/WindowNames.h"

const BindingTable kOptionsBindings{windows::kOptions.name, kOptionsRows};
