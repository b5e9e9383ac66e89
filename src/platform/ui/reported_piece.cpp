#include "platform/ui/reported_piece.h"

#include <QStringList>
#include <exception>
#include <optional>

#include "common/failure.h"
#include "platform/piece_of_work.h"
#include "platform/record_error.h"
#include "platform/ui/action_guard.h"
#include "platform/ui/reported_action.h"

namespace nencho {

namespace {

const QString kPutBackLater = QStringLiteral(
    "操作の前の状態に戻すこともできませんでした。この人の記録を次に開くか変えるとき、"
    "または次に起動したときに、操作の前の状態に戻します。");

// What the user reads of a piece that ended put back, or to be put back; why is empty when the
// change stopped without a failure of its own to tell.
QString toldOf(const PieceWords& words, const PieceOfWork::Ending& ending, const QString& why) {
    QStringList lines{words.notDone};
    if (ending.putBackLater) {
        if (!why.isEmpty()) lines << why;
        lines << kPutBackLater << QString::fromUtf8(*ending.putBackLater);
    } else {
        lines << words.asBefore;
        if (!why.isEmpty()) lines << why;
    }
    return lines.join('\n');
}

// A fault of the program that leaves the change or the piece's end puts the records back on its
// way out, and the user reads of them before the fault.
class PutBackOnFault {
  public:
    PutBackOnFault(PieceOfWork& piece, const PieceWords& words) : piece_(piece), words_(words) {}
    ~PutBackOnFault() {
        if (std::uncaught_exceptions() == unwinding_ || piece_.joined()) return;
        const PieceOfWork::Ending ending = piece_.putBack();
        try {
            prefaceFault(toldOf(words_, ending, {}));
        } catch (...) {
            // Nothing more can be said than the fault itself.
        }
    }
    PutBackOnFault(const PutBackOnFault&) = delete;
    PutBackOnFault& operator=(const PutBackOnFault&) = delete;

  private:
    PieceOfWork& piece_;
    const PieceWords& words_;
    const int unwinding_ = std::uncaught_exceptions();
};

}  // namespace

PieceEnd runPieceOfWork(const std::vector<std::string>& records, const PieceWords& words,
                        const std::function<bool()>& change) {
    std::optional<PieceOfWork> piece;
    try {
        piece.emplace(records);
    } catch (const RecordError& error) {
        reportFailure(words.notDone + "\n" + QString::fromUtf8(error.what()));
        return PieceEnd::PutBack;
    } catch (...) {
        // Nothing was changed, and the piece left no list.
        prefaceFault(toldOf(words, {std::string(), std::nullopt, {}}, {}));
        throw;
    }
    const int reportedBefore = keptFailureCount();
    PieceOfWork::Ending ending;
    {
        const PutBackOnFault onFault(*piece, words);
        bool done = false;
        try {
            done = change();
        } catch (const Failure& failure) {
            if (piece->joined()) throw;
            reportFailure(QString::fromUtf8(failure.what()));
        }
        ending = done ? piece->end() : piece->putBack();
    }
    if (piece->joined()) return PieceEnd::Joined;
    if (ending.stands()) {
        if (!words.done.isEmpty()) prefaceFault(words.done);
        // Told once in the action, however many pieces of it have the same to tell.
        const QStringList kept = keptFailuresSince(0);
        for (const std::string& line : ending.told)
            if (!kept.contains(QString::fromStdString(line)))
                reportFailure(QString::fromStdString(line));
        return PieceEnd::Stands;
    }
    // The first refused change tells why; otherwise what the change reported on the way.
    QString why = QString::fromUtf8(*ending.failure);
    if (why.isEmpty()) why = keptFailuresSince(reportedBefore).join('\n');
    replaceFailuresSince(reportedBefore, toldOf(words, ending, why));
    return ending.putBackLater ? PieceEnd::LeftToPutBack : PieceEnd::PutBack;
}

}  // namespace nencho
