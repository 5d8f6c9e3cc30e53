/*
 * Turns note calls into sound through one FluidSynth synthesiser, heard through an audio output or
 * pulled by Render. The constructor works in stages: settings, synthesiser, output, soundfonts. If
 * a stage fails outright it prints one line and leaves synth_ null, which the note methods test,
 * so a silent sink ignores its calls. Play and SetInstrument go through Apply when a channel's
 * instrument changes; it picks a preset that a loaded soundfont has and notes the result in
 * channels_. With one of the program's own outputs, Play marks a wake as pending and WakeOutput
 * delivers it, at once or when the event's dispatch ends.
 */
#include "framework/FluidSynthSink.h"

#include "framework/AlsaOutput.h"
#include "framework/Guard.h"
#include "framework/PipeWireOutput.h"
#include "framework/PulseOutput.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace fw {

namespace {

// FluidSynth's messages: caught while a sink starts (they become part of its
// one line), otherwise only errors reach stderr.
thread_local QStringList* t_capture = nullptr;

// Lower levels are the graver ones. While a capture is active on this thread nothing is printed:
// panics, errors and warnings are kept, the rest is dropped. t_capture is per thread, so messages
// from another thread, such as one that renders, still take the stderr path.
void LogToSink(int level, const char* message, void*) {
  if (t_capture) {
    if (level <= FLUID_WARN) t_capture->push_back(QString::fromLocal8Bit(message));
    return;
  }
  if (level <= FLUID_ERR) std::fprintf(stderr, "fluidsynth: %s\n", message);
}

// The log functions belong to the whole process, not to one synthesiser, so a second sink need not
// set them again.
void InstallLogFunctions() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, LogToSink, nullptr);
  });
}

// Collects messages for as long as it lives. It puts back the capture that was active before, so
// captures can nest, and lines caught by an inner one do not reach the outer one. It must end on
// the thread that created it, since t_capture is per thread.
struct CaptureLog {
  QStringList lines;
  QStringList* saved;
  CaptureLog() : saved(t_capture) { t_capture = &lines; }
  ~CaptureLog() { t_capture = saved; }
};

// The ALSA library writes its own complaints (no card, unknown device) to
// stderr; while a driver opens they are silenced. The library comes in with
// FluidSynth, so its handler is found at run time.
extern "C" void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetHandler = int (*)(AlsaErrorHandler);

struct SilenceAlsa {
  // Null when no loaded library exports the function; constructor and destructor then do nothing.
  AlsaSetHandler set = reinterpret_cast<AlsaSetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  SilenceAlsa() {
    if (set) set(SilentAlsaError);
  }
  ~SilenceAlsa() {
    // A null handler gives the ALSA library its default one back.
    if (set) set(nullptr);
  }
};

// FluidSynth's DLS loader (libinstpatch) reports through GLib's log; while
// soundfonts load those messages are caught like FluidSynth's own.
using GLibLogFunc = void (*)(const char* domain, int level, const char* message, void* data);
using GLibSetDefaultHandler = GLibLogFunc (*)(GLibLogFunc, void*);

void CatchGLibMessage(const char*, int, const char* message, void*) {
  if (t_capture) t_capture->push_back(QString::fromUtf8(message));
}

// Setting a default handler returns the one in force before, which the destructor puts back. As
// with SilenceAlsa, the function is looked up at run time and its absence turns the guard into a
// no-op.
struct CatchGLib {
  GLibSetDefaultHandler set =
      reinterpret_cast<GLibSetDefaultHandler>(dlsym(RTLD_DEFAULT, "g_log_set_default_handler"));
  GLibLogFunc saved = nullptr;
  void* savedData = nullptr;
  CatchGLib() {
    if (set) saved = set(CatchGLibMessage, nullptr);
  }
  ~CatchGLib() {
    if (set) set(saved, savedData);
  }
};

void WriteProblem(const QString& line) { std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData()); }

