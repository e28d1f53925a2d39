// The edge reinforcement blocks, the welded rebar section and the interaction chapter of the long
// report.

#include "model/ProjectModel.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"

using namespace longreport_kit;

// The edge reinforcement's steel, anchorage and overlap blocks, inside the shear chapter.
void LongReport::EdgeReinforcementBlocks() {}

void LongReport::WeldedRebarSection() {
    sectionAdvance();
    sectionHeading(text(917), b_.engine.layout.baseFontSize + 2);
}

void LongReport::InteractionChapter() {
    lineAdvance();
    chapterHeading(text(874));
}
