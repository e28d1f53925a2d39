// What a column reads back after a value is written into it, as the store predicts it, against what
// the database engine really keeps: every prediction the store makes must be the engine's, or a
// changed value could be taken for an unchanged one and not written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/db/Database.h"
#include "storage/StoredForm.h"
#include "support/PrivateTemp.h"

namespace stored_form_test {
namespace {

using storage::Affinity;

// Names the kind along with the value, because integer 1, real 1 and text '1' count as different
// here and a bare "1" in a failure message would not tell them apart.
std::string shown(const db::Value& v) {
    if (std::holds_alternative<std::nullptr_t>(v)) return "NULL";
    if (const auto* i = std::get_if<std::int64_t>(&v)) return "integer " + std::to_string(*i);
    if (const auto* x = std::get_if<double>(&v)) {
        char text[40];
        // 17 significant digits are enough to tell any two doubles apart, so a difference in the
        // last bit can be seen in the message.
        std::snprintf(text, sizeof text, "real %.17g%s", *x, std::signbit(*x) ? " (negative)" : "");
        return text;
    }
    return "text '" + std::get<std::string>(v) + "'";
}

TEST(StoredForm, AffinityFollowsTheEnginesRulesInTheirOrder) {
    // The declared text is searched for parts of words, whatever their case, and the first rule
    // that fits wins. "CHARINT" holds both CHAR and INT and comes out as Integer; "BOOLEAN" and
    // "NUMERIC" fit none of the named parts and fall through to Numeric.
    const struct {
        const char* declared;
        Affinity affinity;
    } cases[] = {
        {"INTEGER", Affinity::Integer},
        {"FLOAT", Affinity::Real},
        {"VARCHAR (25)", Affinity::Text},
        {"varchar(5)", Affinity::Text},
        {"", Affinity::Blob},
        {"BLOB", Affinity::Blob},
        {"DOUBLE PRECISION", Affinity::Real},
        {"NUMERIC", Affinity::Numeric},
        {"BOOLEAN", Affinity::Numeric},
        {"CHARINT", Affinity::Integer},        // INT is looked for first
        {"FLOATING POINT", Affinity::Integer}, // "POINT" holds INT
        {"CLOB", Affinity::Text},
        {"REAL", Affinity::Real},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storage::affinityOf(c.declared), c.affinity) << c.declared;
}

// Each value written into a column of each declared type through the engine and read back: where
// the store gives a stored form, it is exactly what the engine kept.
TEST(StoredForm, EveryPredictedFormIsWhatTheEngineKeeps) {
    // The process number in the name keeps test runs at the same time out of each other's file.
    const std::string file =
        (privateTempFolder() / ("qorvane-stored-form-" + std::to_string(::getpid()) + ".db")).string();
    // An earlier run that broke off may have left a file of this name, and CREATE TABLE would fail
    // on the table in it.
    std::remove(file.c_str());
    db::Database d(file, db::OpenMode::Create);
    const std::vector<std::string> types = {"INTEGER", "FLOAT", "VARCHAR (5)", "NUMERIC",
                                            "BOOLEAN", "",      "BLOB",        "DOUBLE PRECISION"};
    // Columns are named by their index in types, c0 to c7, and this numbering ties each value read
    // back to its type. The empty type at index 5 gives a column declared without one.
    std::string create = "CREATE TABLE t (";
    for (std::size_t i = 0; i < types.size(); ++i)
        create += (i ? ", c" : "c") + std::to_string(i) + " " + types[i];
    d.execute(db::Sql::composed(create + ")"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Chosen for the places where a column changes what it is given. 2^53 + 1 has no exact double,
    // so a FLOAT column cannot keep it as it is; 3.0 becomes a whole number in an INTEGER column;
    // NaN is kept as NULL; "12" turns into a number in some columns and stays text in others.
    const std::vector<db::Value> values = {nullptr,
                                           std::int64_t{0},
                                           std::int64_t{-7},
                                           std::int64_t{9007199254740993}, // 2^53 + 1
                                           0.0,
                                           -0.0,
                                           3.0,
                                           -250.0,
                                           0.5,
                                           1.4,
                                           1e300,
                                           9007199254740992.0,
                                           nan,
                                           inf,
                                           std::string("true"),
                                           std::string("false"),
                                           std::string(""),
                                           std::string("12"),
                                           std::string(" 12 "),
                                           std::string("1e5"),
                                           std::string("Position 1")};
    int certain = 0;
    for (const db::Value& v : values) {
        // The table holds one row at a time, so the first row read back is the one for this value.
        d.execute("DELETE FROM t");
        db::Params bound;
        std::string columns, params;
        // One INSERT binds the same value to all eight columns, each through a parameter of its
        // own.
        for (std::size_t i = 0; i < types.size(); ++i) {
            columns += (i ? ", c" : "c") + std::to_string(i);
            params += (i ? ", :v" : ":v") + std::to_string(i);
            bound.emplace_back("v" + std::to_string(i), v);
        }
        d.execute(db::Sql::composed("INSERT INTO t (" + columns + ") VALUES (" + params + ")"), bound);
        const db::Row row = d.query("SELECT * FROM t").at(0);
        for (std::size_t i = 0; i < types.size(); ++i) {
            SCOPED_TRACE(shown(v) + " into " + (types[i].empty() ? std::string("(no type)") : types[i]));
            const auto form = storage::storedForm(v, storage::affinityOf(types[i]));
            // No form means the store makes no prediction for this pair, so there is nothing to
            // hold against the engine.
            if (!form) continue;
            ++certain;
            const db::Value& kept = row.value("c" + std::to_string(i));
            // Compared by kind and bits, so a prediction of integer 3 fails where the engine kept
            // real 3.0.
            EXPECT_TRUE(storage::sameStoredValue(*form, kept))
                << "predicted " << shown(*form) << ", kept " << shown(kept);
        }
    }
    // what the program writes (whole numbers, floats, switch words, names into their own columns)
    // is predicted, so that an unchanged row is recognised
    for (const auto& [v, type] :
         std::vector<std::pair<db::Value, const char*>>{{std::int64_t{3}, "INTEGER"},
                                                        {260.0, "FLOAT"},
                                                        {1.4, "FLOAT"},
                                                        {std::string("true"), "VARCHAR (5)"},
                                                        {std::string("Position 1"), "VARCHAR (25)"},
                                                        {std::int64_t{5}, "FLOAT"},
                                                        {nullptr, "INTEGER"}})
        EXPECT_TRUE(storage::storedForm(v, storage::affinityOf(type))) << shown(v) << " into " << type;
    // 21 values in 8 columns make 168 pairs. Without this lower limit, a store that predicted
    // hardly anything would skip nearly all of them and pass.
    EXPECT_GT(certain, 60);
    std::remove(file.c_str());
}

TEST(StoredForm, ValuesAreAlikeOnlyOfTheSameKindAndBitForBit) {
    EXPECT_TRUE(storage::sameStoredValue(db::Value{1.5}, db::Value{1.5}));
    EXPECT_TRUE(storage::sameStoredValue(db::Value{std::string("a")}, db::Value{std::string("a")}));
    EXPECT_TRUE(storage::sameStoredValue(db::Value{nullptr}, db::Value{nullptr}));
    // Equal as numbers, yet different kinds, so they do not count as the same stored value.
    EXPECT_FALSE(storage::sameStoredValue(db::Value{std::int64_t{1}}, db::Value{1.0}));
    // The operator == calls 0.0 and -0.0 equal; they differ in the sign bit, so the comparison has
    // to look at the bits.
    EXPECT_FALSE(storage::sameStoredValue(db::Value{0.0}, db::Value{-0.0}));
    EXPECT_FALSE(storage::sameStoredValue(db::Value{std::string("1")}, db::Value{std::int64_t{1}}));
    // An empty text is a value and NULL is the lack of one, so changing one into the other has to
    // count as a change.
    EXPECT_FALSE(storage::sameStoredValue(db::Value{nullptr}, db::Value{std::string()}));
}

} // namespace
} // namespace stored_form_test
