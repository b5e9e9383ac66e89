// A restore on データ stopped by a failing disk or a kill at each of its file steps: the company's
// records are all as before or all as the backup's, as the clerk is told, and a month the clerk
// calculates afterwards survives the next start and agrees with the ledger.
#include <QComboBox>
#include <filesystem>
#include <fstream>

#include "platform/volumes.h"
#include "records/ui/form12_controls.h"
#include "run_pairs_fixture.h"
#include "withholding/monthly_pay_record.h"

namespace nencho::test {
namespace {

namespace fs = std::filesystem;

using Snapshot = std::vector<std::pair<std::string, std::string>>;

class RestoreCutShort : public RunPairsTest {
  protected:
    void SetUp() override {
        RunPairsTest::SetUp();
        fs::create_directories(drives->root() / "media" / "USB");  // the stick, d:
        setVolumeRoots({drives->root() / "media"});
    }
    void TearDown() override {
        setVolumeRoots({});
        RunPairsTest::TearDown();
    }

    // The backup or the restore of company 1 on データ, opened from the menu, with the stick.
    void onDataScreen(const char* driveList, const char* button) {
        click(form1::kDataMaintenanceButton);
        Screen& data = screens::touch(form12::kForm);
        data.setTextOf(form12::kCompanyCodeBox, "1");
        test::click(form12::kForm, form12::kCompanyLoadButton);
        auto* drive = data.control<QComboBox>(driveList);
        drive->setCurrentIndex(drive->findText("d:"));
        test::click(form12::kForm, button);
    }
    void restore() { onDataScreen(form12::kRestoreDriveList, "Command16"); }

    // Persons 1 and 2 with January computed and the year adjusted, backed up; then February
    // computed for each on the machine, so that the backup is older.
    void season() {
        addPerson(1, "山田　太郎");
        addPerson(2, "鈴木　花子");
        for (int person : {1, 2}) {
            takeUp(person);
            enterMonth(1, "250,000");
            adjust();
        }
        onDataScreen(form12::kBackupDriveList, "Command14");
        for (int person : {1, 2}) {
            takeUp(person);
            enterMonth(2, "260,000");
        }
        dialogs->messages.clear();
    }

    // The data folder as it was, with fresh screens after a start.
    void putBackData(const Snapshot& files) {
        fs::remove_all(drives->host(dataRootFolder()));
        for (const auto& [name, bytes] : files) {
            const fs::path host = drives->host("c:\\") / name;
            fs::create_directories(host.parent_path());
            std::ofstream(host, std::ios::binary) << bytes;
        }
        restartProgram();
    }
};

// Each file step of the restore fails in turn (a full or failing disk) or the program is killed
// there; then March is calculated for person 1 through the screens and the program started again.
TEST_F(RestoreCutShort, LeavesTheCompanyAllBeforeOrAllAfterAndALaterCalculationStands) {
    season();
    const Snapshot before = dataSnapshot();
    restore();
    const Snapshot after = dataSnapshot();
    ASSERT_NE(after, before);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    ASSERT_TRUE(dialogs->messages[0].prompt.startsWith("2人のデータをコピーしました。"));
    const std::string march = *monthlyPayRecordPath("H17", 101, 3);

    const struct {
        FileFaults::Mode mode;
        const char* how;
    } faults[] = {{FileFaults::Mode::Fail, "failed at step "},
                  {FileFaults::Mode::FailFrom, "failing from step "},
                  {FileFaults::Mode::FailFolderSync, "a folder's sync failed at "},
                  {FileFaults::Mode::Stop, "killed at step "}};
    for (const auto& [mode, how] : faults) {
        const bool kill = mode == FileFaults::Mode::Stop;
        int putBack = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message() << how << step);
            putBackData(before);
            dialogs->messages.clear();
            if (!runWithFault(mode, step, [&] { restore(); })) break;
            if (!kill) {
                ASSERT_EQ(dialogs->messages.size(), 1u);
            }
            // What the clerk read agrees with the disk.
            const QString told =
                dialogs->messages.empty() ? QString() : dialogs->messages[0].prompt;
            const bool toldRestored = told.startsWith("2人のデータをコピーしました。");
            if (kill) restartProgram();
            const Snapshot outcome = withoutTemporaryFiles(dataSnapshot());
            // The way back refused too, the records are held until they are used; else the company
            // is all as before or all as the backup, at once.
            if (!told.contains("リストアの前の状態に戻すこともできませんでした")) {
                ASSERT_TRUE(outcome == before || outcome == after);
                putBack += outcome == before;
                EXPECT_TRUE(!toldRestored || outcome == after);
                // Stopped before its first change, or every record put back.
                if (!kill && outcome == before) {
                    EXPECT_TRUE(told.startsWith("0人のデータをコピーしました。\n次の理由で中止") ||
                                told.startsWith("次の理由でリストアを中止し、記録はすべてリストア"
                                                "の前の状態に戻しました。"))
                        << told.toStdString();
                }
                if (!kill && outcome == after) {
                    EXPECT_TRUE(toldRestored) << told.toStdString();
                }
            }

            dialogs->messages.clear();
            takeUp(1);
            enterMonth(3, "270,000");
            EXPECT_TRUE(dialogs->messages.empty());
            restartProgram();
            ASSERT_TRUE(exists(march));
            const MonthlyPayRecord stored = loadMonthlyPayRecord(march);
            EXPECT_EQ(stored.pay, 270000);
            takeUp(1);
            showLedger();
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(3).pay), "270,000");
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(3).tax),
                      QString::fromStdString(formatAmount(stored.tax)));
        }
        EXPECT_GT(putBack, 0);
    }
}

}  // namespace
}  // namespace nencho::test
