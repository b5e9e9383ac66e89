#pragma once
// Backing a company's records up to another drive and restoring them. The backup tree on a
// drive has the layout of the data root: "<drive>年末調整\..." with the same folder and file
// names. A run copies the company file and, for person codes 1 to 99, every person whose
// year-end adjustment has a stored result in the working year: all the person's records of the
// year, the person file, the year files and the monthly pay records of the working year that
// there are. A record that every reader takes as empty when it is missing (the notes of a person
// registered in another year, a month never computed) stops nothing: it is missing at the target
// too. A person without a stored result (the adjustment not run) is skipped and named in the
// result. Other years' files are never copied.
//
// A backup prepares each person's files beside their targets on the drive and switches them in
// together, so a person there is the old one or the copied one whole, even when a run is cut
// short. A backup first finishes or removes what earlier backups cut short left on the drive, and
// marks the company's backup as unfinished until its run ends; a restore refuses a company
// whose backup is so marked, or has a person switched half-way, and copies nothing of it.
//
// A restore is one piece of work over every record it writes: it stands whole, or, stopped by a
// failure or cut short anywhere, every record is put back as it was before it, and nothing reads
// or changes one of them until it is. Where the backup carries none of a person's monthly pay
// records (one made before they were carried), the person's own stay as they are.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nencho {

enum class TransferDirection {
    Backup,   // data root → drive
    Restore,  // drive → data root
};

struct TransferRequest {
    TransferDirection direction = TransferDirection::Backup;
    std::string taxYearCode;
    std::int64_t companyCode = 0;
    std::string drive;  // a drive list entry: letter and colon, "d:"
};

struct TransferResult {
    bool companyCopied = false;
    int copiedPersons = 0;
    int copiedYearRecords = 0;      // the persons' year files of the working year
    int copiedPayRecords = 0;       // the persons' monthly pay records of the working year
    std::vector<int> skippedCodes;  // persons without a stored year-end result
    // Restored persons whose monthly pay records stayed as they were: the backup carries none.
    std::vector<int> keptPayRecordCodes;
    std::vector<std::string> told;  // what the records made again from the restored ones tell
};

// What a run did, as the user reads it: the persons copied, and how many records of each kind.
std::string describeTransfer(const TransferResult& result);

// Whether a drive list entry ("d:") is the drive the program keeps its records on, or a volume
// that is the same folder: a run there would copy every file onto itself.
bool isProgramDataDrive(const std::string& drive);

// The path of a data-root path ("c:\年末調整\...") in the backup tree on a drive.
std::string backupPath(const std::string& drive, const std::string& dataRootPath);

// Runs a backup or restore. Every missing folder level of the target is created. `progress`
// receives 0 to 100 as the person codes are gone through. A failure stops the run with a
// Failure that says why it stopped and what became of the records: of a backup, the persons
// copied before stay and the person being copied stays as he was; of a restore, every record is
// as it was before the run (or is to be put back before it is used again).
TransferResult transferCompany(const TransferRequest& request,
                               const std::function<void(int percent)>& progress = {});

}  // namespace nencho
