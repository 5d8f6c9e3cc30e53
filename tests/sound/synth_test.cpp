// The synthesiser sink, rendered offline through FluidSynth with the
// system's soundfonts: what sounds, what falls back, what stays silent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "framework/AudioOutput.h"
#include "framework/FluidSynthSink.h"
#include "framework/NotePlayer.h"
#include "stderr_capture.h"

using namespace fw;

namespace {

constexpr int kRate = 48000;
constexpr float kAudible = 0.001f;

// The soundfonts are part of the setup: without them the sound tests fail
// rather than pass on a silent player.
::testing::AssertionResult SoundFontsInstalled() {
  const QStringList fonts = FindSoundFonts();
  if (fonts.size() == 2 && !fonts[0].isEmpty() && !fonts[1].isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "soundfonts FluidR3_GM.sf2 and FluidR3_GS.sf2 not found (found: \"" << fonts.value(0).toStdString()
         << "\", \"" << fonts.value(1).toStdString()
         << "\"); install fluid-soundfont-gm and fluid-soundfont-gs (scripts/setup.sh)";
}

std::unique_ptr<FluidSynthSink> OfflineSink(std::optional<QStringList> fonts = std::nullopt) {
  FluidSynthSink::Options o;
  o.output = FluidSynthSink::Output::Offline;
  o.audio.sampleRate = kRate;
  o.soundFonts = fonts;
  return std::make_unique<FluidSynthSink>(o);
}

// Renders ms milliseconds; the samples of the left channel then the right.
std::vector<float> Render(FluidSynthSink& s, int ms) {
  const int frames = kRate * ms / 1000;
  std::vector<float> l(frames), r(frames);
  for (int at = 0; at < frames; at += 64) {
    const int n = std::min(64, frames - at);
    s.Render(l.data() + at, r.data() + at, n);
  }
  l.insert(l.end(), r.begin(), r.end());
  return l;
}

float Peak(const std::vector<float>& v) {
  float p = 0;
  for (float x : v) p = std::max(p, std::fabs(x));
  return p;
}

float PeakOf(FluidSynthSink& s, int ms) { return Peak(Render(s, ms)); }

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SoundFontsInstalled());
    sink = OfflineSink();
    ASSERT_TRUE(sink->Sounding()) << sink->Problem().toStdString();
    ASSERT_TRUE(sink->Problem().isEmpty()) << sink->Problem().toStdString();
  }
  // Instrument on channel, then note 60 at velocity 100; the peak of the
  // first 400 ms.
  float Strike(int channel, int instrument, int note = 60) {
    sink->SetInstrument(channel, instrument);
    sink->Play(channel, instrument, note, 100);
    return PeakOf(*sink, 400);
  }
  std::unique_ptr<FluidSynthSink> sink;
};

}  // namespace

TEST(InstrumentSelection, NumbersMapToBankProgramAndDrumKit) {
  struct Case {
    int instrument;
    SynthSelection want;
  } cases[] = {
      {1, {0, 0, false}},        {128, {0, 127, false}},     {129, {1, 0, false}},
      {1025, {8, 0, false}},     {3077, {24, 4, false}},     {1278, {9, 125, false}},
      {16384, {127, 127, false}}, {16385, {128, 0, true}},   {16393, {128, 8, true}},
      {16441, {128, 56, true}},  {0, {0, 0, false}},         {-7, {0, 0, false}},
  };
  for (const Case& c : cases) {
    const SynthSelection got = InstrumentSelection(c.instrument);
    EXPECT_EQ(got, c.want) << c.instrument << " -> bank " << got.bank << " program " << got.program;
  }
}

