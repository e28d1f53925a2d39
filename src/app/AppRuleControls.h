#pragma once

#include <map>
#include <memory>
#include <string>

#include "panels/RuleControls.h"

class App;

// The rules' view of the App's windows: a control the rules name is found by that name on the
// App's windows (the first window that has it).
class AppRuleControls : public RuleControls {
public:
    explicit AppRuleControls(App& app);
    ~AppRuleControls() override;

    ListControl& list(const std::string& name) override;
    TextControl& text(const std::string& name) override;
    std::string windowText(const std::string& key) const override;
    void AdvanceProgressBar(int step) override;

private:
    App& app_;
    std::map<std::string, std::unique_ptr<ListControl>> lists_;
    std::map<std::string, std::unique_ptr<TextControl>> texts_;
};
