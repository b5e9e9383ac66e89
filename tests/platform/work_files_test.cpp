#include "platform/work_files.h"

#include <gtest/gtest.h>

#include <optional>

namespace nencho {
namespace {

using Kind = WorkFileKind;

// The program's own working files are told by their whole names in their folder; a file of the
// clerk's that only looks like one (a temporary-looking ending after a name the program gives no
// file there, an ending the write path never forms, a folder of the clerk's) is none of them.
TEST(WorkFiles, OnlyTheNamesTheProgramGivesItsOwnFilesAreWorkFiles) {
    const struct {
        const char* folder;
        const char* name;
        std::optional<Kind> kind;
    } cases[] = {
        // Temporary files of the records the saves write, and of the working files.
        {"H17年末調整", "1020.txt.tmp-a1B2c3", Kind::Temporary},
        {"H17年末調整", "1020012.txt.tmp-zzzzzz", Kind::Temporary},
        {"個人名", "102.txt.tmp-000000", Kind::Temporary},
        {"年調法人名", "1.txt.tmp-Q1w2E3", Kind::Temporary},
        {"H17年末調整", "1020.txt.switch-new.tmp-a1B2c3", Kind::Temporary},
        {"個人名", "102.txt.switch-plan.tmp-a1B2c3", Kind::Temporary},
        {"年調法人名", "1.txt.backup-unfinished.tmp-a1B2c3", Kind::Temporary},
        {"年末調整", "123-1700000000000000-4.keep-list.tmp-a1B2c3", Kind::Temporary},
        {"年末調整", "123-1700000000000000-4.work-mark.tmp-a1B2c3", Kind::Temporary},
        // The other working files.
        {"H17年末調整", "1020.txt.switch-new", Kind::Prepared},
        {"個人名", "102.txt.switch-plan", Kind::Plan},
        {"年末調整", "123-1700000000000000-4.keep-list", Kind::List},
        {"H17年末調整", "1020.txt.keep-list", Kind::List},
        {"年末調整", "123-1700000000000000-4.work-mark", Kind::Mark},
        {"年調法人名", "1.txt.backup-unfinished", Kind::UnfinishedBackup},
        // The clerk's files that look like them.
        {"H17年末調整", "給与明細.tmp-backup", std::nullopt},
        {"H17年末調整", "report.tmp-undo", std::nullopt},
        {"個人名", "clerk.xlsx.tmp-copy", std::nullopt},
        {"個人名", "memo.txt.tmp-copy", std::nullopt},
        {"年末調整", "abc.tmp-123456", std::nullopt},
        {"H17年末調整", "memo.txt.tmp-a1B2c3", std::nullopt},
        {"H17年末調整", "1020.txt.tmp-copy", std::nullopt},
        {"H17年末調整", "1020.txt.tmp-undo", std::nullopt},
        {"H17年末調整", "1020.txt.tmp-a1B2c", std::nullopt},
        {"H17年末調整", "1020.txt.tmp-a1B2c3d", std::nullopt},
        {"H17年末調整", "1020.txt.tmp-a1.2c3", std::nullopt},
        {"H17年末調整", ".tmp-a1B2c3", std::nullopt},
        {"H17年末調整", "01020.txt.tmp-a1B2c3", std::nullopt},
        {"H17年末調整", "1020.TXT.tmp-a1B2c3", std::nullopt},
        {"H17年末調整", "1020.txt.tmp-a1B2c3.tmp-a1B2c3", std::nullopt},
        {"年調法人名", "1000.txt.tmp-a1B2c3", std::nullopt},  // no company code
        {"年末調整", "1020.txt.tmp-a1B2c3", std::nullopt},    // no record lies there
        {"源泉簿", "1020.txt.tmp-a1B2c3", std::nullopt},
        {"控え", "1020.txt.tmp-a1B2c3", std::nullopt},  // a folder of the clerk's
        {"H17年末調整", "memo.switch-new", std::nullopt},
        {"個人名", "notes.txt.switch-plan", std::nullopt},
        {"年末調整", "old.keep-list", std::nullopt},
        {"年末調整", "1-2.keep-list", std::nullopt},
        {"年末調整", "a-1-2.work-mark", std::nullopt},
        {"年末調整", "1-2-3-.work-mark", std::nullopt},
        {"H17年末調整", "1020.txt.work-mark", std::nullopt},
        {"H17年末調整", "1020.txt.backup-unfinished", std::nullopt},
        {"H17年末調整", "1020.txt", std::nullopt},  // a record
    };
    for (const auto& [folder, name, kind] : cases)
        EXPECT_EQ(workFileKind(folder, name), kind) << folder << " / " << name;
}

TEST(WorkFiles, AFolderIsToldByTheLastStepOfItsPath) {
    EXPECT_EQ(folderNameOf("c:\\年末調整\\個人名"), "個人名");
    EXPECT_EQ(folderNameOf("d:\\年末調整\\H17年末調整\\"), "H17年末調整");
    EXPECT_EQ(folderNameOf("/tmp/drive-c/年末調整"), "年末調整");
    EXPECT_EQ(dataRootName(), "年末調整");
}

}  // namespace
}  // namespace nencho
