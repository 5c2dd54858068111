#pragma once
// Mouse events sent to a shown view's client area with the modifiers the
// handlers read, and pages of words built the way the typesetters number them.
#include "test_support/view_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace viewtest {

inline void mouse(CMyView &view, QEvent::Type type, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *client = view.viewport();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(client->mapToGlobal(pos)), button, held, modifiers);
    QApplication::sendEvent(client, &event);
}

inline void press(CMyView &view, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    mouse(view, QEvent::MouseButtonPress, pos, modifiers);
}

inline void moveTo(CMyView &view, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    mouse(view, QEvent::MouseMove, pos, modifiers);
}

inline void release(CMyView &view, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    mouse(view, QEvent::MouseButtonRelease, pos, modifiers);
}

inline void click(CMyView &view, QPoint pos, Qt::KeyboardModifiers modifiers = {})
{
    press(view, pos, modifiers);
    release(view, pos, modifiers);
}

// Appends a word of letters with the given boxes (glyph 5, scale 0.04) as the
// page's next word, and records the change as a typesetter does.
inline Word &addWord(CMyView &view, std::initializer_list<QRectF> boxes, float scale = 0.04f)
{
    std::vector<std::unique_ptr<Letter>> letters;
    for (const QRectF &box : boxes) {
        letters.push_back(letter(static_cast<float>(box.x()), static_cast<float>(box.y()),
                                 static_cast<float>(box.width()), static_cast<float>(box.height())));
        letters.back()->m_nWordIndex = static_cast<int32_t>(view.page().size());
        letters.back()->m_nIndexInWord = static_cast<int32_t>(letters.size() - 1);
        letters.back()->m_fScale = scale;
    }
    view.page().push_back(word(std::move(letters)));
    view.PushUndoSnapshot();
    return view.page().edit(static_cast<long long>(view.page().size() - 1));
}

inline Letter &letterAt(CMyView &view, size_t w, size_t l)
{
    return view.page().edit(static_cast<long long>(w)).letterAt(static_cast<long long>(l));
}

// A letter of the view's page, looked up at each use: an edit gives the page a
// word of its own, so a reference kept from before would see the undo history's.
struct PageLetter {
    CMyView &view;
    size_t word;
    size_t letter;
    Letter *operator->() const { return &letterAt(view, word, letter); }
};

// Runs a command of the view's table as a menu or key would.
inline void run(CMyView &view, zenvok::CommandId id)
{
    if (const auto *handler = view.Commands().handler(id))
        (*handler)();
}

} // namespace viewtest
