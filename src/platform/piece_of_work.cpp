#include "platform/piece_of_work.h"

#include <algorithm>
#include <exception>

#include "common/paths.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "platform/run_lock.h"

namespace nencho {

namespace {

// The run's state of work under way, in one place: the piece whose owner ends the work, the
// lists this run holds to put back, oldest first, and the file layer's watch, which tells the
// piece of every refused change and settles a held list before any file it names is read or
// changed. Everything runs on one thread.
class RunWork final : public FileWatch {
  public:
    static RunWork& instance() {
        static RunWork work;
        return work;
    }

    PieceOfWork* underWay = nullptr;
    std::optional<std::string>* firstFailure = nullptr;  // the piece under way's

    void begin(PieceOfWork* piece, std::optional<std::string>& failure) noexcept {
        underWay = piece;
        firstFailure = &failure;
        setFileWatch(this);
    }
    void stop() noexcept {
        underWay = nullptr;
        firstFailure = nullptr;
        if (held_.empty()) setFileWatch(nullptr);
    }

    // Room for one more list, so that holding a piece's own list never needs memory: a piece
    // makes it before it writes its list.
    void makeRoomToHold() { held_.reserve(held_.size() + 1); }
    // Takes a list into the run's hands: its records are put back, and the list removed, before
    // any of them is read or changed again and before the next piece begins.
    void hold(KeptFiles&& list) {
        held_.push_back(std::move(list));
        setFileWatch(this);
    }

    bool holds(const std::string& systemPath) const {
        return std::any_of(held_.begin(), held_.end(),
                           [&](const KeptFiles& list) { return list.isKept(systemPath); });
    }

    // Puts back the records of every list held, oldest first, and removes the lists. Throws
    // RecordError at the first that cannot be; it and those after it stay.
    void settle() {
        if (held_.empty() || settling_) return;
        settling_ = true;
        struct Done {
            bool& busy;
            ~Done() { busy = false; }
        } done{settling_};
        // Each turn settles the first list or throws, so the turns end with the lists.
        while (!held_.empty()) {
            held_.front().restore();
            held_.erase(held_.begin());
        }
        if (!underWay) setFileWatch(nullptr);
    }

    // What the clerk reads of a record read while it cannot be put back: whose it is (the person
    // by codes and name, as the main menu and a start tell a person, or the company), that it
    // cannot be read yet, and why.
    RecordError notPutBackYet(const std::string& systemPath, const RecordError& why) const {
        const auto owner = ownerOfRecord(systemPath);
        std::string told;
        if (!owner) {
            told = systemPath + "\nこの記録を";
        } else {
            std::string name;
            // A person record held too is not read for the name: the codes tell the person.
            if (owner->person && names && !holds(personFilePath(owner->person->key)))
                name = names(owner->person->key);
            told = ownerHeading(*owner, name) +
                   (owner->person ? "\nこの人の記録を" : "\nこの会社の記録を");
        }
        told +=
            "、途中で止まった処理の前の状態にまだ戻せないため、読み込めません。"
            "ディスクの空きなどを確かめてから、もう一度行ってください。\n" +
            std::string(why.what());
        return RecordError(FileErrorKind::NotPutBackYet, told);
    }

    void beforeRead(const std::string& systemPath) override {
        if (settling_ || !holds(systemPath)) return;
        try {
            settle();
        } catch (const RecordError& error) {
            throw notPutBackYet(systemPath, error);
        }
    }
    void beforeChange(const std::string& systemPath) override {
        if (!settling_ && holds(systemPath)) settle();
    }
    void refused(const RecordError& error) override {
        if (firstFailure && !*firstFailure) *firstFailure = error.what();
    }
    bool watchesRefusals() const override { return underWay != nullptr; }

    PersonName names;  // of the persons whose records are told of
    PieceOfWork::DerivedRecordsMaker derivedMaker;

    void forget() {
        underWay = nullptr;
        firstFailure = nullptr;
        held_.clear();
        setFileWatch(nullptr);
    }

