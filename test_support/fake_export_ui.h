#pragma once
// An export UI that answers for the user: a set save path (empty: cancelled),
// and the messages and opened folders kept for the test to read.
#include "export/export_ui.h"

#include <QStringList>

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

    QString answer;
    int dialogs = 0;
    zenvok::exporting::SaveDialogOptions lastOptions;
    QStringList errors;
    QStringList opened;
};

} // namespace exporttest
