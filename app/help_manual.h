#pragma once
// The user manual: written as HTML in the program's resources and printed into
// the PDF file that the Help command opens.
#include <QString>

namespace zenvok::app {

constexpr const char *kHelpFileName = "Help_Zenvok.pdf";

// The manual's HTML source.
QString helpManualHtml();

// Writes the manual as a PDF file at `path`; false (with a reason) when it cannot.
bool writeHelpPdf(const QString &path, QString *error = nullptr);

} // namespace zenvok::app
