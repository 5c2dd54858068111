/*
 * Answers catalogue queries from the constant table kEntries, which holds each pen's entries in
 * turn, followed by the symbol entries, and checks that layout when compiling. Glyph numbers
 * resolve through an index array built at compile time and file names through a binary search over
 * kByFile; every result points into kEntries itself.
 */
#include "catalogue/glyph_catalogue.h"

#include "catalogue/glyph_catalogue_table.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cstdint>

namespace zenvok::catalogue {

namespace {

using table::kEntries;

// Symbols must begin right after the last pen entry and end the table, and kPenStart holds one
// more bound than there are pens, so pen p spans kPenStart[p] up to kPenStart[p + 1].
static_assert(table::kSymbolStart == kPenEntryCount);
static_assert(kEntries.size() == kPenEntryCount + kSymbolEntryCount);
static_assert(table::kPenStart.size() == kPenCount + 1);

// Position in kEntries for every glyph number 0..kMaxGlyph, -1 where there is none.
constexpr auto kIndexByGlyph = [] {
    // Every slot starts at -1; when two entries share a glyph, the later position overwrites the
    // earlier.
    std::array<std::int16_t, table::kMaxGlyph + 1> index{};
    index.fill(-1);
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        index[static_cast<std::size_t>(kEntries[i].glyph)] = static_cast<std::int16_t>(i);
    return index;
}();

std::span<const CatalogueEntry> slice(int begin, int end)
{
    return std::span<const CatalogueEntry>(kEntries).subspan(static_cast<std::size_t>(begin),
                                                             static_cast<std::size_t>(end - begin));
}

QString fromAscii(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

std::span<const CatalogueEntry> penEntries(int pen)
{
    if (!isPenIndex(pen))
        return {};
    return slice(table::kPenStart[static_cast<std::size_t>(pen)], table::kPenStart[static_cast<std::size_t>(pen) + 1]);
}

std::span<const CatalogueEntry> allPenEntries()
{
    return slice(0, kPenEntryCount);
}

std::span<const CatalogueEntry> symbolEntries()
{
    return slice(table::kSymbolStart, static_cast<int>(kEntries.size()));
}

const CatalogueEntry *findByGlyph(GlyphId glyph)
{
    // Numbers outside 0..kMaxGlyph, such as -1, return null before the array is indexed.
    if (glyph < 0 || glyph > table::kMaxGlyph)
        return nullptr;
    const std::int16_t i = kIndexByGlyph[static_cast<std::size_t>(glyph)];
    return i < 0 ? nullptr : &kEntries[static_cast<std::size_t>(i)];
}

const CatalogueEntry *findByFile(std::string_view folder, std::string_view fileName)
{
    auto key = [](std::int16_t i) {
        const CatalogueEntry &e = kEntries[static_cast<std::size_t>(i)];
        return std::pair<std::string_view, std::string_view>(e.folder, e.fileName);
    };
    const std::pair<std::string_view, std::string_view> wanted(folder, fileName);
    // kByFile must be sorted by folder, then file name; lower_bound gives the first key not below
    // the wanted one, so an exact match is still checked.
    const auto it = std::lower_bound(table::kByFile.begin(), table::kByFile.end(), wanted,
                                     [&](std::int16_t i, const auto &w) { return key(i) < w; });
    if (it == table::kByFile.end() || key(*it) != wanted)
        return nullptr;
    return &kEntries[static_cast<std::size_t>(*it)];
}

QString relativePath(const CatalogueEntry &entry)
{
    return fromAscii(entry.folder) + QLatin1Char('/') + fromAscii(entry.fileName);
}

QString absolutePath(const QString &base, const CatalogueEntry &entry)
{
    const QChar sep = QDir::separator();
    QString path = base;
    // A base already ending in a separator gains none: "/data" and "/data/" both lead to "/data/"
    // before the folder.
    if (!path.endsWith(sep) && !path.endsWith(QLatin1Char('/')))
        path += sep;
    return path + fromAscii(entry.folder) + sep + fromAscii(entry.fileName);
}

} // namespace zenvok::catalogue
