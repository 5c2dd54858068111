#include "catalogue/glyph_catalogue_loader.h"

#include "catalogue/image_table.h"

#include <QDir>

#include <new>

namespace zenvok::catalogue {

QString currentDirectoryBase()
{
    // QDir::currentPath() is empty when the directory cannot be read (for
    // example when it has been deleted); no fixed-size buffer limits it.
    return QDir::currentPath();
}

void loadEntry(ImageTable &table, const QString &base, const CatalogueEntry &entry)
{
    ImageTable::Slot &slot = table[entry.glyph];
    try {
        if (base.isEmpty())
            slot = std::make_unique<GlyphImage>(
                GlyphImage::failed(QStringLiteral("the current directory cannot be read")));
        else
            slot = std::make_unique<GlyphImage>(GlyphImage::fromFile(absolutePath(base, entry)));
    } catch (const std::bad_alloc &) {
        slot.reset();
    }
}

void loadSymbolDrawings(ImageTable &table, const QString &base)
{
    for (const CatalogueEntry &entry : symbolEntries())
        loadEntry(table, base, entry);
}

void loadGlyphCatalogue(ImageTable &table, const QString &base)
{
    for (const CatalogueEntry &entry : allPenEntries())
        loadEntry(table, base, entry);
}

} // namespace zenvok::catalogue
