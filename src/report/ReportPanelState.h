#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The project's data the page header prints.
struct ReportProjectTexts {
    std::string office; // several lines, joined by line breaks
    std::string engineer;
    std::string project;
    std::string date;
};

// What the report reads besides the document: the interface's decimal separator, the windows'
// texts and list items in the language shown, and what the windows hold that the document does not.
// The program answers from the language tables and the document; tests fill ReportPanelValues.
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

    // A text of a window as the language tables hold it, by the window's class ("TForm03_Beton")
    // and the key of the text: a control's caption or the name of one of the window's strings.
    // Empty when the tables hold no such text.
    virtual std::string windowText(const std::string& /*window*/, const std::string& /*key*/) const {
        return {};
    }
    // The text of an item of a window's list, by the window's class and the list's name, as the
    // window fills the list for the document (the words of the language tables, the catalogue's
    // names). Empty outside the list.
    virtual std::string listItem(const std::string& /*window*/, const std::string& /*list*/,
                                 int32_t /*index*/) const {
        return {};
    }
    // The project's data as the project-data dialog holds it.
    virtual ReportProjectTexts projectTexts() const { return {}; }
    // The current position's name (column 0 of the current row of the project tree's grid).
    virtual std::string positionName() const { return {}; }
    // The left margin (px) of the main window's 2D views as their last refresh laid them out (0
    // before the first): the channel sketch sets its dimensions across the channel off by half of
    // it, in mm.
    virtual float viewMarginLeft() const { return 0; }
};

// Plain values standing in for the texts and the windows.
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

    // Keyed by window + "." + key or list.
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> items;
    ReportProjectTexts project;
    std::string position;
    float screenMarginLeft = 0;

    static std::string key(const std::string& window, const std::string& control) {
        return window + "." + control;
    }
    std::string windowText(const std::string& w, const std::string& k) const override {
        auto it = texts.find(key(w, k));
        return it == texts.end() ? std::string() : it->second;
    }
    std::string listItem(const std::string& w, const std::string& list, int32_t index) const override {
        auto it = items.find(key(w, list));
        if (it == items.end() || index < 0 || index >= static_cast<int32_t>(it->second.size())) return {};
        return it->second[static_cast<size_t>(index)];
    }
    ReportProjectTexts projectTexts() const override { return project; }
    std::string positionName() const override { return position; }
    float viewMarginLeft() const override { return screenMarginLeft; }
};
