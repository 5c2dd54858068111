// The document file and the Save / Save As / Open rules.
#include "model/my_doc.h"
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>

namespace {

// Stands in for the view: it hands CMyDoc the page to save and records what setClean last set.
// clean starts false, so a test can tell whether a save ever marked the view clean.
class FakeView : public DocumentView {
public:
    const Page &documentPage() const override { return page; }
    bool isClean() const override { return clean; }
    void setClean(bool c) override { clean = c; }
    Page page;
    bool clean = false;
};

// Answers save-path requests from a queue and counts every request in dialogs. An empty queue
// returns nullopt, which the document sees as a cancelled dialog. Errors are collected so tests
// can count them and compare their text.
class FakeUi : public DocumentUi {
public:
    std::optional<QString> askSavePath() override
    {
        ++dialogs;
        if (answers.empty())
            return std::nullopt; // cancelled
        const QString a = answers.front();
        answers.pop_front();
        return a;
    }
    void reportError(const QString &message) override { errors << message; }
    std::deque<QString> answers;
    QStringList errors;
    int dialogs = 0;
};

struct DocFixture : ::testing::Test {
    DocFixture()
    {
        // Both fakes are attached before any test body runs, so every save or open in a test goes
        // through them.
        doc.AttachView(&view);
        doc.AttachUi(&ui);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // A file that cannot be opened reads as an empty array, so a missing file compares equal to an
    // empty one.
    static QByteArray readAll(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_TRUE inside a helper returns only from this helper, and the calling test goes on.
    static void writeAll(const QString &p, const QByteArray &bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Appends one word at the end of the page. Each letter gets the word index the word will have
    // once pushed, and its position within the word. For example, addWord({1, 2}) on an empty page
    // gives letters at (0, 0) and (0, 1).
    void addWord(std::initializer_list<GlyphId> glyphs)
    {
        auto w = std::make_unique<Word>();
        for (GlyphId g : glyphs) {
            auto l = std::make_unique<Letter>();
            l->m_nGlyph = g;
            l->m_nWordIndex = int(view.page.size());
            l->m_nIndexInWord = w->letterCount();
            w->m_arLetters.push_back(std::move(l));
        }
        view.page.push_back(std::move(w));
    }

    QTemporaryDir dir;
    FakeView view;
    FakeUi ui;
    // Declared after dir, view and ui, so doc is destroyed first and never outlives the view and
    // UI it points to.
    CMyDoc doc;
};

// Encodes through the same archive used for saving, so expected bytes follow the archive's own
// byte order.
QByteArray int32Bytes(int32_t v)
{
    auto ar = zenvok::Archive::forStoring();
    ar.writeInt32(v);
    return ar.bytes();
}

} // namespace

// An empty page is a lone zero word count of 4 bytes. One word with one letter takes 4 for the
// word count, 4 for the letter count and a 124-byte record, 132 in all. So the glyph sits at 8 + 4
// = 12.
TEST_F(DocFixture, GoldenBytesOfEmptyPageAndOfOneLetter)
{
    ASSERT_TRUE(doc.WritePageTo(path("empty.znvk")));
    EXPECT_EQ(readAll(path("empty.znvk")), QByteArray(4, '\0'));

    addWord({7});
    ASSERT_TRUE(doc.WritePageTo(path("one.znvk")));
    const QByteArray bytes = readAll(path("one.znvk"));
    ASSERT_EQ(bytes.size(), 132);
    EXPECT_EQ(bytes.left(8), int32Bytes(1) + int32Bytes(1));
    EXPECT_EQ(bytes.mid(12, 4), int32Bytes(7)); // the letter's glyph at record offset 4
}

TEST_F(DocFixture, SavedPageOpensBackWordForWord)
{
    addWord({1, 2, 3});
    addWord({});
    addWord({9});
    view.page.edit(0).m_arLetters[1]->m_bDeleted = true;
    view.page.edit(0).m_arLetters[1]->m_fX = 100000.0f;
    view.page.edit(2).m_arLetters[0]->m_bLocked = true;
    ASSERT_TRUE(doc.WritePageTo(path("p.znvk")));
    // 4 + (4 + 372) + 4 + (4 + 124) = 512 bytes. The deleted letter is still written, and the
    // empty word costs only its count.
    EXPECT_EQ(readAll(path("p.znvk")).size(), 4 + (4 + 3 * 124) + 4 + (4 + 124));

    CMyDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path("p.znvk")));
    EXPECT_TRUE(opened.m_bJustOpened);
    EXPECT_EQ(opened.m_strFilePath, path("p.znvk"));
    ASSERT_EQ(opened.m_arWords.size(), 3u);
    EXPECT_EQ(opened.m_arWords[0]->letterCount(), 3);
    EXPECT_EQ(opened.m_arWords[1]->letterCount(), 0);
    EXPECT_TRUE(opened.m_arWords[0]->letterAt(1).m_bDeleted);
    EXPECT_TRUE(opened.m_arWords[2]->letterAt(0).m_bLocked);
    EXPECT_EQ(opened.m_arWords[2]->letterAt(0).m_nGlyph, 9);
}

// Indices stored in the file are ignored on open. For example, the letter saved with word index
// 5000 loads with 0, its word's position.
TEST_F(DocFixture, StoredIndicesAreReplacedByEachLettersPlace)
{
    addWord({1, 2});
    addWord({3});
    view.page.edit(0).m_arLetters[0]->m_nWordIndex = 5000;
    view.page.edit(0).m_arLetters[1]->m_nIndexInWord = -9;
    view.page.edit(1).m_arLetters[0]->m_nWordIndex = -1;
    ASSERT_TRUE(doc.WritePageTo(path("i.znvk")));
    CMyDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path("i.znvk")));
    for (size_t w = 0; w < opened.m_arWords.size(); ++w)
        for (int i = 0; i < opened.m_arWords[w]->letterCount(); ++i) {
            EXPECT_EQ(opened.m_arWords[w]->letterAt(i).m_nWordIndex, int(w));
            EXPECT_EQ(opened.m_arWords[w]->letterAt(i).m_nIndexInWord, i);
        }
}

