// A person's or a company's deletion stopped by the power, or failing at a file step or a
// folder's sync: after the next start the persons are whole or gone, never half, and what the
// clerk read agrees with the disk.
#include <QListWidget>
#include <filesystem>

#include "platform/recovery.h"
#include "platform/ui/screen.h"
#include "records/list_entries.h"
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

// A deletion, or the copy of 山田　太郎 onto 一郎's code, from the screen.
struct Work {
    const char* name;
    const char* button;      // on Form12
    const char* newCode;     // typed for the copy
    QString title;           // of what the clerk reads of it
    QString notDone;         // the first line of work put back
    const char* noticeName;  // shown when the company deletion stands; the others beep
    std::function<void()> expectDone;
};

// Only the deleted persons' files of the working year went.
void expectOnlyGone(const Snapshot& before, const Snapshot& after) {
    for (const auto& [path, bytes] : after)
        EXPECT_TRUE(std::find(before.begin(), before.end(), std::pair(path, bytes)) != before.end())
            << path;
    EXPECT_FALSE(exists(personFile(1, 2)));
    EXPECT_TRUE(exists(yearFile(1, 2, 0, "H16")));
    EXPECT_EQ(countExisting(sevenFiles(2, 2)), 7);
}

const Work kPersonDeletion{"person deletion",
                           "Command1",
                           nullptr,
                           "個人データの削除",
                           "個人データは削除されていません。",
                           nullptr,
                           [] { EXPECT_EQ(countExisting(sevenFiles(1, 1)), 7); }};
const Work kCompanyDeletion{"company deletion",
                            "Command5",
                            nullptr,
                            "会社・従業員全員の削除",
                            "会社・従業員全員のデータは削除されていません。",
                            "Label3",
                            [] {
                                EXPECT_EQ(countExisting(sevenFiles(1, 1)), 0);
                                EXPECT_FALSE(exists(companyFilePath(1)));
                            }};
const Work kCopy{"copy",
                 "Command10",
                 "1",
                 "個人コードの変更",
                 "個人データはコピーされていません。",
                 nullptr,
                 [] {
                     EXPECT_EQ(readLines(personFile(1, 1))[2], "\"山田　太郎\"");
                     for (int kind = 0; kind < kYearFileKindCount; ++kind)
                         EXPECT_EQ(readBytes(yearFile(1, 1, kind)),
                                   readBytes(yearFile(1, 2, kind)));
                 }};

class Form12CutShort : public ScreenTest {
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
            const std::string name = person == 1 ? "一郎" : "山田　太郎";
            writePerson(1, person, name, {0}, "H16");
            writePerson(1, person, name);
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
    bool runWork(const Work& work, Mode mode, int step) {
        if (work.newCode) screens::touch("Form12").setTextOf("Text5", work.newCode);
        dialogs->answers.push_back(MessageAnswer::Ok);
        return runWithFault(mode, step, [&] { click("Form12", work.button); });
    }

    // What the clerk read after the question: nothing (the work stands, or the program stopped),
    // or the one message of the deletion.
    std::optional<QString> told(const Work& work) {
        EXPECT_GE(dialogs->messages.size(), 1u);
        if (dialogs->messages.size() < 2) return std::nullopt;
        EXPECT_EQ(dialogs->messages.size(), 2u);
        EXPECT_EQ(dialogs->messages[1].title, work.title);
        return dialogs->messages[1].prompt;
    }

    // The number of the step at which the person deletion deletes the record.
    int stepDeleting(const std::string& record) {
        FileFaults counted(Mode::Fail, 0);
        dialogs->answers.push_back(MessageAnswer::Ok);
        click("Form12", kPersonDeletion.button);
        int step = 0;
        for (const auto& [kind, path] : counted.seen()) {
            if (kind == FileStep::SyncFolder) continue;  // not numbered
            ++step;
            if (kind == FileStep::Delete && path == drives->host(record).string()) return step;
        }
        ADD_FAILURE() << record << " is not deleted";
        return 0;
    }

    // Whether the clerk was told the work is done: the company deletion's notice, or the beep.
    bool toldDone(const Work& work) {
        if (!work.noticeName) return dialogs->beeps == 1;
        return !screens::touch("Form12").control<QWidget>(work.noticeName)->isHidden();
    }
};