// Leaves *out untouched unless the whole value is a number in range, so the caller's default
// stands. Unset and empty variables are passed over silently; anything else unusable gets a line.
// For example, CHORDWELL_AUDIO_PERIODS=1 lies below 2 and keeps the default.
bool ParseInt(const char* name, int lo, int hi, int* out) {
  const char* v = std::getenv(name);
  if (!v || !*v) return false;
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  // *end catches trailing text such as "64x". A number too large for long comes back from strtol
  // as the type's limit and fails the range test.
  if (*end || n < lo || n > hi) {
    std::fprintf(stderr, "note player: %s=%s is not a number from %d to %d; using %d\n", name, v, lo, hi, *out);
    return false;
  }
  *out = static_cast<int>(n);
  return true;
}

const char* const kGeneralMidiFile = "FluidR3_GM.sf2";
const char* const kGsFile = "FluidR3_GS.sf2";

// Tries sounds/sf2 in all data folders before soundfonts in any of them. An empty result means not
// found.
QString FindData(const QString& file) {
  for (const char* folder : {"sounds/sf2/", "soundfonts/"}) {
    const QString p = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(folder) + file);
    if (!p.isEmpty()) return p;
  }
  // The system's folder also when XDG_DATA_DIRS leaves it out.
  for (const char* folder : {"/usr/share/sounds/sf2/", "/usr/share/soundfonts/"}) {
    const QString p = QLatin1String(folder) + file;
    if (QFileInfo(p).isFile()) return p;
  }
  return QString();
}

// A SoundFont 2 file begins "RIFF", its size, "sfbk". Only such files go to
// FluidSynth: other loaders it carries would report a stranger file in
// messages of their own.
bool LooksLikeSoundFont(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(12);
  // A file shorter than 12 bytes fails the size test. Bytes 4 to 7 hold the size and are not
  // compared.
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "sfbk";
}

}  // namespace

AudioSettings AudioSettings::FromEnvironment() {
  AudioSettings s;
  // An unset or empty variable keeps the default drivers. "none" is dropped from the list, so
  // "none" alone leaves it empty, StartDriver has nothing to try, and the sink reports that no
  // driver was chosen.
  if (const char* d = std::getenv("CHORDWELL_AUDIO_DRIVER"); d && *d) {
    QStringList list;
    for (const QString& part : QString::fromLocal8Bit(d).split(QLatin1Char(','), Qt::SkipEmptyParts))
      if (part.trimmed() != QLatin1String("none")) list.push_back(part.trimmed());
    s.drivers = list;
  }
  ParseInt("CHORDWELL_AUDIO_PERIOD", 16, 8192, &s.periodSize);
  ParseInt("CHORDWELL_AUDIO_PERIODS", 2, 64, &s.periods);
  ParseInt("CHORDWELL_AUDIO_REST", 0, 3600000, &s.restMilliseconds);
  if (const char* d = std::getenv("CHORDWELL_AUDIO_DEVICE"); d && *d) s.alsaDevice = QString::fromLocal8Bit(d);
  return s;
}

// Instrument 300 gives 299 / 128 = bank 2 and 299 % 128 = program 43; 16400 gives drum program 15.
// Drum programs have no upper limit here; Apply skips those above 127.
SynthSelection InstrumentSelection(int instrument) {
  if (instrument >= 16385) return {128, instrument - 16385, true};
  if (instrument < 1) return {0, 0, false};
  return {(instrument - 1) / 128, (instrument - 1) % 128, false};
}

// The list has two entries even when a file is missing, because LoadSoundFonts tells the General
// MIDI set from the GS set by position.
QStringList FindSoundFonts() {
  return {FindData(QLatin1String(kGeneralMidiFile)), FindData(QLatin1String(kGsFile))};
}

FluidSynthSink::FluidSynthSink() : FluidSynthSink(Options{}) {}

