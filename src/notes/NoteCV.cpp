#include "notes/NoteCV.h"

void NoteCV::Event_Open() {
  Left = 120;
  Top = 117;
  noteNo = 60;
  ve = QStringLiteral("9");
  dr = QStringLiteral("4");
  note = QStringLiteral("C494");
}
