/*
 * Sets up screen tests and drives the screens the way a user would. ScriptedDialogs answers the
 * platform's dialogs from queues the test fills, and records what was shown. SetUp installs it,
 * along with a fresh set of registered screens and an observer that sorts screen events into
 * builds, follows and the rest; TearDown removes them in reverse order. click, clickRow,
 * pressKeyIn and tabInto send real mouse and key events through QTest, and click and clickRow fail
 * the test instead of acting when the target is missing or cannot be reached.
 */
#include "support/screen_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "app/ui/screen_catalog.h"
#include "ledger/ui/form2_controls.h"
#include "platform/piece_of_work.h"
#include "platform/ui/program.h"
#include "platform/ui/screen.h"
#include "records/person_file.h"
#include "yearend/adjustment_replay.h"
#include "yearend/ui/form3_controls.h"

namespace nencho::test {

// Every box is recorded before it is answered, so a test can check prompts even after the queue
// has run dry and the default OK is given.
MessageAnswer ScriptedDialogs::messageBox(const QString& prompt, const QString& title,
                                          MessageIcon icon, MessageButtons buttons) {
    messages.push_back({prompt, title, icon, buttons});
    if (answers.empty()) return MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Each call takes one queued entry, a text or a nullopt for a cancel. An empty queue records the
// prompt, fails the test and returns a cancel.
std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString&,
                                                 const QString&) {
    inputPrompts.push_back(prompt);
    if (inputs.empty()) {
        ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
        return std::nullopt;
    }
    // Taken as a plain text: GCC's optimiser wrongly reports a moved-out optional as unset.
    const bool given = inputs.front().has_value();
    const QString text = inputs.front().value_or(QString());
    inputs.pop_front();
    if (!given) return std::nullopt;
    return text;
}

// QApplication keeps the argc and argv it is given, so they are statics that live as long as the
// application, which is made once and never deleted.
void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "nencho-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

void click(const QString& form, const QString& button) {
    const std::string name = (form + "." + button).toStdString();
    auto* target = screens::touch(form).findChild<QAbstractButton*>(button);
    // The checks run in order (missing, then hidden, then disabled); the first one that applies is
    // reported and nothing is clicked.
    if (!target) {
        ADD_FAILURE() << "no button " << name;
        return;
    }
    if (!target->isVisible()) {
        ADD_FAILURE() << name << " is not visible: a user cannot click it";
        return;
    }
    if (!target->isEnabled()) {
        ADD_FAILURE() << name << " is disabled: a user cannot click it";
        return;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    if (!item) {
        ADD_FAILURE() << "no row " << row << " in " << list->objectName().toStdString();
        return;
    }
    // Scrolled into view first, so that the item's visual rectangle lies inside the viewport the
    // click is sent to.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void pressKeyIn(QWidget* control, Qt::Key key) {
    QTest::keyClick(control, key);
}

void tabInto(QWidget* control) {
    // setFocus only takes effect in an active window, so the window is shown and activated first;
    // processEvents delivers the focus change before it is checked.
    QWidget* window = control->window();
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(control->hasFocus()) << control->objectName().toStdString();
}

void openLedgerOf(const QString& company, const QString& person, const QString& year) {
    using namespace form2;
    screens::write(kForm, kYearBox, year);
    screens::write(kForm, kCompanyBox, company);
    screens::write(kForm, kPersonBox, person);
    screens::press(kForm, kYearButton);
    screens::press(kForm, kDisplayClearButton);
    screens::press(kForm, kLoadButton);
}

void openYearEndSheetOf(const QString& company, const QString& person, const QString& year) {
    using namespace form3;
    screens::write(kForm, kYearBox, year);
    screens::write(kForm, kCompanyBox, company);
    screens::write(kForm, kPersonBox, person);
    screens::press(kForm, kClearButton);
    screens::press(kForm, kLoadButton);
    screens::show(kForm);
}

void ScreenTest::SetUp() {
    ensureApplication();
    drives = std::make_unique<TempDrives>();
    auto host = std::make_unique<ScriptedDialogs>();
    dialogs = host.get();
    setDialogHost(std::move(host));
    setProgramEndHook([this] { ++programEnds; });
    // Screens are unloaded and registered again so each test builds them afresh. The observer is
    // set last, so nothing done during set-up is recorded.
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.unloadAll();
    registerScreens();
    PieceOfWork::setPersonNames(PersonFile::nameOrEmpty);  // as the program's start does
    remakeStoredResultsInEveryPiece();
    forgetNotedChanges();
    registry.setObserver([this](const ScreenEvent& event) {
        if (event.kind == ScreenEvent::Kind::Build)
            builds.push_back(event.form);
        else if (event.kind == ScreenEvent::Kind::Follow)
            follows.push_back(event.form);
        else
            events.push_back(event);
    });
}

void ScreenTest::TearDown() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The observer goes first, so unloading the screens records nothing into a fixture being torn
    // down.
    registry.setObserver({});
    registry.unloadAll();
    setProgramEndHook({});
    setDialogHost(nullptr);
    dialogs = nullptr;
    drives.reset();
}

std::vector<QString> ScreenTest::eventsOf(ScreenEvent::Kind kind) const {
    // Builds and follows are kept as bare form names in their own lists. Every other kind is
    // filtered from events and given as "Form.Control", or as "Form" when the event has no
    // control.
    if (kind == ScreenEvent::Kind::Build) return builds;
    if (kind == ScreenEvent::Kind::Follow) return follows;
    std::vector<QString> result;
    for (const ScreenEvent& event : events) {
        if (event.kind != kind) continue;
        result.push_back(event.control.isEmpty() ? event.form : event.form + "." + event.control);
    }
    return result;
}

std::vector<QString> ScreenTest::pressesOn(const QString& form) const {
    std::vector<QString> result;
    for (const ScreenEvent& event : events)
        if (event.kind == ScreenEvent::Kind::Press && event.form == form)
            result.push_back(event.form + "." + event.control);
    return result;
}

}  // namespace nencho::test
