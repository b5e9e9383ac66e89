/*
 * Keeps one process-wide step hook and one folder-sync answer in function-local statics. Setting
 * either replaces the one before, and while it is empty the step goes on untouched and the answer
 * comes back unchanged.
 */
#include "platform/file_steps.h"

namespace nencho {

namespace {

FileStepHook& hook() {
    static FileStepHook installed;
    return installed;
}

FolderSyncAnswer& folderSyncAnswer() {
    static FolderSyncAnswer installed;
    return installed;
}

}  // namespace

void setFileStepHook(FileStepHook newHook) {
    hook() = std::move(newHook);
}

void beforeFileStep(FileStep step, const std::filesystem::path& hostPath) {
    if (hook()) hook()(step, hostPath);
}

void setFolderSyncAnswer(FolderSyncAnswer answer) {
    folderSyncAnswer() = std::move(answer);
}

// With no answer installed, an errno such as EIO is returned as given.
int answerOfFolderSync(const std::filesystem::path& hostFolder, int answer) {
    return folderSyncAnswer() ? folderSyncAnswer()(hostFolder, answer) : answer;
}

}  // namespace nencho
