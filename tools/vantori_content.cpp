// vantori-content: the catalogue checker for content authors. It loads a catalogue exactly as the
// program does and gives the program's own verdict, readiness report or record counts.
#include "core/config.h"
#include "core/content_repository.h"
#include "core/json_writer.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view USAGE = R"(Usage: vantori-content COMMAND [CONTENT_DIR]

Checks a VANTORI content catalogue the way the program loads it.

Commands:
  check    Load and validate the catalogue. On success print one summary line
           (subjects, papers, items) and exit 0; on failure print the error
           message, exactly as the program would show it, to standard error
           and exit 1.
  report   Print the readiness report of every subject and paper as JSON.
  audit    Print the counts of registered, approved and non-runtime records of
           both content manifests as JSON (unapproved records are checked too).

CONTENT_DIR is the folder that holds engine_v2, legacy_alpha and packs_v2;
by default the program's own content folder.

Options:
  -h, --help   Show this help and exit.
)";

int fail(const std::string& message)
{
    std::cerr << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return std::cerr << USAGE, 2;
    const std::string_view command = argv[1];
    if (command == "-h" || command == "--help" || command == "help")
        return std::cout << USAGE, 0;
    if (argc > 3 || (command != "check" && command != "report" && command != "audit"))
        return std::cerr << USAGE, 2;

    const std::filesystem::path content_dir =
        argc == 3 ? std::filesystem::path(argv[2]) : vantori::resource_path(vantori::CONTENT_DIR);
    auto repo = vantori::ContentRepository::for_content_dir(content_dir);
    try {
        if (command == "audit") {
            std::cout << vantori::write_json_pretty(boost::json::value(repo.audit_source_records())) << '\n';
            return 0;
        }
        repo.load();
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    if (command == "report") {
        std::cout << vantori::write_json_pretty(boost::json::value(repo.readiness_report())) << '\n';
        return 0;
    }
    std::cout << repo.subjects().size() << " subjects, " << repo.paper_count() << " papers, "
              << repo.total_content_items() << " items: catalogue loads cleanly\n";
    return 0;
}
