#pragma once

#include <utility>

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

    // ---- hanger reinforcement, edge reinforcement, channel and bolt
    // The hanger panel's switch shows the document's hanger reinforcement; a switch other than the
    // one it showed runs what a click on it runs.
    virtual void showHangerSwitch(const Document& m) = 0;
    // The hanger panel's lists and leg edit show the document's hanger reinforcement.
    virtual void showHangerReinforcement(const Document& m) = 0;
    // The leg length the hanger panel's edit shows (fallback: it shows no number).
    virtual double shownHangerLeg(double fallback) = 0;
    // The edge panel shows the document's kind of edge reinforcement, sized for it; for kinds 3 and 4
    // the kind's pair of buttons is checked as stored, a button checked anew running what its click
    // runs.
    virtual void showEdgeReinforcementKind(const Document& m, bool first, bool second) = 0;
    // The edge panel's lists and leg edit show the document's edge reinforcement.
    virtual void showEdgeReinforcement(const Document& m) = 0;
    // The welded rebar's grade buttons as the edge panel shows them checked: B500NR, B500A (no
    // member holds the choice).
    virtual std::pair<bool, bool> shownWeldedRebarGrade() = 0;
    // The leg length the edge panel's edit shows (fallback: it shows no number).
    virtual double shownEdgeLeg(double fallback) = 0;
};
