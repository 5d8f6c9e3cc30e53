// The on-screen piano's geometry: where each key picture goes on the piano
// canvas, which picture a key shows, and which key a mouse press hits.
//
// The piano canvas shows 61 keys, C2 (note 36) to C7 (note 96). A key is
// drawn as one picture with its top-left corner at (x, 0); the picture
// depends on the key's pitch class, and the top key has a shape of its own.
// The tuned piano draws a shorter keyboard, F2 (41) to C6 (84), that starts
// at the canvas's left edge, so its keys lie 100 pixels left of the same
// keys of the full piano and C6 is its top key.
//
// Values in, values out: nothing here touches a window.
#pragma once

#include <QString>
#include <cstdint>

#include "framework/Picture.h"

namespace keyboard {

// The lowest and highest notes of the full piano and of the tuned piano.
constexpr int32_t kPianoLow = 36;
constexpr int32_t kPianoHigh = 96;
constexpr int32_t kTunedLow = 41;
constexpr int32_t kTunedHigh = 84;

// The seven key shapes; the number is the picture's number ("Key3.png").
enum class KeyShape {
  CF = 1,     // C and F
  G = 2,
  A = 3,
  EB = 4,     // E and B
  D = 5,
  Top = 6,    // the top key of the keyboard
  Black = 7,  // every black key
};

// The shape of a note on a keyboard whose top key is topNote.
KeyShape ShapeOf(int32_t note, int32_t topNote);
// The picture's file name: "Key1.png" … "Key7.png" released,
// "Keys1.png" … "Keys6.png" and "KeyS7.png" pressed.
QString PictureName(KeyShape shape, bool pressed);
// The project picture itself (from the picture cache).
fw::PictureRef KeyPicture(KeyShape shape, bool pressed);

// Where a key is drawn on the full piano: x of the key picture's top-left
// corner, -1 for a note outside 36 to 96.
int32_t PianoKeyX(int32_t note);
// Where the tuned piano draws a key: -1 outside 41 to 84.
int32_t TunedKeyX(int32_t note);

// One key drawing: the picture and where it goes (y is always 0).
struct KeyDrawing {
  bool draws = false;  // false: nothing is drawn for this note
  KeyShape shape = KeyShape::CF;
  bool pressed = false;
  int32_t x = 0;
};
// What the full piano draws for a note at a velocity (0 releases, every
// other value presses).
KeyDrawing PianoDrawing(int32_t note, int32_t velocity);
// What the tuned piano draws.
KeyDrawing TunedDrawing(int32_t note, int32_t velocity);

// --- Mouse play ------------------------------------------------------------

// The note numbers of the 36 white keys, and of the black key between white
// keys i and i + 1 (0 where there is none), as the framework's fields.
extern const char* const kWhiteKeyTable;
extern const char* const kBlackKeyTable;

// A black key's picture: 20 pixels wide from its x, 114 pixels long from
// the top of the keyboard.
constexpr int32_t kBlackKeyWidth = 20;
constexpr int32_t kBlackKeyLength = 114;

// The press velocity of mouse play.
constexpr int32_t kMouseVelocity = 90;

// What a press at (x, y) on the piano canvas hits: the key shown there. A
// black key is hit on its picture; a white key wherever it shows, between
// and below the black keys too (white key i spans 33i < x < 33i + 33).
// The lines between the white keys, and the canvas right of the top key,
// hold no key.
struct PianoHit {
  enum class Kind {
    None,      // no key: nothing sounds, the held key becomes 0
    Gap,       // no key, in the black-key zone (y up to 120) of a band
               // without a black key (E–F, B–C, the right end):
               // nothing sounds and the held key stays
    White,     // a white key
    BlackUp,   // the upper half of a black key, y up to 60 (written as a flat)
    BlackLow,  // the lower half of a black key (written as a sharp)
  };
  Kind kind = Kind::None;
  int32_t note = 0;  // the note number, 0 for None and Gap
};
PianoHit HitAt(int32_t x, int32_t y);

// The note and accidental that input mode writes for a hit (accidental 0
// none, 1 sharp, 2 flat): the white key below spelled sharp for the lower
// half of a black key, the white key above spelled flat for the upper half.
struct ScoreEntry {
  int32_t note = 0;
  int32_t accidental = 0;
};
ScoreEntry EntryFor(const PianoHit& hit);

// The page turn before a press: with the insertion point at or beyond
// kPageEdge the score moves on by kPageStep and the insertion point goes
// to kPageStart.
constexpr int32_t kPageEdge = 984;
constexpr int32_t kPageStep = 840;
constexpr int32_t kPageStart = 280;

}  // namespace keyboard
