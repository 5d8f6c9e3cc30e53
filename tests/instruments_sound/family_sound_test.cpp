// The instruments as the synthesiser sounds them, rendered offline through
// the real FluidSynth player with the installed soundfonts: the first
// instrument of every family, chosen on the score picker of the real
// window, sounds unlike the grand piano; and how many of the 235 rows the
// soundfonts serve exactly, with every fallback listed.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "framework/FluidSynthSink.h"
#include "instruments/Catalogue.h"
#include "instruments_widget/picker_window.h"
#include "sound_features.h"

using namespace instruments;
namespace sf = soundfeatures;

namespace {

std::unique_ptr<fw::FluidSynthSink> OfflineSink() {
  fw::FluidSynthSink::Options o;
  o.output = fw::FluidSynthSink::Output::Offline;
  o.audio.sampleRate = sf::kRate;
  return std::make_unique<fw::FluidSynthSink>(o);
}

// ms milliseconds of the sink's output, left and right mixed.
std::vector<float> RenderMono(fw::FluidSynthSink& s, int ms) {
  const int frames = sf::kRate * ms / 1000;
  const size_t n = size_t(frames);
  std::vector<float> l(n), r(n), out(n);
  for (int at = 0; at < frames; at += 64) s.Render(l.data() + at, r.data() + at, std::min(64, frames - at));
  for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (l[i] + r[i]);
  return out;
}

float Peak(const std::vector<float>& v) {
  float p = 0;
  for (float x : v) p = std::max(p, std::fabs(x));
  return p;
}

class FamilySound : public pickertest::PickerWindow {
 protected:
  std::unique_ptr<fw::NoteSink> MakeNoteSink() override {
    auto sink = OfflineSink();
    sink_ = sink.get();
    return sink;
  }
  void SetUp() override {
    PickerWindow::SetUp();
    ASSERT_TRUE(sink_->Sounding()) << sink_->Problem().toStdString();
  }

  // C4 at velocity 100 on the score player, held 1 s, then 0.5 s of its
  // release; afterwards the synthesiser is left to fall silent.
  std::vector<float> StrikeC4() {
    w().NP(1)->PlayNote(60, 100);
    std::vector<float> s = RenderMono(*sink_, 1000);
    w().NP(1)->PlayNote(60, 0);
    const std::vector<float> tail = RenderMono(*sink_, 500);
    s.insert(s.end(), tail.begin(), tail.end());
    for (int i = 0; i < 100 && sink_->ActiveVoices() > 0; ++i) RenderMono(*sink_, 100);
    return s;
  }

  fw::FluidSynthSink* sink_ = nullptr;
};

// A family's first instrument differs from the piano when its envelope or
// its third-octave band levels do by more than these. The piano struck
// again measures 0.002 and 0.14 dB; the nearest family measured 0.09 (the
// saxophone's envelope) and 7.2 dB (the violin's bands).
constexpr double kEnvelopeApart = 0.05;  // mean difference of the scaled envelopes
constexpr double kBandsApart = 3.0;      // mean difference of the band levels, dB

TEST_F(FamilySound, EveryFamilysFirstInstrumentSoundsUnlikeThePiano) {
  Choose(w().BBI0(), 0);
  ASSERT_EQ(w().NP(1)->Instrument.get(), 1);
  const std::vector<float> piano = StrikeC4();
  ASSERT_GT(Peak(piano), 0.01f);
  const auto pianoEnv = sf::Envelope(piano);
  const auto pianoBands = sf::BandLevels(piano);
  {
    // The measures call the piano struck again the same sound.
    const std::vector<float> again = StrikeC4();
    const double env = sf::MeanDifference(pianoEnv, sf::Envelope(again));
    const double bands = sf::MeanDifference(pianoBands, sf::BandLevels(again));
    std::printf("family sound: piano again: envelope %.3f, bands %.2f dB\n", env, bands);
    EXPECT_LT(env, kEnvelopeApart);
    EXPECT_LT(bands, kBandsApart);
  }
  for (int32_t f = 1; f < kFamilyRowCount; ++f) {
    if (!IsFamily(f)) continue;
    Choose(w().BBI0(), f);
    const int32_t number = FirstInstrument(f);
    ASSERT_EQ(w().NP(1)->Instrument.get(), number);
    EXPECT_EQ(sink_->Selected(w().NP(1)->Channel()), fw::InstrumentSelection(number));
    const std::vector<float> s = StrikeC4();
    const double env = sf::MeanDifference(pianoEnv, sf::Envelope(s));
    const double bands = sf::MeanDifference(pianoBands, sf::BandLevels(s));
    std::printf("family sound: %2d %-8d %s: peak %.3f, envelope %.3f, bands %.2f dB\n", f, number,
                Instruments(f).front().text.toStdString().c_str(), Peak(s), env, bands);
    EXPECT_GT(Peak(s), 0.001f) << "family " << f << " silent";
    EXPECT_TRUE(env > kEnvelopeApart || bands > kBandsApart)
        << "family " << f << " (" << number << ") sounds like the piano: envelope " << env << ", bands " << bands;
  }
}

// Each row's number as the soundfonts serve it: exactly (the bank and
// program it points to), or by the fallback (the same program in bank 0;
// the standard kit for a drum set).
TEST(SoundFontCoverage, RowsServedExactlyAndTheFallbacks) {
  auto sink = OfflineSink();
  ASSERT_TRUE(sink->Sounding()) << sink->Problem().toStdString();
  int exact = 0, rows = 0;
  std::printf("soundfont coverage: fallbacks (family/row, number, text: wanted bank:program -> played)\n");
  for (int32_t f = 0; f < kFamilyRowCount; ++f) {
    const auto& entries = Instruments(f);
    for (size_t i = 0; i < entries.size(); ++i, ++rows) {
      const int32_t n = entries[i].number;
      sink->SetInstrument(0, n);
      const fw::SynthSelection want = fw::InstrumentSelection(n), got = sink->Selected(0);
      if (got == want) {
        ++exact;
        continue;
      }
      std::printf("  %2d/%-2zu %5d %s: %d:%d -> %d:%d\n", f, i, n, entries[i].text.toStdString().c_str(), want.bank,
                  want.program, got.bank, got.program);
      const fw::SynthSelection fallback =
          want.drum ? fw::SynthSelection{128, 0, true} : fw::SynthSelection{0, want.program, false};
      EXPECT_EQ(got, fallback) << n;
    }
  }
  EXPECT_EQ(rows, kInstrumentCount);
  std::printf("soundfont coverage: %d of %d rows served exactly, %d by a fallback\n", exact, rows, rows - exact);
  // Every plain General MIDI program and the standard kit are in the set.
  for (int32_t f = 0; f < kFamilyRowCount; ++f)
    if (IsFamily(f)) {
      sink->SetInstrument(0, FirstInstrument(f));
      EXPECT_EQ(sink->Selected(0), fw::InstrumentSelection(FirstInstrument(f))) << f;
    }
}

}  // namespace
