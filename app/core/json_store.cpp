#include "core/json_store.h"

#include "core/config.h"
#include "core/json_parser.h"
#include "core/json_writer.h"

#include <cerrno>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#include <random>
#include <windows.h>
#else
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantori {
namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

[[noreturn]] void throw_errno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

#if !defined(_WIN32)
void write_all(int fd, std::string_view bytes, const std::string& name)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw_errno("cannot write " + name);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void sync_folder(const fs::path& dir)
{
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return; // some systems do not let a folder be opened; the file itself is already on disk
    const int rc = ::fsync(dfd);
    const int err = errno;
    ::close(dfd);
    // EINVAL/ENOTSUP: the file system cannot sync folders. An I/O error, however, means the
    // replace may not survive a power loss, and the caller must hear of it.
    if (rc != 0 && err == EIO)
        throw std::system_error(err, std::generic_category(), "cannot force folder to disk: " + dir.string());
}
#endif

} // namespace

void write_file_atomically(const fs::path& path, std::string_view bytes)
{
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::create_directories(dir);

#if defined(_WIN32)
    std::random_device rd;
    fs::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = dir / (L"vantori_" + std::to_wstring(rd()) + std::to_wstring(rd()) + L".tmp");
        fd = _wopen(tmp.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    }
    if (fd < 0)
        throw_errno("cannot create temporary file in " + dir.string());
    try {
        if (_write(fd, bytes.data(), static_cast<unsigned>(bytes.size())) != static_cast<int>(bytes.size()))
            throw_errno("cannot write " + tmp.string());
        if (_commit(fd) != 0)
            throw_errno("cannot force " + tmp.string() + " to disk");
        if (_close(fd) != 0) {
            fd = -1;
            throw_errno("cannot close " + tmp.string());
        }
        fd = -1;
        if (!MoveFileExW(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                    "cannot replace " + path.string());
    } catch (...) {
        if (fd >= 0)
            _close(fd);
        std::error_code ignored;
        fs::remove(tmp, ignored);
        throw;
    }
#else
    std::string tmp_name = (dir / "vantori_XXXXXX.tmp").string();
    // mkstemps creates the file exclusively with owner-only permissions (0600).
    const int fd = ::mkstemps(tmp_name.data(), 4);
    if (fd < 0)
        throw_errno("cannot create temporary file in " + dir.string());
    bool open = true;
    try {
        write_all(fd, bytes, tmp_name);
        if (::fsync(fd) != 0)
            throw_errno("cannot force " + tmp_name + " to disk");
        open = false;
        if (::close(fd) != 0)
            throw_errno("cannot close " + tmp_name);
        if (::rename(tmp_name.c_str(), path.c_str()) != 0)
            throw_errno("cannot replace " + path.string());
    } catch (...) {
        if (open)
            ::close(fd);
        ::unlink(tmp_name.c_str());
        throw;
    }
    sync_folder(dir);
#endif
}

JsonStore::JsonStore(const std::string& file_name) : JsonStore(Tag{}, user_data_dir() / file_name) {}

JsonStore::JsonStore(Tag, fs::path path)
    : m_path(std::move(path)), m_reader(std::make_unique<JsonReader>()), m_write_buffer(std::make_unique<std::string>())
{
}

JsonStore JsonStore::at_path(fs::path path)
{
    return JsonStore(Tag{}, std::move(path));
}

JsonStore::JsonStore(JsonStore&&) noexcept = default;
JsonStore& JsonStore::operator=(JsonStore&&) noexcept = default;
JsonStore::~JsonStore() = default;

json::object JsonStore::load() const
{
    JsonReader::Result result = m_reader->read_file(m_path);
    if (result.status != JsonReader::Status::ok || !result.value.is_object())
        return {};
    return std::move(result.value.get_object());
}

void JsonStore::save(const json::object& data) const
{
    std::string& out = *m_write_buffer;
    out.clear();
    write_json_pretty(data, out);
    write_file_atomically(m_path, out);
}

json::value JsonStore::get(std::string_view key, const json::value& fallback) const
{
    json::object doc = load();
    if (auto* v = doc.if_contains(key))
        return std::move(*v);
    return fallback;
}

void JsonStore::set(std::string_view key, json::value value) const
{
    // The document lives only for this call: an arena makes building and freeing it cheap.
    json::monotonic_resource arena;
    JsonReader::Result result = m_reader->read_file(m_path, &arena);
    json::object doc(&arena);
    if (result.status == JsonReader::Status::ok && result.value.is_object())
        doc = std::move(result.value.get_object());
    doc.insert_or_assign(key, std::move(value));
    save(doc);
}

} // namespace vantori
