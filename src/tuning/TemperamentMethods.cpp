// The temperaments as the window computes them: each fills the tuning
// tables through its calculation (tuning/Temperaments.h) and shows the rows
// on the tuning panel. A temperament changes the tables and the panel only;
// the note players are always given plain note numbers.
#include "app/MW.h"
#include "staff/Signatures.h"
#include "tuning/TuningPanel.h"

namespace {

tuning::Tables TablesOf(MW_MW& w) { return {w.p, w.h, w.scale, w.sent, w.sentStr}; }

// A ratio temperament on the tonic of the current key, with the key's name.
void RatioTemperament(MW_MW& w, const tuning::RatioData& data, const QString& keyName) {
  tuning::Tables t = TablesOf(w);
  tuning::ShowRows(w, tuning::RatioTemperament(data, w.keyN, t));
  w.ST(34)->Text = keyName;
}

QString KeyName(const MW_MW& w) { return staff::KeyName(tuning::KeyIndex(w.keyN)); }

}  // namespace

void MW_MW::TempertmentScale() {
  tuning::Tables t = TablesOf(*this);
  tuning::ShowRows(*this, tuning::EqualTemperament(t));
  ST(34)->Text = KeyName(*this);
}

void MW_MW::PythagoScale() { RatioTemperament(*this, tuning::Pythagorean(), KeyName(*this)); }
void MW_MW::PureScale() { RatioTemperament(*this, tuning::Just(), KeyName(*this)); }
void MW_MW::HarmonicScale() { RatioTemperament(*this, tuning::Harmonic(), KeyName(*this)); }

// The relative minor's just temperament names the minor key.
void MW_MW::PureScale2() { RatioTemperament(*this, tuning::MinorJust(), tuning::MinorJustKeyName(keyN)); }

// The historical temperaments leave the key name alone.
void MW_MW::OldTempertment(int32_t n) {
  tuning::Tables t = TablesOf(*this);
  tuning::ShowRows(*this, tuning::HistoricalTemperament(n, t));
}
