// The note glyph control: one note or rest of the score, a canvas on the
// score canvas. The main window's set ICV is made of these (class MW_ICV);
// member 0 is the hidden template and members 1 onwards are the notes.
//
// The thirteen fields are design properties, in this order, so that the
// set's design record (which lists them after the canvas's own values)
// gives a new member their first values.
//
// What the control does by itself:
//  - Once it has opened, it keeps its note number and token derived from its
//    fields: every change of nline, sf, ks, ve or dr sets noteNo to
//    nline + sf + ks and note to the token of that number (named by sf), ve
//    and dr. Its design values and the values of its own opening are taken
//    as they are, so a note fresh from the template is middle C, "C494",
//    until its creator writes its fields.
//  - Paint draws, over its glyph (the backdrop), the accidental sign at
//    (0, 6) and the velocity code as a digit.
//  - Backspace, or a second press within 29 ticks of a plain press, deletes
//    the note. A plain press starts a drag: the note follows the pointer
//    freely and is put back on the staff grid when the button is released
//    (NoteDrop.cpp).
//  - A contextual click opens the menu of velocities, durations and
//    accidentals (NoteMenu.cpp).
// Every change that the note's own editing makes marks the score changed
// (the main window's NoteChanged): a deletion, and a drop or a menu choice
// that leaves the note other than it was. A press and release that puts the
// note back as it stood, or a menu item that changes nothing, marks nothing.
// A note reaches its main window through the window that holds it
// (ScoreWindow), never through the global accessor: a note belongs to the
// score it is on.
// The sound under the pointer is the main window's (ICV_MouseEnter and
// ICV_MouseExit, NoteHover.cpp); a note that is deleted while it sounds
// there ends its sound as it closes, and so does a note whose menu closes.
#pragma once

#include <QString>
#include <cstdint>

#include "framework/Canvas.h"

class MW_MW;

class NoteCV : public fw::Canvas {
 public:
  NoteCV() = default;

  fw::Property<int32_t> mX{this, "mX", 0};          // drag offset, x
  fw::Property<int32_t> mY{this, "mY", 0};          // drag offset, y
  fw::Property<QString> dr{this, "dr", QString(), [this](const QString&) { DerivePitch(); }};  // duration code
  fw::Property<QString> ve{this, "ve", QString(), [this](const QString&) { DerivePitch(); }};  // velocity code, "0" for a rest
  fw::Property<int32_t> doubleCT{this, "doubleCT", 0};  // tick count of the last click
  fw::Property<int32_t> sib{this, "sib", 0};        // accidental drawn: 0 none, 1 sharp, 2 flat, 3 natural
  fw::Property<QString> note{this, "note"};         // note token
  fw::Property<int32_t> noteNo{this, "noteNo", 0};  // sounding note number
  fw::Property<int32_t> sf{this, "sf", 0, [this](const int32_t&) { DerivePitch(); }};  // offset of the accidental from the natural note
  fw::Property<bool> position{this, "position", false};  // stem form of the glyph
  fw::Property<int32_t> nline{this, "nline", 0, [this](const int32_t&) { DerivePitch(); }};  // natural note number of the staff row
  fw::Property<int32_t> ks{this, "ks", 0, [this](const int32_t&) { DerivePitch(); }};  // key-signature offset
  fw::Property<int32_t> oldNoteNo{this, "oldNoteNo", 0};  // the note sounding while the pointer is over it

  // Opening puts the control at its resting place with middle C as a
  // quarter note of velocity code 9.
  void Event_Open() override;
  void Event_Paint(fw::Graphics& g) override;
  bool Event_KeyDown(const QString& key) override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  // The drop (NoteDrop.cpp).
  void Event_MouseUp(int x, int y) override;
  // The context menu (NoteMenu.cpp).
  bool Event_ConstructContextualMenu(const fw::Shared<fw::MenuItem>& base, int x, int y) override;
  bool Event_ContextualMenuAction(const fw::Shared<fw::MenuItem>& hit) override;
  // Ends the sound under the pointer before the note leaves the score.
  void Event_Close() override;

  // Velocity of a velocity code, as the main window's NoteVel.
  int32_t NoteVel(const QString& code);
  // Name of a note number: from the flat names when sf is -1, else from the
  // sharp names.
  QString NoteStr(int32_t noteNumber);
  // Note number of any name of either table from 21 to 108; 0 otherwise.
  int32_t NoteNot(const QString& name);
  // The glyph pictures of the two stem sets for a duration code.
  fw::PictureRef nNotePicture(const QString& dur);
  fw::PictureRef uNotePicture(const QString& dur);
  // Shows the glyph of the note's own fields as its backdrop: the rest glyph
  // of dr when ve is the rest code, else the note glyph of dr in the stem
  // form `position`. Everything that writes or edits a note chooses its
  // glyph here.
  void ShowGlyph();

  // The main window's hover handlers record here whether the note sounds
  // under the pointer (oldNoteNo is the number sounding).
  void SetHoverSounding(bool on) { hoverSounding_ = on; }
  bool HoverSounding() const { return hoverSounding_; }
  // Ends the pitch that the pointer sounded, if it still sounds, and shows
  // its piano key released.
  void EndHoverSound();

 private:
  // What the score keeps of the note: its place, glyph, pitch fields and
  // codes.
  struct Written {
    int32_t left, top;
    bool position;
    int32_t nline, sf, sib, ks, noteNo;
    QString ve, dr, note;
    const void* glyph;
    bool operator==(const Written&) const = default;
  };
  Written Now() const;
  // The main window whose score holds the note. A note outside one (the
  // program makes none) raises NilObjectException.
  MW_MW& ScoreWindow() const;
  // The same, or nil: for the close of a note whose window is going.
  MW_MW* ScoreWindowIfAny() const;
  // noteNo and note from the fields, once the note has opened.
  void DerivePitch();
  // Marks the score changed when the note differs from before.
  void MarkChangedSince(const Written& before) const;

  bool opened_ = false;
  bool hoverSounding_ = false;
  Written pressed_{};
};

// A new note of the window's score: a hidden member of its note set ICV,
// made from the set's template, whose Open has run (middle C, "C494", at
// the template's place). Its creator writes its place and fields.
NoteCV* NewNote(MW_MW& w);

// What Paint draws over the glyph: the accidental sign (nil draws nothing)
// at (0, 6) and, unless the note is a rest, the velocity code at x 7 with
// its baseline at y 27, 11 pixels high, in blue.
void DrawNoteMarks(fw::Graphics& g, const fw::PictureRef& accidental, const QString& ve);
