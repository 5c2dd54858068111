#pragma once
// An export UI that answers for the user: a set save path (empty: cancelled),
// and the messages and opened folders kept for the test to read.
#include "export/converter.h"
#include "export/export_ui.h"

#include <QStringList>
#include <QTimer>

namespace exporttest {

class FakeUi : public zenvok::exporting::ExportUi {
public:
    QString chooseSavePath(const zenvok::exporting::SaveDialogOptions &options) override
    {
        ++dialogs;
        lastOptions = options;
        return answer;
    }
    void reportError(const QString &message) override { errors << message; }
    void openFolder(const QString &folder) override { opened << folder; }
    void waitForConverter(zenvok::exporting::ConverterRun &run, const QString &label) override
    {
        waitLabels << label;
        if (cancelAfterMs >= 0)
            QTimer::singleShot(cancelAfterMs, &run, &zenvok::exporting::ConverterRun::cancel);
        ExportUi::waitForConverter(run, label);
    }

    QString answer;
    int dialogs = 0;
    zenvok::exporting::SaveDialogOptions lastOptions;
    QStringList errors;
    QStringList opened;
    QStringList waitLabels;
    int cancelAfterMs = -1; // the user presses Cancel this long into a converter run; -1: never
};

} // namespace exporttest
