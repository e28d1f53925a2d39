#pragma once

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
};
