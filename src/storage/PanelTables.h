#pragma once

#include <string>
#include <vector>

#include "storage/StorageSteps.h"
#include "storage/TableViews.h"

struct Document;
class TextStore;
namespace ui {
class Form;
}

// The channel-and-bolt panel's table: one row per position. A row with a bracket docks the panels
// of the bracket on the slab top (they dock only while that variant is active).
class ChannelBoltTable final : public TableBinding {
public:
    ChannelBoltTable(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override { return values(false); }
    std::vector<db::Params> insertRows() override { return values(true); }
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    std::vector<db::Params> values(bool insert);
    Document& m_;
    TableViews& views_;
};

// The concrete panel's table: one row per position. A cleared edge keeps in the file the
// distance last stored while it existed.
class ConcreteTable final : public TableBinding {
public:
    ConcreteTable(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override { return values(false); }
    std::vector<db::Params> insertRows() override { return values(true); }
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    std::vector<db::Params> values(bool insert);
    Document& m_;
    TableViews& views_;
};

// The member reinforcement: one switch per type, the document's type on.
class ReinforcementTable final : public TableBinding {
public:
    ReinforcementTable(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    bool checksRows() const override { return false; }

private:
    Document& m_;
    TableViews& views_;
};

// The supplementary tension reinforcement. Every column is written and loaded whatever the switch;
// only the enabling of the controls follows it.
class TensionReinforcementTable final : public TableBinding {
public:
    TensionReinforcementTable(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    Document& m_;
    TableViews& views_;
};

// The edge reinforcement. The two switch columns belong to kinds 3 and 4 only.
class EdgeReinforcementTable final : public TableBinding {
public:
    EdgeReinforcementTable(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    Document& m_;
    TableViews& views_;
};

// The load settings: arrangement, design or characteristic input, factors, fatigue, fire.
class LoadSettingsTable final : public TableBinding {
public:
    LoadSettingsTable(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    Document& m_;
    TableViews& views_;
};

// The displacement range: ten rows, one per profile slot, each with the selected profile's range.
class DisplacementTable final : public TableBinding {
public:
    DisplacementTable(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    bool checksRows() const override { return false; }

private:
    Document& m_;
    TableViews& views_;
};

// The load grid: one row per load, named with the current prefix by row.
// The load grid's table; a load's name is the prefix of the interface language (from the text
// tables) and its number.
class LoadGridTable final : public TableBinding {
public:
    LoadGridTable(Document& m, TableViews& views, const TextStore& texts)
        : m_(m), views_(views), texts_(texts) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    Document& m_;
    TableViews& views_;
    const TextStore& texts_;
};

// The options row: the calculation options and the design rule.
class OptionsTable final : public TableBinding {
public:
    OptionsTable(Document& m, TableViews& views) : m_(m), views_(views) {}
    std::vector<db::Params> rows() override;
    void load(const std::vector<db::Row>& rows) override;
    std::string damage(const std::vector<db::Row>& rows) override;

private:
    Document& m_;
    TableViews& views_;
};