FluidSynthSink::FluidSynthSink(const Options& options)
    : audio_(options.audio), output_(options.output), channels_(kChannels) {
  // Comes before the first FluidSynth call so that messages from creating the settings and the
  // synthesiser already pass through LogToSink.
  InstallLogFunctions();
  const QStringList fonts = options.soundFonts ? *options.soundFonts : FindSoundFonts();
  // value(0) gives an empty string for an empty list, so a caller may pass one and get the silent
  // sink.
  const QString gm = fonts.value(0);
  if (gm.isEmpty() || !QFileInfo(gm).isFile()) {
    problem_ = QStringLiteral("note player: no General MIDI soundfont (%1, looked for in sounds/sf2 and "
                              "soundfonts of the data folders); the note player is silent")
                   .arg(gm.isEmpty() ? QLatin1String(kGeneralMidiFile) : gm);
    WriteProblem(problem_);
    return;
  }

  settings_ = new_fluid_settings();
  // The synthesiser takes these values when it is created, so they have to be set before
  // new_fluid_synth.
  fluid_settings_setnum(settings_, "synth.sample-rate", audio_.sampleRate);
  fluid_settings_setint(settings_, "synth.midi-channels", kChannels);
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings_, "synth.lock-memory", 0);
  fluid_settings_setnum(settings_, "synth.gain", gain_);
  fluid_settings_setint(settings_, "audio.period-size", audio_.periodSize);
  fluid_settings_setint(settings_, "audio.periods", audio_.periods);
  synth_ = new_fluid_synth(settings_);
  if (!synth_) {
    problem_ = QStringLiteral("note player: the synthesiser did not start; the note player is silent");
    WriteProblem(problem_);
    return;
  }

  // The output opens before the soundfonts load, so a machine without sound does not spend time on
  // the font files.
  if (output_ == Output::Device) {
    QString detail;
    if (!StartDriver(&detail)) {
      problem_ = QStringLiteral("note player: no audio output (%1); the note player is silent")
                     .arg(audio_.drivers.isEmpty() ? QStringLiteral("no driver chosen") : detail);
      WriteProblem(problem_);
      delete_fluid_synth(synth_);
      synth_ = nullptr;
      return;
    }
  }

  if (!LoadSoundFonts(fonts, &problem_)) {
    WriteProblem(problem_);
    // Whatever renders from the synthesiser must stop before it is deleted. The dispatch listener
    // may still be registered here; WakeOutput then finds own_ null and does nothing, and the
    // destructor removes it.
    own_.reset();
    if (driver_) delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
    delete_fluid_synth(synth_);
    synth_ = nullptr;
    return;
  }
  // The one line that says where the sound goes.
  if (output_ == Output::Device) WriteProblem(QStringLiteral("note player: sound output: %1").arg(driverName_));
  // Still set after a successful start when only the GS soundfont is missing or unreadable.
  if (!problem_.isEmpty()) WriteProblem(problem_);
}

// The first driver that opens wins. Each failure adds "name: reason" to detail, separated by "; ",
// so the final line covers all those tried.
bool FluidSynthSink::StartDriver(QString* detail) {
  SilenceAlsa silence;
  for (const QString& name : audio_.drivers) {
    // A new capture for each driver, so that a failure is not explained by an earlier driver's
    // message.
    CaptureLog log;
    if (name == QLatin1String("pipewire") || name == QLatin1String("pulse") || name == QLatin1String("alsa")) {
      QString why;
      if (name == QLatin1String("pipewire"))
        own_ = PipeWireOutput::Open(synth_, audio_, &why);
      else if (name == QLatin1String("pulse"))
        own_ = PulseOutput::Open(synth_, audio_, &why);
      else
        own_ = AlsaOutput::Open(synth_, audio_, &why);
      if (own_) {
        driverName_ = name;
        // The callback holds this, so the destructor has to remove it before anything else goes.
        dispatchListener_ = AddDispatchEndListener([this] { WakeOutput(); });
        return true;
      }
      if (!detail->isEmpty()) *detail += QStringLiteral("; ");
      *detail += name + QStringLiteral(": ") + why;
      continue;
    }
    // FluidSynth's drivers, by their own names or as "fluidsynth:NAME".
    const QString fluidName = name.startsWith(QLatin1String("fluidsynth:")) ? name.mid(11) : name;
    // The prefix is 11 characters long. "fluidsynth:alsa" reaches FluidSynth's own driver as
    // "alsa", whereas plain "alsa" was taken by the branch above.
    const QByteArray n = fluidName.toUtf8();
    if (fluid_settings_setstr(settings_, "audio.driver", n.constData()) != FLUID_OK) {
      if (!detail->isEmpty()) *detail += QStringLiteral("; ");
      *detail += name + QStringLiteral(": not a driver of this FluidSynth");
      continue;
    }
    driver_ = new_fluid_audio_driver(settings_, synth_);
    if (driver_) {
      driverName_ = name;
      return true;
    }
    // The most telling message is FluidSynth's first error.
    if (!detail->isEmpty()) *detail += QStringLiteral("; ");
    *detail += name + QStringLiteral(": ") +
               (log.lines.isEmpty() ? QStringLiteral("did not open") : log.lines.front());
  }
  return false;
}

