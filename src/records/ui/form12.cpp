/*
 * Builds the data screen's company and person choosers and handles choosing and loading. Picking a
 * list row writes its code into the code box and presses the matching load button, so clicks and
 * typed codes go through the same load. loadCompany puts the name in the company name box and in
 * the backup and restore name boxes, and fillPersonList reads the persons of whatever company code
 * the box holds. nextPerson steps the person code by one and shows a name only for the company's
 * own codes.
 */
#include "records/ui/form12.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "common/amount.h"
#include "common/code_list.h"
#include "common/keys.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "records/company_file.h"
#include "records/list_entries.h"
#include "records/maintenance.h"
#include "records/person_file.h"
#include "records/ui/form12_controls.h"

namespace nencho {

namespace {

const QString kFullWidthSpace = QStringLiteral("\u3000");

// The code typed in a code box, read as on every screen; none for anything else.
std::optional<std::int32_t> typedCode(const QString& text, std::string_view box) {
    return readCodeBox(text.toStdString(), box).code;
}

}  // namespace

Form12::Form12() : WorkScreen(form12::kForm, form12::kYearBox) {
    setWindowTitle("データ");
    setDesignSize(9990, 7500);
    // Saved before any control is built, so normalPalette_ holds the screen's starting colours.
    normalPalette_ = palette();
    buildCompanyControls();
    buildPersonControls();
    buildBackupControls();
    // Pressed by nothing: kept so the screen has every button it is known by.
    addHiddenButton("Command11", "登録先のファイル名");
    addHiddenButton("Command13", "ファイル閉鎖");
}

void Form12::buildCompanyControls() {
    addList(form12::kCompanyList, 120, 120, 3615, 4785);
    onChoice(form12::kCompanyList, [this](int row) { chooseCompany(row); });
    captionButton(
        addButton("Command9", "会社コード", 3960, 120, 1215, 375, [this] { clearCompanyCode(); }));
    addText(form12::kCompanyCodeBox, 5160, 120, 615, 375)->setText(kFullWidthSpace);
    showsUpTo(controlWidget(form12::kCompanyCodeBox), QString::number(kLastCompanyCode));
    addButton(form12::kCompanyLoadButton, "会社呼出", 5760, 120, 1335, 375,
              [this] { loadCompany(); });
    addButton(form12::kClearButton, "クリア", 7080, 120, 1215, 375,
              [this] { clearCompanyChoice(); });
    addLabel("Label1", "法人名", 4440, 600, 735, 255);
    addText(form12::kCompanyNameBox, 5160, 480, 4695, 375)->setText(" ");
    showsUpTo(controlWidget(form12::kCompanyNameBox), fullWidthText(kCompanyNameLength));
    addButton("Command5", "会社・従業員全員の削除", 5160, 960, 3135, 375,
              [this] { deleteCompany(); });
    // This red notice is shown only after a company deletion that stands. Choosing a company or
    // pressing the 会社コード caption hides it again.
    QLabel* notice = addLabel(form12::kDeletionNotice, "会社・従業員全員の削除が完了しました", 4200,
                              1560, 4095, 255);
    notice->setStyleSheet("color: red;");
    notice->hide();
    // A hidden button, so that endCompanyDeletion can refill the company list by pressing it.
    addHiddenButton(form12::kCompanyListButton, "表示", [this] { fillCompanyList(); });
}

void Form12::buildPersonControls() {
    addList(form12::kPersonList, 120, 5280, 3615, 1860);
    onChoice(form12::kPersonList, [this](int row) { choosePerson(row); });
    captionButton(
        addButton("Command2", "個人コード", 3960, 5280, 1215, 375, [this] { clearPersonCode(); }));
    addText(form12::kPersonCodeBox, 5160, 5280, 615, 375)->setText(kFullWidthSpace);
    showsUpTo(controlWidget(form12::kPersonCodeBox), QString::number(kLastPersonCode));
    addButton(form12::kPersonLoadButton, "個人呼出", 5760, 5280, 1335, 375,
              [this] { loadPerson(); });
    addButton("Command3", "NEXT", 7080, 5280, 855, 375, [this] { nextPerson(); });
    addLabel("Label2", "個人名", 4440, 5760, 735, 255);
    addText(form12::kPersonNameBox, 5160, 5640, 4695, 375)->setText(" ");
    showsUpTo(controlWidget(form12::kPersonNameBox), fullWidthText(kNameLength));
    addButton("Command1", "個人データの削除", 5160, 6120, 3135, 375, [this] { deletePerson(); });
    // The target code for the copy to a new person code. Choosing a person empties it.
    addText(form12::kNewPersonCodeBox, 5160, 6600, 615, 375)->setText(kFullWidthSpace);
    showsUpTo(controlWidget(form12::kNewPersonCodeBox), QString::number(kLastPersonCode));
    addButton("Command10", "に、個人コードを変更する", 5760, 6600, 2895, 375,
              [this] { copyToNewCode(); });
}

void Form12::formLoad() {
    press(form12::kYearButton);
}

void Form12::fillCompanyList() {
    auto* list = control<QListWidget>(form12::kCompanyList);
    list->clear();
    // A code whose entry cannot be read is left out rather than shown blank, so the list can be
    // shorter than storedCompanyCodes.
    for (std::int64_t code : storedCompanyCodes()) {
        if (const auto entry = readCompanyListEntry(code))
            list->addItem(QString::fromStdString(codeListItem(entry->code, entry->name)));
    }
}

void Form12::chooseCompany(int row) {
    auto* list = control<QListWidget>(form12::kCompanyList);
    // A negative row, or a row with no item, is ignored.
    if (row < 0 || !list->item(row)) return;
    control<QLabel>(form12::kDeletionNotice)->hide();
    // The old person is cleared before the new company loads, so no person of another company
    // stays on screen.
    setTextOf(form12::kPersonCodeBox, "");
    setTextOf(form12::kPersonNameBox, "");
    const std::int64_t code = codeFromListItem(list->item(row)->text().toStdString());
    setTextOf(form12::kCompanyCodeBox, QString::fromStdString(formatAmount(code)));
    // The load runs before fillPersonList, which reads the code box just set. If the load finds no
    // company, it empties the code box, and the person list comes out empty.
    press(form12::kCompanyLoadButton);
    fillPersonList();
}

void Form12::loadCompany() {
    // A code that does not read and a code with no readable entry are treated alike.
    const auto code = typedCode(textOf(form12::kCompanyCodeBox), kCompanyCodeName);
    const auto entry = code ? readCompanyListEntry(*code) : std::nullopt;
    if (!entry) {
        // No company: no name stays beside a code, a backup or a restore.
        for (const char* box : {form12::kCompanyCodeBox, form12::kCompanyNameBox,
                                form12::kPersonNameBox, form12::kPersonCodeBox,
                                form12::kRestoreCompanyNameBox, form12::kBackupCompanyNameBox})
            setTextOf(box, "");
        return;
    }
    const QString name = QString::fromStdString(entry->name);
    for (const char* box :
         {form12::kCompanyNameBox, form12::kBackupCompanyNameBox, form12::kRestoreCompanyNameBox})
        setTextOf(box, name);
}

void Form12::fillPersonList() {
    auto* list = control<QListWidget>(form12::kPersonList);
    list->clear();
    const auto company = typedCode(textOf(form12::kCompanyCodeBox), kCompanyCodeName);
    // With no readable company code, the person list stays empty.
    if (!company) return;
    for (std::int64_t code : storedPersonCodes(*company)) {
        if (const auto entry = readPersonListEntry(*company, code))
            list->addItem(QString::fromStdString(codeListItem(entry->code, entry->name)));
    }
}

void Form12::choosePerson(int row) {
    auto* list = control<QListWidget>(form12::kPersonList);
    if (row < 0 || !list->item(row)) return;
    // The new-code box is emptied so that a target typed for the last person is not reused for
    // this one.
    setTextOf(form12::kNewPersonCodeBox, "");
    const std::int64_t code = codeFromListItem(list->item(row)->text().toStdString());
    setTextOf(form12::kPersonCodeBox, QString::fromStdString(formatAmount(code)));
    press(form12::kPersonLoadButton);
}

void Form12::loadPerson() {
    // A load starts from empty: a failed one shows no earlier person's name.
    setTextOf(form12::kPersonNameBox, "");
    auto refuse = [](const std::string& description) {
        dialogs().messageBox(QString::fromStdString(description), "個人呼び出し",
                             MessageIcon::Exclamation, MessageButtons::Ok);
    };
    // The company code is checked first. Each refusal shows readCodeBox's own reason and stops.
    const CodeBoxReading company =
        readCodeBox(textOf(form12::kCompanyCodeBox).toStdString(), kCompanyCodeName);
    if (!company.code) return refuse(company.refusal);
    const CodeBoxReading person =
        readCodeBox(textOf(form12::kPersonCodeBox).toStdString(), kPersonCodeName);
    if (!person.code) return refuse(person.refusal);
    try {
        const PersonEntry record =
            PersonFile::loadFile(ownPersonFilePath(*company.code, *person.code));
        setTextOf(form12::kPersonNameBox, QString::fromStdString(record.name));
    } catch (const RecordError& error) {
        // A missing file is reported as an unregistered person code. Any other error shows its own
        // text.
        refuse(error.isMissingFile() ? unregisteredPerson(*person.code) : error.what());
    } catch (const Failure& error) {
        refuse(error.what());
    }
}

void Form12::nextPerson() {
    const auto person = typedCode(textOf(form12::kPersonCodeBox), kPersonCodeName);
    if (!person) return;
    // The code is widened to 64 bits before adding one, so the step cannot overflow the 32-bit
    // code.
    const std::int64_t next = std::int64_t{*person} + 1;
    // The box shows the next code even when no such person exists, and the name box is then
    // emptied.
    setTextOf(form12::kPersonCodeBox, QString::fromStdString(decimal(next)));
    // Only the company's own codes are read: code 100 and on belong to the next company.
    const auto company = typedCode(textOf(form12::kCompanyCodeBox), kCompanyCodeName);
    const auto entry =
        company && isOwnPersonCode(next) ? readPersonListEntry(*company, next) : std::nullopt;
    setTextOf(form12::kPersonNameBox, entry ? QString::fromStdString(entry->name) : QString());
}

void Form12::clearPersonCode() {
    setTextOf(form12::kPersonCodeBox, "");
    setTextOf(form12::kPersonNameBox, "");
}

// Unlike clearCompanyCode, this also drops the list selection, but it leaves the deletion notice
// shown. endCompanyDeletion presses this button, so the notice stays up after a deletion.
void Form12::clearCompanyChoice() {
    auto* list = control<QListWidget>(form12::kCompanyList);
    list->setCurrentRow(-1);
    list->clearSelection();
    setTextOf(form12::kCompanyCodeBox, "");
    setTextOf(form12::kCompanyNameBox, "");
}

void Form12::clearCompanyCode() {
    setTextOf(form12::kCompanyCodeBox, "");
    setTextOf(form12::kCompanyNameBox, "");
    control<QLabel>(form12::kDeletionNotice)->hide();
}

}  // namespace nencho
