/*
 * Builds the batch printing screen. It lays out its frames. For each of the four documents it ties
 * three buttons: the all-persons run, the range run, and the one-page print of the person box. It
 * then ties load, probe, Ｃ, 同 and ＥＮＤ to their actions in form17_runs.cpp, and re-probes the last
 * code when the followed records change.
 */
#include "batch/ui/form17.h"

#include "batch/ui/form17_controls.h"

namespace nencho {

using namespace form17;

Form17::Form17() : WorkScreen(kForm, kYearBox) {
    setWindowTitle("全員の印刷");
    setDesignSize(9210, 4470);
    buildAllPersonsFrame();
    buildRangeFrame();
    buildHiddenControls();

    struct RunButtons {
        const char* all;
        const char* range;
        const char* document;
        BatchDocument kind;
    };
    for (const RunButtons& b :
         {RunButtons{kAllStatementsButton, kRangeStatementsButton, kStatementButton,
                     BatchDocument::Statement},
          RunButtons{kAllLedgersButton, kRangeLedgersButton, kLedgerButton, BatchDocument::Ledger},
          RunButtons{kAllDependantsButton, kRangeDependantsButton, kDependantsButton,
                     BatchDocument::DependantsDeclaration},
          RunButtons{kAllInsuranceButton, kRangeInsuranceButton, kInsuranceButton,
                     BatchDocument::InsuranceDeclaration}}) {
        // The kind is copied out of b because b refers to an element of the braced list, which is
        // gone once the loop ends. Each lambda, run on a later press, keeps its own copy by value.
        const BatchDocument kind = b.kind;
        onPress(b.all, [this, kind] { runAllPersons(kind); });
        onPress(b.range, [this, kind] { runRange(kind); });
        onPress(b.document, [this, kind] { printLoaded(kind); });
    }
    onPress(kLoadButton, [this] { load(); });
    onPress(kProbeButton, [this] { probe(); });
    onPress(kRangeClearButton, [this] {
        setTextOf(kFirstCodeBox, {});
        setTextOf(kLastCodeRangeBox, {});
    });
    onPress(kSameCodeButton, [this] { copyFirstCode(); });
    onPress(kEndButton, [this] { end(); });
    // The last code shown follows a person registered or deleted while the screen is open; each
    // page is loaded from the records when it is printed.
    followRecords({[this]() -> std::optional<FollowedRecords> {
                       const auto company = companyCode();
                       // Without a company, or before a probe has filled the last-code box, no
                       // records are given to follow, so a screen not yet handed over or probed is
                       // not re-probed.
                       if (!company || textOf(kLastCodeBox).isEmpty()) return std::nullopt;
                       return FollowedRecords{workingYear().toStdString(), *company, {}};
                   },
                   [this](ClerksTyping) { probe(); }});
}

}  // namespace nencho