// Only the first path is essential: failing to read it returns false, while trouble with the
// second sets problem and still returns true. Paths after the second are ignored. A missing first
// file sets no message here, as the constructor has already checked for it.
bool FluidSynthSink::LoadSoundFonts(const QStringList& paths, QString* problem) {
  CaptureLog log;
  CatchGLib glib;
  for (int i = 0; i < paths.size() && i < 2; ++i) {
    const QString& path = paths[i];
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
      if (i == 1)
        *problem = QStringLiteral("note player: no GS soundfont (%1); variation tones play their General MIDI program")
                       .arg(path.isEmpty() ? QLatin1String(kGsFile) : path);
      continue;
    }
    // The final 0 keeps FluidSynth from reassigning the channels' presets; Apply chooses them.
    const int id = LooksLikeSoundFont(path) ? fluid_synth_sfload(synth_, QFile::encodeName(path).constData(), 0)
                                            : FLUID_FAILED;
    if (id == FLUID_FAILED) {
      if (i == 0) {
        *problem = QStringLiteral("note player: the General MIDI soundfont %1 could not be read; the note player is silent")
                       .arg(path);
        return false;
      }
      *problem = QStringLiteral("note player: the GS soundfont %1 could not be read; variation tones play their "
                                "General MIDI program")
                     .arg(path);
      continue;
    }
    if (i == 0) haveGeneralMidi_ = true;
    soundFontIds_.insert(soundFontIds_.begin(), id);  // the later one on top
  }
  return haveGeneralMidi_;
}

