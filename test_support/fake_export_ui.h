#pragma once
// An export UI that answers for the user: a set save path (empty: cancelled),
// and the messages and opened folders kept for the test to read.
#include "export/converter.h"
#include "export/export_ui.h"

#include <QStringList>
#include <QTimer>

#include <functional>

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
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &run, [this, &run] {
            if (cancelWhen && cancelWhen())
                run.cancel();
        });
        poll.start(20);
        ExportUi::waitForConverter(run, label);
    }

    QString answer;
    int dialogs = 0;
    zenvok::exporting::SaveDialogOptions lastOptions;
    QStringList errors;
    QStringList opened;
    QStringList waitLabels;
    std::function<bool()> cancelWhen; // the user presses Cancel once this holds; null: never
};

} // namespace exporttest
