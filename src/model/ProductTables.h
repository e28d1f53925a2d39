#pragma once

struct ProductCatalog;

// Product data live in code. Style: a free function that writes the catalog it is given.

// Writes the geometry tables of the channel profiles, the T-bolts and the washers into the catalog:
// profileTable, boltDimensionTable, washerThicknesses, washerDiameters, boltHeadTable and
// minChannelLengthPerProfile. Writes nothing else; cannot fail.
void LoadProductTables(ProductCatalog& catalog);
