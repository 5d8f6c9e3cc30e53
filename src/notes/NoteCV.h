// The note glyph control: one note or rest of the score, a canvas on the
// score canvas. The main window's set ICV is made of these (class MW_ICV);
// member 0 is the hidden template and members 1 onwards are the notes.
//
// The thirteen fields are design properties, in this order, so that the
// set's design record (which lists them after the canvas's own values)
// gives a new member their first values.
#pragma once

#include <QString>
#include <cstdint>

#include "framework/Canvas.h"

class NoteCV : public fw::Canvas {
 public:
  NoteCV() = default;

  fw::Property<int32_t> mX{this, "mX", 0};          // drag offset, x
  fw::Property<int32_t> mY{this, "mY", 0};          // drag offset, y
  fw::Property<QString> dr{this, "dr"};             // duration code
  fw::Property<QString> ve{this, "ve"};             // velocity code, "0" for a rest
  fw::Property<int32_t> doubleCT{this, "doubleCT", 0};  // tick count of the last click
  fw::Property<int32_t> sib{this, "sib", 0};        // accidental drawn: 0 none, 1 sharp, 2 flat, 3 natural
  fw::Property<QString> note{this, "note"};         // note token
  fw::Property<int32_t> noteNo{this, "noteNo", 0};  // sounding note number
  fw::Property<int32_t> sf{this, "sf", 0};          // offset of the accidental from the natural note
  fw::Property<bool> position{this, "position", false};  // stem form of the glyph
  fw::Property<int32_t> nline{this, "nline", 0};    // natural note number of the staff row
  fw::Property<int32_t> ks{this, "ks", 0};          // key-signature offset
  fw::Property<int32_t> oldNoteNo{this, "oldNoteNo", 0};  // the note sounding while the pointer is over it

  // Opening puts the control at its resting place with middle C as a
  // quarter note of velocity code 9.
  void Event_Open() override;
};
