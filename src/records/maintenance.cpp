/*
 * Forms the paths of a person's files and uses them to ask about, list and carry out deletions and
 * copies. personFiles forms every path of one person and throws before any file is touched when a
 * code or working year cannot give paths. Each operation on a person's files first calls
 * finishUnfinishedCopy, so a copy stopped after it was decided is completed before anything is
 * counted, named or removed. Deletions remove files one at a time and stop at the first failure.
 * copyPerson writes inside a PieceOfWork over the new code's files and reports whether that code
 * was put back.
 */
#include "records/maintenance.h"

#include <optional>

#include "common/amount.h"
#include "common/failure.h"
#include "common/paths.h"
#include "platform/file_switch.h"
#include "platform/file_system.h"
#include "platform/piece_of_work.h"
#include "platform/record_error.h"
#include "platform/record_file.h"
#include "records/list_entries.h"
#include "records/person_file.h"

namespace nencho {

namespace {

// The order in which a person deletion removes the year files, and a company deletion's.
constexpr std::array<int, kYearFileKindCount> kPersonDeletionKinds{0, 1, 2, 3, 5, 4};
// The same kinds in plain index order; the person order, also used by
// removeLeftoversBeforeRegistration, takes kind 5 before kind 4.
constexpr std::array<int, kYearFileKindCount> kCompanyDeletionKinds{0, 1, 2, 3, 4, 5};

std::string codeText(std::int64_t code) {
    return decimal(code);
}

[[noreturn]] void failDeletion(const RecordError& error) {
    throw Failure(std::string("削除できなかったファイルがあります。\n") + error.what() +
                  "\nもう一度削除すると、残りのファイルを削除します。");
}

// A missing file is skipped and not counted, so a second deletion counts only what it removes
// itself; the first file that cannot be deleted stops the whole deletion and leaves the later
// files in place.
void deleteIfPresent(const std::string& path, int& deleted) {
    if (!fileExists(path)) return;
    try {
        deleteFile(path);
        ++deleted;
    } catch (const RecordError& error) {
        failDeletion(error);
    }
}

// The year files and pay records first, the person file last: a person half deleted is still
// found.
void deletePersonFiles(const PersonFiles& files, const std::array<int, kYearFileKindCount>& kinds,
                       int& deleted) {
    // The stopped copy is completed first, so the files deleted are the ones the finished copy
    // leaves.
    finishUnfinishedCopy(files);
    for (int kind : kinds) deleteIfPresent(files.yearFiles[kind], deleted);
    for (const std::string& path : files.payRecords) deleteIfPresent(path, deleted);
    // The person file goes last: while any of his other files remains, the person file still
    // exists and a second deletion finds him.
    deleteIfPresent(files.personFile, deleted);
}

// A name of blanks alone (as a record typed without a name holds) names nobody in a question.
bool isBlank(std::string_view name) {
    // Strips leading ASCII spaces and ideographic spaces (the latter by its own encoded length);
    // any other character ends the scan as a real name. An empty name counts as blank.
    while (!name.empty()) {
        if (name.starts_with(" "))
            name.remove_prefix(1);
        else if (name.starts_with("\u3000"))
            name.remove_prefix(std::string_view("\u3000").size());
        else
            return false;
    }
    return true;
}

// The plan file of a stopped copy also counts, so a code holding only such a plan is not reported
// as empty.
bool holdsAnything(const PersonFiles& files) {
    return fileExists(files.personFile) || !files.existingYearFiles().empty() ||
           !files.existingPayRecords().empty() ||
           fileExists(FileSwitch::planPathFor(files.personFile));
}

// Paths for every person code are formed up front; personFiles throws for any code it cannot form,
// so a returned vector means all were formed.
std::vector<PersonFiles> companyPersons(const std::string& taxYearCode, std::int64_t companyCode) {
    std::vector<PersonFiles> persons;
    for (int code = kFirstPersonCode; code <= kLastPersonCode; ++code)
        persons.push_back(personFiles(taxYearCode, companyCode, code));
    return persons;
}

}  // namespace

// Monthly pay records are not included.
std::vector<std::string> PersonFiles::all() const {
    std::vector<std::string> paths{personFile};
    paths.insert(paths.end(), yearFiles.begin(), yearFiles.end());
    return paths;
}

std::vector<std::string> PersonFiles::existingYearFiles() const {
    std::vector<std::string> paths;
    for (const std::string& path : yearFiles)
        if (fileExists(path)) paths.push_back(path);
    return paths;
}

std::vector<std::string> PersonFiles::existingPayRecords() const {
    std::vector<std::string> paths;
    for (const std::string& path : payRecords)
        if (fileExists(path)) paths.push_back(path);
    return paths;
}

// The range is checked before the key, so a code of 100 or more gets its own message; a key that
// does not fit gives the too-large company message.
std::string ownPersonFilePath(std::int64_t companyCode, std::int64_t personCode) {
    if (!isOwnPersonCode(personCode)) throw Failure("個人コードは 1 から 99 までです。");
    const auto key = personKey(companyCode, personCode);
    if (!key) throw Failure(companyCodeTooLarge());
    return personFilePath(*key);
}

PersonFiles personFiles(const std::string& taxYearCode, std::int64_t companyCode,
                        std::int64_t personCode) {
    if (taxYearCode.empty()) throw Failure("作業年度が決まっていません。");
    PersonFiles files;
    files.personFile = ownPersonFilePath(companyCode, personCode);
    // personKey has a value here: ownPersonFilePath above has already thrown when it had none.
    const std::int32_t key = *personKey(companyCode, personCode);
    for (int kind = 0; kind < kYearFileKindCount; ++kind) {
        const auto path = yearFilePath(taxYearCode, key, static_cast<YearFileKind>(kind));
        if (!path) throw Failure(companyCodeTooLarge());
        files.yearFiles[kind] = *path;
    }
    // Month 1 lands in payRecords[0].
    for (int month = 1; month <= static_cast<int>(files.payRecords.size()); ++month) {
        const auto path = monthlyPayRecordPath(taxYearCode, key, month);
        if (!path) throw Failure(companyCodeTooLarge());
        files.payRecords[static_cast<std::size_t>(month - 1)] = *path;
    }
    return files;
}

// Only an UnfinishedSwitch is reworded as a Failure for the user; other exceptions pass through
// unchanged.
void finishUnfinishedCopy(const PersonFiles& files) {
    try {
        FileSwitch::finish(FileSwitch::planPathFor(files.personFile));
    } catch (const UnfinishedSwitch& error) {
        throw Failure(std::string("途中で止まった個人データのコピーを完了できませんでした。\n") +
                      error.what());
    }
}

std::string personDeletionQuestion(const std::string& taxYearCode, std::int64_t companyCode,
                                   std::int64_t personCode) {
    const PersonFiles files = personFiles(taxYearCode, companyCode, personCode);
    finishUnfinishedCopy(files);
    const std::string code = "個人コード " + codeText(personCode);
    if (!holdsAnything(files)) throw Failure(code + " の個人データがありません。");
    // A readable entry with a non-blank name is used; a name of only spaces falls through to the
    // questions that name the code.
    if (const auto entry = readPersonListEntry(companyCode, personCode);
        entry && !isBlank(entry->name))
        return entry->name + " 氏を削除しますか";
    // A record too damaged to show its name, or year files whose person file was deleted
    // before them, can still be deleted; the question names the code and what is there.
    if (fileExists(files.personFile)) return code + " の個人データを削除しますか";
    // Reached when the person file is absent yet holdsAnything found other files at the code.
    return code + " には個人の記録がありません。残っているファイルを削除しますか";
}

std::string companyDeletionQuestion(const std::string& taxYearCode, std::int64_t companyCode) {
    const std::vector<PersonFiles> persons = companyPersons(taxYearCode, companyCode);
    const std::string code = "会社コード " + codeText(companyCode);
    const bool companyFile = fileExists(companyFilePath(companyCode));
    // Without a company file the deletion is still offered while any person code holds files; once
    // one does, || skips holdsAnything for the codes after it.
    if (!companyFile) {
        bool personsLeft = false;
        for (const PersonFiles& files : persons) personsLeft = personsLeft || holdsAnything(files);
        if (!personsLeft) throw Failure(code + " の会社データがありません。");
    }
    if (const auto entry = readCompanyListEntry(companyCode); entry && !isBlank(entry->name))
        return entry->name + " を削除しますか";
    if (companyFile) return code + " の会社データを削除しますか";
    return code + " には会社の記録がありません。残っている個人のファイルを削除しますか";
}

std::vector<std::string> personDeletionRecords(const std::string& taxYearCode,
                                               std::int64_t companyCode, std::int64_t personCode) {
    const PersonFiles files = personFiles(taxYearCode, companyCode, personCode);
    finishUnfinishedCopy(files);
    // Year files come in index order here, not deletion order, then pay records, with the person
    // file added last only when present.
    std::vector<std::string> records = files.existingYearFiles();
    const std::vector<std::string> payRecords = files.existingPayRecords();
    records.insert(records.end(), payRecords.begin(), payRecords.end());
    if (fileExists(files.personFile)) records.push_back(files.personFile);
    return records;
}

std::vector<std::string> companyDeletionRecords(const std::string& taxYearCode,
                                                std::int64_t companyCode) {
    std::vector<std::string> records;
    // Each code is resolved and has its stopped copy completed in turn; a failure at any code
    // throws before the list is returned.
    for (int code = kFirstPersonCode; code <= kLastPersonCode; ++code) {
        const std::vector<std::string> person =
            personDeletionRecords(taxYearCode, companyCode, code);
        records.insert(records.end(), person.begin(), person.end());
    }
    if (fileExists(companyFilePath(companyCode))) records.push_back(companyFilePath(companyCode));
    return records;
}

int deletePerson(const std::string& taxYearCode, std::int64_t companyCode,
                 std::int64_t personCode) {
    int deleted = 0;
    deletePersonFiles(personFiles(taxYearCode, companyCode, personCode), kPersonDeletionKinds,
                      deleted);
    return deleted;
}

int deleteCompany(const std::string& taxYearCode, std::int64_t companyCode) {
    // Every path is formed before the first deletion, so a bad code deletes nothing.
    const std::vector<PersonFiles> persons = companyPersons(taxYearCode, companyCode);
    int deleted = 0;
    // Persons go in code order and the company file only after all of them, so a deletion cut
    // short leaves the company file for a second deletion to find.
    for (const PersonFiles& files : persons)
        deletePersonFiles(files, kCompanyDeletionKinds, deleted);
    deleteIfPresent(companyFilePath(companyCode), deleted);
    return deleted;
}

int removeLeftoversBeforeRegistration(const std::string& taxYearCode, std::int64_t companyCode,
                                      std::int64_t personCode) {
    const PersonFiles files = personFiles(taxYearCode, companyCode, personCode);
    finishUnfinishedCopy(files);
    // A code with a person file has no leftovers: nothing is removed and 0 is returned.
    if (fileExists(files.personFile)) return 0;
    std::vector<std::string> leftovers;
    // Year files in person deletion order, then months 1 to 12; absent files are skipped below and
    // not counted.
    for (int kind : kPersonDeletionKinds) leftovers.push_back(files.yearFiles[kind]);
    leftovers.insert(leftovers.end(), files.payRecords.begin(), files.payRecords.end());
    int removed = 0;
    for (const std::string& path : leftovers) {
        if (!fileExists(path)) continue;
        try {
            deleteFile(path);
            ++removed;
        } catch (const RecordError& error) {
            throw Failure("個人コード " + codeText(personCode) +
                          " に残っている以前の個人のデータを削除できないため、登録できません。\n" +
                          error.what());
        }
    }
    return removed;
}

bool checkPersonCopy(const PersonCopy& copy) {
    // Forming the source's files also checks the source code and the working year; the new code's
    // range and difference are checked before its paths, so the user gets the specific message.
    const PersonFiles from = personFiles(copy.taxYearCode, copy.companyCode, copy.fromCode);
    if (!isOwnPersonCode(copy.toCode)) throw Failure("新しい個人コードは 1 から 99 までです。");
    if (copy.toCode == copy.fromCode) throw Failure("新しい個人コードが元の個人コードと同じです。");
    const PersonFiles to = personFiles(copy.taxYearCode, copy.companyCode, copy.toCode);
    if (!fileExists(from.personFile))
        throw Failure("個人コード " + codeText(copy.fromCode) + " の個人データがありません。");
    // Reading the whole source record throws its read error here, before anything is written.
    PersonFile::loadFile(from.personFile);  // a damaged record is not copied
    return fileExists(to.personFile);
}

std::vector<std::string> personCopyRecords(const PersonCopy& copy) {
    const PersonFiles from = personFiles(copy.taxYearCode, copy.companyCode, copy.fromCode);
    const PersonFiles to = personFiles(copy.taxYearCode, copy.companyCode, copy.toCode);
    finishUnfinishedCopy(from);
    finishUnfinishedCopy(to);
    // Every path at the new code is listed, present or not, because the copy may create, overwrite
    // or delete any of them.
    std::vector<std::string> records(to.yearFiles.begin(), to.yearFiles.end());
    records.insert(records.end(), to.payRecords.begin(), to.payRecords.end());
    records.push_back(to.personFile);
    return records;
}

int copyPerson(const PersonCopy& copy) {
    checkPersonCopy(copy);
    const std::vector<std::string> records = personCopyRecords(copy);
    const PersonFiles from = personFiles(copy.taxYearCode, copy.companyCode, copy.fromCode);
    const PersonFiles to = personFiles(copy.taxYearCode, copy.companyCode, copy.toCode);
    // Loaded after personCopyRecords has completed any stopped copy onto either code.
    PersonEntry person = PersonFile::loadFile(from.personFile);
    person.personCode = static_cast<std::int32_t>(copy.toCode);
    const std::string toCode = "\n個人コード " + codeText(copy.toCode);
    // With no putBackLater text the new code is reported unchanged; otherwise the text says the
    // put-back comes later and appends the ending's reason.
    const auto told = [&](const std::string& why, const PieceOfWork::Ending& ending) {
        if (!ending.putBackLater)
            return Failure(why + toCode + " のデータは何も変わっていません。");
        return Failure(why + toCode +
                       " へのコピーは途中で止まり、コピーの前の状態に戻すこともできませんでした。"
                       "この人の記録を次に開くか変えるとき、または次に起動したときに、"
                       "コピーの前の状態に戻します。\n" +
                       *ending.putBackLater);
    };
    std::optional<PieceOfWork> piece;
    try {
        // Opening the piece of work can fail before anything is written, so that failure is
        // reported with an empty ending, as nothing changed.
        piece.emplace(records);
    } catch (const RecordError& error) {
        throw told(error.what(), {});
    }
    int written = 0;
    try {
        // A source file that exists is copied and counted; when it is absent, the new code's file
        // in that slot is deleted instead, uncounted, so both codes end with the same set of
        // files.
        auto copyFile = [&](const std::string& source, const std::string& target) {
            if (fileExists(source)) {
                writeFile(target, readFile(source));
                ++written;
            } else if (fileExists(target)) {
                deleteFile(target);
            }
        };
        for (int kind = 0; kind < kYearFileKindCount; ++kind)
            copyFile(from.yearFiles[kind], to.yearFiles[kind]);
        for (std::size_t month = 0; month < from.payRecords.size(); ++month)
            copyFile(from.payRecords[month], to.payRecords[month]);
        writeFile(to.personFile, PersonFile::record(person).bytes());
    } catch (const RecordError& error) {
        // A write failure puts the new code back, and the ending decides which message the user
        // reads.
        throw told(error.what(), piece->putBack());
    }
    const PieceOfWork::Ending ending = piece->end();
    if (!ending.stands()) throw told(*ending.failure, ending);
    // The +1 is the person record. Example: 2 year files and 3 pay records at the source return 6.
    return written + 1;
}

}  // namespace nencho
