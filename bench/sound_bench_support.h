// What the sound benchmarks share: child processes of their own (a virtual
// X server, a private sound server with a null sink, the program), a
// recorder of the sink's monitor that notes when each fragment arrived, and
// the CPU time and wake-ups of a process with all its threads.
//
// Time is CLOCK_MONOTONIC in nanoseconds throughout.
#pragma once

#include <dirent.h>
#include <pipewire/pipewire.h>
#include <pulse/pulseaudio.h>
#include <spa/param/audio/format-utils.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace soundbench {

inline int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

inline void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A child process of the benchmark, ended (TERM, then KILL) when it goes.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Stop(); }

  // Runs argv with the extra environment entries ("NAME=value"); stdout and
  // stderr go to logPath. fdToPass, when not -1, stays open in the child as
  // descriptor 3.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& logPath,
             int fdToPass = -1) {
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      // A benchmark that dies leaves none of its servers behind.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      for (const std::string& e : env) putenv(strdup(e.c_str()));
      FILE* log = std::fopen(logPath.c_str(), "w");
      if (log) {
        dup2(fileno(log), 1);
        dup2(fileno(log), 2);
      }
      if (fdToPass >= 0 && fdToPass != 3) dup2(fdToPass, 3);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    return true;
  }
  pid_t Pid() const { return pid_; }
  bool Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    return true;
  }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 50; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return;
      }
      SleepMs(20);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// A folder of its own under /tmp, removed at the end.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/chordwell-bench.XXXXXX";
    if (mkdtemp(tmpl)) path_ = tmpl;
  }
  ~TempDir() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// CPU time (user + system, all threads) of a process, in seconds.
inline double CpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(f, line);
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::atoll(field.c_str());
    if (i == 15) stime = std::atoll(field.c_str());
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Context switches of all of a process's threads (its wake-ups, near enough).
inline long long ContextSwitches(pid_t pid) {
  long long total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(tasks.c_str());
  if (!d) return 0;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream f(tasks + "/" + e->d_name + "/status");
    std::string line;
    while (std::getline(f, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::atoll(line.substr(line.find(':') + 1).c_str());
  }
  closedir(d);
  return total;
}

// Resident memory of a process in MB.
inline double RssMegabytes(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.substr(6).c_str()) / 1024.0;
  return 0;
}

struct Usage {
  double share = 0;      // of one core
  double wakeups = 0;    // per second
};

// The CPU share and wake-ups of each process over the same seconds.
inline std::vector<Usage> MeasureUsage(const std::vector<pid_t>& pids, int ms) {
  std::vector<double> c0;
  std::vector<long long> w0;
  for (pid_t p : pids) {
    c0.push_back(CpuSeconds(p));
    w0.push_back(ContextSwitches(p));
  }
  const int64_t t0 = NowNs();
  SleepMs(ms);
  const double wall = (NowNs() - t0) / 1e9;
  std::vector<Usage> out;
  for (size_t i = 0; i < pids.size(); ++i)
    out.push_back({(CpuSeconds(pids[i]) - c0[i]) / wall, (ContextSwitches(pids[i]) - w0[i]) / wall});
  return out;
}

// "S % (W/s)" for the processes together, and each in brackets when there
// are several.
inline std::string DescribeUsage(const std::vector<Usage>& each) {
  Usage total;
  for (const Usage& u : each) {
    total.share += u.share;
    total.wakeups += u.wakeups;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f %% (%.0f/s)", 100 * total.share, total.wakeups);
  std::string s = buf;
  if (each.size() > 1) {
    for (size_t i = 0; i < each.size(); ++i) {
      std::snprintf(buf, sizeof buf, "%s%.1f %%", i ? " + " : " [", 100 * each[i].share);
      s += buf;
    }
    s += "]";
  }
  return s;
}

inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const double pos = p * (v.size() - 1);
  const size_t lo = size_t(std::floor(pos));
  const size_t hi = std::min(v.size() - 1, lo + 1);
  return v[lo] + (v[hi] - v[lo]) * (pos - lo);
}

