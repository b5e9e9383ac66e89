#pragma once
// Which records the run changed, so that every open screen showing one of their persons takes
// them up again by itself once the work that changed them stands.
//
// The file layer notes every record it writes, moves or deletes. A piece of work gathers what
// changes while it runs and hands it on only when it stands: work put back hands on nothing,
// since its records are as they were. A change made outside any piece stands at once. What
// stood is told once, when the user's action ends (the action guard), so that no screen takes
// up a record while the work that writes it can still be put back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/paths.h"

namespace nencho {

// The records whose changes stood, each once, in the order of their first change.
class ChangedRecords {
  public:
    ChangedRecords() = default;
    // The records changed, and those of them that the change created (none stood before it).
    explicit ChangedRecords(const std::vector<std::string>& systemPaths,
                            const std::vector<std::string>& createdPaths = {});

    // Whether any of them is a person's or a company's record (a file of the data folder the
    // program names as a record); the program's own working files are none.
    bool empty() const { return owners_.empty(); }

    // Whether a record of the person changed: one of the person's records of that working year,
    // or the person's own record, which every year reads.
    bool namesPerson(std::string_view taxYearCode, std::int64_t companyCode,
                     std::int64_t personCode) const;
    // Whether a record of the company or of one of its persons changed that the working year
    // reads.
    bool namesCompany(std::string_view taxYearCode, std::int64_t companyCode) const;
    // Whether the person's own record was created: a new person at the code, of whom nothing a
    // screen shows or holds as typed belongs to the one shown before.
    bool createdPerson(std::int64_t companyCode, std::int64_t personCode) const;

  private:
    std::vector<RecordOwner> owners_;
    std::vector<RecordOwner> created_;
};

// Called by the file layer once a change of the file has reached the disk.
void noteChangedFile(const std::string& systemPath);
// The same for a file the change created where none stood.
void noteCreatedFile(const std::string& systemPath);

// While it lives, the changes noted are its own: a piece of work's. A gathering begun inside
// another takes its changes for itself and gives them to the one outside when it stands.
class ChangeGathering {
  public:
    ChangeGathering();
    // Drops what it gathered, unless it stood: work put back changed nothing.
    ~ChangeGathering();
    ChangeGathering(const ChangeGathering&) = delete;
    ChangeGathering& operator=(const ChangeGathering&) = delete;

    // The files changed so far, each once.
    const std::vector<std::string>& files() const { return files_; }
    // The work stands: its changes go to the gathering outside it, or stand for the notice.
    void stand();

  private:
    friend void noteChangedFile(const std::string& systemPath);
    friend void noteCreatedFile(const std::string& systemPath);
    ChangeGathering* outer_;
    std::vector<std::string> files_;
    std::vector<std::string> created_;
    bool open_ = true;
};

// What stood since it was last taken; nothing stands any more until the next change.
ChangedRecords takeStoodChanges();

// For tests that start the program again in the same process: nothing the run noted stays.
void forgetNotedChanges();

}  // namespace nencho
