#pragma once

#include "panels/BindingTable.h"

// The bound controls of the options window (FormOptions): the options of the position that the
// row of Menu_Options keeps. The hint switch is a program setting and the utilisation and
// calculation-option choices are not plain values, so they have no row.
extern const BindingTable kOptionsBindings;