// The order matters: first the listener that refers to this object, then the outputs that render
// from the synthesiser, then the synthesiser, and last the settings that driver and synthesiser
// were made from.
FluidSynthSink::~FluidSynthSink() {
  if (dispatchListener_) RemoveDispatchEndListener(dispatchListener_);
  own_.reset();
  if (driver_) delete_fluid_audio_driver(driver_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool FluidSynthSink::Sounding() const {
  return synth_ && haveGeneralMidi_ && (output_ == Output::Offline || HasAudioDevice());
}

void FluidSynthSink::Apply(int channel, int instrument) {
  ChannelState& st = channels_[channel];
  // Recorded before the search, so an instrument without any preset is not looked up again at each
  // note; selected then stays at bank -1.
  st.applied = true;
  st.instrument = instrument;
  st.selected = {};
  const SynthSelection want = InstrumentSelection(instrument);
  // Each candidate is tried in all soundfonts before the next one. Instrument 300 tries bank 2
  // program 43, then bank 0 program 43, then bank 0 program 0.
  std::vector<SynthSelection> candidates{want};
  if (want.drum)
    candidates.push_back({128, 0, true});
  else
    candidates.insert(candidates.end(), {{0, want.program, false}, {0, 0, false}});
  // Set for melodic instruments too, since the channel may have played a drum kit before.
  fluid_synth_set_channel_type(synth_, channel, want.drum ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
  for (const SynthSelection& c : candidates) {
    if (c.program < 0 || c.program > 127) continue;
    for (int id : soundFontIds_) {
      fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_, id);
      if (!font || !fluid_sfont_get_preset(font, c.bank, c.program)) continue;
      if (fluid_synth_program_select(synth_, channel, id, c.bank, c.program) == FLUID_OK) {
        st.selected = c;
        return;
      }
    }
  }
}

void FluidSynthSink::Play(int channel, int instrument, int note, int velocity) {
  if (!synth_ || !haveGeneralMidi_ || !ValidChannel(channel)) return;
  if (note < 0 || note > 127) return;
  // A note-off returns early: it neither changes the instrument nor gives back the release that
  // AllNotesOff shortened.
  if (velocity <= 0) {
    fluid_synth_noteoff(synth_, channel, note);
    return;
  }
  ChannelState& st = channels_[channel];
  // Must precede the note-on, so that the new voice starts with its instrument's own release.
  if (st.shortRelease) {
    fluid_synth_set_gen(synth_, channel, GEN_VOLENVRELEASE, 0);
    st.shortRelease = false;
  }
  if (!st.applied || st.instrument != instrument) Apply(channel, instrument);
  const bool sooner = own_ && !InTimedDispatch();
  const bool deferred = DispatchDepth() > 0;
  // Must come before the note-on, or the output could render the first note of a chord ahead of
  // the others. Outside a dispatch no hold is needed, as the wake follows at once.
  if (sooner && deferred) own_->HoldUntilWake();
  fluid_synth_noteon(synth_, channel, note, std::min(velocity, 127));
  if (!own_) return;
  // Inside an event's handler the output is woken once that event is done,
  // so that every note it played (a chord, the due notes of one tick)
  // starts in the same frame. A running output starts them sooner over
  // queued silence (holding its render back from the first of them until
  // the wake), but not those of a timer's tick: played on time behind the
  // sound before them, they keep its latency, and a melody its rhythm.
  if (sooner) wakeSooner_.store(true);
  // Stored after wakeSooner_, because WakeOutput tests this flag first and then reads the other.
  wakePending_.store(true);
  if (!deferred) WakeOutput();
}

// Exchange clears the flags while reading them, so a chord of three notes in one event gives a
// single Wake, and a dispatch that played nothing gives none. One note that may start sooner makes
// the whole wake a sooner one.
void FluidSynthSink::WakeOutput() {
  if (own_ && wakePending_.exchange(false)) own_->Wake(wakeSooner_.exchange(false));
}

// Choosing the instrument ahead of time moves the reading of its samples out of the first Play,
// which then finds it applied.
void FluidSynthSink::SetInstrument(int channel, int instrument) {
  if (!synth_ || !haveGeneralMidi_ || !ValidChannel(channel)) return;
  const ChannelState& st = channels_[channel];
  if (!st.applied || st.instrument != instrument) Apply(channel, instrument);
}

// The generator's value is an offset to the instruments' own (in
// timecents); the synthesiser clamps the sum to its shortest release.
constexpr float kShortReleaseOffset = -12000;

void FluidSynthSink::AllNotesOff(int channel) {
  if (!synth_ || !ValidChannel(channel)) return;
  // The release must be shortened before the voices are told to end. 1200 timecents are a factor
  // of two, so -12000 divides the release time by 1024.
  fluid_synth_set_gen(synth_, channel, GEN_VOLENVRELEASE, kShortReleaseOffset);
  channels_[channel].shortRelease = true;
  fluid_synth_all_notes_off(synth_, channel);
}

void FluidSynthSink::ChannelClosed(int channel) {
  if (!synth_ || !ValidChannel(channel)) return;
  fluid_synth_all_notes_off(synth_, channel);
  // The offset lives in the synthesiser's channel, not in ChannelState. Without this, the reset
  // below would forget it and the channel's next user would keep the short release.
  if (channels_[channel].shortRelease) fluid_synth_set_gen(synth_, channel, GEN_VOLENVRELEASE, 0);
  channels_[channel] = ChannelState{};
}

// The gain is kept even without a synthesiser, so Gain() reports the clamped value: 12 becomes 10.
void FluidSynthSink::SetGain(float gain) {
  gain_ = std::clamp(gain, 0.0f, 10.0f);
  if (synth_) fluid_synth_set_gain(synth_, gain_);
}

SynthSelection FluidSynthSink::Selected(int channel) const {
  return ValidChannel(channel) ? channels_[channel].selected : SynthSelection{};
}

int FluidSynthSink::ActiveVoices() const { return synth_ ? fluid_synth_get_active_voice_count(synth_) : 0; }

void FluidSynthSink::Render(float* left, float* right, int frames) {
  if (frames <= 0) return;
  // With a device present, its output pulls the samples; rendering here as well would take frames
  // away from it.
  if (synth_ && !HasAudioDevice()) {
    // Offset 0 and step 1 for each side write two separate arrays rather than interleaved samples.
    fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
    return;
  }
  std::fill(left, left + frames, 0.0f);
  std::fill(right, right + frames, 0.0f);
}

}  // namespace fw
