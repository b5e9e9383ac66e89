#pragma once
// The withholding ledger of one person and year: the grid of months, bonuses and totals, its
// file, its totals and what it feeds the year-end screens, the hand-off of each row to the
// calculation screens and the row tools. The actions live in form2_*.cpp by subject.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ledger/calculation_offer.h"
#include "ledger/ledger_grid.h"
#include "ledger/ledger_table.h"
#include "platform/ui/reported_piece.h"
#include "platform/ui/work_screen.h"

class QLineEdit;

namespace nencho {

class Form2 : public WorkScreen {
    Q_OBJECT

  public:
    Form2();
    void formLoad() override;

  private:
    // A row handed to a calculation screen: whose, and which.
    struct HandedRow {
        LedgerOwner owner;
        int row;
    };

    // Layout (form2_layout.cpp).
    void buildHeadings();
    void addAmountBoxes(const LedgerRowBoxes& boxes, int top);
    void buildMonthRow(int month);
    void buildBonusRow(int bonus);
    void buildTotalRow(int row, const char* labelBox, const char* caption);
    void buildOtherControls();
    void setFocusOrder();
    QLineEdit* addGridBox(int number, int left, int top, int width);

    // Boxes and cells (form2_file.cpp).
    QString box(int number) const;
    void setBox(int number, const QString& text);
    void showAmount(int number, std::int32_t value);
    std::int32_t readBox(int number) const;
    QLineEdit* gridBox(int number) const;
    // The load's clear and fill are taken together and put on screen once, so that a box
    // given back what it showed is not emptied and laid out again in between.
    void stageGrid();
    void putStagedGridOnScreen();
    std::optional<LedgerOwner> codesFromBoxes() const;
    LedgerSheet& sheet();

    // Load and save (form2_file.cpp).
    void loadReported();
    void load();
    void save();
    void saveLedger();
    void fillGrid(const LedgerRecord& record);
    bool writeLedgerFile(const LedgerRecord& record);
    // The person's ledger as stored now: an empty one when there is none, and the sheet the
    // ledger last loaded or stored when the record cannot be read.
    LedgerRecord storedRecord();
    // The person's stored ledger that a change starts from: throws a Failure telling the clerk
    // when it cannot be read, before anything is written over it.
    LedgerRecord recordToChange();
    // The same for the totals a calculation presses: none when it is refused and told, and the
    // save pressed after them is refused too.
    std::optional<LedgerRecord> draftToChange();
    // How a dependants box that does not show its value takes it: as the saves show it (0 as an
    // empty box), or as the load writes it (plain digits, "0" too) when the grid takes up a
    // record changed by other work.
    enum class DependantsShown { AsSaved, AsLoaded };
    // The record shown on the grid: each box that does not show its value takes it; a date the
    // clerk set since the grid last showed the record keeps its text. Given the sheet the grid
    // showed before, a record other work changed since shows its dependants as the load does.
    void showRecord(const LedgerRecord& record, const LedgerSheet* shownBefore = nullptr);
    void showRow(int row, const LedgerSheet& sheet, DependantsShown dependants);
    // A pay the clerk typed into a row since the grid last showed it, handed on to a calculation
    // or not: it stays on screen until its calculation writes the row back, as a typed date
    // does, and never reaches the record otherwise.
    bool isPayTyped(int row) const;
    void takePayAsShown(int row);
    void showStored();
    void endSave(PieceEnd end, const LedgerRecord* written = nullptr);
    // The dates: the clerk's (typed, or set by 日, the row clear or the deletion) since the grid
    // last showed the record, the record's for the others.
    bool isDateSet(int index) const;
    void setDate(int index, const QString& text);
    PayDateTexts datesToStore(const PayDateTexts& stored) const;

    // Totals and the year-end feed (form2_totals.cpp).
    void monthTotals();
    void bonusTotals();
    bool totalMonths(LedgerRecord draft);
    bool totalBonuses(LedgerRecord draft);
    void takeHandedRow(LedgerSheet& draft, std::optional<HandedRow>& handed);
    void refuseOverflow();
    void showTotalRow(int row, const LedgerSheet& sheet);
    void feedSavedTotals();
    void takeUp(ClerksTyping typing);

    // Row entry (form2_entry.cpp).
    void connectRowEntry();
    bool takeCodes();
    void handOffMonth(int month);
    void handOffBonus(int bonus);
    void offerMonthlyChoices(const CalculationOffer& offer);
    void offerBonusChoices(const CalculationOffer& offer);
    PayRecordOfMonth payRecords();
    void closeFormerHandOffs();

    // Row tools (form2_tools.cpp).
    void connectTools();
    void clearDisplay();
    void clearMonthRow(int month);
    void nextPayDayPreset();

    // Copying a month forward (form2_copy.cpp).
    void connectCopies();
    void copyForward(int month);
    // A person whose ledger this screen may write, or a message saying why not.
    bool isLedgerPerson(const std::optional<LedgerOwner>& owner, const QString& title);

    // Ledger deletion (form2_delete.cpp).
    void deleteLedger();
    bool runDeletion(const std::string& januaryRecordPath);
    // Whether the step ended in `saves` ledger writes and no failed or refused save.
    bool endsInSaves(int saves, const std::function<void()>& step);
    void showPutBack(bool recordsBack);

    // Pay statements (form2_statement.cpp).
    void connectPayStatements();
    void showPayStatement(int month);

    LedgerSheet sheet_;                 // the sheet of owner_, made anew by each load
    std::optional<LedgerOwner> owner_;  // whose sheet the screen works on, once codes were read
    // The rows last handed to the monthly and the bonus screen and not yet written back: the
    // only rows the totals take from the grid, once, as the calculation wrote them.
    std::optional<HandedRow> handedMonth_;
    std::optional<HandedRow> handedBonus_;
    // What the totals just formed, for the save pressed after them.
    struct Formed {
        LedgerOwner owner;
        LedgerRecord record;
    };
    std::optional<Formed> formed_;
    // The dates as the grid last showed them from the record (empty once cleared), and those the
    // clerk's work set since, whatever their text.
    PayDateTexts shownDates_;
    // The pay boxes of the month and bonus rows as the grid last wrote them, by row.
    std::array<QString, kLedgerRows + 1> shownPays_;
    std::array<bool, kPayDateTextCount> datesSet_{};
    // A sum, or a ledger that cannot be read, was refused and said so; the save that follows is
    // refused without saying it again.
    bool overflowReported_ = false;
    // Ledger writes made and saves that failed or were refused, so that a run of steps can tell
    // whether each step stored what it should.
    struct SaveTally {
        int written = 0;
        int failed = 0;
    };
    SaveTally saveTally_;
    std::vector<QLineEdit*> gridBoxes_;  // by box number, as the layout made them
    // Box texts of a load not yet shown, by box number, while a load stages them.
    bool staging_ = false;
    std::vector<std::optional<QString>> staged_;
};

}  // namespace nencho
