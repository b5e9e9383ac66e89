#include "records/backup.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/amount.h"
#include "common/failure.h"
#include "common/keys.h"
#include "common/paths.h"
#include "platform/drive_map.h"
#include "platform/file_switch.h"
#include "platform/file_system.h"
#include "platform/folder_listing.h"
#include "platform/piece_of_work.h"
#include "platform/record_error.h"
#include "platform/work_files.h"
#include "records/maintenance.h"

namespace nencho {

namespace {

constexpr char kDataDrive = 'c';

bool isDriveEntry(const std::string& drive) {
    return drive.size() == 2 && std::isalpha(static_cast<unsigned char>(drive[0])) &&
           drive[1] == ':';
}

// Where each file of a run comes from and goes to.
struct TransferEnds {
    TransferDirection direction;
    std::string drive;
    std::string source(const std::string& path) const {
        return direction == TransferDirection::Backup ? path : backupPath(drive, path);
    }
    std::string target(const std::string& path) const {
        return direction == TransferDirection::Backup ? backupPath(drive, path) : path;
    }
};

void checkRequest(const TransferRequest& request, const TransferEnds& ends) {
    if (!isDriveEntry(request.drive)) throw Failure("ドライブ名を選択してください。");
    if (isProgramDataDrive(request.drive))
        throw Failure(request.drive + " はこのプログラムのデータがあるドライブです。");
    if (!folderExists(request.drive + "\\"))
        throw Failure("ドライブ " + request.drive + " が見つかりません。");
    if (request.taxYearCode.empty()) throw Failure("作業年度が決まっていません。");
    if (!fileExists(ends.source(companyFilePath(request.companyCode))))
        throw Failure("会社コード " + decimal(request.companyCode) + " の会社データがありません。");
}

// Beside a company file in the backup tree while a backup of that company runs: a backup that
// did not end leaves it, and the company's backup is then a mix of two runs.
std::string unfinishedMarkPath(const std::string& drive, std::int64_t companyCode) {
    return backupPath(drive, companyFilePath(companyCode)) + std::string(kUnfinishedBackupSuffix);
}

// The backup tree's folder and the folders in it, by system path.
std::vector<std::string> backupFolders(const std::string& drive) {
    const std::string top = backupPath(drive, dataRootFolder());
    std::vector<std::string> folders{top};
    const auto host = DriveMap::instance().hostPath(top);
    std::error_code ec;
    if (!host || !std::filesystem::is_directory(*host, ec)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(*host, ec)) {
        std::error_code ignored;
        if (entry.is_directory(ignored))
            folders.push_back(top + "\\" + entry.path().filename().string());
    }
    return folders;
}

// What earlier backups cut short left on the drive: each person switch that had been decided
// is carried out (its person whole again), then prepared files of switches that never began
// and temporary files are removed. Throws UnfinishedSwitch or RecordError.
void clearUnfinishedBackups(const std::string& drive) {
    const std::vector<std::string> folders = backupFolders(drive);
    // Only the program's own files, told by their names in their folder: a file of the clerk's
    // on the drive stays, whatever it looks like.
    for (const std::string& folder : folders) {
        const auto isPlan = [&](std::string_view name) {
            return isWorkFile(WorkFileKind::Plan, folderNameOf(folder), name);
        };
        for (const std::string& name : fileNamesIn(folder, isPlan))
            FileSwitch::finish(folder + "\\" + name);
    }
    for (const std::string& folder : folders) {
        const auto isLeftOver = [&](std::string_view name) {
            const auto kind = workFileKind(folderNameOf(folder), name);
            return kind == WorkFileKind::Prepared || kind == WorkFileKind::Temporary;
        };
        for (const std::string& name : fileNamesIn(folder, isLeftOver))
            deleteFile(folder + "\\" + name);
    }
}

// A company whose last backup on the drive did not end, or whose person is switched half-way
// there, is not restored: its persons would be of two runs, or one of them of both.
void refuseUnfinishedBackup(const TransferRequest& request) {
    bool unfinished = fileExists(unfinishedMarkPath(request.drive, request.companyCode));
    for (int code = kFirstPersonCode; code <= kLastPersonCode && !unfinished; ++code)
        unfinished = fileExists(FileSwitch::planPathFor(
            backupPath(request.drive, ownPersonFilePath(request.companyCode, code))));
    if (unfinished)
        throw Failure("ドライブ " + request.drive + " にある会社コード " +
                      decimal(request.companyCode) +
                      " のバックアップは途中で止まったままのため、リストアできません。\n"
                      "もう一度バックアップを実行してから、リストアしてください。");
}

void createTargetFolders(const TransferRequest& request, const TransferEnds& ends) {
    std::vector<std::string> levels{
        dataRootFolder(),
        withoutTrailingSeparator(companyFolder()),
        withoutTrailingSeparator(personFolder()),
        withoutTrailingSeparator(yearFolder(request.taxYearCode)),
    };
    for (std::string& level : levels) level = ends.target(level);
    createMissingFolders(levels);
}

// Whether the person's year-end adjustment has a stored result at the source: the one year
// record whose absence means something (no adjustment run), where every other reads as empty.
bool hasAdjustmentResult(const PersonFiles& files, const TransferEnds& ends) {
    const auto kind = static_cast<std::size_t>(YearFileKind::AdjustmentResult);
    return fileExists(ends.source(files.yearFiles[kind]));
}

// Copies one person's files together, the person file last: the year records and the monthly
// pay records of the working year. A record the source lacks is removed at the target, so that
// the person there is the source's whole and nothing of an older copy stays beside it. A switch
// of this person that an earlier run left unfinished is finished first. The counts are added to
// the result once the person is in.
void copyPersonFiles(const PersonFiles& files, const TransferEnds& ends, TransferResult& result) {
    const std::string targetPerson = ends.target(files.personFile);
    FileSwitch::finish(FileSwitch::planPathFor(targetPerson));
    FileSwitch change(FileSwitch::planPathFor(targetPerson));
    int yearRecords = 0;
    int payRecords = 0;
    const auto copy = [&](const std::string& path, int& copied) {
        if (fileExists(ends.source(path))) {
            change.replace(ends.target(path), readFile(ends.source(path)));
            ++copied;
        } else {
            change.remove(ends.target(path));
        }
    };
    try {
        for (const std::string& path : files.yearFiles) copy(path, yearRecords);
        for (const std::string& path : files.payRecords) copy(path, payRecords);
        change.replace(targetPerson, readFile(ends.source(files.personFile)));
        change.commit();
    } catch (const RecordError&) {
        change.abandon();
        throw;
    }
    ++result.copiedPersons;
    result.copiedYearRecords += yearRecords;
    result.copiedPayRecords += payRecords;
}

// Whether the backup carries any of the person's monthly pay records. One made before they were
// carried has none: it knows nothing of them, and a restore leaves the person's own as they are.
bool carriesPayRecords(const PersonFiles& files, const TransferEnds& ends) {
    return std::any_of(files.payRecords.begin(), files.payRecords.end(),
                       [&](const std::string& path) { return fileExists(ends.source(path)); });
}

// The records a restore writes of one person (each there, or removed where the backup lacks it):
// the year records, the monthly pay records where the backup carries any, the person record.
std::vector<std::string> restoredRecordsOf(const PersonFiles& files, bool withPayRecords) {
    std::vector<std::string> records(files.yearFiles.begin(), files.yearFiles.end());
    if (withPayRecords)
        records.insert(records.end(), files.payRecords.begin(), files.payRecords.end());
    records.push_back(files.personFile);
    return records;
}

// Restores one person's records, the person record last, inside the restore's piece of work. A
// record the backup lacks is removed, so that the person is the backup's whole; his monthly pay
// records stay where the backup carries none of them.
void restorePersonFiles(int code, const PersonFiles& files, const TransferEnds& ends,
                        TransferResult& result) {
    const bool withPayRecords = carriesPayRecords(files, ends);
    // Kept already, unless the backup changed since the restore began.
    PieceOfWork::keepUnderWay(restoredRecordsOf(files, withPayRecords));
    int yearRecords = 0;
    int payRecords = 0;
    const auto copy = [&](const std::string& path, int& copied) {
        if (fileExists(ends.source(path))) {
            copyFile(ends.source(path), path);
            ++copied;
        } else if (fileExists(path)) {
            deleteFile(path);
        }
    };
    for (const std::string& path : files.yearFiles) copy(path, yearRecords);
    if (withPayRecords) {
        for (const std::string& path : files.payRecords) copy(path, payRecords);
    } else if (!files.existingPayRecords().empty()) {
        result.keptPayRecordCodes.push_back(code);
    }
    copyFile(ends.source(files.personFile), files.personFile);
    ++result.copiedPersons;
    result.copiedYearRecords += yearRecords;
    result.copiedPayRecords += payRecords;
}

// The persons a run copies: those with a person record at the source and a stored year-end
// result there. Those without the result are skipped.
bool isCopied(const PersonFiles& files, const TransferEnds& ends) {
    return fileExists(ends.source(files.personFile)) && hasAdjustmentResult(files, ends);
}

void runPersons(const TransferRequest& request, const TransferEnds& ends, TransferResult& result,
                const std::function<void(int)>& progress) {
    for (int code = kFirstPersonCode; code <= kLastPersonCode; ++code) {
        const PersonFiles files = personFiles(request.taxYearCode, request.companyCode, code);
        if (isCopied(files, ends)) {
            if (request.direction == TransferDirection::Backup)
                copyPersonFiles(files, ends, result);
            else
                restorePersonFiles(code, files, ends, result);
        } else if (fileExists(ends.source(files.personFile))) {
            result.skippedCodes.push_back(code);
        }
        if (progress) progress(code * 100 / kLastPersonCode);
    }
}

// Every record a restore writes: the company record and the records of each person it copies.
// A copy onto one of those persons that an earlier run left decided but unfinished is finished
// first, so that nothing finishes it over the restore later.
std::vector<std::string> restoredRecords(const TransferRequest& request, const TransferEnds& ends) {
    std::vector<std::string> records{companyFilePath(request.companyCode)};
    for (int code = kFirstPersonCode; code <= kLastPersonCode; ++code) {
        const PersonFiles files = personFiles(request.taxYearCode, request.companyCode, code);
        if (!isCopied(files, ends)) continue;
        FileSwitch::finish(FileSwitch::planPathFor(files.personFile));
        const std::vector<std::string> personRecords =
            restoredRecordsOf(files, carriesPayRecords(files, ends));
        records.insert(records.end(), personRecords.begin(), personRecords.end());
    }
    return records;
}

// A restore stopped once its piece of work had begun: what the clerk reads says what became of
// the records, in place of what the run had copied.
class RestoreStopped : public Failure {
  public:
    using Failure::Failure;
};

// What the clerk reads of a restore that stopped: why, and that every record it wrote is back
// as it was, or is to be put back before it is used again.
RestoreStopped notRestored(const PieceOfWork::Ending& ending) {
    const std::string why = ending.failure.value_or(std::string());
    if (!ending.putBackLater)
        return RestoreStopped(
            "次の理由でリストアを中止し、記録はすべてリストアの前の状態に戻しました。\n" + why);
    return RestoreStopped(
        "次の理由でリストアを中止しました。\n" + why +
        "\nリストアの前の状態に戻すこともできませんでした。この会社の記録を次に開くか変える"
        "とき、または次に起動したときに、リストアの前の状態に戻します。\n" +
        *ending.putBackLater);
}

// The restore as one piece of work over every record it writes: it stands whole, or every record
// is put back as it was (held by the run until it can be, and never left for a start to undo a
// later save).
void runRestore(const TransferRequest& request, const TransferEnds& ends, TransferResult& result,
                const std::function<void(int)>& progress) {
    PieceOfWork piece(restoredRecords(request, ends));
    PieceOfWork::Ending ending;
    try {
        const std::string companyFile = companyFilePath(request.companyCode);
        copyFile(ends.source(companyFile), companyFile);
        result.companyCopied = true;
        runPersons(request, ends, result, progress);
        ending = piece.end();
    } catch (const Failure& error) {
        if (piece.joined()) throw;
        ending = piece.putBack();
        // The first change the disk refused tells why, else what stopped the run.
        if (ending.failure && ending.failure->empty()) ending.failure = error.what();
    }
    if (!ending.stands()) throw notRestored(ending);
    result.told = std::move(ending.told);
}

}  // namespace

bool isProgramDataDrive(const std::string& drive) {
    if (!isDriveEntry(drive)) return false;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])));
    if (letter == kDataDrive) return true;
    const DriveMap& drives = DriveMap::instance();
    const auto folder = drives.driveFolder(letter);
    const auto dataFolder = drives.driveFolder(kDataDrive);
    if (!folder || !dataFolder) return false;
    std::error_code ec;
    return std::filesystem::equivalent(*folder, *dataFolder, ec);
}

