#pragma once

#include <functional>
#include <vector>

#include "app/InputFollowUps.h"

class App;

// The one answer to a committed input: the placement, checks and redraws its follow-up lists, in
// their order, on the App's document, pages and panels. The App holds it; the panels' services hand
// it every change, and Calculate commits the edit still being typed through it.
class InputChangeAnswer {
public:
    explicit InputChangeAnswer(App& app) : app_(app) {}

    // Answers a committed change of `field`.
    void Answer(InputField field);
    // Runs `commit` (Calculate's commit of the edit still being typed): the first change it makes
    // leaves its placement and redraws to the calculation.
    void CommitForCalculation(const std::function<void()>& commit);

    // Told of each answered change: its input, the rule it followed while Calculate commits and the
    // steps that ran, in their order (a step whose condition did not hold left out; a conditional
    // step that ran named by what it did; the checks named where they ran by themselves, not where
    // a redraw ran them). Tests follow a commit's consequences here.
    std::function<void(InputField, WhileCalculating, const std::vector<InputStep>&)> answered;

private:
    class Steps;
    App& app_;
    // Set while Calculate commits the edit still being typed: the first change of that commit
    // leaves its placement and redraws to the calculation.
    bool typedEditWaitsForCalculation_ = false;
};
