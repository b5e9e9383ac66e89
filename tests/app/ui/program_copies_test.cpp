// Copies of the program started on one data folder, each a process of its own: one runs, and a
// copy started while it runs tells the clerk and ends, having changed nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/application.h"
#include "common/paths.h"
#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/kept_files.h"
#include "support/failing_writes.h"
#include "support/program_home.h"

namespace nencho::test {
namespace {

namespace fs = std::filesystem;

// Every entry under the data home: its path, kind, mode, time of change and bytes.
std::vector<std::string> snapshotOf(const ProgramHome& home) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(home.dataHome())) {
        const fs::file_status status = entry.symlink_status();
        std::ostringstream line;
        line << fs::relative(entry.path(), home.dataHome()).string() << ' '
             << static_cast<int>(status.type()) << ' '
             << static_cast<unsigned>(status.permissions()) << ' '
             << entry.last_write_time().time_since_epoch().count();
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            line << ' ' << in.rdbuf();
        }
        entries.push_back(line.str());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// One copy of the program: started at once, it waits for go() before it starts for real.
class ProgramCopy {
  public:
    explicit ProgramCopy(const ProgramHome& home) : ProgramCopy(home.environment()) {}
    explicit ProgramCopy(const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
        process_.start(NENCHO_PROGRAM_COPY, {});
    }
    ~ProgramCopy() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(10'000);
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool started() { return process_.waitForStarted(10'000); }
    void go() { say("g"); }
    // The clerk clicks the main menu's link to the home page.
    void openHomePage() { say("h"); }
    // Whether the copy runs, once it says it runs or has ended; what it said is kept.
    bool runs() {
        const QDeadlineTimer deadline(60'000);
        // Each turn waits a while for more words, so the turns end with the deadline, or with the
        // copy when it ends without a word (killed by a fault).
        while (!said_.contains("running\n") && !said_.contains("ended ") &&
               process_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            process_.waitForReadyRead(50);
            said_ += QString::fromUtf8(process_.readAllStandardOutput());
        }
        said_ += QString::fromUtf8(process_.readAllStandardOutput());
        return said_.contains("running\n");
    }
    // Ends a running copy as a clerk would; the copy's exit status.
    int end() {
        process_.closeWriteChannel();
        process_.waitForFinished(60'000);
        said_ += QString::fromUtf8(process_.readAllStandardOutput());
        return process_.state() == QProcess::NotRunning &&
                       process_.exitStatus() == QProcess::NormalExit
                   ? process_.exitCode()
                   : -1;
    }
    const QString& said() const { return said_; }

  private:
    void say(const char* byte) {
        process_.write(byte);
        process_.waitForBytesWritten(10'000);
    }

    QProcess process_;
    QString said_;
};

// A browser the program starts: the desktop's opener found first on the path, which notes its
// process and stays open for a minute, as a browser outlives the program that opened it. It is
// ended with the test.
class StayingBrowser {
  public:
    StayingBrowser() {
        EXPECT_TRUE(folder_.isValid());
        const fs::path opener = fs::path(folder_.path().toStdString()) / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\necho $$ > '" << pidFile().string()
                              << "'\nexec sleep 60 </dev/null >/dev/null 2>&1\n";
        fs::permissions(opener, fs::perms::owner_all, fs::perm_options::replace);
    }
    ~StayingBrowser() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
    }
    StayingBrowser(const StayingBrowser&) = delete;
    StayingBrowser& operator=(const StayingBrowser&) = delete;

    // The environment with this opener first on the path.
    QProcessEnvironment around(QProcessEnvironment environment) const {
        environment.insert("PATH", folder_.path() + ":" + environment.value("PATH"));
        return environment;
    }
    // Whether the browser was started and runs, waiting a while for it to start.
    bool runs() {
        const QDeadlineTimer deadline(30'000);
        // Each turn waits a little, so the turns end with the deadline.
        while (pid_ <= 0 && !deadline.hasExpired()) {
            std::ifstream(pidFile()) >> pid_;
            if (pid_ <= 0) QThread::msleep(20);
        }
        return pid_ > 0 && ::kill(pid_, 0) == 0;
    }

  private:
    fs::path pidFile() const { return fs::path(folder_.path().toStdString()) / "browser.pid"; }

    QTemporaryDir folder_;
    pid_t pid_ = 0;
};

const QString kToldAlreadyRunning =
    QString("message 給与システム: %1\n").arg(QString::fromUtf8(kAlreadyRunning));

TEST(ProgramCopies, ACopyStartedWhileAnotherRunsTellsTheClerkAndEndsHavingChangedNothing) {
    const ProgramHome home;
    ProgramCopy first(home);
    ASSERT_TRUE(first.started());
    first.go();
    ASSERT_TRUE(first.runs()) << first.said().toStdString();
    const std::vector<std::string> before = snapshotOf(home);

    ProgramCopy second(home);
    ASSERT_TRUE(second.started());
    second.go();
    EXPECT_FALSE(second.runs());
    EXPECT_EQ(second.end(), 0);
    EXPECT_EQ(second.said(), kToldAlreadyRunning + "ended 0\n");
    EXPECT_EQ(snapshotOf(home), before);

    EXPECT_EQ(first.end(), 0);
    EXPECT_FALSE(first.said().contains("message")) << first.said().toStdString();

    // Once the first has ended, a copy started on the folder runs.
    ProgramCopy third(home);
    ASSERT_TRUE(third.started());
    third.go();
    EXPECT_TRUE(third.runs()) << third.said().toStdString();
    EXPECT_EQ(third.end(), 0);
}

// A browser opened from the main menu outlives the copy that opened it and holds nothing of it:
// the next copy started on the data folder runs.
TEST(ProgramCopies, ABrowserTheProgramOpenedKeepsNoLaterCopyOut) {
    const ProgramHome home;
    StayingBrowser browser;
    {
        ProgramCopy first(browser.around(home.environment()));
        ASSERT_TRUE(first.started());
        first.go();
        ASSERT_TRUE(first.runs()) << first.said().toStdString();
        first.openHomePage();
        ASSERT_TRUE(browser.runs());
        EXPECT_EQ(first.end(), 0);
        EXPECT_FALSE(first.said().contains("message")) << first.said().toStdString();
    }
    ASSERT_TRUE(browser.runs());  // still open
    ProgramCopy next(home);
    ASSERT_TRUE(next.started());
    next.go();
    EXPECT_TRUE(next.runs()) << next.said().toStdString();
    EXPECT_EQ(next.end(), 0);
}

// Two copies released at the same instant: exactly one runs, the other tells the clerk, and
// both end with status 0.
void expectExactlyOneRuns(ProgramCopy& one, ProgramCopy& other) {
    ASSERT_TRUE(one.started());
    ASSERT_TRUE(other.started());
    one.go();
    other.go();
    const bool oneRuns = one.runs();
    const bool otherRuns = other.runs();
    EXPECT_NE(oneRuns, otherRuns) << one.said().toStdString() << other.said().toStdString();
    ProgramCopy& refused = oneRuns ? other : one;
    EXPECT_TRUE(refused.said().startsWith(kToldAlreadyRunning)) << refused.said().toStdString();
    EXPECT_EQ(one.end(), 0);
    EXPECT_EQ(other.end(), 0);
}

// Started at the same instant on a data folder neither has seen, exactly one of two copies runs.
TEST(ProgramCopies, OfTwoCopiesStartedAtOnceExactlyOneRuns) {
    for (int trial = 1; trial <= 5; ++trial) {
        SCOPED_TRACE(trial);
        const ProgramHome home;
        ProgramCopy one(home);
        ProgramCopy other(home);
        expectExactlyOneRuns(one, other);
    }
}

// The data folder (c:\年末調整) of a data home, as the program maps drive c: (defaultDriveC).
fs::path dataFolderOf(const ProgramHome& home) {
    return home.dataHome() / "nencho" / "c" / "年末調整";
}

// Two data homes whose data folders are one, the second's a link to the first's (the data moved
// to a disk both use): of two copies started at once, one on each, exactly one runs.
TEST(ProgramCopies, TwoDataHomesSharingOneDataFolderThroughALinkRunOneCopy) {
    for (int trial = 1; trial <= 3; ++trial) {
        SCOPED_TRACE(trial);
        const ProgramHome home;
        const ProgramHome linked;
        fs::create_directories(dataFolderOf(home));
        fs::create_directories(dataFolderOf(linked).parent_path());
        fs::create_directory_symlink(dataFolderOf(home), dataFolderOf(linked));
        ProgramCopy one(home);
        ProgramCopy other(linked);
        expectExactlyOneRuns(one, other);
    }
}

// The record files under a folder, each with its bytes.
std::vector<std::pair<std::string, std::string>> recordsUnder(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        records.emplace_back(fs::relative(entry.path(), folder).string(), bytes.str());
    }
    std::sort(records.begin(), records.end());
    return records;
}

// A start whose clean-up cannot finish (two keep lists naming one record, as only a fault from
// outside leaves them, on a disk that refuses every write) tells the clerk what it could not put
// right, changes nothing, and opens its window all the same.
TEST(ProgramCopies, AStartWhoseCleanUpCannotFinishTellsItAndOpensItsWindow) {
    const ProgramHome home;
    const fs::path dataFolder = dataFolderOf(home);
    {
        // The records as runs left them, written through the program's own file layer.
        DriveMap::instance().setDrive('c', dataFolder.parent_path());
        ensureDataTree("H17");
        const std::string ledger = *yearFilePath("H17", 102, YearFileKind::Ledger);
        writeFile(ledger, "the ledger as it was before the work");
        KeptFiles first({ledger});
        writeFile(ledger, "the ledger as the first work left it");
        KeptFiles second({ledger});
        writeFile(ledger, "the ledger as the second work left it");
        DriveMap::instance().clear();
    }
    const auto before = recordsUnder(dataFolder);

    FailingWrites refusing;
    refusing.arm();  // the copy inherits a disk that refuses every write
    ProgramCopy copy(home);
    const bool started = copy.started();
    refusing.disarm();
    ASSERT_TRUE(started);
    copy.go();
    EXPECT_TRUE(copy.runs()) << copy.said().toStdString();
    EXPECT_EQ(copy.end(), 0);
    EXPECT_TRUE(copy.said().startsWith("message 前回の作業の片付け: "))
        << copy.said().toStdString();
    EXPECT_TRUE(copy.said().contains("次のものは片付けられませんでした。"))
        << copy.said().toStdString();
    EXPECT_EQ(recordsUnder(dataFolder), before);
}

}  // namespace
}  // namespace nencho::test
