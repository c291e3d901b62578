// The performance benchmark: the game beside two yardsticks built by this
// project, on a private X server (Xvfb, no window manager): a bare Qt 6
// Widgets dialog of the name entry's size, and the same dialog showing one
// picture and playing one sound through SDL2 (the reference: what any Qt +
// SDL program of this kind pays). Programs are started in turn, round after
// round in a changing order, so that a change in the machine's load falls on
// all of them; every figure is printed as median [min–max], ratios taken
// within each round, with the load average over the run.
//
//   start-up   from starting the program to its first frame drawn on the X
//              server (the first damage to a window it mapped), and the CPU
//              time it had spent by then (which depends less on the load);
//   memory     resident set 1 s after the first frame, and once a game runs
//              (music on and off; for the yardsticks: left alone);
//   idle       CPU time and context switches of all threads per second of a
//              running game left alone (the clock ticking), music on and off,
//              and the switches by thread with the music off;
//   block      the longest time the GUI thread did not run while a game starts;
//   fluidsynth Debian's fluidsynth playing the same tune with the soundfont
//              the game plays it with (the tunes' own, cut out of TimGM6mb)
//              at real time through SDL to the same device, beside the
//              game's music over the same window; and rendering it to a file
//              as fast as it can.
//
// The sound goes to SDL's disk driver writing to /dev/null at real time, in
// place of a sound card (set SDL_AUDIODRIVER to measure another device).
//
// Usage: bitoplav_perf [--pairs N] [--runs N] [--idle-seconds S] [--before DIR]
//   --pairs     rounds of the start-up measure (15)
//   --runs      rounds of the memory and idle measures (5)
//   --before    another build folder of the game (its state before a change,
//               say), measured in the same rounds as this one
#include "media/midi_length.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// "median [min–max]" of a figure, with `decimals` places.
std::string spread(const std::vector<double>& v, int decimals)
{
    if (v.empty()) return "–";
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.*f [%.*f–%.*f]", decimals, median(v), decimals, *lo, decimals, *hi);
    return text;
}

// The machine's load average over the last minute.
double loadAverage()
{
    double one = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &one) != 1) one = 0;
        std::fclose(f);
    }
    return one;
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's standard output, when asked for
};

Child spawn(const std::vector<std::string>& args, bool readOutput)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeFds[2] = {-1, -1};
    if (readOutput) {
        if (pipe(pipeFds) != 0) std::perror("pipe");
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    }
    // The programs' own chatter (no sound device and the like) is not ours to show.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Child child;
    if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (readOutput) {
        close(pipeFds[1]);
        child.out = pipeFds[0];
    }
    return child;
}

void stop(Child& child)
{
    if (child.pid <= 0) return;
    kill(child.pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 300 && waitpid(child.pid, &status, WNOHANG) == 0; ++i) sleepMs(10);
    if (waitpid(child.pid, &status, WNOHANG) == 0) {
        kill(child.pid, SIGKILL);
        waitpid(child.pid, &status, 0);
    }
    if (child.out >= 0) close(child.out);
    child = Child{};
}

