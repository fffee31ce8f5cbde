#pragma once
// Carrying a customer's own tables from an earlier edition's database into
// the current one: the pricing profiles (shipping locations, their state
// regions, discount and FAK profiles) and the bills of lading (bills, their
// instructions and lines, parties and commodities). Each table of the target
// is emptied and refilled from the source, field by field in column order
// (every edition keeps its columns in the same order, not always under the
// same names). A group is copied in one transaction: a failure leaves the
// target as it was and says which table failed.

#include <memory>
#include <string>
#include <vector>

namespace tw {

class Database;

// The tables of each group, in copy order.
const std::vector<std::string>& PricingProfileTables();
const std::vector<std::string>& BillOfLadingTables();

// The edition name of an earlier edition's digit (3 gives "Tollwise2003").
std::string EditionName(int digit);

// Opens a database picked for an upgrade and checks that it is one.
// Throws DbError with the error number when it cannot be opened or read.
std::unique_ptr<Database> OpenUpgradeDatabase(const std::string& path);

// Whether two paths name the same database file.
bool SameDatabaseFile(const std::string& first, const std::string& second);

// The first table of the group that either database lacks, or "" when both
// hold them all. Table names are matched without regard to case.
std::string MissingUpgradeTable(Database& from, Database& to,
                                const std::vector<std::string>& tables);

// Empties the target's table and copies every source row into it, the
// source's field i into the target's field i for as many fields as both
// have; target fields past the source's keep their defaults, except in the
// pricing-profile tables, which rating reads whole: a source table of that
// group with fewer fields than the target is refused. A row of the current
// default profile (the "ALL" rows of discounts and faktable, whose first
// three fields are the key, the region and the direction) is kept unless
// the source holds a default row of the same region and direction, as
// rating cannot do without it. Runs inside the caller's transaction; throws
// DbError naming the table on a failure, and naming the database that lacks
// it.
void UpgradeTable(Database& from, Database& to, const std::string& table);

// Copies the group's tables in order in one transaction on the target.
// Throws DbError naming the missing or failed table; the target is then
// unchanged.
void UpgradeGroup(Database& from, Database& to, const std::vector<std::string>& tables);

}  // namespace tw
