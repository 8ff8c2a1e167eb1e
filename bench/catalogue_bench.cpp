// Benchmark runner: catalogue load and validation, resident memory after the load, and one state
// store write, each printed as a median with its ratio to a reference measured in the same run.
//
//     vantori-bench [CONTENT_DIR] [STATE_FILE]     (defaults: bench/out/content, bench/out/state.json,
//                                                   written by bench/generate_catalogue.py)
#include "core/content_repository.h"
#include "core/json_store.h"

#include <simdjson.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double median_seconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

long resident_kib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

std::vector<fs::path> json_files(const fs::path& dir)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t read_all(const std::vector<fs::path>& files, std::vector<char>& buffer)
{
    std::size_t total = 0;
    for (const auto& f : files) {
        const int fd = ::open(f.c_str(), O_RDONLY);
        const auto size = static_cast<std::size_t>(fs::file_size(f));
        if (buffer.size() < size)
            buffer.resize(size);
        total += static_cast<std::size_t>(::read(fd, buffer.data(), size));
        ::close(fd);
    }
    return total;
}

double python_json_load_seconds(const fs::path& dir)
{
    // The paths are our own arguments, passed to Python as data through the environment.
    ::setenv("VANTORI_BENCH_DIR", dir.c_str(), 1);
    const char* script = "python3 -c \"import json,os,time,statistics\n"
                         "d=os.environ['VANTORI_BENCH_DIR']\n"
                         "fs=sorted(os.path.join(r,n) for r,_,ns in os.walk(d) for n in ns if n.endswith('.json'))\n"
                         "ts=[]\n"
                         "for _ in range(3):\n"
                         "  t=time.perf_counter()\n"
                         "  for f in fs:\n"
                         "    with open(f,encoding='utf-8') as h: json.load(h)\n"
                         "  ts.append(time.perf_counter()-t)\n"
                         "print(statistics.median(ts))\"";
    FILE* p = ::popen(script, "r");
    if (!p)
        return -1;
    char buf[64] = {};
    const bool ok = std::fgets(buf, sizeof buf, p) != nullptr;
    ::pclose(p);
    return ok ? std::stod(buf) : -1;
}

void write_and_fsync(const fs::path& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("write failed");
    ::fsync(fd);
    ::close(fd);
}

void row(const char* what, double value, const char* unit, double reference, const char* ref_name, const char* target)
{
    std::printf("%-34s %9.3f %-3s  %-30s %9.3f %-3s  ratio %6.2f   %s\n", what, value, unit, ref_name, reference, unit,
                reference > 0 ? value / reference : 0.0, target);
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path root = fs::path(VANTORI_SOURCE_DIR) / "bench" / "out";
    const fs::path content = argc > 1 ? fs::path(argv[1]) : root / "content";
    const fs::path state = argc > 2 ? fs::path(argv[2]) : root / "state.json";
    if (!fs::exists(content / "engine_v2")) {
        std::cerr << "No catalogue at " << content << "; run bench/generate_catalogue.py first.\n";
        return 2;
    }
    const auto files = json_files(content);
    std::uintmax_t bytes = 0;
    for (const auto& f : files)
        bytes += fs::file_size(f);
    std::printf("catalogue: %zu files, %.1f MB\n\n", files.size(), static_cast<double>(bytes) / 1e6);

    // Memory first, in a process that has loaded nothing yet.
    const long before_kib = resident_kib();
    long after_kib = 0;
    std::size_t items = 0;
    {
        auto repo = vantori::ContentRepository::for_content_dir(content);
        repo.load();
        after_kib = resident_kib();
        items = static_cast<std::size_t>(repo.total_content_items());
    }
    std::printf("loaded %zu items\n", items);
    const double mb = static_cast<double>(bytes) / 1e6;
    const double rss_mb = static_cast<double>(after_kib) * 1024 / 1e6;
    const double grown_mb = static_cast<double>(after_kib - before_kib) * 1024 / 1e6;

    std::vector<char> buffer;
    const double read_s = median_seconds(5, [&] { read_all(files, buffer); });
    // The same reading into new buffers that are all kept, as a loader that keeps the text must.
    const double read_kept_s = median_seconds(5, [&] {
        std::vector<std::unique_ptr<char[]>> kept;
        for (const auto& f : files) {
            const auto size = static_cast<std::size_t>(fs::file_size(f));
            kept.emplace_back(new char[size]);
            const int fd = ::open(f.c_str(), O_RDONLY);
            if (::read(fd, kept.back().get(), size) < 0)
                std::perror("read");
            ::close(fd);
        }
    });
    // Only the load is timed: building the repository object and freeing the catalogue are not.
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        auto repo = vantori::ContentRepository::for_content_dir(content);
        loads.push_back(median_seconds(1, [&] { repo.load(); }));
    }
    std::sort(loads.begin(), loads.end());
    const double load_s = loads[loads.size() / 2];
    // The parse alone, with nothing kept: the floor under any loader that checks every byte.
    simdjson::dom::parser parser;
    const double parse_s = median_seconds(5, [&] {
        for (const auto& f : files) {
            simdjson::padded_string text;
            if (simdjson::padded_string::load(f.string()).get(text) || parser.parse(text).error())
                std::fprintf(stderr, "cannot parse %s\n", f.c_str());
        }
    });
    const double python_s = python_json_load_seconds(content);

    std::printf("\n%-34s %13s  %-30s %13s  %-12s   %s\n", "measure", "value", "reference", "value", "ratio", "target");
    row("catalogue load and validation", load_s, "s", read_s, "reading the same files", "<= 2.5");
    row("catalogue load and validation", load_s, "s", read_kept_s, "reading them into kept buffers", "");
    row("catalogue load and validation", load_s, "s", parse_s, "simdjson parsing them, no more", "");
    row("catalogue load and validation", load_s, "s", python_s, "python3 json.load of them", "<= 0.125 (8x faster)");
    row("resident memory after the load", rss_mb, "MB", mb, "catalogue bytes", "<= 1.5");
    row("  of which the load added", grown_mb, "MB", mb, "catalogue bytes", "");

    if (fs::exists(state)) {
        const fs::path dir = fs::temp_directory_path() / "vantori_bench_state";
        fs::create_directories(dir);
        const fs::path copy = dir / "state.json";
        fs::copy_file(state, copy, fs::copy_options::overwrite_existing);
        std::ifstream in(state, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string state_bytes = ss.str();
        auto store = vantori::JsonStore::at_path(copy);
        int n = 0;
        const double set_s = median_seconds(9, [&] {
            store.set("selected_subjects", boost::json::array{"ENG", "MTH", n++ % 2 ? "BIO" : "CHE"});
        });
        const double fsync_s = median_seconds(9, [&] { write_and_fsync(dir / "reference.json", state_bytes); });
        std::printf("\nstate file: %.1f MB\n", static_cast<double>(state_bytes.size()) / 1e6);
        row("one JsonStore set", set_s * 1000, "ms", fsync_s * 1000, "write and fsync same bytes", "<= 2.0");
        fs::remove_all(dir);
    }
    return 0;
}
