// The calculations behind the main window's own events, kept apart from the
// window so that they can be checked without one.
#pragma once

#include <QString>
#include <cstdint>

#include "keyboard/KeyMap.h"

// The layout key table is the computer keyboard's (keyboard/KeyMap.h); the
// preferences window and the poller's tests still name it from here.
using keyboard::KeyTableFor;

// Two presses on the window body count as a double-click when the second
// comes less than 25 ticks after the first. Tick counts are 32-bit and the
// difference is taken modulo 2^32 as an unsigned number, so a count that
// wrapped still works and a press 2^31 ticks or more after the last (or
// after start, when the last is 0) is no double-click.
constexpr int32_t kBodyDoubleClickTicks = 25;
bool IsBodyDoubleClick(int32_t nowTicks, int32_t lastTicks);

// The body style after a press on the body-style button: (style + 1) mod
// 11 with the sign of the dividend, as C++'s % gives it, so that a
// negative style climbs by one per press up to 0 and a style above 10
// falls back into 0..10.
constexpr int32_t NextBodyStyle(int32_t style) { return int32_t((int64_t(style) + 1) % 11); }

// What the window puts into an empty title and composer field once it has
// opened: placeholders that invite the user's own text, no part of a score.
QString TitlePlaceholder();    // "曲名"
QString CommentPlaceholder();  // "作曲家/解説"

// The answer of the unsaved-score prompt, by the pressed button (0 the
// action button "保存", 1 the alternate "保存しない", 2 cancel, anything else
// no answer), and whether the score is still unsaved after the save that
// the action button ran: true keeps the window open.
bool KeepOpenAfterClosePrompt(int button, bool stillUnsavedAfterSave);
