/*
 * Builds the print screen and ties each button to its action in the other form7 files.
 * followRecords is given a function naming the year, company and person on show, and takeUp as
 * what runs when those records change. Closes made by the user end the whole program.
 */
#include "printing/ui/form7.h"

#include <QCloseEvent>

#include "platform/ui/action_guard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/program.h"
#include "platform/ui/reported_action.h"
#include "printing/ui/form7_controls.h"

namespace nencho {

using namespace form7;

Form7::Form7() : WorkScreen(kForm, kYearBox) {
    setWindowTitle("年末調整印刷");
    setDesignSize(9945, 7635);
    buildSummary();
    buildConditionsAndNotes();
    buildStatementFrame();
    buildButtons();
    buildHiddenControls();

    onPress(kDisplayButton, [this] { display(); });
    onPress(kWithSpouseButton, [this] { spouseStep(true); });
    onPress(kWithoutSpouseButton, [this] { spouseStep(false); });
    onPress(kClearButton, [this] { clearScreen(); });
    // Under runReported, what load reports is shown under the title データ呼出.
    onPress(kLoadButton, [this] { runReported("データ呼出", [this] { load(); }); });
    onPress(kNotesButton, [this] { loadNotes(); });
    onPress(kShiftClearButton, [this] {
        setTextOf(kShiftRightBox, {});
        setTextOf(kShiftDownBox, {});
    });
    onPress(kNextPersonButton, [this] { stepPerson(+1); });
    onPress(kPreviousPersonButton, [this] { stepPerson(-1); });
    onPress(kBackToMenuButton, [this] { backToMenu(); });
    onPress(kBatchButton, [this] { handOverToBatch(); });
    onPress(kEndButton, [this] { endFromButton(); });
    followRecords({[this]() -> std::optional<FollowedRecords> {
                       const auto company = codeIn(kCompanyBox);
                       const auto person = codeIn(kPersonBox);
                       // Nothing is followed until both code boxes hold codes and a person has
                       // been loaded (personKey not 0).
                       if (!company || !person || data_.personKey == 0) return std::nullopt;
                       return FollowedRecords{workingYear().toStdString(), *company, *person};
                   },
                   [this](ClerksTyping) { takeUp(); }});
    connectPrintouts();
}

void Form7::endFromButton() {
    dialogs().beep();
    endProgram();
}

// Closing from the close box or the system menu ends the program; any other close passes.
void Form7::closeEvent(QCloseEvent* event) {
    // Closes started by the program pass; those from the user are refused and end the program
    // instead, under a guard titled by the window.
    if (!event->spontaneous()) return;
    event->ignore();
    runHandlerGuarded(windowTitle(), [] {
        dialogs().beep();
        endProgram();
    });
}

}  // namespace nencho
