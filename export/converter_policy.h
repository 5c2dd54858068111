#pragma once
// The ImageMagick policy the converter runs under, without any change to the
// system. ImageMagick 6 reads $XDG_CONFIG_HOME/ImageMagick/policy.xml after
// the system's policy file, and for a format's rights the last matching rule
// wins; so the converter's own environment (and only that) points
// XDG_CONFIG_HOME at a private folder holding this policy. It lets the
// converter write PostScript, EPS and PDF, which the exports make, and never
// read them, where Ghostscript's risks lie.
//
// Resource limits are taken from the first file that sets them, so the
// system's caps stay in force and are never raised; the policy states the
// same caps for systems that set none, and the exports keep their pictures
// within them (kConverterMaxSide, kConverterMaxPixels).
#include <QByteArray>
#include <QString>

namespace zenvok::exporting {

// The largest picture the converter takes: Debian's stock caps.
constexpr int kConverterMaxSide = 16000;              // "16KP" width and height
constexpr qint64 kConverterMaxPixels = 128'000'000;   // "128MP" area

// The policy file's text.
QByteArray converterPolicy();

// Writes the policy as <configHome>/ImageMagick/policy.xml. False, with a
// message for the user, when it cannot be written.
bool writeConverterPolicy(const QString &configHome, QString *error);

} // namespace zenvok::exporting
