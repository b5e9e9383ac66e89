// A person's or a company's deletion stopped by the power, or failing at a file step or a
// folder's sync: after the next start the persons are whole or gone, never half, and what the
// clerk read agrees with the disk.
#include <QListWidget>
#include <filesystem>

#include "platform/recovery.h"
#include "platform/ui/screen.h"
#include "records/maintenance_fixture.h"
#include "support/file_faults.h"
#include "support/screen_test.h"

namespace nencho::test {
namespace {

using Mode = FileFaults::Mode;
using Snapshot = std::vector<std::pair<std::string, std::string>>;

const QString kPutBackLater = "操作の前の状態に戻すこともできませんでした。";

const char* modeName(Mode mode) {
    switch (mode) {
        case Mode::Stop:
            return "stop";
        case Mode::Fail:
            return "fail";
        case Mode::FailFrom:
            return "fail from";
        case Mode::FailFolderSync:
            return "fail the folder sync";
    }
    return "";
}

struct Deletion {
    const char* name;
    const char* button;      // on Form12
    QString title;           // of what the clerk reads of it
    QString notDone;         // the first lines of a deletion put back
    bool beepsWhenDone;      // the person deletion beeps; the company deletion shows its notice
    const char* noticeName;  // shown when the company deletion stands
};

const Deletion kPersonDeletion{
    "person", "Command1", "個人データの削除", "個人データは削除されていません。", true, nullptr};
const Deletion kCompanyDeletion{"company",
                                "Command5",
                                "会社・従業員全員の削除",
                                "会社・従業員全員のデータは削除されていません。",
                                false,
                                "Label3"};

class Form12Deletion : public ScreenTest {
  protected:
    // Company 1 with 一郎 and 山田　太郎, each with every year file and pay records of the working
    // year and a ledger of the year before, and company 2's person of the same code. The screen
    // chosen on company 1 and 山田　太郎, as the clerk chooses them.
    Snapshot freshData() {
        TearDown();
        SetUp();
        writeCompany(1, "山田商事");
        writeCompany(2, "鈴木工業");
        for (std::int64_t person : {1, 2}) {
            writePerson(1, person, person == 1 ? "一郎" : "山田　太郎");
            writePerson(1, person, "", {0}, "H16");
            for (int month : {1, 3, 12})
                writeLines(
                    *monthlyPayRecordPath(kYear, *personKey(1, person), month),
                    {decimal(month), "250000", "28314", "0", "0", "8680", "36994", "213006"});
        }
        writePerson(2, 2, "別社二郎");
        screens::write("Form12", "Text10", QString::fromStdString(kYear));
        Screen& screen = screens::touch("Form12");
        screen.press("Command36");
        screens::show("Form12");
        clickRow(screen.control<QListWidget>("List1"), 0);
        clickRow(screen.control<QListWidget>("List2"), 1);
        dialogs->messages.clear();
        dialogs->beeps = 0;
        return dataSnapshot();
    }

    // The question answered OK, the deletion run with the fault.
    bool runDeletion(const Deletion& deletion, Mode mode, int step) {
        dialogs->answers.push_back(MessageAnswer::Ok);
        return runWithFault(mode, step, [&] { click("Form12", deletion.button); });
    }

    // What the clerk read after the question: nothing (the work stands, or the program stopped),
    // or the one message of the deletion.
    std::optional<QString> told(const Deletion& deletion) {
        EXPECT_GE(dialogs->messages.size(), 1u);
        if (dialogs->messages.size() < 2) return std::nullopt;
        EXPECT_EQ(dialogs->messages.size(), 2u);
        EXPECT_EQ(dialogs->messages[1].title, deletion.title);
        return dialogs->messages[1].prompt;
    }

