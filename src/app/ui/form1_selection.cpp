// The main window's company and person lists, the company load and the two clears.
#include <QLineEdit>
#include <QListWidget>

#include "app/selection.h"
#include "app/ui/form1.h"
#include "app/ui/form1_controls.h"
#include "app/ui/form1_screen_groups.h"
#include "batch/ui/form17_controls.h"
#include "common/amount.h"
#include "common/code_list.h"
#include "common/working_year.h"
#include "ledger/ui/form10_controls.h"
#include "ledger/ui/form2_controls.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screens.h"
#include "printing/ui/form7_controls.h"
#include "records/ui/form11_controls.h"
#include "records/ui/form6_controls.h"
#include "summary/ui/form13_controls.h"
#include "yearend/ui/form16_controls.h"
#include "yearend/ui/form3_controls.h"
#include "yearend/ui/form4_controls.h"
#include "yearend/ui/form5_controls.h"

namespace nencho {

namespace {

void hideScreens() {
    for (const char* form : form1::kPersonScreens) screens::hide(form);
}

// Marks the row of a code as the list's current one, or none; marking a row chooses nothing.
void markRow(QListWidget* list, std::optional<std::int64_t> code) {
    int row = -1;
    for (int i = 0; code && row < 0 && i < list->count(); ++i)
        if (codeFromListItem(list->item(i)->text().toStdString()) == *code) row = i;
    list->setCurrentRow(row);
    if (row < 0) list->clearSelection();
}

void fillList(QListWidget* list, const std::vector<std::string>& rows) {
    list->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::string& row : rows) texts << QString::fromStdString(row);
    list->addItems(texts);
}

// A chosen row's code, as the code boxes show it: "05 : ..." gives "5", a code of 0 nothing.
QString codeOfRow(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    if (!item) return {};
    return QString::fromStdString(formatAmount(codeFromListItem(item->text().toStdString())));
}

}  // namespace

void Form1::connectSelectionActions() {
    onPress(form1::kFillCompanyListButton, [this] { fillCompanyList(); });
    onPress(form1::kStartFromListButton, [this] { returnToStart(); });
    onPress(form1::kStartButton, [this] { returnToStart(); });
    onPress(form1::kCompanyLoadButton, [this] { loadCompanyFromButton(); });
    onPress(form1::kAllPersonsButton, [this] { listAllPersons(); });
    onPress(form1::kClearPersonButton, [this] { clearPerson(); });
    onPress(form1::kClearCompanyButton, [this] { clearCompany(); });
    onPress(form1::kPersonLoadButton, [this] { loadPerson(); });
    for (const char* next : {form1::kNextPersonButton, form1::kNextListedPersonButton})
        onPress(next, [this] { stepPerson(1); });
    for (const char* previous : {form1::kPreviousPersonButton, form1::kPreviousListedPersonButton})
        onPress(previous, [this] { stepPerson(-1); });
    onChoice(form1::kCompanyList, [this](int) { chooseCompanyRow(); });
    onChoice(form1::kPersonList, [this](int) { choosePersonRow(); });
    // A code typed into a box is loaded by Enter as by the button beside it.
    connect(control<QLineEdit>(form1::kCompanyBox), &QLineEdit::returnPressed, this,
            [this] { press(form1::kCompanyLoadButton); });
    connect(control<QLineEdit>(form1::kPersonBox), &QLineEdit::returnPressed, this,
            [this] { press(form1::kPersonLoadButton); });
}

void Form1::fillCompanyList() {
    fillList(control<QListWidget>(form1::kCompanyList), companyListRows());
    markLoadedRows();
}

// The lists mark the company and the person loaded, and no other.
void Form1::markLoadedRows() {
    markRow(control<QListWidget>(form1::kCompanyList), screensCompany_);
    markRow(control<QListWidget>(form1::kPersonList),
            loadedPerson_ ? std::optional<std::int64_t>(loadedPerson_->person) : std::nullopt);
}