std::string describeTransfer(const TransferResult& result) {
    std::string text = std::to_string(result.copiedPersons) + "人のデータをコピーしました。";
    if (result.companyCopied) {
        text += "\nコピーした記録: 会社 1";
        if (result.copiedPersons > 0)
            text += "、個人 " + std::to_string(result.copiedPersons) + "、源泉徴収簿・年末調整 " +
                    std::to_string(result.copiedYearRecords) + "、毎月の給与計算 " +
                    std::to_string(result.copiedPayRecords);
    }
    const auto codes = [&](const std::string& heading, const std::vector<int>& list) {
        if (list.empty()) return;
        text += "\n" + heading;
        for (std::size_t i = 0; i < list.size(); ++i)
            text += (i == 0 ? "" : ", ") + std::to_string(list[i]);
    };
    codes(
        "バックアップに毎月の給与計算がないため、いまの毎月の給与計算をそのまま残した個人コード: ",
        result.keptPayRecordCodes);
    codes("年末調整を実行していないため、コピーしなかった個人コード: ", result.skippedCodes);
    for (const std::string& line : result.told) text += "\n" + line;
    return text;
}

std::string backupPath(const std::string& drive, const std::string& dataRootPath) {
    // Data-root paths all start with the drive "c:".
    return drive + dataRootPath.substr(2);
}

