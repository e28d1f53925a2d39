#pragma once

#include "model/DerivedInput.h"
#include "model/DesignResults.h"
#include "model/DrawingGeometry.h"
#include "model/ProductCatalog.h"
#include "model/ProjectInput.h"

// The program's state, held by the App: side by side, what the user entered (`input`), the values
// derived from it (`derived`), the product catalog (`catalog`, constant after loading) and what the
// last calculation left (`design`), with the drawing geometry the refresh computes for the views.
// The program's settings and the state of its run are the App's, beside the document. The parts of
// the program take the document where they read across its parts, and a single part where that is
// all they read.
struct Document {
    ProjectInput input;
    DerivedInput derived;
    ProductCatalog catalog;
    DesignResults design;
    DrawingGeometry geometry; // the views, the report sketches and the 3D scene (model/DrawingGeometry.h)

    // Member-wise equality (tests compare whole states).
    bool operator==(const Document&) const = default;
};
