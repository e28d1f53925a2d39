#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Document;

// What a table's load asks of the windows once it has written the stored values into the document:
// each window shows them, and a stored choice runs the steps there that the same choice of the user
// runs. The composition root implements it on the real windows; storage itself names no control.
class TableViews {
public:
    virtual ~TableViews() = default;
    // The options window shows the position's calculation options.
    virtual void showOptions(const Document& m) = 0;
    // The depth the options window's h_ef edit shows, as a number (fallback: it shows none). While
    // the user's depth is off it shows the table's depth of a profile, not the user's.
    virtual double shownUserHef(double fallback) = 0;
    // The working h_ef of every profile follows the options (the user's depth switched on or off).
    virtual void setWorkingHef() = 0;
    // The reinforcement panel shows the member's reinforcement type; a type other than the one it
    // showed runs what a click on its button runs.
    virtual void showReinforcementType(const Document& m) = 0;
    // The range the loads panel's displacement edit shows (fallback: it shows no number). It is
    // the selected profile's range, except after another profile was taken up without a new entry.
    virtual double shownDisplacementRange(double fallback) = 0;
    // The loads panel shows the displacement range of the selected profile.
    virtual void showDisplacementRange(const Document& m) = 0;

    // ---- bracket dimension, bolt grid and bracket load tables
    // What a bracket dimension panel holds as typed: its edits' whole numbers (none where an edit
    // holds none, or the variant has no such edit) for the dimensions whose member takes the typed
    // value only at the edit's exit, and its sliding-range box, whose member the loads panel's range
    // tick shares.
    struct TypedBracketDimensions {
        std::optional<std::int64_t> ar1, h, b, a, x, boltCount, dx;
        bool dxGiven = false;
    };
    virtual TypedBracketDimensions typedBracketDimensions(int variant) = 0;
    // The dimension panel of the variant (1 to 3) shows the document's dimensions; a box whose state
    // changes runs what its click runs; then its sliding-range and width exits run.
    virtual void showBracketDimensions(int variant, const Document& m) = 0;
    // The prefix of the general bracket's bolt names in the interface language: a bolt is named
    // with it and its number.
    virtual std::string boltNamePrefix() = 0;
    // The row the general bracket's bolt grid has current.
    virtual int currentBoltRow() = 0;
    // The bolt grid shows the document's bolts.
    virtual void showBoltRows() = 0;
    // The bracket load panel of the variant shows the document's loads (no handler runs).
    virtual void showBracketLoads(int variant) = 0;
    // Its fire switch set as a user sets it: what its click runs runs when the state changes.
    virtual void showBracketFireSwitch(int variant, bool on) = 0;
    // The document's fire resistance class and flame direction shown on the loads panel and every
    // bracket load panel.
    virtual void showBracketFireLists(int variant) = 0;
};
