// A random walk of user steps over the program, checking after every step that the windows show
// what the document holds (see WalkChecks.h). Seeds and the number of steps come from the command
// line (--seeds=1,2,3 or 1-50, --steps=200) or the environment (WALK_SEEDS, WALK_STEPS).
//   --trace=FILE        the steps of a failing run, one a line
//   --replay=FILE       runs such a file's steps instead of a seed's
//   --reopen-every=N    also a round trip through a fresh program every N steps
//   --collect           every failure told once (by its signature) and the walk goes on
//   --stop-at=SIGNATURE with --collect: the walk ends at the first failure whose signature starts so
//   --no-paste          no text is pasted into edits past their key filters (the walk pastes
//                       by default)
//   --verbose           every step and every box on the error stream
// A failure prints "WALK FAILURE", its seed number, the step and its signature ("WALK SIGNATURE
// <invariant>|<subject>"), which scripts/random-walk.py uses to shorten the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "WalkChecks.h"
#include "WalkProgram.h"
#include "WalkSteps.h"
#include "app/AppStorage.h"
#include "model/WindowNames.h"
#include "report/ReportWindow.h"
#include "storage/Form_01_Projektverwaltung.h"
#include "storage/ProjectDatabase.h"
#include "storage/ProjectFiles.h"

namespace walk {
namespace {

// The walk's settings, with the values a run without arguments has: seed 1 and 200 steps. main()
// fills them before the tests start and nothing changes them afterwards, which draw() relies on,
// because its weight table reads `paste` just once.
struct Options {
    std::vector<uint64_t> seeds{1};
    int steps = 200;
    int reopenEvery = 0; // 0: only where the walk draws a Reopen step
    std::string trace;
    std::string replay;
    bool verbose = false;
    bool paste = true;    // the walk also pastes texts into edits (--no-paste: it does not)
    bool collect = false; // every failure told once (by its signature) and the walk goes on
    std::string stopAt;   // while collecting: the walk ends at a failure whose signature starts so
};

// One instance shared by main() and the walk. It is built at the first call, so it does not depend
// on the order in which static objects are initialized.
Options& options() {
    static Options o;
    return o;
}

// Reads a comma-separated list of numbers and inclusive ranges: "1-3,7" gives 1, 2, 3, 7. Empty
// items are skipped, duplicates are kept and walked again, and a range whose end lies below its
// start gives nothing. Text that is not a number makes std::stoull throw.
std::vector<uint64_t> parseSeeds(const std::string& s) {
    std::vector<uint64_t> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ',')) {
        const size_t dash = item.find('-');
        if (dash != std::string::npos && dash > 0) {
            const uint64_t a = std::stoull(item.substr(0, dash)), b = std::stoull(item.substr(dash + 1));
            for (uint64_t x = a; x <= b; ++x)
                out.push_back(x);
        } else if (!item.empty()) {
            out.push_back(std::stoull(item));
        }
    }
    return out;
}

// ---- The walk ---------------------------------------------------------------------------------

struct Answerable {
    ui::MessageButton bit;
    const char* name;
    ui::ModalResult result;
};
// The order matters twice: answerBox() offers the buttons in this order, and answer() falls back
// to the first one offered. A Yes/No/Cancel box without a usable recorded answer is therefore
// answered Yes. The names are also what a trace holds, so renaming one changes how older traces
// replay.
constexpr Answerable kButtons[] = {
    {ui::mbOk, "OK", ui::ModalResult::Ok},
    {ui::mbYes, "Yes", ui::ModalResult::Yes},
    {ui::mbNo, "No", ui::ModalResult::No},
    {ui::mbCancel, "Cancel", ui::ModalResult::Cancel},
    {ui::mbRetry, "Retry", ui::ModalResult::Retry},
    {ui::mbAbort, "Abort", ui::ModalResult::Abort},
    {ui::mbIgnore, "Ignore", ui::ModalResult::Ignore},
};

// The walk run as a user who may not write a read-only file (root may write any), while it lives:
// the real and effective ids those of the unprivileged user, root's kept as the saved ones to come
// back to.
struct AnotherUser {
    // True once both the group and the user were changed. The destructor goes by it, so for a
    // process that was not root nothing is changed and nothing is restored.
    bool dropped = false;
    AnotherUser() {
        if (::geteuid() != 0) return;
        // The group goes first: once the user id is dropped, the process no longer has the right
        // to set its group ids freely. The third argument keeps 0 as the saved id, without which
        // the destructor could not return to root.
        dropped = ::setresgid(65534, 65534, 0) == 0 && ::setresuid(65534, 65534, 0) == 0;
    }
    ~AnotherUser() {
        if (!dropped) return;
        // The user id comes back first, so the group is again changed with root's rights. If
        // either call fails the process aborts, since all later steps and the cleanup would
        // otherwise run under the wrong ids.
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0) std::abort();
    }
    // A copy's destructor would give root back while the first object still stands for the dropped
    // rights.
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;
};

// Owns the running program, the folder it works in and the record of the steps. run() draws or
// replays a step, do_() performs it on the controls, the answer functions reply to what the
// program asks meanwhile, and check() judges the outcome. One random generator feeds all draws, so
// the same seed and options repeat a walk as long as the order of the draws stays the same.
class Walker {
public:
    // The folder is emptied first, so that leftovers of an earlier run with the same name cannot
    // enter the walk. "Projects" must exist before the first file dialog: answerFile() lists it
    // for Open and places saved files in it.
    Walker(uint64_t seed, fs::path folder) : seed_(seed), rng_(seed), folder_(std::move(folder)) {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Projects");
        start({});
    }
    ~Walker() {
        wire(nullptr);
        // The program is ended here and not left to the members' own destruction. Its host's
        // handlers call back into this object, and members declared after p_ would be gone by
        // then. It must also have ended before its folder is removed.
        p_.reset();
        fs::remove_all(folder_);
    }