TEST_F(SoundTest, PianoVariationAndDrumKitsSoundWhereTheSoundfontsHaveThem) {
  struct Case {
    int instrument;
    SynthSelection selected;
  } cases[] = {
      {1, {0, 0, false}},        // grand piano
      {1029, {8, 4, false}},     // a variation in the General MIDI set
      {1278, {9, 125, false}},   // another one
      {249, {1, 120, false}},    // a variation only in the GS set
      {16385, {128, 0, true}},   // standard kit
      {16393, {128, 8, true}},   // room kit
      {16441, {128, 56, true}},  // the effects kit, only in the GS set
  };
  int channel = 0;
  for (const Case& c : cases) {
    // The effects kit has nothing on the middle keys.
    const float peak = Strike(channel, c.instrument, c.selected.drum && c.selected.program == 56 ? 52 : 60);
    EXPECT_GT(peak, kAudible) << "instrument " << c.instrument;
    EXPECT_EQ(sink->Selected(channel), c.selected) << "instrument " << c.instrument;
    sink->ChannelClosed(channel);
    ++channel;
  }
}

TEST_F(SoundTest, EveryProgramAndEveryDrumKitOfTheCatalogueSounds) {
  // Switching instruments one after another on one channel while the last
  // note still rings also loads and drops the samples of each preset.
  std::vector<int> instruments;
  for (int n = 1; n <= 128; ++n) instruments.push_back(n);
  for (int set : {1, 9, 17, 25, 26, 33, 41, 49}) instruments.push_back(16384 + set);
  for (int n : instruments) {
    // Some effects only start on a low or a high key.
    float peak = Strike(0, n, 60);
    sink->Play(0, n, 60, 0);
    if (peak <= kAudible) peak = std::max(Strike(0, n, 40), Strike(0, n, 84));
    EXPECT_GT(peak, kAudible) << "instrument " << n;
  }
}

TEST_F(SoundTest, AMissingVariationBankFallsBackToBankZeroWithTheSameProgram) {
  // Bank 24 is in neither soundfont: 3077 plays program 4 of bank 0, note for
  // note the sound of instrument 5.
  const float peak = Strike(0, 3077);
  EXPECT_GT(peak, kAudible);
  EXPECT_EQ(sink->Selected(0), (SynthSelection{0, 4, false}));

  auto a = OfflineSink(), b = OfflineSink();
  a->Play(0, 3077, 64, 100);
  b->Play(0, 5, 64, 100);
  const std::vector<float> ra = Render(*a, 300), rb = Render(*b, 300);
  EXPECT_GT(Peak(ra), kAudible);
  EXPECT_EQ(ra, rb);

  // A drum kit that does not exist plays the standard kit.
  EXPECT_GT(Strike(1, 16385 + 100), kAudible);
  EXPECT_EQ(sink->Selected(1), (SynthSelection{128, 0, true}));
  Strike(2, 16385 + 1000);
  EXPECT_EQ(sink->Selected(2), (SynthSelection{128, 0, true}));
}

TEST_F(SoundTest, NotesOutsideTheMidiRangeAreSilent) {
  for (int note : {-1, -256, 128, 128 + 60, 256, 60 * 256, 127 * 256 + 255, INT_MAX, INT_MIN}) {
    sink->Play(0, 1, note, 100);
    EXPECT_EQ(sink->ActiveVoices(), 0) << "note " << note;
    EXPECT_LT(PeakOf(*sink, 100), 1e-6f) << "note " << note;
  }
}

TEST_F(SoundTest, ATunedPitchValueWithVelocityZeroEndsNoOtherNote) {
  // The piano canvas's mouse-up sends 256 × note with velocity 0; wrapped into
  // 0..127 that would end note 0, or with the low byte, note 60 itself.
  sink->Play(0, 17, 60, 100);  // an organ: it holds as long as the key
  sink->Play(0, 17, 0, 100);
  Render(*sink, 200);
  const int voices = sink->ActiveVoices();
  ASSERT_GT(voices, 0);
  for (int value : {60 * 256, 0 * 256 + 256, 60 * 256 + 128}) sink->Play(0, 17, value, 0);
  Render(*sink, 1500);
  EXPECT_EQ(sink->ActiveVoices(), voices);
  EXPECT_GT(PeakOf(*sink, 100), 0.01f);
}

