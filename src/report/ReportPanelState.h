#pragma once

#include <cstdint>
#include <string>

// What report code reads of the input windows' controls. The program answers from the live
// controls by name; tests fill ReportPanelValues. Each report part adds the controls it reads.
class ReportPanelState {
public:
    virtual ~ReportPanelState() = default;

    // The decimal separator of the user interface, for every number the report prints.
    virtual char decimalSeparator() const = 0;

    // Edge reinforcement list of the edge reinforcement panel: selected index and that item's text.
    virtual int32_t CB_RandBewehrungItemIndex() const = 0;
    virtual std::string CB_RandBewehrungText() const = 0;
    // Open U-bars chosen for the calculated edge reinforcement, and the item index of its bar-end
    // form list (0 straight ends, otherwise hooked).
    virtual bool RB_SteckerBuChecked() const = 0;
    virtual int32_t CB_Bugelform2ItemIndex() const = 0;
};

// Plain values standing in for the controls.
struct ReportPanelValues : ReportPanelState {
    char separator = '.';
    int32_t randBewehrungIndex = 0;
    std::string randBewehrungText;
    bool steckerBu = false;
    int32_t bugelform2Index = 0;

    char decimalSeparator() const override { return separator; }
    int32_t CB_RandBewehrungItemIndex() const override { return randBewehrungIndex; }
    std::string CB_RandBewehrungText() const override { return randBewehrungText; }
    bool RB_SteckerBuChecked() const override { return steckerBu; }
    int32_t CB_Bugelform2ItemIndex() const override { return bugelform2Index; }
};
