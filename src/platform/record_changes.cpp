/*
 * Tracks which record files changed, on one thread. The file layer notes each change into the
 * innermost open gathering, or straight into the stood lists when none is open. Gatherings chain
 * through outer_, so a gathering that stands passes its files to the one outside it, or to the
 * stood lists at the outermost. A gathering destroyed without standing only unlinks itself, and
 * its files go with it. takeStoodChanges empties the stood lists and turns their paths into record
 * owners.
 */
#include "platform/record_changes.h"

#include <algorithm>
#include <utility>

namespace nencho {

namespace {

// Everything runs on one thread.
struct Noted {
    // Head of the chain that runs through each gathering's outer_; null while no piece of work
    // gathers.
    ChangeGathering* gathering = nullptr;  // the innermost open one
    std::vector<std::string> stood;
    std::vector<std::string> createdStood;
};

Noted& noted() {
    static Noted state;
    return state;
}

// A linear search keeps one entry per path in the order of first notice: noting a, b, a leaves a,
// b.
void addOnce(std::vector<std::string>& files, const std::string& path) {
    if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
}

}  // namespace

ChangedRecords::ChangedRecords(const std::vector<std::string>& systemPaths,
                               const std::vector<std::string>& createdPaths) {
    // Paths that ownerOfRecord maps to no owner, such as working files, are dropped, so empty()
    // holds when only those changed.
    for (const std::string& path : systemPaths)
        if (auto owner = ownerOfRecord(path)) owners_.push_back(std::move(*owner));
    for (const std::string& path : createdPaths)
        if (auto owner = ownerOfRecord(path)) created_.push_back(std::move(*owner));
}

bool ChangedRecords::namesPerson(std::string_view taxYearCode, std::int64_t companyCode,
                                 std::int64_t personCode) const {
    return std::any_of(owners_.begin(), owners_.end(), [&](const RecordOwner& owner) {
        return owner.person && owner.person->companyCode == companyCode &&
               owner.person->personCode == personCode &&
               (!owner.taxYearCode || *owner.taxYearCode == taxYearCode);
    });
}

bool ChangedRecords::namesCompany(std::string_view taxYearCode, std::int64_t companyCode) const {
    return std::any_of(owners_.begin(), owners_.end(), [&](const RecordOwner& owner) {
        return owner.companyCode == companyCode &&
               (!owner.taxYearCode || *owner.taxYearCode == taxYearCode);
    });
}

bool ChangedRecords::createdPerson(std::int64_t companyCode, std::int64_t personCode) const {
    return std::any_of(created_.begin(), created_.end(), [&](const RecordOwner& owner) {
        // Only the person's own record, the one with no tax year, counts as the person created.
        return owner.person && !owner.taxYearCode && owner.person->companyCode == companyCode &&
               owner.person->personCode == personCode;
    });
}

void noteChangedFile(const std::string& systemPath) {
    Noted& state = noted();
    addOnce(state.gathering ? state.gathering->files_ : state.stood, systemPath);
}

void noteCreatedFile(const std::string& systemPath) {
    // A created file is noted as changed first, so it also appears in files() and in the owners.
    noteChangedFile(systemPath);
    Noted& state = noted();
    addOnce(state.gathering ? state.gathering->created_ : state.createdStood, systemPath);
}

ChangeGathering::ChangeGathering() : outer_(noted().gathering) {
    noted().gathering = this;
}

ChangeGathering::~ChangeGathering() {
    // Unlinks only while still open and innermost; stand has already unlinked a gathering that
    // stood.
    if (open_ && noted().gathering == this) noted().gathering = outer_;
}

void ChangeGathering::stand() {
    if (!open_) return;
    open_ = false;
    Noted& state = noted();
    if (state.gathering == this) state.gathering = outer_;
    // The outer gathering deduplicates too, so a file changed by both pieces is listed once there.
    for (const std::string& file : files_) addOnce(outer_ ? outer_->files_ : state.stood, file);
    for (const std::string& file : created_)
        addOnce(outer_ ? outer_->created_ : state.createdStood, file);
}

ChangedRecords takeStoodChanges() {
    Noted& state = noted();
    // Exchanging with empty lists means the next take sees only changes that stand after this one.
    return ChangedRecords(std::exchange(state.stood, {}), std::exchange(state.createdStood, {}));
}

void forgetNotedChanges() {
    noted() = Noted{};
}

}  // namespace nencho
