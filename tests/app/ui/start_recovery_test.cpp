// What the start of the program puts right after a run that ended half-way, and tells once.
#include <stdexcept>

#include "app/ui/application.h"
#include "common/paths.h"
#include "platform/file_steps.h"
#include "platform/file_system.h"
#include "platform/kept_files.h"
#include "platform/piece_of_work.h"
#include "records/person_file.h"
#include "support/file_faults.h"
#include "support/screen_test.h"

namespace nencho::test {
namespace {

namespace fs = std::filesystem;

class StartRecovery : public ScreenTest {};

TEST_F(StartRecovery, StaleTemporaryFilesAndAnUnfinishedRunArePutRightAndToldOnce) {
    ensureDataTree("H17");
    const std::string ledger = *yearFilePath("H17", 102, YearFileKind::Ledger);
    writeBytes(ledger, "ledger before");
    {
        KeptFiles kept({ledger});  // a ledger deletion that never ended
        nencho::writeFile(ledger, "half deleted");
    }
    PieceOfWork::forgetRun();  // the program ended here
    const std::string stale = ledger + ".tmp-a1b2c3";
    writeBytes(stale, "half");
    const auto runStart = fs::file_time_type::clock::now();
    const std::string current = personFilePath(102) + ".tmp-x9y8z7";
    writeBytes(current, "being written by this run");
    fs::last_write_time(drives->host(current), runStart + std::chrono::seconds(1));

    recoverAtStart(runStart);
    recoverAtStart(runStart);

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "前回の作業の片付け");
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("一時ファイル 1 個"));
    EXPECT_TRUE(dialogs->messages[0].prompt.contains(QString::fromStdString(ledger)));
    EXPECT_EQ(readBytes(ledger), "ledger before");
    EXPECT_FALSE(exists(stale));
    EXPECT_TRUE(exists(current));
}

