// The copy-forward buttons left of the month rows: a month's line of the person's ledger copied
// into every later month, totalled, saved and shown. December's button has nothing to copy into.
#include "common/keys.h"
#include "ledger/ledger_file.h"
#include "ledger/ledger_grid.h"
#include "ledger/ledger_tools.h"
#include "ledger/ui/form2.h"
#include "ledger/ui/form2_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/reported_piece.h"
#include "platform/ui/text_refusal.h"

namespace nencho {

using namespace form2;

void Form2::connectCopies() {
    for (int month = kFirstMonthRow; month < kLastMonthRow; ++month)
        // The copy saves twice, as one piece of work: what its saves could not do is told once,
        // under the ledger's title.
        onPress(copyButton(month), [this, month] {
            runReported(windowTitle(), [this, month] { copyForward(month); });
        });
}

bool Form2::isLedgerPerson(const std::optional<LedgerOwner>& owner, const QString& title) {
    if (!owner) {
        showMessage("会社と個人が選ばれていないため、源泉徴収簿を変更できません。", title,
                    MessageIcon::Exclamation);
        return false;
    }
    if (!isOwnPersonCode(owner->personCode)) {
        showMessage(
            QString("個人コード %1 の源泉徴収簿はありません。個人コードは %2 から %3 までです。")
                .arg(owner->personCode)
                .arg(kFirstPersonCode)
                .arg(kLastPersonCode),
            title, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

// The copy takes the month's line of the person's stored ledger, never what its boxes show, into
// every later month, then totals and saves twice as a month calculation does; the grid then shows
// the record. Both saves, and the records they feed, change as one piece of work: a save that
// fails puts back the other's writes too, and the clerk reads what the disk holds.
void Form2::copyForward(int month) {
    if (!isLedgerPerson(owner_, "源泉徴収簿")) return;
    LedgerRecord draft = recordToChange();
    // The saves write every text of the ledger: one that cannot be stored refuses the copy
    // before anything is shown or written.
    if (const auto refusal = textRefusal(payDateBoxTexts(datesToStore(draft.payDates)),
                                         QString("%1月の写しは保存していません。").arg(month)))
        return reportRefusal("源泉徴収簿", *refusal);
    const auto copied = copiedForward(draft.sheet, month);
    if (!copied) {
        refuseOverflow();
        return;
    }
    draft.sheet = *copied;
    const auto key = personKey(owner_->companyCode, owner_->personCode);
    const auto records = key ? ledgerSaveRecords(workingYear().toStdString(), *key) : std::nullopt;
    if (!records) {  // no records to change: the ledger's write tells why
        if (totalMonths(std::move(draft))) press(kSaveButton);
        return;
    }
    const PieceWords words{.notDone = QString("%1月の写しを保存できませんでした。").arg(month),
                           .done = QString("%1月の写しは保存しました。").arg(month)};
    const PieceEnd end = runPieceOfWork(*records, words, [&] {
        // The month copied and the months it fills show the copy, whatever was typed there.
        for (int k = month; k <= kLastMonthRow; ++k) takePayAsShown(k);
        bool totalled = false;
        const bool saved = endsInSaves(2, [&] {
            totalled = totalMonths(std::move(draft));
            if (totalled) press(kSaveButton);
        });
        return saved || !totalled;  // totals refused, and said so, write nothing
    });
    // The saves showed what they wrote; put back, the grid shows the record again.
    if (end == PieceEnd::PutBack || end == PieceEnd::LeftToPutBack) showStored();
}

}  // namespace nencho
