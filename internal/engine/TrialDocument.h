#pragma once

#include "model/Document.h"

// The engine's own state. The catalogue rules the engine runs read and write a whole Document, and
// the engine only reads the caller's input; so each entry point works on a Document of its own made
// from the caller's parts, and hands back from it what the caller keeps: the derived inputs, the
// results, and what the input shows as the outcome. The drawing geometry is the caller's where the
// trial reads it and empty otherwise; the trial reads the caller's catalogue itself.
inline Document TrialDocument(const ProjectInput& input, const ProductCatalog& catalog,
                              const DerivedInput& derived, const DesignResults& design,
                              const DrawingGeometry& geometry = {}) {
    return Document{catalog, input, derived, design, geometry};
}

// The same with empty results, for a step that reads only a few of them: it copies those in itself
// and is spared a copy of all the results (most of the document).
inline Document TrialDocument(const ProjectInput& input, const ProductCatalog& catalog,
                              const DerivedInput& derived, const DrawingGeometry& geometry = {}) {
    Document trial{catalog};
    trial.input = input;
    trial.derived = derived;
    trial.geometry = geometry;
    return trial;
}
