// The notes of the score as values: the eleven values of each note control,
// in the order of the score files.
#pragma once

#include <vector>

#include "staff/Bars.h"

class MW_MW;
class NoteCV;

bars::NoteRecord RecordOf(const NoteCV& n);

// The notes of the score, ICV(1) up to the first missing member.
std::vector<bars::NoteRecord> ScoreRecords(MW_MW& w);
