// Screens left open beside the ledger take up everything they show after each change of it, and
// are reached through the notice alone: a registration presses no button of theirs.
#include <QComboBox>
#include <algorithm>
#include <filesystem>
#include <map>

#include "ledger/ledger_file.h"
#include "ledger/ledger_table.h"
#include "platform/volumes.h"
#include "records/ui/form12_controls.h"
#include "run_pairs_fixture.h"
#include "summary/ui/form13_controls.h"
#include "summary/ui/form13_grid.h"
#include "yearend/ui/form4_controls.h"
#include "yearend/ui/form5_controls.h"

namespace nencho::test {
namespace {

namespace fs = std::filesystem;

class OpenScreensFollow : public RunPairsTest {
  protected:
    void TearDown() override {
        setVolumeRoots({});
        RunPairsTest::TearDown();
    }

    // The ledger's social insurance over the year, as the insurance screen shows it.
    static QString ledgerInsurance() {
        const auto path = yearFilePath("H17", *personKey(1, 1), YearFileKind::Ledger);
        return QString::fromStdString(formatAmount(
            readLedgerFile(*path).sheet.cell(kGrandTotalRow, LedgerColumn::SocialInsurance)));
    }
    static QString shownInsurance() {
        return screens::read(form4::kForm, form4::kLedgerInsuranceBox);
    }
    QString shownBefore_;

    // Person 1 with January computed and a life premium computed on 保険等, which stays open.
    void personWithAMonthAndALifePremium() {
        addPerson(1, "一");
        takeUp(1);
        enterMonth(1, "250000");
        click(form1::kInsuranceButton);
        screens::touch(form4::kForm).setTextOf("Text14", "100,000");
        test::click(form4::kForm, form4::kComputeButton);
    }

