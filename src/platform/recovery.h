#pragma once
// What a start of the program puts right after a run that ended half-way (the power lost, the
// program killed), in the data root and its folders: changes of several files that had been
// decided are carried out, the records a run kept in a list are put back from it, and the
// program's own temporary files older than this run and prepared files of changes that never
// began are removed. It runs while this copy holds the data folder, so nothing it finds is the
// work of a copy that still runs. The data root and the program's own folders in it are looked
// through however they are reached, a link to another disk too; nothing else reached through a
// symbolic link is touched. A list whose records cannot be put back, or which cannot be removed,
// stays in this run's hands (PieceOfWork::holdUntilSettled).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/paths.h"

namespace nencho {

struct RecoveryReport {
    // Whether the last run ended in the middle of work; not when all it left is a list whose
    // records were already as before.
    bool cutShort = false;
    int finishedChanges = 0;                    // decided changes carried out
    int removedPreparations = 0;                // files prepared for changes that never began
    std::vector<std::string> restoredFiles;     // put back from the lists runs left
    std::vector<std::string> alreadyBackFiles;  // as their list kept them already; list removed
    int removedTemporaryFiles = 0;              // temporary files no run needs
    std::vector<std::string> problems;          // what could not be put right, as the user reads it
    std::map<std::int32_t, std::string> personNames;  // by key, of the persons the records name
    bool empty() const;
};

// Without a way to read names, the persons are told by their codes alone.
RecoveryReport recoverUnfinishedWork(std::filesystem::file_time_type runStart,
                                     const PersonName& nameOf = {});

// The one message that tells the user what was done, naming the persons whose records it tells
// of beside the records.
std::string recoveryMessage(const RecoveryReport& report);

}  // namespace nencho