void Form1::returnToStart() {
    press(form1::kFillCompanyListButton);
    screens::show(form1::kForm);
}

void Form1::chooseCompanyRow() {
    setTextOf(form1::kCompanyBox, codeOfRow(control<QListWidget>(form1::kCompanyList)));
    const std::string failure = loadCompany(true);
    auto* persons = control<QListWidget>(form1::kPersonList);
    if (!failure.empty()) {
        fillList(persons, {});
        showMessage(QString::fromStdString(failure), "会社呼び出し", MessageIcon::Exclamation);
        return;
    }
    fillList(persons, personListRows(*companyOfPersons_));
    markLoadedRows();
}

// Every person of the company the menu shows, however it was loaded; with none loaded yet, the
// company of the box is loaded first.
void Form1::listAllPersons() {
    if (!companyOfPersons_) {
        if (const std::string failure = loadCompany(true); !failure.empty()) {
            fillList(control<QListWidget>(form1::kPersonList), {});
            showMessage(QString::fromStdString(failure), "会社呼び出し", MessageIcon::Exclamation);
            return;
        }
    }
    setTextOf(form1::kCompanyBox, QString::fromStdString(decimal(*companyOfPersons_)));
    fillList(control<QListWidget>(form1::kPersonList), personListRows(*companyOfPersons_));
    markLoadedRows();
}

void Form1::choosePersonRow() {
    setTextOf(form1::kPersonBox, codeOfRow(control<QListWidget>(form1::kPersonList)));
    press(form1::kPersonLoadButton);
}

void Form1::loadCompanyFromButton() {
    const std::string failure = loadCompany(true);
    if (!failure.empty())
        showMessage(QString::fromStdString(failure), "会社呼び出し", MessageIcon::Exclamation);
}

std::string Form1::loadCompany(bool settlesPerson) {
    press(form1::kCloseFilesButton);
    CompanyHeading company{};
    std::int32_t typedCode = 0;
    try {
        typedCode = readCompanyCodeBox(textOf(form1::kCompanyBox).toStdString());
        currentCompanyCode_ = typedCode;
        company = readCompanyHeading(typedCode);
    } catch (const RecordError& error) {
        // The screens keep the former company whole.
        return error.what();
    }
    const bool another = screensCompany_ != company.code;
    if (another) {
        hideScreens();
        screens::hide(form16::kForm);
        loadedPerson_.reset();
    }
    currentCompanyCode_ = company.code;
    screens::write(form7::kForm, form7::kCompanyBox, QString::fromStdString(decimal(typedCode)));
    const QString name = QString::fromStdString(company.name);
    setTextOf(form1::kCompanyLoadButton, name);
    writeCompanyToScreens(QString::fromStdString(decimal(company.code)), name);
    screensCompany_ = company.code;
    companyOfPersons_ = typedCode;
    if (!another) return {};
    // The company's own persons, and of them only the one of the chosen code.
    fillList(control<QListWidget>(form1::kPersonList), personListRows(typedCode));
    if (settlesPerson) settlePersonOfCompany(typedCode);
    markLoadedRows();
    followOpenScreens(true);
    return {};
}

void Form1::writeCompanyToScreens(const QString& code, const QString& name) {
    screens::write(form2::kForm, form2::kCompanyBox, code);
    screens::write(form3::kForm, form3::kCompanyBox, code);
    screens::write(form4::kForm, form4::kCompanyBox, code);
    screens::write(form5::kForm, form5::kCompanyBox, code);
    screens::write(form6::kForm, form6::kCompanyBox, code);
    screens::write(form11::kForm, form11::kMenuCompanyBox, code);
    screens::write(form7::kForm, form7::kCompanyBox, code);
    screens::write(form13::kForm, form13::kCompanyBox, code);
    screens::write(form13::kForm, form13::kCompanyNameBox, name);
    screens::write(form16::kForm, form16::kCompanyBox, code);
}

