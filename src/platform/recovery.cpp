#include "platform/recovery.h"

#include <algorithm>
#include <optional>
#include <set>

#include "common/amount.h"
#include "common/paths.h"
#include "platform/drive_map.h"
#include "platform/file_switch.h"
#include "platform/file_system.h"
#include "platform/folder_listing.h"
#include "platform/kept_files.h"
#include "platform/piece_of_work.h"
#include "platform/record_error.h"
#include "platform/work_files.h"
#include "platform/work_marks.h"

namespace nencho {

namespace fs = std::filesystem;

namespace {

struct FoundFile {
    std::string systemPath;
    WorkFileKind kind;
};

// What unfinished work leaves in the data root and its folders: no mark, which is looked for alone,
// and no backup's mark, which is a backup drive's.
bool isLeftByUnfinishedWork(WorkFileKind kind) {
    return kind != WorkFileKind::Mark && kind != WorkFileKind::UnfinishedBackup;
}

// The files left by unfinished work in the data root, and the temporary files of saves cut short
// in its folders, where the saves write; with everyKindInFolders, every kind in the folders too.
// By system path: of temporary files only those older than the run, the rest whatever their times.
// Only names are read for the many record files; details only for the few left. The data root is
// the program's however it is reached (a link to another disk too), and so is a folder of it that
// is a link bearing one of the names the program gives its folders (isDataFolderName): its saves
// write there. Any other link is followed nowhere: neither a folder nor a file reached through
// one is the program's.
std::vector<FoundFile> filesBefore(fs::file_time_type runStart, bool everyKindInFolders) {
    std::vector<FoundFile> found;
    const auto root = DriveMap::instance().hostPath(dataRootFolder());
    std::error_code ec;
    if (!root || !fs::is_directory(*root, ec)) return found;
    // Only the program's own files, told by their names in their folder (workFileKind): a file of
    // the clerk's that looks like one stays.
    auto scan = [&](const std::string& systemFolder, bool everyKind) {
        const std::string_view folderName = folderNameOf(systemFolder);
        const auto isLeft = [&](std::string_view name) {
            const auto kind = workFileKind(folderName, name);
            return kind &&
                   (everyKind ? isLeftByUnfinishedWork(*kind) : *kind == WorkFileKind::Temporary);
        };
        for (const std::string& name : fileNamesIn(systemFolder, isLeft)) {
            const std::string systemPath = systemFolder + "\\" + name;
            const WorkFileKind kind = *workFileKind(folderName, name);
            if (kind == WorkFileKind::Temporary) {
                std::error_code ignored;
                const auto host = DriveMap::instance().hostPath(systemPath);
                if (!host || fs::last_write_time(*host, ignored) >= runStart || ignored) continue;
            }
            found.push_back({systemPath, kind});
        }
    };
    scan(dataRootFolder(), true);
    for (const fs::directory_entry& entry : fs::directory_iterator(*root, ec)) {
        std::error_code ignored;
        const std::string name = entry.path().filename().string();
        const fs::file_status status = entry.symlink_status(ignored);
        const bool programFolder =
            fs::is_directory(status) || (fs::is_symlink(status) && isDataFolderName(name) &&
                                         fs::is_directory(entry.status(ignored)));
        if (programFolder) scan(dataRootFolder() + "\\" + name, everyKindInFolders);
    }
    return found;
}

// A working file of the program's own is told of by the folder it lies in.
std::string folderOf(const std::string& systemPath) {
    const std::size_t cut = systemPath.rfind('\\');
    return cut == std::string::npos ? systemPath : systemPath.substr(0, cut);
}

void removeFile(const std::string& systemPath, int& count, RecoveryReport& report) {
    try {
        deleteFile(systemPath);
        ++count;
    } catch (const RecordError& error) {
        report.problems.push_back(error.naming(folderOf(systemPath)).what());
    }
}

// The marks of earlier runs' multi-file work, in the data root: a handful of names to read.
std::vector<std::string> marksLeft() {
    std::vector<std::string> marks;
    const auto isMark = [](std::string_view name) {
        return isWorkFile(WorkFileKind::Mark, dataRootName(), name);
    };
    for (const std::string& name : fileNamesIn(dataRootFolder(), isMark))
        marks.push_back(dataRootFolder() + "\\" + name);
    return marks;
}

// Whom the clerk knows a record by: the company, and the person by codes and, when the person's
// record gives it, name.
std::string ownerHeading(const RecordOwner& owner, const RecoveryReport& report) {
    const auto name =
        owner.person ? report.personNames.find(owner.person->key) : report.personNames.end();
    return nencho::ownerHeading(owner,
                                name != report.personNames.end() ? name->second : std::string());
}

// The names of the persons whose records these are, read once each.
void learnNames(const std::vector<std::string>& files, const PersonName& nameOf,
                RecoveryReport& report) {
    if (!nameOf) return;
    for (const std::string& file : files) {
        const auto owner = ownerOfRecord(file);
        if (owner && owner->person && !report.personNames.count(owner->person->key))
            report.personNames[owner->person->key] = nameOf(owner->person->key);
    }
}

// The records, each under the company or person it belongs to, in the order first named; files
// that are no one's record last.
std::string listed(const std::vector<std::string>& files, const RecoveryReport& report) {
    std::vector<std::pair<std::string, std::vector<std::string>>> owners;
    std::vector<std::string> others;
    for (const std::string& file : files) {
        const auto owner = ownerOfRecord(file);
        if (!owner) {
            others.push_back(file);
            continue;
        }
        const std::string heading = ownerHeading(*owner, report);
        auto group = std::find_if(owners.begin(), owners.end(),
                                  [&](const auto& named) { return named.first == heading; });
        if (group == owners.end()) group = owners.insert(owners.end(), {heading, {}});
        group->second.push_back(file);
    }
    std::string text;
    for (const auto& [heading, records] : owners) {
        text += "\n　" + heading;
        for (const std::string& record : records) text += "\n　　" + record;
    }
    for (const std::string& file : others) text += "\n　" + file;
    return text;
}

// A list that does not prove itself whole changes no record: it is set aside for a look, and
// the user is told which records may be part old, part new.
void setAside(const std::string& listPath, const UnprovenList& list, const PersonName& nameOf,
              RecoveryReport& report) {
    learnNames(list.files(), nameOf, report);
    std::string problem = std::string(list.what()) + "\n";
    if (list.files().empty()) {
        problem +=
            "どの記録の控えかも読み取れないため、何も戻していません。最後に保存した人の"
            "記録を開いて、内容を確かめてください。";
    } else {
        problem +=
            "何も戻していません。次の記録は一部が古く一部が新しいままかもしれないため、"
            "開いて内容を確かめてください。" +
            listed(list.files(), report);
    }
    try {
        KeptFiles::setAside(listPath);
    } catch (const RecordError& error) {
        problem += "\nこの控えを片付けることもできませんでした。\n" + std::string(error.what());
    }
    report.problems.push_back(problem);
}

// Puts back the files of a list a run left, and removes the list. A list whose records are all
// as it keeps them (a run that put them back but could not remove its list, or one that ended
// before its first change) changes nothing: it is only removed. A list that cannot be settled
// stays in this run's hands, so that a save of one of its records in this run is never undone by
// the next start.
void putBackLeftRun(const std::string& listPath, const PersonName& nameOf, RecoveryReport& report) {
    std::optional<KeptFiles> kept;
    try {
        kept.emplace(KeptFiles::leftBy(listPath));
    } catch (const UnprovenList& list) {
        report.cutShort = true;
        setAside(listPath, list, nameOf, report);
        return;
    }
    const std::vector<std::string> changed = kept->filesNotAsKept();
    const bool alreadyBack = changed.empty();
    if (!alreadyBack) {
        report.cutShort = true;
        try {
            kept->putFilesBack();
        } catch (const RecordError& error) {
            learnNames(kept->files(), nameOf, report);
            report.problems.push_back(
                std::string(error.what()) +
                "\n次の記録は、一部が古く一部が新しいままかもしれません。これらの記録を次に"
                "開くか変えるとき、または次に起動したときに、止まった処理の前の状態に戻します。" +
                listed(kept->files(), report));
            PieceOfWork::holdUntilSettled(std::move(*kept));
            return;
        }
    }
    const std::vector<std::string> told = alreadyBack ? kept->files() : changed;
    learnNames(told, nameOf, report);
    try {
        kept->discard();
    } catch (const RecordError& error) {
        report.problems.push_back(
            std::string(error.what()) +
            (alreadyBack ? "\n次の記録は、すでに作業の前の状態です。"
                         : "\n記録はすべて止まった処理の前の状態に戻っています。") +
            "作業の控えは、これらの記録を次に開くか変えるとき、または次に起動したときに"
            "片付けます。" +
            (alreadyBack ? listed(told, report) : std::string()));
        PieceOfWork::holdUntilSettled(std::move(*kept));
        if (alreadyBack) return;  // told among the problems alone
    }
    std::vector<std::string>& toldAs = alreadyBack ? report.alreadyBackFiles : report.restoredFiles;
    toldAs.insert(toldAs.end(), told.begin(), told.end());
}

}  // namespace

bool RecoveryReport::empty() const {
    return finishedChanges == 0 && removedPreparations == 0 && restoredFiles.empty() &&
           alreadyBackFiles.empty() && removedTemporaryFiles == 0 && problems.empty();
}

RecoveryReport recoverUnfinishedWork(fs::file_time_type runStart, const PersonName& nameOf) {
    RecoveryReport report;
    if (!folderExists(dataRootFolder())) return report;
    // With no mark left (a keep list in the data root is a mark too) no work of several files
    // was cut short: of the folders of records only the temporary files of saves cut short there
    // are looked for.
    const std::vector<std::string> marks = marksLeft();
    std::vector<FoundFile> files = filesBefore(runStart, !marks.empty());
    if (marks.empty() && std::any_of(files.begin(), files.end(), [](const FoundFile& file) {
            return file.kind == WorkFileKind::List;
        }))
        files = filesBefore(runStart, true);
    std::set<std::string> stillNeeded;  // prepared files of changes that could not be finished

    for (const FoundFile& file : files) {
        if (file.kind != WorkFileKind::Plan) continue;
        try {
            if (FileSwitch::finish(file.systemPath)) ++report.finishedChanges;
        } catch (const Failure& error) {
            report.cutShort = true;
            report.problems.push_back(error.what());
            try {
                for (const std::string& path : FileSwitch::preparedNamedBy(file.systemPath))
                    stillNeeded.insert(path);
            } catch (const RecordError&) {
            }
        }
    }
    for (const FoundFile& file : files) {
        if (file.kind == WorkFileKind::List) putBackLeftRun(file.systemPath, nameOf, report);
    }
    for (const FoundFile& file : files) {
        if (stillNeeded.count(file.systemPath) || !fileExists(file.systemPath)) continue;
        if (file.kind == WorkFileKind::Prepared)
            removeFile(file.systemPath, report.removedPreparations, report);
        else if (file.kind == WorkFileKind::Temporary)
            removeFile(file.systemPath, report.removedTemporaryFiles, report);
    }
    report.cutShort = report.cutShort || report.finishedChanges > 0 ||
                      report.removedPreparations > 0 || report.removedTemporaryFiles > 0;
    // Marks stay for the next start while anything could not be put right.
    if (report.problems.empty()) {
        for (const std::string& mark : marks) {
            try {
                deleteFile(mark);
            } catch (const RecordError& error) {
                report.problems.push_back(error.naming(folderOf(mark)).what());
            }
        }
    }
    return report;
}

std::string recoveryMessage(const RecoveryReport& report) {
    std::string text =
        report.cutShort ? "前回は作業の途中でプログラムが終わっていたため、次のとおり片付けました。"
                        : "前回の作業の控えが残っていたため、次のとおり片付けました。";
    if (report.finishedChanges > 0)
        text += "\n・途中だったデータの書き換え " + std::to_string(report.finishedChanges) +
                " 件を最後まで行いました。";
    if (report.removedPreparations > 0)
        text += "\n・始まる前に止まったデータの書き換えの準備（" +
                std::to_string(report.removedPreparations) + " 個のファイル）を取り消しました。";
    if (!report.restoredFiles.empty())
        text += "\n・途中で止まった処理の前の状態に、次の記録を戻しました。" +
                listed(report.restoredFiles, report);
    if (!report.alreadyBackFiles.empty())
        text += "\n・次の記録は、すでに作業の前の状態でした。残っていた作業の控えを片付けました。" +
                listed(report.alreadyBackFiles, report);
    if (report.removedTemporaryFiles > 0)
        text += "\n・作業用の一時ファイル " + std::to_string(report.removedTemporaryFiles) +
                " 個を削除しました。";
    if (!report.problems.empty()) {
        text += "\n・次のものは片付けられませんでした。";
        for (const std::string& problem : report.problems) text += "\n" + problem;
    }
    return text;
}

}  // namespace nencho
