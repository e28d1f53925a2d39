#include "app/ChannelRedraw.h"

#include "model/Document.h"
#include "model/InputOutcome.h"

void DeriveInputs(Document& m, RefreshProgress& progress) {
    ShowInputOutcome(m.input, Derive(m.input, m.catalog, m.design, m.geometry, m.derived, progress));
}

InputFindings RefreshChannelViews(Document& m, DrawingState& view, RefreshProgress& progress,
                                  ChannelViewsTarget& views, const ChannelViewsPlace& place) {
    // Derived inputs first, so the checks judge the values the calculation will use.
    DeriveInputs(m, progress);
    InputFindings findings = Check(m);
    drawing::DrawChannelViews(m, view, views, {place.pageWidth, place.pageHeight});
    if (place.sceneShown) {
        views.ClearScene();
        views.BuildScene();
    }
    return findings;
}
