#include "platform/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace nencho {

namespace {

struct ThisRun {
    std::string name;
    std::vector<int> locks;  // the folders held, open
};

ThisRun& run() {
    static ThisRun state;
    return state;
}

// Whether the folder open is one this copy holds already (the data root a link to the folder
// behind drive c:): a second lock on it would be refused as another copy's.
bool isHeld(int fd) {
    struct stat folder {};
    if (::fstat(fd, &folder) != 0) return false;
    for (const int held : run().locks) {
        struct stat other {};
        if (::fstat(held, &other) == 0 && other.st_dev == folder.st_dev &&
            other.st_ino == folder.st_ino)
            return true;
    }
    return false;
}

enum class FolderLock { Taken, NotKept, HeldByAnotherCopy };

// The folder itself is locked: it is there whatever it holds, and nothing is written for it. The
// lock is on what the path leads to, a link followed, and no program this one starts inherits it.
FolderLock lockFolder(const std::filesystem::path& hostFolder) {
    const int fd = ::open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FolderLock::NotKept;
    if (isHeld(fd)) {
        ::close(fd);
        return FolderLock::Taken;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? FolderLock::HeldByAnotherCopy : FolderLock::NotKept;
    }
    run().locks.push_back(fd);
    return FolderLock::Taken;
}

}  // namespace

DataFolderHold holdDataFolder(const std::filesystem::path& driveFolder,
                              const std::filesystem::path& dataRoot) {
    releaseDataFolder();
    for (const std::filesystem::path& folder : {driveFolder, dataRoot}) {
        if (lockFolder(folder) == FolderLock::HeldByAnotherCopy) {
            releaseDataFolder();
            return DataFolderHold::HeldByAnotherCopy;
        }
    }
    return DataFolderHold::Held;
}

void releaseDataFolder() {
    for (const int fd : run().locks) ::close(fd);
    run().locks.clear();
}

std::string thisRunName() {
    ThisRun& state = run();
    if (state.name.empty()) {
        const auto now =
            std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
        state.name = std::to_string(::getpid()) + "-" + std::to_string(now);
    }
    return state.name;
}

void forgetThisRun() {
    releaseDataFolder();
    run().name.clear();
}

}  // namespace nencho
