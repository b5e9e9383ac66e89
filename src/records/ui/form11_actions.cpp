// The company screen's actions: clear, load, DATA, prefill and registration.
#include "common/amount.h"
#include "common/keys.h"
#include "common/paths.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_refusal.h"
#include "records/ui/form11.h"
#include "records/ui/form11_controls.h"

namespace nencho {

namespace {

const char* const kRegistrationTitle = "会社登録";
const char* const kLoadTitle = "会社呼出";
const char* const kPrefillTitle = "法人税ファイルより呼出";
const char* const kNoCompanyTitle =
    "登録された会社を選択してください。または会社登録を先に実行してください。";

// The texts the older layout shares with the CompanyFile, and their boxes.
struct TextBox {
    const char* box;
    std::string LegacyCompanyLayout::*field;
};
// showValues and takeBoxesIntoRecord both walk this table through member pointers, so a text added
// here is shown and stored alike. The representative's name is not in it and is handled separately
// on each side.
const TextBox kTextBoxes[] = {
    {form11::kReadingBox, &LegacyCompanyLayout::reading},
    {form11::kNameBox, &LegacyCompanyLayout::name},
    {form11::kTaxPlaceBox, &LegacyCompanyLayout::taxPlace},
    {form11::kRepresentativeReadingBox, &LegacyCompanyLayout::representativeReading},
    {form11::kRepresentativeAddressBox, &LegacyCompanyLayout::representativeAddress},
    {form11::kBusinessTypeBox, &LegacyCompanyLayout::businessType},
    {form11::kTaxOfficeBox, &LegacyCompanyLayout::taxOffice},
    {form11::kPhoneBox, &LegacyCompanyLayout::phone},
};

// The nine texts registration stores, by the labels the clerk knows their boxes by.
struct NamedBox {
    const char* box;
    const char* caption;
};
// Unlike kTextBoxes, this table includes the representative's name. Each box is paired with its
// caption for textRefusal.
const NamedBox kStoredTextBoxes[] = {
    {form11::kReadingBox, "フリガナ"},
    {form11::kNameBox, "法人名"},
    {form11::kTaxPlaceBox, "納税地"},
    {form11::kRepresentativeReadingBox, "代表者フリガナ"},
    {form11::kRepresentativeNameBox, "代表者氏名"},
    {form11::kRepresentativeAddressBox, "代表者住所"},
    {form11::kBusinessTypeBox, "事業種目"},
    {form11::kTaxOfficeBox, "税務署名"},
    {form11::kPhoneBox, "電話番号"},
};

// The three boxes of one date and the member of the older layout they map to. showValues loops
// over the three sets of them.
struct DateBoxes {
    const char* year;
    const char* month;
    const char* day;
    CompanyDate LegacyCompanyLayout::*field;
};
const DateBoxes kStartBoxes{form11::kStartYearBox, form11::kStartMonthBox, form11::kStartDayBox,
                            &LegacyCompanyLayout::businessYearStart};
const DateBoxes kEndBoxes{form11::kEndYearBox, form11::kEndMonthBox, form11::kEndDayBox,
                          &LegacyCompanyLayout::businessYearEnd};
const DateBoxes kSettlementBoxes{form11::kSettlementYearBox, form11::kSettlementMonthBox,
                                 form11::kSettlementDayBox, &LegacyCompanyLayout::settlement};

// What the clear empties: every value box but the start day, which keeps its last value.
const char* const kClearedBoxes[] = {form11::kCompanyCodeBox,
                                     form11::kCapitalBox,
                                     form11::kReadingBox,
                                     form11::kNameBox,
                                     form11::kTaxPlaceBox,
                                     form11::kRepresentativeReadingBox,
                                     form11::kRepresentativeNameBox,
                                     form11::kRepresentativeAddressBox,
                                     form11::kBusinessTypeBox,
                                     form11::kTaxOfficeBox,
                                     form11::kPhoneBox,
                                     form11::kStartYearBox,
                                     form11::kStartMonthBox,
                                     form11::kEndYearBox,
                                     form11::kEndMonthBox,
                                     form11::kEndDayBox,
                                     form11::kSettlementYearBox,
                                     form11::kSettlementMonthBox,
                                     form11::kSettlementDayBox};

QString digits(std::int64_t value) {
    return QString::fromStdString(decimal(value));
}

// The code in a box, read as typed as on every screen that reads a code.
std::int32_t codeIn(const QString& text) {
    // requireCode throws when the text is no usable code, and callers catch the throw as a
    // RecordError.
    return requireCode(text.toStdString(), kCompanyCodeName);
}

void showFailure(const std::string& description, const char* title) {
    showMessage(QString::fromStdString(description), title, MessageIcon::Exclamation);
}

}  // namespace

void Form11::clearFields() {
    // Leaves the menu-company box and the start day as they are.
    for (const char* box : kClearedBoxes) setTextOf(box, {});
}

// Fills the code, the capital through capitalBoxText, the eight texts of kTextBoxes and the three
// dates. It does not touch the representative's name box.
void Form11::showValues(const LegacyCompanyLayout& values) {
    setTextOf(form11::kCompanyCodeBox, digits(values.code));
    setTextOf(form11::kCapitalBox, QString::fromStdString(capitalBoxText(values.capital)));
    for (const TextBox& text : kTextBoxes)
        setTextOf(text.box, QString::fromStdString(values.*text.field));
    for (const DateBoxes& boxes : {kStartBoxes, kEndBoxes, kSettlementBoxes}) {
        const CompanyDate& date = values.*boxes.field;
        setTextOf(boxes.year, digits(date.year));
        setTextOf(boxes.month, digits(date.month));
        setTextOf(boxes.day, digits(date.day));
    }
}

// A failed load empties the fields as the clear does and says why.
void Form11::loadCompany() {
    // Declared outside the try so the catch can name the code in the unregistered-company message.
    // It stays 0 if codeIn itself threw.
    std::int32_t code = 0;
    try {
        code = codeIn(textOf(form11::kCompanyCodeBox));
        // A throwing loadCompanyFile leaves record_ as it was. After a successful load, record_ is
        // the loaded company, and later registrations start from it.
        record_ = loadCompanyFile(code);
        showValues(record_);
        // showValues skips the representative's name, so that box is set from the record
        // afterwards.
        setTextOf(form11::kRepresentativeNameBox,
                  QString::fromStdString(record_.representativeName));
    } catch (const RecordError& error) {
        clearFields();
        showFailure(error.isMissingFile() ? unregisteredCompany(code) : error.what(), kLoadTitle);
    }
}

void Form11::loadMenuCompany() {
    std::int32_t code = 0;
    try {
        code = codeIn(textOf(form11::kMenuCompanyBox));
    } catch (const RecordError& error) {
        // A refused menu code changes no box and presses nothing.
        showFailure(error.what(), kNoCompanyTitle);
        return;
    }
    // Sets the code in record_ and in the code box, then presses 会社呼出, so the load and its failure
    // handling are exactly those of loadCompany.
    record_.code = code;
    setTextOf(form11::kCompanyCodeBox, digits(code));
    press(form11::kLoadButton);
}

// The prefill fills the boxes only once the whole file has been read, so a failure changes
// nothing but the code box. The representative's name, which that file lacks, stays.
void Form11::prefillFromCorporateTax() {
    std::int32_t code = 0;
    try {
        code = codeIn(textOf(form11::kCompanyCodeBox));
        showValues(loadLegacyCompanyFile(code));
    } catch (const RecordError& error) {
        setTextOf(form11::kCompanyCodeBox, {});
        // The file the clerk would look for, on the corporate-tax program's side.
        showFailure(error.isMissingFile()
                        ? "法人税のデータに会社コード " + decimal(code) + " の会社はありません\n" +
                              corporateTaxCompanyFilePath(code)
                        : error.what(),
                    kPrefillTitle);
    }
}

// Fills the start year and month, then presses 事業年度 so that takeBusinessYear derives the end date
// from them. The start day keeps whatever its box holds, 1 by default.
void Form11::setIndividualValues() {
    setTextOf(kStartBoxes.year, "13");
    setTextOf(kStartBoxes.month, "1");
    press(form11::kBusinessYearButton);
    setTextOf(form11::kCapitalBox, "0");
    setTextOf(kSettlementBoxes.year, "0");
    setTextOf(kSettlementBoxes.month, "0");
    setTextOf(kSettlementBoxes.day, "0");
}

// The business year runs from the start boxes to 31 December of the same year.
void Form11::takeBusinessYear() {
    // Empty or non-numeric boxes read as 0. Only record_ and the end boxes change, and the start
    // boxes stay as typed. For example, start year 5 and month 4 give an end of 5, 12, 31.
    record_.businessYearStart = {readAmountOrZero(textOf(kStartBoxes.year).toStdString()),
                                 readAmountOrZero(textOf(kStartBoxes.month).toStdString()),
                                 readAmountOrZero(textOf(kStartBoxes.day).toStdString())};
    record_.businessYearEnd = {record_.businessYearStart.year, 12, 31};
    setTextOf(kEndBoxes.year, digits(record_.businessYearEnd.year));
    setTextOf(kEndBoxes.month, digits(record_.businessYearEnd.month));
    setTextOf(kEndBoxes.day, digits(record_.businessYearEnd.day));
}

// Reads capital, the eight texts, the representative's name and the settlement date into record_.
// The business-year dates are not read here, because takeBusinessYear has already put them into
// record_.
void Form11::takeBoxesIntoRecord(std::int32_t code) {
    auto number = [this](const char* box) { return readAmountOrZero(textOf(box).toStdString()); };
    record_.code = code;
    record_.capital = number(form11::kCapitalBox);
    for (const TextBox& text : kTextBoxes) record_.*text.field = textOf(text.box).toStdString();
    record_.representativeName = textOf(form11::kRepresentativeNameBox).toStdString();
    record_.settlement = {number(kSettlementBoxes.year), number(kSettlementBoxes.month),
                          number(kSettlementBoxes.day)};
}

// Shows two dialogs in a row: a warning naming the existing file, then an Ok or Cancel question.
// Only Ok returns true.
bool Form11::confirmOverwrite(const std::string& path) {
    dialogs().messageBox(QString::fromStdString(describe(FileErrorKind::FileAlreadyExists, path)),
                         "同じコード名があります", MessageIcon::Exclamation, MessageButtons::Ok);
    return dialogs().messageBox({}, "書き換えますか", MessageIcon::Question,
                                MessageButtons::OkCancel) == MessageAnswer::Ok;
}

// Registration stores the company as an individual's: capital 0, business year Heisei 13
// from January to 31 December, no settlement date. It ends silently when it succeeds.
void Form11::registerCompany() {
    const std::string typed = textOf(form11::kCompanyCodeBox).toStdString();
    // registrationCode gives none for any text it refuses. readCodeBox is then used only to choose
    // the message: a code that reads but is out of range gets the 1-to-999 message, and anything
    // else gets the box's own refusal.
    const std::optional<std::int32_t> code = registrationCode(typed);
    if (!code) {
        const CodeBoxReading reading = readCodeBox(typed, kCompanyCodeName);
        showFailure(
            reading.code ? "会社コードは 1 から 999 までの数を入力してください。" : reading.refusal,
            kRegistrationTitle);
        enterCompanyCode();
        return;
    }
    // Every text is checked before anything is set, made or written.
    std::vector<BoxText> texts;
    for (const NamedBox& named : kStoredTextBoxes)
        texts.push_back({named.caption, textOf(named.box).toStdString()});
    // A refusal shows its message and returns without moving the focus and without writing
    // anything.
    if (const auto refusal = textRefusal(texts, "会社は登録していません。")) {
        showMessage(*refusal, kRegistrationTitle, MessageIcon::Exclamation);
        return;
    }
    // Pressing 個人 overwrites the start, end, capital and settlement boxes, and through 事業年度 it
    // sets record_'s business year. This must happen before takeBoxesIntoRecord reads the boxes;
    // otherwise the stored values would be the ones left on screen.
    press(form11::kIndividualButton);
    takeBoxesIntoRecord(*code);
    try {
        // The writer is built before the data tree is made or the file is checked, so a record the
        // writer refuses stops the registration before any folder is made.
        const RecordWriter writer = companyFileWriter(record_);
        ensureDataTree(workingYear().toStdString(), true);
        const std::string path = companyFilePath(record_.code);
        // Cancelling the overwrite returns with no message and leaves the focus where it is.
        if (fileExists(path) && !confirmOverwrite(path)) return;
        writer.save(path);
    } catch (const RecordError& error) {
        showFailure(error.what(), kRegistrationTitle);
        return;
    }
    enterCompanyCode();
}

}  // namespace nencho
