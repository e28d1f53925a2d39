/*
 * Brings the document and its drawings up to date in a fixed order, derive, check, draw, where the
 * two refresh functions share the first and last step and differ only in the checks between.
 */
#include "app/ChannelRedraw.h"

#include <utility>

#include "model/Document.h"
#include "model/InputOutcome.h"

namespace {

void DrawDerived(Document& m, DrawingState& view, ChannelViewsTarget& views, const ChannelViewsPlace& place) {
    drawing::DrawChannelViews(m, view, views, {place.pageWidth, place.pageHeight});
    if (place.sceneShown) {
        // Built after the drawing because the scene uses what the views leave in the document.
        views.ClearScene();
        views.BuildScene();
    }
}

} // namespace

void DeriveInputs(Document& m, RefreshProgress& progress) {
    ShowInputOutcome(m.input, Derive(m.input, m.catalog, m.design, m.geometry, m.derived, progress));
}

InputFindings RunChecks(Document& m) {
    InputCheck check = Check(m);
    KeepCheckedValues(m.derived, check);
    // A member of a local is not moved implicitly, so without std::move the list would be copied.
    return std::move(check.findings);
}

InputFindings RefreshChannelViews(Document& m, DrawingState& view, RefreshProgress& progress,
                                  ChannelViewsTarget& views, const ChannelViewsPlace& place) {
    // Derived inputs first, so the checks judge the values the calculation will use.
    DeriveInputs(m, progress);
    InputFindings findings = RunChecks(m);
    DrawDerived(m, view, views, place);
    return findings;
}

void RedrawChannelViews(Document& m, DrawingState& view, RefreshProgress& progress, ChannelViewsTarget& views,
                        const ChannelViewsPlace& place) {
    // RunChecks is not called here, so a caller that goes on to read the error flag must run it
    // first.
    DeriveInputs(m, progress);
    DrawDerived(m, view, views, place);
}
