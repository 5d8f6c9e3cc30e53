// The temperaments as the window computes them: each fills the tuning
// tables through its calculation (tuning/Temperaments.h) and shows the rows
// on the tuning panel. A temperament changes the tables and the panel only;
// the note players are always given plain note numbers.
#include "app/MW.h"
#include "staff/Signatures.h"
#include "tuning/TuningPanel.h"

namespace {

tuning::Tables TablesOf(MW_MW& w) { return {w.p, w.h, w.scale, w.sent, w.sentStr}; }

}  // namespace

void MW_MW::TempertmentScale() {
  tuning::Tables t = TablesOf(*this);
  tuning::ShowRows(*this, tuning::EqualTemperament(t));
  ST(34)->Text = staff::KeyName(tuning::KeyIndex(keyN));
}

void MW_MW::PythagoScale() {
  tuning::Tables t = TablesOf(*this);
  tuning::ShowRows(*this, tuning::RatioTemperament(tuning::Pythagorean(), keyN, t));
  ST(34)->Text = staff::KeyName(tuning::KeyIndex(keyN));
}

void MW_MW::PureScale() {
  tuning::Tables t = TablesOf(*this);
  tuning::ShowRows(*this, tuning::RatioTemperament(tuning::Just(), keyN, t));
  ST(34)->Text = staff::KeyName(tuning::KeyIndex(keyN));
}

void MW_MW::HarmonicScale() {
  tuning::Tables t = TablesOf(*this);
  tuning::ShowRows(*this, tuning::RatioTemperament(tuning::Harmonic(), keyN, t));
  ST(34)->Text = staff::KeyName(tuning::KeyIndex(keyN));
}

// The relative minor's just temperament names the minor key.
void MW_MW::PureScale2() {
  tuning::Tables t = TablesOf(*this);
  tuning::ShowRows(*this, tuning::RatioTemperament(tuning::MinorJust(), keyN, t));
  ST(34)->Text = tuning::MinorJustKeyName(keyN);
}

// The historical temperaments leave the key name alone.
void MW_MW::OldTempertment(int32_t n) {
  tuning::Tables t = TablesOf(*this);
  tuning::ShowRows(*this, tuning::HistoricalTemperament(n, t));
}