    // Runs `count` steps drawn from its random seed (replay empty) or the replayed steps; false at the first
    // failure (failure(), failedStep()). The steps done are in steps().
    bool run(int count, const std::vector<Step>& replay) {
        // An empty replay means a drawn walk, so a caller with a replay file has to make sure that
        // it holds steps.
        const bool replaying = !replay.empty();
        const int n = replaying ? static_cast<int>(replay.size()) : count;
        for (int i = 0; i < n; ++i) {
            Step step = replaying ? replay[static_cast<size_t>(i)] : draw();
            // The recorded answers are moved aside before the step's own list is cleared. The list
            // is then filled anew with the answers really given, so that the steps kept in steps_
            // match what happened in this run, even where a recorded answer was not on offer.
            if (replaying) recorded_ = step.answers;
            step.answers.clear();
            generating_ = !replaying;
            current_ = &step;
            nextAnswer_ = 0;
            resultsShown_ = false;
            // Taken before the step, so that noteStored() can tell an Open or New that changed the
            // project file from one that was cancelled.
            liveFileBefore_ = p_->app->projectStorage().data().liveDatabaseFile;
            // as the platform runs every handler of a user's action: an exception is told in a box
            ui::runGuarded(p_->host, [&] { do_(step); });
            // `step` lives for one turn of the loop, so the pointer must not outlast the step.
            // Without it, answer() still replies but records nothing.
            current_ = nullptr;
            lastKind_ = step.kind;
            noteStored(step);
            calculation_ = step.kind == Kind::Calculate || step.kind == Kind::HeaderCalc;
            // The flags are derived here because the verbose output below resets resultsShown_ and
            // check() empties the boxes, from which calculateRefused() tells a refusal.
            designed_ = resultsShown_;
            refused_ = calculation_ && calculateRefused(*p_, p_->host.boxes);
            steps_.push_back(step);
            if (options().verbose) {
                std::cerr << i + 1 << " " << toLine(step) << "\n";
                for (const Box& box : p_->host.boxes)
                    std::cerr << "    box: " << box.text << "\n";
                if ((step.kind == Kind::Calculate || step.kind == Kind::HeaderCalc) && resultsShown_)
                    for (size_t r = 0; r < resultRows_.size() && r < 3; ++r)
                        std::cerr << "    results: " << resultRows_[r] << "\n";
                for (const std::string& m : p_->main().get<ui::ListBox>("LB_Feler_Meldungen").items())
                    std::cerr << "    message: " << m << "\n";
                std::cerr << "    reports " << (reportsEnabled(*p_) ? "enabled" : "disabled") << ", results "
                          << (p_->m().design.results.hasValidResults ? "valid" : "not valid") << "\n";
                resultsShown_ = false;
            }
            const int every = options().reopenEvery;
            // The extra round trip runs only when the step itself passed and the walk is drawn. A
            // replay does not add any, because reopenCheck() enters each one in the record as a
            // step of its own. With N = 10 they follow steps 10, 20, 30.
            if (!check() || (every > 0 && (i + 1) % every == 0 && !replaying && !reopenCheck())) {
                failedStep_ = i + 1;
                if (!options().collect) return false;
                if (!options().stopAt.empty() &&
                    signature_.compare(0, options().stopAt.size(), options().stopAt) == 0)
                    return false;
                // insert() tells whether the signature is new, so a failure that persists over
                // many steps is printed once per walk. The walk then goes on in the same program,
                // with whatever state the failure left.
                if (found_.insert(signature_).second)
                    std::cout << "WALK FOUND seed " << seed_ << " step " << failedStep_ << " " << signature_
                              << ": " << failure_ << "\n";
            }
        }
        return true;
    }
    const std::string& failure() const { return failure_; }
    const std::string& signature() const { return signature_; }
    int failedStep() const { return failedStep_; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    uint64_t seed_;
    std::mt19937_64 rng_;
    fs::path folder_;
    std::unique_ptr<WalkProgram> p_;
    std::vector<Step> steps_;
    // The step being done, or null between steps. answer() appends to it, and answerModal() reads
    // from it which row, name or control the step asks for.
    Step* current_ = nullptr;
    std::vector<std::string> recorded_; // the answers of the step being replayed
    // The index in recorded_ of the next answer a replay gives; run() sets it to 0 for each step.
    size_t nextAnswer_ = 0;
    bool generating_ = true;
    std::string failure_, signature_;
    int failedStep_ = 0;
    std::set<std::string> found_;
    // Numbers the save files w1.qor, w2.qor and so on. It advances with each save dialog, even one
    // that is cancelled, and reopen() predicts the next name from it.
    int fileCounter_ = 0;
    int positionCounter_ = 0;
    // what the last results window showed
    std::vector<std::string> resultRows_;
    // Set when the results window comes up, which is how the walk knows that a calculation
    // designed something. It has to be reset before each calculation, or an earlier window would
    // count for the new one.
    bool resultsShown_ = false;
    std::vector<std::string> forcedAnswers_; // answers a compound step gives itself, front first
    // True while the program is being closed by the walk; answerBox() then leaves Cancel out,
    // which could keep the program open.
    bool exiting_ = false;
    // the step was a Calculate; it designed (the results window came) or was refused (its box came)
    bool calculation_ = false, designed_ = false, refused_ = false;
    Kind lastKind_ = Kind::Choose;      // the step last done
    std::string* reportText_ = nullptr; // where the report window's texts go while the walk reads them

    // A number from 0 to n - 1. For n of 0 or less it returns 0 and takes nothing from the
    // generator. The standard fixes the sequence of mt19937_64 but not that of its distributions,
    // so the plain remainder keeps a seed's walk the same across standard libraries. An added or
    // removed call shifts all later draws.
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    // pick(100) gives 0 to 99, so 25 is true for 0 to 24; 0 is never true and 100 always is.
    bool chance(int percent) { return pick(100) < percent; }
    // The list must not be empty: pick(0) returns 0, and there would be no element 0 to return.
    template <class T> const T& oneOf(const std::vector<T>& v) {
        return v[static_cast<size_t>(pick(static_cast<int>(v.size())))];
    }

    // Ends the running program and starts another in the same folder. References into the old
    // program, such as its windows or its document, are invalid afterwards.
    void start(std::vector<std::string> commandLine) {
        wire(nullptr);
        // Reset before the new program is made: a plain assignment would build the second one
        // while the first still runs, and both would work on the same folder.
        p_.reset();
        p_ = std::make_unique<WalkProgram>(folder_, std::move(commandLine));
        // The handlers are set after the constructor has already started the program and opened
        // its files. Boxes that come up during the start are therefore answered by the scripted
        // host, but they are still recorded in host.boxes, where openedWithoutBox() finds them.
        wire(p_.get());
    }

    void wire(WalkProgram* p) {
        if (!p) return;
        WalkHost& h = p->host;
        // The handlers hold a plain pointer to this object, so the walker must stay in place and
        // outlive the program.
        h.onBox = [this](const Box& box) { return answerBox(box); };
        h.onFile = [this](bool save) { return answerFile(save); };
        h.onModal = [this](ui::Form& form) { return answerModal(form); };
    }

    // ---- answers -----------------------------------------------------------------------------------

    std::string answer(const std::vector<std::string>& offered) {
        std::string a;
        if (!forcedAnswers_.empty()) {
            a = forcedAnswers_.front();
            forcedAnswers_.erase(forcedAnswers_.begin());
            // A forced answer is used up even when the program asks something else than expected.
            if (std::find(offered.begin(), offered.end(), a) == offered.end()) a = offered.front();
            // the recorded run holds this answer too: a replay's later answers stay in their places
            if (!generating_ && nextAnswer_ < recorded_.size()) ++nextAnswer_;
        } else if (generating_) {
            a = oneOf(offered);
        } else {
            // A step of a shortened run may meet more questions than were recorded, or different
            // ones. It then takes the first answer on offer and draws nothing, so a replay gives
            // the same answers each time.
            if (nextAnswer_ < recorded_.size()) a = recorded_[nextAnswer_++];
            if (std::find(offered.begin(), offered.end(), a) == offered.end()) a = offered.front();
        }
        if (current_) current_->answers.push_back(a);
        return a;
    }

    ui::ModalResult answerBox(const Box& box) {
        // Offering only the buttons the box has keeps the walk to replies a user could give. A
        // plain or unknown set of buttons ends as "OK".
        std::vector<std::string> offered;
        for (const Answerable& b : kButtons)
            if ((box.buttons & b.bit) && !(exiting_ && b.bit == ui::mbCancel)) offered.push_back(b.name);
        if (offered.empty()) offered.push_back("OK");
        const std::string a = answer(offered);
        for (const Answerable& b : kButtons)
            if (a == b.name) return b.result;
        return ui::ModalResult::Ok;
    }

    std::optional<std::string> answerFile(bool save) {
        std::vector<std::string> offered;
        if (save) {
            // The elements of a braced list are evaluated from left to right, so the first raises
            // the counter and the other two repeat the same name. Three entries for the file
            // against one for "nofile" make a cancelled save one in four. If a replay offers
            // w3.qor where w5.qor was recorded, the fallback takes w3.qor.
            offered = {"file:w" + std::to_string(++fileCounter_) + ".qor",
                       "file:w" + std::to_string(fileCounter_) + ".qor",
                       "file:w" + std::to_string(fileCounter_) + ".qor", "nofile"};
        } else {
            for (const auto& e : fs::directory_iterator(folder_ / "Projects"))
                if (e.path().extension() == ".qor") offered.push_back("file:" + e.path().filename().string());
            // A directory is listed in no fixed order, so without sorting the same seed could open
            // different files. "nofile" is added after the sort; in an empty folder it is the only
            // answer, and the dialog is cancelled.
            std::sort(offered.begin(), offered.end());
            offered.push_back("nofile");
        }
        std::string a = answer(offered);
        if (a == "nofile" || a.compare(0, 5, "file:") != 0) return std::nullopt;
        return (folder_ / "Projects" / a.substr(5)).string();
    }

    // Acts in the modal window as the step asks and closes it through its own button. Returning
    // None lets WalkHost::showModal() take the result that the button gave the form, or Cancel if
    // it gave none.
    ui::ModalResult answerModal(ui::Form& form) {
        const std::string name = form.name();
        // While reportText_ is set, the report window is read and closed at once. This is how
        // shortReport() and capacityTable() get their text from an ordinary click.
        if (name == windows::kReport.name && reportText_) {
            *reportText_ = reportTexts(static_cast<TForm_FR&>(form).document());
            return ui::ModalResult::None;
        }
        if (name == "FormErgebnis") {
            auto& w = static_cast<TFormErgebnis&>(form);
            ui::TreeView& tree = w.get<ui::TreeView>("VST");
            // The row comes from the step itself. The calculations of a round trip run under a
            // Reopen step, so they get -1 and leave the selection as the program made it.
            const int row =
                current_ && (current_->kind == Kind::Calculate || current_->kind == Kind::HeaderCalc)
                    ? current_->a
                    : -1;
            // The number of result rows is not known when the step is drawn, so it wraps: 7 with
            // three rows picks row 1.
            if (row >= 0 && !tree.roots().empty())
                tree.clickCell(*tree.roots()[static_cast<size_t>(row) % tree.roots().size()], 0);
            resultsShown_ = true;
            resultRows_.clear();
            // The rows are read after the pick and before Weiter, while the window is still open.
            for (const auto& root : tree.roots())
                treeRows(tree, *root, 0, resultRows_);
            w.get<ui::Button>("BitBtn_Weiter").click();
            return ui::ModalResult::None;
        }
        if (name == "Form01_PositionHinzufugen") {
            std::string text = current_ && current_->kind == Kind::AddPosition ? current_->text : "";
            // A Q name appears when the dialog opens without a name from the step. It shares the
            // counter with the P names of draw(), so the numbers do not repeat.
            if (text.empty()) text = "Q" + std::to_string(++positionCounter_);
            form.get<ui::Edit>("E_PosNames").setText(text);
            form.get<ui::Button>("BitBtn_PosHin_OK").click();
            return ui::ModalResult::None;
        }
        if (name == "Form01_PositionEntfernen") {
            form.get<ui::Button>("BitBtn_PosEnt_OK").click();
            return ui::ModalResult::None;
        }
        if (name == "FormOptions") {
            if (current_ && current_->kind == Kind::Options) {
                ui::Control* c = form.findControl(current_->control);
                if (c && usable(*c)) {
                    if (auto* e = dynamic_cast<ui::Edit*>(c)) {
                        e->setFocus();
                        e->click();
                        e->selectAll();
                        e->typeText(current_->text);
                        // Moving the focus to the close button leaves the edit first, as a user's
                        // click on that button would; the click below alone does not move the
                        // focus.
                        form.get<ui::Button>("BitBtn_Close").setFocus();
                    } else {
                        c->setFocus();
                        c->click();
                    }
                }
            }
            form.get<ui::Button>("BitBtn_Close").click();
            return ui::ModalResult::None;
        }
        if (current_) current_->answers.push_back("closed " + name);
        return ui::ModalResult::Cancel;
    }

    // ---- the user's places -----------------------------------------------------------------------------

    static bool usable(const ui::Control& c) { return shownOrFolded(c) && enabledHere(c); }

    // The fold that holds the control opened, as the user opens it to reach the control.
    static void reach(ui::Control& c) {
        // Goes up through the parents to the nearest fold and opens that one only if it is closed.
        // A control outside any fold is left alone.
        for (ui::Control* x = c.parent(); x; x = x->parent())
            if (auto* fold = dynamic_cast<ui::CategoryPanel*>(x)) {
                if (fold->collapsed()) fold->expand();
                return;
            }
    }

    // All controls of one kind that the walk may use now, each with its window. E_FocusAus is left
    // out because leave() uses it to take the focus away from an edit. Nameless controls are left
    // out because a step names its control, and a replay could not find them again.
    template <class T> std::vector<std::pair<ui::Form*, T*>> controlsOf() {
        std::vector<std::pair<ui::Form*, T*>> out;
        for (ui::Form* w : p_->app->windows()) {
            if (!inputWindow(w->name())) continue;
            for (ui::Control* c : w->controls())
                if (auto* t = dynamic_cast<T*>(c);
                    t && usable(*c) && c->name() != "E_FocusAus" && !c->name().empty())
                    out.emplace_back(w, t);
        }
        return out;
    }

    // How often the walk picks a control among its kind: the lists that decide the profile, the bolt
    // and the material more often than the others.
    static int weightOf(const std::string& control) {
        if (control == "CB_Schienenprofil") return 8;
        if (control == "CB_Durchmesser" || control == "CB_Material" || control == "CB_RandBewehrung")
            return 4;
        if (control == "ChB_VerschibDef" || control == "ChB_VIRN_Z4122" || control == "E_VerschibDef")
            return 4;
        return 1;
    }

    // Draws one entry in proportion to its weight. With weights 8, 1, 1 the total is 10: a draw of
    // 0 to 7 takes the first, 8 the second and 9 the third. The list must not be empty. As each
    // weight is at least 1, the loop finds an entry before it ends.
    template <class T> std::pair<ui::Form*, T*> weighted(const std::vector<std::pair<ui::Form*, T*>>& v) {
        int total = 0;
        for (const auto& [w, c] : v)
            total += weightOf(c->name());
        int at = pick(total);
        for (const auto& item : v) {
            at -= weightOf(item.second->name());
            if (at < 0) return item;
        }
        return v.back();
    }

    // Text for an edit: 15 in 100 are no proper numbers or extreme, 20 in 100 aim at or beyond the
    // limits, and the rest are meant to be plausible. Limits are taken from the window's binding
    // table where it has a row for the edit, unless hasRuleLimits() is true for that row.
    std::string typedValue(ui::Form& w, ui::Edit& e) {
        const BindingTable* table = bindingTableOf(w.name());
        const ControlBinding* row = table ? table->find(e.name()) : nullptr;
        const int kind = pick(100);
        if (kind < 15) {
            static const std::vector<std::string> bad = {"abc", "", " ", "1,2,3", "12a", "-", ",", "1e99"};
            return oneOf(bad);
        }
        if (kind < 35) {
            static const std::vector<std::string> out = {"-5", "0", "99999", "100000", "-0.5", "0.1"};
            // Just above the upper limit: for 300 the text is a number from 301 to 400. An
            // infinite limit has nothing above it, so those edits get the fixed texts below.
            if (row && std::isfinite(row->upper) && !hasRuleLimits(*row) && chance(50))
                return std::to_string(static_cast<long long>(row->upper) + 1 + pick(100));
            return oneOf(out);
        }
        if (row && !hasRuleLimits(*row) && std::isfinite(row->lower) && std::isfinite(row->upper) &&
            row->upper > row->lower) {
            // pick(1001) gives 0 to 1000, so both limits can come up exactly: for 10 to 60, a draw
            // of 500 gives 35. The text has the row's own precision and decimals, and three in ten
            // use a comma as the decimal sign.
            const double x = row->lower + (row->upper - row->lower) * pick(1001) / 1000.0;
            return ui::formatFixed(x, row->precision, row->decimals, chance(30) ? ',' : '.');
        }
        if (e.name() == "E_VerschibDef") {
            static const std::vector<std::string> ranges = {"10", "20", "40", "65", "100"};
            return oneOf(ranges);
        }
        static const std::vector<std::string> plain = {"1",   "2",   "3",   "5",   "10",  "25",   "40",
                                                       "50",  "75",  "100", "150", "200", "250",  "300",
                                                       "400", "550", "800", "1.5", "2,5", "12.75"};
        return oneOf(plain);
    }

    // ---- drawing a step ---------------------------------------------------------------------------------

    // The project files older programs wrote, among the walk's start states (tests/data/walk).
    static const std::vector<std::string>& olderFiles() {
        // Each name serves twice: as the fixture in the test data's walk folder and as the copy in
        // the walk's Projects folder. Adding a name changes which file a seed starts from.
        static const std::vector<std::string> files = {"old-8fd4cde.qor"};
        return files;
    }

    // Chooses the next step from what the program shows at this moment. It changes nothing in the
    // program, so all it decides has to end up in the returned step for a replay to repeat it.
    Step draw() {
        // a walk starts, one in four, from a file an older program wrote
        if (steps_.empty() && chance(25)) {
            Step s;
            s.kind = Kind::Start;
            s.text = oneOf(olderFiles());
            return s;
        }
        struct Weight {
            Kind kind;
            int weight;
        };
        // Relative weights, 109 in total with pasting and 107 without. A kind with weight 0 is
        // never drawn, because subtracting 0 cannot take the draw below zero. Start is not listed:
        // it comes only as a walk's first step.
        static const Weight weights[] = {
            {Kind::Choose, 30},
            {Kind::Tick, 12},
            {Kind::Radio, 5},
            {Kind::Type, 16},
            {Kind::Hold, 2},
            {Kind::Cell, 6},
            {Kind::AddRow, 2},
            {Kind::RemoveRow, 1},
            {Kind::Calculate, 6},
            {Kind::HeaderCalc, 1},
            {Kind::Capacity, 1},
            {Kind::AddPosition, 2},
            {Kind::Switch, 2},
            {Kind::Remove, 1},
            {Kind::Save, 1},
            {Kind::SaveAs, 1},
            {Kind::Open, 1},
            {Kind::Reopen, 2},
            {Kind::New, 2},
            {Kind::Language, 2},
            {Kind::Bracket, 1},
            {Kind::Fold, 3},
            {Kind::Paste, options().paste ? 2 : 0},
            {Kind::DesignRule, 1},
            {Kind::Options, 2},
            {Kind::Look, 4},
        };
        // A kind that has nothing to act on now, such as a grid without load rows, leaves through
        // `continue` and another kind is drawn. After 20 such tries the plain Calculate at the end
        // is taken, so a step always comes back.
        for (int attempt = 0; attempt < 20; ++attempt) {
            int total = 0;
            for (const Weight& w : weights)
                total += w.weight;
            int at = pick(total);
            Kind kind = Kind::Choose;
            for (const Weight& w : weights) {
                // The draw is counted down through the table: 45 becomes 15 after Choose, 3 after
                // Tick and -2 after Radio, so Radio is taken.
                at -= w.weight;
                if (at < 0) {
                    kind = w.kind;
                    break;
                }
            }
            Step s;
            s.kind = kind;
            switch (kind) {
            case Kind::Choose: {
                auto v = controlsOf<ui::ComboBox>();
                // A list with fewer than two items leaves nothing to change to.
                std::erase_if(v, [](const auto& x) { return x.second->itemCount() < 2; });
                if (v.empty()) continue;
                auto [w, c] = weighted(v);
                s.window = w->name();
                s.control = c->name();
                s.a = pick(c->itemCount());
                // A draw of the item already shown is repeated once, not until it differs: with
                // four items the same one still comes up one time in 16. Choosing the current item
                // again is thus rare but part of the walk.
                if (s.a == c->itemIndex()) s.a = pick(c->itemCount());
                return s;
            }
            case Kind::Tick: {
                auto v = controlsOf<ui::CheckBox>();
                if (v.empty()) continue;
                auto [w, c] = weighted(v);
                s.window = w->name();
                s.control = c->name();
                return s;
            }
            case Kind::Radio: {
                auto v = controlsOf<ui::RadioButton>();
                // Clicking a button that is already checked would not change the choice.
                std::erase_if(v, [](const auto& x) { return x.second->checked(); });
                if (v.empty()) continue;
                auto [w, c] = weighted(v);
                s.window = w->name();
                s.control = c->name();
                return s;
            }
            case Kind::Type:
            case Kind::Hold:
            case Kind::Paste: {
                auto v = controlsOf<ui::Edit>();
                std::erase_if(v, [](const auto& x) { return x.second->readOnly() || !x.second->visible(); });
                if (v.empty()) continue;
                auto [w, c] = weighted(v);
                s.window = w->name();
                s.control = c->name();
                s.text = typedValue(*w, *c);
                return s;
            }
            case Kind::Cell: {
                ui::Form* w = p_->window("Form07_Belastung");
                auto* g = w ? w->find<ui::StringGrid>("StrGrid") : nullptr;
                if (!g || !usable(*g) || g->rowCount() < 2) continue;
                std::vector<int> cols;
                // Columns start at 1 and rows at 1: row 0 holds the headings, and hidden columns
                // cannot be typed into.
                for (int col = 1; col < g->colCount(); ++col)
                    if (g->colVisible(col)) cols.push_back(col);
                if (cols.empty()) continue;
                s.a = oneOf(cols);
                // With four rows, pick(3) gives 0 to 2 and the row is 1 to 3, so the heading row
                // is never typed into.
                s.b = 1 + pick(g->rowCount() - 1);
                static const std::vector<std::string> loads = {"0",  "1",   "2.5", "-2", "5",
                                                               "10", "3,5", "x",   ""};
                static const std::vector<std::string> places = {"0",   "50",  "100", "150",
                                                                "300", "550", "1000"};
                // A heading with an x in it marks a column of places, which gets larger,
                // non-negative numbers. The other columns get loads, among them a negative one, an
                // empty text and one that is no number.
                const bool place = g->cell(s.a, 0).find('x') != std::string::npos ||
                                   g->cell(s.a, 0).find('X') != std::string::npos;
                s.text = place ? oneOf(places) : oneOf(loads);
                return s;
            }
            case Kind::Calculate:
            case Kind::HeaderCalc:
                // Half of the calculations pick no row. The others store 0 to 9, which
                // answerModal() wraps to the rows there are.
                s.a = chance(50) ? -1 : pick(10);
                return s;
            case Kind::AddPosition:
                s.text = "P" + std::to_string(++positionCounter_);
                return s;
            case Kind::Switch:
            case Kind::Remove: {
                auto* tree = p_->window("Form01_Projektverwaltung");
                const int count = static_cast<TForm01_Projektverwaltung*>(tree)->positionCount();
                // Removing the last remaining position is an edge case, so it is let through only
                // one time in five.
                if (count < 1 || (kind == Kind::Remove && count < 2 && chance(80))) continue;
                // Positions are rows 1 to count; row 0 of the tree is the one used to add a
                // position.
                s.a = 1 + pick(count);
                return s;
            }
            case Kind::Language:
                s.a = pick(4);
                return s;
            case Kind::Bracket:
                // Variant 0 comes up in 62.5 of 100 draws: half directly, and a quarter of the
                // other half.
                s.a = chance(50) ? 0 : pick(4);
                return s;
            case Kind::Fold:
                s.a = 1 + pick(7);
                return s;
            case Kind::Look:
                s.a = pick(5);
                // What b means depends on the look: a tree row from 1, a fold from 1 to 7 or a
                // language from 0 to 3. It stays 0 for the two looks that need no number. std::max
                // keeps the draw valid when the project has no position.
                s.b = s.a == 0   ? 1 + pick(std::max(1, tree().positionCount()))
                      : s.a == 1 ? 1 + pick(7)
                      : s.a == 3 ? pick(4)
                                 : 0;
                return s;
            case Kind::Options: {
                static const std::vector<std::string> controls = {
                    "ChB_AuslastZul",     "RB_Options1",      "RB_Options2",
                    "ChB_hefbenutzerdef", "E_hefbenutzerdef", "ChB_Doppelkerbzahnschrauben",
                    "ChB_maxKcrV",        "E_Streckgrenze"};
                s.control = oneOf(controls);
                static const std::vector<std::string> typed = {"45", "60",  "100", "150",
                                                               "20", "500", "abc", ""};
                // The names of the edits in this list begin with E, and they alone need a text;
                // the others are clicked.
                if (s.control[0] == 'E') s.text = oneOf(typed);
                return s;
            }
            default:
                // The remaining kinds are fully described by their kind; their questions are
                // answered while the step runs.
                return s;
            }
        }
        Step s;
        s.kind = Kind::Calculate;
        s.a = -1;
        return s;
    }

    // ---- doing a step -----------------------------------------------------------------------------------

    template <class T> T* placed(const Step& s) {
        // Finds the step's control in the program as it is now, or returns null, in which case the
        // step does nothing. A replayed or shortened run may lack the window, or the control may
        // be disabled by then. It is tested again after its fold was opened, since only then is it
        // in the state the user would meet.
        ui::Form* w = p_->window(s.window);
        T* c = w ? w->find<T>(s.control) : nullptr;
        if (!c || !usable(*c)) return nullptr;
        reach(*c);
        return usable(*c) ? c : nullptr;
    }

    // Looked up at each call, because a restart replaces the window. A reference kept across
    // start() would point into the old program.
    TForm01_Projektverwaltung& tree() {
        return *static_cast<TForm01_Projektverwaltung*>(p_->window("Form01_Projektverwaltung"));
    }

    // Puts the focus on the field kept for this purpose, so that the edit worked on is left and
    // handles its text as finished.
    void leave() { p_->main().get<ui::Edit>("E_FocusAus").setFocus(); }

    // A disabled button is skipped without a word, as a user's click on it would do nothing.
    void clickButton(const char* name) {
        auto& b = p_->main().get<ui::SpeedButton>(name);
        if (enabledHere(b)) b.click();
    }

    void do_(Step& s) {
        // This window belongs to the program running when the step begins. Reopen and Start
        // replace the program, so their cases must not use `main` after that.
        TForm00_Haupt& main = p_->main();
        switch (s.kind) {
        case Kind::Choose:
            if (auto* c = placed<ui::ComboBox>(s); c && c->itemCount() > 0) {
                c->setFocus();
                // The list may be shorter in a replay than when the step was drawn, so the item
                // wraps: 7 in a list of five chooses 2.
                c->selectByUser(s.a % c->itemCount());
            }
            break;
        case Kind::Tick:
            if (auto* c = placed<ui::CheckBox>(s)) {
                c->setFocus();
                c->click();
            }
            break;
        case Kind::Radio:
            if (auto* c = placed<ui::RadioButton>(s)) {
                c->setFocus();
                c->click();
            }
            break;
        case Kind::Type:
        case Kind::Hold:
            if (auto* c = placed<ui::Edit>(s); c && !c->readOnly()) {
                // a click into the edit selects its text; the keys replace it
                c->setFocus();
                c->click();
                c->selectAll();
                c->typeText(s.text);
                // Hold skips this, so the next step meets an edit that still has the focus and
                // text that was not yet taken over.
                if (s.kind == Kind::Type) leave();
            }
            break;
        case Kind::Paste:
            if (auto* c = placed<ui::Edit>(s); c && !c->readOnly()) {
                // the whole text replaced by the platform's paste, past the key filter
                c->setFocus();
                c->setText(s.text);
                leave();
            }
            break;
        case Kind::Cell: {
            ui::Form* w = p_->window("Form07_Belastung");
            auto* g = w ? w->find<ui::StringGrid>("StrGrid") : nullptr;
            // The grid may have lost rows or columns since the step was recorded, so a cell
            // outside it or in a hidden column makes the step do nothing.
            if (!g || !usable(*g) || s.b >= g->rowCount() || s.a >= g->colCount() || !g->colVisible(s.a))
                break;
            reach(*g);
            g->setFocus();
            g->selectCell(s.a, s.b);
            g->editCellByUser(s.a, s.b, s.text);
            // Return ends the typing; the walk does not leave the grid here, so the focus stays on
            // it.
            g->keyDown(ui::keyReturn);
            break;
        }
        case Kind::AddRow:
        case Kind::RemoveRow: {
            ui::Form* w = p_->window("Form07_Belastung");
            auto* b =
                w ? w->find<ui::Button>(s.kind == Kind::AddRow ? "BitBtn_Hinzufugen" : "BitBtn_Entfernen")
                  : nullptr;
            if (b && usable(*b)) {
                reach(*b);
                b->click();
            }
            break;
        }
        case Kind::Calculate:
            clickButton("SpBtn_Calc");
            break;
        case Kind::HeaderCalc: {
            auto& fold = main.get<ui::CategoryPanel>("CategoryPanel8");
            if (usable(fold)) fold.click();
            break;
        }
        case Kind::Capacity:
            clickButton("SpBtn_FRTabelle");
            break;
        case Kind::AddPosition: {
            auto& tree = *static_cast<TForm01_Projektverwaltung*>(p_->window("Form01_Projektverwaltung"));
            auto& view = tree.get<ui::TreeView>("VST_Form01");
            // The add command sits in column 2 of the tree's first row. The name comes in through
            // answerModal(), which fills the dialog this click opens.
            if (ui::TreeNode* node = view.nodeAt(0)) view.clickCell(*node, 2);
            break;
        }
        case Kind::Switch:
        case Kind::Remove: {
            auto& tree = *static_cast<TForm01_Projektverwaltung*>(p_->window("Form01_Projektverwaltung"));
            auto& view = tree.get<ui::TreeView>("VST_Form01");
            if (s.a < 1 || s.a > tree.positionCount()) break;
            // The same row takes two commands: column 0 shows the position, column 2 asks to
            // remove it.
            if (ui::TreeNode* node = view.nodeAt(s.a)) view.clickCell(*node, s.kind == Kind::Switch ? 0 : 2);
            break;
        }
        case Kind::Save:
            clickButton("SpBtn_Save");
            break;
        case Kind::SaveAs:
            clickButton("SpBtn_SaveAs");
            break;
        case Kind::Open:
            clickButton("SpBtn_PrjOpen");
            break;
        case Kind::New:
            clickButton("SpBtn_PrjNew");
            break;
        case Kind::Language: {
            static const char* items[] = {"Deutsch1", "English1", "Chinesisch1", "Franzosisch1"};
            // The mask keeps the index within the four items, whatever number a step line holds.
            auto& item = main.get<ui::MenuItem>(items[s.a & 3]);
            if (item.enabled()) item.click();
            break;
        }
        case Kind::Bracket: {
            auto& item = main.get<ui::MenuItem>("KonsoleV" + std::to_string(s.a & 3));
            if (item.enabled() && item.visible()) item.click();
            break;
        }
        case Kind::Fold: {
            auto* fold = main.find<ui::CategoryPanel>("CategoryPanel" + std::to_string(s.a));
            if (fold && usable(*fold)) fold->click();
            break;
        }
        case Kind::Reopen:
            reopen();
            break;
        case Kind::DesignRule:
            clickButton("SpBtn_BerRegel");
            break;
        case Kind::Options:
            clickButton("SpBtn_Option");
            break;
        case Kind::Look:
            look(s);
            break;
        case Kind::Start: {
            const fs::path fixture = fs::path(QORVANE_TEST_DATA) / "walk" / s.text;
            const fs::path copy = folder_ / "Projects" / s.text;
            std::error_code ec;
            // Without a fixture or a copy the step does nothing and the program keeps running.
            if (!fs::exists(fixture) ||
                !fs::copy_file(fixture, copy, fs::copy_options::overwrite_existing, ec))
                break;
            // The program works on a copy, so the fixture keeps its old form. Copying a file also
            // copies its permissions, and a read-only fixture would otherwise give a project that
            // cannot be saved.
            fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, ec);
            exiting_ = true;
            clickButton("SpBtn_Exit");
            p_->host.runPosted();
            exiting_ = false;
            start({copy.string()});
            // The failure is kept in reopenFailure_, which check() reports after the step.
            if (!openedWithoutBox()) return;
            break;
        }
        }
        // Work that the program posted for later is finished here, so the checks see the state a
        // user would see once the windows have settled.
        p_->host.runPosted();
    }