// A virtual X server on a display number of its own choosing; display
// becomes ":N".
inline bool StartDisplay(Child& xvfb, const std::string& dir, std::string* display) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  if (!xvfb.Start({"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"}, {},
                  dir + "/xvfb.log", fds[1]))
    return false;
  close(fds[1]);
  char buf[32] = {};
  const ssize_t n = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  if (n <= 0) return false;
  *display = ":" + std::to_string(std::atoi(buf));
  return true;
}

// Waits until path exists while process runs (at most ms).
inline bool WaitForPath(const std::string& path, Child& process, int ms) {
  for (int waited = 0; waited <= ms; waited += 20) {
    struct stat st{};
    if (stat(path.c_str(), &st) == 0) return true;
    if (!process.Running()) return false;
    SleepMs(20);
  }
  return false;
}

// Whether a command of that name is on the PATH.
inline bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "/usr/bin:/bin");
  std::string d;
  while (std::getline(dirs, d, ':'))
    if (access((d + "/" + name).c_str(), X_OK) == 0) return true;
  return false;
}

// A few requests to a sound server through libpulse, one at a time.
class PulseRequests {
 public:
  ~PulseRequests() {
    if (ctx_) {
      pa_context_disconnect(ctx_);
      pa_context_unref(ctx_);
    }
    if (loop_) pa_mainloop_free(loop_);
  }
  bool Connect(const std::string& server) {
    loop_ = pa_mainloop_new();
    ctx_ = pa_context_new(pa_mainloop_get_api(loop_), "bench-stage");
    if (pa_context_connect(ctx_, server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    for (;;) {
      const pa_context_state_t st = pa_context_get_state(ctx_);
      if (st == PA_CONTEXT_READY) return true;
      if (!PA_CONTEXT_IS_GOOD(st) || pa_mainloop_iterate(loop_, 1, nullptr) < 0) return false;
    }
  }
  // Loads a module; false when the server refused it.
  bool LoadModule(const std::string& name, const std::string& args) {
    bool ok = false;
    return Await(pa_context_load_module(
               ctx_, name.c_str(), args.c_str(),
               [](pa_context*, uint32_t index, void* ok) { *static_cast<bool*>(ok) = index != PA_INVALID_INDEX; },
               &ok)) &&
           ok;
  }
  bool SetDefaultSink(const std::string& name) {
    bool ok = false;
    return Await(pa_context_set_default_sink(
               ctx_, name.c_str(), [](pa_context*, int success, void* ok) { *static_cast<bool*>(ok) = success; },
               &ok)) &&
           ok;
  }
  std::string DefaultSink() {
    std::string name;
    Await(pa_context_get_server_info(
        ctx_,
        [](pa_context*, const pa_server_info* i, void* name) {
          if (i && i->default_sink_name) *static_cast<std::string*>(name) = i->default_sink_name;
        },
        &name));
    return name;
  }

 private:
  bool Await(pa_operation* op) {
    if (!op) return false;
    while (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
      if (pa_mainloop_iterate(loop_, 1, nullptr) < 0) break;
    const bool done = pa_operation_get_state(op) == PA_OPERATION_DONE;
    pa_operation_unref(op);
    return done;
  }
  pa_mainloop* loop_ = nullptr;
  pa_context* ctx_ = nullptr;
};

// A private sound server that speaks the PulseAudio protocol: its own
// runtime, home and config folders under dir (never the machine's session),
// a null sink at 48 kHz stereo as the default sink, and anonymous access on
// a socket of its own. Stop (or going) ends every process it started, the
// last started first.
class SoundServer {
 public:
  virtual ~SoundServer() { Stop(); }
  // Starts it in dir; false, with what failed on stderr, when it does not.
  virtual bool Start(const std::string& dir, const std::string& sinkName = "bench") = 0;
  virtual const char* Name() const = 0;
  std::string Address() const { return "unix:" + socket_; }
  // What a client of this server gets in its environment to find it.
  virtual std::vector<std::string> ClientEnvironment() const { return {"PULSE_SERVER=" + Address()}; }
  const std::string& Sink() const { return sink_; }
  // The server's processes (their idle cost is the server's).
  std::vector<pid_t> Pids() const {
    std::vector<pid_t> pids;
    for (const auto& [name, c] : processes_)
      if (name != "dbus-daemon") pids.push_back(c->Pid());
    return pids;
  }
  std::string ProcessNames() const {
    std::string names;
    for (const auto& [name, c] : processes_)
      if (name != "dbus-daemon") names += (names.empty() ? "" : " + ") + name;
    return names;
  }
  void Stop() {
    for (auto p = processes_.rbegin(); p != processes_.rend(); ++p) p->second->Stop();
    processes_.clear();
  }

 protected:
  // The private folders, and the environment every process of the server
  // gets: these folders, and nothing of the session the benchmark runs in.
  std::vector<std::string> Prepare(const std::string& dir, const std::string& sinkName) {
    Stop();
    dir_ = dir;
    sink_ = sinkName;
    for (const char* sub : {"/run", "/home", "/home/.config", "/home/.local", "/home/.local/state",
                            "/home/.local/share"})
      mkdir((dir + sub).c_str(), 0700);
    return {"HOME=" + dir + "/home",
            "XDG_RUNTIME_DIR=" + dir + "/run",
            "XDG_CONFIG_HOME=" + dir + "/home/.config",
            "XDG_STATE_HOME=" + dir + "/home/.local/state",
            "XDG_DATA_HOME=" + dir + "/home/.local/share",
            "PULSE_RUNTIME_PATH=" + dir + "/run/pulse",
            "PIPEWIRE_RUNTIME_DIR=" + dir + "/run",
            "PIPEWIRE_REMOTE=pipewire-0",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir + "/run/bus"};
  }
  // Starts a process of the server, its output in dir/name.log; waits for
  // path to appear when one is given.
  bool Launch(const std::vector<std::string>& argv, const std::vector<std::string>& env,
              const std::string& path = "") {
    const std::string name = argv[0].substr(argv[0].rfind('/') + 1);
    processes_.emplace_back(name, std::make_unique<Child>());
    Child& c = *processes_.back().second;
    const std::string log = dir_ + "/" + name + ".log";
    if (!c.Start(argv, env, log) || (path.empty() ? (SleepMs(100), !c.Running()) : !WaitForPath(path, c, 5000))) {
      std::fprintf(stderr, "bench: %s did not start (see %s)\n", name.c_str(), log.c_str());
      return false;
    }
    return true;
  }
  // Waits until the server answers with the sink as its default.
  bool SinkReady(bool setDefault) {
    for (int i = 0; i < 100; ++i) {
      PulseRequests r;
      if (r.Connect(Address())) {
        if (setDefault) r.SetDefaultSink(sink_);
        if (r.DefaultSink() == sink_) return true;
      }
      SleepMs(50);
    }
    std::fprintf(stderr, "bench: the %s server has no default sink %s (see %s)\n", Name(), sink_.c_str(),
                 dir_.c_str());
    return false;
  }

  std::string dir_, sink_, socket_;

 private:
  std::vector<std::pair<std::string, std::unique_ptr<Child>>> processes_;
};

// A PulseAudio server as an ordinary user-mode daemon.
class PrivateSoundServer : public SoundServer {
 public:
  const char* Name() const override { return "PulseAudio"; }
  bool Start(const std::string& dir, const std::string& sinkName = "bench") override {
    const std::vector<std::string> env = Prepare(dir, sinkName);
    socket_ = dir + "/run/native";
    return Launch({"pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                   "--log-target=stderr", "-L", "module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1",
                   "-L", "module-null-sink sink_name=" + sinkName + " rate=48000 channels=2"},
                  env, socket_) &&
           SinkReady(true);
  }
};

// PipeWire as a Debian desktop runs it, with its stock configuration: the
// server, its session manager (WirePlumber, on a session bus of its own)
// and its PulseAudio service, whose socket the programs get. The null sink
// is loaded through that service.
class PrivatePipeWireServer : public SoundServer {
 public:
  const char* Name() const override { return "PipeWire"; }
  // PipeWire's own socket, by its full path: the program runs in a runtime
  // folder of its own.
  std::string Remote() const { return dir_ + "/run/pipewire-0"; }
  std::vector<std::string> ClientEnvironment() const override {
    return {"PULSE_SERVER=" + Address(), "PIPEWIRE_REMOTE=" + Remote()};
  }
  // The packages it needs, when a command of theirs is missing.
  static std::string Missing() {
    std::string missing;
    for (const auto& [command, package] : {std::pair<const char*, const char*>{"pipewire", "pipewire"},
                                           {"pipewire-pulse", "pipewire-pulse"},
                                           {"wireplumber", "wireplumber"},
                                           {"dbus-daemon", "dbus-daemon"}})
      if (!OnPath(command)) missing += std::string(missing.empty() ? "" : " ") + package;
    return missing;
  }
  bool Start(const std::string& dir, const std::string& sinkName = "bench") override {
    const std::vector<std::string> env = Prepare(dir, sinkName);
    socket_ = dir + "/run/pulse/native";
    if (!Launch({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + dir + "/run/bus"},
                env, dir + "/run/bus") ||
        !Launch({"pipewire"}, env, dir + "/run/pipewire-0") || !Launch({"wireplumber"}, env) ||
        !Launch({"pipewire-pulse"}, env, socket_))
      return false;
    PulseRequests r;
    if (!r.Connect(Address()) ||
        !r.LoadModule("module-null-sink", "sink_name=" + sinkName + " rate=48000 channels=2")) {
      std::fprintf(stderr, "bench: pipewire-pulse did not load the null sink (see %s)\n", dir.c_str());
      return false;
    }
    return SinkReady(true);
  }
};

// A benchmark's "--recorder-cycle FRAMES" (MonitorRecorder::pipewireCycle).
inline int RecorderCycleFromArguments(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--recorder-cycle") return std::max(0, std::atoi(argv[i + 1]));
  return 64;
}

// The server a benchmark's "--server pulseaudio|pipewire" asks for
// (PulseAudio without the option); null, with the reason on stderr, for
// another name or when PipeWire's packages are missing.
inline std::unique_ptr<SoundServer> ServerFromArguments(int argc, char** argv) {
  std::string name = "pulseaudio";
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--server") name = argv[i + 1];
  if (name == "pulseaudio") return std::make_unique<PrivateSoundServer>();
  if (name == "pipewire") {
    const std::string missing = PrivatePipeWireServer::Missing();
    if (missing.empty()) return std::make_unique<PrivatePipeWireServer>();
    std::fprintf(stderr, "bench: PipeWire is not installed: apt-get install %s\n", missing.c_str());
    return nullptr;
  }
  std::fprintf(stderr, "bench: --server takes pulseaudio or pipewire, not %s\n", name.c_str());
  return nullptr;
}

// Records the sink's monitor (mono float, 48 kHz) with small fragments and
// keeps, for every fragment, the index after its last sample and the time
// it arrived. A sample's time at the sink is taken as the arrival of its
// fragment: an upper bound, the recorder's own delay included. On PipeWire
// it records through PipeWire's own API, a cycle at a time (its PulseAudio
// service would hand it 256 frames at a time, 5.3 ms): it asks the graph
// for cycles of pipewireCycle frames, or with 0 for none and takes the
// cycle the program's output sets (what the output would meet on a desktop
// where nothing else plays; in silence the graph then runs 1,024-frame
// cycles for the recorder alone).
class MonitorRecorder {
 public:
  static constexpr int kRate = 48000;
  int pipewireCycle = 64;
  ~MonitorRecorder() { Stop(); }

  bool Start(const SoundServer& server) {
    if (const auto* pw = dynamic_cast<const PrivatePipeWireServer*>(&server)) return StartPipeWire(pw->Remote(), pw->Sink());
    return StartPulse(server.Address(), server.Sink() + ".monitor");
  }

  bool StartPipeWire(const std::string& remote, const std::string& sink) {
    static std::once_flag init;
    std::call_once(init, [] { pw_init(nullptr, nullptr); });
    pwLoop_ = pw_thread_loop_new("bench-recorder", nullptr);
    pwContext_ = pw_context_new(pw_thread_loop_get_loop(pwLoop_), nullptr, 0);
    if (!pwContext_ || pw_thread_loop_start(pwLoop_) < 0) return false;
    pw_thread_loop_lock(pwLoop_);
    pwCore_ = pw_context_connect(pwContext_, pw_properties_new(PW_KEY_REMOTE_NAME, remote.c_str(), nullptr), 0);
    bool ok = pwCore_ != nullptr;
    if (ok) {
      pw_properties* props =
          pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_STREAM_CAPTURE_SINK,
                            "true", PW_KEY_TARGET_OBJECT, sink.c_str(), nullptr);
      if (pipewireCycle > 0) pw_properties_setf(props, PW_KEY_NODE_LATENCY, "%d/%d", pipewireCycle, kRate);
      pwStream_ = pw_stream_new(pwCore_, "monitor", props);
      pwEvents_.version = PW_VERSION_STREAM_EVENTS;
      pwEvents_.process = [](void* self) {
        auto* r = static_cast<MonitorRecorder*>(self);
        const int64_t now = NowNs();
        pw_buffer* b = pw_stream_dequeue_buffer(r->pwStream_);
        if (!b) return;
        const spa_data& d = b->buffer->datas[0];
        if (d.data && d.chunk->size > 0) {
          const auto* f = reinterpret_cast<const float*>(static_cast<const uint8_t*>(d.data) + d.chunk->offset);
          r->Append(f, d.chunk->size / sizeof(float), now);
        }
        pw_stream_queue_buffer(r->pwStream_, b);
      };
      pw_stream_add_listener(pwStream_, &pwHook_, &pwEvents_, this);
      uint8_t buffer[512];
      spa_pod_builder b;
      spa_pod_builder_init(&b, buffer, sizeof buffer);
      spa_audio_info_raw info{};
      info.format = SPA_AUDIO_FORMAT_F32;
      info.rate = kRate;
      info.channels = 1;
      info.position[0] = SPA_AUDIO_CHANNEL_MONO;
      const spa_pod* params[1] = {spa_format_audio_raw_build(&b, SPA_PARAM_EnumFormat, &info)};
      ok = pw_stream_connect(pwStream_, PW_DIRECTION_INPUT, PW_ID_ANY,
                             pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                             PW_STREAM_FLAG_RT_PROCESS),
                             params, 1) >= 0;
    }
    pw_thread_loop_unlock(pwLoop_);
    for (int i = 0; ok && i < 300 && Frames() < kRate / 10; ++i) SleepMs(10);
    return ok && Frames() > 0;
  }

  bool StartPulse(const std::string& server, const std::string& source) {
    loop_ = pa_threaded_mainloop_new();
    pa_threaded_mainloop_lock(loop_);
    ctx_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "bench-recorder");
    pa_context_set_state_callback(
        ctx_, [](pa_context*, void* l) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(l), 0); },
        loop_);
    bool ok = pa_context_connect(ctx_, server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
              pa_threaded_mainloop_start(loop_) >= 0;
    while (ok) {
      const pa_context_state_t st = pa_context_get_state(ctx_);
      if (st == PA_CONTEXT_READY) break;
      if (!PA_CONTEXT_IS_GOOD(st)) ok = false;
      else pa_threaded_mainloop_wait(loop_);
    }
    if (ok) {
      const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kRate, 1};
      stream_ = pa_stream_new(ctx_, "monitor", &format, nullptr);
      pa_stream_set_read_callback(stream_, OnRead, this);
      pa_buffer_attr a;
      a.maxlength = uint32_t(-1);
      a.fragsize = 48 * sizeof(float);  // 1 ms
      a.tlength = a.prebuf = a.minreq = uint32_t(-1);
      ok = pa_stream_connect_record(stream_, source.c_str(), &a, PA_STREAM_ADJUST_LATENCY) >= 0;
    }
    pa_threaded_mainloop_unlock(loop_);
    // A new null sink delivers its first data late: wait until data flows.
    for (int i = 0; ok && i < 300 && Frames() < kRate / 10; ++i) SleepMs(10);
    return ok && Frames() > 0;
  }

  void Stop() {
    if (pwLoop_) {
      pw_thread_loop_lock(pwLoop_);
      if (pwStream_) pw_stream_destroy(pwStream_);
      pwStream_ = nullptr;
      pw_thread_loop_unlock(pwLoop_);
      pw_thread_loop_stop(pwLoop_);
      if (pwCore_) pw_core_disconnect(pwCore_);
      if (pwContext_) pw_context_destroy(pwContext_);
      pw_thread_loop_destroy(pwLoop_);
      pwLoop_ = nullptr;
      pwCore_ = nullptr;
      pwContext_ = nullptr;
    }
    if (!loop_) return;
    pa_threaded_mainloop_lock(loop_);
    if (stream_) {
      pa_stream_set_read_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
      stream_ = nullptr;
    }
    pa_context_disconnect(ctx_);
    pa_context_unref(ctx_);
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
  }

  // Corks the recording (so that it costs the server nothing) or resumes it.
  void Pause(bool pause) {
    if (pwLoop_) {
      pw_thread_loop_lock(pwLoop_);
      pw_stream_set_active(pwStream_, !pause);
      pw_thread_loop_unlock(pwLoop_);
      if (!pause) SleepMs(500);
      return;
    }
    pa_threaded_mainloop_lock(loop_);
    if (pa_operation* op = pa_stream_cork(stream_, pause ? 1 : 0, nullptr, nullptr)) pa_operation_unref(op);
    pa_threaded_mainloop_unlock(loop_);
    if (!pause) SleepMs(500);
  }

  size_t Frames() {
    std::lock_guard<std::mutex> l(m_);
    return samples_.size();
  }

  struct Onset {
    bool found = false;
    bool quietBefore = false;  // nothing above the threshold in the 30 ms before
    double latencyMs = 0;      // from the input event to the fragment's arrival
    size_t index = 0;
  };

  // The first sample above threshold among the fragments that arrived after
  // t0 (and before t0 + withinMs).
  Onset FirstSoundAfter(int64_t t0, float threshold, int withinMs = 500) {
    std::lock_guard<std::mutex> l(m_);
    Onset o;
    size_t begin = 0;
    size_t k = 0;
    while (k < arrivals_.size() && arrivals_[k].second < t0) begin = arrivals_[k++].first;
    float before = 0;
    for (size_t i = begin > kRate * 3 / 100 ? begin - kRate * 3 / 100 : 0; i < begin; ++i)
      before = std::max(before, std::fabs(samples_[i]));
    o.quietBefore = before <= threshold;
    for (; k < arrivals_.size() && arrivals_[k].second < t0 + int64_t(withinMs) * 1000000; ++k) {
      const size_t end = arrivals_[k].first;
      for (size_t i = begin; i < end; ++i)
        if (std::fabs(samples_[i]) > threshold) {
          o.found = true;
          o.index = i;
          o.latencyMs = (arrivals_[k].second - t0) / 1e6;
          return o;
        }
      begin = end;
    }
    return o;
  }

  // The samples recorded between two times of arrival.
  std::vector<float> Between(int64_t from, int64_t to) {
    std::lock_guard<std::mutex> l(m_);
    size_t b = samples_.size(), e = samples_.size();
    size_t prev = 0;
    for (const auto& [end, t] : arrivals_) {
      if (t >= from && b == samples_.size()) b = prev;
      if (t > to) {
        e = prev;
        break;
      }
      prev = end;
    }
    if (b > e) b = e;
    return std::vector<float>(samples_.begin() + long(b), samples_.begin() + long(e));
  }

 private:
  static void OnRead(pa_stream* s, size_t, void* self) {
    auto* r = static_cast<MonitorRecorder*>(self);
    const int64_t now = NowNs();
    const void* data = nullptr;
    size_t n = 0;
    while (pa_stream_readable_size(s) > 0 && pa_stream_peek(s, &data, &n) == 0 && n > 0) {
      r->Append(static_cast<const float*>(data), n / sizeof(float), now);  // null: a hole
      pa_stream_drop(s);
    }
  }

  void Append(const float* f, size_t count, int64_t now) {
    std::lock_guard<std::mutex> l(m_);
    if (f)
      samples_.insert(samples_.end(), f, f + count);
    else
      samples_.insert(samples_.end(), count, 0.0f);
    arrivals_.emplace_back(samples_.size(), now);
  }

  pw_thread_loop* pwLoop_ = nullptr;
  pw_context* pwContext_ = nullptr;
  pw_core* pwCore_ = nullptr;
  pw_stream* pwStream_ = nullptr;
  spa_hook pwHook_{};
  pw_stream_events pwEvents_{};

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* ctx_ = nullptr;
  pa_stream* stream_ = nullptr;
  std::mutex m_;
  std::vector<float> samples_;
  std::vector<std::pair<size_t, int64_t>> arrivals_;
};