// The person chosen stays only when the company loaded has a person of that code, and is
// shown by that person's own name; otherwise no person is chosen, on the menu or the screens.
void Form1::settlePersonOfCompany(std::int32_t company) {
    std::optional<PersonHeading> person;
    try {
        const std::int16_t code = readPersonCodeBox(textOf(form1::kPersonBox).toStdString());
        // A person whose records cannot be put back yet is told of and not chosen.
        if (personRecordsBack(company, code)) person = readPersonHeading(company, code, false);
    } catch (const RecordError&) {
        // No such person of this company: none is chosen.
    }
    if (!person) {
        setTextOf(form1::kPersonBox, {});
        setTextOf(form1::kPersonLoadButton, "個人名");
        writePersonToScreens({}, true);
        return;
    }
    currentPersonCode_ = person->code;
    const QString code = QString::fromStdString(decimal(person->code));
    setTextOf(form1::kPersonBox, code);
    setTextOf(form1::kPersonLoadButton, QString::fromStdString(person->name));
    writePersonToScreens(code, true);
    reloadYearEndEntries(QString::fromStdString(decimal(currentCompanyCode_)));
    loadedPerson_ = PersonChoice{currentCompanyCode_, person->code};
}

void Form1::writePersonToScreens(const QString& code, bool withPersonScreen) {
    screens::write(form2::kForm, form2::kPersonBox, code);
    screens::write(form3::kForm, form3::kPersonBox, code);
    screens::write(form4::kForm, form4::kPersonBox, code);
    screens::write(form5::kForm, form5::kPersonBox, code);
    if (withPersonScreen) screens::write(form6::kForm, form6::kChosenPersonBox, code);
    screens::write(form7::kForm, form7::kPersonBox, code);
    screens::write(form13::kForm, form13::kPersonBox, code);
    screens::write(form16::kForm, form16::kPersonBox, code);
}

void Form1::followOpenScreens(bool wholeCompany) {
    if (screens::isShown(form10::kForm)) screens::hide(form10::kForm);
    if (wholeCompany && screens::isShown(form13::kForm)) {
        screens::press(form13::kForm, form13::kYearButton);
        screens::press(form13::kForm, form13::kSumButton);
    }
    if (screens::isShown(form17::kForm)) {
        const auto digits = [](auto value) { return QString::fromStdString(decimal(value)); };
        screens::write(form17::kForm, form17::kYearBox, QString::fromStdString(taxYearCode_));
        screens::write(form17::kForm, form17::kEraYearBox,
                       QString::fromStdString(eraDigits(taxYearCode_)));
        screens::write(form17::kForm, form17::kCompanyBox,
                       screensCompany_ ? digits(*screensCompany_) : QString());
        screens::write(form17::kForm, form17::kPersonBox,
                       loadedPerson_ ? digits(loadedPerson_->person) : QString());
        screens::press(form17::kForm, form17::kYearButton);
        screens::press(form17::kForm, form17::kLoadButton);
    }
}

void Form1::clearPerson() {
    press(form1::kCloseFilesButton);
    setTextOf(form1::kPersonBox, {});
    setTextOf(form1::kPersonLoadButton, "個人名");
    hideScreens();
    loadedPerson_.reset();
    writePersonToScreens({}, true);
    markLoadedRows();
    followOpenScreens(false);
}

void Form1::clearCompany() {
    press(form1::kCloseFilesButton);
    setTextOf(form1::kCompanyBox, {});
    setTextOf(form1::kCompanyLoadButton, "法人名");
    hideScreens();
    for (const char* form : form1::kCompanyOnlyScreens) screens::hide(form);
    // Taking the selection away is no choice of a company.
    auto* companies = control<QListWidget>(form1::kCompanyList);
    companies->setCurrentRow(-1);
    companies->clearSelection();
    screensCompany_.reset();
    companyOfPersons_.reset();
    loadedPerson_.reset();
    // No screen keeps working on the company cleared: each is left without a company.
    writeCompanyToScreens({}, {});
    if (screens::isShown(form13::kForm)) screens::hide(form13::kForm);
    followOpenScreens(true);
}

}  // namespace nencho