    // ---- (f) steps that change no input ----------------------------------------------------------------

    // Whether the position shown holds nothing its file lacks, as the walk knows it: true after a
    // step that stores it or loads another (Save, Save as, a click in the tree, a position added or
    // removed, Open and New that changed the file, the round trip), false after any other step
    // but a look.
    bool stored_ = true;
    std::string liveFileBefore_;
    // what the look found: "" or the failure
    std::string lookFailure_, lookSignature_;

    void noteStored(const Step& s) {
        const std::string live = p_->app->projectStorage().data().liveDatabaseFile;
        switch (s.kind) {
        case Kind::Save:
        case Kind::SaveAs:
        case Kind::Switch:
        case Kind::AddPosition:
        case Kind::Remove:
        case Kind::Reopen:
        case Kind::Start:
            stored_ = true;
            break;
        case Kind::Open:
        case Kind::New:
            // A cancelled Open leaves the same file live, and whatever was unsaved is still
            // unsaved. A changed name shows that another project was loaded.
            stored_ = live != liveFileBefore_;
            break;
        case Kind::Look:
            break;
        default:
            stored_ = false;
        }
    }

    // The bytes of the live project file and of the working copy.
    std::string filesNow() {
        const TDataModule1& data = p_->app->projectStorage().data();
        std::string bytes;
        for (const std::string& path : {data.liveDatabaseFile, data.workingCopyPath()}) {
            std::ifstream in(path, std::ios::binary);
            bytes += path + "\n" + std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
        }
        return bytes;
    }