TEST_F(SoundTest, AVelocityAbove127PlaysAt127) {
  auto a = OfflineSink(), b = OfflineSink();
  a->Play(0, 1, 60, 300);
  b->Play(0, 1, 60, 127);
  const std::vector<float> ra = Render(*a, 200);
  EXPECT_GT(Peak(ra), kAudible);
  EXPECT_EQ(ra, Render(*b, 200));
}

TEST_F(SoundTest, VelocityZeroEndsTheNoteAndItsTailDecays) {
  // The organ holds: without the note off it still sounds after 2 s.
  auto held = OfflineSink();
  held->Play(0, 17, 60, 100);
  Render(*held, 2000);
  const float heldPeak = PeakOf(*held, 100);
  EXPECT_GT(heldPeak, 0.01f);

  sink->Play(0, 17, 60, 100);
  const float on = PeakOf(*sink, 500);
  EXPECT_GT(on, 0.01f);
  sink->Play(0, 17, 60, 0);
  // The release: right after the note off still sounding, then quieter and
  // quieter until silence.
  const float first = PeakOf(*sink, 20);
  const float middle = PeakOf(*sink, 200);
  Render(*sink, 1500);
  const float last = PeakOf(*sink, 100);
  EXPECT_GT(first, kAudible);
  EXPECT_LT(middle, on);
  EXPECT_LT(last, kAudible);
  EXPECT_LT(last, heldPeak / 10);
  EXPECT_EQ(sink->ActiveVoices(), 0);
}

TEST_F(SoundTest, AllNotesOffSilencesEveryNoteOfTheChannelWithin50Ms) {
  // The organ holds its notes until they end; 20 and 109 lie beyond the
  // piano's keys, and 109 is one the organ sounds.
  for (int n : {20, 60, 109}) sink->Play(1, 17, n, 100);
  auto other = OfflineSink();
  for (auto* s : {sink.get(), other.get()}) s->Play(2, 17, 72, 100);
  Render(*sink, 300);
  Render(*other, 300);
  const int otherVoices = other->ActiveVoices();
  ASSERT_GT(sink->ActiveVoices(), otherVoices);
  const float held = PeakOf(*sink, 100);
  sink->AllNotesOff(1);
  Render(*sink, 50);
  // 50 ms on, no voice of channel 1 is left; channel 2 plays on.
  EXPECT_EQ(sink->ActiveVoices(), otherVoices);
  sink->AllNotesOff(2);
  Render(*sink, 50);
  EXPECT_EQ(sink->ActiveVoices(), 0);
  // What follows is the reverb's tail, falling into silence.
  const float tail = PeakOf(*sink, 50);
  EXPECT_LT(tail, held / 4) << "held " << held;
  Render(*sink, 1000);
  EXPECT_LT(PeakOf(*sink, 100), kAudible);
  std::printf("all notes off: held peak %.4f; 50 to 100 ms after, the reverb's tail %.4f\n", held, tail);

  // The channel's next note has its instrument's own release again (about
  // 120 ms on the organ).
  sink->Play(1, 17, 60, 100);
  Render(*sink, 300);
  sink->Play(1, 17, 60, 0);
  Render(*sink, 50);
  EXPECT_GT(sink->ActiveVoices(), 0);
}

TEST_F(SoundTest, ChannelClosedEndsItsNotesAndAChannelTakesTheInstrumentAgain) {
  sink->Play(3, 17, 60, 100);
  sink->Play(4, 17, 67, 100);
  Render(*sink, 200);
  sink->ChannelClosed(3);
  Render(*sink, 1500);
  // Channel 4 still holds its note.
  EXPECT_GT(sink->ActiveVoices(), 0);
  sink->ChannelClosed(4);
  Render(*sink, 1500);
  EXPECT_EQ(sink->ActiveVoices(), 0);
  EXPECT_EQ(sink->Selected(3), SynthSelection{});
  EXPECT_GT(Strike(3, 16385), kAudible);
  EXPECT_EQ(sink->Selected(3), (SynthSelection{128, 0, true}));
}