    bool noticeShown(const Deletion& deletion) {
        return deletion.noticeName &&
               !screens::touch("Form12").control<QWidget>(deletion.noticeName)->isHidden();
    }
};

// Stopped at every file step, or failing at every step or folder sync, a deletion leaves, after
// the next start, every file as it was before it or as a whole deletion leaves it. Where the
// program ran on, the clerk read that the work was done (the beep or the notice) only when it
// was, and that nothing was deleted only when the disk is as before.
TEST_F(Form12Deletion, CutShortAnywhereThePersonsAreWholeOrGoneAfterAStart) {
    for (const Deletion& deletion : {kPersonDeletion, kCompanyDeletion}) {
        const Snapshot before = freshData();
        dialogs->answers.push_back(MessageAnswer::Ok);
        click("Form12", deletion.button);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const Snapshot deleted = dataSnapshot();
        ASSERT_NE(deleted, before);
        // Only the deleted persons' files of the working year went.
        for (const auto& [path, bytes] : deleted)
            EXPECT_TRUE(std::find(before.begin(), before.end(), std::pair(path, bytes)) !=
                        before.end())
                << path;
        EXPECT_TRUE(exists(personFile(1, 1)) == (deletion.button == kPersonDeletion.button));
        EXPECT_FALSE(exists(personFile(1, 2)));
        EXPECT_TRUE(exists(yearFile(1, 2, 0, "H16")));
        EXPECT_EQ(countExisting(sevenFiles(2, 2)), 7);

        for (const Mode mode : {Mode::Stop, Mode::Fail, Mode::FailFolderSync}) {
            int sawBefore = 0;
            int sawDeleted = 0;
            for (int step = 1;; ++step) {
                SCOPED_TRACE(testing::Message()
                             << deletion.name << ": " << modeName(mode) << " at step " << step);
                ASSERT_EQ(freshData(), before);
                if (!runDeletion(deletion, mode, step)) break;
                const Snapshot left = dataSnapshot();
                // A stopped program tells nothing more: what it would have shown is not looked at.
                const std::optional<QString> message =
                    mode == Mode::Stop ? std::nullopt : told(deletion);
                const bool done =
                    deletion.beepsWhenDone ? dialogs->beeps == 1 : noticeShown(deletion);
                if (mode == Mode::Stop) {
                    EXPECT_FALSE(done);
                } else if (done) {
                    EXPECT_FALSE(message);
                    EXPECT_EQ(left, deleted);
                } else {
                    ASSERT_TRUE(message);
                    EXPECT_TRUE(message->startsWith(deletion.notDone) ||
                                message->contains(kPutBackLater))
                        << message->toStdString();
                    if (!message->contains(kPutBackLater)) {
                        EXPECT_EQ(left, before);
                    }
                }
                const RecoveryReport report = startAgain();
                const Snapshot after = dataSnapshot();
                sawBefore += after == before;
                sawDeleted += after == deleted;
                EXPECT_TRUE(after == before || after == deleted);
                if (mode != Mode::Stop) {
                    EXPECT_EQ(after == deleted, done);
                }
                // A start that puts records back leaves the persons as they were.
                if (!report.restoredFiles.empty()) {
                    EXPECT_EQ(after, before);
                }
            }
            EXPECT_GT(sawBefore, 0);
            // The keep list goes last: a stop at any step leaves it to put everything back.
            if (mode == Mode::Stop) {
                EXPECT_EQ(sawDeleted, 0);
            }
        }
    }
}

// A year folder removed by hand after a deletion stopped half-way is made anew by the start,
// with the person's records put back into it as they were.
TEST_F(Form12Deletion, ARecordWhoseFolderIsGoneIsPutBackIntoTheFolderMadeAnew) {
    const Snapshot before = freshData();
    // Stopped once the ledger and the insurance record are deleted.
    int step = 0;
    {
        FileFaults counted(Mode::Fail, 0);
        dialogs->answers.push_back(MessageAnswer::Ok);
        click("Form12", "Command1");
        for (const auto& [kind, path] : counted.seen()) {
            if (kind == FileStep::SyncFolder) continue;  // not numbered
            ++step;
            if (kind == FileStep::Delete && path == drives->host(yearFile(1, 2, 1)).string()) break;
        }
    }
    ASSERT_EQ(freshData(), before);
    ASSERT_TRUE(runDeletion(kPersonDeletion, Mode::Stop, step + 1));
    ASSERT_FALSE(exists(yearFile(1, 2, 1)));
    std::filesystem::remove_all(drives->host(yearFolder(kYear)));
    startAgain();
    const Snapshot after = dataSnapshot();
    for (const auto& [path, bytes] : before) {
        if (!path.starts_with("年末調整/H17年末調整/102") && path != "年末調整/個人名/102.txt")
            continue;
        SCOPED_TRACE(path);
        EXPECT_TRUE(std::find(after.begin(), after.end(), std::pair(path, bytes)) != after.end());
    }
}

}  // namespace
}  // namespace nencho::test
