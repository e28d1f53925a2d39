#pragma once

// What must hold after every step of the walk, and the cases where the program keeps another
// behaviour by decision (the exceptions table, one row a case with its decision in plain words):
//  (a) every box text is a language text, filled where it has fill marks;
//  (b) every bound control that is enabled, on a shown window or fold page (collapsed or not) and
//      not holding the focus with text it has not committed, shows its document value as its
//      binding row formats it;
//  (c) no placeholder item is selected in any list;
//  (c2) after every Calculate the short and long report are never enabled while the design's own
//      input checks, run for the profile, bolt size and length it took, list an error; a refused
//      Calculate shows no results (no report enabled, no results held valid);
//  (d) Calculate, Save as, Open in a fresh program and Calculate again give the same results rows,
//      verdicts, values in force and input members as the running program, and neither names a
//      profile the list does not offer;
//  (e) after Open in a fresh program every input control, shown or hidden, enabled or not, shows the
//      same text, item, tick, enabled and shown state as the running program showed at its store;
//      the fresh program's Open of the file on its command line brings no box.

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "WalkProgram.h"
#include "engine/InputChecks.h"
#include "model/Bindings.h"
#include "model/ProfileLists.h"
#include "model/RulesBolt.h"
#include "model/RulesIndex.h"
#include "model/RulesMember.h"
#include "panels/Form_Ergebnis.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/ui/NumberEntry.h"
#include "support/LanguageWords.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/TextTable.h"

