#pragma once
// The year-end sheet: one person's pay, tax withheld and deductions of the working year beside
// the result of the adjustment, which 年末調整実行 computes and stores and 年末調整しない
// replaces by the not-adjusted record, each made from the person's records as they stand
// (yearend/adjustment_replay.h); the load shows the result the stored decision gives from them.
// Left open, the sheet takes up its person's records again when work that changed them stands.
// The actions live in form3_*.cpp by subject.
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "platform/ui/work_screen.h"
#include "yearend/adjustment.h"
#include "yearend/adjustment_replay.h"
#include "yearend/year_end_sheet.h"

class QLineEdit;

namespace nencho {

class Form3 : public WorkScreen {
    Q_OBJECT

  public:
    Form3();

  private:
    // Layout (form3_layout.cpp).
    void buildCaptions();
    void buildAmountBoxes();
    void buildSideControls();
    QLineEdit* addCaptionBox(const char* name, const char* caption, int left, int top, int width,
                             int height);
    QLineEdit* addAmountBox(const char* name, int left, int top, int width, int height);

    // Boxes (form3.cpp).
    void emptyBoxes(std::initializer_list<const char*> boxes);
    void showBalanceCaption(std::int32_t balance);
    std::optional<SheetOwner> ownerFromBoxes();
    QStringList codesInBoxes() const;

    // Load and clear (form3_load.cpp). The load tells the clerk what it could not read; taking
    // the person up again as the records change tells nothing, since the work that changed them
    // told the clerk.
    enum class LoadResult { NoPerson, AmountsDamaged, Loaded };
    enum class Telling { Clerk, Silent };
    LoadResult load(const QString& title, Telling telling = Telling::Clerk);
    void forgetShownPerson();
    void takeUpPerson(const SheetOwner& owner);
    void fillBoxes();
    void clear();

    // The two actions, and the result shown (form3_adjust.cpp).
    void decide(AdjustmentStatus decision, const QString& title);
    void showResult(const ReplayedDecision& made);
    void showAdjustment();
    void showNotAdjusted();
    bool storeResult(const AdjustmentResultRecord& record, const QString& title);

    // Whose year the boxes show: the person of the last load.
    std::optional<SheetOwner> shown_;
    // The year and code boxes' texts when that person was taken up.
    QStringList shownCodes_;
    SheetRecords records_;
    // The result shown, which belongs to the person shown: reset when another is taken up.
    AdjustmentResult result_;
};

}  // namespace nencho
