#pragma once

#include "model/RefreshProgress.h"

struct Document;

// The inputs the user never types, derived after every input change: the profile group, bolt
// length, anchor spacing, load positions while results are stale, design loads from characteristic
// loads, welded rebar length and anchor length below the channel.
void Derive(Document& m, RefreshProgress& progress);

// The bolt length the selected profile's bolt needs (fixture, stand-off, washer), rounded to a
// standard length and brought into its admissible range; while valid results hold a length the
// user confirmed in the results window, that length instead.
void DeriveBoltLength(Document& m);
