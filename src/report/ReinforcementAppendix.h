#pragma once

class ReportBuilder;

// The appendix of the long report on additional reinforcement: a new page with the list of the
// supplementary tension reinforcement and of the calculated edge reinforcement, the section through
// the member at an anchor and the front view. The drawings work on a value copy of the model with
// the thickness, edge distances and leg lengths shortened to the page: the model is left as it was,
// also when a drawing fails.
void WriteReinforcementAppendix(ReportBuilder& builder);
