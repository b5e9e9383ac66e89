/*
 * Builds one person's PrintData for the printout tests, with a ledger sheet, a year-end result,
 * insurance, dependants and spouse amounts whose numbers add up across boxes. fullPrintData fills
 * the header fields and then calls fullLedgerSheet, fullAdjustment, fillInsurance and
 * fillDependants. Only the balance is a parameter, so tests can switch the sign shown on the
 * ledger.
 */
#pragma once
// Print data of one person with every field the printouts read filled with values of realistic
// width, distinct from box to box so that a misplaced value shows.
#include "printing/print_data.h"

namespace nencho::test {

inline LedgerSheet fullLedgerSheet() {
    LedgerSheet sheet;
    // AfterInsurance is always derived as pay less insurance; month 1 gives 301,000 - 43,010 =
    // 257,990.
    auto setRow = [&](int row, std::int32_t pay, std::int32_t insurance, std::int32_t tax,
                      std::int32_t dependants) {
        sheet.setCell(row, LedgerColumn::Pay, pay);
        sheet.setCell(row, LedgerColumn::SocialInsurance, insurance);
        sheet.setCell(row, LedgerColumn::AfterInsurance, pay - insurance);
        sheet.setCell(row, LedgerColumn::Tax, tax);
        sheet.setCell(row, LedgerColumn::Dependants, dependants);
    };
    for (int month = 1; month <= 12; ++month)
        setRow(month, 300'000 + 1'000 * month, 43'000 + 10 * month, 6'000 + 10 * month, month % 4);
    // The totals are the sums of the rows above: pay 3,600,000 + 78,000 = 3,678,000, insurance
    // 516,780 and tax 72,780. The bonus rows give 1,250,000 pay and 62,500 tax, and the grand
    // total adds the two.
    setRow(kMonthTotalRow, 3'678'000, 516'780, 72'780, 0);
    // Only two bonus rows are set; bonusRow(3) stays empty, like its two date texts.
    setRow(bonusRow(1), 600'000, 86'000, 30'000, 2);
    setRow(bonusRow(2), 650'000, 93'000, 32'500, 3);
    setRow(kBonusTotalRow, 1'250'000, 179'000, 62'500, 0);
    setRow(kGrandTotalRow, 4'928'000, 695'780, 135'280, 0);
    return sheet;
}

inline AdjustmentResult fullAdjustment(std::int32_t balance) {
    AdjustmentResult result;
    // The figures chain together: 3,678,000 + 1,250,000 = 4,928,000 pay in all, and tax withheld
    // 72,780 + 62,500 = 135,280.
    result[AdjustmentValue::MonthPay] = 3'678'000;
    result[AdjustmentValue::BonusPay] = 1'250'000;
    result[AdjustmentValue::PayInAll] = 4'928'000;
    result[AdjustmentValue::BonusTax] = 62'500;
    result[AdjustmentValue::TaxWithheld] = 135'280;
    result[AdjustmentValue::EmploymentIncome] = 3'359'200;
    result[AdjustmentValue::SocialInsuranceFromPay] = 695'780;
    result[AdjustmentValue::DeclaredSocialInsurance] = 120'000;
    result[AdjustmentValue::MutualAidPremiums] = 60'000;
    result[AdjustmentValue::LifeInsuranceDeduction] = 50'000;
    result[AdjustmentValue::CasualtyDeduction] = 15'000;
    result[AdjustmentValue::SpouseSpecialDeduction] = 160'000;
    result[AdjustmentValue::DependantsDeduction] = 1'140'000;
    // Deductions in all, 2,240,780, is the sum of the seven deduction lines above.
    result[AdjustmentValue::DeductionsInAll] = 2'240'780;
    result[AdjustmentValue::TaxableIncome] = 1'118'000;
    // 111,800 less the 20,000 credit gives 91,800, and 91,800 less 18,360 is 73,440, stored as
    // 73,400.
    result[AdjustmentValue::TaxOnTaxableIncome] = 111'800;
    result[AdjustmentValue::HousingLoanCredit] = 20'000;
    result[AdjustmentValue::TaxAfterCredit] = 91'800;
    result[AdjustmentValue::FixedRateReduction] = 18'360;
    result[AdjustmentValue::AnnualTax] = 73'400;
    // With the default balance, 73,400 - 135,280 = -61,880.
    result[AdjustmentValue::Balance] = balance;
    return result;
}

// The spouse and three dependants; rows 4 and 5 stay empty. The spouse's relation and marker are
// held but never printed.
inline void fillDependants(PrintData& data) {
    const char* const rows[4][8] = {
        {"山田　花子", "妻", "昭和47年8月10日", "老人", "パート", "同上", "", "17年4月婚姻"},
        {"山田　一郎", "長男", "平成元年5月3日", "特定", "学生", "同上", "380,000", ""},
        {"山田　次郎", "次男", "平成5年12月1日", "", "学生", "同上", "", "17年9月転入"},
        {"山田　梅", "母", "大正15年3月3日", "老人", "無職", "世田谷区上馬４－５－６", "", ""}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column)
            data.dependantTable[row + 1][column + 1] = rows[row][column];
}

// Three life policies, two pension policies and two casualty policies with their amounts.
inline void fillInsurance(PrintData& data) {
    const char* const life[6][3] = {{"日本生命保険", "第一生命", "明治安田生命"},
                                    {"終身", "定期", "養老"},
                                    {"終身", "10年", "20年"},
                                    {"山田　太郎", "山田　太郎", "山田　太郎"},
                                    {"山田　花子", "山田　花子", "山田　一郎"},
                                    {"妻", "妻", "長男"}};
    for (int column = 0; column < 6; ++column)
        for (int policy = 0; policy < 3; ++policy)
            data.lifePensionTexts[1 + 3 * column + policy] = life[column][policy];
    const char* const pension[6][2] = {
        {"日本生命保険", "かんぽ生命"}, {"個人年金", "個人年金"},     {"10年", "15年"},
        {"山田　太郎", "山田　太郎"},   {"山田　太郎", "山田　太郎"}, {"本人", "本人"}};
    for (int column = 0; column < 6; ++column)
        for (int policy = 0; policy < 2; ++policy)
            data.lifePensionTexts[19 + 2 * column + policy] = pension[column][policy];
    const std::int32_t lifeAmounts[] = {120'000, 36'000, 48'000,  204'000, 50'000,
                                        96'000,  24'000, 120'000, 50'000,  100'000};
    // lifePensionAmounts is indexed from 1; index 8 holds 120,000, which the ledger prints as a
    // note.
    for (int i = 0; i < 10; ++i) data.lifePensionAmounts[i + 1] = lifeAmounts[i];
    const char* const casualty[7][2] = {{"東京海上", "日新火災"},
                                        {"長期総合", "火災"},
                                        {"10年", "1年"},
                                        {"山田　太郎", "山田　太郎"},
                                        {"山田　太郎", "山田　花子"},
                                        {"本人", "妻"},
                                        {"有", "無"}};
    for (int column = 0; column < 7; ++column)
        for (int policy = 0; policy < 2; ++policy)
            data.casualtyTexts[1 + 2 * column + policy] = casualty[column][policy];
    const std::int32_t casualtyAmounts[] = {30'000, 2'000, 30'000, 2'000, 15'000, 2'000, 15'000};
    // casualtyAmounts index 3 holds 30,000, the ledger's casualty note.
    for (int i = 0; i < 7; ++i) data.casualtyAmounts[i + 1] = casualtyAmounts[i];
    data.mutualAidPremiums = 60'000;
    data.declaredSocialInsurance = 120'000;
}

inline PrintData fullPrintData(std::int32_t balance = -61'880) {
    PrintData data;
    data.companyCode = 1;
    data.personCode = 5;
    // personKey is set directly and is not derived from the two codes here.
    data.personKey = 105;
    data.taxYearCode = "H17";
    data.taxEraYear = "17";
    data.companyTexts[1] = "カブシキガイシャ　アオバ";
    data.companyTexts[2] = "株式会社青葉商事";
    data.companyTexts[3] = "東京都千代田区神田一丁目２番３号";
    data.personReading = "ヤマダ　タロウ";
    data.personName = "山田　太郎";
    data.personAddress1 = "東京都世田谷区上馬四丁目５番６号";
    data.personAddress2 = "青葉ハイツ２０３号";
    data.birthEra = "昭和";
    data.birthYear = 45;
    data.birthMonth = 11;
    data.birthDay = 23;
    data.printLedgerTable = fullLedgerSheet();
    for (int month = 1; month <= 12; ++month) data.payDateTexts[month] = "25";
    // Indices 13 to 16 give the two bonus lines' dates; 17 and 18 stay empty.
    data.payDateTexts[13] = "7";
    data.payDateTexts[14] = "10";
    data.payDateTexts[15] = "12";
    data.payDateTexts[16] = "10";
    data.adjustmentResult = fullAdjustment(balance);
    fillInsurance(data);
    fillDependants(data);
    data.spouseNameTexts[1] = "ヤマダ　ハナコ";
    data.spouseNameTexts[2] = "山田　花子";
    data.spouseHousingAmounts[2] = 1'270'000;
    // Index 3 is the spouse income the ledger prints as a note at y 89.
    data.spouseHousingAmounts[3] = 620'000;
    data.spouseHousingAmounts[4] = 160'000;
    return data;
}

}  // namespace nencho::test
