/*
 * Maps each batch document to its print job name and its drawing routine, and loads one person
 * into print data for a batch run; loadBatchPerson fills the data that drawBatchDocument later
 * draws.
 */
#include "batch/batch_documents.h"

#include "printing/printouts.h"
#include "statement/statement_printout.h"

namespace nencho {

std::string batchDocumentName(BatchDocument document) {
    switch (document) {
        case BatchDocument::Statement:
            return kStatementName;
        case BatchDocument::Ledger:
            return kLedgerName;
        case BatchDocument::DependantsDeclaration:
            return kDependantsDeclarationName;
        case BatchDocument::InsuranceDeclaration:
            return kInsuranceDeclarationName;
    }
    // Reached only for a value outside the four named ones, which gets an empty job name.
    return {};
}

bool printsYearEndValues(BatchDocument document) {
    return document == BatchDocument::Statement || document == BatchDocument::Ledger;
}

void drawBatchDocument(PrinterPage& page, const PrintData& data, BatchDocument document) {
    switch (document) {
        case BatchDocument::Statement:
            printStatement(page, data, StatementPart::FormAndData, 0, 0);
            return;
        case BatchDocument::Ledger:
            printWithholdingLedger(page, data);
            return;
        case BatchDocument::DependantsDeclaration:
            printDependantsDeclaration(page, data);
            return;
        case BatchDocument::InsuranceDeclaration:
            printInsuranceDeclaration(page, data);
            return;
    }
}

PrintDataLoad loadBatchPerson(PrintData& data, const std::string& taxYearCode,
                              const std::string& taxEraYear, std::int32_t companyCode,
                              std::int32_t personCode) {
    PrintDataLoad load = loadPrintDataWithResult(data, taxYearCode, companyCode, personCode);
    // The shifts are zeroed after the load, so a batch statement is never moved; drawBatchDocument
    // also passes 0, 0.
    data.statementDataShiftRight = 0;
    data.statementDataShiftDown = 0;
    data.taxEraYear = taxEraYear;
    // This runs whatever the load's outcome; the caller reads the returned load to decide whether
    // to print.
    setSpouseCounts(data, hasSpouse(data));
    return load;
}

}  // namespace nencho
