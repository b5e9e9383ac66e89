#pragma once
// The person's insurance and dependants records of a year computed again from the records: what
// a save of the ledger feeds them (December's number of dependants), and what a registration of
// the person brings them (the person's own statuses). Only what is stored is taken: what a clerk
// typed on a screen and did not compute, or a screen cleared or showing another person, never
// reaches them, and whatever was typed and computed there (insurers, premiums, dependants'
// names and relations, conditions) stays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/person_file.h"
#include "yearend/dependants_file.h"
#include "yearend/insurance_file.h"

namespace nencho {

// The insurance record with its totals and deductions computed again from the premiums it holds;
// a person without one gets an empty one. Throws a Failure when a sum leaves the range.
InsuranceRecord recomputedInsuranceRecord(const std::optional<InsuranceRecord>& stored);

// What a save of the ledger writes beside the ledger: both records of the person and year
// computed again, the dependants with the statuses of the person record (none when it is missing
// or cannot be read) and December's number of dependants once December is computed (until then,
// and for a person who left before December, the number the record holds: the one the clerk
// declared), and written whether they changed or not. A record that cannot be read or computed
// again is left as it is, and what the clerk reads of it is returned, one description for each.
// Throws a Failure naming the record when one cannot be written.
std::vector<std::string> feedLedgerSave(const std::string& taxYearCode, std::int32_t personKey,
                                        std::optional<std::int32_t> decemberDependants);

// What a registration of the person brings: the person's dependants record of the year, when
// there is one, computed again with the statuses of the person record, written over `former`,
// and its own number of dependants, and written when that changes it. Returns and throws as
// feedLedgerSave.
std::vector<std::string> refreshDependantsRecord(const std::string& taxYearCode,
                                                 std::int32_t personKey, const PersonEntry& former);

}  // namespace nencho
