#pragma once

#include "platform/ui/Form.h"

class PanelContext;

// The results window, shown modally by the design calculation. Its contents (profile rows, results
// tree, confirm button) come with the input panels.
class TFormErgebnis : public ui::Form {
public:
    explicit TFormErgebnis(PanelContext& context);

    PanelContext& context() { return context_; }

private:
    PanelContext& context_;
};
