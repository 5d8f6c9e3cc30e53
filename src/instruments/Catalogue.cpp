/*
 * Expands the catalogue data into one table, indexed by family, on the first lookup and answers
 * every later lookup from it. Lookups by family go through Find, whose null result becomes an
 * empty text or list. Instrument numbers are also kept as comma-separated text, which
 * InstrumentNumber parses back by position.
 */
#include "instruments/Catalogue.h"

#include <array>
#include <cmath>
#include <limits>

#include "framework/Text.h"

namespace instruments {

namespace {

struct Family {
  QString text;
  std::vector<InstrumentRow> rows;
  QString numberList;
};

// Families by family index; the separator row's entry stays empty.
std::array<Family, kFamilyRowCount> BuildFamilies() {
  std::array<Family, kFamilyRowCount> families;
  // An INSTRUMENT entry joins the family opened by the latest FAMILY entry, so the data must begin
  // with a FAMILY; before one, this pointer is null.
  Family* current = nullptr;
#define FAMILY(index, text_) \
  current = &families[index]; \
  current->text = QStringLiteral(text_);
#define INSTRUMENT(text_, number_) current->rows.push_back({QStringLiteral(text_), number_});
#include "instruments/InstrumentCatalogue.def"
#undef FAMILY
#undef INSTRUMENT
  // Runs once all rows are in, so field n of the list matches row n - 1: numbers 1, 2, 3 give
  // "1,2,3".
  for (Family& f : families) {
    QStringList numbers;
    for (const InstrumentRow& r : f.rows) numbers << QString::number(r.number);
    f.numberList = numbers.join(QLatin1Char(','));
  }
  return families;
}

const std::array<Family, kFamilyRowCount>& Families() {
  static const std::array<Family, kFamilyRowCount> families = BuildFamilies();
  return families;
}

const Family* Find(int32_t family) {
  if (!IsFamily(family)) return nullptr;
  return &Families()[size_t(family)];
}

}  // namespace

bool IsFamily(int32_t family) { return (family >= 0 && family <= 15) || family == kDrumFamily; }

QString FamilyText(int32_t family) {
  const Family* f = Find(family);
  return f ? f->text : QString();
}

const std::vector<InstrumentRow>& Instruments(int32_t family) {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::vector<InstrumentRow> none;
  const Family* f = Find(family);
  return f ? f->rows : none;
}

QStringList InstrumentTexts(int32_t family) {
  QStringList out;
  for (const InstrumentRow& r : Instruments(family)) out << r.text;
  return out;
}

QString NumberList(int32_t family) {
  const Family* f = Find(family);
  return f ? f->numberList : QString();
}

int32_t FirstInstrument(int32_t family) { return InstrumentNumber(NumberList(family), 0); }

int32_t InstrumentNumber(const QString& numberList, int32_t index) {
  // Field index + 1, counted without overflow: the largest index reads past
  // every list.
  if (index < 0 || index >= fw::CountFields(numberList, QStringLiteral(","))) return 0;
  const double v = fw::Val(fw::NthField(numberList, QStringLiteral(","), index + 1));
  // NaN would pass both range comparisons below, and converting it or an out-of-range double to
  // int32_t is undefined.
  if (!std::isfinite(v)) return 0;
  const double t = std::trunc(v);
  if (t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max()) return 0;
  return int32_t(t);
}

QStringList StartingRows() {
  QStringList rows = InstrumentTexts(0);
  // Needs at least nine rows in family 0; replacing the text in place keeps positions aligned with
  // its number list.
  rows[8] = QStringLiteral("グランドピアノワイド");
  return rows;
}

}  // namespace instruments
