// Deleting a person or a whole company and copying a person to a new person code, each as one
// piece of work over every file it changes.
#include <QLabel>
#include <QListWidget>
#include <functional>

#include "common/amount.h"
#include "common/failure.h"
#include "common/keys.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/reported_piece.h"
#include "records/maintenance.h"
#include "records/ui/form12.h"
#include "records/ui/form12_controls.h"

namespace nencho {

namespace {

const QString kPersonDeletionTitle = "個人データの削除";
const QString kCompanyDeletionTitle = "会社・従業員全員の削除";
// The copy to a new person code, by the words of its button (に、個人コードを変更する).
const QString kCopyTitle = "個人コードの変更";
const PieceWords kPersonNotDeleted{QStringLiteral("個人データは削除されていません。"),
                                   QStringLiteral("元のデータのままです。"),
                                   QStringLiteral("個人データは削除しました。")};
const PieceWords kCompanyNotDeleted{
    QStringLiteral("会社・従業員全員のデータは削除されていません。"),
    QStringLiteral("元のデータのままです。"),
    QStringLiteral("会社・従業員全員のデータは削除しました。")};
const PieceWords kNotCopied{QStringLiteral("個人データはコピーされていません。"),
                            QStringLiteral("コピー先のデータは元のままです。"),
                            QStringLiteral("個人データをコピーしました。")};

void showRefusal(const std::exception& error, const QString& title) {
    showMessage(QString::fromStdString(error.what()), title, MessageIcon::Exclamation);
}

bool askDeletion(const std::string& question) {
    return dialogs().messageBox({}, QString::fromStdString(question), MessageIcon::Question,
                                MessageButtons::OkCancel) == MessageAnswer::Ok;
}

// Changes every file of the work as one piece of work: all changed, or all as before, whatever
// stops it. True when the work stands; otherwise the clerk is told once, under the title.
bool runAsOnePiece(const QString& title, const std::vector<std::string>& records,
                   const PieceWords& words, const std::function<void()>& work) {
    bool stands = false;
    runReported(title, [&] {
        const PieceEnd end = runPieceOfWork(records, words, [&] {
            work();
            return true;
        });
        // Joined counts as standing, just as Stands does. Any other end, or leaving before this
        // line, keeps stands false.
        stands = end == PieceEnd::Stands || end == PieceEnd::Joined;
    });
    return stands;
}

}  // namespace

std::optional<std::int32_t> Form12::codeIn(const QString& box, const QString& what,
                                           const QString& title) {
    const CodeBoxReading code = readCodeBox(textOf(box).toStdString(), what.toStdString());
    if (code.code) return code.code;
    showMessage(QString::fromStdString(code.refusal), title, MessageIcon::Exclamation);
    return std::nullopt;
}

void Form12::deletePerson() {
    const auto company = codeIn(form12::kCompanyCodeBox, "会社コード", kPersonDeletionTitle);
    if (!company) return;
    const auto person = codeIn(form12::kPersonCodeBox, "個人コード", kPersonDeletionTitle);
    if (!person) return;
    const std::string year = workingYear().toStdString();
    std::vector<std::string> records;
    try {
        // The question names the person of the codes typed now, read just before asking.
        if (!askDeletion(personDeletionQuestion(year, *company, *person))) {
            // Cancelling beeps but shows no message.
            dialogs().beep();
            return;
        }
        records = personDeletionRecords(year, *company, *person);
    } catch (const Failure& error) {
        return showRefusal(error, kPersonDeletionTitle);
    }
    // A deletion that stands also beeps. The person boxes and the person list are left as they
    // were.
    if (runAsOnePiece(kPersonDeletionTitle, records, kPersonNotDeleted,
                      [&] { nencho::deletePerson(year, *company, *person); }))
        dialogs().beep();
}

void Form12::deleteCompany() {
    const auto company = codeIn(form12::kCompanyCodeBox, "会社コード", kCompanyDeletionTitle);
    if (!company) return;
    const std::string year = workingYear().toStdString();
    std::vector<std::string> records;
    try {
        // Cancelling here returns with no beep, unlike the person deletion.
        if (!askDeletion(companyDeletionQuestion(year, *company))) return;
        records = companyDeletionRecords(year, *company);
    } catch (const Failure& error) {
        return showRefusal(error, kCompanyDeletionTitle);
    }
    if (runAsOnePiece(kCompanyDeletionTitle, records, kCompanyNotDeleted,
                      [&] { nencho::deleteCompany(year, *company); }))
        control<QLabel>(form12::kDeletionNotice)->show();
    // Runs whether or not the deletion stood, so the company choice is cleared and the company
    // list reread either way.
    endCompanyDeletion();
}

void Form12::endCompanyDeletion() {
    press(form12::kClearButton);
    press(form12::kCompanyListButton);
    // The person list is emptied because no company is chosen any more.
    control<QListWidget>(form12::kPersonList)->clear();
}

void Form12::copyToNewCode() {
    const auto company = codeIn(form12::kCompanyCodeBox, "会社コード", kCopyTitle);
    if (!company) return;
    const auto from = codeIn(form12::kPersonCodeBox, "個人コード", kCopyTitle);
    if (!from) return;
    const auto to = codeIn(form12::kNewPersonCodeBox, "新しい個人コード", kCopyTitle);
    if (!to) return;
    // Bundles the year, the company and both person codes, so the check, the record list and the
    // copy all use the same values.
    const PersonCopy copy{workingYear().toStdString(), *company, *from, *to};
    std::vector<std::string> records;
    try {
        // When checkPersonCopy returns true, the clerk is asked before going on, and Cancel
        // returns silently. A Failure thrown by the check is shown as a refusal.
        if (checkPersonCopy(copy) &&
            dialogs().messageBox({}, "書き換えますか", MessageIcon::Question,
                                 MessageButtons::OkCancel) != MessageAnswer::Ok)
            return;
        records = personCopyRecords(copy);
    } catch (const Failure& error) {
        return showRefusal(error, kCopyTitle);
    }
    // A copy that stands beeps. The boxes and lists keep what they showed.
    if (runAsOnePiece(kCopyTitle, records, kNotCopied, [&] { copyPerson(copy); })) dialogs().beep();
}

}  // namespace nencho
