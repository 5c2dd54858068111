#pragma once
// The document: moves a page between its view and a ".znvk" document file.
// Opening fills the load buffer, which the view copies when it is first shown;
// saving writes the view's page.
#include "model/document_ui.h"
#include "model/word.h"

#include <QByteArray>
#include <QString>

namespace zenvok {
class Archive;
}

class CMyDoc {
public:
    static constexpr const char *kExtension = ".znvk";
    static constexpr const char *kSaveDialogTitle = "Save as a Pelmo (*.znvk) file";
    static constexpr const char *kSaveDialogFilter = "PelmoFile(*.znvk)";
    static constexpr const char *kBadFormatMessage = "Unexpected file format.";

    CMyDoc() = default;
    CMyDoc(const CMyDoc &) = delete;
    CMyDoc &operator=(const CMyDoc &) = delete;

    void AttachView(DocumentView *view) { m_pView = view; }
    void AttachUi(DocumentUi *ui) { m_pUi = ui; }

    // Storing writes the view's page (an empty page without a view); loading
    // replaces the load buffer with the words read.
    void Serialize(zenvok::Archive &ar);

    bool OnNewDocument();
    // Reads the file into the load buffer; on failure reports it and changes nothing.
    bool OnOpenDocument(const QString &path);
    void ClearJustOpened() { m_bJustOpened = false; }

    void OnFileSave();
    void OnFileSaveAs();
    // Enabled exactly while the view's page is not clean.
    bool OnUpdateFileSaveAs() const;

    // Writes the view's page to `path` through a temporary file that replaces
    // the old one only when everything was written; false and an error message on failure.
    bool WritePageTo(const QString &path, QString *error = nullptr);

    // Loads a whole document file held in memory into the load buffer; throws
    // zenvok::ArchiveError for a file that is short or whose counts cannot be right.
    void LoadFromBytes(const QByteArray &bytes);

    // The framework's modified flag.
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // ".znvk" appended unless the whole path already contains it (case-sensitive).
    static QString WithDocumentExtension(const QString &path);

    Page m_arWords; // the load buffer
    int32_t m_nWordCount = 0;
    bool m_bJustOpened = false;
    QString m_strFilePath;

private:
    bool SaveToChosenPath();
    void Report(const QString &message);

    DocumentView *m_pView = nullptr;
    DocumentUi *m_pUi = nullptr;
    bool m_bModified = false;
};
