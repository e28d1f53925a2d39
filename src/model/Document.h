#pragma once

#include "model/DerivedInput.h"
#include "model/DesignResults.h"
#include "model/DrawingGeometry.h"
#include "model/ProductCatalog.h"
#include "model/ProjectInput.h"

#include <stdexcept>
#include <utility>

// What a position's work writes: what the user entered (`input`), the values derived from it
// (`derived`), what the last calculation left (`design`) and the drawing geometry the refresh
// computes for the views, the report sketches and the 3D scene (model/DrawingGeometry.h).
struct DocumentState {
    ProjectInput input;
    DerivedInput derived;
    DesignResults design;
    DrawingGeometry geometry;

    bool operator==(const DocumentState&) const = default;
};

// The program's state, held by the App: the document state beside the product catalog it reads
// (`catalog`). The catalog is the run's (StartCatalog, loaded once at start) and nothing can write
// it through a document: a reset, a tick or an Open changes the state, never the catalog. A test
// that needs other product values binds a document to a copy of its own, which must outlive it.
// The program's settings and the state of its run are the App's, beside the document. The parts of
// the program take the document where they read across its parts, and a single part where that is
// all they read.
struct Document : DocumentState {
    const ProductCatalog& catalog;

    Document() : catalog(StartCatalog()) {}
    explicit Document(const ProductCatalog& ownCatalog) : catalog(ownCatalog) {}
    Document(const ProductCatalog& ownCatalog, DocumentState state)
        : DocumentState(std::move(state)), catalog(ownCatalog) {}
    // The state built in place from copies of its parts: each part is copied once (the results are
    // most of a document).
    Document(const ProductCatalog& ownCatalog, const ProjectInput& input, const DerivedInput& derived,
             const DesignResults& design, const DrawingGeometry& geometry)
        : DocumentState{input, derived, design, geometry}, catalog(ownCatalog) {}
    Document(const Document&) = default; // the copy reads the same catalog
    Document(Document&&) = default;

    // Copies the state; both documents must read the same catalog (a document cannot take another
    // one's, and the program's documents all read the run's).
    Document& operator=(const Document& other) {
        requireSameCatalog(other);
        DocumentState::operator=(other);
        return *this;
    }
    Document& operator=(Document&& other) {
        requireSameCatalog(other);
        DocumentState::operator=(std::move(other));
        return *this;
    }

    // Equal state and equal catalog values (tests compare whole states).
    bool operator==(const Document& other) const {
        return static_cast<const DocumentState&>(*this) == other &&
               (&catalog == &other.catalog || catalog == other.catalog);
    }

private:
    void requireSameCatalog(const Document& other) const {
        if (&catalog != &other.catalog)
            throw std::logic_error("a document is assigned from one that reads another product catalog");
    }
};