namespace walk {

// ---- The exceptions table ----------------------------------------------------------------------

// Where a case arises: the running document (for (d) and (e): as it was at the store) and, for (d)
// and (e), the document of the fresh program.
// A calculation of the round trip (d): what it showed and left.
struct Calculated {
    bool shown = false;                // the results window came
    std::vector<std::string> rows;     // every row of the results tree: texts and verdict colour
    std::vector<std::string> messages; // the message list when refused
    std::string valuesInForce;
    std::map<std::string, std::string> members; // the input, member by member
    int profile = 0;
    std::vector<std::string> c2;       // the failures of (c2) after it
    std::string shortReport;           // the short report's texts, one a line ("" while it is disabled)
    std::vector<std::string> findings; // the input checks' findings after it (their text ids)
};

struct Where {
    const Document& m;
    const Document* fresh = nullptr;
    // (d): the two calculations, and the two values of the member compared
    const Calculated* running = nullptr;
    const Calculated* freshCalculation = nullptr;
    std::string runningValue = {}, freshValue = {};
    // (a): the box came at New or Open
    bool atNewOrOpen = false;
    // (f): the results were valid before the step
    bool validResults = false;
    // (f): the project has no file of its own and its first position the language's default name
    bool defaultNameUnsaved = false;
};

struct ExceptionRow {
    char invariant;       // 'a' .. 'e'
    std::string subject;  // a control "Window.Control", an input member, or the start of a box text
    std::string decision; // why the program keeps this behaviour
    std::function<bool(const Where&)> applies; // empty: always
};

inline bool allChannels(const Document& m) {
    return m.input.choices.profileItem == 0;
}

// A position on "Alle Schienen" stored before a design, with a bolt size chosen that 28/15, the
// profile in hand until a design, does not take.
inline bool storedUntriedAllChannelsWithABoltProfileOneLacks(const Where& w) {
    const PanelChoices& c = w.m.input.choices;
    const int item = c.boltItemChosen >= 0 ? c.boltItemChosen : c.boltItem;
    return allChannels(w.m) && w.m.design.results.hasValidResults == 0 &&
           item > SetMaximumBoltSizeIndex(w.m.input, 1);
}

// Both calculations of the round trip were refused.
inline bool bothRefused(const Where& w) {
    return w.running && w.freshCalculation && !w.running->shown && !w.freshCalculation->shown;
}

inline bool lists(const std::vector<std::string>& findings, const std::string& id) {
    return std::find(findings.begin(), findings.end(), id) != findings.end();
}

// A position on "Alle Schienen" with a bolt size chosen: the running program's check of the load
// spacing and the bolt judges profile 1, the file holds the profile in use, for which the fresh
// program's checks judge the chosen size too; both refuse, the fresh program with the bolt's
// messages besides the running program's.
inline bool allChannelsRefusedWithTheBoltOfProfileInUse(const Where& w) {
    if (!bothRefused(w) || !allChannels(w.m)) return false;
    const PanelChoices& c = w.m.input.choices;
    if ((c.boltItemChosen >= 0 ? c.boltItemChosen : c.boltItem) == 0) return false;
    const std::vector<std::string>& a = w.running->findings;
    const std::vector<std::string>& b = w.freshCalculation->findings;
    for (const std::string& f : a)
        if (!lists(b, f)) return false;
    for (const std::string& f : b)
        if (!lists(a, f) && f != "msgNoBoltForProfile" && f != "msgNoBoltForSpacingAndFixture") return false;
    return true;
}

// The rows, by invariant. Subjects ending in "*" match every subject with that start.
inline const std::vector<ExceptionRow>& exceptionRows() {
    static const std::vector<ExceptionRow> rows = {
        // (a) boxes the program words with the system's own text
        {'a', "Err: ",
         "a database failure at New or Open is told as \"Err: \" and the system's message, as the "
         "program's reset of a project gives it",
         [](const Where& w) { return w.atNewOrOpen; }},
        {'a',
         "Dieser belastungstyp kann nicht ber",
         "the capacity table's refusal of a load type is one German text in every language, as the "
         "program words it",
         {}},

        // (b) bound controls showing other than their member
        {'b', "Form07_Belastung.E_Lastwechselzahl",
         "the fatigue cycles are shown as the edit's own exit writes them (\"2E6\"), not in the binding "
         "row's number format",
         [](const Where& w) { return w.m.input.fatigueCycles >= 1000000; }},
        {'b', "Form02_SchieneSchraube.CB_Durchmesser",
         "the bolt list on \"auto\": the profile's bolt size holds the size in use, which the list does "
         "not name",
         [](const Where& w) { return w.m.input.choices.boltItem == 0; }},
        {'b', "Form02_SchieneSchraube.CB_Durchmesser",
         "the bolt list shows the confirmed profile's size after Weiter while the user's choice is "
         "kept for the next change",
         [](const Where& w) { return w.m.input.choices.boltItemChosen != -1; }},
        {'b', "Form02_SchieneSchraube.CB_Schienenprofil",
         "the profile list on \"Alle Schienen\" (item 0) while the document holds the profile in hand",
         [](const Where& w) { return allChannels(w.m); }},
        {'b', "per-profile edit under \"Alle Schienen\"",
         "under \"Alle Schienen\" a per-profile edit shows the value typed for the profile in hand, "
         "not the slot of the selected profile",
         [](const Where& w) { return allChannels(w.m); }},

        // (e) controls that show another state after Open by decision
        {'e', "Form02_SchieneSchraube.CB_Schienenprofil",
         "a position on \"Alle Schienen\" is stored with the profile in use and opens on it",
         [](const Where& w) { return allChannels(w.m); }},
        {'e', "Form02_SchieneSchraube.CB_Durchmesser",
         "a position on \"auto\" or \"Alle Schienen\" is stored with the bolt size in use and opens on "
         "it; a bolt the user chose on a single profile ends at the first design and is not stored",
         [](const Where& w) {
             const PanelChoices& c = w.m.input.choices;
             return allChannels(w.m) || c.boltItem == 0 || c.boltItemChosen != -1;
         }},
        {'e', "Form09_1_Konsolenabmessungen.E_Kon_Dx",
         "on \"Alle Schienen\" the derived sliding range is the one of the profile in hand before the "
         "calculation, which leaves it while its results hold; the position is stored with the profile in "
         "use and opens with that profile's range",
         [](const Where& w) { return allChannels(w.m) && w.m.input.displacementRangeEnabled == 0; }},
        {'e', "Form09_2_Konsolenabmessungen.E_2_Kon_Dx",
         "on \"Alle Schienen\" the derived sliding range is the one of the profile in hand before the "
         "calculation, which leaves it while its results hold; the position is stored with the profile in "
         "use and opens with that profile's range",
         [](const Where& w) { return allChannels(w.m) && w.m.input.displacementRangeEnabled == 0; }},
        {'e', "Form09_3_Konsolenabmessungen.E_3_Kon_Dx",
         "on \"Alle Schienen\" the derived sliding range is the one of the profile in hand before the "
         "calculation, which leaves it while its results hold; the position is stored with the profile in "
         "use and opens with that profile's range",
         [](const Where& w) { return allChannels(w.m) && w.m.input.displacementRangeEnabled == 0; }},
        {'e', "Form02_SchieneSchraube.CB_Lange",
         "with a typed length the standard length list is hidden and holds no input: the file stores "
         "the typed length alone, and going back to standard lengths takes the one the typed length "
         "rounds to",
         [](const Where& w) { return w.m.input.choices.lengthTypeItem != 0; }},

        // (d) members that differ after Save as and Open by decision
        {'d', "choices.profileItem", "a position on \"Alle Schienen\" is stored with the profile in use",
         [](const Where& w) { return allChannels(w.m); }},
        {'d', "choices.boltItem",
         "a position on \"auto\" or \"Alle Schienen\" is stored with the bolt size in use",
         [](const Where& w) { return allChannels(w.m) || w.m.input.choices.boltItem == 0; }},
        {'d',
         "choices.boltItemChosen",
         "a bolt the user chose on a single profile ends at the first design and is not stored",
         {}},
        {'d', "boltSizePerProfile*",
         "the bolt sizes in use are stored, not the user's bound for the next design",
         [](const Where& w) {
             return allChannels(w.m) || w.m.input.choices.boltItem == 0 ||
                    w.m.input.choices.boltItemChosen != -1;
         }},
        {'d', "the refusal's messages",
         "a position on \"Alle Schienen\" stored before a design holds the profile in hand, 28/15, "
         "and a chosen bolt size 28/15 does not take is refused there with its message",
         storedUntriedAllChannelsWithABoltProfileOneLacks},
        {'d', "boltLength",
         "a position on \"Alle Schienen\" stored before a design holds the profile in hand, 28/15, "
         "and a chosen bolt size 28/15 does not take is refused there with its message",
         storedUntriedAllChannelsWithABoltProfileOneLacks},
        {'d', "bracketOffsetDx",
         "on \"Alle Schienen\" the derived sliding range is the one of the profile in hand before the "
         "calculation, which leaves it while its results hold; the position is stored with the profile in "
         "use and opens with that profile's range",
         [](const Where& w) { return allChannels(w.m) && w.m.input.displacementRangeEnabled == 0; }},
        {'d', "choices.standardLengthItem",
         "with a typed length the hidden standard length list holds no input and is not stored",
         [](const Where& w) { return w.m.input.choices.lengthTypeItem != 0; }},
        {'d', "edgeStirrupDiameters*", "the welded stirrup diameter 8 is stored as 6",
         [](const Where& w) {
             return w.m.input.edgeReinforcementKind == 4 && w.runningValue == "8" && w.freshValue == "6";
         }},
        {'d', "the running program designed, the fresh program refused",
         "a design that lengthens the shear leg past the member keeps the reports disabled and the next "
         "Calculate refused, as the file is (the leg rule of the edge reinforcement's check)",
         [](const Where& w) {
             return w.running && w.freshCalculation && w.running->shown && w.running->shortReport.empty() &&
                    lists(w.running->findings, "msgShearLegTooLong") &&
                    lists(w.freshCalculation->findings, "msgShearLegTooLong");
         }},
        {'d', "the running program designed, the fresh program refused",
         "a design whose own checks (run for the profile, bolt size and length it took, as the file stores "
         "them) list an error keeps the reports disabled and lists that error; the position opened again "
         "is refused with the same messages (the input checks on the designed position: the load spacing "
         "check on \"auto\" judges the smallest size before the design, and the proposal under \"Alle "
         "Schienen\" may fail its geometry)",
         [](const Where& w) {
             return w.running && w.freshCalculation && w.running->shown && w.running->shortReport.empty() &&
                    !w.freshCalculation->shown && !w.freshCalculation->messages.empty() &&
                    w.running->messages == w.freshCalculation->messages;
         }},
        {'d', "the refusal's messages",
         "under \"Alle Schienen\" the check of the bolt judges profile 1 while the file stores the "
         "profile in use, so a reopened position with a chosen bolt size may list the bolt's refusal "
         "besides (check 8 of the input checks, the store of the profile in use; both refuse)",
         allChannelsRefusedWithTheBoltOfProfileInUse},
        {'d', "boltLength",
         "under \"Alle Schienen\" the check of the bolt judges profile 1 while the file stores the "
         "profile in use, so a reopened position with a chosen bolt size may list the bolt's refusal "
         "besides (check 8 of the input checks, the store of the profile in use; both refuse)",
         allChannelsRefusedWithTheBoltOfProfileInUse},
        {'d', "loadNEdPerProfile*",
         "a bracket's bolt tensions before a design are those of the bolt size in hand, which the file "
         "stores as the size in use; the design overwrites them (both programs refuse here)",
         [](const Where& w) { return bothRefused(w) && w.m.input.bracketVariant > 0; }},
        {'d', "loadVxEd*",
         "a bracket's bolt shears before a design are those its analysis gave for the input in hand, which "
         "a fresh program works out at the design; the design overwrites them (both programs refuse here)",
         [](const Where& w) { return bothRefused(w) && w.m.input.bracketVariant > 0; }},
        {'d', "loadVyEd*",
         "a bracket's bolt shears before a design are those its analysis gave for the input in hand, which "
         "a fresh program works out at the design; the design overwrites them (both programs refuse here)",
         [](const Where& w) { return bothRefused(w) && w.m.input.bracketVariant > 0; }},
        {'d', "the capacity table",
         "a position on \"auto\" or \"Alle Schienen\" is stored with the profile and bolt size in use: "
         "the fresh program raises the loads on that profile and size, the running program on its choice",
         [](const Where& w) {
             const PanelChoices& c = w.m.input.choices;
             return allChannels(w.m) || c.boltItem == 0 || c.boltItemChosen != -1;
         }},
        {'d',
         "per-load member beyond the loads in force",
         "the file holds the loads in force, a row per load; a per-load member beyond them is no input of "
         "the "
         "position and comes back as a fresh program holds it",
         {}},
        {'d', "characteristic part of a load beyond the grid's rows",
         "with design loads in force the file holds the grid's rows, and for the arrangements 1 to 3 the "
         "grid holds a single row: the characteristic parts of the further loads are no input and come "
         "back as a fresh program holds them (the load grid's rows and their store)",
         [](const Where& w) {
             const ProjectInput& in = w.m.input;
             return in.designLoadsEntered == 1 && in.loadArrangement >= 1 && in.loadArrangement <= 3;
         }},
        {'d', "characteristic part of a load beyond the grid's rows",
         "with a bracket its bolts are the loads, with the tensions and shears its analysis gives; the "
         "hidden grid keeps a single row, so the characteristic parts of bolt 2 on are no input and come "
         "back as a fresh program holds them; nothing is worked out from them (a bracket's bolts carry "
         "design loads, under fatigue too)",
         [](const Where& w) { return w.m.input.bracketVariant > 0; }},
        {'d', "grid position of a load beyond the grid's rows",
         "with a bracket its bolts are the loads, placed where the bracket puts them; the hidden grid keeps "
         "a single row, and the grid's positions of further loads are no input and come back as a fresh "
         "program holds them",
         [](const Where& w) { return w.m.input.bracketVariant > 0; }},
        {'d', "choices.loadGridRows",
         "with a bracket its bolts are the loads; the load of a bracket position applies the load type its "
         "analysis set (a pair or regular loads), which trims the hidden grid to one row by removing the "
         "current one, as the loads panel's remove button does: the rows and their positions are no input "
         "and come back as a fresh program holds them",
         [](const Where& w) { return w.m.input.bracketVariant > 0 && w.m.input.loadArrangement != 4; }},
        {'d', "characteristic part of a load in a trimmed grid",
         "with a bracket its bolts are the loads, with the tensions and shears its analysis gives; the load "
         "of a bracket position trims the hidden grid to one row by removing the current one, so the "
         "characteristic parts its rows held are no input and come back as a fresh program holds them; "
         "nothing is worked out from them (a bracket's bolts carry design loads, under fatigue too)",
         [](const Where& w) { return w.m.input.bracketVariant > 0 && w.m.input.loadArrangement != 4; }},
        {'d', "grid position of a load in a trimmed grid",
         "with a bracket its bolts are the loads; the load of a bracket position applies the load type its "
         "analysis set (a pair or regular loads), which trims the hidden grid to one row by removing the "
         "current one, as the loads panel's remove button does: the rows and their positions are no input "
         "and come back as a fresh program holds them",
         [](const Where& w) { return w.m.input.bracketVariant > 0 && w.m.input.loadArrangement != 4; }},
        {'d',
         "per-profile member of another profile",
         "the file holds the shown profile's value of a per-profile member; the other profiles' values "
         "come back derived from it",
         {}},

        // (f) steps that change no input but write the position by decision
        {'f', "language",
         "a language switch opens the position panel, which marks the results stale, and the load "
         "group is placed again (the language switch's first step)",
         [](const Where& w) { return w.validResults; }},
        {'f', "capacity", "the capacity table marks the results stale and the load group is placed again",
         [](const Where& w) { return w.validResults; }},
        {'f', "language",
         "a project without a file of its own names its first position in the language shown, so a "
         "language switch renames an untouched default name in the working copy (and back)",
         [](const Where& w) { return w.defaultNameUnsaved; }},
    };
    return rows;
}

inline const ExceptionRow* exceptionFor(char invariant, const std::string& subject, const Where& w) {
    for (const ExceptionRow& r : exceptionRows()) {
        if (r.invariant != invariant) continue;
        const bool prefix = !r.subject.empty() && r.subject.back() == '*';
        const bool match =
            prefix ? subject.compare(0, r.subject.size() - 1, r.subject, 0, r.subject.size() - 1) == 0
                   : subject == r.subject;
        if (match && (!r.applies || r.applies(w))) return &r;
    }
    return nullptr;
}

// ---- Where a control is ----------------------------------------------------------------------------

// Shown on a window or a fold page: every container up to the window visible, a collapsed fold
// counting as shown.
inline bool shownOrFolded(const ui::Control& c) {
    for (const ui::Control* x = &c; x; x = x->parent())
        if (!x->visible()) return false;
    return true;
}

inline bool enabledHere(const ui::Control& c) {
    for (const ui::Control* x = &c; x; x = x->parent())
        if (!x->enabled()) return false;
    return true;
}

// ---- (a) box texts ---------------------------------------------------------------------------------

// Whether a text is a row's text with values in place of its marks ("%1", "{0}").
inline bool filledFrom(const std::string& text, const std::string& row) {
    std::vector<std::string> pieces{""};
    for (size_t i = 0; i < row.size(); ++i) {
        const bool percent = row[i] == '%' && i + 1 < row.size() && row[i + 1] >= '1' && row[i + 1] <= '9';
        const bool brace = row[i] == '{' && i + 2 < row.size() && row[i + 1] >= '0' && row[i + 1] <= '9' &&
                           row[i + 2] == '}';
        if (percent || brace) {
            pieces.emplace_back();
            i += percent ? 1 : 2;
        } else {
            pieces.back() += row[i];
        }
    }
    if (pieces.size() == 1) return text == row;
    if (text.compare(0, pieces.front().size(), pieces.front()) != 0) return false;
    size_t at = pieces.front().size();
    for (size_t k = 1; k + 1 < pieces.size(); ++k) {
        if (pieces[k].empty()) continue;
        at = text.find(pieces[k], at);
        if (at == std::string::npos) return false;
        at += pieces[k].size();
    }
    const std::string& last = pieces.back();
    return text.size() >= at + last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0;
}

inline std::vector<std::string> linesOf(const std::string& s) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(s);
    while (std::getline(in, line)) {
        const size_t a = line.find_first_not_of(" \r");
        if (a == std::string::npos) continue;
        out.push_back(line.substr(a, line.find_last_not_of(" \r") - a + 1));
    }
    return out;
}

