#pragma once
// Data maintenance on the record files: which files a person has, deleting a person or a whole
// company, and copying a person's records to a new person code. Only person codes 1 to 99 are
// a company's own: code 100 and on would name another company's persons.
//
// A deletion runs as one piece of work over the files it removes (personDeletionRecords,
// companyDeletionRecords), so that cut short anywhere it leaves the persons whole or gone. Run
// alone, it removes a person's year files before the person file, and a company's persons
// before the company file, so what is half deleted is still found and a second deletion removes
// the rest. A copy is one piece of work over the new code's files (personCopyRecords), so the
// new code holds its own records or the copied ones, never some of each. Refusals and failures
// are thrown as Failures whose text the user reads.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/keys.h"

namespace nencho {

// The files of one person: the person file, the six year files of one working year and the
// working year's twelve monthly pay records.
struct PersonFiles {
    std::string personFile;
    std::array<std::string, kYearFileKindCount> yearFiles;  // by YearFileKind
    std::array<std::string, 12> payRecords;                 // months 1 to 12

    // The person file first, then the year files of kinds 0 to 5.
    std::vector<std::string> all() const;
    // The year files that exist.
    std::vector<std::string> existingYearFiles() const;
    // The monthly pay records that exist.
    std::vector<std::string> existingPayRecords() const;
};

// The person file of a company's own person; Failure for a code outside 1–99 or a key beyond
// 32 bits.
std::string ownPersonFilePath(std::int64_t companyCode, std::int64_t personCode);
// The person's files; Failure as above and when no working year is set.
PersonFiles personFiles(const std::string& taxYearCode, std::int64_t companyCode,
                        std::int64_t personCode);

// Carries out a copy onto the person's code that was stopped after it had been decided.
void finishUnfinishedCopy(const PersonFiles& files);

// The question a deletion asks, naming what the records hold now: the person's or the
// company's name; a record that cannot be read by its code; for a code whose main record is
// gone but whose files are left, the code and that those files will be deleted. A Failure when
// the code holds nothing.
std::string personDeletionQuestion(const std::string& taxYearCode, std::int64_t companyCode,
                                   std::int64_t personCode);
std::string companyDeletionQuestion(const std::string& taxYearCode, std::int64_t companyCode);

// The files a deletion of the person, or of the company with its persons, removes: those there
// now, once a copy onto a person's code that was stopped after it had been decided is carried
// out. What the deletion's piece of work keeps. Failures as personFiles and
// finishUnfinishedCopy.
std::vector<std::string> personDeletionRecords(const std::string& taxYearCode,
                                               std::int64_t companyCode, std::int64_t personCode);
std::vector<std::string> companyDeletionRecords(const std::string& taxYearCode,
                                                std::int64_t companyCode);

// Deletes the person's year files and monthly pay records, then the person file. Stops at the first
// file that cannot be deleted with a Failure; the files left are found by a second deletion.
// Returns the number of files deleted.
int deletePerson(const std::string& taxYearCode, std::int64_t companyCode, std::int64_t personCode);
// Deletes persons 1 to 99 as above, then the company file.
int deleteCompany(const std::string& taxYearCode, std::int64_t companyCode);

// Year files and pay records of the working year left at a code that has no person file (by a
// deletion cut short, or by a person deleted in an earlier version): removed before a new person is
// registered there, so that he takes over nothing of another. Returns how many were removed;
// a Failure when one cannot be.
int removeLeftoversBeforeRegistration(const std::string& taxYearCode, std::int64_t companyCode,
                                      std::int64_t personCode);

struct PersonCopy {
    std::string taxYearCode;
    std::int64_t companyCode = 0;
    std::int64_t fromCode = 0;
    std::int64_t toCode = 0;
};

// Checks a copy before anything is written: throws a Failure (the RecordError of a person file
// that cannot be read) when it cannot be made. True when the new code already has a person
// file, whose records the copy would replace.
bool checkPersonCopy(const PersonCopy& copy);

// The files a copy writes or removes at the new code: its year files and monthly pay records of
// the working year and its person record, once a copy onto either code that was stopped after it
// had been decided is carried out. What the copy's piece of work keeps.
std::vector<std::string> personCopyRecords(const PersonCopy& copy);

// Makes the new code's files exactly the old person's, as one piece of work (joining one under
// way): the year files and monthly pay records that exist are copied, the others are removed at
// the new code, and the person record is written with the new code. A failure puts the new code
// back as it was, and says so, or that it is put back before it is read or changed again.
// Returns the number of files written.
int copyPerson(const PersonCopy& copy);

}  // namespace nencho
