// Desktop benchmarks: median time to build the subject list (all subjects), a subject hub and the home
// screen offscreen, and the time from the start of the program to its first screen against the catalogue
// load. Usage: vantori-bench-ui [content folder] (default: the desktop test catalogue, 37 subjects).
#include "fixture_state.h"

#include "core/content_repository.h"
#include "ui/clock.h"
#include "ui/link_opener.h"
#include "ui/scripted_dialogs.h"
#include "ui/vantori_desktop_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__linux__)
#include <unistd.h>
#endif
#include <functional>
#include <vector>

using namespace vantori;
using namespace vantori::ui;
using Steady = std::chrono::steady_clock;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double ms_since(Steady::time_point start)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// Median milliseconds of `runs` screen builds, each including the removal of the screen it replaces.
double time_screen(const std::function<void()>& build, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        const auto start = Steady::now();
        build();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        samples.push_back(ms_since(start));
        QCoreApplication::processEvents();
    }
    return median(samples);
}

// How long the process had been running when main() began (Linux; 0 elsewhere), so that the start-up
// figure covers the loading of the program and its libraries too.
double process_age_at_main_ms()
{
#if defined(__linux__)
    std::FILE* stat = std::fopen("/proc/self/stat", "r");
    std::FILE* uptime = std::fopen("/proc/uptime", "r");
    double age = 0.0;
    if (stat && uptime) {
        char buffer[1024] = {};
        const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, stat);
        buffer[n] = '\0';
        // Field 22 (start time in clock ticks) follows the command name in parentheses.
        const char* p = std::strrchr(buffer, ')');
        unsigned long long start_ticks = 0;
        for (int field = 3; p && field <= 22; ++field) {
            p = std::strchr(p + 1, ' ');
            if (p && field == 22)
                start_ticks = std::strtoull(p + 1, nullptr, 10);
        }
        double up = 0.0;
        if (std::fscanf(uptime, "%lf", &up) == 1 && start_ticks > 0)
            age = std::max(0.0, (up - static_cast<double>(start_ticks) / sysconf(_SC_CLK_TCK)) * 1000.0);
    }
    if (stat)
        std::fclose(stat);
    if (uptime)
        std::fclose(uptime);
    return age;
#else
    return 0.0;
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    const auto process_start = Steady::now();
    const double age_at_main_ms = process_age_at_main_ms();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data_home;
    qputenv("XDG_DATA_HOME", data_home.path().toLocal8Bit());
    testing::write_state(data_home.path(), testing::sample_state());
    const std::string content_dir = argc > 1 ? argv[1] : testing::fixture_catalogue_dir().toStdString();

    QApplication app(argc, argv);
    ScriptedDialogs dialogs;
    SystemClock clock;
    RecordingLinkOpener links;
    VantoriDesktopApp window({dialogs, clock, links, content_dir});
    if (!window.is_open()) {
        std::fprintf(stderr, "catalogue did not load: %s\n", dialogs.last() ? qPrintable(dialogs.last()->text) : "");
        return 1;
    }
    QTest::qWaitFor([&] { return window.current_frame() != nullptr; }, 10000);
    const double first_screen_ms = age_at_main_ms + ms_since(process_start);

    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        ContentRepository repository = ContentRepository::for_content_dir(content_dir);
        const auto start = Steady::now();
        repository.load();
        loads.push_back(ms_since(start));
    }
    const double load_ms = median(loads);

    const int runs = 21;
    const double list_ms = time_screen([&] { window.show_subjects(false); }, runs);
    const double hub_ms = time_screen([&] { window.show_subject_hub("ENG"); }, runs);
    const double home_ms = time_screen([&] { window.show_home(); }, runs);

    std::printf("catalogue: %s (%zu subjects)\n", content_dir.c_str(), window.content().subjects().size());
    std::printf("subject list, all subjects  median %7.1f ms   budget 100 ms   ratio %.2f\n", list_ms, list_ms / 100.0);
    std::printf("subject hub (ENG)           median %7.1f ms   budget 100 ms   ratio %.2f\n", hub_ms, hub_ms / 100.0);
    std::printf("home screen                 median %7.1f ms   budget 100 ms   ratio %.2f\n", home_ms, home_ms / 100.0);
    std::printf(
        "start to first screen              %7.1f ms   budget %.1f ms (catalogue load %.1f + 300)   ratio %.2f\n",
        first_screen_ms, load_ms + 300.0, load_ms, first_screen_ms / (load_ms + 300.0));
    std::printf("  (from process start, %.0f ms before main(); the first screen waits for the 80 ms routing timer)\n",
                age_at_main_ms);
    return 0;
}
