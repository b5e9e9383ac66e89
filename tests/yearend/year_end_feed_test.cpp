#include "yearend/year_end_feed.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/failure.h"
#include "common/keys.h"
#include "common/paths.h"
#include "platform/file_steps.h"
#include "platform/file_system.h"
#include "records/person_fixture.h"
#include "support/temp_drives.h"
#include "yearend/dependants_sheet.h"
#include "yearend/insurance_deduction.h"

namespace nencho {
namespace {

constexpr std::int32_t kKey = 102;  // company 1, person 2

// A record as a computation on the dependants sheet stores it: the spouse, two children, one of
// them a specific dependant, and the number of dependants typed.
DependantsRecord storedDependants(std::int32_t inAll, std::int32_t specific = 1,
                                  std::optional<PersonCondition> own = std::nullopt) {
    DependantsInput input;
    if (own) choosePersonCondition(*own, input.person);
    input.matrix.dependantCounts[static_cast<std::size_t>(ConditionRow::SpecificDependant)] =
        specific;
    input.dependantsInAll = inAll;
    DependantTable table;
    table.spouse = {"山田　花子", "妻", "", "", "", "", ""};
    table.dependants[0] = {"山田　一郎", "長男", "", "特定", "", "", "", ""};
    table.dependants[1] = {"山田　二郎", "二男", "", "", "", "", "", ""};
    return computedRecord(computeDependantsDeduction(input), table);
}

// The dependants record as a save of the ledger computes it again: the dependants sheet taking the
// person up (a person without one as the cleared sheet), with the number of dependants given, or
// the stored one.
DependantsRecord takenUp(const std::optional<DependantsRecord>& stored, const PersonEntry& person,
                         std::optional<std::int32_t> dependantsInAll = std::nullopt) {
    return takenUpDependants(stored.value_or(clearedSheetRecord()), person, dependantsInAll).record;
}

PersonEntry personWith(std::optional<PersonStatus> status) {
    PersonEntry person;
    person.setOwnCondition(status);
    return person;
}

InsuranceRecord typedInsurance() {
    InsuranceRecord record;
    record.lifePolicies[0] = {"さくら生命保険", "終身", "20年", "山田太郎", "山田花子", "妻"};
    record.lifePremiums = {120'000, 0, 0};
    record.longTermPremiums = 15'000;
    record.declaredSocialInsurance = 60'000;
    record.mutualAidPremiums = 12'000;
    return record;
}

// The insurance record computed again keeps every text and typed amount and recomputes its
// totals and deductions; a person without one gets an empty one.
TEST(YearEndFeed, TheInsuranceRecordIsComputedAgainFromWhatItHolds) {
    InsuranceRecord computed = typedInsurance();
    computeInsuranceRecord(computed);
    ASSERT_EQ(computed.lifeInsuranceDeduction, 50'000);
    ASSERT_EQ(computed.casualtyDeduction, 12'500);
    InsuranceRecord stale = computed;
    stale.lifeTotal = 1;
    stale.casualtyDeduction = 15'000;
    const struct {
        const char* what;
        std::optional<InsuranceRecord> stored;
        InsuranceRecord expected;
    } cases[] = {
        {"none", std::nullopt, InsuranceRecord{}},
        {"as computed", computed, computed},
        {"stale totals", stale, computed},
        {"typed, never computed", typedInsurance(), computed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recomputedInsuranceRecord(c.stored), c.expected) << c.what;
}

// As the sheet's load and a computation from the ledger give it: what was typed stays, the
// number of dependants given counts (the stored one when none is given), and the person
// record's own status is the person's condition.
TEST(YearEndFeed, TheDependantsRecordIsComputedAgainWithTheNumberAndTheStatuses) {
    struct Case {
        const char* what;
        std::optional<DependantsRecord> stored;
        std::optional<PersonStatus> status;
        std::optional<std::int32_t> inAll;
        std::int32_t total;          // R17
        std::int32_t basic;          // R16
        std::int32_t specificCount;  // C4
        std::int32_t own;            // R2
        std::int32_t dependantsInAll;
        const char* spouseRelation;
    };
    const Case cases[] = {
        {"no record, no status", std::nullopt, std::nullopt, 2, 1'140'000, 1'140'000, 0, 0, 2,
         "妻"},
        {"no record, disabled", std::nullopt, PersonStatus::Disabled, 0, 650'000, 380'000, 0,
         270'000, 0, "妻"},
        {"the stored number", storedDependants(2), std::nullopt, std::nullopt, 1'390'000, 1'140'000,
         1, 0, 2, "妻"},
        {"December's number", storedDependants(2), std::nullopt, 3, 1'770'000, 1'520'000, 1, 0, 3,
         "妻"},
        {"a status set since", storedDependants(2), PersonStatus::Disabled, 2, 1'660'000, 1'140'000,
         1, 270'000, 2, "妻"},
        {"a special widow since", storedDependants(2), PersonStatus::SpecialWidow, 2, 1'740'000,
         1'140'000, 1, 0, 2, "妻"},
        // Two specific dependants need a number of at least 1: with none the conditions stay,
        // uncounted, and the person's basic deduction alone is deducted.
        {"a number that no longer allows the conditions", storedDependants(2, 2), std::nullopt, 0,
         380'000, 380'000, 2, 0, 0, "妻"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DependantsRecord record = takenUp(c.stored, personWith(c.status), c.inAll);
        EXPECT_EQ(record.totalDeduction, c.total);
        EXPECT_EQ(record.basicAndDependantsDeduction, c.basic);
        EXPECT_EQ(record.specificDependantCount, c.specificCount);
        EXPECT_EQ(record.personDisabledWidowOrStudent, c.own);
        EXPECT_EQ(record.dependantsInAll, c.dependantsInAll);
        EXPECT_EQ(record.spouse.relation, c.spouseRelation);
        const DependantsRecord typed = c.stored.value_or(clearedSheetRecord());
        EXPECT_EQ(record.spouse.name, typed.spouse.name);
        EXPECT_EQ(record.dependants, typed.dependants);
        EXPECT_EQ(record.typedCounts, typed.typedCounts);
        // Taken up again with its own number, the record stays as it is.
        EXPECT_EQ(takenUp(record, personWith(c.status)), record);
    }
}

// A number that no longer allows the conditions, then one that does again: the conditions were
// kept and count again.
TEST(YearEndFeed, ConditionsLeftUncountedCountAgainOnceTheNumberAllowsThem) {
    const PersonEntry person = personWith(PersonStatus::SpecialDisabled);
    const DependantsRecord stored = takenUp(storedDependants(2, 2), person);
    ASSERT_EQ(stored.specificDependantAddition, 500'000);
    const DependantsRecord none = takenUp(stored, person, 0);
    EXPECT_EQ(none.specificDependantAddition, 0);
    EXPECT_EQ(none.totalDeduction, 780'000);  // the person's own 400,000 and basic deduction
    EXPECT_EQ(none.typedCounts.specificDependant, 2);
    EXPECT_EQ(takenUp(none, person, 2), stored);
}

class YearEndFeedFiles : public ::testing::Test {
  protected:
    void SetUp() override { ensureDataTree("H17"); }
    static std::string path(YearFileKind kind) { return *yearFilePath("H17", kKey, kind); }
    test::TempDrives drives;
};

// What a ledger save writes beside the ledger, and what it leaves as it is and tells.
TEST_F(YearEndFeedFiles, ALedgerSaveWritesBothRecordsAndLeavesAnUnreadableOneAsItIs) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::size_t toldOf;  // the records left as they are
        bool insuranceWritten;
        bool dependantsWritten;
    };
    const auto damage = [](YearFileKind kind) {
        return [kind] { test::writeLines(path(kind), {"0", "x"}); };
    };
    const Case cases[] = {
        {"nothing stored", [] {}, 0, true, true},
        {"both stored",
         [] {
             InsuranceFile::save("H17", kKey, typedInsurance());
             DependantsFile::save("H17", kKey, storedDependants(1));
         },
         0, true, true},
        {"an unreadable insurance record", damage(YearFileKind::Insurance), 1, false, true},
        {"an unreadable dependants record", damage(YearFileKind::Dependants), 1, true, false},
        {"an unreadable person record",
         [] {
             test::writeLines(test::personPath(1, 2), {"2", "\"名\""});
         },
         0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (YearFileKind kind : {YearFileKind::Insurance, YearFileKind::Dependants})
            if (fileExists(path(kind))) deleteFile(path(kind));
        test::writePerson(1, 2, "山田　太郎", {{11, test::quoted("障害者")}});
        c.before();
        const std::string insurance = fileExists(path(YearFileKind::Insurance))
                                          ? test::readBytes(path(YearFileKind::Insurance))
                                          : std::string();
        const std::string dependants = fileExists(path(YearFileKind::Dependants))
                                           ? test::readBytes(path(YearFileKind::Dependants))
                                           : std::string();

        const auto told = feedLedgerSave("H17", kKey, 2);
        EXPECT_EQ(told.size(), c.toldOf);
        if (c.insuranceWritten)
            EXPECT_EQ(InsuranceFile::load("H17", kKey),
                      recomputedInsuranceRecord(InsuranceFile::load("H17", kKey)));
        else
            EXPECT_EQ(test::readBytes(path(YearFileKind::Insurance)), insurance);
        if (c.dependantsWritten) {
            const auto record = DependantsFile::load("H17", kKey);
            ASSERT_TRUE(record.has_value());
            EXPECT_EQ(record->dependantsInAll, 2);
        } else {
            EXPECT_EQ(test::readBytes(path(YearFileKind::Dependants)), dependants);
        }
    }
    // The person record's status counts; one that cannot be read has none.
    test::writePerson(1, 2, "山田　太郎", {{11, test::quoted("障害者")}});
    feedLedgerSave("H17", kKey, 2);
    EXPECT_EQ(DependantsFile::load("H17", kKey)->personDisabledWidowOrStudent, 270'000);
}

// Until December is computed, and for a person who left before it, a save keeps the number of
// dependants the record holds, the one the clerk declared; a computed December tells it.
TEST_F(YearEndFeedFiles, ALedgerSaveBeforeDecemberKeepsTheNumberDeclared) {
    test::writePerson(1, 2, "山田　太郎");
    DependantsFile::save("H17", kKey, storedDependants(2));
    EXPECT_TRUE(feedLedgerSave("H17", kKey, std::nullopt).empty());
    EXPECT_EQ(DependantsFile::load("H17", kKey), storedDependants(2));
    EXPECT_TRUE(feedLedgerSave("H17", kKey, 1).empty());
    EXPECT_EQ(DependantsFile::load("H17", kKey)->dependantsInAll, 1);
}

TEST_F(YearEndFeedFiles, ARecordThatCannotBeWrittenIsAFailureNamingIt) {
    ensureDataTree("H16");
    std::filesystem::remove_all(drives.host("c:\\年末調整\\H16年末調整"));
    try {
        feedLedgerSave("H16", kKey, 0);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        const std::string told = failure.what();
        EXPECT_TRUE(told.starts_with("保険等のデータを保存できませんでした。\n")) << told;
        EXPECT_NE(told.find("1021.txt"), std::string::npos) << told;
    }
}

// A registration brings an existing record up to date with the person's statuses and its own
// number of dependants; a person without a record gets none, and an unchanged one is not
// written again.
TEST_F(YearEndFeedFiles, ARegistrationRefreshesOnlyARecordThePersonHas) {
    test::writePerson(1, 2, "山田　太郎", {{11, test::quoted("障害者")}});
    EXPECT_TRUE(refreshDependantsRecord("H17", kKey, PersonEntry{}).empty());
    EXPECT_FALSE(fileExists(path(YearFileKind::Dependants)));

    DependantsFile::save("H17", kKey, storedDependants(2));
    EXPECT_TRUE(refreshDependantsRecord("H17", kKey, PersonEntry{}).empty());
    const auto record = DependantsFile::load("H17", kKey);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->personDisabledWidowOrStudent, 270'000);
    EXPECT_EQ(record->totalDeduction, 1'660'000);
    EXPECT_EQ(record->dependantsInAll, 2);

    // Unchanged, it is not written again: no step reaches the disk.
    int steps = 0;
    setFileStepHook([&](FileStep, const std::filesystem::path&) { ++steps; });
    EXPECT_TRUE(refreshDependantsRecord("H17", kKey, PersonEntry{}).empty());
    setFileStepHook({});
    EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace nencho
