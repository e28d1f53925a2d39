#pragma once

struct ProductCatalog;

// Product data live in code. Style: a free function that writes the catalog it is given.

// Writes the geometry tables of the channel profiles, the T-bolts and the washers into the catalog:
// profileTable, boltDimensionTable, washerThicknesses, washerDiameters, boltHeadTable and
// minChannelLengthPerProfile. Writes nothing else; cannot fail. The run's catalogue is loaded with
// it once at start (StartCatalog, model/ProductCatalog.h); a catalogue a document reads is const.
void LoadProductTables(ProductCatalog& catalog);
