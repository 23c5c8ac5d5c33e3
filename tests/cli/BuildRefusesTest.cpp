/*
 * Checks that build rejects JSON holding values the catalog format cannot store. A valid sample is
 * saved and dumped to JSON, and each case then spoils one value in that JSON. build must exit with
 * status 2, print a short message, and leave the existing target file unchanged byte for byte.
 */
#include "SampleCatalog.h"
#include "TestSupport.h"
#include "storage/CatalogFile.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using qb::test::quoted;
using qb::test::runCli;

// Describes one refused input: a label used in failure messages, and an edit to apply to the
// dumped JSON, or null for the case that the loop builds by hand.
struct Case
{
    const char* what;
    std::function<void(json&)> spoil;
};

// Returns the first list of the first category whose type is "other".
json& firstList(json& dump)
{
    for (auto& category : dump["categories"])
        if (category["type"] == "other")
            return category["lists"][0];
    throw std::runtime_error("the sample has no list");
}

} // namespace

// Values that the catalog file cannot hold make build fail with status 2,
// and the catalog already there stays as it was.
TEST(BuildRefuses, ValuesTheFileCannotHold)
{
    qb::test::TempDir dir;
    auto sample = qb::test::makeSampleCatalog();
    qb::storage::CatalogFile::save(sample, dir / "good.sav");
    const auto goodBytes = qb::test::readFileBytes(dir / "good.sav");
    ASSERT_EQ(runCli("dump " + quoted(dir / "good.sav") + " > " + quoted(dir / "dump.json")).status, 0);
    json dump;
    std::ifstream(dir / "dump.json") >> dump;

    const std::vector<Case> cases = {
        {"negative column format", [](json& j) { firstList(j)["columns"][0][0] = -1; }},
        {"format 1e300", [](json& j) { firstList(j)["columns"][0][0] = 1e300; }},
        {"width 2^31", [](json& j) { firstList(j)["columns"][0][1] = 2147483648LL; }},
        {"row value 2^64-1", [](json& j) { firstList(j)["rows"][0]["value"] = 18446744073709551615ULL; }},
        {"fraction", [](json& j) { j["debtors"][0]["day"] = 1.5; }},
        {"nested text", nullptr},
    };
    for (const auto& c : cases) {
        std::string text;
        // The "nested text" case has no spoil function, so it takes the branch that edits the
        // text.
        if (c.spoil) {
            json spoiled = dump;
            c.spoil(spoiled);
            text = spoiled.dump();
        } else {
            // Too deep for any recursive reader, written as text.
            text = dump.dump();
            // The debtor's name value is located in the compact dump text and replaced with
            // 100,000 opening brackets followed by 100,000 closing ones.
            const std::string name = "\"name\":\"Anna\"";
            const auto at = text.find(name);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, name.size(), "\"name\":" + std::string(100000, '[') + std::string(100000, ']'));
        }
        const auto input = dir / "spoiled.json";
        std::ofstream(input) << text;
        // The target is reset to the good bytes before every case, so each comparison afterwards
        // sees only the effect of that case.
        qb::test::writeFileBytes(dir / "target.sav", goodBytes);
        const auto run = runCli("build " + quoted(input) + " " + quoted(dir / "target.sav"));
        EXPECT_EQ(run.status, 2) << c.what << ": " << run.out;
        // The output must stay below 400 bytes, so a value such as the 200,000 brackets is never
        // echoed back.
        EXPECT_LT(run.out.size(), 400u) << c.what << ": the message names the problem, not the value";
        EXPECT_EQ(qb::test::readFileBytes(dir / "target.sav"), goodBytes) << c.what;
    }
}
