#pragma once

struct Document;

// Product data live in code. Style: free functions that work on the Document they are given
// (the same style as InitialiseProjectData and SetConcreteEdgeFactors).

// Writes the geometry tables of the channel profiles, the T-bolts and the washers into the model:
// profileTable, boltDimensionTable, washerThicknesses, washerDiameters, boltHeadTable and
// minChannelLengthPerProfile. Writes nothing else; cannot fail.
void LoadProductTables(Document& model);
