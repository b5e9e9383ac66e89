#include "app/ui/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "app/ui/form1_controls.h"
#include "app/ui/screen_catalog.h"
#include "app/ui/startup_steps.h"
#include "common/failure.h"
#include "common/paths.h"
#include "platform/drive_map.h"
#include "platform/file_system.h"
#include "platform/piece_of_work.h"
#include "platform/record_error.h"
#include "platform/recovery.h"
#include "platform/run_lock.h"
#include "platform/ui/action_guard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt_printer_page.h"
#include "platform/ui/screens.h"
#include "platform/volumes.h"
#include "printing/ui/page_image_renderer.h"
#include "records/person_file.h"
#include "yearend/adjustment_replay.h"

namespace nencho {

std::filesystem::path defaultDriveC() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (dataHome && *dataHome) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "nencho" / "c";
}

void setUpFonts(QApplication& app) {
    // The printed forms name the face "MS 明朝"; IPAMincho has the same metrics.
    installPrintFontSubstitutions();
    QFont font("IPAPGothic");
    font.setPointSize(10);
    app.setFont(font);
}

namespace {

const char* const kRecoveryTitle = "前回の作業の片付け";

void setUpTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

}  // namespace

void recoverAtStart(std::filesystem::file_time_type runStart) {
    // Whatever goes wrong on the way is told under the clean-up's title and ends it there; the
    // start goes on to open its window.
    runGuarded(kRecoveryTitle, [runStart] {
        const RecoveryReport report = recoverUnfinishedWork(runStart, PersonFile::nameOrEmpty);
        if (report.empty()) return;
        showMessage(QString::fromStdString(recoveryMessage(report)), kRecoveryTitle,
                    report.problems.empty() ? MessageIcon::Information : MessageIcon::Exclamation);
    });
}

bool startProgram(QApplication& app) {
    const auto runStart = std::filesystem::file_time_type::clock::now();
    setUpFonts(app);
    setUpTranslations(app);
    const std::filesystem::path driveC = defaultDriveC();
    DriveMap::instance().setDrive('c', driveC);
    const std::filesystem::path dataRoot = requireHostPath(dataRootFolder());
    try {
        // The data root is made now, as the main menu's start-up would make it, so that it is
        // held from the start.
        createHostFolders(dataRoot);
    } catch (const RecordError&) {
        // The main menu's start-up reports the data folders it cannot make.
    }
    // Two copies on one data folder would each save over what the other saved, also when two
    // data homes reach one data root through a link.
    if (holdDataFolder(driveC, dataRoot) == DataFolderHold::AnotherCopyRuns) {
        showMessage(kAlreadyRunning, "給与システム", MessageIcon::Information);
        return false;
    }
    registerFormPageImages();
    setVolumeRoots(standardVolumeRoots(currentUserName()));
    registerScreens();
    // A record the run cannot put back yet is told by its person, wherever it is read.
    PieceOfWork::setPersonNames(PersonFile::nameOrEmpty);
    // The work that changes what a stored year-end result reads makes it again inside it.
    remakeStoredResultsInEveryPiece();
    recoverAtStart(runStart);
    app.setQuitOnLastWindowClosed(false);
    // A failure of the main window's start-up sequence is shown; the window opens all the same,
    // so that the program can still be used and ended.
    runGuarded("給与システム", [] { screens::touch(form1::kForm); });
    screens::show(form1::kForm);
    return true;
}

int runProgram(QApplication& app) {
    if (!startProgram(app)) return 0;
    scheduleStartupSteps();
    const int status = app.exec();
    // The screens are Qt widgets: they must go while the application object lives.
    ScreenRegistry::instance().unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    releaseDataFolder();
    return status;
}

}  // namespace nencho
