// Writing a chord progression bar after bar (see AccompanimentWriter.cpp).
#pragma once

#include <cstdint>

class MW_MW;

namespace chords {

// Before a progression replaces the notes of the score: the question
// whether to save the changed score first; false when the user cancels.
bool SavedBeforeReplacing(MW_MW& w);

// Writes the bars of one progression in turn, each as InCord1 writes it:
// the bar under the bar cursor cleared, the pattern's notes written into
// it, the cursor moved one bar on. It keeps the rightmost Left of the
// notes on the score, so that a bar starting right of every note is known
// to hold none and is not searched for notes to clear: a progression of
// b bars then costs a walk over the notes once, not once per bar.
class ProgressionBars {
 public:
  explicit ProgressionBars(MW_MW& w);
  // InCord1(pattern).
  void Write(int32_t pattern);
  // Whether the bar under the bar cursor reaches past the last place a
  // score keeps (its files hold notes only up to scorefile::kLeftMax): a
  // progression stops there and says so, rather than writing notes that
  // would not come back from the file where they were.
  bool PastTheScoresEnd() const;
  void TellScoreIsFull() const;

 private:
  MW_MW& w_;
  int32_t counted_ = 0;    // notes whose Left the bound below takes in
  int32_t rightmost_ = 0;  // no note of those lies right of this Left
  bool any_ = false;       // whether there are such notes
};

}  // namespace chords
