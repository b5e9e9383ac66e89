#include "yearend/adjustment_replay.h"

#include <gtest/gtest.h>

#include "common/keys.h"
#include "common/paths.h"
#include "ledger/ledger_file.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "records/person_file.h"
#include "support/failing_writes.h"
#include "support/temp_drives.h"
#include "yearend/dependants_file.h"
#include "yearend/insurance_file.h"

namespace nencho {
namespace {

using V = AdjustmentValue;

constexpr std::int32_t kKey = 101;  // company 1, person 1

class AdjustmentReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ensureDataTree("H17");
        PersonEntry person;
        person.personCode = 1;
        person.companyCode = 1;
        person.personKey = kKey;
        person.name = "山田　太郎";
        PersonFile::overwrite(person);
    }

    const SheetOwner owner{"H17", 1, 1, kKey};

    // The worked example's year: pay 5,000,000 (800,000 of it bonuses), 150,000 withheld (4,000
    // on bonuses), social insurance 600,000; with the deductions, life 50,000, casualty 15,000
    // and dependants 760,000.
    void storeYear(std::int32_t payInAll = 5'000'000, bool withDeductions = true) {
        LedgerRecord ledger;
        ledger.sheet.setCell(kMonthTotalRow, LedgerColumn::Pay, payInAll - 800'000);
        ledger.sheet.setCell(kMonthTotalRow, LedgerColumn::Tax, 146'000);
        ledger.sheet.setCell(kBonusTotalRow, LedgerColumn::Pay, 800'000);
        ledger.sheet.setCell(kBonusTotalRow, LedgerColumn::Tax, 4'000);
        ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::Pay, payInAll);
        ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::Tax, 150'000);
        ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::SocialInsurance,
                             withDeductions ? 600'000 : 0);
        ledgerFileWriter(ledger).save(*ledgerFilePath("H17", {1, 1}));
        if (!withDeductions) {
            for (YearFileKind kind : {YearFileKind::Insurance, YearFileKind::Dependants}) {
                const std::string record = *yearFilePath("H17", kKey, kind);
                if (fileExists(record)) deleteFile(record);
            }
            return;
        }
        InsuranceRecord insurance;
        insurance.lifeInsuranceDeduction = 50'000;
        insurance.casualtyDeduction = 15'000;
        InsuranceFile::save("H17", kKey, insurance);
        DependantsRecord dependants;
        dependants.totalDeduction = 760'000;
        DependantsFile::save("H17", kKey, dependants);
    }

    // A decision stored earlier, with figures the records no longer give.
    void storeDecision(const std::string& status) {
        AdjustmentResultRecord record;
        record.lines.fill(7);
        record.statusText = status;
        AdjustmentResultFile::save("H17", kKey, record);
    }

    std::string path() const { return *yearFilePath("H17", kKey, YearFileKind::AdjustmentResult); }

    test::TempDrives drives;
};

TEST_F(AdjustmentReplayTest, EachStoredDecisionIsMadeAgainFromTheRecordsAsTheyStand) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: no record
        std::int32_t payInAll;
        bool withDeductions;
        std::optional<AdjustmentStatus> shown;  // none: nothing made
        // The record written anew; a stored 年末調整実行 the records refuse is left as it is.
        bool written;
        // Lines 6 (employment income), 14 (deductions), 19 (balance), 20 (rounded pay) and 25
        // (annual tax) of the result made.
        std::array<std::int32_t, 5> lines;
    };
    const Case cases[] = {
        {"adjusted",
         "年末調整実行",
         5'000'000,
         true,
         AdjustmentStatus::Adjusted,
         true,
         {3'460'000, 1'425'000, 12'800, 5'000'000, 162'800}},
        // As 年末調整実行 and then 年末調整しない leave it: the income computed, no deduction.
        {"not adjusted",
         "年調しない",
         5'000'000,
         true,
         AdjustmentStatus::NotAdjusted,
         true,
         {3'460'000, 0, 0, 5'000'000, 150'000}},
        // The pay is refused before the income is computed.
        {"pay above the limit",
         "年末調整実行",
         20'000'001,
         true,
         AdjustmentStatus::NotAdjusted,
         false,
         {0, 0, 0, 0, 150'000}},
        {"taxable income above the limit",
         "年末調整実行",
         20'000'000,
         false,
         AdjustmentStatus::NotAdjusted,
         false,
         {17'300'000, 0, 0, 0, 150'000}},
        {"not adjusted and refused",
         "年調しない",
         20'000'001,
         true,
         AdjustmentStatus::NotAdjusted,
         true,
         {0, 0, 0, 0, 150'000}},
        {"another status", "調整中", 5'000'000, true, std::nullopt, false, {}},
        {"no decision", nullptr, 5'000'000, true, std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeYear(c.payInAll, c.withDeductions);
        if (c.stored)
            storeDecision(c.stored);
        else if (fileExists(path()))
            deleteFile(path());
        const std::string before = c.stored ? test::readBytes(path()) : "";

        // What every place that shows the result makes, writing nothing.
        const YearEndResult shown = storedYearEndResult(owner);
        EXPECT_EQ(c.stored ? test::readBytes(path()) : "", before);
        EXPECT_EQ(shown.ran(), c.shown.has_value());
        // What the work that changes the records stores.
        std::vector<std::string> told;
        EXPECT_EQ(remakeStoredResult(owner, told), c.written);
        EXPECT_EQ(told.empty(), c.written || !c.shown);
        if (!c.written) {
            EXPECT_EQ(c.stored ? test::readBytes(path()) : "", before);
        }
        if (!c.shown) continue;

        const AdjustmentResultRecord made = shown.record();
        EXPECT_EQ(made.status(), c.shown);
        EXPECT_EQ(made.line(3), c.payInAll);
        EXPECT_EQ(made.line(4), 4'000);
        EXPECT_EQ(made.line(5), 150'000);
        EXPECT_EQ((std::array<std::int32_t, 5>{made.line(6), made.line(14), made.line(19),
                                               made.line(20), made.line(25)}),
                  c.lines);
        for (int line : {21, 22, 23}) EXPECT_EQ(made.line(line), 0) << line;
        if (c.written) {
            EXPECT_EQ(AdjustmentResultFile::load("H17", kKey), made);
        }
    }
}

// A record that already holds what the decision gives is not written again, and showing it
// writes nothing, so a disk that refuses writes stops no look.
TEST_F(AdjustmentReplayTest, ARecordThatHoldsWhatTheDecisionGivesIsLeftAlone) {
    storeYear();
    for (const char* status : {"年末調整実行", "年調しない"}) {
        SCOPED_TRACE(status);
        storeDecision(status);
        std::vector<std::string> told;
        ASSERT_TRUE(remakeStoredResult(owner, told));
        const std::string made = test::readBytes(path());
        test::FailingWrites failing;
        failing.arm();  // a write would fail
        EXPECT_FALSE(remakeStoredResult(owner, told));
        const ResultForShowing shown = storedResultForShowing(owner);
        failing.disarm();
        EXPECT_TRUE(told.empty());
        EXPECT_TRUE(shown.failure.empty());
        EXPECT_TRUE(shown.result && shown.result->ran());
        EXPECT_EQ(test::readBytes(path()), made);
    }
}

// Nothing is made from records that cannot be read, and a record that cannot be written stays
// as it was; the places that show the result are told why, naming the person.
TEST_F(AdjustmentReplayTest, WhatCannotBeReadOrWrittenLeavesTheStoredRecordAndIsTold) {
    storeYear();
    storeDecision("年末調整実行");
    const std::string before = test::readBytes(path());
    std::vector<std::string> told;

    const std::string ledger = *ledgerFilePath("H17", {1, 1});
    const std::string ledgerBytes = test::readBytes(ledger);
    test::writeLines(ledger, {"壊れた"});
    const YearEndResult unreadable = storedYearEndResult(owner);
    EXPECT_FALSE(unreadable.ran());
    ASSERT_EQ(unreadable.unreadable.size(), 1u);
    EXPECT_NE(unreadable.unreadable[0].find("源泉徴収簿"), std::string::npos);
    const ResultForShowing shown = storedResultForShowing(owner);
    EXPECT_FALSE(shown.result.has_value());
    EXPECT_EQ(shown.failure.rfind("個人コード 1 山田　太郎 の年末調整を", 0), 0u) << shown.failure;
    EXPECT_NE(shown.failure.find("源泉徴収簿"), std::string::npos) << shown.failure;
    EXPECT_FALSE(remakeStoredResult(owner, told));
    EXPECT_EQ(test::readBytes(path()), before);
    test::writeBytes(ledger, ledgerBytes);

    {
        test::FailingWrites failing;
        failing.arm();
        EXPECT_THROW(remakeStoredResult(owner, told), RecordError);
        failing.disarm();
    }
    EXPECT_EQ(test::readBytes(path()), before);

    test::writeLines(path(), {"壊れた"});
    EXPECT_THROW(storedYearEndResult(owner), RecordError);
    EXPECT_FALSE(remakeStoredResult(owner, told));
    EXPECT_FALSE(storedResultForShowing(owner).failure.empty());
    EXPECT_TRUE(told.empty());
}

// Only the clerk changes a decision: records that make a stored 年末調整実行 refuse leave it
// stored as it is, shown and printed as not adjusted and told; once corrected, the person is
// adjusted again, as if the mistake had never been made.
TEST_F(AdjustmentReplayTest, ARefusalLeavesTheDecisionAndACorrectionAdjustsAgain) {
    storeYear();
    storeDecision("年末調整実行");
    std::vector<std::string> told;
    ASSERT_TRUE(remakeStoredResult(owner, told));
    const std::string adjusted = test::readBytes(path());

    storeYear(20'000'001);
    EXPECT_FALSE(remakeStoredResult(owner, told));
    const std::string notice =
        "個人コード 1 山田　太郎：２０００万円を超える所得のために年末調整は出来ません。\n"
        "年末調整していないものとして表示・印刷します。記録を直すと、年末調整をやり直します。";
    EXPECT_EQ(told, std::vector<std::string>{notice});
    EXPECT_EQ(test::readBytes(path()), adjusted);
    const ResultForShowing shown = storedResultForShowing(owner);
    EXPECT_EQ(shown.notice, notice);
    ASSERT_TRUE(shown.result.has_value());
    EXPECT_EQ(shown.result->record().status(), AdjustmentStatus::NotAdjusted);

    storeYear();
    told.clear();
    EXPECT_FALSE(remakeStoredResult(owner, told));  // it holds the adjustment already
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(test::readBytes(path()), adjusted);
    EXPECT_TRUE(storedResultForShowing(owner).notice.empty());
}

}  // namespace
}  // namespace nencho
