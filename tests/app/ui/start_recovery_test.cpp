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
