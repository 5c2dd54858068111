/*
 * Holds the policy text the converter runs under and writes it to ImageMagick/policy.xml inside a
 * given configuration folder.
 */
#include "export/converter_policy.h"

#include "export/export_files.h"

#include <QDir>

namespace zenvok::exporting {

QByteArray converterPolicy()
{
    // The width, height and area rules must match kConverterMaxSide and kConverterMaxPixels, which
    // the exports size their pictures by; the DOCTYPE declares the policymap grammar inside the
    // file. The coder rule grants only write on PS, EPS and PDF.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE policymap [\n"
        "  <!ELEMENT policymap (policy)*>\n"
        "  <!ATTLIST policymap xmlns CDATA #FIXED ''>\n"
        "  <!ELEMENT policy EMPTY>\n"
        "  <!ATTLIST policy xmlns CDATA #FIXED '' domain NMTOKEN #REQUIRED\n"
        "    name NMTOKEN #IMPLIED pattern CDATA #IMPLIED rights NMTOKEN #IMPLIED\n"
        "    stealth NMTOKEN #IMPLIED value CDATA #IMPLIED>\n"
        "]>\n"
        "<!-- Zenvok's exports: write PostScript, EPS and PDF, never read them. -->\n"
        "<policymap>\n"
        "  <policy domain=\"resource\" name=\"width\" value=\"16KP\"/>\n"
        "  <policy domain=\"resource\" name=\"height\" value=\"16KP\"/>\n"
        "  <policy domain=\"resource\" name=\"area\" value=\"128MP\"/>\n"
        "  <policy domain=\"resource\" name=\"memory\" value=\"256MiB\"/>\n"
        "  <policy domain=\"resource\" name=\"map\" value=\"512MiB\"/>\n"
        "  <policy domain=\"resource\" name=\"disk\" value=\"1GiB\"/>\n"
        "  <policy domain=\"coder\" rights=\"write\" pattern=\"{PS,EPS,PDF}\" />\n"
        "</policymap>\n");
}

bool writeConverterPolicy(const QString &configHome, QString *error)
{
    const QString folder = QDir(configHome).filePath(QStringLiteral("ImageMagick"));
    // mkpath makes missing parents too and succeeds when the folder already exists; the policy is
    // written only after it.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The converter's settings folder \"%1\" could not be created.").arg(folder);
        return false;
    }
    // writeFileWhole's message, if any, reaches the caller through error.
    return writeFileWhole(QDir(folder).filePath(QStringLiteral("policy.xml")), converterPolicy(), error);
}

} // namespace zenvok::exporting
