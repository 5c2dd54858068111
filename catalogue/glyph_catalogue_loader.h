#pragma once
// Loads the glyph and symbol drawings of the catalogue into an image table,
// from a base directory: the process's current directory at start-up.
//
// Every entry is loaded, in the catalogue's loading order, whatever happens to
// the others: a missing folder or file, an unreadable or broken drawing gives
// that glyph a failed image and nothing is reported. Paths are the base, the
// folder and the file name joined with the platform's separator, exact in
// case, with no limit on their length. An empty base (a current directory
// that could not be read) gives every entry a failed image without looking
// at any file.
#include "catalogue/glyph_catalogue.h"

#include <QString>

namespace zenvok::catalogue {

class ImageTable;

// The process's current directory, read once; empty when it cannot be read.
QString currentDirectoryBase();

// The 32 symbol stamps (10001..10016, 10031..10046) from base/Symbols.
void loadSymbolDrawings(ImageTable &table, const QString &base);

// Every pen's 3,493 drawings from base/font001 .. base/font010, read and
// parsed on several threads and placed in the table in loading order.
void loadGlyphCatalogue(ImageTable &table, const QString &base);

// One entry: its slot gets a new image, replacing (and freeing) what it held.
// Running out of memory leaves the slot null.
void loadEntry(ImageTable &table, const QString &base, const CatalogueEntry &entry);

} // namespace zenvok::catalogue
