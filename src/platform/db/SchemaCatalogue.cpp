#include "platform/db/SchemaCatalogue.h"

namespace tw {

namespace {

using T = ColumnType;

std::vector<TableDef> buildSchema() {
    return {
        {"tblConfig", {{"keyf", T::Text}, {"valuef", T::Text}}, {{"bykeyf", {"keyf"}, true}}},
    };
}

}  // namespace

const std::vector<TableDef>& TariffSchema() {
    static const std::vector<TableDef> schema = buildSchema();
    return schema;
}

}  // namespace tw
