#pragma once
// Telling the user once what went wrong in an action. An action run through runReported may
// press buttons of other screens whose actions run through it too; a failure reported inside any
// of them is kept, and when the outermost action ends the kept failures are shown as one message
// under the outermost action's title. An action pressed by itself shows its own failures.
#include <QString>
#include <QStringList>
#include <functional>

namespace nencho {

// Runs the action; a Failure it throws is reported and ends it. Other exceptions pass on: a fault
// leaving the outermost reported action is shown under its title.
// The outermost syncs the folders its actions changed before it shows what was kept: a folder that
// cannot be synced is reported with the rest.
void runReported(const QString& title, const std::function<void()>& action);

// Runs a screen's load as a screen following the records runs it (Screen::followRecords): nothing
// it reports or throws as a Failure is told, and a Failure ends it. The work that changed the
// records told the clerk what went wrong with them, and the clerk's next load of the screen tells
// what it cannot read; the load itself shows such a record as empty.
void runUntold(const std::function<void()>& action);

// Keeps the description for the outermost running action; with none running, shows it at once.
void reportFailure(const QString& description);

// Tells of an action refused before it changed anything: kept for the outermost running action
// like a failure, so that work running this action tells it once; with none running, shown at
// once under the title.
void reportRefusal(const QString& title, const QString& description);

// How many descriptions the running actions have kept so far, and those kept since a count.
int keptFailureCount();
QStringList keptFailuresSince(int count);
// Puts one description in place of those kept since the count: work that was put back is told
// once, not step by step. With no action running, shows it at once.
void replaceFailuresSince(int count, const QString& description);

}  // namespace nencho
