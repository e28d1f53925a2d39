/*
 * Keeps the texts in a vector in order of first write, with a map from key to position for
 * lookups. A write goes to the attached strings and to the entry, but tells no listener;
 * notifyChanged does that separately, so many writes can share one notification. A Subscription
 * owns its listener's registration and removes it on destruction.
 */
#include "texts/TextStore.h"

#include <utility>

void TextStore::set(TextKind kind, std::string_view window, std::string_view key, int32_t slot,
                    std::string text) {
    Key k{std::string(window), std::string(key), slot};
    // Attached strings are written first, while text is still intact: both paths below move it
    // away.
    if (auto t = targets_.find(k); t != targets_.end())
        for (std::string* target : t->second)
            *target = text;
    auto it = index_.find(k);
    if (it != index_.end()) {
        // A rewrite keeps the entry's position, so the order of first write holds.
        Entry& e = entries_[it->second];
        e.kind = kind;
        e.text = std::move(text);
        return;
    }
    // Taken before push_back, the size is the position the new entry will get.
    index_.emplace(std::move(k), entries_.size());
    entries_.push_back(Entry{kind, std::string(window), std::string(key), slot, std::move(text)});
}

void TextStore::attach(std::string_view window, std::string_view key, int32_t slot, std::string& target) {
    targets_[Key{std::string(window), std::string(key), slot}].push_back(&target);
    if (const Entry* e = find(window, key, slot)) target = e->text;
}

const TextStore::Entry* TextStore::find(std::string_view window, std::string_view key, int32_t slot) const {
    auto it = index_.find(Key{std::string(window), std::string(key), slot});
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::string TextStore::text(std::string_view window, std::string_view key, int32_t slot) const {
    const Entry* e = find(window, key, slot);
    return e ? e->text : std::string();
}

// The pointers stay valid only until a new key is set, as the vector may then reallocate.
std::vector<const TextStore::Entry*> TextStore::entriesOf(std::string_view window) const {
    std::vector<const Entry*> out;
    for (const Entry& e : entries_)
        if (e.window == window) out.push_back(&e);
    return out;
}

TextStore::Subscription TextStore::subscribe(std::function<void()> onChanged) {
    int id = nextListenerId_++;
    listeners_.emplace(id, std::move(onChanged));
    return Subscription(this, id);
}

void TextStore::notifyChanged() {
    // A listener may subscribe or unsubscribe others while it runs: work on a snapshot of the ids.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& [id, fn] : listeners_)
        ids.push_back(id);
    for (int id : ids) {
        // Looked up again because an earlier listener may have removed this one. Listeners added
        // during the round wait for the next.
        auto it = listeners_.find(id);
        if (it != listeners_.end()) {
            auto fn = it->second; // the listener may unsubscribe itself
            fn();
        }
    }
}

// The source is left without a store, so its destructor does not remove the listener that now
// belongs here.
TextStore::Subscription::Subscription(Subscription&& other) noexcept
    : store_(std::exchange(other.store_, nullptr)), id_(other.id_) {}

TextStore::Subscription& TextStore::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Drops the listener held so far; overwriting the id first would leave it registered for
        // good.
        release();
        store_ = std::exchange(other.store_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

TextStore::Subscription::~Subscription() {
    release();
}

void TextStore::Subscription::release() {
    if (store_) store_->listeners_.erase(id_);
    store_ = nullptr;
}
