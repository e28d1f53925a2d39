/*
 * Lets the rules read and change controls by name without knowing the windows' classes. The first
 * request for a name searches the windows and wraps the control found in a small adapter, and
 * later requests get the same adapter from the cache. The adapters hold plain references and copy
 * no state, so each call acts on the live control, which must exist as long as its adapter is
 * used.
 */
#include "app/AppRuleControls.h"

#include <stdexcept>

#include "app/App.h"
#include "app/Form_ProgressBar.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberEntry.h"
#include "texts/InterfaceTexts.h"
#include "texts/TextStore.h"

namespace {

constexpr int kEditPrecision = 6; // significant digits of the panels' edits

// One template serves combo boxes and list boxes, as both offer the same calls.
template <class Box> class BoundList : public ListControl {
public:
    explicit BoundList(Box& box) : box_(box) {}
    int itemIndex() const override { return box_.itemIndex(); }
    void SetItemIndex(int index) override { box_.setItemIndex(index); }
    std::string Text() const override { return box_.text(); }
    void SetText(const std::string& text) override { box_.setText(text); }
    int Count() const override { return box_.itemCount(); }
    // The checked at() throws for an index outside the list, and a negative one becomes a huge
    // value and throws too.
    std::string Item(int index) const override { return box_.items().at(static_cast<size_t>(index)); }
    void Clear() override { box_.clearItems(); }
    void Add(const std::string& item) override { box_.addItem(item); }

private:
    Box& box_;
};

class BoundText : public TextControl {
public:
    explicit BoundText(ui::Edit& edit) : edit_(edit) {}
    std::string Text() const override { return edit_.text(); }
    void SetText(const std::string& text) override { edit_.setText(text); }
    void ShowNumber(double value, int decimals) override {
        edit_.setText(ui::formatFixed(value, kEditPrecision, decimals, edit_.ui().decimalSeparator()));
    }
    // The text is normalised and parsed with the same separator, the one in force at the time of
    // the call, and the result is then narrowed to float.
    float Number() const override {
        const char separator = edit_.ui().decimalSeparator();
        return static_cast<float>(
            ui::textToFloat(ui::normaliseNumericText(edit_.text(), separator), separator));
    }

private:
    ui::Edit& edit_;
};

// The control of that name and kind on the App's windows (the first window that has one).
template <class C> C* findOnWindows(App& app, const std::string& name) {
    // When two windows have a control of the same name and kind, the order of app.windows()
    // decides.
    for (ui::Form* window : app.windows())
        if (auto* c = window->find<C>(name)) return c;
    return nullptr;
}

// As this never returns, the lambdas in list and text can end with it without returning a value.
[[noreturn]] void missing(const std::string& name) {
    throw std::logic_error("the rules name a control that no window has: " + name);
}

// Adapters are made once per name and kept, so the references handed out stay valid.
template <class Base, class Make>
Base& cached(std::map<std::string, std::unique_ptr<Base>>& cache, const std::string& name, Make make) {
    auto it = cache.find(name);
    // make runs only for a name not cached yet. If it throws, nothing is stored and the next
    // request searches again.
    if (it == cache.end()) it = cache.emplace(name, make()).first;
    return *it->second;
}

} // namespace

AppRuleControls::AppRuleControls(App& app) : app_(app) {}
AppRuleControls::~AppRuleControls() = default;

ListControl& AppRuleControls::list(const std::string& name) {
    return cached(lists_, name, [&]() -> std::unique_ptr<ListControl> {
        // All windows are searched for a combo box before any is searched for a list box, so a
        // combo box on a later window wins over a list box on an earlier one.
        if (auto* combo = findOnWindows<ui::ComboBox>(app_, name))
            return std::make_unique<BoundList<ui::ComboBox>>(*combo);
        if (auto* box = findOnWindows<ui::ListBox>(app_, name))
            return std::make_unique<BoundList<ui::ListBox>>(*box);
        missing(name);
    });
}

TextControl& AppRuleControls::text(const std::string& name) {
    return cached(texts_, name, [&]() -> std::unique_ptr<TextControl> {
        if (auto* edit = findOnWindows<ui::Edit>(app_, name)) return std::make_unique<BoundText>(*edit);
        missing(name);
    });
}

std::string AppRuleControls::windowText(const std::string& key) const {
    const auto& channel = app_.window<TForm02_SchieneSchraube>();
    // Three keys are answered from the channel window's own fields, the suffix from the language
    // texts; any other key throws.
    if (key == "allChannelsText") return channel.allChannelsText;
    if (key == "materialTextGalvanised") return channel.materialTextGalvanised;
    if (key == "materialTextStainless") return channel.materialTextStainless;
    if (key == "galvanisedSuffix") return app_.texts().text(kMainWindow, key);
    throw std::logic_error("the rules name a window text that no window holds: " + key);
}

void AppRuleControls::AdvanceProgressBar(int step) {
    app_.window<TFormProgressBar>().Advance(step);
}
