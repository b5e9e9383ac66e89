#pragma once
// The fixture of the two calculation screens' tests: person 2 of company 1 open in the ledger of
// H17, and a calculation screen handed a month or a bonus by the ledger's button.
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "common/paths.h"
#include "ledger/ledger_grid.h"
#include "platform/ui/screen.h"
#include "support/screen_test.h"

namespace nencho::test {

class CalculationScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ensureDataTree("H17");
        openLedgerOf("1", "2");
        // Each screen handed a row once and hidden again, as after a first use. Every hand-over
        // offers the person's records, so a test chooses options and boxes after its own.
        for (const char* button : {"Command1", "Command18"}) screens::press("Form2", button);
        screens::hide("Form8");
        screens::hide("Form9");
    }

    // The ledger's hand-over of a row (its 計算実行 pressed), then the boxes written as the test
    // wants them. The events recorded so far are dropped.
    Screen& handIn(const QString& form, const QString& ledgerButton,
                   std::initializer_list<std::pair<QString, QString>> boxes) {
        screens::press("Form2", ledgerButton);
        for (const auto& [box, text] : boxes) screens::write(form, box, text);
        clearEvents();
        return screens::touch(form);
    }

    // The six boxes of ledger row 1 to 18 a calculation writes: pay, social insurance, after
    // it, dependants, tax and the tax again.
    static QStringList ledgerRow(int row) {
        const LedgerRowBoxes boxes = ledgerRowBoxes(row);
        QStringList texts;
        for (int box : {boxes.pay, boxes.insurance, boxes.afterInsurance, boxes.dependants,
                        boxes.tax, boxes.taxAgain})
            texts << screens::read("Form2", QString("Text%1").arg(box));
        return texts;
    }
};

}  // namespace nencho::test
