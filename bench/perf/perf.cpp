// The performance benchmark: the game beside a bare Qt 6 Widgets dialog of
// the name entry's size, in one run, on a private X server (Xvfb, no window
// manager). Every figure is the median of several runs, taken in turns.
//
//   start-up   from starting the program to its first frame drawn on the X
//              server (the first damage to a window it mapped);
//   memory     resident set 1 s after the first frame, and once a game runs
//              (music on and off; for the bare dialog: the same dialog idle);
//   idle       CPU time and context switches of all threads per second of a
//              running game left alone (the clock ticking), music on and off;
//   block      the longest time the GUI thread did not run while a game starts;
//   fluidsynth Debian's fluidsynth with the same tune and soundfont: playing
//              it at real time through SDL to the same device as the game
//              (CPU and switches over the same window), and rendering it to a
//              file as fast as it can (its CPU time over the tune's length,
//              effects on and off): what music may cost at most.
//
// The sound goes to SDL's disk driver writing to /dev/null at real time, in
// place of a sound card (set SDL_AUDIODRIVER to measure another device).
//
// Usage: bitoplav_perf [--runs N] [--idle-seconds S]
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
        std::vector<std::string> args = {"/usr/bin/Xvfb", "-displayfd", fd, "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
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

}  // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    int idleSeconds = 10;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--idle-seconds") == 0) idleSeconds = std::max(1, std::atoi(argv[++i]));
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
    const std::vector<std::string> game = {BITOPLAV_GAME};
    const std::vector<std::string> driven = {BITOPLAV_PERF_GAME};

    std::map<std::string, std::vector<double>> m;
    for (int run = 0; run < runs; ++run) {
        std::fprintf(stderr, "run %d of %d\n", run + 1, runs);
        for (const auto& [name, args] : {std::pair{"bare", bare}, std::pair{"game", game}}) {
            Child child;
            const double frame = x.startAndWaitForFrame(args, child, false);
            sleepMs(1000);
            m[std::string(name) + ".frame"].push_back(frame);
            m[std::string(name) + ".rss_first"].push_back(residentMiB(child.pid));
            if (std::string(name) == "bare") {
                // The bare dialog's "game" is itself, left alone.
                sleepMs(2000);
                m["bare.rss_game"].push_back(residentMiB(child.pid));
                m["bare.threads"].push_back(threadCount(child.pid));
                const Idle idle = measureIdle(child.pid, idleSeconds);
                m["bare.cpu"].push_back(idle.cpuPercent);
                m["bare.cs"].push_back(idle.switchesPerSecond);
            }
            stop(child);
        }
        for (const char* music : {"on", "off"}) {
            std::vector<std::string> args = driven;
            if (std::string(music) == "off") args.push_back("--music-off");
            Child child;
            x.startAndWaitForFrame(args, child, true);
            const std::optional<std::string> ready = readLine(child, 30000);
            if (!ready || ready->rfind("ready ", 0) != 0) {
                std::fprintf(stderr, "the driven game did not start a game\n");
                return 1;
            }
            const std::string key = std::string("music_") + music;
            m[key + ".block"].push_back(std::atof(ready->c_str() + 6));
            sleepMs(2000);
            m[key + ".rss_game"].push_back(residentMiB(child.pid));
            m[key + ".threads"].push_back(threadCount(child.pid));
            const Idle idle = measureIdle(child.pid, idleSeconds);
            m[key + ".cpu"].push_back(idle.cpuPercent);
            m[key + ".cs"].push_back(idle.switchesPerSecond);
            stop(child);
        }
    }

    // What Debian's synthesiser spends on the same tune.
    QFile tuneFile(QStringLiteral("Music.mid"));
    const double tuneSeconds =
        tuneFile.open(QIODevice::ReadOnly) ? bp::midiFileSeconds(tuneFile.readAll()).value_or(0) : 0;
    const bool haveFluidsynth = executable("/usr/bin/fluidsynth") && tuneSeconds > 0;
    if (haveFluidsynth) {
        for (int run = 0; run < runs; ++run) {
            const std::vector<std::string> base = {"/usr/bin/fluidsynth", "-ni", "-q", "-F", "/dev/null", "-T", "raw",
                                                   "-r", "44100"};
            std::vector<std::string> on = base, off = base;
            on.insert(on.end(), {BITOPLAV_SOUNDFONT, "Music.mid"});
            off.insert(off.end(), {"-R", "0", "-C", "0", BITOPLAV_SOUNDFONT, "Music.mid"});
            m["fluid.cpu"].push_back(100.0 * cpuOfRun(on) / tuneSeconds);
            m["fluid.cpu_dry"].push_back(100.0 * cpuOfRun(off) / tuneSeconds);
            // Playing at real time through SDL to the same device as the game,
            // measured over the same window as the game's music.
            Child player = spawn({"/usr/bin/fluidsynth", "-ni", "-q", "-a", "sdl2", "-r", "44100",
                                  BITOPLAV_SOUNDFONT, "Music.mid"},
                                 false);
            sleepMs(2000);
            const Idle playing = measureIdle(player.pid, idleSeconds);
            m["fluid.play_cpu"].push_back(playing.cpuPercent);
            m["fluid.play_cs"].push_back(playing.switchesPerSecond);
            m["fluid.play_threads"].push_back(threadCount(player.pid));
            stop(player);
        }
    }

    auto med = [&m](const std::string& key) { return median(m[key]); };
    // A ratio to nothing measured says nothing: left blank.
    auto ratio = [](double a, double b) { return b > 0.005 ? a / b : 0.0; };
    std::printf("Medians of %d runs; idle over %d s; sound: SDL driver %s\n\n", runs, idleSeconds,
                std::getenv("SDL_AUDIODRIVER"));
    std::printf("| measure | game | bare dialog | game / bare |\n|---|---|---|---|\n");
    std::printf("| start-up to the first frame | %.1f ms | %.1f ms | %.2f× |\n", med("game.frame"), med("bare.frame"),
                ratio(med("game.frame"), med("bare.frame")));
    std::printf("| resident memory, first window | %.1f MiB | %.1f MiB | %.2f× |\n", med("game.rss_first"),
                med("bare.rss_first"), ratio(med("game.rss_first"), med("bare.rss_first")));
    for (const char* music : {"on", "off"}) {
        const std::string k = std::string("music_") + music;
        std::printf("| resident memory, game running, music %s | %.1f MiB | %.1f MiB | %.2f× |\n", music,
                    med(k + ".rss_game"), med("bare.rss_game"), ratio(med(k + ".rss_game"), med("bare.rss_game")));
    }
    for (const char* music : {"on", "off"}) {
        const std::string k = std::string("music_") + music;
        std::printf("| idle CPU, clock running, music %s | %.2f %% | %.2f %% | |\n", music, med(k + ".cpu"),
                    med("bare.cpu"));
        std::printf("| context switches a second, music %s | %.1f | %.1f | |\n", music, med(k + ".cs"),
                    med("bare.cs"));
        std::printf("| threads, music %s | %.0f | %.0f | |\n", music, med(k + ".threads"), med("bare.threads"));
    }
    std::printf("| longest interface block at game start, music on | %.1f ms | | |\n", med("music_on.block"));
    std::printf("| longest interface block at game start, music off | %.1f ms | | |\n", med("music_off.block"));
    if (haveFluidsynth) {
        std::printf("| Debian's fluidsynth playing Music.mid at real time (-a sdl2) | %.2f %% | | |\n",
                    med("fluid.play_cpu"));
        std::printf("| its context switches a second, threads | %.1f, %.0f | | |\n", med("fluid.play_cs"),
                    med("fluid.play_threads"));
        std::printf("\nDebian's fluidsynth rendering Music.mid (%.1f s) to a file as fast as it can, with the "
                    "same soundfont: %.2f %% of a core at real time (reverb and chorus off: %.2f %%)\n",
                    tuneSeconds, med("fluid.cpu"), med("fluid.cpu_dry"));
    } else {
        std::printf("\n(fluidsynth not installed: no measure of what music may cost)\n");
    }
    return 0;
}
