// A screen's piece of work learns of every change the disk refused on its way, even one handled
// there, and ends with the work it joined: either way every record of the work is put back, and
// the clerk reads once that the work was not done, and why.
#include "platform/ui/reported_piece.h"

#include <functional>

#include "common/failure.h"
#include "platform/file_system.h"
#include "platform/ui/action_guard.h"
#include "platform/ui/reported_action.h"
#include "support/file_faults.h"
#include "support/screen_test.h"

namespace nencho::test {
namespace {

const char* const kLedger = "c:\\年末調整\\H17年末調整\\1020.txt";
const char* const kDependants = "c:\\年末調整\\H17年末調整\\1012.txt";
const char* const kTitle = "計算実行";

class ReportedPiece : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ensureDataTree("H17");
        writeBytes(kLedger, "ledger before");
        writeBytes(kDependants, "dependants before");
    }
    // As a screen's button runs its work: guarded, and reported under its title.
    PieceEnd runAction(const std::function<bool()>& change) {
        PieceEnd end = PieceEnd::Stands;
        runGuarded(kTitle, [&] {
            runReported(kTitle, [&] {
                end = runPieceOfWork({kLedger, kDependants}, words, change);
            });
        });
        return end;
    }
    void expectAllBefore() {
        EXPECT_EQ(readBytes(kLedger), "ledger before");
        EXPECT_EQ(readBytes(kDependants), "dependants before");
    }

    const PieceWords words{"保存できませんでした。"};
};

// A question in the middle of the work syncs the folders written so far. The disk refuses that
// sync: the question says nothing of it, but the piece puts every record back at its end and
// tells why.
TEST_F(ReportedPiece, AFolderSyncRefusedInsideThePieceIsToldToIt) {
    bool asked = false;
    bool refusedThere = false;
    const PieceEnd end = runAction([&] {
        writeFile(kLedger, "ledger after");
        writeFile(kDependants, "dependants after");
        const FileFaults refused(FileFaults::Mode::FailFolderSync, 1);
        asked = confirm("続けますか", kTitle);
        refusedThere = refused.reached();
        return true;
    });
    ASSERT_TRUE(asked);
    ASSERT_TRUE(refusedThere);
    EXPECT_EQ(end, PieceEnd::PutBack);
    expectAllBefore();
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].title, kTitle);
    const QString told = dialogs->messages[1].prompt;
    EXPECT_TRUE(told.startsWith(words.notDone + "\n" + words.asBefore + "\n" +
                                "フォルダーの変更をディスクに書き込めませんでした。"))
        << told.toStdString();
    EXPECT_TRUE(told.contains("c:\\年末調整\\H17年末調整\n")) << told.toStdString();
}

// A save run inside a calculation joins its piece; a failure out of the save ends the calculation
// there, and the records of both go back.
TEST_F(ReportedPiece, AFailureOutOfAJoinedPiecePutsTheWholeWorkBack) {
    bool wentOn = false;
    const PieceEnd end = runAction([&] {
        writeFile(kLedger, "ledger after");
        runPieceOfWork({kDependants}, PieceWords{"扶養控除等のデータを保存できませんでした。"},
                       [&]() -> bool {
                           writeFile(kDependants, "dependants after");
                           throw Failure("数が大きすぎて扱えません。");
                       });
        wentOn = true;
        return true;
    });
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(end, PieceEnd::PutBack);
    expectAllBefore();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, kTitle);
    EXPECT_EQ(dialogs->messages[0].prompt,
              words.notDone + "\n" + words.asBefore + "\n数が大きすぎて扱えません。");
}

}  // namespace
}  // namespace nencho::test
