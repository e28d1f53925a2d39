#pragma once

// The user's steps of the walk: each is a record (kind, window, control, numbers, text and the
// answers the walk gave to what the program asked during it), written one to a line so that a run
// can be replayed and shortened, and done as the user does it: a list item chosen, a box clicked,
// text typed and the edit left, a load cell typed with Return, Calculate with a row picked in the
// results window and Weiter, the toolbar's commands, the project tree's add, switch and remove.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace walk {

enum class Kind {
    Choose,      // a list item of an input window: window, control, a = item
    Tick,        // a check box of an input window clicked
    Radio,       // a radio button of an input window clicked
    Type,        // text typed into an edit, which is then left
    Hold,        // text typed into an edit, which keeps the focus
    Cell,        // a load grid cell typed and Return pressed: a = column, b = row
    AddRow,      // the load grid's add button
    RemoveRow,   // the load grid's remove button
    Calculate,   // Calculate; a = results row picked (-1 none), then Weiter
    HeaderCalc,  // the results fold's header clicked (calculates); a as above
    Capacity,    // the capacity table
    AddPosition, // a position added through the tree's dialog, text = its name
    Switch,      // the tree's row a shown
    Remove,      // the tree's row a removed through its dialog
    Save,        // Save
    SaveAs,      // Save as (the file dialog answered with a new file)
    Open,        // Open in the running program (a = which saved file, -1 the dialog cancelled)
    Reopen,      // Calculate, Save as, the program closed, the file opened in a fresh program, Calculate
    New,         // New
    Language,    // the language menu's item a
    Bracket,     // the bracket menu's variant a
    Fold,        // the accordion's fold a clicked (opened or closed)
    Paste,       // a text pasted into an edit (past its key filter), which is then left
    DesignRule,  // the design-rule button of the toolbar
    Options,     // the options window: its control `control` clicked or typed (text), then closed
    Look,        // a step that changes no input: a = 0 the tree's row b and back, 1 the fold b, 2 the
                 // position shown clicked again (every window's Show), 3 the language b and back, 4 the
                 // capacity table
    Start,       // the program started anew with a copy of a project file an older program wrote (text: the
                 // file under the test data's walk folder) on its command line
};

inline const char* kindName(Kind k) {
    static const char* names[] = {"choose",    "tick",   "radio",  "type",     "hold", "cell",     "addrow",
                                  "removerow", "calc",   "header", "capacity", "add",  "switch",   "remove",
                                  "save",      "saveas", "open",   "reopen",   "new",  "language", "bracket",
                                  "fold",      "paste",  "rule",   "options",  "look", "start"};
    static_assert(sizeof names / sizeof names[0] == static_cast<size_t>(Kind::Start) + 1);
    return names[static_cast<int>(k)];
}

inline bool kindFromName(const std::string& s, Kind& out) {
    for (int k = 0; k <= static_cast<int>(Kind::Start); ++k)
        if (s == kindName(static_cast<Kind>(k))) {
            out = static_cast<Kind>(k);
            return true;
        }
    return false;
}

struct Step {
    Kind kind = Kind::Choose;
    std::string window;
    std::string control;
    int a = 0;
    int b = 0;
    std::string text;
    // What the walk answered, in order: "Yes", "No", "Cancel", "OK", ... for a box, "file:<name>" or
    // "nofile" for a file dialog.
    std::vector<std::string> answers;
};

// A text field of a step line: tab, line feed and backslash escaped.
inline std::string escaped(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '\\')
            o += "\\\\";
        else if (c == '\t')
            o += "\\t";
        else if (c == '\n')
            o += "\\n";
        else
            o += c;
    }
    return o;
}

inline std::string unescaped(const std::string& s) {
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            o += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            o += s[i];
        }
    }
    return o;
}

// kind, window, control, a, b, text, answers (separated by "|"), tab-separated.
inline std::string toLine(const Step& s) {
    std::ostringstream o;
    o << kindName(s.kind) << '\t' << s.window << '\t' << s.control << '\t' << s.a << '\t' << s.b << '\t'
      << escaped(s.text) << '\t';
    for (size_t i = 0; i < s.answers.size(); ++i)
        o << (i ? "|" : "") << escaped(s.answers[i]);
    return o.str();
}

inline bool fromLine(const std::string& line, Step& s) {
    std::vector<std::string> f;
    std::string field;
    for (char c : line) {
        if (c == '\t') {
            f.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    f.push_back(field);
    if (f.size() < 7 || !kindFromName(f[0], s.kind)) return false;
    s.window = f[1];
    s.control = f[2];
    s.a = std::stoi(f[3]);
    s.b = std::stoi(f[4]);
    s.text = unescaped(f[5]);
    s.answers.clear();
    std::string answer;
    for (char c : f[6]) {
        if (c == '|') {
            s.answers.push_back(unescaped(answer));
            answer.clear();
        } else {
            answer += c;
        }
    }
    if (!answer.empty()) s.answers.push_back(unescaped(answer));
    return true;
}

} // namespace walk