// Gaps in a held sound: runs of at least minSamples samples at or below
// level. Returns the number of runs and their total length in samples.
inline std::pair<int, size_t> Gaps(const std::vector<float>& s, size_t minSamples, float level = 1e-4f) {
  int count = 0;
  size_t total = 0, run = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && std::fabs(s[i]) <= level) {
      ++run;
      continue;
    }
    if (run >= minSamples) {
      ++count;
      total += run;
    }
    run = 0;
  }
  return {count, total};
}

// The folder of the running benchmark, where the program's build lies.
inline std::string ExecutableFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = 0;
  std::string s(buf);
  return s.substr(0, s.rfind('/'));
}

// What a benchmark of the real program runs against, in a temporary
// folder: a virtual X server, a private sound server and a recorder on its
// sink's monitor. Start says on stderr what did not start.
struct ProgramStage {
  TempDir tmp;
  Child xvfb;
  std::unique_ptr<SoundServer> server = std::make_unique<PrivateSoundServer>();
  MonitorRecorder rec;
  std::string display;

  const std::string& Dir() const { return tmp.Path(); }
  bool Start() {
    if (!server) return false;
    if (!StartDisplay(xvfb, Dir(), &display)) {
      std::fprintf(stderr, "bench: Xvfb did not start\n");
      return false;
    }
    if (!server->Start(Dir())) return false;
    if (!rec.Start(*server)) {
      std::fprintf(stderr, "bench: no data from the sink's monitor\n");
      return false;
    }
    return true;
  }
  // The program's environment: this stage's displays, and a home and a
  // runtime folder of its own (made here).
  std::vector<std::string> ProgramEnvironment(const std::string& home, const std::string& runtime) const {
    mkdir(home.c_str(), 0700);
    mkdir(runtime.c_str(), 0700);
    std::vector<std::string> env{"DISPLAY=" + display,
                                 "HOME=" + home,
                                 "XDG_CONFIG_HOME=" + home + "/.config",
                                 "XDG_DATA_HOME=" + home + "/.local/share",
                                 "XDG_CACHE_HOME=" + home + "/.cache",
                                 "XDG_RUNTIME_DIR=" + runtime,
                                 "QT_QPA_PLATFORM=xcb"};
    for (const std::string& e : server->ClientEnvironment()) env.push_back(e);
    return env;
  }
};

}  // namespace soundbench
