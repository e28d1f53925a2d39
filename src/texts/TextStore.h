#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "texts/TextTable.h"

// The texts the language routines have set: one entry per key (window class, control or member
// name, slot). A key that no routine has set yet has no entry, so a window keeps the caption of
// its design and a string reads empty. A key is never removed: a routine that does not set a key
// leaves the text of the language shown before.
//
// Windows read their strings from here when they show them, and apply captions and hints to
// their controls by name when they are created and whenever the store reports a change.
class TextStore {
public:
    struct Entry {
        TextKind kind;
        std::string window;
        std::string key;
        int32_t slot;
        std::string text;
    };

    TextStore() = default;
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // Writes the text of a key (creating the key on its first write).
    void set(TextKind kind, std::string_view window, std::string_view key, int32_t slot, std::string text);

    // The entry of a key, nullptr while no routine has set it.
    const Entry* find(std::string_view window, std::string_view key, int32_t slot = 0) const;
    // The text of a key; empty while no routine has set it (the initial text of hints and strings).
    std::string text(std::string_view window, std::string_view key, int32_t slot = 0) const;
    // The text of a slot of resultTexts or reportTexts.
    std::string slotText(std::string_view window, int32_t slot) const { return text(window, "", slot); }

    // Ties a string member to a key: the member takes the key's text now (when the key is set)
    // and at every later write. The member must outlive every later write of the key.
    void attach(std::string_view window, std::string_view key, int32_t slot, std::string& target);

    // The keys of one window in the order of their first write.
    std::vector<const Entry*> entriesOf(std::string_view window) const;
    // Every key in the order of its first write.
    const std::vector<Entry>& entries() const { return entries_; }

    // Change listeners: windows re-apply their captions when told. Unsubscribes when destroyed;
    // the store must outlive its subscriptions.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(TextStore* store, int id) : store_(store), id_(id) {}
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

    private:
        void release();
        TextStore* store_ = nullptr;
        int id_ = 0;
    };
    [[nodiscard]] Subscription subscribe(std::function<void()> onChanged);
    // Tells every listener that texts have changed (after a routine, after a composed caption).
    void notifyChanged();

private:
    using Key = std::tuple<std::string, std::string, int32_t>;
    std::vector<Entry> entries_;
    std::map<Key, size_t> index_;
    std::map<Key, std::vector<std::string*>> targets_;
    std::map<int, std::function<void()>> listeners_;
    int nextListenerId_ = 1;
};
