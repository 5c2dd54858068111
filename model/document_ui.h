#pragma once
// What the document needs of its surroundings when it saves: its view's page
// and clean flag, a save dialog, and a way to tell the user of an error.
#include "model/word.h"

#include <QString>
#include <optional>

class DocumentView {
public:
    virtual ~DocumentView() = default;
    virtual const Page &documentPage() const = 0;
    virtual bool isClean() const = 0;
    virtual void setClean(bool clean) = 0;
};

class DocumentUi {
public:
    virtual ~DocumentUi() = default;
    // The save dialog: the chosen path, or nothing when the user cancels.
    virtual std::optional<QString> askSavePath() = 0;
    virtual void reportError(const QString &message) = 0;
};
