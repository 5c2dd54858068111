#pragma once
// Every value the program keeps in the settings store: its section, its entry
// and what a missing value reads as. The section and entry names are the ones
// earlier releases wrote, so a user's settings carry over; change them only
// together with a migration.
#include <QString>

namespace zenvok::settings {

struct IntKey {
    const char *section;
    const char *entry;
    int defaultValue;
};

struct StringKey {
    const char *section;
    const char *entry;
};

// The export quality, 0 to 1000, that sizes exported pictures.
inline constexpr IntKey kExportQuality{"fnt", "exprt_q", 400};

// How many times the program has started (counted up to a cap), and how many
// views have opened: the first starts open no page.
inline constexpr IntKey kLaunchCount{"fnt", "launch_count", 1};
inline constexpr IntKey kViewLaunches{"fnt", "FirstLaunch", 0};

// The client size of the first view, which later frames open at.
inline constexpr IntKey kFirstLaunchWidth{"fnt", "first_launch_width", 1};
inline constexpr IntKey kFirstLaunchHeight{"fnt", "first_launch_height", 1};

// The application's look (one of the look command ids).
inline constexpr IntKey kAppLook{"Workspace", "ZenvokLook", 210};

// The pen index last picked in the text entry dialog's list.
inline constexpr IntKey kEntryDialogPen{"font_id", "Font_q", 0};

// The pen index of the last text typed with a named pen; pen 10 picks the
// second set of symbol stamps.
inline constexpr IntKey kLastTypedPen{"font_name", "Font_n", 0};

// The last text typed, offered again by the next text entry.
inline constexpr StringKey kLastTypedText{"last_typebox_value", "typebox_value"};

// The recent file list: entries File1 .. FileN of one section.
inline constexpr const char *kRecentFileSection = "Recent File List";
inline QString recentFileEntry(int number) { return QStringLiteral("File%1").arg(number); }

} // namespace zenvok::settings
