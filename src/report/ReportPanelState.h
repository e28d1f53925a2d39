#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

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

    // Any control of a window, by the window's class ("TForm03_Beton") and the control's or
    // member's name: its text or caption, its selected index (-1 when nothing is selected or the
    // control is unknown), its checked state, and the item of a list at an index (empty outside
    // the list). The input-data chapter and the page header read the controls this way.
    virtual std::string controlText(const std::string& /*window*/, const std::string& /*control*/) const {
        return {};
    }
    virtual int32_t controlIndex(const std::string& /*window*/, const std::string& /*control*/) const {
        return -1;
    }
    virtual bool controlChecked(const std::string& /*window*/, const std::string& /*control*/) const {
        return false;
    }
    virtual std::string controlItem(const std::string& /*window*/, const std::string& /*control*/,
                                    int32_t /*index*/) const {
        return {};
    }
    // The current position's name (column 0 of the current row of the project tree's grid).
    virtual std::string positionName() const { return {}; }
    // The left margin (px) of the main window's 2D views as their last refresh laid them out (0
    // before the first): the channel sketch sets its dimensions across the channel off by half of
    // it, in mm.
    virtual float viewMarginLeft() const { return 0; }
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

    // Keyed by window + "." + control.
    std::map<std::string, std::string> texts;
    std::map<std::string, int32_t> indexes;
    std::map<std::string, bool> checks;
    std::map<std::string, std::vector<std::string>> items;
    std::string position;
    float screenMarginLeft = 0;

    static std::string key(const std::string& window, const std::string& control) {
        return window + "." + control;
    }
    std::string controlText(const std::string& w, const std::string& c) const override {
        auto it = texts.find(key(w, c));
        return it == texts.end() ? std::string() : it->second;
    }
    int32_t controlIndex(const std::string& w, const std::string& c) const override {
        auto it = indexes.find(key(w, c));
        return it == indexes.end() ? -1 : it->second;
    }
    bool controlChecked(const std::string& w, const std::string& c) const override {
        auto it = checks.find(key(w, c));
        return it != checks.end() && it->second;
    }
    std::string controlItem(const std::string& w, const std::string& c, int32_t index) const override {
        auto it = items.find(key(w, c));
        if (it == items.end() || index < 0 || index >= static_cast<int32_t>(it->second.size())) return {};
        return it->second[static_cast<size_t>(index)];
    }
    std::string positionName() const override { return position; }
    float viewMarginLeft() const override { return screenMarginLeft; }
};
