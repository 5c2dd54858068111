#include "model/my_doc.h"

#include "platform/archive.h"
#include "platform/errors.h"

#include <QFile>
#include <QSaveFile>

namespace {

// A remembered path shorter than this counts as none.
constexpr int kMinimumPathLength = 3;
constexpr int kMinimumWordBytes = 4; // a word is at least its letter count

// Writes bytes over path as one change; returns the system's reason for a
// failure, read at the step that failed (open, write, flush or commit), before
// a later step can replace it.
QString replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // The file is written beside the target and renamed over it, so a failure
    // leaves the old file whole. Where no new file can be made in the folder
    // but the target itself may be written, writing it in place is the only
    // save left: QSaveFile does that then, and only then.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a write that does not fit fails at the write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A write the disc cannot take whole comes back short with no reason; the
    // write of the rest then fails at once and carries the system's reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written < bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

void CMyDoc::Serialize(zenvok::Archive &ar)
{
    if (ar.isStoring()) {
        static const Page kEmpty;
        const Page &page = m_pView ? m_pView->documentPage() : kEmpty;
        m_nWordCount = static_cast<int32_t>(page.size());
        ar.writeInt32(m_nWordCount);
        for (const auto &word : page)
            word->Store(ar);
        return;
    }

    m_arWords.clear();
    m_nWordCount = ar.readInt32();
    ar.requireAvailable(m_nWordCount, kMinimumWordBytes);
    for (int32_t w = 0; w < m_nWordCount; ++w) {
        auto word = std::make_unique<Word>();
        word->Serialize(ar);
        // The indices stored in the file are not trusted: each letter's place
        // decides them, so that neighbours reached through them stay on the page.
        for (int32_t i = 0; i < static_cast<int32_t>(word->m_arLetters.size()); ++i) {
            word->m_arLetters[static_cast<size_t>(i)]->m_nWordIndex = w;
            word->m_arLetters[static_cast<size_t>(i)]->m_nIndexInWord = i;
        }
        m_arWords.push_back(std::move(word));
    }
}

void CMyDoc::LoadFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty()) { // an empty file opens as an empty page
        m_arWords.clear();
        m_nWordCount = 0;
        return;
    }
    auto ar = zenvok::Archive::forLoading(bytes);
    Serialize(ar);
}

bool CMyDoc::OnNewDocument()
{
    m_arWords.clear();
    m_strFilePath.clear();
    m_bModified = false;
    ClearJustOpened();
    return true;
}

bool CMyDoc::OnOpenDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Report(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Report(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }

    // Load into a scratch document so that a failure leaves this one as it was.
    CMyDoc scratch;
    try {
        scratch.LoadFromBytes(bytes);
    } catch (const zenvok::ArchiveError &) {
        Report(QString::fromLatin1(kBadFormatMessage));
        return false;
    } catch (const std::bad_alloc &) {
        Report(QStringLiteral("Not enough memory to open %1.").arg(path));
        return false;
    }
    m_arWords = std::move(scratch.m_arWords);
    m_nWordCount = scratch.m_nWordCount;
    m_bJustOpened = true;
    m_strFilePath = path;
    m_bModified = false;
    return true;
}

bool CMyDoc::WritePageTo(const QString &path, QString *error)
{
    auto ar = zenvok::Archive::forStoring();
    Serialize(ar);

    const QString reason = replaceFile(path, ar.bytes());
    if (reason.isEmpty())
        return true;
    if (error)
        *error = QStringLiteral("Cannot save %1: %2").arg(path, reason);
    return false;
}

void CMyDoc::OnFileSave()
{
    if (m_strFilePath.size() < kMinimumPathLength) {
        SaveToChosenPath();
        return;
    }
    QString error;
    if (!WritePageTo(m_strFilePath, &error)) {
        Report(error);
        return;
    }
    m_bModified = false;
    if (m_pView)
        m_pView->setClean(true);
}

void CMyDoc::OnFileSaveAs()
{
    SaveToChosenPath();
}

bool CMyDoc::SaveToChosenPath()
{
    if (!m_pUi)
        return false;
    const std::optional<QString> chosen = m_pUi->askSavePath();
    if (!chosen || chosen->isEmpty())
        return false; // cancelled: nothing changes, so closing still asks
    const QString path = WithDocumentExtension(*chosen);
    QString error;
    if (!WritePageTo(path, &error)) {
        Report(error);
        return false;
    }
    m_strFilePath = path;
    m_bModified = false;
    return true;
}

bool CMyDoc::OnUpdateFileSaveAs() const
{
    return m_pView && !m_pView->isClean();
}

QString CMyDoc::WithDocumentExtension(const QString &path)
{
    const QString ext = QString::fromLatin1(kExtension);
    return path.contains(ext, Qt::CaseSensitive) ? path : path + ext;
}

void CMyDoc::Report(const QString &message)
{
    if (m_pUi)
        m_pUi->reportError(message);
}
