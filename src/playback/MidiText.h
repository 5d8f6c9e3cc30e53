// MIDI event text: every byte as two uppercase hexadecimal digits, with no
// separators. Nothing turns the text into bytes or a file.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "playback/EventList.h"

namespace playback {

// A number as a variable-length quantity: groups of seven bits, the most
// significant first, bit 7 set on every byte but the last, one to four
// bytes. Only the low 28 bits are written (268435456 gives "00"); a
// negative number is written from the low 28 bits of its two's complement.
QString VariableLength(int32_t value);

// The note number of a pitch name as the note event text knows it: the
// natural names "A0" to "C8", the sharp names "A0#" to "A7#", the flat
// names "A0b" to "B7b", compared without regard to case; "00" (a rest) and
// every other name give 0.
int32_t MidiNoteOfName(const QString& name);

// One note token as event text: note-on, the delta time of its duration
// code in ticks, the ending note-on of velocity 0 and a zero delta time
// ("C494" gives "903C4B8360903C0000"). A token shorter than two characters
// is read from its end like any other (its missing codes count as "0").
QString NoteEventText(const QString& token);

// The whole score as event text: every note and rest in the note order of
// the event list, a note-on at its start and a note-off after its duration
// times the gate factor, in ticks at 480 a quarter without the tempo factor,
// the note-off made a whole tick count with the fraction dropped; each
// event after its delta time. An empty score gives the empty text.
QString ScoreEventText(const std::vector<ScoreNote>& score, float gate);

}  // namespace playback
