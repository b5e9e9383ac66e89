/*
 * Keeps one shared record of the reported actions now running: how deeply they nest, the outermost
 * one's title, and the failure descriptions gathered so far. runReported opens and closes each
 * level, and only the outermost level syncs the pending folders and shows what was kept as one
 * message. reportFailure adds to that list while any level runs, and shows the description at once
 * when none does. runUntold opens a level whose descriptions are dropped as it ends, and the count
 * functions let a caller swap the descriptions kept since a point for a single one.
 */
#include "platform/ui/reported_action.h"

#include <QScopeGuard>
#include <QStringList>
#include <utility>

#include "common/failure.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "platform/ui/action_guard.h"
#include "platform/ui/dialogs.h"

namespace nencho {

namespace {

// Shared by every function here; a depth of 0 means that no reported action is running.
struct RunningActions {
    int depth = 0;
    QString outermostTitle;
    QStringList failures;
};

RunningActions& running() {
    static RunningActions actions;
    return actions;
}

void showKept(const QString& title, const QStringList& failures) {
    if (failures.isEmpty()) return;
    showMessage(failures.join("\n\n"), title, MessageIcon::Exclamation);
}

}  // namespace

void runReported(const QString& title, const std::function<void()>& action) {
    RunningActions& actions = running();
    const bool outermost = actions.depth == 0;
    if (outermost) {
        actions.outermostTitle = title;
        actions.failures.clear();
    }
    ++actions.depth;
    try {
        action();
    } catch (const Failure& failure) {
        reportFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        // A fault other than a Failure leaves this level at once, skipping both the sync and the
        // message; at the outermost level the kept descriptions are dropped, because the action
        // guard shows the fault instead.
        --actions.depth;
        if (outermost) {
            actions.failures.clear();
            // A fault of the program leaving the work is shown under the work's title.
            titleFault(title);
        }
        throw;
    }
    // What the action wrote stands on the disk before the user reads of its end; a folder that
    // cannot be synced is one of its failures. Work of several files under way syncs its own.
    if (outermost && !refusedChangesWatched()) {
        try {
            syncAllPendingFolders();
        } catch (const RecordError& refused) {
            reportFailure(QString::fromUtf8(refused.what()));
        }
    }
    --actions.depth;
    if (!outermost) return;
    const QStringList failures = std::exchange(actions.failures, {});
    showKept(actions.outermostTitle, failures);
}

void runUntold(const std::function<void()>& action) {
    RunningActions& actions = running();
    const qsizetype kept = actions.failures.size();
    ++actions.depth;
    // However the load ends (a return, a Failure or any other throw), the depth goes back down and
    // every description the load added is removed, so nothing it reported reaches the outer
    // action.
    const auto untold = qScopeGuard([&] {
        --actions.depth;
        while (actions.failures.size() > kept) actions.failures.removeLast();
    });
    try {
        action();
    } catch (const Failure&) {
        // Not told: see the declaration.
    }
}

void reportFailure(const QString& description) {
    RunningActions& actions = running();
    if (actions.depth == 0) {
        showMessage(description, {}, MessageIcon::Exclamation);
        return;
    }
    // A description already kept is not added twice, so the same words reported by several nested
    // actions show once in the final message.
    if (!actions.failures.contains(description)) actions.failures.append(description);
}

void reportRefusal(const QString& title, const QString& description) {
    runReported(title, [&] { reportFailure(description); });
}

int keptFailureCount() {
    return static_cast<int>(running().failures.size());
}

QStringList keptFailuresSince(int count) {
    return running().failures.mid(count);
}

void replaceFailuresSince(int count, const QString& description) {
    RunningActions& actions = running();
    if (actions.depth == 0) {
        showMessage(description, {}, MessageIcon::Exclamation);
        return;
    }
    while (actions.failures.size() > count) actions.failures.removeLast();
    actions.failures.append(description);
}

}  // namespace nencho
