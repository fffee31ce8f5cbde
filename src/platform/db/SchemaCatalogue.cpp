#include "platform/db/SchemaCatalogue.h"

namespace tw {

namespace {

using T = ColumnType;

// Shorthand for a column list where every column has the same type.
std::vector<ColumnDef> columnsOf(T type, std::initializer_list<const char*> names) {
    std::vector<ColumnDef> columns;
    for (const char* name : names) columns.push_back({name, type});
    return columns;
}

std::vector<ColumnDef> join(std::vector<ColumnDef> head, const std::vector<ColumnDef>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The customer's pricing tables: shipping locations, their state regions,
// discount rows (field order is part of the format: the eleven discounts are
// read by position 4 to 14) and FAK profiles.
void addCustomerTables(std::vector<TableDef>& schema) {
    schema.push_back({"shipzips", {{"zip", T::Text}}, {{"byzip", {"zip"}, true}}});
    schema.push_back({"states",
                      {{"state", T::Text}, {"zip", T::Text}, {"region", T::Integer}},
                      {{"bystateandzip", {"state", "zip"}, false}}});
    schema.push_back(
        {"discounts",
         join({{"zip", T::Text}, {"region", T::Integer}, {"IBOB", T::Integer}, {"Floor", T::Text}},
              columnsOf(T::Text, {"dmc", "dL5C", "d5c", "d1m", "d2m", "d5m", "d10m", "d15m", "d20m",
                                  "d25m", "d30m"})),
         // Ties keep insertion order, so a region's inbound row (added first)
         // stands right before its outbound row.
         {{"byzipandregion", {"zip", "region"}, false}}});
    schema.push_back(
        {"faktable",
         {{"zip", T::Text}, {"region", T::Integer}, {"IBOB", T::Integer}, {"profil", T::Text}},
         // Keyed on the location alone: a seek finds the location's first row
         // and the caller walks forward over its rows in insertion order.
         {{"fakzip", {"zip"}, false}}});
}

// Points: cities, postal codes, base zones, rating subscripts and the
// serving service centres.
void addPointTables(std::vector<TableDef>& schema) {
    schema.push_back({"basezone00",
                      {{"city", T::Text}, {"state", T::Text}, {"zip", T::Text}},
                      {{"bycityname", {"city"}, false}, {"bypostcode", {"zip"}, false}}});
    schema.push_back({"can3",
                      {{"postcode", T::Text}, {"basezone", T::Text}},
                      {{"can3post", {"postcode"}, true}}});
    schema.push_back({"Fullzip", {{"zip", T::Text}, {"SIC", T::Text}}, {{"byzip", {"zip"}, true}}});
    schema.push_back({"us_cities",
                      {{"zip", T::Text}, {"city", T::Text}, {"state", T::Text}},
                      {{"byzip", {"zip"}, false}, {"bycity", {"city"}, false}}});
    for (const char* name : {"can_cities", "can_rural"}) {
        schema.push_back({name,
                          {{"zip", T::Text}, {"city", T::Text}, {"Province", T::Text}},
                          {{"byzip", {"zip"}, false}, {"bycity", {"city"}, false}}});
    }
    schema.push_back(
        {"ziplist", {{"zip", T::Text}, {"subscript", T::Integer}}, {{"byzip", {"zip"}, true}}});
    schema.push_back({"svcctrs",
                      {{"SIC", T::Text},
                       {"subscript", T::Integer},
                       {"Name", T::Text},
                       {"Address", T::Text},
                       {"citystatezip", T::Text},
                       {"Phone", T::Text},
                       {"FAX", T::Text},
                       {"tollfree", T::Text}},
                      {{"bysic", {"SIC"}, true}}});
}

// Lane adjustments and membership lists.
void addLaneTables(std::vector<TableDef>& schema) {
    schema.push_back(
        {"ziparbs", {{"zip", T::Text}, {"bump", T::Real}}, {{"byzip", {"zip"}, false}}});
    schema.push_back(
        {"MKTLN", join(columnsOf(T::Text, {"Olo", "Ohi", "Dlo", "Dhi"}), {{"push", T::Real}}), {}});
    schema.push_back({"HCDRS235", {{"zip", T::Text}}, {{"byzip", {"zip"}, false}}});
    schema.push_back(
        {"AtlantaDiscZips", {{"Zip Code", T::Text}}, {{"Zip Code", {"Zip Code"}, false}}});
    schema.push_back({"IndPts", {{"zip", T::Text}}, {{"zip", {"zip"}, false}}});
}

// Puerto Rico, Alaska and Hawaii: delivery zones and the rates beyond the
// mainland gateway. Rate columns are read by position, so their order is
// part of the format.
void addOffshoreTables(std::vector<TableDef>& schema) {
    schema.push_back({"PR Delvy zones",
                      {{"zip", T::Text}, {"city", T::Text}, {"zone", T::Integer}},
                      {{"byzip", {"zip"}, false}}});
    // Positions 3 to 5: dollars per hundredweight under 3,000 lb, 3,000 to
    // 5,999 lb, 6,000 lb and more.
    schema.push_back({"PR charges",
                      join({{"zone", T::Integer}},
                           columnsOf(T::Real, {"CFT", "Min", "cwt0", "cwt3000", "cwt6000", "Max"})),
                      {{"byzone", {"zone"}, true}}});
    schema.push_back(
        {"AK Zones", {{"zip", T::Text}, {"zone", T::Integer}}, {{"byzip", {"zip"}, false}}});
    schema.push_back({"AK_Zones2",
                      {{"city", T::Text}, {"zip", T::Text}, {"zone", T::Integer}},
                      {{"city", {"city"}, false}}});
    // Key "z<zone>c<class>"; positions 3 to 8: minimum and the five Alaska
    // break rates, in cents.
    schema.push_back({"AK Rates",
                      join({{"zonekey", T::Text}, {"zone", T::Integer}, {"class", T::Text}},
                           columnsOf(T::Real, {"minchg", "brk1", "brk2", "brk3", "brk4", "brk5"})),
                      {{"byzone", {"zonekey"}, true}}});
    schema.push_back({"AK Air Rates",
                      join({{"zone", T::Integer}},
                           columnsOf(T::Real, {"minchg", "CL50-925", "CL100", "Cl110-150"})),
                      {{"byzone", {"zone"}, true}}});
    schema.push_back(
        {"HI Zones", {{"zip", T::Text}, {"zone", T::Integer}}, {{"byzip", {"zip"}, false}}});
    schema.push_back({"HI_Zones2",
                      {{"city", T::Text}, {"zip", T::Text}, {"zone", T::Integer}},
                      {{"bycity", {"city"}, false}}});
    // Positions 2 to 6: dollars per cubic foot under 101, 201, 301, 401 and
    // from 401 cubic feet.
    schema.push_back(
        {"HI Rates",
         join({{"zone", T::Integer}},
              columnsOf(T::Real, {"minchg", "cft100", "cft200", "cft300", "cft400", "cftover400"})),
         {{"byzone", {"zone"}, true}}});
}

// Bills of lading, their parties and the commodity catalogue.
void addBillTables(std::vector<TableDef>& schema) {
    schema.push_back({"BL parties",
                      {{"Party ID", T::Integer},
                       {"Name", T::Text},
                       {"Address", T::Text},
                       {"city", T::Text},
                       {"state", T::Text},
                       {"zip", T::Text},
                       {"role", T::Integer}},
                      {{"bypartyid", {"Party ID"}, true}}});
    schema.push_back({"Commodity",
                      {{"commodity ID", T::Integer},
                       {"Description", T::Text},
                       {"nmfc", T::Text},
                       {"Class", T::Text},
                       {"Weight", T::Integer},
                       {"HAZMAT", T::Integer}},
                      {{"byid", {"commodity ID"}, true}}});
    schema.push_back({"Bills",
                      {{"BL ID", T::Integer},
                       {"BL number", T::Text},
                       {"Date", T::Text},
                       {"PRO Number", T::Text},
                       {"PONbr", T::Text},
                       {"Shipper ID", T::Integer},
                       {"Consignee ID", T::Integer},
                       {"Bill To ID", T::Integer}},
                      {{"byblid", {"BL ID"}, true}}});
    schema.push_back({"BL Notes",
                      {{"BL ID", T::Integer}, {"Instructions", T::Text}},
                      {{"byblid", {"BL ID"}, false}}});
    // The index keeps the tariff's name although its key is the bill's id.
    schema.push_back({"BLdetail",
                      {{"BL ID", T::Integer},
                       {"commodity ID", T::Integer},
                       {"Quantity", T::Text},
                       {"Weight", T::Text}},
                      {{"BL number", {"BL ID"}, false}}});
}

// Services, reference pages, settings and the two scratch tables.
void addServiceTables(std::vector<TableDef>& schema) {
    schema.push_back({"accessorials",
                      {{"Name", T::Text},
                       {"apply", T::Integer},
                       {"temp on", T::Integer},
                       {"per cwt", T::Real},
                       {"Minimum", T::Real},
                       {"maximum", T::Real}},
                      {{"byname", {"Name"}, true}}});
    for (const char* name : {"tariff", "help"}) {
        schema.push_back(
            {name, {{"Title", T::Text}, {"Item", T::Integer}}, {{"bytitle", {"Title"}, false}}});
    }
    schema.push_back(
        {"tblConfig", {{"keyf", T::Text}, {"valuef", T::Text}}, {{"bykeyf", {"keyf"}, true}}});

    const auto rates = columnsOf(
        T::Real, {"minchg", "L5C", "r5c", "r1m", "r2m", "r5m", "r10m", "r15m", "r20m", "r25m"});
    schema.push_back({"canada rate sheet",
                      join(columnsOf(T::Text, {"origin city", "dest city", "orig", "DEST"}), rates),
                      {}});
    schema.push_back({"ponyout", join(columnsOf(T::Text, {"ORIGIN", "DEST", "Class"}), rates), {}});
}

std::vector<TableDef> buildSchema() {
    std::vector<TableDef> schema;
    addServiceTables(schema);
    addCustomerTables(schema);
    addPointTables(schema);
    addLaneTables(schema);
    addOffshoreTables(schema);
    addBillTables(schema);
    return schema;
}

}  // namespace

const std::vector<TableDef>& TariffSchema() {
    static const std::vector<TableDef> schema = buildSchema();
    return schema;
}

}  // namespace tw