// One line of the child's output, or nothing within `ms`.
std::optional<std::string> readLine(const Child& child, int ms)
{
    std::string line;
    const auto t0 = Clock::now();
    while (msSince(t0) < ms) {
        pollfd p{child.out, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char c;
        if (read(child.out, &c, 1) != 1) return std::nullopt;
        if (c == '\n') return line;
        line += c;
    }
    return std::nullopt;
}

double residentMiB(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

int threadCount(pid_t pid)
{
    return int(QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Voluntary and forced context switches of every thread alive now.
long long contextSwitches(pid_t pid)
{
    long long sum = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks + QLatin1Char('/') + tid + QStringLiteral("/status"));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                sum += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return sum;
}

double cpuSeconds(pid_t pid)
{
    clockid_t id;
    if (clock_getcpuclockid(pid, &id) != 0) return 0;
    timespec ts{};
    if (clock_gettime(id, &ts) != 0) return 0;
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Idle {
    double cpuPercent = 0;
    double switchesPerSecond = 0;
};

Idle measureIdle(pid_t pid, int seconds)
{
    const double cpu0 = cpuSeconds(pid);
    const long long cs0 = contextSwitches(pid);
    const auto t0 = Clock::now();
    sleepMs(seconds * 1000);
    const double wall = msSince(t0) / 1000.0;
    Idle idle;
    idle.cpuPercent = 100.0 * (cpuSeconds(pid) - cpu0) / wall;
    idle.switchesPerSecond = double(contextSwitches(pid) - cs0) / wall;
    return idle;
}

// The private X server and our connection to it, watching for windows.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0) std::exit(2);
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"/usr/bin/Xvfb", "-displayfd", fd,   "-screen", "0",
                                         "1024x768x24",   "-nolisten",  "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            std::fprintf(stderr, "Xvfb is missing (package xvfb)\n");
            std::exit(2);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        dpy_ = XOpenDisplay(display_.c_str());
        if (!dpy_ || !XDamageQueryExtension(dpy_, &damageEvent_, &damageError_)) {
            std::fprintf(stderr, "cannot use the X server %s\n", display_.c_str());
            std::exit(2);
        }
        XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
        XSync(dpy_, True);
    }
    ~XServer()
    {
        XCloseDisplay(dpy_);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    // Starts the program and returns the milliseconds to its first frame
    // (a negative number when none came within 30 s).
    double startAndWaitForFrame(const std::vector<std::string>& args, Child& child, bool readOutput)
    {
        XSync(dpy_, True);  // forget what earlier runs left
        std::set<Window> mapped;
        const auto t0 = Clock::now();
        child = spawn(args, readOutput);
        while (msSince(t0) < 30000) {
            while (XPending(dpy_)) {
                XEvent ev;
                XNextEvent(dpy_, &ev);
                if (ev.type == CreateNotify) {
                    XDamageCreate(dpy_, ev.xcreatewindow.window, XDamageReportNonEmpty);
                } else if (ev.type == MapNotify) {
                    mapped.insert(ev.xmap.window);
                } else if (ev.type == damageEvent_ + XDamageNotify) {
                    const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&ev);
                    if (mapped.count(d->drawable)) return msSince(t0);
                }
            }
            pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&p, 1, 1);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
    Display* dpy_ = nullptr;
    int damageEvent_ = 0;
    int damageError_ = 0;
};

// CPU seconds a program spends until it ends by itself.
double cpuOfRun(const std::vector<std::string>& args)
{
    Child child = spawn(args, false);
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool executable(const char* path)
{
    return access(path, X_OK) == 0;
}

// Start-up figures of one program: to its first frame, in wall time and in
// the CPU time it had spent by then (the latter depends less on the load).
struct Start {
    double frameMs = -1;
    double cpuMs = 0;
};

Start start(XServer& x, const std::vector<std::string>& args, Child& child, bool readOutput)
{
    Start s;
    s.frameMs = x.startAndWaitForFrame(args, child, readOutput);
    s.cpuMs = cpuSeconds(child.pid) * 1000.0;
    return s;
}

using Figures = std::map<std::string, std::vector<double>>;

// Idle figures of a program left alone, stored under `key`.
void recordIdle(Figures& m, const std::string& key, pid_t pid, int seconds)
{
    m[key + ".rss_game"].push_back(residentMiB(pid));
    m[key + ".threads"].push_back(threadCount(pid));
    const Idle idle = measureIdle(pid, seconds);
    m[key + ".cpu"].push_back(idle.cpuPercent);
    m[key + ".cs"].push_back(idle.switchesPerSecond);
}

// Context switches of each thread, summed by thread name.
std::map<std::string, long long> switchesByThread(pid_t pid)
{
    std::map<std::string, long long> byName;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + tid + QStringLiteral("/comm"));
        QFile status(tasks + QLatin1Char('/') + tid + QStringLiteral("/status"));
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly)) continue;
        const std::string name = comm.readAll().trimmed().toStdString();
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                byName[name] += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return byName;
}

std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> r;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (b[i] > 1e-6) r.push_back(a[i] / b[i]);
    return r;
}

}  // namespace

