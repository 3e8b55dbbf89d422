// How long the client takes from its process start to the first paint of its
// first window, against a bare Qt program that shows one frameless dialog.
// Both are started alternately, each in a home folder of its own, and watched
// from outside through the X server: a damage report on a new top-level window
// is its first paint. The resident memory of each is read at that moment.
//
// Run by hand on an X server without a window manager:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bin/bench_startup [runs]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double milliseconds;
    double residentMiB;
};

// Windows this small are the toolkit's helpers, never what a person sees.
constexpr int kSmallestWindow = 50;
constexpr auto kPatience = std::chrono::seconds(30);

class XWatch
{
public:
    XWatch()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("cannot reach the X server (run under xvfb-run)");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no DAMAGE extension");
        damage_event_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~XWatch() { xcb_disconnect(connection_); }

    // Waits for the first damage on a top-level window created from now on.
    bool WaitForFirstPaint(Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            xcb_generic_event_t *event = xcb_poll_for_event(connection_);
            if (!event) {
                pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
                poll(&fd, 1, 5);
                continue;
            }
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (created->parent == root_) {
                    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                    xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(connection_);
                }
            } else if (type == damage_event_) {
                auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (damaged->geometry.width >= kSmallestWindow && damaged->geometry.height >= kSmallestWindow)
                    return true;
            }
        }
        return false;
    }

    // Events of the windows of an earlier run must not end the next one.
    void Drain()
    {
        Sync();
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
            free(event);
    }

private:
    // A round trip: every event the server sent before it has arrived.
    void Sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    [[noreturn]] static void Fail(const char *why)
    {
        std::fprintf(stderr, "bench_startup: %s\n", why);
        std::exit(2);
    }

    xcb_connection_t *connection_;
    xcb_window_t root_;
    uint8_t damage_event_;
};

double ResidentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

int RemoveEntry(const char *path, const struct stat *, int, FTW *)
{
    return ::remove(path);
}

// A home, data, configuration and runtime folder of its own, as for a new user.
class IsolatedHome
{
public:
    IsolatedHome()
    {
        char pattern[] = "/tmp/tl-bench-startup-XXXXXX";
        path_ = mkdtemp(pattern);
        mkdir((path_ + "/run").c_str(), 0700);
    }
    ~IsolatedHome() { nftw(path_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

    std::vector<std::string> Environment() const
    {
        static const char *const replaced[] = {"HOME=", "XDG_RUNTIME_DIR=", "XDG_DATA_HOME=",
                                               "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=", "QT_QPA_PLATFORM="};
        std::vector<std::string> env;
        for (char **entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            if (std::none_of(std::begin(replaced), std::end(replaced),
                             [&text](const char *name) { return text.rfind(name, 0) == 0; }))
                env.push_back(text);
        }
        env.push_back("HOME=" + path_);
        env.push_back("XDG_RUNTIME_DIR=" + path_ + "/run");
        env.push_back("XDG_DATA_HOME=" + path_ + "/data");
        env.push_back("XDG_CONFIG_HOME=" + path_ + "/config");
        env.push_back("XDG_CACHE_HOME=" + path_ + "/cache");
        return env;
    }

private:
    std::string path_;
};

std::optional<Sample> RunOnce(XWatch &watch, const std::string &program)
{
    IsolatedHome home;
    std::vector<std::string> env = home.Environment();
    std::vector<char *> envp;
    for (std::string &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    char *argv[] = {path.data(), nullptr};

    // Its own process group, so that whatever it starts ends with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    // What the programs print would only mix with the figures.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    watch.Drain();
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, path.c_str(), &files, &attributes, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s\n", path.c_str());
        return std::nullopt;
    }
    posix_spawnattr_destroy(&attributes);
    const bool painted = watch.WaitForFirstPaint(start + kPatience);
    const Clock::time_point end = Clock::now();
    const double resident = ResidentMiB(pid);
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!painted) {
        std::fprintf(stderr, "bench_startup: %s painted nothing\n", path.c_str());
        return std::nullopt;
    }
    return Sample{std::chrono::duration<double, std::milli>(end - start).count(), resident};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::map<std::string, std::string> programs = {
        {"bare", TL_BENCH_BARE_PROGRAM},
        {"client", TL_BIN_DIR "/tolvaren"},
    };
    XWatch watch;
    std::map<std::string, std::vector<double>> times, memory;
    // One unmeasured start of each fills the file system cache.
    for (const auto &[name, program] : programs)
        RunOnce(watch, program);
    for (int run = 0; run < runs; ++run) {
        for (const auto &[name, program] : programs) {
            const std::optional<Sample> sample = RunOnce(watch, program);
            if (!sample)
                return 1;
            times[name].push_back(sample->milliseconds);
            memory[name].push_back(sample->residentMiB);
        }
    }
    for (const auto &[name, program] : programs)
        std::printf("%-7s first paint %7.1f ms (median of %d)   resident %6.1f MiB\n", name.c_str(),
                    Median(times[name]), runs, Median(memory[name]));
    std::printf("ratio   start %.2f   memory %.2f\n", Median(times["client"]) / Median(times["bare"]),
                Median(memory["client"]) / Median(memory["bare"]));
    return 0;
}
