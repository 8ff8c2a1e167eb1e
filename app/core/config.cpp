#include "core/config.h"

#include <cstdlib>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

namespace vantori {
namespace fs = std::filesystem;

namespace {

fs::path env_path(const char* name)
{
#if defined(_WIN32)
    // The wide environment keeps non-ASCII user names intact.
    std::wstring wname(name, name + std::char_traits<char>::length(name));
    if (const wchar_t* v = _wgetenv(wname.c_str()))
        return fs::path(v);
    return {};
#else
    if (const char* v = std::getenv(name))
        return fs::path(v);
    return {};
#endif
}

// A variable that is set but empty names no folder (it would make the data folder relative to
// whatever the working folder happens to be), so it counts as unset.
bool env_exists(const char* name)
{
    return !env_path(name).empty();
}

fs::path home_dir()
{
#if defined(_WIN32)
    if (fs::path p = env_path("USERPROFILE"); !p.empty())
        return p;
    return env_path("HOMEDRIVE") / env_path("HOMEPATH");
#else
    return env_path("HOME");
#endif
}

bool is_dev_tree_root(const fs::path& dir)
{
    std::error_code ec;
    return fs::is_directory(dir / "app", ec) && fs::is_directory(dir / CONTENT_DIR, ec);
}

} // namespace

fs::path executable_path()
{
#if defined(_WIN32)
    std::wstring buf(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    buf.resize(n);
    return fs::path(buf);
#elif defined(__APPLE__)
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string buf(size, '\0');
    if (_NSGetExecutablePath(buf.data(), &size) != 0)
        return {};
    std::error_code ec;
    return fs::weakly_canonical(fs::path(buf.c_str()), ec);
#else
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
#endif
}

fs::path resource_root()
{
    const fs::path exe = executable_path();
    if (exe.empty())
        return fs::current_path();
    const fs::path exe_dir = exe.parent_path();
    std::error_code ec;

    const fs::path installed = (exe_dir / VANTORI_INSTALL_DATADIR_REL).lexically_normal();
    if (fs::is_directory(installed / CONTENT_DIR, ec))
        return installed;

    for (fs::path dir = exe_dir; !dir.empty(); dir = dir.parent_path()) {
        if (is_dev_tree_root(dir))
            return dir;
        if (dir == dir.parent_path())
            break;
    }
    // A build folder outside the development tree still runs on that tree's resources.
    if (const fs::path source(VANTORI_SOURCE_ROOT); is_dev_tree_root(source))
        return source;
    return exe_dir;
}

fs::path resource_path(std::string_view relative)
{
    const fs::path root = resource_root();
    return relative.empty() ? root : root / fs::path(relative);
}

fs::path user_data_dir()
{
    fs::path base;
#if defined(_WIN32)
    base = env_exists("APPDATA") ? env_path("APPDATA") : home_dir();
#elif defined(__APPLE__)
    base = home_dir() / "Library" / "Application Support";
#else
    base = env_exists("XDG_DATA_HOME") ? env_path("XDG_DATA_HOME") : home_dir() / ".local" / "share";
#endif
    const fs::path dir = base / USER_DATA_FOLDER_NAME;
    fs::create_directories(dir);
    return dir;
}

} // namespace vantori
