/*
 * Injects file failures into the program's file steps and helps inspect what was left on disk.
 * While a FileFaults lives, one hook logs every file step and, by mode, stops the program, fails a
 * write or arms a folder sync to fail. A second hook turns an armed sync's answer into EIO. Steps
 * count from 1. The other functions rerun recovery, snapshot the c drive and list folders changed
 * but not yet synced.
 */
#include "support/file_faults.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/drive_map.h"
#include "platform/piece_of_work.h"
#include "platform/record_error.h"
#include "platform/work_files.h"

namespace nencho::test {

namespace fs = std::filesystem;

FileFaults::FileFaults(Mode mode, int atStep) : mode_(mode), atStep_(atStep) {
    setFileStepHook([this](FileStep step, const fs::path& path) {
        seen_.emplace_back(step, path.string());
        // After a stop, every later step is answered with a write failure.
        if (stopped_)
            fail(FileErrorKind::WriteFailed, path.string(), "プログラムは止まっています。");
        if (step == FileStep::SyncFolder) failThisSync_ = false;
        // In FailFolderSync mode only sync steps are counted; in every other mode only non-sync
        // steps are. With atStep 2, a sync mode arms the second sync.
        if ((step == FileStep::SyncFolder) != (mode_ == Mode::FailFolderSync)) return;
        ++steps_;
        // An atStep of 0 or less never fires. Past atStep only FailFrom keeps failing, so with
        // atStep 3 it fails steps 3, 4, 5 and onward.
        if (atStep_ <= 0 || steps_ < atStep_ || (steps_ > atStep_ && mode_ != Mode::FailFrom))
            return;
        if (mode_ == Mode::Stop) {
            stopped_ = true;
            throw ProgramStopped{};
        }
        if (mode_ == Mode::FailFolderSync) {
            failThisSync_ = true;  // the sync's own call fails, as a disk would fail it
            return;
        }
        fail(FileErrorKind::WriteFailed, path.string(), "ディスクの空き容量が足りません。");
    });
    setFolderSyncAnswer([this](const fs::path&, int answer) {
        // exchange clears the flag, so only one armed sync fails with EIO and the next sync gets
        // its real answer.
        return std::exchange(failThisSync_, false) ? EIO : answer;
    });
}

FileFaults::~FileFaults() {
    setFileStepHook({});
    setFolderSyncAnswer({});
}

bool runWithFault(FileFaults::Mode mode, int atStep, const std::function<void()>& action) {
    FileFaults faults(mode, atStep);
    try {
        action();
    } catch (const ProgramStopped&) {
    }
    return faults.reached();
}

RecoveryReport startAgain() {
    PieceOfWork::forgetRun();
    return recoverUnfinishedWork(fs::file_time_type::clock::now());
}

std::vector<std::pair<std::string, std::string>> dataSnapshot() {
    std::vector<std::pair<std::string, std::string>> files;
    const auto drive = DriveMap::instance().driveFolder('c');
    std::error_code ec;
    if (!drive || !fs::is_directory(*drive, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(*drive)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files.emplace_back(fs::relative(entry.path(), *drive).string(), bytes.str());
    }
    // Sorting by relative path lets two snapshots compare equal whatever order the directory walk
    // visits files in.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::pair<std::string, std::string>> withoutTemporaryFiles(
    std::vector<std::pair<std::string, std::string>> files) {
    std::erase_if(files, [](const auto& file) {
        const fs::path path(file.first);
        return isWorkFile(WorkFileKind::Temporary, folderNameOf(path.parent_path().string()),
                          path.filename().string());
    });
    return files;
}

std::vector<std::string> foldersNotSynced(
    const std::vector<std::pair<FileStep, std::string>>& steps) {
    std::vector<std::string> waiting;
    // A folder waits from its first rename or delete until a sync of the same path string. A
    // change after that sync makes it wait again.
    for (const auto& [step, path] : steps) {
        if (step == FileStep::SyncFolder) {
            std::erase(waiting, path);
            continue;
        }
        if (step != FileStep::Rename && step != FileStep::Delete) continue;
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (std::find(waiting.begin(), waiting.end(), folder) == waiting.end())
            waiting.push_back(folder);
    }
    return waiting;
}

}  // namespace nencho::test
