// The tension chapter and the fatigue chapter of the long report.

#include "model/ProjectModel.h"
#include "report/LongReport.h"
#include "report/LongReportKit.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"

using namespace longreport_kit;

void LongReport::TensionChapter() {
    ProjectModel& m = b_.model;
    lineAdvance();
    chapterHeading(text(836) + text(m.designRule == 0 ? 837 : 838));
    lineAdvance();
    sectionHeading(text(839), b_.engine.layout.baseFontSize + 2);
    sectionAdvance();
    sectionHeading(text(845), b_.engine.layout.baseFontSize + 2);
}

void LongReport::FatigueChapter() {
    lineAdvance();
    chapterHeading(text(882));
}
