// The notice of changed records when an action ends: it comes once the action's folders are
// synced, also after an action that failed part-way, and reaches every screen following the
// records even when one of them fails; a screen that shows a dialog while it follows is a fault of
// the program.
#include <QString>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/failure.h"
#include "platform/file_system.h"
#include "platform/ui/action_guard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "support/file_faults.h"
#include "support/screen_test.h"

namespace nencho::test {
namespace {

const char* const kPersonRecord = "c:\\年末調整\\個人名\\102.txt";

// A screen showing person 2 of company 1 in H17; what it does as it takes the records up is the
// test's.
class Following : public Screen {
  public:
    explicit Following(const QString& name) : Screen(name) {
        setWindowTitle(name);
        followRecords({[] {
                           return FollowedRecords{"H17", 1, 2};
                       },
                       [this](ClerksTyping) {
                           ++told;
                           if (takeUp) takeUp();
                       }});
    }
    std::function<void()> takeUp;
    int told = 0;
};

// The screen whose button runs the action.
class Acting : public Screen {
  public:
    Acting() : Screen("Acting") {
        setWindowTitle("操作");
        addButton("Command1", "保存する", 0, 0, 1500, 400, [this] { action(); });
    }
    std::function<void()> action;
};

class FollowingScreensTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ensureDataTree("H17");
        ScreenRegistry& registry = ScreenRegistry::instance();
        registry.registerFactory("Acting", [] { return std::make_unique<Acting>(); });
        for (const char* name : {"First", "Second", "Third"})
            registry.registerFactory(name, [name] { return std::make_unique<Following>(name); });
        acting = static_cast<Acting*>(&screens::touch("Acting"));
        for (const char* name : {"First", "Second", "Third"})
            followers.push_back(static_cast<Following*>(&screens::touch(name)));
        acting->show();
    }

    void act(std::function<void()> action) {
        acting->action = std::move(action);
        test::click("Acting", "Command1");
    }
    static void writePersonRecord() { writeFile(kPersonRecord, "record"); }

    Acting* acting = nullptr;
    std::vector<Following*> followers;
};

// One follower failing and one showing a message while it follows: the others are told all the
// same, and the first failure is shown after the last was told, once; the message is refused.
TEST_F(FollowingScreensTest, EveryScreenIsToldAndTheFirstFailureIsShownAfterTheRest) {
    followers[0]->takeUp = [] { throw std::logic_error("First failed while it followed"); };
    followers[1]->takeUp = [] { showMessage("読み込みました。", "Second"); };
    std::size_t messagesWhenTheLastWasTold = 99;
    followers[2]->takeUp = [&] { messagesWhenTheLastWasTold = dialogs->messages.size(); };

    act(writePersonRecord);

    for (const Following* follower : followers)
        EXPECT_EQ(follower->told, 1) << follower->objectName().toStdString();
    EXPECT_EQ(messagesWhenTheLastWasTold, 0u);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "First failed while it followed");
    EXPECT_EQ(dialogs->messages[0].title, "保存する");

    // The message alone is a fault of the program naming the screen.
    followers[0]->takeUp = {};
    dialogs->messages.clear();
    act(writePersonRecord);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("Second showed a dialog"))
        << dialogs->messages[0].prompt.toStdString();
    EXPECT_EQ(followers[2]->told, 2);
}

// The screens take up what is on the disk: the folders the action wrote into are synced first.
TEST_F(FollowingScreensTest, TheScreensFollowOnceTheActionsFoldersAreSynced) {
    const FileFaults steps(FileFaults::Mode::Fail, 0);
    std::vector<std::string> unsynced{"not told"};
    followers[0]->takeUp = [&] { unsynced = foldersNotSynced(steps.seen()); };

    act(writePersonRecord);

    EXPECT_EQ(followers[0]->told, 1);
    EXPECT_TRUE(unsynced.empty()) << unsynced.front();
}

// Work that stood before an action failed stays done, and the screens follow it; nothing is told
// of an action that changed no record.
TEST_F(FollowingScreensTest, WorkThatStoodBeforeAFailureIsStillFollowed) {
    act([] {
        writePersonRecord();
        throw Failure("二つめの記録を保存できませんでした。");
    });
    EXPECT_EQ(followers[0]->told, 1);
    ASSERT_EQ(dialogs->messages.size(), 1u);

    act([] { throw Failure("何も保存していません。"); });
    EXPECT_EQ(followers[0]->told, 1);
}

}  // namespace
}  // namespace nencho::test