    // The data screen as the menu opens it, the company chosen and the stick as its drives.
    void openDataScreen() {
        click(form1::kDataMaintenanceButton);
        Screen& data = screens::touch(form12::kForm);
        clickRow(data.control<QListWidget>(form12::kCompanyList), 0);
        data.control<QComboBox>(form12::kBackupDriveList)->setCurrentIndex(1);
        data.control<QComboBox>(form12::kRestoreDriveList)->setCurrentIndex(1);
    }
};

// With 保険等 open on the person, each change of the ledger shows the ledger's new social
// insurance there, whether or not it rewrote the insurance record with other values.
TEST_F(OpenScreensFollow, TheInsuranceScreenShowsTheLedgersSocialInsuranceAfterEachChange) {
    const fs::path media = drives->root() / "media";
    fs::create_directories(media / "USB");
    setVolumeRoots({media});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"月の計算", [this] { enterMonth(12, "300000"); }},
        {"賞与の計算", [this] { enterBonus(1, "6", "500000"); }},
        {"行のクリア", [] { test::click(form2::kForm, form2::rowClearButton(12)); }},
        {"写し", [] { test::click(form2::kForm, form2::copyButton(1)); }},
        {"データ削除",
         [this] {
             dialogs->answers.push_back(MessageAnswer::Ok);
             test::click(form2::kForm, form2::kDeleteButton);
         }},
        // June computed after the backup, and taken back by the restore.
        {"データの復元",
         [this] {
             enterMonth(6, "400000");
             click(form1::kInsuranceButton);
             showLedger();
             shownBefore_ = shownInsurance();
             openDataScreen();
             test::click(form12::kForm, "Command16");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        setVolumeRoots({media});
        fs::remove_all(media / "USB");
        fs::create_directories(media / "USB");
        addPerson(1, "一");
        takeUp(1);
        enterMonth(1, "250000");
        enterMonth(12, "1400000");
        adjust();  // a backup carries the persons adjusted
        // The backup the restore takes the ledger back from.
        openDataScreen();
        test::click(form12::kForm, "Command14");
        takeUp(1);
        click(form1::kInsuranceButton);
        showLedger();
        shownBefore_ = shownInsurance();
        ASSERT_EQ(shownBefore_, ledgerInsurance());
        dialogs->messages.clear();

        c.change();

        ASSERT_TRUE(screens::isShown(form4::kForm));
        EXPECT_EQ(shownInsurance(), ledgerInsurance());
        EXPECT_NE(shownInsurance(), shownBefore_);
        // 計算実行 on the sheet keeps it.
        test::click(form4::kForm, form4::kComputeButton);
        EXPECT_EQ(shownInsurance(), ledgerInsurance());
    }
}

// 保険等 open on a person whose insurance record was damaged by hand: a month computed shows the
// new social insurance, the record's boxes as a load shows a record it cannot read (empty), and
// nothing but the calculation's own message is told.
TEST_F(OpenScreensFollow, AnUnreadableRecordIsShownAsItsLoadShowsItAndToldOnce) {
    personWithAMonthAndALifePremium();
    showLedger();
    const QString before = shownInsurance();
    writeLines(*yearFilePath("H17", *personKey(1, 1), YearFileKind::Insurance), {"壊れた"});
    dialogs->messages.clear();

    enterMonth(2, "300000");

    EXPECT_EQ(shownInsurance(), ledgerInsurance());
    EXPECT_NE(shownInsurance(), before);
    EXPECT_EQ(screens::read(form4::kForm, "Text14"), "");
    EXPECT_EQ(dialogs->messages.size(), 1u);
}

// The ledger left open through a restore shows what a fresh load of the restored record shows,
// the dependants of a month taken back too, and of the months the restore left as they were:
// whether the ledger was loaded again after the backup, or has been open since before the
// person had a ledger at all.
TEST_F(OpenScreensFollow, TheLedgerOpenThroughARestoreShowsWhatALoadShows) {
    const fs::path media = drives->root() / "media";
    fs::create_directories(media / "USB");
    setVolumeRoots({media});
    for (const bool loadedAgain : {true, false}) {
        SCOPED_TRACE(loadedAgain ? "loaded again after the backup" : "open all along");
        // A person of its own for each, new to the ledger.
        const int person = loadedAgain ? 1 : 2;
        addPerson(person, "一");
        takeUp(person);
        enterMonth(1, "250000");
        adjust();
        openDataScreen();
        test::click(form12::kForm, "Command14");
        if (loadedAgain) takeUp(person);
        enterMonth(6, "400000");
        openDataScreen();
        test::click(form12::kForm, "Command16");

        // Every numbered box of the grid.
        const auto grid = [] {
            std::map<int, QString> boxes;
            Screen& ledger = screens::touch(form2::kForm);
            for (int box = 1; box <= 300; ++box)
                if (ledger.hasControl(form2::boxName(box))) boxes[box] = ledgerBox(box);
            return boxes;
        };
        const std::map<int, QString> followed = grid();
        EXPECT_EQ(followed.at(ledgerRowBoxes(6).dependants), "0");
        screens::press(form2::kForm, form2::kLoadButton);
        EXPECT_EQ(followed, grid());
    }
}

// A person deleted on the data screen while 保険等, the year-end sheet and 集計表 show the
// person: each is told, and none shows anything of the person any more.
TEST_F(OpenScreensFollow, TheScreensShowingADeletedPersonFollowTheDeletion) {
    personWithAMonthAndALifePremium();
    adjust();
    click(form1::kSummaryButton);
    const QString pay = "250,000";
    ASSERT_EQ(screens::read(form3::kForm, form3::kGrandPayBox), pay);
    ASSERT_EQ(screens::read(form13::kForm, form13::gridRow(1).payBox), pay);
    ASSERT_EQ(screens::read(form4::kForm, "Text14"), "100,000");
    ASSERT_FALSE(screens::read(form4::kForm, form4::kLedgerInsuranceBox).isEmpty());
    clearEvents();

    click(form1::kDataMaintenanceButton);
    Screen& data = screens::touch(form12::kForm);
    clickRow(data.control<QListWidget>(form12::kCompanyList), 0);
    data.setTextOf(form12::kPersonCodeBox, "1");
    test::click(form12::kForm, "Command1");  // 削除, the question answered OK
    ASSERT_FALSE(exists(personFilePath(*personKey(1, 1))));

    for (const char* form : {form3::kForm, form4::kForm, form13::kForm})
        EXPECT_EQ(std::count(follows.begin(), follows.end(), form), 1) << form;
    EXPECT_EQ(screens::read(form3::kForm, form3::kGrandPayBox), "");
    EXPECT_EQ(screens::read(form13::kForm, form13::gridRow(1).payBox), "");
    EXPECT_EQ(screens::read(form4::kForm, "Text14"), "");
    EXPECT_EQ(screens::read(form4::kForm, form4::kLedgerInsuranceBox), "");
}

}  // namespace
}  // namespace nencho::test
