#pragma once
// The working files the program makes beside the records, and how they are told from the clerk's
// own files kept in the same folders: a start's clean-up and a backup remove only these. Each is
// told by its whole name and by the name of the folder it lies in, the data root ("年末調整") or
// one of the folders the program makes in it (isDataFolderName), on c: or in the same tree on a
// backup drive; a file of any other folder is none of them.
//
// - a temporary file of the one write path (file_system.h): the name of a file the program
//   writes in that folder, ".tmp-" and the six letters or digits the write path gives it;
// - a prepared file and a plan of a FileSwitch: a record's name and ".switch-new" or
//   ".switch-plan";
// - a keep list of a PieceOfWork and a work mark: in the data root, a name of a run's work
//   (newWorkFilePath) and ".keep-list" or ".work-mark"; a list lies beside a record, under the
//   record's name, only where there is no data root;
// - the mark of a backup that has not ended: a company record's name and ".backup-unfinished".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nencho {

inline constexpr std::string_view kTemporaryMarker = ".tmp-";
inline constexpr std::size_t kTemporaryUniquePart = 6;  // the characters mkstemp fills in
inline constexpr std::string_view kPreparedSuffix = ".switch-new";
inline constexpr std::string_view kPlanSuffix = ".switch-plan";
inline constexpr std::string_view kListSuffix = ".keep-list";
inline constexpr std::string_view kMarkSuffix = ".work-mark";
inline constexpr std::string_view kUnfinishedBackupSuffix = ".backup-unfinished";

enum class WorkFileKind { Temporary, Prepared, Plan, List, Mark, UnfinishedBackup };

// What the file is, when the program made it as one of its working files there.
std::optional<WorkFileKind> workFileKind(std::string_view folderName, std::string_view fileName);

inline bool isWorkFile(WorkFileKind kind, std::string_view folderName, std::string_view fileName) {
    return workFileKind(folderName, fileName) == kind;
}

// The folder's own name, the last step of its system path ("c:\年末調整\個人名") or host path.
std::string_view folderNameOf(std::string_view folderPath);

// The data root's own name ("年末調整").
std::string_view dataRootName();

}  // namespace nencho