    void clickTreeRow(int row) {
        auto& view = tree().get<ui::TreeView>("VST_Form01");
        if (ui::TreeNode* node = view.nodeAt(row)) view.clickCell(*node, 0);
        p_->host.runPosted();
    }

    void switchLanguage(int index) {
        static const char* items[] = {"Deutsch1", "English1", "Chinesisch1", "Franzosisch1"};
        auto& item = p_->main().get<ui::MenuItem>(items[index & 3]);
        if (item.enabled()) item.click();
        p_->host.runPosted();
    }

    // The look itself, in the program `p_` shows: what a user does to look without changing input.
    void lookSteps(int kind, int b) {
        // Read before any click, because the clicks change it and the look must end at the
        // position it began with.
        const int shown = tree().currentPositionRow;
        switch (kind) {
        case 0:
            // A row that does not exist, or the one shown already, is not visited; the look is
            // then just another click on the shown row.
            if (b >= 1 && b <= tree().positionCount() && b != shown) clickTreeRow(b);
            clickTreeRow(shown);
            break;
        case 1:
            if (auto* fold = p_->main().find<ui::CategoryPanel>("CategoryPanel" + std::to_string(b));
                fold && usable(*fold))
                fold->click();
            break;
        case 2:
            clickTreeRow(shown);
            break;
        case 3: {
            // The language in force is kept first, so the second switch returns to it. If b is the
            // same language, both clicks choose it again.
            const int now = p_->app->settings().languageIndex;
            switchLanguage(b);
            switchLanguage(now);
            break;
        }
        case 4:
            clickButton("SpBtn_FRTabelle");
            break;
        }
        p_->host.runPosted();
    }

