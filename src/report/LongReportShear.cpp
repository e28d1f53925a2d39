// The shear chapter of the long report: steel failure, pry-out and concrete edge failure.

#include "model/ProjectModel.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"

using namespace longreport_kit;

void LongReport::ShearChapter() {
    ProjectModel& m = b_.model;
    lineAdvance();
    chapterHeading(text(852) + text(m.designRule == 0 ? 853 : 854));
    lineAdvance();
    sectionHeading(text(855), b_.engine.layout.baseFontSize + 2);
    sectionAdvance();
    sectionHeading(text(862), b_.engine.layout.baseFontSize + 2);
    if (m.edgeReinforcementKind == 3) EdgeReinforcementBlocks();
}