  private:
    std::vector<KeptFiles> held_;
    bool settling_ = false;
};

// Removes a list whose records are as they were before its work; held when it cannot be, or
// when anything else goes wrong on the way.
void discardOrHold(KeptFiles&& kept) noexcept {
    try {
        kept.discard();
    } catch (...) {
        RunWork::instance().hold(std::move(kept));
    }
}

// What the user reads of a fault of the program, which carries no words of the user's own.
std::string faultText() {
    try {
        throw;
    } catch (const std::exception& fault) {
        return fault.what();
    } catch (...) {
        return {};
    }
}

}  // namespace

PieceOfWork::PieceOfWork(const std::vector<std::string>& records) {
    RunWork& run = RunWork::instance();
    if (run.underWay) {
        // Kept before any change of this piece; whatever the piece under way changed is kept
        // by it already.
        joined_ = true;
        run.underWay->kept_->keep(records);
        return;
    }
    run.settle();
    run.makeRoomToHold();
    KeptFiles kept;
    try {
        kept.keep(records);
    } catch (...) {
        // Written, the list must not outlive this failure: a start would put its records back
        // over later work. None of them has changed yet.
        if (kept.listStands()) discardOrHold(std::move(kept));
        throw;
    }
    kept_.emplace(std::move(kept));
    changes_.emplace();
    run.begin(this, firstFailure_);
}

PieceOfWork::~PieceOfWork() {
    if (kept_) putBack();
}

void PieceOfWork::stopWatching() noexcept {
    if (RunWork::instance().underWay == this) RunWork::instance().stop();
}

PieceOfWork::Ending PieceOfWork::end() {
    if (!kept_) return {};
    // Anything that leaves here before the list is gone leaves the piece under way: its owner, or
    // its end, puts the records back.
    const DerivedRecordsMaker& maker = RunWork::instance().derivedMaker;
    std::vector<std::string> told;
    if (!firstFailure_ && maker && changes_) told = maker(changes_->files());
    if (!firstFailure_) {
        try {
            kept_->discard();
            stopWatching();
            kept_.reset();
            changes_->stand();
            changes_.reset();
            Ending ending;
            ending.told = std::move(told);
            return ending;
        } catch (const RecordError& error) {
            // Kept, the list would put the records back at the next start, over what the user
            // was told was saved: the work is put back now instead, and told as not done.
            firstFailure_ = error.what();
        }
    }
    return putBack();
}

PieceOfWork::Ending PieceOfWork::putBack() noexcept {
    if (!kept_) return {};
    stopWatching();
    Ending ending;
    try {
        ending.failure = firstFailure_.value_or(std::string());
        kept_->putFilesBack();
    } catch (...) {
        // The list stays on the disk and in the run's hands: its records go back before any of
        // them is read or changed again, or at the next start.
        try {
            ending.putBackLater = faultText();
        } catch (...) {
        }
        RunWork::instance().hold(std::move(*kept_));
        kept_.reset();
        changes_.reset();
        return ending;
    }
    // The records are back; a list that cannot be removed goes before any of them changes again.
    discardOrHold(std::move(*kept_));
    kept_.reset();
    changes_.reset();
    return ending;
}

void PieceOfWork::holdUntilSettled(KeptFiles&& list) {
    RunWork::instance().hold(std::move(list));
}

void PieceOfWork::settleHeld(const std::vector<std::string>& records) {
    RunWork& run = RunWork::instance();
    const auto held = std::find_if(records.begin(), records.end(),
                                   [&](const std::string& record) { return run.holds(record); });
    if (held == records.end()) return;
    try {
        run.settle();
    } catch (const RecordError& error) {
        throw run.notPutBackYet(*held, error);
    }
}

void PieceOfWork::setPersonNames(PersonName names) {
    RunWork::instance().names = std::move(names);
}

void PieceOfWork::setDerivedRecordsMaker(DerivedRecordsMaker maker) {
    RunWork::instance().derivedMaker = std::move(maker);
}

void PieceOfWork::keepUnderWay(const std::vector<std::string>& records) {
    if (PieceOfWork* const piece = RunWork::instance().underWay; piece && piece->kept_)
        piece->kept_->keep(records);
}

void PieceOfWork::forgetRun() {
    RunWork::instance().forget();
    forgetThisRun();
    forgetNotedChanges();
}

}  // namespace nencho
