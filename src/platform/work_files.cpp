#include "platform/work_files.h"

#include <cctype>

#include "common/paths.h"

namespace nencho {

namespace {

// The name without the suffix, when it ends in it after at least one character.
std::optional<std::string_view> stemOf(std::string_view name, std::string_view suffix) {
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) return std::nullopt;
    return name.substr(0, name.size() - suffix.size());
}

bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// A run's work file before its suffix: the run's process number, its start in microseconds and a
// serial, joined by "-" (newWorkFilePath).
bool isRunWorkName(std::string_view stem) {
    for (int part = 0; part < 2; ++part) {
        const std::size_t cut = stem.find('-');
        if (cut == std::string_view::npos || !isDigits(stem.substr(0, cut))) return false;
        stem.remove_prefix(cut + 1);
    }
    return isDigits(stem);
}

// The name of the file the write path made a temporary file for.
std::optional<std::string_view> temporaryStem(std::string_view name) {
    const std::size_t length = kTemporaryMarker.size() + kTemporaryUniquePart;
    if (name.size() <= length) return std::nullopt;
    const std::string_view tail = name.substr(name.size() - length);
    if (!tail.starts_with(kTemporaryMarker)) return std::nullopt;
    for (char c : tail.substr(kTemporaryMarker.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
    return name.substr(0, name.size() - length);
}

std::optional<WorkFileKind> kindBesideRecords(std::string_view folder, std::string_view name) {
    const auto recordWith = [&](std::string_view suffix) {
        const auto stem = stemOf(name, suffix);
        return stem && isRecordFileName(folder, *stem);
    };
    if (recordWith(kPreparedSuffix)) return WorkFileKind::Prepared;
    if (recordWith(kPlanSuffix)) return WorkFileKind::Plan;
    if (recordWith(kListSuffix)) return WorkFileKind::List;
    if (folder == kCompanyFolderName && recordWith(kUnfinishedBackupSuffix))
        return WorkFileKind::UnfinishedBackup;
    return std::nullopt;
}

std::optional<WorkFileKind> kindInDataRoot(std::string_view name) {
    const auto runWith = [&](std::string_view suffix) {
        const auto stem = stemOf(name, suffix);
        return stem && isRunWorkName(*stem);
    };
    if (runWith(kListSuffix)) return WorkFileKind::List;
    if (runWith(kMarkSuffix)) return WorkFileKind::Mark;
    return std::nullopt;
}

// A working file that is no temporary file.
std::optional<WorkFileKind> lastingKind(std::string_view folder, std::string_view name) {
    if (folder == dataRootName()) return kindInDataRoot(name);
    if (isDataFolderName(folder)) return kindBesideRecords(folder, name);
    return std::nullopt;
}

}  // namespace

std::optional<WorkFileKind> workFileKind(std::string_view folderName, std::string_view fileName) {
    if (const auto stem = temporaryStem(fileName)) {
        // Of a record or of a working file the write path wrote there.
        if (isRecordFileName(folderName, *stem) || lastingKind(folderName, *stem))
            return WorkFileKind::Temporary;
        return std::nullopt;
    }
    return lastingKind(folderName, fileName);
}

std::string_view folderNameOf(std::string_view folderPath) {
    while (!folderPath.empty() && (folderPath.back() == '\\' || folderPath.back() == '/'))
        folderPath.remove_suffix(1);
    const std::size_t cut = folderPath.find_last_of("\\/");
    return cut == std::string_view::npos ? folderPath : folderPath.substr(cut + 1);
}

std::string_view dataRootName() {
    return folderNameOf(kDataRoot);
}

}  // namespace nencho
