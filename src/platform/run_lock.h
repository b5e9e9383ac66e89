#pragma once
// One copy of the program runs on a data folder at a time. The copy that runs holds a lock on the
// host folder behind drive c: and one on the data root in it, as the data root's path leads (a
// link to a folder another data home uses too), for as long as it lives; the system lets them go
// when the process ends, however it ends. A copy started while it runs finds a lock held and ends
// before it reads or writes anything in the folders. Copies on two machines that share the
// folder over a network are not kept apart.
#include <filesystem>
#include <string>

namespace nencho {

enum class DataFolderHold { Held, HeldByAnotherCopy };

// Takes the locks on the host folder behind drive c: and on the data root (host paths), first the
// one, then the other. A folder that cannot be opened (a data root not there), or a file system
// that keeps no locks, lets this copy run without that lock: the start-up reports a folder it
// cannot use. A lock another copy holds lets go of the one taken.
DataFolderHold holdDataFolder(const std::filesystem::path& driveFolder,
                              const std::filesystem::path& dataRoot);

// Lets the locks go, at the program's end.
void releaseDataFolder();

// This run's name, "<process>-<start in microseconds>", which its work files begin with, so that
// no run takes up a name an earlier run left.
std::string thisRunName();

// For tests that stop the program at a file step and start it again in the same process: the
// lock goes as the end of the process would let it go, and the next work file is a new run's.
void forgetThisRun();

}  // namespace nencho
