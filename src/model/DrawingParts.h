#pragma once

struct Document;
struct ViewInput;
struct ProjectInput;
struct DerivedInput;
struct ProductCatalog;
struct DrawingGeometry;

// What the drawing geometry's rules read (the input, the derived values, the catalog) and write (the
// drawing geometry), of a document or of a view input alike. Made for the call it is passed to.
struct DrawingParts {
    DrawingParts(Document& document);
    DrawingParts(ViewInput& drawn);

    const ProjectInput& input;
    const DerivedInput& derived;
    const ProductCatalog& catalog;
    DrawingGeometry& geometry;
};
