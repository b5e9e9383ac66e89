// The ledger's load (データ呼出) and save (登録実行).
#include "common/amount.h"
#include "common/keys.h"
#include "ledger/ledger_file.h"
#include "ledger/ledger_grid.h"
#include "ledger/ledger_totals.h"
#include "ledger/ui/form2.h"
#include "ledger/ui/form2_controls.h"
#include "platform/record_error.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/reported_piece.h"
#include "platform/ui/text_refusal.h"

namespace nencho {

using namespace form2;

namespace {

// A save is pressed by the work that wrote a row (a calculation, a copy, the deletion), whose own
// title its failures are told under; pressed alone, the save is the ledger's.
const QString kSaveFailureTitle = QStringLiteral("源泉徴収簿");
const QString kLoadFailureTitle = QStringLiteral("データ呼出");
const PieceWords kNotSaved{.notDone = QStringLiteral("源泉徴収簿を保存できませんでした。"),
                           .done = QStringLiteral("源泉徴収簿は保存しました。")};

}  // namespace

// Only a person loaded has a sheet.
LedgerSheet& Form2::sheet() {
    (void)owner_.value();
    return sheet_;
}

// The load pressed by itself tells a damaged record under its own title; pressed by the choice of
// a person, which loads the ledger more than once, it is told once under that choice's title.
void Form2::loadReported() {
    runReported(kLoadFailureTitle, [this] { load(); });
}

// Shows the ledger of the person in the code boxes. A person without a ledger of the working
// year gets an empty one, shown as an empty grid, and the year-end screen gets zeros, so that
// nothing of the person shown before stays.
void Form2::load() {
    const auto owner = codesFromBoxes();
    formed_.reset();
    if (!owner || !isLedgerPerson(owner, kLoadFailureTitle)) {
        // No person of the company named: nothing of the person shown before stays, and
        // nothing is saved until a person is loaded.
        closeFormerHandOffs();
        owner_.reset();
        press(kDisplayClearButton);
        return;
    }
    if (owner_ != owner) closeFormerHandOffs();
    owner_ = *owner;
    overflowReported_ = false;
    std::optional<QString> damage;
    {
        stageGrid();
        struct OnScreen {
            Form2* screen;
            ~OnScreen() { screen->putStagedGridOnScreen(); }
        } onScreen{this};
        press(kDisplayClearButton);
        sheet_ = LedgerSheet{};

        const auto path = ledgerFilePath(workingYear().toStdString(), *owner_);
        try {
            if (!path) fail(FileErrorKind::Overflow);
            const LedgerRecord record = readLedgerFile(*path);
            sheet() = record.sheet;
            fillGrid(record);
        } catch (const RecordError& error) {
            if (!error.isMissingFile()) damage = QString::fromUtf8(error.what());
        }
    }
    // A damaged file is said so, over the emptied grid; it stays as it is, and nothing is saved
    // over it (recordToChange) until it is mended.
    if (damage) reportFailure(*damage);
}

// The grid as the load shows a record: amounts in "#,###", the dependants of the month and
// bonus rows as plain digits ("0" too), the dates as stored, tax again beside the tax.
void Form2::fillGrid(const LedgerRecord& record) {
    for (int index = 1; index <= 12; ++index)
        setBox(payDateBox(index), QString::fromStdString(record.payDates[index - 1]));
    for (LedgerColumn column :
         {LedgerColumn::Pay, LedgerColumn::SocialInsurance, LedgerColumn::AfterInsurance}) {
        for (int row = 1; row <= kLedgerRows; ++row)
            showAmount(ledgerBox(row, column), record.sheet.cell(row, column));
    }
    for (int row = 1; row <= kLastBonusRow; ++row) {
        if (row == kMonthTotalRow) continue;
        setBox(ledgerBox(row, LedgerColumn::Dependants),
               QString::number(record.sheet.cell(row, LedgerColumn::Dependants)));
    }
    for (int row = 1; row <= kLedgerRows; ++row)
        showAmount(ledgerBox(row, LedgerColumn::Tax), record.sheet.cell(row, LedgerColumn::Tax));
    for (int row = 1; row <= kLedgerRows; ++row)
        showAmount(ledgerRowBoxes(row).taxAgain, record.sheet.cell(row, LedgerColumn::Tax));
    for (int index = 13; index <= kPayDateTextCount; ++index)
        setBox(payDateBox(index), QString::fromStdString(record.payDates[index - 1]));
    shownDates_ = record.payDates;
}

LedgerRecord Form2::storedRecord() {
    const auto path = ledgerFilePath(workingYear().toStdString(), owner_.value());
    try {
        if (!path) fail(FileErrorKind::Overflow);
        return readLedgerFile(*path);
    } catch (const RecordError& error) {
        if (error.isMissingFile()) return {};
        // The load told of it and showed it emptied; nothing changes it (recordToChange).
        return {sheet(), shownDates_};
    }
}

LedgerRecord Form2::recordToChange() {
    const auto path = ledgerFilePath(workingYear().toStdString(), owner_.value());
    if (!path) return {};  // no record to change: the ledger's write tells why
    return ledgerToChange(*path);
}

std::optional<LedgerRecord> Form2::draftToChange() {
    try {
        return recordToChange();
    } catch (const Failure& refusal) {
        reportRefusal(windowTitle(), QString::fromUtf8(refusal.what()));
        overflowReported_ = true;
        showStored();
        return std::nullopt;
    }
}

void Form2::showRecord(const LedgerRecord& record, const LedgerSheet* shownBefore) {
    // A record other work changed is shown as a load shows it; the ledger's own saves have
    // shown what they wrote already.
    const DependantsShown dependants = shownBefore && record.sheet != *shownBefore
                                           ? DependantsShown::AsLoaded
                                           : DependantsShown::AsSaved;
    for (int row = 1; row <= kLedgerRows; ++row) showRow(row, record.sheet, dependants);
    for (int index = 1; index <= kPayDateTextCount; ++index) {
        const QString stored = QString::fromStdString(record.payDates[index - 1]);
        const int number = payDateBox(index);
        if (!isDateSet(index)) {
            if (box(number) != stored) setBox(number, stored);
        } else if (box(number) == stored) {
            datesSet_[index - 1] = false;  // stored as set
        }
        shownDates_[index - 1] = record.payDates[index - 1];
    }
}

// A box that shows its value as the load, a calculation or a copy writes it is left as it is, and
// so is a pay the clerk typed that no calculation has written back yet.
void Form2::showRow(int row, const LedgerSheet& shown, DependantsShown dependants) {
    const LedgerRowBoxes boxes = ledgerRowBoxes(row);
    auto show = [&](int number, LedgerColumn column) {
        const std::int32_t value = shown.cell(row, column);
        const QString text = box(number);
        if (column == LedgerColumn::Dependants && dependants == DependantsShown::AsLoaded) {
            if (text != QString::number(value)) setBox(number, QString::number(value));
            return;
        }
        // The dependants show as plain digits ("0" too) as well as the load writes them.
        if (text == QString::fromStdString(formatAmount(value)) ||
            (column == LedgerColumn::Dependants && text == QString::number(value)))
            return;
        showAmount(number, value);
    };
    if (isPayTyped(row))
        ;  // the clerk's, until computed or left
    else if (box(boxes.pay) ==
             QString::fromStdString(formatAmount(shown.cell(row, LedgerColumn::Pay))))
        takePayAsShown(row);
    else
        show(boxes.pay, LedgerColumn::Pay);
    show(boxes.insurance, LedgerColumn::SocialInsurance);
    show(boxes.afterInsurance, LedgerColumn::AfterInsurance);
    if (boxes.date) show(boxes.dependants, LedgerColumn::Dependants);  // no total of these
    show(boxes.tax, LedgerColumn::Tax);
    show(boxes.taxAgain, LedgerColumn::Tax);
}

void Form2::showStored() {
    if (!owner_) return;
    const LedgerRecord record = storedRecord();
    sheet() = record.sheet;
    showRecord(record);
}

// However a save ended, the grid shows the record: the one it wrote, when it stands or joined
// other work (whose end leaves the grid to that work), the stored one otherwise.
void Form2::endSave(PieceEnd end, const LedgerRecord* written) {
    if ((end == PieceEnd::Stands || end == PieceEnd::Joined) && written)
        showRecord(*written);
    else
        showStored();
}

bool Form2::isPayTyped(int row) const {
    if (row == kMonthTotalRow || row < kFirstMonthRow || row > kLastBonusRow) return false;
    return box(ledgerRowBoxes(row).pay) != shownPays_[static_cast<std::size_t>(row)];
}

// The pay box as it stands counts as shown: what the clerk typed there is no longer kept from
// the record.
void Form2::takePayAsShown(int row) {
    if (row == kMonthTotalRow || row < kFirstMonthRow || row > kLastBonusRow) return;
    shownPays_[static_cast<std::size_t>(row)] = box(ledgerRowBoxes(row).pay);
}

bool Form2::isDateSet(int index) const {
    return datesSet_[index - 1] || box(payDateBox(index)).toStdString() != shownDates_[index - 1];
}

void Form2::setDate(int index, const QString& text) {
    setBox(payDateBox(index), text);
    datesSet_[index - 1] = true;
}

PayDateTexts Form2::datesToStore(const PayDateTexts& stored) const {
    PayDateTexts texts = stored;
    for (int index = 1; index <= kPayDateTextCount; ++index)
        if (isDateSet(index)) texts[index - 1] = box(payDateBox(index)).toStdString();
    return texts;
}

// Grand totals, the feed into the year-end screens, then the ledger file of the person whose
// sheet this is. A refused or failed step ends the save with a message; a record that a fed
// screen could not store is told in the same message, once.
void Form2::save() {
    runReported(kSaveFailureTitle, [this] { saveLedger(); });
}

// The save stores what the totals just formed, or else the record as it stands, with the dates
// the clerk set; nothing else the grid shows.
void Form2::saveLedger() {
    if (!owner_) {
        ++saveTally_.failed;
        reportFailure("会社と個人が選ばれていないため、源泉徴収簿を保存できません。");
        return;
    }
    std::optional<LedgerRecord> formed;
    if (formed_ && formed_->owner == *owner_) formed = formed_->record;
    formed_.reset();
    const auto refused = [this] {
        ++saveTally_.failed;
        endSave(PieceEnd::PutBack);
    };
    if (overflowReported_) {  // the totals or save just before were refused and said so
        overflowReported_ = false;
        return refused();
    }
    LedgerRecord record;
    try {
        record = formed ? *formed : recordToChange();
    } catch (const Failure& refusal) {
        reportFailure(QString::fromUtf8(refusal.what()));
        return refused();
    }
    const PayDateTexts payDates = datesToStore(record.payDates);
    // Every text of the ledger is checked before anything is shown, fed or written.
    if (const auto refusal = textRefusal(payDateBoxTexts(payDates), kNotSaved.notDone)) {
        reportFailure(*refusal);
        return refused();
    }
    LedgerSheet toSave = record.sheet;
    if (!sumsFit(toSave) || !formGrandTotals(toSave)) {
        refuseOverflow();
        return refused();
    }
    sheet() = toSave;  // what the feed hands on
    showTotalRow(kGrandTotalRow, toSave);
    // The ledger and the records its feed rewrites change as one piece of work: a failed write
    // puts all three back, and a save cut short leaves the next start to do so. A person whose
    // records no number names saves nothing, and the ledger's write tells why.
    const LedgerRecord saved{toSave, payDates};
    bool written = false;
    const auto change = [&] {
        feedSavedTotals();
        written = writeLedgerFile(saved);
        return true;  // a refused write puts the piece back; what else failed was told
    };
    const auto key = personKey(owner_->companyCode, owner_->personCode);
    const auto records = key ? ledgerSaveRecords(workingYear().toStdString(), *key) : std::nullopt;
    // A save inside another piece of work counts as written: that piece ends the work.
    PieceEnd end = PieceEnd::PutBack;
    if (!records) {
        change();
        end = written ? PieceEnd::Stands : PieceEnd::PutBack;
    } else {
        end = runPieceOfWork(*records, kNotSaved, change);
    }
    const bool stands = written && (end == PieceEnd::Stands || end == PieceEnd::Joined);
    ++(stands ? saveTally_.written : saveTally_.failed);
    endSave(stands ? end : PieceEnd::PutBack, &saved);
}

bool Form2::writeLedgerFile(const LedgerRecord& record) {
    try {
        const auto path = ledgerFilePath(workingYear().toStdString(), *owner_);
        if (!path) fail(FileErrorKind::Overflow);
        ledgerFileWriter(record).save(*path);
        return true;
    } catch (const RecordError& error) {
        reportFailure(QString::fromUtf8(error.what()));
        return false;
    }
}

}  // namespace nencho
