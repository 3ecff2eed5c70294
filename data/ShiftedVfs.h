#pragma once

// The SQLite VFS that reads a data file: it passes everything to the default
// VFS, but shifts every offset of a main database file by the size of our file
// header, so SQLite sees only the database image. Journals pass unshifted.
namespace ShiftedVfs {

// Registers the VFS once (not as the default) and returns its name.
const char* Name();

} // namespace ShiftedVfs