    static const char* lookName(int kind) {
        static const char* names[] = {"switch and back", "fold", "show", "language", "capacity"};
        return names[kind % 5];
    }

    // (f): a look from a stored position leaves the project file and the working copy byte-equal.
    void look(const Step& s) {
        lookFailure_.clear();
        // These facts are taken before the look, since exceptionFor() has to judge the state the
        // look started from and the look itself may change it.
        const bool valid = p_->m().design.results.hasValidResults != 0;
        const bool unsaved = !hasOwnProjectFile(p_->app->projectStorage().data().files());
        const std::string before = filesNow();
        lookSteps(s.a % 5, s.b);
        // The look is done in any case, so its boxes and windows are still checked. The files are
        // compared only from a stored position: with unsaved input, a switch to another row may
        // rightly write it.
        if (!stored_) return;
        Where w{p_->m()};
        w.validResults = valid;
        // True for a project without a file of its own whose first position still has the default
        // name, the column title followed by " 1".
        w.defaultNameUnsaved = unsaved && tree().positionCount() >= 1 &&
                               tree().positionName(1) == tree().positionColumnTitle + " 1";
        const std::string subject = s.a % 5 == 3 ? "language" : s.a % 5 == 4 ? "capacity" : lookName(s.a);
        if (filesNow() != before && !exceptionFor('f', subject, w)) {
            lookFailure_ = std::string("(f) a look (") + lookName(s.a) +
                           ") changed the project file or the working copy";
            lookSignature_ = std::string("f|") + lookName(s.a);
        }
    }