// Neither a zero-byte file nor a zero word count is an error; both open as a page with no words.
TEST_F(DocFixture, ZeroByteFileAndZeroWordCountOpenAsEmptyPage)
{
    writeAll(path("zero.znvk"), {});
    ASSERT_TRUE(doc.OnOpenDocument(path("zero.znvk")));
    EXPECT_TRUE(doc.m_arWords.empty());
    EXPECT_TRUE(doc.m_bJustOpened);
    writeAll(path("zero-words.znvk"), int32Bytes(0));
    ASSERT_TRUE(doc.OnOpenDocument(path("zero-words.znvk")));
    EXPECT_TRUE(doc.m_arWords.empty());
}

TEST_F(DocFixture, BrokenFilesAreRefusedAndChangeNothing)
{
    addWord({1, 2});
    ASSERT_TRUE(doc.WritePageTo(path("good.znvk")));
    const QByteArray good = readAll(path("good.znvk"));

    struct Case { const char *name; QByteArray bytes; };
    const Case cases[] = {
        {"ends inside a letter record", good.left(good.size() - 1)},
        {"ends inside a count", good.left(2)},
        {"ends before the letters", good.left(8)},
        {"huge word count", int32Bytes(0x7fffffff)},
        {"huge letter count", int32Bytes(1) + int32Bytes(0x7fffffff) + QByteArray(124, '\0')},
        {"second word missing", int32Bytes(2) + int32Bytes(0)},
        // A negative count before good words would drop them, and a save then overwrite them.
        {"negative word count", int32Bytes(-1) + good.mid(4)},
        {"most negative word count", int32Bytes(INT32_MIN) + good.mid(4)},
        {"negative letter count", int32Bytes(1) + int32Bytes(-2) + good.mid(8)},
    };
    // The target holds one good word and has its just-opened flag cleared. Each refused open must
    // then leave the flag, the path and that word untouched, and report the format message exactly
    // once.
    CMyDoc target;
    FakeUi targetUi;
    target.AttachUi(&targetUi);
    ASSERT_TRUE(target.OnOpenDocument(path("good.znvk")));
    target.m_bJustOpened = false;
    for (const Case &c : cases) {
        writeAll(path("bad.znvk"), c.bytes);
        targetUi.errors.clear();
        EXPECT_FALSE(target.OnOpenDocument(path("bad.znvk"))) << c.name;
        EXPECT_EQ(targetUi.errors, QStringList{"Unexpected file format."}) << c.name;
        EXPECT_FALSE(target.m_bJustOpened) << c.name;
        EXPECT_EQ(target.m_strFilePath, path("good.znvk")) << c.name;
        EXPECT_EQ(target.m_arWords.size(), 1u) << c.name;
    }
    targetUi.errors.clear();
    // A missing file is also refused with exactly one error, but its wording is not checked.
    EXPECT_FALSE(target.OnOpenDocument(path("missing.znvk")));
    EXPECT_EQ(targetUi.errors.size(), 1);
}

