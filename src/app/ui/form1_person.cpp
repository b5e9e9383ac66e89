// The person switch: loading the person of the person box, or stepping to the next or
// previous person code, and handing that person to the work screens.
#include "app/selection.h"
#include "app/ui/form1.h"
#include "app/ui/form1_controls.h"
#include "common/amount.h"
#include "common/keys.h"
#include "common/paths.h"
#include "ledger/ui/form2_controls.h"
#include "platform/file_system.h"
#include "platform/piece_of_work.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/screens.h"
#include "printing/ui/form7_controls.h"
#include "records/maintenance.h"
#include "records/ui/form6_controls.h"
#include "summary/ui/form13_controls.h"
#include "yearend/dependants_file.h"
#include "yearend/insurance_file.h"
#include "yearend/ui/form16_controls.h"
#include "yearend/ui/form3_controls.h"
#include "yearend/ui/form4_controls.h"
#include "yearend/ui/form5_controls.h"

namespace nencho {

namespace {

const char* const kPersonTitle = "個人呼び出し";

bool hasYearFile(const std::string& taxYearCode, std::int32_t company, std::int16_t person,
                 YearFileKind kind) {
    const auto key = personKey(company, person);
    if (!key) return false;
    const auto path = yearFilePath(taxYearCode, *key, kind);
    return path && fileExists(*path);
}

// A record of the person a step computes again: one the person has and its sheet could read. One
// that cannot be read is told by the sheet's load and never written over.
bool recomputedByStep(const std::string& taxYearCode, std::int32_t company, std::int16_t person,
                      YearFileKind kind) {
    if (!hasYearFile(taxYearCode, company, person, kind)) return false;
    const std::int32_t key = *personKey(company, person);
    try {
        if (kind == YearFileKind::Insurance)
            return InsuranceFile::load(taxYearCode, key).has_value();
        return DependantsFile::load(taxYearCode, key).has_value();
    } catch (const RecordError&) {
        return false;
    }
}

}  // namespace

void Form1::loadPerson() {
    press(form1::kCloseFilesButton);
    PersonHeading person{};
    std::int16_t typedPerson = 0;
    try {
        typedPerson = readPersonCodeBox(textOf(form1::kPersonBox).toStdString());
        currentPersonCode_ = typedPerson;
        currentCompanyCode_ = readCompanyCodeBox(textOf(form1::kCompanyBox).toStdString());
        if (!personRecordsBack(currentCompanyCode_, typedPerson)) return;
        // The person's record is read before the company is loaded, so that a person who
        // cannot be loaded leaves every screen with the former company and person.
        person = readPersonHeading(currentCompanyCode_, typedPerson, false);
    } catch (const RecordError& error) {
        showMessage(QString::fromStdString(error.what()), kPersonTitle, MessageIcon::Exclamation);
        return;
    }
    if (const std::string failure = loadCompany(false); !failure.empty()) {
        showMessage(QString::fromStdString(failure), kPersonTitle, MessageIcon::Exclamation);
        return;
    }
    screens::write(form6::kForm, form6::kChosenPersonBox,
                   QString::fromStdString(decimal(typedPerson)));
    currentPersonCode_ = person.code;
    setTextOf(form1::kPersonLoadButton, QString::fromStdString(person.name));
    screens::write(form2::kForm, form2::kCompanyBox,
                   QString::fromStdString(decimal(currentCompanyCode_)));
    runReported(kPersonTitle, [this] { handPersonToScreens(false); });
}

void Form1::stepPerson(int step) {
    press(form1::kCloseFilesButton);
    PersonHeading person{};
    try {
        currentPersonCode_ =
            steppedPersonCode(readPersonCodeBox(textOf(form1::kPersonBox).toStdString()), step);
        setTextOf(form1::kPersonBox, QString::fromStdString(decimal(currentPersonCode_)));
        currentCompanyCode_ = readCompanyCodeBox(textOf(form1::kCompanyBox).toStdString());
        if (!personRecordsBack(currentCompanyCode_, currentPersonCode_)) return;
        person = readPersonHeading(currentCompanyCode_, currentPersonCode_, true);
    } catch (const RecordError&) {
        // Stepping past the first or last person, or onto a gap, only shows the new code.
        return;
    }
    // A step keeps the screens' company; when the company box names another one (typed
    // without loading it), that company is loaded first so no screen mixes two companies.
    if (screensCompany_ != currentCompanyCode_ && !loadCompany(false).empty()) return;
    currentPersonCode_ = person.code;
    setTextOf(form1::kPersonLoadButton, QString::fromStdString(person.name));
    runReported(kPersonTitle, [this] { handPersonToScreens(true); });
}

void Form1::handPersonToScreens(bool viaStep) {
    writePersonToScreens(QString::fromStdString(decimal(currentPersonCode_)), viaStep);

    const PersonChoice choice{currentCompanyCode_, currentPersonCode_};
    reloadYearEndEntries(QString::fromStdString(decimal(choice.company)));
    press(form1::kLedgerButton);
    screens::press(form2::kForm, form2::kLoadButton);
    if (viaStep) recomputeStoredDeductions(choice.company, choice.person);
    // An open print screen reads the person's records afresh, as when the menu opens it.
    if (screens::isShown(form7::kForm)) {
        for (const char* button : {form7::kClearButton, form7::kYearButton, form7::kLoadButton})
            screens::press(form7::kForm, button);
    }
    screens::press(form7::kForm, form7::kDisplayButton);
    if (screens::isShown(form7::kForm)) screens::press(form7::kForm, form7::kNotesButton);
    loadedPerson_ = choice;
    markLoadedRows();
    followOpenScreens(false);
}

bool Form1::personRecordsBack(std::int32_t company, std::int16_t person) {
    std::vector<std::string> records;
    try {
        const PersonFiles files = personFiles(taxYearCode_, company, person);
        records = files.all();
        records.insert(records.end(), files.payRecords.begin(), files.payRecords.end());
    } catch (const Failure&) {
        return true;  // codes that name no records of their own: nothing of them is held
    }
    try {
        PieceOfWork::settleHeld(records);
        return true;
    } catch (const RecordError& notBack) {
        // Told by the person, codes and name, as wherever else the records are read.
        showMessage(QString::fromUtf8(notBack.what()), kPersonTitle, MessageIcon::Exclamation);
        return false;
    }
}

// Each screen is cleared and given the year and company (the person code it has already)
// before its load, so that a person without records of their own shows empty screens, never
// the former person's values, and the spouse and housing screen never saves one person's
// entries under another's code.
void Form1::reloadYearEndEntries(const QString& companyCode) {
    struct Reload {
        const char* form;
        const char* companyBox;
        const char* yearButton;
        const char* clear;
        const char* load;
    };
    for (const Reload& screen : {Reload{form4::kForm, form4::kCompanyBox, form4::kYearButton,
                                        form4::kClearButton, form4::kLoadButton},
                                 Reload{form5::kForm, form5::kCompanyBox, form5::kYearButton,
                                        form5::kClearButton, form5::kLoadButton},
                                 Reload{form16::kForm, form16::kCompanyBox, form16::kYearButton,
                                        form16::kClearButton, form16::kLoadButton}}) {
        screens::write(screen.form, screen.companyBox, companyCode);
        screens::press(screen.form, screen.yearButton);
        screens::press(screen.form, screen.clear);
        screens::press(screen.form, screen.load);
    }
}

// A step stores the insurance and dependants deductions again, only for records the person
// has: recomputing from empty screens must not give a person records they never had, nor write
// over one that cannot be read.
void Form1::recomputeStoredDeductions(std::int32_t company, std::int16_t person) {
    if (recomputedByStep(taxYearCode_, company, person, YearFileKind::Insurance))
        screens::press(form4::kForm, form4::kComputeButton);
    if (recomputedByStep(taxYearCode_, company, person, YearFileKind::Dependants))
        screens::press(form5::kForm, form5::kComputeButton);
}

}  // namespace nencho
