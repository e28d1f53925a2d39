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
};

// Plain values standing in for the controls.
struct ReportPanelValues : ReportPanelState {
    char separator = '.';
    int32_t randBewehrungIndex = 0;
    std::string randBewehrungText;

    char decimalSeparator() const override { return separator; }
    int32_t CB_RandBewehrungItemIndex() const override { return randBewehrungIndex; }
    std::string CB_RandBewehrungText() const override { return randBewehrungText; }
};
