#include "platform/ui/action_guard.h"

#include <exception>
#include <utility>

#include "platform/file_system.h"
#include "platform/record_changes.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screens.h"

namespace nencho {

namespace {

int& depth() {
    static int actionsRunning = 0;
    return actionsRunning;
}

// Counts an action in for as long as it runs, however it ends.
class ActionScope {
  public:
    ActionScope() { ++depth(); }
    ~ActionScope() { --depth(); }
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
    bool outermost() const { return depth() == 1; }
};

QString& faultPreface() {
    static QString words;
    return words;
}

QString& faultTitle() {
    static QString title;
    return title;
}

void report(const QString& actionTitle, const QString& what) {
    QString text = what.isEmpty() ? QString(kUnexpectedFailure) : what;
    if (const QString preface = std::exchange(faultPreface(), {}); !preface.isEmpty())
        text = preface + "\n" + text;
    // The folders the action changed before it failed are synced before the user reads of it; one
    // that cannot be is told in the same message.
    try {
        syncAllPendingFolders();
    } catch (const RecordError& refused) {
        text += "\n\n" + QString::fromUtf8(refused.what());
    }
    const QString title = std::exchange(faultTitle(), {});
    showMessage(text, title.isEmpty() ? actionTitle : title, MessageIcon::Critical);
}

// The records whose changes stood in the action, told once as it ends to the screens that follow
// them (screens.h), and never while its work could still be put back.
// Following is a look and writes nothing; but a record held from work cut short is put back as it
// is read, and that change is told with the next action's.
void tellWhatStood() {
    const ChangedRecords changed = takeStoodChanges();
    if (!changed.empty()) screens::tellChangedRecords(changed);
}

}  // namespace

void prefaceFault(const QString& words) {
    faultPreface() = words;
}

void titleFault(const QString& title) {
    faultTitle() = title;
}

void runGuarded(const QString& title, const std::function<void()>& action) {
    ActionScope scope;
    if (scope.outermost()) {
        faultPreface().clear();
        faultTitle().clear();
    }
    const FolderSyncBatch syncs;
    try {
        action();
        if (!scope.outermost()) return;
        // The screens follow what is on the disk.
        syncAllPendingFolders();
        tellWhatStood();
    } catch (const std::exception& failure) {
        if (!scope.outermost()) throw;
        report(title, QString::fromUtf8(failure.what()));
        // Work that stood before the failure stays done, and the screens follow it too.
        runHandlerGuarded(title, tellWhatStood);
    } catch (...) {
        if (!scope.outermost()) throw;
        report(title, {});
        runHandlerGuarded(title, tellWhatStood);
    }
}

void runHandlerGuarded(const QString& title, const std::function<void()>& action) {
    try {
        runGuarded(title, action);
    } catch (const std::exception& failure) {
        report(title, QString::fromUtf8(failure.what()));
    } catch (...) {
        report(title, {});
    }
}

}  // namespace nencho