// The texts of a language, whole and line by line.
inline const std::vector<std::string>& languageTexts(int languageIndex) {
    static std::map<int, std::vector<std::string>> cache;
    auto it = cache.find(languageIndex);
    if (it != cache.end()) return it->second;
    std::vector<std::string>& texts = cache[languageIndex];
    Language l;
    if (!languageFromIndex(languageIndex, l)) return texts;
    std::set<std::string> seen;
    for (auto rows : {interfaceTextRows(), addedInterfaceTextRows(), reportTextRows()})
        for (const TextRow& r : rows) {
            // a key the language's routine leaves unchanged keeps the text another language set
            const char* own = rowText(r, l);
            std::vector<const char*> kept;
            if (own)
                kept.push_back(own);
            else
                kept = {r.de, r.en, r.zh, r.fr};
            for (const char* t : kept) {
                if (!t || t == kComposed) continue;
                if (seen.insert(t).second) texts.emplace_back(t);
                for (const std::string& line : linesOf(t))
                    if (seen.insert(line).second) texts.push_back(line);
            }
        }
    return texts;
}

inline bool isLanguageText(const std::string& text, int languageIndex) {
    const auto& texts = languageTexts(languageIndex);
    for (const std::string& t : texts)
        if (filledFrom(text, t)) return true;
    const std::vector<std::string> lines = linesOf(text);
    if (lines.empty()) return false;
    for (const std::string& line : lines) {
        bool found = false;
        for (const std::string& t : texts)
            if (filledFrom(line, t)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

// A failure of (a) for the box, or "".
inline std::string checkBox(const Box& box, int languageIndex, bool atNewOrOpen) {
    if (!language_words::unfilledMarks(box.text).empty())
        return "a box shows an unfilled mark: \"" + box.text + "\"";
    if (isLanguageText(box.text, languageIndex)) return "";
    static const Document none{};
    Where w{none};
    w.atNewOrOpen = atNewOrOpen;
    for (const ExceptionRow& r : exceptionRows())
        if (r.invariant == 'a' && box.text.compare(0, r.subject.size(), r.subject) == 0 &&
            (!r.applies || r.applies(w)))
            return "";
    return std::string(box.exception ? "an exception" : "a box") +
           " tells a text that is no language text: \"" + box.text + "\"";
}

// ---- (b) bound controls ---------------------------------------------------------------------------

inline std::string formatted(const ControlBinding& row, double value, char separator) {
    return ui::formatFixed(value, row.precision, row.decimals, separator);
}

// The failures of (b), each "Window.Control shows X, the document holds Y".
inline std::vector<std::string> checkBound(WalkProgram& p) {
    std::vector<std::string> out;
    const Document& m = p.m();
    const Where w{m};
    for (const BindingTable* table : bindingTables()) {
        ui::Form* window = p.window(table->window);
        if (!window) continue;
        for (const ControlBinding& row : table->rows) {
            ui::Control* c = window->findControl(row.control);
            if (!c || !enabledHere(*c) || !shownOrFolded(*c)) continue;
            const std::string subject = std::string(table->window) + "." + row.control;
            const double value = readBound(row, m);
            std::string shown, expected;
            switch (row.kind) {
            case BindingKind::DecimalEdit:
            case BindingKind::WholeNumberEdit: {
                auto* e = dynamic_cast<ui::Edit*>(c);
                if (!e) continue;
                expected = formatted(row, value, e->ui().decimalSeparator());
                if (e->focused() && e->text() != expected) continue; // text not yet committed
                shown = e->text();
                break;
            }
            case BindingKind::ComboItem: {
                auto* b = dynamic_cast<ui::ComboBox*>(c);
                if (!b) continue;
                expected = std::to_string(static_cast<int>(value) - row.itemOffset);
                shown = std::to_string(b->itemIndex());
                break;
            }
            case BindingKind::CheckBox: {
                auto* x = dynamic_cast<ui::CheckBox*>(c);
                if (!x) continue;
                expected = value != 0 ? "ticked" : "not ticked";
                shown = x->checked() ? "ticked" : "not ticked";
                break;
            }
            case BindingKind::RadioButton: {
                auto* r = dynamic_cast<ui::RadioButton*>(c);
                if (!r) continue;
                expected = value != 0 ? "checked" : "not checked";
                shown = r->checked() ? "checked" : "not checked";
                break;
            }
            }
            if (shown == expected) continue;
            if (exceptionFor('b', subject, w)) continue;
            if (row.index == kSelectedProfile &&
                exceptionFor('b', "per-profile edit under \"Alle Schienen\"", w))
                continue;
            std::string note;
            if (row.control == std::string("CB_Durchmesser")) {
                const ProjectInput& in = m.input;
                const int item = in.choices.boltItem;
                if (item >= 1 && (item < SetMinimumBoltSizeIndex(in, in.profileIndex) ||
                                  item > SetMaximumBoltSizeIndex(in, in.profileIndex)))
                    note = " (the list's size is one the profile does not take)";
            }
            out.push_back(subject + " shows " + shown + ", the document holds " + expected + note);
        }
    }
    // The concrete's designation, shown in place of the class list while the strengths are typed,
    // names the document's strengths (it is stored and printed so).
    if (ui::Form* concrete = p.window("Form03_Beton")) {
        const ui::Control* shown = concrete->findControl("E_Betongute");
        const auto* designation = dynamic_cast<const ui::Edit*>(shown);
        if (designation && shownOrFolded(*designation) && designation->text() != ConcreteDesignation(m.input))
            out.push_back("Form03_Beton.E_Betongute shows " + designation->text() + ", the document holds " +
                          ConcreteDesignation(m.input));
    }
    return out;
}

// ---- (c) placeholders -------------------------------------------------------------------------------

inline std::vector<std::string> checkPlaceholders(WalkProgram& p) {
    std::vector<std::string> out;
    for (ui::Form* window : p.app->windows())
        for (ui::Control* c : window->controls()) {
            auto* b = dynamic_cast<ui::ComboBox*>(c);
            if (!b || b->itemIndex() < 0 || b->itemIndex() >= b->itemCount()) continue;
            const std::string& item = b->items()[static_cast<size_t>(b->itemIndex())];
            const bool profileList = c->name() == "CB_Schienenprofil";
            if ((profileList && !IsProfileItem(item)) || item.find("xx/xx") != std::string::npos)
                out.push_back(window->name() + "." + c->name() + " selects the placeholder \"" + item + "\"");
        }
    return out;
}

// ---- (c2) what a Calculate leaves printable -----------------------------------------------------

inline bool reportsEnabled(WalkProgram& p) {
    return p.main().get<ui::MenuItem>("Kurzform").enabled() ||
           p.main().get<ui::MenuItem>("Langform").enabled();
}

// The errors the input checks list for the design as it was taken: its profile alone (not "Alle
// Schienen"), its bolt size as the chosen one (not "auto") and its bolt length.
inline std::vector<std::string> errorsOfTheDesignTaken(const Document& m) {
    Document taken = m;
    ProjectInput& in = taken.input;
    if (in.choices.profileItem == 0) in.choices.profileItem = 1; // one profile: the one in use
    in.choices.boltItem = in.boltSizePerProfile.at(static_cast<size_t>(ProfileSlot(in.profileIndex)));
    in.choices.boltItemChosen = -1;
    std::vector<std::string> out;
    for (const InputFinding& f : Check(taken).findings)
        if (f.severity == FindingSeverity::Error) out.emplace_back(InputMessageTextId(f.message));
    return out;
}

// Whether a box of the step is the refusal of Calculate ("remove the errors shown").
inline bool calculateRefused(WalkProgram& p, const std::vector<Box>& boxes) {
    const std::string refusal = p.app->texts().text(kMainWindow, "msgRemoveErrors");
    return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) { return b.text == refusal; });
}

// The failures of (c2) after a Calculate: designed (the results window came) or refused (its box
// came); a click that calculated nothing (the results fold closed) is neither.
inline std::vector<std::string> checkCalculation(WalkProgram& p, bool designed, bool refused) {
    std::vector<std::string> out;
    if (designed && reportsEnabled(p)) {
        const Document& m = p.m();
        for (const std::string& error : errorsOfTheDesignTaken(m))
            out.push_back(error + ": the reports are enabled while the checks of the design taken (profile " +
                          std::to_string(m.input.profileIndex) + ", bolt size " +
                          std::to_string(m.input.boltSizePerProfile.at(
                              static_cast<size_t>(ProfileSlot(m.input.profileIndex)))) +
                          ", length " + std::to_string(m.input.boltLength) + ") list " + error);
    }
    if (refused && !designed) {
        if (reportsEnabled(p)) out.push_back("refused: a refused Calculate leaves the reports enabled");
        if (p.m().design.results.hasValidResults != 0)
            out.push_back("refused: a refused Calculate leaves the results valid");
    }
    return out;
}

// ---- (e) what the input windows show --------------------------------------------------------------

// The windows whose controls a position's store and load concern.
inline bool inputWindow(const std::string& name) {
    static const char* names[] = {"Form02_SchieneSchraube",
                                  "Form03_Beton",
                                  "Form04_Bewehrung",
                                  "Form05_Zulagebewehrung",
                                  "Form06_Randbewehrung",
                                  "Form07_Belastung",
                                  "Form09_1_Konsolenabmessungen",
                                  "Form09_2_Konsolenabmessungen",
                                  "Form09_3_Konsolenabmessungen",
                                  "Form10_1_KonsolenBelastung",
                                  "Form10_2_KonsolenBelastung",
                                  "Form10_3_KonsolenBelastung"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Every input control's state, by "Window.Control".
using ControlStates = std::map<std::string, std::string>;

// Whether the position uses a window's input: a bracket's windows only with that bracket, the loads
// window only without a bracket (a bracket's bolts are its loads, its grid hidden).
inline bool windowInUse(const std::string& name, int bracketVariant) {
    for (int v = 1; v <= 3; ++v)
        if (name == "Form09_" + std::to_string(v) + "_Konsolenabmessungen" ||
            name == "Form10_" + std::to_string(v) + "_KonsolenBelastung")
            return bracketVariant == v;
    if (name == "Form07_Belastung") return bracketVariant == 0;
    return true;
}

inline ControlStates controlStates(WalkProgram& p) {
    ControlStates s;
    for (ui::Form* window : p.app->windows()) {
        if (!inputWindow(window->name()) || !windowInUse(window->name(), p.m().input.bracketVariant))
            continue;
        for (ui::Control* c : window->controls()) {
            std::string state;
            if (auto* e = dynamic_cast<ui::Edit*>(c)) {
                if (e->name() == "E_FocusAus") continue;
                state = "text \"" + e->text() + "\"";
            } else if (auto* b = dynamic_cast<ui::ComboBox*>(c)) {
                const int i = b->itemIndex();
                state = "item " + std::to_string(i) + " \"" +
                        (i >= 0 && i < b->itemCount() ? b->items()[static_cast<size_t>(i)] : std::string()) +
                        "\"";
            } else if (auto* x = dynamic_cast<ui::CheckBox*>(c)) {
                state = x->checked() ? "ticked" : "not ticked";
            } else if (auto* r = dynamic_cast<ui::RadioButton*>(c)) {
                state = r->checked() ? "checked" : "not checked";
            } else if (auto* g = dynamic_cast<ui::StringGrid*>(c)) {
                for (int row = 1; row < g->rowCount(); ++row)
                    for (int col = 0; col < g->colCount(); ++col)
                        if (g->colVisible(col)) state += g->cell(col, row) + "|";
            } else {
                continue;
            }
            s[window->name() + "." + c->name()] =
                state + (enabledHere(*c) ? "" : " (disabled)") + (shownOrFolded(*c) ? "" : " (hidden)");
        }
    }
    return s;
}

// ---- (d) a calculation's outcome -------------------------------------------------------------------

// The texts of a report document, one a line, in the order the pages, bands and objects hold them.
inline std::string reportTexts(const printdoc::PrintDocument& d) {
    std::string out;
    auto add = [&out](const std::vector<printdoc::ReportObject>& objects) {
        for (const printdoc::ReportObject& o : objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o); t && !t->text.empty())
                out += t->text + "\n";
    };
    for (int i = 0; i < d.pageCount(); ++i) {
        const printdoc::Page& page = d.page(i);
        for (const auto& band : page.bands)
            add(band->objects);
        add(page.objects);
    }
    return out;
}

inline void treeRows(const ui::TreeView& tree, const ui::TreeNode& node, int depth,
                     std::vector<std::string>& out) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    for (int col = 0; col < 3; ++col)
        line += tree.cellText(node, col) + " | ";
    const ui::Color colour = tree.cellColor(node, 1);
    line += colour == kResultRed ? "red" : colour == kResultGreen ? "green" : "";
    out.push_back(line);
    for (const auto& child : node.children)
        treeRows(tree, *child, depth + 1, out);
}

// The input, member by member ("name" or "name[i]", "name[p][j]"); per-profile members under
// "name[p]".
struct MemberList {
    std::map<std::string, std::string> values;
    template <class T> void add(const std::string& name, const T& v) {
        if constexpr (std::is_arithmetic_v<T>) {
            std::ostringstream o;
            o.precision(9);
            o << +v;
            values[name] = o.str();
        } else {
            for (size_t i = 0; i < v.size(); ++i)
                add(name + "[" + std::to_string(i) + "]", v[i]);
        }
    }
};

inline std::map<std::string, std::string> inputMembers(const ProjectInput& in) {
    MemberList l;
#define WALK_MEMBER(x) l.add(#x, in.x)
    WALK_MEMBER(designRule);
    WALK_MEMBER(userHefEnabled);
    WALK_MEMBER(userHefPerProfile);
    WALK_MEMBER(plusChannelEnabled);
    WALK_MEMBER(z4122ChannelEnabled);
    WALK_MEMBER(doubleSerratedBolts);
    WALK_MEMBER(calculationOption);
    WALK_MEMBER(allowedUtilisation);
    WALK_MEMBER(maxKcrVEnabled);
    WALK_MEMBER(edgeC11MinOverrideEnabled);
    WALK_MEMBER(edgeC12MinOverrideEnabled);
    WALK_MEMBER(edgeC21MinOverrideEnabled);
    WALK_MEMBER(edgeC22MinOverrideEnabled);
    WALK_MEMBER(userConcreteStrengthEnabled);
    WALK_MEMBER(fatigueEnabled);
    WALK_MEMBER(fireDesignEnabled);
    WALK_MEMBER(displacementRangeEnabled);
    WALK_MEMBER(choices.profileItem);
    WALK_MEMBER(choices.profileOffered);
    WALK_MEMBER(choices.materialItem);
    WALK_MEMBER(choices.boltItem);
    WALK_MEMBER(choices.boltItemChosen);
    WALK_MEMBER(choices.tensionStirrupFormItem);
    WALK_MEMBER(choices.shearStirrupFormItem);
    WALK_MEMBER(choices.edgeReinforcementItem);
    WALK_MEMBER(choices.loadTypeArrangement);
    WALK_MEMBER(choices.edgeC11Ticked);
    WALK_MEMBER(choices.edgeC12Ticked);
    WALK_MEMBER(choices.edgeC21Ticked);
    WALK_MEMBER(choices.edgeC22Ticked);
    WALK_MEMBER(choices.tensionReinforcementTicked);
    WALK_MEMBER(choices.plugStirrupsChecked);
    WALK_MEMBER(choices.weldedRebarNrChecked);
    WALK_MEMBER(choices.weldedRebarAChecked);
    WALK_MEMBER(choices.standoffMountingTicked);
    WALK_MEMBER(choices.lengthTypeItem);
    WALK_MEMBER(choices.standardLengthItem);
    WALK_MEMBER(choices.anchorCountTyped);
    WALK_MEMBER(choices.profileListRows);
    WALK_MEMBER(choices.profileListWelded);
    WALK_MEMBER(choices.materialItemCount);
    WALK_MEMBER(choices.loadGridRows);
    WALK_MEMBER(choices.concreteNormalChecked);
    WALK_MEMBER(choices.concreteLightweightChecked);
    WALK_MEMBER(choices.concreteDensityItem);
    WALK_MEMBER(choices.concreteDensityEnabled);
    WALK_MEMBER(channelMaterial);
    WALK_MEMBER(profileIndex);
    WALK_MEMBER(channelLength);
    WALK_MEMBER(anchorCountPerProfile);
    WALK_MEMBER(boltSizePerProfile);
    WALK_MEMBER(boltGrade);
    WALK_MEMBER(boltLength);
    WALK_MEMBER(standoffDistance);
    WALK_MEMBER(fixtureThickness);
    WALK_MEMBER(restraintFactor);
    WALK_MEMBER(serratedWasherThickness);
    WALK_MEMBER(slottedHoleEnabled);
    WALK_MEMBER(slottedHoleLength);
    WALK_MEMBER(concreteClassIndex);
    WALK_MEMBER(fckCube);
    WALK_MEMBER(fck);
    WALK_MEMBER(isCrackedConcrete);
    WALK_MEMBER(memberThickness);
    WALK_MEMBER(concreteCover);
    WALK_MEMBER(reinforcementType);
    WALK_MEMBER(edgeDistanceC11);
    WALK_MEMBER(edgeDistanceC12);
    WALK_MEMBER(edgeDistanceC21);
    WALK_MEMBER(edgeDistanceC22);
    WALK_MEMBER(edgeC11Present);
    WALK_MEMBER(edgeC12Present);
    WALK_MEMBER(edgeC21Present);
    WALK_MEMBER(edgeC22Present);
    WALK_MEMBER(tensionReinforcementEnabled);
    WALK_MEMBER(tensionStirrupDiameters);
    WALK_MEMBER(tensionStirrupCounts);
    WALK_MEMBER(tensionStirrupForms);
    WALK_MEMBER(tensionLegLengths);
    WALK_MEMBER(edgeReinforcementKind);
    WALK_MEMBER(edgeBarDiameters);
    WALK_MEMBER(edgeStirrupDiameters);
    WALK_MEMBER(edgeStirrupSpacings);
    WALK_MEMBER(shearLegLengths);
    WALK_MEMBER(shearStirrupCounts);
    WALK_MEMBER(shearBarDiameters);
    WALK_MEMBER(shearBarDiameters2);
    WALK_MEMBER(shearStirrupForms);
    WALK_MEMBER(hangerDiameterAutomatic);
    WALK_MEMBER(edgeBarDiameterAutomatic);
    WALK_MEMBER(closedEdgeStirrups);
    WALK_MEMBER(bondCondition);
    WALK_MEMBER(reinforcementYieldStrength);
    WALK_MEMBER(psi1Reinforcement);
    WALK_MEMBER(tensionAnchorageFactor);
    WALK_MEMBER(reinforcementE1);
    WALK_MEMBER(loadArrangement);
    WALK_MEMBER(loadCount);
    WALK_MEMBER(loadSpacing);
    WALK_MEMBER(designLoadsEntered);
    WALK_MEMBER(gammaG);
    WALK_MEMBER(gammaQ);
    WALK_MEMBER(gammaFFat);
    WALK_MEMBER(gridLoadX);
    WALK_MEMBER(loadNEdPerProfile);
    WALK_MEMBER(loadVyEd);
    WALK_MEMBER(loadVxEd);
    WALK_MEMBER(loadNg);
    WALK_MEMBER(loadNq);
    WALK_MEMBER(loadVyg);
    WALK_MEMBER(loadVyq);
    WALK_MEMBER(loadVxg);
    WALK_MEMBER(loadVxq);
    WALK_MEMBER(displacementRangePerProfile);
    WALK_MEMBER(fireResistanceClass);
    WALK_MEMBER(flameDirection);
    WALK_MEMBER(fatigueCycles);
    WALK_MEMBER(fatigueLoadRange);
    WALK_MEMBER(bracketVariant);
    WALK_MEMBER(bracketAr1);
    WALK_MEMBER(bracketAr2);
    WALK_MEMBER(bracketH);
    WALK_MEMBER(bracketB);
    WALK_MEMBER(bracketBp);
    WALK_MEMBER(bracketCp);
    WALK_MEMBER(bracketA);
    WALK_MEMBER(bracketX);
    WALK_MEMBER(bracketAx);
    WALK_MEMBER(bracketAy);
    WALK_MEMBER(bracketAz);
    WALK_MEMBER(bracketBoltCount);
    WALK_MEMBER(bracketBoltSpacing);
    WALK_MEMBER(bracketBoltX);
    WALK_MEMBER(bracketOffsetDx);
    WALK_MEMBER(bracketNd);
    WALK_MEMBER(bracketVyd);
    WALK_MEMBER(bracketVxd);
    WALK_MEMBER(bracketMxd);
    WALK_MEMBER(bracketMyd);
    WALK_MEMBER(bracketMzd);
    WALK_MEMBER(bracketRestraintFactor);
    WALK_MEMBER(compressionPointGiven);
#undef WALK_MEMBER
    return l.values;
}

// Per-profile members (arrays over the profiles 1..10): the slot a member name stands for, or 0.
inline int profileSlotOf(const std::string& member) {
    static const char* perProfile[] = {
        "userHefPerProfile",    "anchorCountPerProfile", "boltSizePerProfile", "tensionStirrupDiameters",
        "tensionStirrupCounts", "tensionStirrupForms",   "tensionLegLengths",  "edgeBarDiameters",
        "edgeStirrupDiameters", "edgeStirrupSpacings",   "shearLegLengths",    "shearStirrupCounts",
        "shearBarDiameters",    "shearBarDiameters2",    "shearStirrupForms",  "loadNEdPerProfile"};
    for (const char* name : perProfile) {
        const size_t n = std::strlen(name);
        if (member.compare(0, n, name) == 0 && member.size() > n && member[n] == '[')
            return std::stoi(member.substr(n + 1));
    }
    return 0;
}

// The load of a per-load member ("loadVyEd[2]" and "loadNEdPerProfile[3][2]": 2), 0 for any other.
inline int loadSlotOf(const std::string& member) {
    static const char* const perLoad[] = {"loadVyEd", "loadVxEd", "loadNg",  "loadNq",   "loadVyg",
                                          "loadVyq",  "loadVxg",  "loadVxq", "gridLoadX"};
    for (const char* name : perLoad) {
        const size_t n = std::strlen(name);
        if (member.compare(0, n, name) == 0 && member.size() > n && member[n] == '[')
            return std::stoi(member.substr(n + 1));
    }
    const std::string perProfile = "loadNEdPerProfile[";
    if (member.compare(0, perProfile.size(), perProfile) == 0) {
        const size_t second = member.find('[', perProfile.size());
        if (second != std::string::npos) return std::stoi(member.substr(second + 1));
    }
    return 0;
}

// The rows of the results tree from the root row whose first column is the first column of `root`
// up to the next root row (none: no such root row).
inline std::vector<std::string> rowsOfProfile(const std::vector<std::string>& rows, const std::string& root) {
    const std::string name = root.substr(0, root.find(" | "));
    std::vector<std::string> out;
    for (const std::string& row : rows) {
        const bool isRoot = !row.empty() && row[0] != ' ';
        if (isRoot && !out.empty()) break;
        if ((isRoot && row.substr(0, row.find(" | ")) == name) || !out.empty()) out.push_back(row);
    }
    return out;
}

// The first line where two texts part, with both versions.
inline std::string firstDifferentLine(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string u, v;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(x, u)),
                   moreToo = static_cast<bool>(std::getline(y, v));
        if (!more && !moreToo) return "";
        if (!more) u = "(end)";
        if (!moreToo) v = "(end)";
        if (u != v || !more || !moreToo)
            return "line " + std::to_string(line) + ": running \"" + u + "\", fresh \"" + v + "\"";
    }
}