    // (f) on a read-only file: the saved project opened by a user who may not write it, every
    // position looked at (each row and back, every window's Show, the folds, a language and back,
    // the capacity table), brings no box and leaves the file byte-equal.
    void readOnlyLooks(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::error_code ec;
        // The unprivileged user has to work in a folder that may belong to root, so everything in
        // it is opened to all. The project file is made read-only after this loop, which would
        // otherwise make it writable again.
        for (const auto& e : fs::recursive_directory_iterator(folder_, ec))
            fs::permissions(e.path(),
                            e.is_directory() ? fs::perms::all
                                             : fs::perms::owner_read | fs::perms::owner_write |
                                                   fs::perms::group_read | fs::perms::group_write |
                                                   fs::perms::others_read | fs::perms::others_write,
                            ec);
        fs::permissions(folder_, fs::perms::all, ec);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, ec);
        std::vector<Box> boxes;
        {
            // Declared first in this block, so the whole life of the program, from its opening to
            // its end, falls under the lesser rights. If the test does not run as root, this
            // changes nothing and the file's permissions alone refuse the writing.
            AnotherUser user;
            // the running program has ended: it holds the file no longer
            wire(nullptr);
            p_.reset();
            p_ = std::make_unique<WalkProgram>(folder_, std::vector<std::string>{file.string()});
            const std::string tableRefused = "Dieser belastungstyp kann nicht ber";
            const std::string notReached = p_->app->texts().text(kMainWindow, "msgCapacityNotReached");
            bool tooManyAnchors = false;
            // as the platform runs every handler of a user's action: an exception is told in a box
            ui::runGuarded(p_->host, [&] {
                const int rows = tree().positionCount();
                const int language = p_->app->settings().languageIndex;
                // Each turn visits a row and comes back, so the later looks again start from the
                // position shown at first.
                for (int row = 1; row <= rows; ++row)
                    lookSteps(0, row);
                lookSteps(2, 0);
                for (int fold = 1; fold <= 7; ++fold)
                    lookSteps(1, fold);
                // (language + 1) % 4 is never the current language, so this look does switch.
                lookSteps(3, (language + 1) % 4);
                // The capacity table refuses a channel with more anchors than a calculation holds,
                // as Calculate does: its refusal is the answer to that position, not a box of looking.
                const ProjectInput& in = p_->m().input;
                // The range is tested before the index is used, since a position may have no valid
                // profile. The looks before this one have returned to the shown position, so its
                // input is the one the table answers for.
                const int p = in.profileIndex;
                tooManyAnchors = p >= 1 && p <= kProfileCount &&
                                 in.anchorCountPerProfile[static_cast<size_t>(p)] > kMaxLoads;
                lookSteps(4, 0);
            });
            // Boxes that answer the request for the table itself are let through: a refused load
            // type, compared by its beginning, a capacity not reached, and the anchor refusal if
            // there really are too many. An exception told by runGuarded() is recorded as a box
            // too, and so counts as a failure.
            const std::string removeErrors = p_->app->texts().text(kMainWindow, "msgRemoveErrors");
            for (const Box& box : p_->host.boxes)
                if (box.text.compare(0, tableRefused.size(), tableRefused) != 0 && box.text != notReached &&
                    !(tooManyAnchors && box.text == removeErrors))
                    boxes.push_back(box);
            // Closing can throw as well, and the exception must not leave this block past the
            // cleanup. The boxes were copied before, because they go with the program.
            ui::runGuarded(p_->host, [&] { p_.reset(); });
        }
        // Later steps may save to this file again, so it becomes writable before the walk goes on.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ec);
        std::ifstream again(file, std::ios::binary);
        const std::string after(std::istreambuf_iterator<char>(again), {});
        if (!boxes.empty() && reopenFailure_.empty()) {
            reopenFailure_ =
                "(f) looking through the read-only file brings a box: \"" + boxes.front().text + "\"";
            std::string key = boxes.front().text.substr(0, 40);
            // Digits are taken out so that one failure with changing numbers has one signature:
            // "Row 12 is wrong" and "Row 7 is wrong" both become "Row  is wrong".
            std::erase_if(key, [](char c) { return c >= '0' && c <= '9'; });
            reopenSignature_ = "f|read-only: " + key;
        } else if (after != bytes && reopenFailure_.empty()) {
            reopenFailure_ = "(f) looking through the read-only file changed it";
            reopenSignature_ = "f|read-only file changed";
        }
    }

    // ---- the round trip through a fresh program: (d) and (e) ------------------------------------------

    Calculated calculated() {
        Calculated c;
        resultsShown_ = false;
        resultRows_.clear();
        clickButton("SpBtn_Calc");
        p_->host.runPosted();
        c.shown = resultsShown_;
        c.rows = resultRows_;
        c.messages = p_->main().get<ui::ListBox>("LB_Feler_Meldungen").items();
        c.valuesInForce = valuesInForce(p_->m());
        c.members = inputMembers(p_->m().input);
        c.profile = p_->m().input.profileIndex;
        c.c2 = checkCalculation(*p_, c.shown, calculateRefused(*p_, p_->host.boxes));
        for (const InputFinding& f : Check(p_->m()).findings)
            c.findings.emplace_back(InputMessageTextId(f.message));
        // With the menu item disabled there is no report, and the text stays empty; two empty
        // reports then compare as equal.
        if (p_->main().get<ui::MenuItem>("Kurzform").enabled()) c.shortReport = shortReport();
        return c;
    }

    // The short report's texts as its menu item prints them.
    std::string shortReport() {
        std::string text;
        // answerModal() writes through this pointer while the click runs. It is taken back before
        // `text` goes out of scope, so a report window of a later step cannot write to it.
        reportText_ = &text;
        p_->main().get<ui::MenuItem>("Kurzform").click();
        p_->host.runPosted();
        reportText_ = nullptr;
        return withoutDateTimeAndFile(text);
    }

    std::string reopenFailure_;
    std::string reopenSignature_;

    // Compares the program before its end with a fresh one opened on the saved file. The order is
    // fixed: calculate, save, take down the shown state, close, look at the file read-only, open,
    // compare the controls, calculate again, compare the results. The first failure ends it and is
    // reported by check().
    void reopen() {
        reopenFailure_.clear();
        const Calculated before = calculated();
        p_->host.runPosted();
        if (options().verbose) std::cerr << "    the running program's short report:\n" << before.shortReport;
        if (!boxesHold() || !calculationHolds(before, "the running program")) return;
        const int files = fileCounter_;
        // answerFile() raises the counter before it forms the name, so the file will carry the
        // next number: after w4.qor this is w5.qor.
        forcedAnswers_ = {"file:w" + std::to_string(files + 1) + ".qor"};
        clickButton("SpBtn_SaveAs");
        // If no dialog came up, the forced answer is still waiting and would go to the next box,
        // so it is dropped.
        forcedAnswers_.clear();
        p_->host.runPosted();
        const fs::path file = folder_ / "Projects" / ("w" + std::to_string(files + 1) + ".qor");
        // Without a saved file there is nothing to compare, and the round trip ends; its boxes
        // stay for check().
        if (!fs::exists(file) || !boxesHold()) return;
        const ControlStates shown = controlStates(*p_);
        // A copy, because the document it comes from ends with the program below.
        const Document stored = p_->m();
        const int storedRow = tree().currentPositionRow;
        // the capacity table of the position stored
        const std::string tableStored = capacityTable();
        if (!boxesHold()) return;
        // the program closed: a question at its end is answered without Cancel
        exiting_ = true;
        clickButton("SpBtn_Exit");
        p_->host.runPosted();
        exiting_ = false;
        if (!boxesHold()) return;
        readOnlyLooks(file);
        if (!reopenFailure_.empty()) {
            // readOnlyLooks() has ended the program. Even after a failure one must run again,
            // since check() and a collecting walk go on using it.
            start({file.string()});
            p_->host.boxes.clear();
            return;
        }
        start({file.string()});
        if (!openedWithoutBox()) return;
        // Open shows the project's last position: the user goes to the one that was shown
        if (tree().currentPositionRow != storedRow && storedRow <= tree().positionCount()) {
            auto& view = tree().get<ui::TreeView>("VST_Form01");
            if (ui::TreeNode* node = view.nodeAt(storedRow)) view.clickCell(*node, 0);
            p_->host.runPosted();
            if (!boxesHold()) return;
        }
        // (e)
        const ControlStates opened = controlStates(*p_);
        const Where w{stored, &p_->m()};
        // Goes by what was shown at the store: a control missing afterwards counts as a
        // difference, while one that appears only in the fresh program is not looked at.
        for (const auto& [name, state] : shown) {
            const auto it = opened.find(name);
            const std::string now = it == opened.end() ? "(not shown)" : it->second;
            if (now == state || exceptionFor('e', name, w)) continue;
            reopenFailure_ =
                "(e) after Open in a fresh program " + name + " shows " + now + ", at the store " + state;
            reopenSignature_ = "e|" + name;
            return;
        }
        // (d)
        const Calculated after = calculated();
        if (!boxesHold() || !calculationHolds(after, "the fresh program")) return;
        const std::vector<std::string> differences = compareCalculated(before, after, stored, p_->m());
        if (!differences.empty()) {
            reopenFailure_ =
                "(d) after Save as, Open in a fresh program and Calculate: " + differences.front();
            // Up to eight differences are told in all, the first one above and seven here. The
            // signature uses just the first, up to its colon, so it names what differed and not
            // the values.
            for (size_t i = 1; i < differences.size() && i < 8; ++i)
                reopenFailure_ += "; " + differences[i];
            reopenSignature_ = "d|" + differences.front().substr(0, differences.front().find(':'));
            return;
        }
        const std::string tableOpened = capacityTable();
        if (!boxesHold()) return;
        if (tableOpened != tableStored && !exceptionFor('d', "the capacity table", Where{stored, &p_->m()})) {
            reopenFailure_ =
                "(d) after Save as, Open in a fresh program and Calculate: the capacity table: " +
                firstDifferentLine(tableStored, tableOpened);
            reopenSignature_ = "d|the capacity table";
        }
    }

    // The capacity table as its report shows it, after the boxes it brought (a refusal instead).
    std::string capacityTable() {
        std::string text;
        reportText_ = &text;
        clickButton("SpBtn_FRTabelle");
        p_->host.runPosted();
        reportText_ = nullptr;
        // A refusal is part of the compared text, so a table refused before the store has to be
        // refused in the same words after it. The boxes must be empty before the call, or older
        // ones would count as the table's.
        std::string boxes;
        for (const Box& box : p_->host.boxes)
            boxes += "box: " + box.text + "\n";
        return boxes + withoutDateTimeAndFile(text);
    }

    // The fresh program opened the file it was started with and brought no box (no damaged file,
    // no refusal, no offer to save elsewhere); false with the failure otherwise.
    bool openedWithoutBox() {
        if (p_->host.boxes.empty()) return true;
        const Box box = p_->host.boxes.front();
        // The boxes are cleared so that check() reports this failure once and not also as boxes of
        // the step.
        p_->host.boxes.clear();
        reopenFailure_ = "(e) the fresh program's Open of the file brings a box: \"" + box.text + "\"";
        std::string key = box.text.substr(0, 40);
        std::erase_if(key, [](char c) { return c >= '0' && c <= '9'; });
        reopenSignature_ = "e|a box at Open: " + key;
        return false;
    }

    // A calculation of the round trip holds (c2); false with the failure otherwise.
    bool calculationHolds(const Calculated& c, const std::string& which) {
        if (c.c2.empty()) return true;
        reopenFailure_ = "(c2) " + which + ": " + c.c2.front();
        reopenSignature_ = "c2|" + c.c2.front().substr(0, c.c2.front().find(':'));
        return false;
    }

    // The boxes since the last look hold (a); false with the failure otherwise.
    bool boxesHold() {
        for (const Box& box : p_->host.boxes) {
            const std::string f = checkBox(box, box.language, false);
            if (!f.empty()) {
                if (reopenFailure_.empty()) {
                    reopenFailure_ = "(a) " + f;
                    reopenSignature_ = "a|" + box.text.substr(0, 40);
                }
                p_->host.boxes.clear();
                return false;
            }
        }
        p_->host.boxes.clear();
        return true;
    }

    bool reopenCheck() {
        Step s;
        s.kind = Kind::Reopen;
        current_ = &s;
        reopen();
        current_ = nullptr;
        // The round trip is entered as an ordinary Reopen step, with the answers given in it. A
        // replay of the trace then repeats it in the same place without --reopen-every.
        steps_.push_back(s);
        return check();
    }

    // ---- the checks after a step ------------------------------------------------------------------------

    bool fail(const std::string& what, const std::string& signature) {
        failure_ = what;
        signature_ = signature;
        return false;
    }

    // Reports one failure, the first in a fixed order: the look, the round trip, the boxes, the
    // calculation, the bound controls, the placeholders. The failures kept by a look or a round
    // trip are cleared as they are read, so a collecting walk does not report them again after the
    // next step.
    bool check() {
        if (!lookFailure_.empty()) {
            const std::string f = lookFailure_, s = lookSignature_;
            lookFailure_.clear();
            p_->host.boxes.clear();
            return fail(f, s);
        }
        if (!reopenFailure_.empty()) {
            const std::string f = reopenFailure_, s = reopenSignature_;
            reopenFailure_.clear();
            return fail(f, s);
        }
        for (const Box& box : p_->host.boxes) {
            const std::string f =
                checkBox(box, box.language, lastKind_ == Kind::New || lastKind_ == Kind::Open);
            if (!f.empty()) {
                std::string key = box.text.substr(0, 40);
                std::erase_if(key, [](char c) { return c >= '0' && c <= '9'; });
                p_->host.boxes.clear();
                return fail("(a) " + f, "a|" + key);
            }
        }
        p_->host.boxes.clear();
        // The flag is taken and reset at once: reopenCheck() calls check() a second time after the
        // same step, and the old results must not be tested against the program it started.
        if (std::exchange(calculation_, false))
            for (const std::string& f : checkCalculation(*p_, designed_, refused_))
                return fail("(c2) " + f, "c2|" + f.substr(0, f.find(':')));
        for (const std::string& f : checkBound(*p_))
            return fail("(b) " + f, "b|" + f.substr(0, f.find(' ')));
        for (const std::string& f : checkPlaceholders(*p_))
            return fail("(c) " + f, "c|" + f.substr(0, f.find(' ')));
        return true;
    }
};

