// Loading the catalogue and the symbol stamps into the image table: counts,
// failures that stay local, exact names, long and unreadable directories, the
// repaint hook, and drawing from the table.
#include "catalogue/glyph_catalogue_loader.h"
#include "catalogue/image_table.h"
#include "test_support/catalogue_tree.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace zenvok;
using namespace zenvok::catalogue;

namespace {

// A small valid drawing: a filled square over the whole frame.
QByteArray squareDrawing()
{
    // The frame and the filled path cover the same 100 x 100 area, so wherever the table scales
    // this drawing into a target rectangle every pixel of that rectangle gets ink; paintedPixels
    // relies on this when it expects 400 of 400.
    EmfWriter w;
    w.setFrame(QRectF(0, 0, 100, 100));
    QPainterPath p;
    p.addRect(0, 0, 100, 100);
    w.fillPath(p, Qt::black);
    return w.toBytes();
}

// Tallies of one entry list: loaded images, images that exist but failed, and entries with no
// image at all.
struct Counts {
    int loaded = 0, failed = 0, null = 0;
};

template <typename Entries>
Counts countOf(const ImageTable &table, const Entries &entries)
{
    Counts c;
    for (const CatalogueEntry &e : entries) {
        const GlyphImage *img = table.find(e.glyph);
        // An absent entry and an entry holding a null pointer both count as null, so a test can
        // tell "never in the table" from "in the table but failed".
        if (!table.contains(e.glyph) || !img)
            ++c.null;
        else if (img->isLoaded())
            ++c.loaded;
        else
            ++c.failed;
    }
    return c;
}

int paintedPixels(ImageTable &table, GlyphId glyph)
{
    // A transparent 20 x 20 target keeps alpha, so a pixel counts as painted only when the draw
    // put something on it: a full square gives 400, a failed or missing glyph gives 0.
    QImage out(20, 20, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    table.draw(glyph, painter, QRectF(0, 0, 20, 20));
    // The painter is ended before the pixels are read, so all drawing has reached the image.
    painter.end();
    int n = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            n += qAlpha(out.pixel(x, y)) != 0;
    return n;
}

} // namespace

TEST(GlyphCatalogueLoader, WithNoFoldersEveryEntryExistsAndFailsSilently)
{
    QTemporaryDir dir;
    ImageTable table;
    table.loadSymbols(dir.path());
    table.loadCatalogue(dir.path());
    // With nothing on disk every catalogue entry still gets an image: 3493 pen entries plus 32
    // symbols make 3525, all failed.
    EXPECT_EQ(table.size(), 3525u);
    const Counts pens = countOf(table, allPenEntries());
    EXPECT_EQ(pens.failed, 3493);
    EXPECT_EQ(countOf(table, symbolEntries()).failed, 32);
    // Drawing a failed glyph paints nothing rather than leaving stray pixels.
    EXPECT_EQ(paintedPixels(table, allPenEntries()[0].glyph), 0);
}

TEST(GlyphCatalogueLoader, FullTreeLoadsEveryDrawing)
{
    QTemporaryDir dir;
    test::writeCatalogueTree(dir.path(), squareDrawing());
    ImageTable table;
    table.loadSymbols(dir.path());
    // Before the catalogue only the 32 symbol entries are in the table.
    EXPECT_EQ(table.size(), 32u);
    table.loadCatalogue(dir.path());
    EXPECT_EQ(table.size(), 3525u);
    EXPECT_EQ(countOf(table, allPenEntries()).loaded, 3493);
    EXPECT_EQ(countOf(table, symbolEntries()).loaded, 32);
    // Numbers that name no drawing have no entry until something looks them up.
    for (GlyphId none : {100, 777, 2180, 2999, 10017, 10030})
        EXPECT_FALSE(table.contains(none)) << none;
    // Drawing the unknown number 10017 inserts an entry for it that holds a null image, so the
    // size grows from 3525 to 3526.
    EXPECT_EQ(paintedPixels(table, 10017), 0);
    EXPECT_TRUE(table.contains(10017));
    EXPECT_EQ(table[10017], nullptr);
    EXPECT_EQ(table.size(), 3526u);
    // 10001 is the first symbol and 3000 the first entry of pen index 9; both draw the full
    // square.
    EXPECT_EQ(paintedPixels(table, 10001), 400);
    EXPECT_EQ(paintedPixels(table, 3000), 400);
}

TEST(GlyphCatalogueLoader, AMissingPenFolderAffectsOnlyThatPen)
{
    QTemporaryDir dir;
    test::writeCatalogueTree(dir.path(), squareDrawing());
    // Folders are numbered from 1, so font003 holds pen index 2.
    ASSERT_TRUE(QDir(dir.filePath("font003")).removeRecursively());
    ImageTable table;
    table.loadCatalogue(dir.path());
    for (int pen = 0; pen < kPenCount; ++pen) {
        const Counts c = countOf(table, penEntries(pen));
        if (pen == 2) {
            EXPECT_EQ(c.failed, int(penEntries(pen).size()));
        } else {
            EXPECT_EQ(c.loaded, int(penEntries(pen).size())) << pen;
        }
    }
}

TEST(GlyphCatalogueLoader, FolderAndFileNamesAreCaseExact)
{
    QTemporaryDir dir;
    test::writeCatalogueTree(dir.path(), squareDrawing());
    // Folder font001 renamed to Font001; one file of pen 2 renamed to upper case.
    ASSERT_TRUE(QDir(dir.path()).rename("font001", "Font001"));
    // penEntries(1) lives in font002; upper-casing this one file name makes only its glyph fail,
    // while renaming the folder fails every entry of pen index 0.
    const CatalogueEntry &renamed = penEntries(1)[5];
    const QString from = absolutePath(dir.path(), renamed);
    ASSERT_TRUE(QFile::rename(from, QFileInfo(from).path() + "/" + QString(renamed.fileName).toUpper()));
    ImageTable table;
    table.loadCatalogue(dir.path());
    EXPECT_EQ(countOf(table, penEntries(0)).failed, int(penEntries(0).size()));
    // find returns an image here because every catalogue entry gets one, loaded or not.
    EXPECT_FALSE(table.find(renamed.glyph)->isLoaded());
    EXPECT_EQ(countOf(table, penEntries(1)).loaded, int(penEntries(1).size()) - 1);
}

TEST(GlyphCatalogueLoader, BrokenFilesFailAloneAndAReloadReplacesImages)
{
    QTemporaryDir dir;
    test::writeCatalogueTree(dir.path(), squareDrawing());
    const CatalogueEntry &broken = penEntries(4)[0];
    {
        QFile f(absolutePath(dir.path(), broken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The first 120 bytes of a valid drawing form a truncated file that must fail by itself:
        // 3493 - 1 = 3492 loaded.
        f.write(squareDrawing().left(120));
    }
    ImageTable table;
    table.loadCatalogue(dir.path());
    EXPECT_FALSE(table.find(broken.glyph)->isLoaded());
    EXPECT_EQ(countOf(table, allPenEntries()).loaded, 3492);
    // A second load replaces (and frees) every image: sanitizer builds check the freeing.
    table.loadCatalogue(dir.path());
    // The table was filled only from the catalogue, so a second load leaves 3493 entries: images
    // are replaced, not added.
    EXPECT_EQ(table.size(), 3493u);
}

// A named pipe in place of a glyph drawing (and of a symbol) is a failed
// image like a missing file, and the load never waits on it: opening a pipe
// for reading would otherwise block until a writer comes.
TEST(GlyphCatalogueLoader, ANamedPipeIsAFailedImageAndNeverBlocksTheLoad)
{
    QTemporaryDir dir;
    test::writeCatalogueTree(dir.path(), squareDrawing());
    const CatalogueEntry &piped = penEntries(2)[3];
    const CatalogueEntry &pipedSymbol = symbolEntries()[0];
    std::vector<QByteArray> pipes;
    for (const CatalogueEntry *e : {&piped, &pipedSymbol}) {
        const QString path = absolutePath(dir.path(), *e);
        // The drawing is removed and a FIFO created at the same path, once for a pen glyph and
        // once for a symbol.
        ASSERT_TRUE(QFile::remove(path));
        pipes.push_back(QFile::encodeName(path));
        ASSERT_EQ(mkfifo(pipes.back().constData(), 0600), 0);
    }
    ImageTable table;
    // The load runs on its own thread so that a blocked open shows as a timeout instead of hanging
    // the test.
    auto load = std::async(std::launch::async, [&] {
        table.loadSymbols(dir.path());
        table.loadCatalogue(dir.path());
    });
    // An open for writing with O_NONBLOCK succeeds on a FIFO only when a reader is waiting;
    // opening and closing it then releases that reader with end of file, so the load can finish.
    if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let each blocked open go on, so that the test can end and report.
        while (load.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            for (const QByteArray &p : pipes)
                if (const int fd = open(p.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                    close(fd);
        FAIL() << "the load waited on a named pipe";
    }
    for (const CatalogueEntry *e : {&piped, &pipedSymbol}) {
        const GlyphImage *image = table.find(e->glyph);
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->isLoaded());
        // The failure must be reported as the path not being a regular file, not as a read error.
        EXPECT_TRUE(image->error().contains("not a regular file")) << image->error().toStdString();
    }
    // Of all pen entries only the piped one fails.
    EXPECT_EQ(countOf(table, allPenEntries()).loaded, 3492);
}

TEST(GlyphCatalogueLoader, LongBaseDirectoriesWork)
{
    QTemporaryDir dir;
    QString base = dir.path();
    // Sixty-character components are appended until the base is at least 400 characters long.
    while (base.size() < 400)
        base += "/" + QString(60, QChar('d'));
    ASSERT_TRUE(QDir().mkpath(base));
    // Only the first three entries of pen index 0 are written; the rest of the catalogue may fail.
    test::writeEntries(base, penEntries(0).first(3), squareDrawing());
    ImageTable table;
    table.loadCatalogue(base);
    EXPECT_EQ(countOf(table, penEntries(0).first(3)).loaded, 3);
}

TEST(GlyphCatalogueLoader, AnUnreadableCurrentDirectoryGivesFailedImages)
{
    const QString home = QDir::currentPath();
    QTemporaryDir dir;
    const QString gone = dir.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    ASSERT_TRUE(QDir::setCurrent(gone));
    // The process now sits in a directory that no longer exists, so currentDirectoryBase must give
    // an empty base; the old directory is restored before any assertion so later tests run in a
    // valid place.
    ASSERT_TRUE(QDir().rmdir(gone));
    const QString base = currentDirectoryBase();
    ASSERT_TRUE(QDir::setCurrent(home));
    EXPECT_TRUE(base.isEmpty()) << base.toStdString();

    ImageTable table;
    table.loadSymbols(base);
    table.loadCatalogue(base);
    EXPECT_EQ(table.size(), 3525u);
    EXPECT_EQ(countOf(table, allPenEntries()).failed, 3493);
    // Every image, here the first symbol's, carries an error naming the current directory.
    EXPECT_TRUE(table.find(10001)->error().contains("current directory"));
}

TEST(GlyphCatalogueLoader, TheCurrentDirectoryIsTheBase)
{
    const QString home = QDir::currentPath();
    QTemporaryDir dir;
    test::writeEntries(dir.path(), symbolEntries(), squareDrawing());
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString base = currentDirectoryBase();
    // The working directory is restored before loading, so the base must name the folder by
    // itself.
    ASSERT_TRUE(QDir::setCurrent(home));
    ImageTable table;
    table.loadSymbols(base);
    EXPECT_EQ(countOf(table, symbolEntries()).loaded, 32);
}

TEST(GlyphCatalogueLoader, TheLoadedHookRunsOnceAfterTheCatalogue)
{
    QTemporaryDir dir;
    test::writeEntries(dir.path(), penEntries(9).first(1), squareDrawing());
    ImageTable table;
    int calls = 0;
    std::size_t sizeSeen = 0;
    // The hook records the size it sees, to show it runs once the catalogue entries are all in.
    table.setLoadedHook([&] {
        ++calls;
        sizeSeen = table.size();
    });
    table.loadSymbols(dir.path());
    EXPECT_EQ(calls, 0);
    table.loadCatalogue(dir.path());
    EXPECT_EQ(calls, 1);
    // 3525 entries when the hook runs means it came after the catalogue was fully entered, and
    // loadSymbols called it zero times.
    EXPECT_EQ(sizeSeen, 3525u);
}

TEST(GlyphCatalogueLoader, DrawingUsesTheLoadedDrawingsNotTheFiles)
{
    ImageTable table;
    {
        QTemporaryDir dir;
        test::writeEntries(dir.path(), symbolEntries(), squareDrawing());
        table.loadSymbols(dir.path());
    } // the files are gone from here on
    // Drawing twice after the files are deleted gives the full square both times, so the table
    // keeps the read drawings in memory and a draw does not use them up.
    EXPECT_EQ(paintedPixels(table, 10046), 400);
    EXPECT_EQ(paintedPixels(table, 10046), 400);
}

// The drawings are read on several threads: every glyph still gets the
// drawing of its own file, broken files among them fail alone.
TEST(GlyphCatalogueLoader, EveryGlyphGetsItsOwnFilesDrawing)
{
    QTemporaryDir dir;
    // Without a drawing argument each glyph gets a drawing of its own, so a mix-up between files
    // would show.
    test::writeCatalogueTree(dir.path()); // a drawing of its own for every glyph
    const auto entries = allPenEntries();
    // Every 97th entry (0, 97, 194, …) is overwritten with text that is no drawing.
    for (std::size_t i = 0; i < entries.size(); i += 97) {
        QFile broken(absolutePath(dir.path(), entries[i]));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a drawing");
    }
    ImageTable table;
    table.loadCatalogue(dir.path());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GlyphImage *loaded = table.find(entries[i].glyph);
        ASSERT_NE(loaded, nullptr) << i;
        // Each file read alone serves as the reference for what the threaded load must have
        // produced.
        const GlyphImage alone = GlyphImage::fromFile(absolutePath(dir.path(), entries[i]));
        ASSERT_EQ(loaded->isLoaded(), i % 97 != 0) << i;
        ASSERT_EQ(loaded->isLoaded(), alone.isLoaded()) << i;
        if (!alone.isLoaded())
            continue;
        // Shape counts and each shape's path are compared, so a drawing given to the wrong glyph
        // fails here.
        ASSERT_EQ(loaded->displayList()->shapes.size(), alone.displayList()->shapes.size()) << i;
        for (std::size_t s = 0; s < alone.displayList()->shapes.size(); ++s)
            ASSERT_EQ(loaded->displayList()->shapes[s].path, alone.displayList()->shapes[s].path) << i;
    }
}
