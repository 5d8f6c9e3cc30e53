// The volume and tempo sliders on the real window: volume steps, speaker
// pictures and the output gain of both players; tempo steps, labels, the
// tempo factor and the set-tempo text; the arrow keys at the ends.
#include <cmath>

#include "framework/FluidSynthSink.h"
#include "playback/TempoVolume.h"
#include "playback_fixture.h"
#include "tempo_table.h"

namespace {

class Sliders : public pbtest::PlaybackWindow {
 protected:
  std::optional<float> Gain() { return fw::DefaultRecordingSink().Gain(); }
};

// With no stored step the labels show the step the slider stands on, not
// their design caption "120", and the tempo is that step's.
TEST_F(Sliders, BeforeTheFirstChange) {
  EXPECT_EQ(w->ST(5)->Text.get(), QStringLiteral("110"));
  EXPECT_EQ(w->ST(11)->Text.get(), QStringLiteral("Moderato"));
  EXPECT_EQ(w->ST(25)->Text.get(), QStringLiteral("110"));
  EXPECT_EQ(w->d, playback::TempoFactor(7));
  EXPECT_EQ(w->NoteDur(QStringLiteral("4")), 545454);  // 60,000 / 110 ms
  EXPECT_EQ(w->tempo, QStringLiteral("00FF51030852AE"));
  EXPECT_EQ(w->SpeakerCV()->Backdrop.get(), PictureSpeaker0());
  EXPECT_EQ(w->SL(0)->Value.get(), 5);
  EXPECT_EQ(w->SL(1)->Value.get(), 7);
}

TEST_F(Sliders, VolumeStepsSetTheGainAndTheSpeaker) {
  using Getter = fw::PictureRef (*)();
  const std::pair<int, Getter> rows[] = {
      {0, PictureSpeaker0}, {1, PictureSpeaker0}, {2, PictureSpeaker1}, {3, PictureSpeaker1}, {4, PictureSpeaker2},
      {5, PictureSpeaker2}, {6, PictureSpeaker2}, {7, PictureSpeaker2}, {8, PictureSpeaker3}, {9, PictureSpeaker3},
  };
  w->SL(1)->Value = 3;
  const float d = w->d;
  const QString labels = w->ST(5)->Text.get() + w->ST(11)->Text.get() + w->tempo;
  for (const auto& [step, picture] : rows) {
    w->SL(0)->Value = step == 5 ? 4 : 5;
    fw::DefaultRecordingSink().Clear();
    w->SL(0)->Value = step;
    ASSERT_TRUE(Gain()) << step;
    EXPECT_EQ(*Gain(), playback::VolumeGain(playback::VolumeLevel(step))) << step;
    EXPECT_EQ(w->SpeakerCV()->Backdrop.get(), picture()) << step;
  }
  EXPECT_EQ(*Gain(), playback::VolumeGain(7));
  EXPECT_EQ(playback::VolumeGain(playback::VolumeLevel(0)), 0.0f);
  // The volume touches nothing of the tempo.
  EXPECT_EQ(w->d, d);
  EXPECT_EQ(w->ST(5)->Text.get() + w->ST(11)->Text.get() + w->tempo, labels);
  // From 4 to 5 the level stays 4, and it is set again.
  w->SL(0)->Value = 4;
  fw::DefaultRecordingSink().Clear();
  w->SL(0)->Value = 5;
  EXPECT_EQ(Gain(), std::optional<float>(fw::FluidSynthSink::kDefaultGain));
}

TEST_F(Sliders, TempoStepsSetTheFactorTheLabelsAndTheTempoEvent) {
  fw::DefaultRecordingSink().Clear();
  for (const testsupport::TempoRow& r : testsupport::kTempoRows) {
    w->SL(1)->Value = r.step == 7 ? 8 : 7;
    w->SL(1)->Value = r.step;
    EXPECT_EQ(w->d, playback::TempoFactor(r.step)) << r.step;
    EXPECT_NEAR(w->NoteDur(QStringLiteral("4")), 60'000'000.0 / QString::fromLatin1(r.number).toInt(), 1.0)
        << r.step;
    EXPECT_EQ(w->ST(5)->Text.get(), QString::fromLatin1(r.number)) << r.step;
    EXPECT_EQ(w->ST(25)->Text.get(), QString::fromLatin1(r.number)) << r.step;
    EXPECT_EQ(w->ST(11)->Text.get(), QString::fromLatin1(r.name)) << r.step;
    EXPECT_EQ(w->tempo, QStringLiteral("00FF5103") + QString::fromLatin1(r.field)) << r.step;
  }
  // The tempo never touches the volume.
  EXPECT_FALSE(Gain());
  EXPECT_EQ(w->SpeakerCV()->Backdrop.get(), PictureSpeaker0());
}

// A score opened from the library, at the step the slider already stands
// on or at another, shows that step's number (the printed header reads the
// same labels).
class OpenedScores : public pbtest::LibraryWindow {
 protected:
  OpenedScores() { answer = 1; }  // "保存しない", should an opened score count as changed
};

TEST_F(OpenedScores, ShowTheirStepsNumber) {
  Entry(QStringLiteral("a at 7"), {60, 62}, 7);
  Entry(QStringLiteral("b at 12"), {60, 62}, 12);
  Entry(QStringLiteral("c at 7"), {60, 62}, 7);
  Refill();
  ASSERT_EQ(w->LB0()->ListCount(), 3);
  const std::pair<int, const char*> rows[] = {{7, "110"}, {12, "160"}, {7, "110"}};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    w->LB0()->ListIndex = row;
    w->LB0_DoubleClick(w->LB0().get());
    ASSERT_EQ(w->SL(1)->Value.get(), rows[row].first);
    EXPECT_EQ(w->ST(5)->Text.get(), QString::fromLatin1(rows[row].second));
    EXPECT_EQ(w->ST(25)->Text.get(), QString::fromLatin1(rows[row].second));
    EXPECT_EQ(w->d, playback::TempoFactor(rows[row].first));
  }
}