// The extension is added unless the path already contains ".znvk", matched case-sensitively. That
// is why "page.ZNVK" still gains one while "old.znvk.bak" and a folder named b.znvk do not.
TEST(DocumentName, ExtensionIsAppendedUnlessThePathContainsIt)
{
    struct Case { QString chosen, saved; };
    for (const Case &c : {Case{"page", "page.znvk"}, {"page.ZNVK", "page.ZNVK.znvk"},
                          {"old.znvk.bak", "old.znvk.bak"}, {"/a/b.znvk/page", "/a/b.znvk/page"},
                          {"page.znvk", "page.znvk"}})
        EXPECT_EQ(CMyDoc::WithDocumentExtension(c.chosen), c.saved) << c.chosen.toStdString();
}

// The first save has no path, so it asks once, adds the extension and clears the modified flag.
// The second save reuses the remembered path with no dialog and marks the view clean. The file
// then holds two one-letter words: 4 + 2 * 128 = 260 bytes.
TEST_F(DocFixture, SaveOfNewDocumentAsksThenSavesStraightAndCleans)
{
    ASSERT_TRUE(doc.OnNewDocument());
    addWord({1});
    doc.SetModifiedFlag();
    ui.answers.push_back(path("first"));

    doc.OnFileSave();
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_TRUE(QFileInfo::exists(path("first.znvk")));
    EXPECT_EQ(doc.m_strFilePath, path("first.znvk"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(view.clean); // the dialog path leaves the clean flag alone
    EXPECT_TRUE(doc.OnUpdateFileSaveAs());

    addWord({2});
    doc.SetModifiedFlag();
    doc.OnFileSave();
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_TRUE(view.clean);
    EXPECT_FALSE(doc.OnUpdateFileSaveAs());
    EXPECT_EQ(readAll(path("first.znvk")).size(), 4 + 2 * (4 + 124));
}

// With no queued answer the dialog counts as cancelled: no path, no error, and the document stays
// modified.
TEST_F(DocFixture, CancelledSaveAsKeepsTheModifiedFlag)
{
    doc.SetModifiedFlag();
    doc.OnFileSaveAs();
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.m_strFilePath.isEmpty());
    EXPECT_TRUE(ui.errors.isEmpty());
}

// The document first opens keep.znvk so that it remembers that path. Both failures below must
// leave it remembered, keep the flags set and keep the old bytes.
TEST_F(DocFixture, FailedSaveReportsAndKeepsFlagsAndTheOldFile)
{
    addWord({1});
    ASSERT_TRUE(doc.WritePageTo(path("keep.znvk")));
    const QByteArray before = readAll(path("keep.znvk"));
    ASSERT_TRUE(doc.OnOpenDocument(path("keep.znvk")));

    // A folder in place of the file cannot be written over.
    QDir(dir.path()).mkdir("taken.znvk");
    doc.SetModifiedFlag();
    view.clean = false;
    ui.answers.push_back(path("taken.znvk"));
    doc.OnFileSaveAs();
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_strFilePath, path("keep.znvk"));

    // A direct save into a folder that went away fails the same way.
    doc.m_strFilePath = path("gone/keep.znvk");
    doc.OnFileSave();
    EXPECT_EQ(ui.errors.size(), 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(view.clean);
    EXPECT_EQ(readAll(path("keep.znvk")), before);
}

// The queue is empty, so the single dialog asked for is cancelled and nothing is written.
TEST_F(DocFixture, ShortRememberedPathCountsAsNone)
{
    doc.m_strFilePath = "ab";
    doc.OnFileSave();
    EXPECT_EQ(ui.dialogs, 1);
}
