#include "catalogue/glyph_catalogue_loader.h"

#include "catalogue/image_table.h"

#include <QDir>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>
#include <span>
#include <thread>
#include <vector>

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

namespace {

// The images of `entries`, read and parsed on every core at once (each file
// is independent); null where memory ran out.
std::vector<std::unique_ptr<GlyphImage>> readImages(std::span<const CatalogueEntry> entries, const QString &base)
{
    std::vector<std::unique_ptr<GlyphImage>> images(entries.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < entries.size(); i = next++) {
            try {
                images[i] = std::make_unique<GlyphImage>(GlyphImage::fromFile(absolutePath(base, entries[i])));
            } catch (const std::bad_alloc &) {
                images[i].reset();
            }
        }
    };
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> helpers;
    try {
        for (unsigned t = 1; t < cores; ++t)
            helpers.emplace_back(work);
    } catch (const std::exception &) {
        // Fewer helpers when no more threads can start: this thread does the rest.
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
    return images;
}

} // namespace

void loadGlyphCatalogue(ImageTable &table, const QString &base)
{
    const std::span<const CatalogueEntry> entries = allPenEntries();
    if (base.isEmpty()) {
        for (const CatalogueEntry &entry : entries)
            loadEntry(table, base, entry);
        return;
    }
    // Read in parallel, then placed in loading order: a glyph listed twice keeps its last drawing.
    std::vector<std::unique_ptr<GlyphImage>> images = readImages(entries, base);
    for (std::size_t i = 0; i < entries.size(); ++i)
        table[entries[i].glyph] = std::move(images[i]);
}

} // namespace zenvok::catalogue