TEST_F(SoundTest, ChannelsKeepTheirOwnKindOfInstrument) {
  // FluidSynth makes channel 9 a drum channel by itself; here a channel is a
  // drum channel only while its player has a drum kit.
  auto a = OfflineSink(), b = OfflineSink();
  a->Play(9, 1, 60, 100);
  b->Play(1, 1, 60, 100);
  const std::vector<float> ra = Render(*a, 300);
  EXPECT_GT(Peak(ra), kAudible);
  EXPECT_EQ(ra, Render(*b, 300));
  EXPECT_EQ(a->Selected(9), (SynthSelection{0, 0, false}));

  // A drum kit and back to a piano on the same channel.
  a->Play(9, 16385, 38, 100);
  EXPECT_EQ(a->Selected(9), (SynthSelection{128, 0, true}));
  a->Play(9, 1, 60, 100);
  EXPECT_EQ(a->Selected(9), (SynthSelection{0, 0, false}));
}

TEST_F(SoundTest, TheGainScalesTheOutputAndZeroIsSilence) {
  auto quiet = OfflineSink(), loud = OfflineSink(), mute = OfflineSink();
  EXPECT_FLOAT_EQ(quiet->Gain(), FluidSynthSink::kDefaultGain);
  loud->SetGain(2 * FluidSynthSink::kDefaultGain);
  mute->SetGain(0);
  for (auto* s : {quiet.get(), loud.get(), mute.get()}) s->Play(0, 1, 60, 100);
  const float q = PeakOf(*quiet, 300), l = PeakOf(*loud, 300);
  EXPECT_NEAR(l / q, 2.0f, 0.05f);
  EXPECT_LT(PeakOf(*mute, 300), 1e-6f);
  // Out of range gains are held to FluidSynth's 0 to 10.
  mute->SetGain(-1);
  EXPECT_EQ(mute->Gain(), 0.0f);
  loud->SetGain(50);
  EXPECT_EQ(loud->Gain(), 10.0f);
}

TEST_F(SoundTest, ANotePlayerSoundsThroughTheInstalledSink) {
  SetNoteSink(sink.get());
  {
    NotePlayer np;
    np.Instrument = 16385;
    EXPECT_EQ(sink->Selected(np.Channel()), (SynthSelection{128, 0, true}));
    np.PlayNote(38, 100);
    EXPECT_GT(PeakOf(*sink, 300), kAudible);
    np.Instrument = 17;
    np.PlayNote(60, 100);
    Render(*sink, 100);
  }
  // The player is gone: its organ note ends.
  Render(*sink, 1500);
  EXPECT_EQ(sink->ActiveVoices(), 0);
  SetNoteSink(nullptr);
}

TEST(SoundProblems, AMissingSoundfontIsOneLineAndASilentPlayer) {
  StderrCapture err;
  auto s = OfflineSink(QStringList{QStringLiteral("/nonexistent/FluidR3_GM.sf2"), QString()});
  s->SetInstrument(0, 1);
  s->Play(0, 1, 60, 100);
  s->Play(0, 1, 60, 0);
  s->ChannelClosed(0);
  s->SetGain(1);
  const float peak = PeakOf(*s, 100);
  const QStringList lines = err.Lines();
  EXPECT_FALSE(s->Sounding());
  EXPECT_EQ(peak, 0.0f);
  ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(lines[0], s->Problem());
  EXPECT_TRUE(lines[0].contains(QLatin1String("/nonexistent/FluidR3_GM.sf2")));
  EXPECT_TRUE(lines[0].contains(QLatin1String("silent")));
}

