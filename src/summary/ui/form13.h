#pragma once
// The summary table: the pay and withholding tax of every ledger row over a company's persons,
// the two half-years and the net total of the year-end balances. The main menu fills the year
// and company boxes, presses the year button and 集計, then shows it; left open, it sums again
// by itself when work that changed a record of the company stands.
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/ui/work_screen.h"
#include "summary/summary_table.h"

class QLineEdit;

namespace nencho {

class Form13 : public WorkScreen {
    Q_OBJECT

  public:
    Form13();

  private:
    // Layout (form13_layout.cpp).
    void buildGrid();
    void buildHalfYearBlocks();
    void buildBalanceBlock();
    QLineEdit* addCell(const char* name, int left, int top, int width, const char* caption = "");

    // Actions (form13.cpp). 集計 tells what it could not sum; summing again as the records
    // change says nothing, since the work that changed them told the clerk.
    enum class Telling { Clerk, Silent };
    void sum(Telling telling);
    void tell(const QString& message);
    void clearFigures();
    void showFigures();
    void showHalfYear(const PayAndTax& sums, const char* payBox, const char* taxBox);

    // The figures of the last 集計, which the half-year buttons show, and the year and company
    // they sum.
    SummaryTable table_;
    std::optional<std::pair<QString, std::int16_t>> summed_;
};

}  // namespace nencho
