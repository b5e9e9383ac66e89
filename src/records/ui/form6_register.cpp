// Registration of the person on the screen, the notes store and load, and the search for the
// first free person code.
#include <QRadioButton>
#include <algorithm>
#include <limits>

#include "common/amount.h"
#include "common/keys.h"
#include "common/paths.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/reported_piece.h"
#include "platform/ui/text_refusal.h"
#include "platform/ui/texts.h"
#include "records/maintenance.h"
#include "records/notes_file.h"
#include "records/person_search.h"
#include "records/ui/form6.h"
#include "records/ui/form6_controls.h"
#include "yearend/spouse_housing_file.h"
#include "yearend/year_end_feed.h"

namespace nencho {

namespace {

const QString kNoCompanyTitle =
    "登録された会社を選択してください。または会社登録を先に実行してください。";
const QString kRegistrationTitle = "個人登録";
const QString kNotesTitle = "特記事項登録";
const PieceWords kNotRegistered{.notDone = QStringLiteral("個人は登録していません。"),
                                .done = QStringLiteral("個人は登録しました。")};

// The person key of two boxes' codes, with room for its year file numbers.
std::optional<std::int32_t> keyWithYearFiles(std::int32_t company, std::int32_t person) {
    const auto key = personKey(company, person);
    if (!key || !yearFileNumber(*key, YearFileKind::SpouseHousing)) return std::nullopt;
    return key;
}

// The person record a rewrite replaces; one that cannot be read held no status that counted.
PersonEntry formerPerson(std::int32_t personKey) {
    try {
        return PersonFile::load(personKey);
    } catch (const RecordError&) {
        return PersonEntry{};
    }
}

}  // namespace

// A typed number that is no number is refused under the registration's title, before anything
// is written; a refused person code takes the keys back to its box.
void Form6::registerPerson() {
    try {
        registerTypedPerson();
    } catch (const TypedValueRefused& refusal) {
        showMessage(qs(refusal.what()), kRegistrationTitle, MessageIcon::Exclamation);
    }
}

void Form6::registerTypedPerson() {
    // A code box empty, holding what is no number as typed ("4番", "7.5") or a code that is not
    // one of the company's own is refused: nothing is written, and what the clerk typed stays.
    const CodeBoxReading code =
        readCodeBox(stdText(textOf(form6::kPersonCodeBox)), kPersonCodeName);
    if (!code.code || !isOwnPersonCode(*code.code)) {
        showMessage(
            code.code ? "個人コードは 1 から 99 までの番号で入力してください。" : qs(code.refusal),
            kRegistrationTitle, MessageIcon::Exclamation);
        enterPersonCode();
        return;
    }
    const std::int32_t person = *code.code;
    const auto company = carriedCode(stdText(textOf(form6::kCompanyBox)));
    const auto key = company ? keyWithYearFiles(*company, person) : std::nullopt;
    if (!key) {
        showMessage(company ? qs(companyCodeTooLarge()) : "会社を選んでから個人登録してください",
                    kNoCompanyTitle, MessageIcon::Exclamation);
        return;
    }
    // The person record and the notes are stored together or not at all: every text is checked
    // before anything is written.
    std::vector<BoxText> texts;
    for (const form6::NamedBox& box : form6::kStoredTextBoxes)
        texts.push_back({box.caption, stdText(textOf(box.control))});
    if (const auto refusal = textRefusal(texts, "個人は登録していません。")) {
        showMessage(*refusal, kRegistrationTitle, MessageIcon::Exclamation);
        return;
    }
    takeEntryFromBoxes();  // refuses a birth box that holds no date before anything changes
    entry_.personCode = person;
    entry_.companyCode = *company;
    entry_.personKey = *key;
    int leftovers = 0;
    try {
        const std::string year = stdText(workingYear());
        ensureDataTree(year);
        // A new person takes over nothing that another left at his code.
        if (!year.empty()) leftovers = removeLeftoversBeforeRegistration(year, *company, person);
        PersonFile::createNew(entry_);
    } catch (const RecordError& error) {
        if (error.kind() == FileErrorKind::FileAlreadyExists)
            rewriteExistingPerson(error.what());
        else
            showMessage(qs(error.what()), kRegistrationTitle, MessageIcon::Critical);
        return;
    } catch (const Failure& error) {
        showMessage(qs(error.what()), kRegistrationTitle, MessageIcon::Exclamation);
        return;
    }
    if (leftovers > 0)
        showMessage(QString("個人コード %1 に残っていた以前の個人のデータ（ファイル %2 個）を"
                            "削除してから登録しました。")
                        .arg(person)
                        .arg(leftovers),
                    kRegistrationTitle, MessageIcon::Information);
    finishNewPerson();
}

// The birth date is the era's year, month and day as typed; an empty box is 0, as a stored
// date that was never given shows and is kept.
void Form6::takeEntryFromBoxes() {
    const std::int32_t birthYear = typedNumberOf(form6::kBirthYearBox, "生年月日の年", {0, 99});
    const std::int32_t birthMonth = typedNumberOf(form6::kBirthMonthBox, "生年月日の月", {0, 12});
    const std::int32_t birthDay = typedNumberOf(form6::kBirthDayBox, "生年月日の日", {0, 31});
    entry_.reading = stdText(textOf(form6::kReadingBox));
    entry_.name = stdText(textOf(form6::kNameBox));
    entry_.upperAddress = stdText(textOf(form6::kAddressUpperBox));
    entry_.lowerAddress = stdText(textOf(form6::kAddressLowerBox));
    entry_.position = stdText(textOf(form6::kPositionBox));
    entry_.birthYear = birthYear;
    entry_.birthMonth = birthMonth;
    entry_.birthDay = birthDay;
    if (control<QRadioButton>(form6::kShowaOption)->isChecked()) entry_.birthEra = "昭和";
    entry_.status(PersonStatus::ChangeYear) = stdText(textOf(form6::kEraYearBox));
    entry_.status(PersonStatus::ChangeMonth) = stdText(textOf(form6::kChangeMonthBox));
    entry_.status(PersonStatus::ChangeDay) = stdText(textOf(form6::kChangeDayBox));
}

// A new person has no records of the working year (those left at the code were removed before
// the record was created), so nothing of the year is computed again; a screen showing the code
// takes up the person's empty records when the registration ends, dropping what was typed there
// (the person's record was created).
void Form6::finishNewPerson() {
    select(form6::kNoPositionOption);
    select(form6::kNoOwnConditionOption);
    select(form6::kNoChangeOption);
    press(form6::kNotesStoreButton);
    press(form6::kClearButton);
    dialogs().beep();
    press(form6::kLastNumberButton);
    enterPersonCode();
}

void Form6::rewriteExistingPerson(const std::string& existsDescription) {
    showMessage(qs(existsDescription), "同じコード名があります", MessageIcon::Exclamation);
    if (dialogs().messageBox({}, "書き換えますか", MessageIcon::Question,
                             MessageButtons::OkCancel) == MessageAnswer::Cancel)
        return;
    if (!overwritePerson()) return;
    select(form6::kNoOwnConditionOption);
    select(form6::kNoChangeOption);
    press(form6::kNotesStoreButton);
    press(form6::kClearButton);
    press(form6::kLastNumberSearchButton);
    setTextOf(form6::kPersonCodeBox,
              qs(decimal(std::int64_t{entry_.personKey} - std::int64_t{entry_.companyCode} * 100)));
    dialogs().beep();
    press(form6::kPartialClearButton);
    enterPersonCode();
}

// The person record rewritten and the person's dependants record of the working year computed
// again with its statuses, as one piece of work: the year-end, the printouts and the sheet count
// a status set here at once, however the clerk goes on. False, the clerk told why, when the
// piece did not stand.
bool Form6::overwritePerson() {
    const std::string year = stdText(workingYear());
    std::vector<std::string> records{PersonFile::path(entry_.personKey)};
    const auto dependants = year.empty()
                                ? std::nullopt
                                : yearFilePath(year, entry_.personKey, YearFileKind::Dependants);
    if (dependants) records.push_back(*dependants);
    bool stands = false;
    runReported(kRegistrationTitle, [&] {
        const PieceEnd end = runPieceOfWork(records, kNotRegistered, [&] {
            // A status the record held and the clerk took off stops counting too.
            const PersonEntry former = formerPerson(entry_.personKey);
            PersonFile::overwrite(entry_);
            if (dependants)
                for (const std::string& left :
                     refreshDependantsRecord(year, entry_.personKey, former))
                    reportFailure(qs(left));
            return true;
        });
        stands = end == PieceEnd::Stands || end == PieceEnd::Joined;
    });
    return stands;
}

void Form6::storeNotes() {
    const CodeBoxReading person =
        readCodeBox(stdText(textOf(form6::kPersonCodeBox)), kPersonCodeName);
    const auto company = carriedCode(stdText(textOf(form6::kCompanyBox)));
    const auto key =
        person.code && company ? keyWithYearFiles(*company, *person.code) : std::nullopt;
    if (!key) {
        showMessage(!company ? "会社を選んでから特記事項を登録してください"
                    : !person.code ? qs(person.refusal)
                                   : qs(companyCodeTooLarge()),
                    kNotesTitle, MessageIcon::Exclamation);
        return;
    }
    const std::string year = stdText(workingYear());
    // A notes record that cannot be read is not written over as if it were empty.
    try {
        (void)NotesFile::load(year, *key);
    } catch (const RecordError& error) {
        if (!error.isMissingFile()) {
            showMessage(
                "個人は登録しましたが、特記事項の記録を読めないため、書き換えていません。\n" +
                    qs(error.what()) + "\n" + kMendUnreadableRecord,
                kNotesTitle, MessageIcon::Exclamation);
            return;
        }
    }
    try {
        NotesFile::save(
            year, *key,
            {stdText(textOf(form6::kNotesLine1Box)), stdText(textOf(form6::kNotesLine2Box))});
        SpouseHousingFile::saveZerosIfMissing(year, *key);
    } catch (const RecordError& error) {
        // Pressed only by a registration, once the person record is written.
        showMessage("個人は登録しましたが、特記事項を保存できませんでした。\n" + qs(error.what()),
                    kNotesTitle, MessageIcon::Exclamation);
    }
}

// A person without notes in the year keeps the boxes as they are; the load empties them first.
void Form6::loadNotes() {
    const auto key =
        typedPersonKey(stdText(textOf(form6::kCompanyBox)), stdText(textOf(form6::kPersonCodeBox)));
    if (!key) return;
    try {
        const NotesLines lines = NotesFile::load(stdText(workingYear()), *key);
        setTextOf(form6::kNotesLine1Box, qs(lines.first));
        setTextOf(form6::kNotesLine2Box, qs(lines.second));
    } catch (const RecordError& error) {
        if (!error.isMissingFile())
            reportFailure("特記事項の記録を読めません。\n" + qs(error.what()));
    }
}

void Form6::searchLastNumber() {
    const auto company = carriedCode(stdText(textOf(form6::kCompanyBox)));
    const LastNumberResult result = lastNumberSearch(company);
    entry_.personCode = static_cast<std::int32_t>(
        std::min<std::int64_t>(result.personCode, std::numeric_limits<std::int32_t>::max()));
    if (company) entry_.companyCode = *company;
    if (result.personKey) entry_.personKey = *result.personKey;
    if (result.lastStoredCode)
        setTextOf(form6::kLastStoredCodeBox, qs(decimal(*result.lastStoredCode)));
}

void Form6::showLastNumber() {
    press(form6::kLastNumberSearchButton);
    setTextOf(form6::kPersonCodeBox, qs(decimal(entry_.personCode)));
}

}  // namespace nencho