// Stopped at every file step, or failing at every step, from every step on or at every folder
// sync, a deletion or a copy leaves, after the next start, every file as it was before it or as
// the whole work leaves it: the persons are whole or gone. Where the program ran on, the clerk
// read that the work was done (the beep or the notice) only when it was, and that nothing was
// done only when the disk is as before, or is put back before the person is read again.
TEST_F(Form12CutShort, AfterAStartEveryPersonIsAsBeforeOrAsTheWholeWorkLeavesIt) {
    for (const Work& work : {kPersonDeletion, kCompanyDeletion, kCopy}) {
        SCOPED_TRACE(work.name);
        const Snapshot before = freshData();
        ASSERT_FALSE(runWork(work, Mode::Fail, 0));  // no fault: the steps counted only
        ASSERT_EQ(dialogs->messages.size(), 1u);
        ASSERT_TRUE(toldDone(work));
        const Snapshot done = dataSnapshot();
        ASSERT_NE(done, before);
        if (work.button != kCopy.button) expectOnlyGone(before, done);
        work.expectDone();

        for (const Mode mode : {Mode::Stop, Mode::Fail, Mode::FailFrom, Mode::FailFolderSync}) {
            int sawBefore = 0;
            int sawDone = 0;
            int heldToPutBack = 0;
            for (int step = 1;; ++step) {
                SCOPED_TRACE(testing::Message()
                             << work.name << ": " << modeName(mode) << " at step " << step);
                ASSERT_EQ(freshData(), before);
                if (!runWork(work, mode, step)) break;
                const Snapshot left = dataSnapshot();
                // A stopped program tells nothing more: what it would have shown is not looked at.
                const std::optional<QString> message =
                    mode == Mode::Stop ? std::nullopt : told(work);
                const bool toldIsDone = toldDone(work);
                if (mode == Mode::Stop) {
                    EXPECT_FALSE(toldIsDone);
                } else if (toldIsDone) {
                    EXPECT_FALSE(message);
                    EXPECT_EQ(left, done);
                } else {
                    ASSERT_TRUE(message);
                    EXPECT_TRUE(message->startsWith(work.notDone)) << message->toStdString();
                    if (!message->contains(kPutBackLater)) {
                        EXPECT_EQ(left, before);
                    } else {
                        // Held by the run: put back before a record of the person is read.
                        ++heldToPutBack;
                        (void)readPersonListEntry(1, work.newCode ? 1 : 2);
                        EXPECT_EQ(dataSnapshot(), before);
                    }
                    // Nothing is left half done for a second attempt to finish.
                    EXPECT_FALSE(message->contains("もう一度削除すると")) << message->toStdString();
                    EXPECT_FALSE(message->contains("途中で止まっています"))
                        << message->toStdString();
                }
                const RecoveryReport report = startAgain();
                const Snapshot after = dataSnapshot();
                sawBefore += after == before;
                sawDone += after == done;
                EXPECT_TRUE(after == before || after == done);
                if (mode != Mode::Stop) {
                    EXPECT_EQ(after == done, toldIsDone);
                }
                // A start that puts records back leaves the persons as they were, and says so.
                if (!report.restoredFiles.empty()) {
                    EXPECT_EQ(after, before);
                    EXPECT_FALSE(recoveryMessage(report).empty());
                }
            }
            EXPECT_GT(sawBefore, 0);
            // A disk that takes no more writes cannot put back at once what it refused.
            EXPECT_EQ(heldToPutBack > 0, mode == Mode::FailFrom);
            // The keep list goes last: a stop at any step leaves it to put everything back.
            if (mode == Mode::Stop) {
                EXPECT_EQ(sawDone, 0);
            }
        }
    }
}

// A year folder removed by hand after a deletion stopped half-way is made anew by the start,
// with the person's records put back into it as they were.
TEST_F(Form12CutShort, ARecordWhoseFolderIsGoneIsPutBackIntoTheFolderMadeAnew) {
    const Snapshot before = freshData();
    // Stopped once the ledger and the insurance record are deleted.
    const int step = stepDeleting(yearFile(1, 2, 1));
    ASSERT_EQ(freshData(), before);
    ASSERT_TRUE(runWork(kPersonDeletion, Mode::Stop, step + 1));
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

// The year-end sheet left open on the person follows a deletion that stands, once the action ends,
// and nothing of one put back.
TEST_F(Form12CutShort, TheYearEndSheetOnThePersonFollowsOnlyADeletionThatStands) {
    const auto openSheet = [this] {
        freshData();
        // The person's known ledger, and no other year record of his.
        writeBytes(yearFile(1, 2, 0), goldenBytes("ledger_1020.txt"));
        for (int kind = 1; kind < kYearFileKindCount; ++kind)
            std::filesystem::remove(drives->host(yearFile(1, 2, kind)));
        openYearEndSheetOf("1", "2");
        EXPECT_EQ(screens::read("Form3", "Text2"), "3,066,000");
        return dataSnapshot();
    };
    const Snapshot before = openSheet();
    const int step = stepDeleting(personFile(1, 2));

    ASSERT_EQ(openSheet(), before);
    ASSERT_TRUE(runWork(kPersonDeletion, Mode::Fail, step));
    EXPECT_EQ(dataSnapshot(), before);
    EXPECT_EQ(screens::read("Form3", "Text2"), "3,066,000");

    ASSERT_EQ(openSheet(), before);
    runWork(kPersonDeletion, Mode::Fail, 0);
    ASSERT_EQ(countExisting(sevenFiles(1, 2)), 0);
    EXPECT_EQ(screens::read("Form3", "Text2"), "");
}

}  // namespace
}  // namespace nencho::test
