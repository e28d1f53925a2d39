#pragma once

#include <cstring>
#include <type_traits>

// Values worked out from a record of inputs and kept while the next call brings the same inputs,
// bit for bit: the steps of a scan share what depends only on the profile and its fixed edges, and
// work it out once. `Inputs` holds every input the values depend on, as 4-byte numbers (compared as
// bytes, so a -0 or a NaN never passes for another value); `work(inputs, values)` reads nothing
// else. So a call gets what working the values out would give, whatever ran before it. Held per
// thread (`static thread_local`) where it is used.
template <class Inputs, class Values> class KeptValues {
    static_assert(std::is_trivially_copyable_v<Inputs> && std::is_trivially_copyable_v<Values>);
    static_assert(alignof(Inputs) == 4 && sizeof(Inputs) % 4 == 0, "inputs of 4-byte numbers only");

public:
    template <class Work> const Values& Of(const Inputs& inputs, Work work) {
        if (!held_ || std::memcmp(&inputs, &inputs_, sizeof(Inputs)) != 0) {
            held_ = false; // until the work is done: a throw leaves nothing held
            work(inputs, values_);
            std::memcpy(&inputs_, &inputs, sizeof(Inputs));
            held_ = true;
        }
        return values_;
    }

private:
    bool held_ = false;
    Inputs inputs_{};
    Values values_{};
};