TEST_F(Sliders, ArrowKeysStopAtTheEnds) {
  w->SL(0)->Value = 9;
  w->SL(1)->Value = 15;
  fw::DefaultRecordingSink().Clear();
  const QString tempo = w->tempo;
  EXPECT_TRUE(w->Event_KeyDown(QString(QChar(30))));  // up: volume
  EXPECT_TRUE(w->Event_KeyDown(QString(QChar(29))));  // right: tempo
  EXPECT_EQ(w->SL(0)->Value.get(), 9);
  EXPECT_EQ(w->SL(1)->Value.get(), 15);
  EXPECT_FALSE(Gain());
  EXPECT_EQ(w->d, playback::TempoFactor(15));
  EXPECT_EQ(w->tempo, tempo);
  EXPECT_TRUE(w->Event_KeyDown(QString(QChar(31))));  // down
  EXPECT_EQ(w->SL(0)->Value.get(), 8);
  EXPECT_EQ(Gain(), std::optional<float>(playback::VolumeGain(6)));
}

// The synthesiser itself: its starting gain is the starting step's, and
// level 0 silences both players.
class SynthVolume : public pbtest::OfflineSynthWindow {
 protected:
  // The peak of 300 ms after a note on each player.
  float PeakOfBothPlayers() {
    w->NP(0)->PlayNote(60, 100);
    w->NP(1)->PlayNote(64, 100);
    const float peak = Peak(300);
    w->NP(0)->PlayNote(60, 0);
    w->NP(1)->PlayNote(64, 0);
    Peak(6000);  // the tails and the reverb die away
    return peak;
  }
};

TEST_F(SynthVolume, LevelZeroSilencesBothPlayersAndTheStartingStepKeepsTheStartingGain) {
  ASSERT_TRUE(synth_->Sounding()) << synth_->Problem().toStdString();
  const float start = synth_->Gain();
  w->SL(0)->Value = 4;  // level 4, as step 5
  EXPECT_EQ(synth_->Gain(), start);
  const float atStart = PeakOfBothPlayers();
  EXPECT_GT(atStart, 0.01f);
  w->SL(0)->Value = 0;
  EXPECT_EQ(synth_->Gain(), 0.0f);
  // Silent: the synthesiser only ramps the first block of a voice it reuses
  // from that voice's last amplitude (about -75 dB), far below what the
  // sound check hears as sound.
  EXPECT_LT(PeakOfBothPlayers(), 0.001f);
  EXPECT_LT(PeakOfBothPlayers(), 1e-6f);
  w->SL(0)->Value = 9;
  EXPECT_GT(PeakOfBothPlayers(), atStart * 2);  // 9 dB louder
}

}  // namespace
