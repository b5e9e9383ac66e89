// The program started as it ships, through its own start-up: what the tests' set-up installs for
// itself is taken away first, so that only the start can put it there.
#include <QApplication>
#include <QByteArray>
#include <cstdlib>

#include "app/ui/application.h"
#include "platform/piece_of_work.h"
#include "platform/run_lock.h"
#include "platform/volumes.h"
#include "run_pairs_fixture.h"

namespace nencho::test {
namespace {

class ProgramAsItShips : public RunPairsTest {
  protected:
    void TearDown() override {
        releaseDataFolder();
        setVolumeRoots({});
        qunsetenv("XDG_DATA_HOME");
        RunPairsTest::TearDown();
    }
};

// A month computed after the year-end adjustment makes the stored result again inside its work.
TEST_F(ProgramAsItShips, TheStartMakesTheResultAgainInsideEveryPieceOfWork) {
    PieceOfWork::setDerivedRecordsMaker({});
    ScreenRegistry::instance().unloadAll();
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((drives->root() / "home").string()));
    ASSERT_TRUE(startProgram(static_cast<QApplication&>(*QCoreApplication::instance())));
    menuShown_ = true;
    ensureDataTree("H17");
    writeCompany(1, "一社");
    addPerson(1, "一");
    takeUp(1);
    enterMonth(1, "250000");
    adjust();
    const std::string result =
        *yearFilePath("H17", *personKey(1, 1), YearFileKind::AdjustmentResult);
    const std::string adjusted = readBytes(result);

    enterMonth(12, "1400000");

    EXPECT_TRUE(readBytes(result) != adjusted) << "the stored result was not made again";
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].prompt.toStdString();
}

}  // namespace
}  // namespace nencho::test
