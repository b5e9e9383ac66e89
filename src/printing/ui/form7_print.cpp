// The print screen's printouts: each button prints one page from the screen's print data on the
// default printer. A printout that fails drops its page and says why.

#include "platform/ui/dialogs.h"
#include "platform/ui/printer_pages.h"
#include "printing/print_data_load.h"
#include "printing/printouts.h"
#include "printing/ui/form7.h"
#include "printing/ui/form7_controls.h"
#include "statement/statement_printout.h"
#include "statement/statement_shift.h"

namespace nencho {

using namespace form7;

void Form7::connectPrintouts() {
    onPress(kLedgerPrintButton, [this] {
        print(
            kLedgerName, kLedgerName,
            [this](PrinterPage& page) { printWithholdingLedger(page, data_); }, true);
    });
    onPress(kDependantsPrintButton, [this] {
        print(
            kDependantsDeclarationName, kDependantsDeclarationName,
            [this](PrinterPage& page) { printDependantsDeclaration(page, data_); }, false);
    });
    onPress(kInsurancePrintButton, [this] {
        print(
            kInsuranceDeclarationName, kInsuranceDeclarationName,
            [this](PrinterPage& page) { printInsuranceDeclaration(page, data_); }, false);
    });
    onPress(kStatementPrintButton,
            [this] { printStatementPart("源泉徴収票の印刷", StatementPart::FormAndData); });
    onPress(kStatementDataPrintButton,
            [this] { printStatementPart("データのみ印刷", StatementPart::Data); });
    onPress(kStatementFormPrintButton,
            [this] { printStatementPart("源泉徴収票のフォームのみ印刷", StatementPart::Form); });
}

// Every printout names the working year of the screen's two digits. A page of a person's is
// printed only for a person registered under the code, as batch printing does, from their
// records as they stand at the press; the blank form is nobody's.
void Form7::print(const QString& title, const std::string& documentName,
                  const std::function<void(PrinterPage&)>& draw, bool withYearEndValues,
                  bool ofThePerson) {
    if (ofThePerson && !takeUpRecordsToPrint(title, withYearEndValues)) return;
    data_.taxEraYear = textOf(kEraYearBox).toStdString();
    try {
        printDocument(pageOpener(), documentName, draw);
    } catch (const Failure& failure) {
        showMessage(QString::fromUtf8(failure.what()), title, MessageIcon::Exclamation);
    }
}

// A printout prints the person's records as they stand when it is printed, with the year-end
// values their stored decision gives from them, and the screen shows what it prints; the spouse
// step the clerk chose on the screen stays chosen. False, after saying why, when the person is
// not registered, the records cannot be read or, for a page with year-end values, the year-end
// result cannot be made from them: nothing is printed then. Nothing is written.
bool Form7::takeUpRecordsToPrint(const QString& title, bool withYearEndValues) {
    const auto company = codeIn(kCompanyBox);
    const auto person = codeIn(kPersonBox);
    const auto refuse = [&](const QString& why) {
        showMessage(why, title, MessageIcon::Exclamation);
        return false;
    };
    if (!company || !person) {
        if (isPersonRegistered(data_)) return true;
        if (data_.personKey == 0) return refuse(kNoPersonToPrint);
        return refuse(QString::fromStdString(unregisteredPersonWords(data_.personCode) +
                                             "ため、印刷できません。"));
    }
    PrintData fresh = data_;
    const PrintDataLoad outcome =
        loadPrintDataWithResult(fresh, workingYear().toStdString(), *company, *person);
    const auto refusal = refusalToPrint(outcome, fresh, withYearEndValues);
    if (refusal && !refusal->ofTheResult) return refuse(QString::fromStdString(refusal->why));
    showTakenUp(std::move(fresh));
    if (refusal) return refuse(QString::fromStdString(refusal->why));
    return true;
}

// The statement's data takes the user's shift.
void Form7::printStatementPart(const QString& title, StatementPart part) {
    if (part != StatementPart::Form) {
        // Checked before the printer is asked for a page: a shift that would move data off the
        // paper prints nothing.
        auto read = [&](const char* box, StatementShiftBox which) {
            return readStatementShift(textOf(box).toStdString(), which,
                                      statementShiftRange(data_, part, which));
        };
        const auto right = read(kShiftRightBox, StatementShiftBox::Right);
        const auto down = read(kShiftDownBox, StatementShiftBox::Down);
        for (const auto* reading : {&right, &down}) {
            if (!reading->millimetres) {
                showMessage(QString::fromStdString(reading->refusal), title,
                            MessageIcon::Exclamation);
                return;
            }
        }
        data_.statementDataShiftRight = *right.millimetres;
        data_.statementDataShiftDown = *down.millimetres;
    }
    const double shiftX = part == StatementPart::Form ? 0 : data_.statementDataShiftRight;
    const double shiftY = part == StatementPart::Form ? 0 : data_.statementDataShiftDown;
    print(
        title, kStatementName,
        [this, part, shiftX, shiftY](PrinterPage& page) {
            printStatement(page, data_, part, shiftX, shiftY);
        },
        true, part != StatementPart::Form);
}

}  // namespace nencho
