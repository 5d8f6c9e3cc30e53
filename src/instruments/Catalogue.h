// The instrument catalogue: 17 families (16 instrument families and the
// drum sets) with 235 instrument rows, each a display text and the
// instrument number that a note player takes. The data is
// InstrumentCatalogue.def; these are plain lookups on it, none of which
// fails.
//
// A family index is a row of a family button: 0 to 15 the instrument
// families, 16 the separator row, 17 the drum sets. An instrument index is
// a row of an instrument button, the position within the family. A family's
// number list is the text of its instrument numbers in row order, separated
// by single commas ("1,2,3,...").
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace instruments {

inline constexpr int32_t kFamilyRowCount = 18;  // rows of a family button
inline constexpr int32_t kSeparatorRow = 16;
inline constexpr int32_t kDrumFamily = 17;
inline constexpr int kInstrumentCount = 235;

struct InstrumentRow {
  QString text;
  int32_t number;
};

// Whether a family index names a family: 0 to 15 and 17.
bool IsFamily(int32_t family);

// The text of a family's row on the family button; empty for the
// separator row and for an index that names no family.
QString FamilyText(int32_t family);

// The instrument rows of a family in catalogue order; none for an index
// that names no family.
const std::vector<InstrumentRow>& Instruments(int32_t family);
QStringList InstrumentTexts(int32_t family);

// The number list of a family; empty for an index that names no family.
QString NumberList(int32_t family);

// Entry 1 of the family's number list; 0 for an index that names no family.
int32_t FirstInstrument(int32_t family);

// The instrument number of an instrument index within a number list: the
// value of field index + 1. An index below 0 or at or past the end of the
// list reads an empty field, whose value is 0.
int32_t InstrumentNumber(const QString& numberList, int32_t index);

// The rows an instrument button holds before any family is chosen on its
// picker: family 0's rows with row 8 read without its "(GS)" prefix. They
// go with family 0's number list.
QStringList StartingRows();

}  // namespace instruments
