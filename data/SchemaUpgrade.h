#pragma once

class TDbConnection;

// Brings a data file written by an older version up to the program's schema:
// adds the columns and tables that later versions introduced. Every step looks
// first, so running it on every open changes nothing on a current file.
namespace SchemaUpgrade {

// Raises DbError when a step fails (for example on a read-only file).
void Apply(TDbConnection& connection);

} // namespace SchemaUpgrade
