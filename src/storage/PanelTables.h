#pragma once

#include <string>
#include <vector>

#include "storage/StorageSteps.h"

class TForm02_SchieneSchraube;

// The channel-and-bolt panel's table: one row per position.
class ChannelBoltTable final : public TableBinding {
public:
    explicit ChannelBoltTable(TForm02_SchieneSchraube& panel) : panel_(panel) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    TForm02_SchieneSchraube& panel_;
};

// A switch column's text.
inline const char* switchText(bool on) {
    return on ? "true" : "false";
}
// A value rounded to a number of decimals, as it is shown.
double roundedTo(double value, int decimals);