// Blank lines and lines that begin with # are skipped, so a trace can be annotated or shortened by
// hand. A line that fromLine() does not accept is left out without a message.
std::vector<Step> readSteps(const std::string& file) {
    std::vector<Step> steps;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        Step s;
        if (!line.empty() && line[0] != '#' && fromLine(line, s)) steps.push_back(s);
    }
    return steps;
}

// The process id keeps walks that run at the same time apart, and the seed separates those of one
// process. The walker deletes this folder, so nothing else may be kept in it.
fs::path walkFolder(uint64_t seed) {
    return fs::temp_directory_path() /
           ("qorvane_walk_" + std::to_string(::getpid()) + "_" + std::to_string(seed));
}

void report(const Walker& w, const std::string& what) {
    std::cout << "WALK FAILURE " << what << " after step " << w.failedStep() << ": " << w.failure() << "\n"
              << "WALK SIGNATURE " << w.signature() << "\n";
    if (!options().trace.empty()) {
        // The file is replaced, so after several failing seeds it holds the steps of the last one.
        // The lines are in the form that --replay reads, with the answers really given.
        std::ofstream out(options().trace, std::ios::trunc);
        for (const Step& s : w.steps())
            out << toLine(s) << "\n";
        std::cout << "WALK TRACE " << options().trace << "\n";
    } else {
        std::cout << "the steps:\n";
        for (size_t i = 0; i < w.steps().size(); ++i)
            std::cout << "  " << i + 1 << "\t" << toLine(w.steps()[i]) << "\n";
    }
}

