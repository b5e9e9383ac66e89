// The main menu's opening of the year-end sheet, which makes the person's stored decision again
// from the person's records and stores it where its bytes change: what stays stored.
#include <QLineEdit>
#include <filesystem>
#include <map>

#include "ledger/ledger_file.h"
#include "main_menu_fixture.h"
#include "platform/file_system.h"
#include "platform/recovery.h"
#include "support/failing_writes.h"
#include "support/file_faults.h"
#include "yearend/adjustment_result_file.h"
#include "yearend/ui/form3_controls.h"

namespace nencho::test {
namespace {

using Kind = ScreenEvent::Kind;

// The pay, tax and social insurance of the worked example; no deduction records.
void storeLedgerOfPersonOne() {
    LedgerRecord ledger;
    ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::Pay, 5'000'000);
    ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::Tax, 150'000);
    ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::SocialInsurance, 600'000);
    ledgerFileWriter(ledger).save(*ledgerFilePath("H17", {1, 1}));
}

class StoredDecisionReplay : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ensureDataTree("H17");
        writeCompany(1, "一社");
        writePerson(1, 1, "甲");
        storeLedgerOfPersonOne();
        typeCodes("1", "1");
        click("Command11");
        clearEvents();
    }

    // A decision stored before, with values the current records no longer give.
    void storeDecision(const char* status) {
        AdjustmentResultRecord record;
        record.lines.fill(7);
        record.statusText = status;
        AdjustmentResultFile::save("H17", 101, record);
    }

    std::optional<AdjustmentResultRecord> stored() {
        return AdjustmentResultFile::load("H17", 101);
    }
    std::string storedBytes() {
        return readBytes(*yearFilePath("H17", 101, YearFileKind::AdjustmentResult));
    }
};

TEST_F(StoredDecisionReplay, EachDecisionIsStoredAgainFromTheCurrentRecords) {
    struct Case {
        const char* status;  // nullptr: no stored decision
        std::optional<AdjustmentStatus> after;
    };
    const Case cases[] = {
        {"年末調整実行", AdjustmentStatus::Adjusted},
        {"年調しない", AdjustmentStatus::NotAdjusted},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status ? c.status : "none");
        if (c.status)
            storeDecision(c.status);
        else
            std::filesystem::remove(
                drives->host(*yearFilePath("H17", 101, YearFileKind::AdjustmentResult)));
        click("Command2");
        const auto record = stored();
        ASSERT_EQ(record.has_value(), c.after.has_value());
        if (!record) continue;
        EXPECT_EQ(record->status(), c.after);
        EXPECT_EQ(record->line(3), 5'000'000);
        EXPECT_EQ(record->line(6), 3'460'000);  // computed by the replayed adjustment
        EXPECT_EQ(record->line(25), *c.after == AdjustmentStatus::Adjusted ? 228'800 : 150'000);
        EXPECT_EQ(screens::read("Form3", "Text40"), QString(c.status));
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

// Arms failing writes when the sheet's button is pressed, and lets writes succeed again once
// the sheet has said that the write failed.
class DisarmingDialogs : public ScriptedDialogs {
  public:
    explicit DisarmingDialogs(FailingWrites* failing) : failing_(failing) {}
    MessageAnswer messageBox(const QString& prompt, const QString& title, MessageIcon icon,
                             MessageButtons buttons) override {
        failing_->disarm();
        return ScriptedDialogs::messageBox(prompt, title, icon, buttons);
    }

  private:
    FailingWrites* failing_;
};

// The opening writes the record once: when that write fails, the clerk is told once and the
// stored decision stays as it was; the sheet still opens.
TEST_F(StoredDecisionReplay, ANotAdjustedDecisionStaysStoredWhenAWriteFails) {
    storeDecision("年調しない");
    const std::string before = storedBytes();
    FailingWrites failing;
    auto host = std::make_unique<DisarmingDialogs>(&failing);
    dialogs = host.get();
    setDialogHost(std::move(host));
    clearEvents();
    failing.arm();
    click("Command2");
    failing.disarm();

    EXPECT_EQ(eventsOf(Kind::Press), (std::vector<QString>{"Form3.Command6", "Form3.Command10"}));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].prompt.indexOf("保存できませんでした"), -1);
    EXPECT_EQ(storedBytes(), before);
    EXPECT_EQ(eventsOf(Kind::Show), std::vector<QString>{"Form3"});
}

