#pragma once

#include <string>

// The three product lines of a position's input data (channel, bolt, effective depth), as the
// report prints them and as the capacity table stores them beside its utilisations.
struct ReportProductLines {
    std::string channel;
    std::string bolt;
    std::string hef;

    bool operator==(const ReportProductLines&) const = default;
};