TEST(RandomWalk, EveryWindowShowsTheDocumentAfterEveryStep) {
    if (!options().replay.empty()) {
        const std::vector<Step> steps = readSteps(options().replay);
        // An empty list would make run() take the call for a drawn walk of 0 steps, which passes
        // without testing anything.
        ASSERT_FALSE(steps.empty()) << options().replay;
        Walker w(0, walkFolder(0));
        // With --collect, run() returns false only at a --stop-at match. A collecting run without
        // one therefore passes, and what it found stands in the "WALK FOUND" lines.
        if (!w.run(0, steps) && (!options().collect || !options().stopAt.empty())) {
            report(w, "replay of " + options().replay);
            ADD_FAILURE() << w.failure();
        } else {
            std::cout << "WALK PASSED replay of " << steps.size() << " steps\n";
        }
        return;
    }
    for (uint64_t seed : options().seeds) {
        const auto started = std::chrono::steady_clock::now();
        // Each seed gets its own walker, folder and program, and a failure does not end the loop,
        // so the remaining seeds are still walked.
        Walker w(seed, walkFolder(seed));
        const bool ok = w.run(options().steps, {}) || (options().collect && options().stopAt.empty());
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        if (!ok) {
            report(w, "seed " + std::to_string(seed));
            ADD_FAILURE() << "seed " << seed << " step " << w.failedStep() << ": " << w.failure();
        } else {
            std::cout << "WALK PASSED seed " << seed << ": " << options().steps << " steps in " << ms
                      << " ms\n";
        }
    }
}

} // namespace
} // namespace walk

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest has already taken its own flags out of argv, so what is left must belong to the
    // walk. The environment is read before the arguments, and an argument therefore wins over it.
    walk::Options& o = walk::options();
    if (const char* s = std::getenv("WALK_SEEDS")) o.seeds = walk::parseSeeds(s);
    if (const char* s = std::getenv("WALK_STEPS")) o.steps = std::stoi(s);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Returns what follows the flag, or null if the argument does not begin with it. The
        // result points into argv, so it stays valid until the program ends; "--trace=" alone
        // gives an empty text, not null.
        auto value = [&](const char* flag) -> const char* {
            const size_t n = std::strlen(flag);
            return a.compare(0, n, flag) == 0 ? argv[i] + n : nullptr;
        };
        if (const char* v = value("--seeds="))
            o.seeds = walk::parseSeeds(v);
        else if (const char* v = value("--seed="))
            o.seeds = walk::parseSeeds(v);
        else if (const char* v = value("--steps="))
            o.steps = std::stoi(v);
        else if (const char* v = value("--reopen-every="))
            o.reopenEvery = std::stoi(v);
        else if (const char* v = value("--trace="))
            o.trace = v;
        else if (const char* v = value("--replay="))
            o.replay = v;
        else if (const char* v = value("--stop-at="))
            o.stopAt = v;
        else if (a == "--collect")
            o.collect = true;
        else if (a == "--paste")
            o.paste = true;
        else if (a == "--no-paste")
            o.paste = false;
        else if (a == "--verbose")
            o.verbose = true;
        else {
            std::cerr << "unknown argument " << a << "\n";
            // A mistyped option ends the program before any test, so a walk with default settings
            // cannot pass for the one that was asked for.
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