TransferResult transferCompany(const TransferRequest& request,
                               const std::function<void(int)>& progress) {
    const TransferEnds ends{request.direction, request.drive};
    TransferResult result;
    try {
        checkRequest(request, ends);
        const bool backup = request.direction == TransferDirection::Backup;
        if (backup)
            clearUnfinishedBackups(request.drive);
        else
            refuseUnfinishedBackup(request);
        createTargetFolders(request, ends);
        if (!backup) {
            runRestore(request, ends, result, progress);
            return result;
        }
        const std::string mark = unfinishedMarkPath(request.drive, request.companyCode);
        writeFile(mark, {});
        const std::string companyFile = companyFilePath(request.companyCode);
        copyFile(ends.source(companyFile), ends.target(companyFile));
        result.companyCopied = true;
        runPersons(request, ends, result, progress);
        deleteFile(mark);
    } catch (const UnfinishedSwitch& error) {
        throw Failure(describeTransfer(result) + "\n次の理由で中止しました。\n" + error.what() +
                      "\n途中だった個人のコピーは、もう一度実行すると最後まで行います。");
    } catch (const RestoreStopped&) {
        throw;
    } catch (const Failure& error) {
        throw Failure(describeTransfer(result) + "\n次の理由で中止しました。\n" + error.what());
    }
    return result;
}

}  // namespace nencho
