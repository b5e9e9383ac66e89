#pragma once
// One piece of work that changes several records, which must end all as they were before it or
// all as it leaves them. Its records are kept (KeptFiles: one list of their bytes in the data
// root, which marks the work) before its first change, and the list goes once its last change
// is made. A change the disk refuses on the way, even one handled and reported there, ends the
// work with every record put back, and so does an exception that leaves the piece; cut short
// anywhere, the next start puts every record back. A piece begun while another is under way
// joins that one: the records it names are kept by the piece under way too, and only that one
// ends the work, so a save inside a calculation, or a calculation inside a deletion, never ends
// the work half-way.
//
// A list this run could not remove, or whose records it could not put back, stays in the run's
// hands: its records are put back before any of them is read or changed again and before the next
// piece begins, so that nothing is read from a half-done state, and no start ever puts back an
// older state over work the user was told was saved. A start hands over the lists it could not
// settle in the same way. An exception anywhere from the list's writing to its removal (a
// failure of memory too) puts the records back, or leaves the list in the run's hands: a list is
// never left on the disk for the next start while the run goes on.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/paths.h"
#include "platform/kept_files.h"
#include "platform/record_changes.h"

namespace nencho {

class PieceOfWork {
  public:
    // Settles what earlier pieces of this run left, then keeps the records. Throws RecordError
    // (or whatever else stopped it), having changed none of them and left no list.
    explicit PieceOfWork(const std::vector<std::string>& records);
    // A piece not ended (an exception left it, or its end) puts its records back at once; what
    // cannot be put back now is put back before any of them is read or changed again, or by the
    // next start.
    ~PieceOfWork();
    PieceOfWork(const PieceOfWork&) = delete;
    PieceOfWork& operator=(const PieceOfWork&) = delete;

    // Whether it joined a piece under way, whose owner ends the work.
    bool joined() const { return joined_; }

    struct Ending {
        // Empty when the work stands as it leaves its records. Otherwise what the user reads of
        // the first change that failed (empty text when none did): the records are put back as
        // they were before the work.
        std::optional<std::string> failure;
        // What the user reads of a putting back that failed: the records stay as they are until
        // the next piece, a change of one of them or the next start puts them back.
        std::optional<std::string> putBackLater;
        // What the records made from the others tell the clerk of work that stands.
        std::vector<std::string> told;
        bool stands() const { return !failure; }
    };

    // Ends the work: it stands when every change went through and the list is removed, else the
    // records are put back. A piece that joined ends nothing: the piece it joined tells. An
    // exception out of here leaves the piece under way, to be put back.
    Ending end();
    // Puts every record back as it was before the work, whatever became of the changes; the
    // ending's failure is the first change that failed, or empty. Nothing for a piece that
    // joined or has ended.
    Ending putBack() noexcept;

    // Takes a list this run could not settle into its hands: its records are put back, and the
    // list removed, before any of them is read or changed again and before the next piece begins.
    static void holdUntilSettled(KeptFiles&& list);
    // Puts back now what the run holds of any of the records, before they are used. Throws
    // RecordError when it cannot be: the records stay part old, part new, and still held. What
    // the clerk reads of it, as of a read of a record held, is NotPutBackYet telling the person
    // (or the company) whose record it is, and why.
    static void settleHeld(const std::vector<std::string>& records);
    // How the run names the person of a record it tells of (by the codes alone without it).
    static void setPersonNames(PersonName names);

    // The records made from others (a person's year-end result), made again inside the work
    // that changes what they read: as the work ends, before it stands, the maker is given the
    // records the work changed. What it writes it keeps in the work first (keepUnderWay), so that
    // a refused write, or the work put back, leaves it as it was with the rest. It returns what
    // the clerk is to be told once the work stands (the ending's `told`). A maker that leaves by
    // an exception leaves the work to be put back.
    using DerivedRecordsMaker =
        std::function<std::vector<std::string>(const std::vector<std::string>& changed)>;
    static void setDerivedRecordsMaker(DerivedRecordsMaker maker);
    // Keeps more records in the piece under way before they change. Throws RecordError; outside a
    // piece it keeps nothing.
    static void keepUnderWay(const std::vector<std::string>& records);

    // For tests that stop the program at a file step and start it again in the same process:
    // what the run held goes, as the end of the process would take it.
    static void forgetRun();

  private:
    void stopWatching() noexcept;

    bool joined_ = false;
    std::optional<KeptFiles> kept_;           // while the piece owns the work under way
    std::optional<ChangeGathering> changes_;  // what the work changed, told when it stands
    std::optional<std::string> firstFailure_;
};

}  // namespace nencho
