#include "withholding/ui/form9.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/dialogs.h"
#include "platform/ui/key_press.h"
#include "platform/ui/reported_action.h"
#include "withholding/typed_numbers.h"
#include "withholding/ui/form9_controls.h"
#include "withholding/ui/ledger_write_back.h"

namespace nencho {

// Follows whether the clerk's own keys (Tab, Shift+Tab, or Enter, which sends a Tab) brought the
// focus to the manual entry button. Leaving for another window and coming back keeps what
// brought it; the screen hidden forgets it.
class ManualButtonArrival : public QObject {
  public:
    explicit ManualButtonArrival(QWidget* button) : QObject(button) {
        button->installEventFilter(this);
    }
    bool byKeys() const { return byKeys_; }
    void forget() { byKeys_ = false; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool windowChange =
                reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            if (!windowChange)
                byKeys_ = event->type() == QEvent::FocusIn &&
                          (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool byKeys_ = false;
};

Form9::Form9() : Screen(form9::kForm) {
    setWindowTitle("賞与の源泉所得税");
    setDesignSize(7680, 4800);
    // The manual boxes come first in the focus order, so the screen opens in Text8.
    buildManualFrame();
    buildAutomaticControls();
    buildDependantsFrame();
    connectActions();
    connectSteppers();
}

void Form9::buildAutomaticControls() {
    addLabel("Label1", " 賞　  与", 240, 240, 1200, 360);
    QLabel* bonus = addLabel(form9::kBonusLabel, "", 1500, 240, 1800, 360);
    bonus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showsUpTo(bonus, longestAmountText());
    bonus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    addLabel("Label4", "前月給与額", 240, 720, 1200, 360);
    amountBox(addText(form9::kPreviousPayBox, 1500, 720, 1800, 360));
    addButton("Command2", "", 3360, 720, 300, 360,
              [this] { setTextOf(form9::kPreviousPayBox, ""); });
    addCheck(form9::kHealthCheck, "健康保険あり", 240, 3300, 1800, 360);
    addCheck(form9::kEmploymentCheck, "雇用保険あり", 240, 3720, 1800, 360);
    addButton(form9::kCalculateButton, "計算実行", 2160, 3300, 1500, 780,
              [this] { runReported(kProblemTitle, [this] { calculate(); }); });
    // The bonus handed over is left as stored; the ledger shows the record, the pay typed there
    // still in its box.
    addButton(form9::kEndButton, "END", 6360, 3420, 1080, 480, [this] {
        hide();
        showStoredLedger();
    });
    addLabel("Label2", "1)雇用保険の率は、平成４年４月改訂版", 240, 4260, 7200, 300);
    addHiddenText(form9::kBonusNumberBox);
    addHiddenText(form9::kManualNumberBox);
}

void Form9::buildDependantsFrame() {
    const char* captions[] = {"なし", " １人", "2人", "３人", "４人", "５人", "６人", "７人以上"};
    QGroupBox* frame = addFrame("Frame1", "扶養家族数", 240, 1200, 3420, 1860);
    for (int number = 0; number < 8; ++number) {
        const char* option = form9::kDependantsOptions[number];
        addOption(option, captions[number], 120 + (number / 4) * 1680, 300 + (number % 4) * 360,
                  1560, 340, frame);
        onSwitch(option, [this, number](bool on) {
            if (on) dependantsNumber_ = number;
        });
    }
    control<QRadioButton>(form9::kNoDependantsOption)->setChecked(true);
}

void Form9::buildManualFrame() {
    QGroupBox* frame = addFrame("Frame3", "手動計算", 3840, 240, 3600, 3060);
    QLineEdit* insurance = addText(form9::kManualInsuranceBox, 1740, 300, 1680, 360, frame);
    QLineEdit* tax = addText(form9::kManualTaxBox, 1740, 720, 1680, 360, frame);
    QLineEdit* dependants = addText(form9::kManualDependantsBox, 1740, 1140, 1680, 360, frame);
    QPushButton* enter =
        addButton(form9::kManualEntryButton, "手動計算実行", 120, 2100, 3300, 600, {}, frame);
    addButton(form9::kInsuranceEntryButton, "社会保険等入力", 120, 300, 1560, 360, {}, frame);
    addButton(form9::kTaxEntryButton, "源泉所得税入力", 120, 720, 1560, 360, {}, frame);
    addButton(form9::kFewerDependantsButton, "減少", 120, 1140, 540, 360, {}, frame);
    addButton(form9::kMoreDependantsButton, "扶養家族数", 660, 1140, 1020, 360, {}, frame);
    addButton(form9::kClearButton, "クリア", 1740, 1560, 1680, 360, {}, frame);
    amountBox(insurance);
    amountBox(tax);
    for (QLineEdit* box : {insurance, tax, dependants}) {
        box->setAlignment(Qt::AlignRight);
        onKeyPress(box, [this](int keyCode) {
            ReturnNext(keyCode);
            return false;
        });
    }
    // Enter walks the three boxes in this order, then the entry button.
    keepOwnTabOrder();
    setTabOrder(insurance, tax);
    setTabOrder(tax, dependants);
    setTabOrder(dependants, enter);
    // Any key on the manual button runs the manual entry (and only once), once the clerk's keys
    // have brought him there: a digit of the next bonus never lands on it as a command. Else
    // the button takes the key as any button does (the space bar presses it).
    manualButtonArrival_ = new ManualButtonArrival(enter);
    onKeyPress(enter, [this](int) {
        if (!manualButtonArrival_->byKeys()) return false;
        press(form9::kManualEntryButton);
        return true;
    });
    insurance->setFocus();
    // Each bonus the ledger hands over starts in the first box, wherever the last one ended.
    setOpeningControl(insurance);
}

void Form9::connectActions() {
    // A typed value refused is told under the bonus calculation's title, as the entry's other
    // failures are.
    onPress(form9::kManualEntryButton,
            [this] { runReported(kProblemTitle, [this] { enterManually(); }); });
    onPress(form9::kClearButton, [this] {
        for (const char* box :
             {form9::kManualInsuranceBox, form9::kManualTaxBox, form9::kManualDependantsBox})
            setTextOf(box, "");
    });
    onPress(form9::kInsuranceEntryButton, [this] { setTextOf(form9::kManualInsuranceBox, ""); });
    onPress(form9::kTaxEntryButton, [this] { setTextOf(form9::kManualTaxBox, ""); });
}

void Form9::connectSteppers() {
    auto step = [this](int by) {
        setTextOf(form9::kManualDependantsBox,
                  QString::fromStdString(
                      stepDependants(textOf(form9::kManualDependantsBox).toStdString(), by)));
    };
    onPress(form9::kMoreDependantsButton, [step] { step(1); });
    onPress(form9::kFewerDependantsButton, [step] { step(-1); });
}

void Form9::ReturnNext(int keyCode) {
    if (keyCode == kEnterKeyCode) dialogs().sendTab();
}

void Form9::hideEvent(QHideEvent* event) {
    manualButtonArrival_->forget();
    Screen::hideEvent(event);
}

void Form9::closeEvent(QCloseEvent* event) {
    event->ignore();
    press(form9::kEndButton);
}

bool Form9::isTicked(const QString& checkBox) const {
    return control<QCheckBox>(checkBox)->checkState() != Qt::Unchecked;
}

void Form9::showProblem(const QString& prompt) {
    showMessage(prompt, kProblemTitle, MessageIcon::Exclamation);
}

}  // namespace nencho