// A build of the game under measure: this one, or an earlier one beside it.
struct Subject {
    std::string key;                  // its figures' prefix
    std::vector<std::string> game;    // as a player starts it
    std::vector<std::string> driven;  // the game start driven as a player makes it
};

int main(int argc, char** argv)
{
    int runs = 5;
    int pairs = 15;
    int idleSeconds = 10;
    std::string before;  // an earlier build's programs, measured in the same rounds
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--pairs") == 0)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--idle-seconds") == 0)
            idleSeconds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--before") == 0)
            before = argv[++i];
    }
    // The game finds its sounds and tunes in the build folder.
    if (chdir(BITOPLAV_BUILD_DIR) != 0) return 2;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }
    unsetenv("SESSION_MANAGER");

    XServer x;
    const std::vector<std::string> bare = {BITOPLAV_BARE_DIALOG};
    const std::vector<std::string> reference = {BITOPLAV_REFERENCE, "--picture", BITOPLAV_REFERENCE_PICTURE, "--sound",
                                                "intro.wav"};
    std::vector<Subject> subjects = {{"game", {BITOPLAV_GAME}, {BITOPLAV_PERF_GAME}}};
    if (!before.empty()) {
        const Subject earlier{"before", {before + "/bitoplav"}, {before + "/bench/perf/bitoplav_perf_game"}};
        if (!executable(earlier.game[0].c_str()) || !executable(earlier.driven[0].c_str())) {
            std::fprintf(stderr, "%s holds no bitoplav and bench/perf/bitoplav_perf_game\n", before.c_str());
            return 2;
        }
        subjects.insert(subjects.begin(), earlier);
    }
    std::vector<double> load = {loadAverage()};

    Figures m;
    // Start-up: the programs in turn, each round in another order.
    std::vector<std::pair<std::string, std::vector<std::string>>> starters = {{"bare", bare}, {"reference", reference}};
    for (const Subject& g : subjects) starters.emplace_back(g.key, g.game);
    for (int round = 0; round < pairs; ++round) {
        for (size_t k = 0; k < starters.size(); ++k) {
            const auto& [name, args] = starters[(k + size_t(round)) % starters.size()];
            Child child;
            const Start s = start(x, args, child, false);
            m[name + ".frame"].push_back(s.frameMs);
            m[name + ".frame_cpu"].push_back(s.cpuMs);
            sleepMs(200);
            stop(child);
        }
    }
    load.push_back(loadAverage());

    QFile tuneFile(QStringLiteral("Music.mid"));
    const double tuneSeconds =
        tuneFile.open(QIODevice::ReadOnly) ? bp::midiFileSeconds(tuneFile.readAll()).value_or(0) : 0;
    const bool haveFluidsynth = executable("/usr/bin/fluidsynth") && tuneSeconds > 0;
    std::map<std::string, std::map<std::string, std::vector<double>>> threadSwitches;  // by build, then thread

    for (int run = 0; run < runs; ++run) {
        std::fprintf(stderr, "run %d of %d\n", run + 1, runs);
        // The two yardsticks: the first window, then left alone; the reference
        // once its sound has played and its device is closed.
        for (const auto& [name, args, settleMs] :
             {std::tuple{"bare", bare, 2000}, std::tuple{"reference", reference, 6000}}) {
            Child child;
            start(x, args, child, false);
            sleepMs(1000);
            m[std::string(name) + ".rss_first"].push_back(residentMiB(child.pid));
            sleepMs(settleMs);
            recordIdle(m, name, child.pid, idleSeconds);
            stop(child);
        }
        // Each build in turn, in another order each run.
        for (size_t k = 0; k < subjects.size(); ++k) {
            const Subject& g = subjects[(k + size_t(run)) % subjects.size()];
            {
                Child child;
                start(x, g.game, child, false);
                sleepMs(1000);
                m[g.key + ".rss_first"].push_back(residentMiB(child.pid));
                stop(child);
            }
            for (const char* music : {"on", "off"}) {
                std::vector<std::string> args = g.driven;
                const bool on = std::string(music) == "on";
                if (!on) args.push_back("--music-off");
                Child child;
                x.startAndWaitForFrame(args, child, true);
                const std::optional<std::string> ready = readLine(child, 30000);
                if (!ready || ready->rfind("ready ", 0) != 0) {
                    std::fprintf(stderr, "the driven game (%s) did not start a game\n", g.key.c_str());
                    return 1;
                }
                const std::string key = g.key + ".music_" + music;
                m[key + ".block"].push_back(std::atof(ready->c_str() + 6));
                // Beside the game's music, Debian's fluidsynth plays the same tune
                // at real time through SDL to the same device, over the same window.
                Child player;
                if (on && haveFluidsynth)
                    player = spawn({"/usr/bin/fluidsynth", "-ni", "-q", "-a", "sdl2", "-r", "44100", BITOPLAV_SOUNDFONT,
                                    "Music.mid"},
                                   false);
                sleepMs(2000);
                const double playerCpu0 = player.pid > 0 ? cpuSeconds(player.pid) : 0;
                const long long playerCs0 = player.pid > 0 ? contextSwitches(player.pid) : 0;
                const auto before0 = switchesByThread(child.pid);
                const auto t0 = Clock::now();
                recordIdle(m, key, child.pid, idleSeconds);
                const double wall = msSince(t0) / 1000.0;
                if (player.pid > 0) {
                    m[g.key + ".fluid.play_cpu"].push_back(100.0 * (cpuSeconds(player.pid) - playerCpu0) / wall);
                    m[g.key + ".fluid.play_cs"].push_back(double(contextSwitches(player.pid) - playerCs0) / wall);
                    m[g.key + ".fluid.play_rss"].push_back(residentMiB(player.pid));
                    stop(player);
                }
                if (!on)
                    for (const auto& [name, count] : switchesByThread(child.pid))
                        threadSwitches[g.key][name].push_back(
                            double(count - (before0.count(name) ? before0.at(name) : 0)) / wall);
                stop(child);
            }
        }
        if (haveFluidsynth) {
            const std::vector<std::string> base = {
                "/usr/bin/fluidsynth", "-ni", "-q", "-F", "/dev/null", "-T", "raw", "-r", "44100"};
            std::vector<std::string> wet = base;
            wet.insert(wet.end(), {BITOPLAV_SOUNDFONT, "Music.mid"});
            m["fluid.cpu"].push_back(100.0 * cpuOfRun(wet) / tuneSeconds);
        }
        load.push_back(loadAverage());
    }

    std::printf(
        "Start-up: %d rounds of the %zu programs in turn; the rest: %d runs, idle over %d s; "
        "sound: SDL driver %s.\nLoad average (1 min) during the run: %s.\n"
        "Every figure: median [min–max]; a ratio is taken within each round, then summarised.\n\n",
        pairs, starters.size(), runs, idleSeconds, std::getenv("SDL_AUDIODRIVER"), spread(load, 1).c_str());
    // One column of figures and one of ratios to the bare dialog for each build.
    std::printf("| measure |");
    for (const Subject& g : subjects) std::printf(" %s |", g.key.c_str());
    std::printf(" bare dialog |");
    for (const Subject& g : subjects) std::printf(" %s / bare |", g.key.c_str());
    std::printf(" reference: picture + sound | game / reference |\n|---|");
    for (size_t i = 0; i < 2 * subjects.size() + 3; ++i) std::printf("---|");
    std::printf("\n");
    // `what` names the figure under each build's key ("frame", "music_off.cpu") and the yardsticks' own.
    auto row = [&](const std::string& what, const std::string& gameKey, const std::string& yardstickKey, int decimals,
                   const char* unit) {
        std::printf("| %s |", what.c_str());
        for (const Subject& g : subjects)
            std::printf(" %s%s |", spread(m[g.key + "." + gameKey], decimals).c_str(), unit);
        const std::vector<double>& bareFigures = m["bare." + yardstickKey];
        std::printf(" %s%s |", spread(bareFigures, decimals).c_str(), unit);
        for (const Subject& g : subjects)
            std::printf(" %s× |", spread(ratios(m[g.key + "." + gameKey], bareFigures), 2).c_str());
        const std::vector<double>& refFigures = m["reference." + yardstickKey];
        std::printf(" %s%s | %s× |\n", spread(refFigures, decimals).c_str(), unit,
                    spread(ratios(m["game." + gameKey], refFigures), 2).c_str());
    };
    row("start-up to the first frame", "frame", "frame", 1, " ms");
    row("CPU time to the first frame", "frame_cpu", "frame_cpu", 1, " ms");
    row("resident memory, first window", "rss_first", "rss_first", 1, " MiB");
    for (const char* music : {"off", "on"})
        row(std::string("resident memory, game running, music ") + music, std::string("music_") + music + ".rss_game",
            "rss_game", 1, " MiB");
    for (const char* music : {"off", "on"}) {
        const std::string k = std::string("music_") + music;
        row(std::string("idle CPU, clock running, music ") + music, k + ".cpu", "cpu", 3, " %");
        row(std::string("wake-ups (context switches) a second, music ") + music, k + ".cs", "cs", 1, "");
        row(std::string("threads, music ") + music, k + ".threads", "threads", 0, "");
    }
    std::printf("\n");
    for (const Subject& g : subjects) {
        const std::vector<double>& startRatios = ratios(m[g.key + ".frame"], m["bare.frame"]);
        const auto within = std::count_if(startRatios.begin(), startRatios.end(), [](double r) { return r <= 1.3; });
        std::printf("%s: start-up within 1.3× of the bare dialog in %ld of %zu rounds; ", g.key.c_str(), long(within),
                    startRatios.size());
        std::printf("longest interface block at a game start: music on %s ms, music off %s ms.\n",
                    spread(m[g.key + ".music_on.block"], 1).c_str(), spread(m[g.key + ".music_off.block"], 1).c_str());
        std::printf("%s: wake-ups a second by thread, music off:", g.key.c_str());
        for (const auto& [name, v] : threadSwitches[g.key]) std::printf(" %s %s;", name.c_str(), spread(v, 1).c_str());
        std::printf("\n");
    }
    if (haveFluidsynth) {
        std::printf(
            "\nMusic beside Debian's fluidsynth playing Music.mid at real time (-a sdl2) over the same window, "
            "with the tunes' soundfont:\n| | music on | fluidsynth | ÷ fluidsynth | wake-ups a second | fluidsynth's "
            "| resident memory | fluidsynth's |\n|---|---|---|---|---|---|---|---|\n");
        for (const Subject& g : subjects)
            std::printf("| %s | %s %% | %s %% | %s× | %s | %s | %s MiB | %s MiB |\n", g.key.c_str(),
                        spread(m[g.key + ".music_on.cpu"], 2).c_str(), spread(m[g.key + ".fluid.play_cpu"], 2).c_str(),
                        spread(ratios(m[g.key + ".music_on.cpu"], m[g.key + ".fluid.play_cpu"]), 2).c_str(),
                        spread(m[g.key + ".music_on.cs"], 1).c_str(), spread(m[g.key + ".fluid.play_cs"], 1).c_str(),
                        spread(m[g.key + ".music_on.rss_game"], 1).c_str(),
                        spread(m[g.key + ".fluid.play_rss"], 1).c_str());
        std::printf(
            "\nDebian's fluidsynth rendering Music.mid (%.1f s) to a file as fast as it can, with the "
            "same soundfont: %s %% of a core at real time\n",
            tuneSeconds, spread(m["fluid.cpu"], 2).c_str());
    } else {
        std::printf("\n(fluidsynth not installed: no measure of what music may cost)\n");
    }
    return 0;
}
