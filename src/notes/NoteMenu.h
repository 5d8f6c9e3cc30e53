// The captions of the note's context menu, as the menu shows them.
#pragma once

#include <QString>

namespace notes {

// The items of the three submenus by position (0 to 15, 0 to 15, 0 to 3);
// the empty text outside them.
QString NoteMenuVelocityCaption(int i);
QString NoteMenuDurationCaption(int i);
QString NoteMenuAccidentalCaption(int i);
// The note/rest toggle at the end of the duration submenu.
QString NoteMenuToggleCaption();
// The captions of the three submenus.
QString NoteMenuVelocityTitle();
QString NoteMenuDurationTitle();
QString NoteMenuAccidentalTitle();

}  // namespace notes
