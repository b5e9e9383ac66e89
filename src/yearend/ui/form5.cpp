#include "yearend/ui/form5.h"

#include <QAbstractButton>
#include <QTimer>
#include <utility>

#include "common/amount.h"
#include "common/keys.h"
#include "platform/ui/reported_action.h"
#include "yearend/ui/form5_controls.h"

namespace nencho {

using namespace form5;

Form5::Form5() : WorkScreen(kForm, kYearBox) {
    setWindowTitle("扶養控除等");
    setDesignSize(12640, 6600);
    buildTable();
    buildFrames();
    buildGrid();
    buildRightColumn();
    buildHiddenControls();
    connectOptions();
    connectMarks();
    connectResets();
    // A failure ends the action and is told under its title, or under the title of the action
    // of another screen that pressed it.
    // A press of the clerk's own (a click or the space bar) comes with the button's pressed and
    // released signals before the click; another screen's press brings only the click. A press
    // the clerk left off the button is forgotten once its release has been handled.
    auto* computeButton = control<QAbstractButton>(kComputeButton);
    connect(computeButton, &QAbstractButton::pressed, this,
            [this] { computePressedByClerk_ = true; });
    connect(computeButton, &QAbstractButton::released, this,
            [this] { QTimer::singleShot(0, this, [this] { computePressedByClerk_ = false; }); });
    onPress(kComputeButton, [this] {
        const ComputedBy by =
            std::exchange(computePressedByClerk_, false) ? ComputedBy::Clerk : ComputedBy::Feed;
        runReported("計算実行", [this, by] { compute(by); });
    });
    onPress(kLoadButton, [this] { runReported("データ呼出", [this] { load(); }); });
    onPress(kImportButton,
            [this] { runReported("前年度データ取込", [this] { importPreviousYear(); }); });
    onPress(kOwnConditionsButton, [this] { runReported("表示", [this] { showOwnConditions(); }); });
    followRecords({[this] { return followedPerson(workingYear(), personKeyFromBoxes()); },
                   [this](ClerksTyping typing) { takeUp(typing); }});
}

std::optional<std::int32_t> Form5::personKeyFromBoxes() const {
    return typedPersonKey(textOf(kCompanyBox).toStdString(), textOf(kPersonBox).toStdString());
}

}  // namespace nencho
