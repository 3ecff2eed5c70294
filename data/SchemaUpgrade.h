#pragma once

class TDbConnection;

namespace SchemaUpgrade {

// Adds what the schema of this version has and the open file lacks (tables and
// columns, never anything else), in one transaction; a file that has them all
// is left untouched. Raises DbError.
void Apply(TDbConnection& connection);

} // namespace SchemaUpgrade