// The start's message names the person whose records it put back, or could not put back, by
// codes and the name in the person's record (codes alone when there is no record), beside the
// records.
TEST_F(StartRecovery, TheMessageNamesThePersonsBesideTheirRecords) {
    const std::string named = *yearFilePath("H17", 102, YearFileKind::Ledger);
    const std::string unnamed = *yearFilePath("H17", 103, YearFileKind::Dependants);
    for (const bool canPutBack : {true, false}) {
        SCOPED_TRACE(canPutBack);
        fs::remove_all(drives->host(dataRootFolder()));
        ensureDataTree("H17");
        PersonEntry person;
        person.companyCode = 1;
        person.personCode = 2;
        person.personKey = 102;
        person.name = "山田　太郎";
        PersonFile::createNew(person);
        writeBytes(named, "ledger before");
        writeBytes(unnamed, "dependants before");
        {
            KeptFiles kept({named, unnamed});
            nencho::writeFile(named, "half saved");
            nencho::writeFile(unnamed, "half saved");
        }
        PieceOfWork::forgetRun();
        dialogs->messages.clear();
        {
            const FileFaults faults(FileFaults::Mode::FailFrom, canPutBack ? 0 : 1);
            recoverAtStart(fs::file_time_type::clock::now());
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const QString message = dialogs->messages[0].prompt;
        EXPECT_TRUE(message.contains(QString::fromStdString(
            "\n　会社コード 1　個人コード 2　山田　太郎\n　　" + named + "\n")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(
            QString::fromStdString("\n　会社コード 1　個人コード 3\n　　" + unnamed)))
            << message.toStdString();
        EXPECT_EQ(message.contains("片付けられませんでした"), !canPutBack);
        PieceOfWork::forgetRun();
    }
}

// Two keep lists naming one record, on a disk that now refuses writes (no run of the program
// leaves two, but a fault from outside may): the start tells what it could not put right, by the
// person, changes nothing more, and goes on.
TEST_F(StartRecovery, TwoListsOfOneRecordOnARefusingDiskAreToldAndTheStartGoesOn) {
    ensureDataTree("H17");
    PersonEntry person;
    person.companyCode = 1;
    person.personCode = 2;
    person.personKey = 102;
    person.name = "山田　太郎";
    PersonFile::createNew(person);
    const std::string ledger = *yearFilePath("H17", 102, YearFileKind::Ledger);
    writeBytes(ledger, "ledger before");
    {
        KeptFiles first({ledger});
        nencho::writeFile(ledger, "half saved");
        KeptFiles second({ledger});
        nencho::writeFile(ledger, "half saved again");
    }
    PieceOfWork::forgetRun();  // the program ended here
    const auto before = dataSnapshot();
    {
        const FileFaults refusing(FileFaults::Mode::FailFrom, 1);
        EXPECT_NO_THROW(recoverAtStart(fs::file_time_type::clock::now()));
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "前回の作業の片付け");
    const QString told = dialogs->messages[0].prompt;
    EXPECT_TRUE(told.contains("次のものは片付けられませんでした。")) << told.toStdString();
    EXPECT_TRUE(told.contains(
        QString::fromStdString("会社コード 1　個人コード 2　山田　太郎\n　　" + ledger)))
        << told.toStdString();
    EXPECT_EQ(dataSnapshot(), before);
}

// The clerk's own files kept in the data folders stay through a start, however much their names
// look like the program's working files; the program's own files are removed, and the message
// counts those alone. With a mark of work cut short every kind is looked for, without one the
// temporary files alone.
TEST_F(StartRecovery, AStartKeepsTheClerksLookAlikeFilesAndCountsOnlyItsOwn) {
    const std::string ledger = *yearFilePath("H17", 102, YearFileKind::Ledger);
    const std::string dependants = *yearFilePath("H17", 102, YearFileKind::Dependants);
    const std::vector<std::string> clerks{
        "c:\\年末調整\\H17年末調整\\給与明細.tmp-backup",
        "c:\\年末調整\\H17年末調整\\report.tmp-undo",
        "c:\\年末調整\\個人名\\clerk.xlsx.tmp-copy",
        "c:\\年末調整\\個人名\\memo.txt.tmp-copy",
        "c:\\年末調整\\abc.tmp-123456",
        "c:\\年末調整\\H17年末調整\\memo.txt.tmp-a1B2c3",
        ledger + ".tmp-copy",
        ledger + ".tmp-undo",
        "c:\\年末調整\\H17年末調整\\予定表.switch-new",
        "c:\\年末調整\\個人名\\名簿.switch-plan",
        "c:\\年末調整\\年調法人名\\1000.txt.tmp-a1B2c3",
        "c:\\年末調整\\控え\\1020.txt.tmp-a1B2c3",
        "c:\\年末調整\\old.keep-list",
    };
    const std::vector<std::string> temporary{
        ledger + ".tmp-a1b2c3",
        personFilePath(102) + ".tmp-x9y8z7",
        dependants + ".switch-new.tmp-Q1w2E3",
        "c:\\年末調整\\7-1700000000000000-1.keep-list.tmp-a1B2c3",
    };
    const std::string prepared = dependants + ".switch-new";
    const std::string mark = "c:\\年末調整\\7-1700000000000000-2.work-mark";
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        fs::remove_all(drives->host(dataRootFolder()));
        ensureDataTree("H17");
        dialogs->messages.clear();
        const auto runStart = fs::file_time_type::clock::now();
        std::vector<std::string> left = clerks;
        left.insert(left.end(), temporary.begin(), temporary.end());
        left.push_back(prepared);
        if (marked) left.push_back(mark);
        for (const std::string& path : left) {
            fs::create_directories(drives->host(path).parent_path());
            writeBytes(path, "kept by " + path);
            fs::last_write_time(drives->host(path), runStart - std::chrono::hours(1));
        }

        recoverAtStart(runStart);

        for (const std::string& path : clerks) {
            ASSERT_TRUE(exists(path)) << path;
            EXPECT_EQ(readBytes(path), "kept by " + path);
        }
        for (const std::string& path : temporary) EXPECT_FALSE(exists(path)) << path;
        EXPECT_EQ(exists(prepared), !marked);
        EXPECT_FALSE(exists(mark));
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const QString told = dialogs->messages[0].prompt;
        EXPECT_TRUE(told.contains("作業用の一時ファイル 4 個を削除しました。"))
            << told.toStdString();
        EXPECT_EQ(told.contains("準備（1 個のファイル）を取り消しました。"), marked)
            << told.toStdString();
    }
}

// A fault of the program anywhere in the clean-up ends it there, told under the clean-up's title;
// nothing after it is changed, and the start goes on.
TEST_F(StartRecovery, AFaultInTheCleanUpIsToldAndEndsIt) {
    ensureDataTree("H17");
    const std::string ledger = *yearFilePath("H17", 102, YearFileKind::Ledger);
    writeBytes(ledger, "ledger before");
    {
        KeptFiles kept({ledger});
        nencho::writeFile(ledger, "half saved");
    }
    PieceOfWork::forgetRun();
    const auto before = dataSnapshot();
    setFileStepHook([](FileStep, const fs::path&) {
        throw std::logic_error("片付けの途中で予期しない状態になりました。");
    });
    EXPECT_NO_THROW(recoverAtStart(fs::file_time_type::clock::now()));
    setFileStepHook({});
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "前回の作業の片付け");
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("片付けの途中で予期しない状態になりました。"));
    EXPECT_EQ(dataSnapshot(), before);
    startAgain();
    EXPECT_EQ(readBytes(ledger), "ledger before");
}

TEST_F(StartRecovery, ACleanDataFolderSaysNothing) {
    ensureDataTree("H17");
    recoverAtStart(fs::file_time_type::clock::now());
    EXPECT_TRUE(dialogs->messages.empty());
}

}  // namespace
}  // namespace nencho::test