// A report's texts without the lines that name the day, the time or the project file, which a
// report printed later from another file gives otherwise.
inline std::string withoutDateTimeAndFile(const std::string& text) {
    static const std::regex dated(R"(\d{1,2}[./]\d{1,2}[./]\d{2,4}|\d{4}-\d{2}-\d{2}|\d{1,2}:\d{2}|\.qor)");
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line))
        if (!std::regex_search(line, dated)) out += line + "\n";
    return out;
}

// Whether a member is a characteristic part of a load ("loadNg[2]").
inline bool characteristicPartOf(const std::string& member) {
    for (const char* name : {"loadNg[", "loadNq[", "loadVyg[", "loadVyq[", "loadVxg[", "loadVxq["})
        if (member.rfind(name, 0) == 0) return true;
    return false;
}

// The differences of (d) between the running program's calculation and the fresh program's.
inline std::vector<std::string> compareCalculated(const Calculated& before, const Calculated& after,
                                                  const Document& stored, const Document& fresh) {
    std::vector<std::string> out;
    Where w{stored, &fresh};
    w.running = &before;
    w.freshCalculation = &after;
    auto listed = [](const std::vector<std::string>& messages) {
        std::string text;
        for (const std::string& m : messages)
            text += "[" + m + "]";
        return text;
    };
    if (before.shown != after.shown) {
        if (exceptionFor('d', "the running program designed, the fresh program refused", w)) return out;
        out.push_back(std::string("the running program ") + (before.shown ? "designed" : "refused") +
                      ", the fresh program " + (after.shown ? "designed" : "refused") + ": " +
                      listed(before.shown ? after.messages : before.messages));
        return out;
    }
    if (!before.shown) {
        if (before.messages != after.messages && !exceptionFor('d', "the refusal's messages", w)) {
            out.push_back("the refusal's messages differ: running " + listed(before.messages) + ", fresh " +
                          listed(after.messages));
        }
    } else {
        // Under "Alle Schienen" the stored position designs the profile in use alone: the running
        // program's row of that profile (with the rows under it) is compared.
        std::vector<std::string> a = before.rows, b = after.rows;
        if (allChannels(stored) && a != b) a = rowsOfProfile(before.rows, b.empty() ? "" : b.front());
        if (a != b) {
            size_t i = 0;
            while (i < a.size() && i < b.size() && a[i] == b[i])
                ++i;
            out.push_back("results row " + std::to_string(i) + ": running \"" + (i < a.size() ? a[i] : "") +
                          "\", fresh \"" + (i < b.size() ? b[i] : "") + "\"");
        }
    }
    // a design names no profile the list does not offer, in its results or in its report
    for (const std::string* text : {&before.shortReport, &after.shortReport})
        if (text->find("xx/xx") != std::string::npos)
            out.push_back(std::string("the short report names a placeholder profile in the ") +
                          (text == &before.shortReport ? "running" : "fresh") + " program");
    for (const std::vector<std::string>* rows : {&before.rows, &after.rows})
        for (const std::string& row : *rows)
            if (row.find("xx/xx") != std::string::npos)
                out.push_back("results row \"" + row + "\" names a placeholder profile");
    if (before.shortReport != after.shortReport) {
        if (before.shortReport.empty() || after.shortReport.empty())
            out.push_back(std::string("the short report: printable in the ") +
                          (before.shortReport.empty() ? "fresh" : "running") + " program only");
        else
            out.push_back("the short report: " + firstDifferentLine(before.shortReport, after.shortReport));
    }
    if (before.valuesInForce != after.valuesInForce) out.push_back("the values in force differ");
    for (const auto& [name, value] : before.members) {
        const auto it = after.members.find(name);
        if (it == after.members.end() || it->second == value) continue;
        w.runningValue = value;
        w.freshValue = it->second;
        if (exceptionFor('d', name, w)) continue;
        const int load = loadSlotOf(name);
        if (load > stored.input.loadCount && load > fresh.input.loadCount &&
            exceptionFor('d', "per-load member beyond the loads in force", w))
            continue;
        if (characteristicPartOf(name) && load > stored.input.choices.loadGridRows &&
            exceptionFor('d', "characteristic part of a load beyond the grid's rows", w))
            continue;
        if (name.rfind("gridLoadX[", 0) == 0 && load > stored.input.choices.loadGridRows &&
            exceptionFor('d', "grid position of a load beyond the grid's rows", w))
            continue;
        if (name.rfind("gridLoadX[", 0) == 0 && stored.input.choices.loadGridRows > 1 &&
            exceptionFor('d', "grid position of a load in a trimmed grid", w))
            continue;
        if (characteristicPartOf(name) && stored.input.choices.loadGridRows > 1 &&
            exceptionFor('d', "characteristic part of a load in a trimmed grid", w))
            continue;
        const int slot = profileSlotOf(name);
        if (slot != 0 && slot != stored.input.profileIndex &&
            exceptionFor('d', "per-profile member of another profile", w))
            continue;
        out.push_back("member " + name + ": running " + value + ", fresh " + it->second);
    }
    return out;
}

} // namespace walk