// The replay of a stored "年調しない" stopped or failing at any step of its writes leaves the
// stored decision as it was or as the replay leaves it: never "年末調整実行".
TEST_F(StoredDecisionReplay, CutShortAnywhereTheNotAdjustedDecisionStays) {
    storeDecision("年調しない");
    const std::string before = storedBytes();
    click("Command2");
    const std::string replayed = storedBytes();
    ASSERT_NE(replayed, before);
    for (const FileFaults::Mode mode : {FileFaults::Mode::Stop, FileFaults::Mode::Fail}) {
        int steps = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message() << (mode == FileFaults::Mode::Stop ? "stop" : "fail")
                                            << " at step " << step);
            storeDecision("年調しない");
            if (!runWithFault(mode, step, [this] { click("Command2"); })) break;
            ++steps;
            test::startAgain();
            EXPECT_TRUE(storedBytes() == before || storedBytes() == replayed);
        }
        EXPECT_GT(steps, 0);
    }
}

// What the sheet shows once the menu has opened it is what the sheet's own button of the
// decision shows and stores, pressed on a freshly opened sheet: 年末調整しない alone gives what
// 年末調整実行 and then 年末調整しない give. Where the records make a stored 年末調整実行
// refuse, the opening shows the person as not adjusted and tells why once, naming the person,
// but leaves the stored decision; the clerk's own 年末調整実行 stores "年調しない".
TEST_F(StoredDecisionReplay, TheOpeningShowsWhatTheSheetsButtonsGive) {
    struct Case {
        const char* name;
        const char* decision;
        std::int32_t payInAll;
        std::int32_t socialInsurance;
        bool refused;
        const char* employmentIncome;
    };
    const Case cases[] = {
        {"adjusted", "年末調整実行", 5'000'000, 600'000, false, "3,460,000"},
        {"not adjusted", "年調しない", 5'000'000, 600'000, false, "3,460,000"},
        {"adjusted, pay above the limit", "年末調整実行", 20'000'001, 600'000, true, ""},
        {"not adjusted, pay above the limit", "年調しない", 20'000'001, 600'000, false, ""},
        {"adjusted, taxable income above the limit", "年末調整実行", 20'000'000, 0, true,
         "17,300,000"},
    };
    const auto shown = [] {
        std::map<QString, QString> texts;
        for (const QLineEdit* box : screens::touch(form3::kForm).findChildren<QLineEdit*>())
            texts[box->objectName()] = box->text() + (box->isHidden() ? " (hidden)" : "");
        return texts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LedgerRecord ledger;
        ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::Pay, c.payInAll);
        ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::Tax, 150'000);
        ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::SocialInsurance, c.socialInsurance);
        ledgerFileWriter(ledger).save(*ledgerFilePath("H17", {1, 1}));

        storeDecision(c.decision);
        const std::string before = storedBytes();
        dialogs->messages.clear();
        click("Command2");
        const auto opened = shown();
        const std::string afterOpening = storedBytes();
        ASSERT_EQ(dialogs->messages.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(afterOpening, before);
            EXPECT_EQ(dialogs->messages[0].prompt.indexOf("個人コード 1 甲："), 0)
                << dialogs->messages[0].prompt.toStdString();
        }

        dialogs->messages.clear();
        storeDecision(c.decision);
        const bool notAdjusted = std::string(c.decision) == "年調しない";
        test::click(form3::kForm, notAdjusted ? form3::kNotAdjustButton : form3::kAdjustButton);

        EXPECT_EQ(shown(), opened);
        if (!c.refused) {
            EXPECT_EQ(storedBytes(), afterOpening);
        }
        EXPECT_EQ(dialogs->messages.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(QString::fromStdString(stored()->statusText),
                  c.refused ? QString("年調しない") : QString(c.decision));
        EXPECT_EQ(opened.at(form3::kEmploymentIncomeBox), c.employmentIncome);
        EXPECT_EQ(opened.at(form3::kStatusBox),
                  c.refused || notAdjusted ? QString("年調しない") : QString("年末調整実行"));
    }
}

}  // namespace
}  // namespace nencho::test
