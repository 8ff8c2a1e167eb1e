#pragma once

#include <filesystem>

namespace vantori::ui {

class Clock;
class Dialogs;
class LinkOpener;

// What the main window takes from outside: the seams tests replace and the catalogue folder.
struct AppServices {
    Dialogs& dialogs;
    Clock& clock;
    LinkOpener& links;
    // The folder holding engine_v2, legacy_alpha and packs_v2; empty for the installed catalogue.
    std::filesystem::path content_dir;
};

} // namespace vantori::ui