TEST(SoundProblems, AFileThatIsNoSoundfontIsOneLine) {
  QTemporaryDir dir;
  const QByteArray contents[] = {
      "not a soundfont at all",
      QByteArray("RIFF\x20\0\0\0sfbkLIST", 16) + QByteArray(40, '\x7f'),  // a broken one
      QByteArray(),
  };
  for (const QByteArray& c : contents) {
    const QString bogus = dir.filePath(QStringLiteral("bogus.sf2"));
    QFile f(bogus);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c);
    f.close();
    StderrCapture err;
    auto s = OfflineSink(QStringList{bogus, QString()});
    s->Play(0, 1, 60, 100);
    const QStringList lines = err.Lines();
    EXPECT_FALSE(s->Sounding());
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].contains(bogus));
  }
}

TEST(SoundProblems, WithoutTheGsSoundfontVariationsPlayTheirGeneralMidiProgram) {
  ASSERT_TRUE(SoundFontsInstalled());
  StderrCapture err;
  auto s = OfflineSink(QStringList{FindSoundFonts()[0], QStringLiteral("/nonexistent/FluidR3_GS.sf2")});
  const QStringList lines = err.Lines();
  ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(lines[0].contains(QLatin1String("FluidR3_GS.sf2")));
  EXPECT_TRUE(s->Sounding());
  s->Play(0, 1 + 128, 60, 100);  // bank 1 lies only in the GS set
  EXPECT_EQ(s->Selected(0), (SynthSelection{0, 0, false}));
  EXPECT_GT(PeakOf(*s, 300), kAudible);
  s->Play(1, 16441, 52, 100);
  EXPECT_EQ(s->Selected(1), (SynthSelection{128, 0, true}));
}

namespace {

// While it lives, neither sound server is there to reach: their addresses
// name nothing in dir, and PipeWire is not asked to talk.
class NoSoundServer {
 public:
  explicit NoSoundServer(const QTemporaryDir& dir) {
    const QByteArray pulse = "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("no-server")));
    setenv("PULSE_SERVER", pulse.constData(), 1);
    setenv("PIPEWIRE_REMOTE", QFile::encodeName(dir.filePath(QStringLiteral("no-pipewire"))).constData(), 1);
    unsetenv("PIPEWIRE_DEBUG");
  }
  ~NoSoundServer() {
    unsetenv("PULSE_SERVER");
    unsetenv("PIPEWIRE_REMOTE");
  }
  NoSoundServer(const NoSoundServer&) = delete;
  NoSoundServer& operator=(const NoSoundServer&) = delete;
};

}  // namespace

TEST(SoundProblems, NoAudioOutputIsOneLineAndASilentPlayer) {
  ASSERT_TRUE(SoundFontsInstalled());
  // No sound server to reach and no ALSA device to open: every output tried
  // is named in the one line, with its reason, and the sound libraries say
  // nothing of their own.
  QTemporaryDir dir;
  const NoSoundServer noServer(dir);
  struct Case {
    QStringList drivers;
    QStringList named;
  };
  const Case cases[] = {
      {{}, {QStringLiteral("no driver chosen")}},
      {{QStringLiteral("no-such-driver")}, {QStringLiteral("no-such-driver: ")}},
      {{QStringLiteral("pulse"), QStringLiteral("alsa"), QStringLiteral("fluidsynth:no-such-driver")},
       {QStringLiteral("pulse: "), QStringLiteral("alsa: hw:99"), QStringLiteral("fluidsynth:no-such-driver: ")}},
      // The default order.
      {AudioSettings().drivers, {QStringLiteral("pipewire: "), QStringLiteral("pulse: "), QStringLiteral("alsa: hw:99")}},
  };
  for (const Case& c : cases) {
    StderrCapture err;
    FluidSynthSink::Options o;
    o.audio.drivers = c.drivers;
    o.audio.alsaDevice = QStringLiteral("hw:99");
    FluidSynthSink s(o);
    s.Play(0, 1, 60, 100);
    const QStringList lines = err.Lines();
    EXPECT_FALSE(s.HasAudioDevice());
    EXPECT_FALSE(s.Sounding());
    EXPECT_EQ(s.OwnOutput(), nullptr);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("no audio output"))) << lines[0].toStdString();
    for (const QString& n : c.named) EXPECT_TRUE(lines[0].contains(n)) << lines[0].toStdString();
  }
}

