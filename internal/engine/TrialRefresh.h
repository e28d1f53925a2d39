#pragma once

struct Document;

// The bolt length the selected profile's bolt needs, as DeriveBoltLength (engine/InputRefresh.h)
// derives it, written into the calculation's own trial state (engine/TrialDocument.h).
void DeriveTrialBoltLength(Document& trial);