// A player that sounds says once which output it uses, also when the
// outputs before it could not open.
TEST(SoundProblems, APlayerThatSoundsNamesItsOutputInOneLine) {
  ASSERT_TRUE(SoundFontsInstalled());
  QTemporaryDir dir;
  const NoSoundServer noServer(dir);
  StderrCapture err;
  {
    FluidSynthSink::Options o;
    o.audio.drivers = {QStringLiteral("pipewire"), QStringLiteral("pulse"), QStringLiteral("alsa")};
    o.audio.alsaDevice = QStringLiteral("file:FILE=%1,FORMAT=raw").arg(dir.filePath(QStringLiteral("out.raw")));
    FluidSynthSink s(o);
    EXPECT_TRUE(s.Sounding()) << s.Problem().toStdString();
    EXPECT_EQ(s.DriverName(), QStringLiteral("alsa"));
  }
  const QStringList lines = err.Lines();
  EXPECT_EQ(lines.join(QLatin1Char('|')).toStdString(), "note player: sound output: alsa");
}

TEST(AudioSettings, TheEnvironmentOverridesTheDefaults) {
  const AudioSettings d;
  EXPECT_LE(d.LatencyMilliseconds(), 6.0);
  EXPECT_GE(d.periodSize, 64);
  EXPECT_LE(d.periodSize, 128);
  EXPECT_FALSE(d.drivers.isEmpty());
  EXPECT_GT(d.restMilliseconds, 0);

  setenv("CHORDWELL_AUDIO_DRIVER", "pulseaudio, alsa", 1);
  setenv("CHORDWELL_AUDIO_PERIOD", "256", 1);
  setenv("CHORDWELL_AUDIO_PERIODS", "4", 1);
  AudioSettings e = AudioSettings::FromEnvironment();
  EXPECT_EQ(e.drivers, (QStringList{QStringLiteral("pulseaudio"), QStringLiteral("alsa")}));
  EXPECT_EQ(e.periodSize, 256);
  EXPECT_EQ(e.periods, 4);
  EXPECT_NEAR(e.LatencyMilliseconds(), 1000.0 * 256 * 4 / 48000, 1e-9);

  setenv("CHORDWELL_AUDIO_REST", "0", 1);
  setenv("CHORDWELL_AUDIO_DEVICE", "hw:1,0", 1);
  e = AudioSettings::FromEnvironment();
  EXPECT_EQ(e.restMilliseconds, 0);
  EXPECT_EQ(e.alsaDevice, QStringLiteral("hw:1,0"));

  // "none" means no driver; a value out of range keeps the default.
  setenv("CHORDWELL_AUDIO_DRIVER", "none", 1);
  setenv("CHORDWELL_AUDIO_PERIOD", "8", 1);
  setenv("CHORDWELL_AUDIO_PERIODS", "x", 1);
  setenv("CHORDWELL_AUDIO_REST", "-5", 1);
  {
    StderrCapture err;
    e = AudioSettings::FromEnvironment();
    EXPECT_EQ(err.Lines().size(), 3);
  }
  EXPECT_TRUE(e.drivers.isEmpty());
  EXPECT_EQ(e.periodSize, d.periodSize);
  EXPECT_EQ(e.periods, d.periods);
  EXPECT_EQ(e.restMilliseconds, d.restMilliseconds);
  for (const char* v : {"CHORDWELL_AUDIO_DRIVER", "CHORDWELL_AUDIO_PERIOD", "CHORDWELL_AUDIO_PERIODS",
                        "CHORDWELL_AUDIO_REST", "CHORDWELL_AUDIO_DEVICE"})
    unsetenv(v);
}
