#pragma once

#include <boost/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vantori {

class JsonReader;

// The program's one persistent document. Nothing is cached: every read goes to the file and every
// write replaces the whole file atomically, so a crash leaves either the old or the new file.
class JsonStore final {
public:
    // The file `file_name` in the per-user data folder (created if missing).
    explicit JsonStore(const std::string& file_name = "state.json");
    // A store on an explicit path (tools and tests).
    static JsonStore at_path(std::filesystem::path path);

    JsonStore(JsonStore&&) noexcept;
    JsonStore& operator=(JsonStore&&) noexcept;
    ~JsonStore();

    const std::filesystem::path& path() const { return m_path; }

    // The whole document; empty when the file is missing, unreadable, not UTF-8, not JSON or not an object.
    boost::json::object load() const;
    // Replaces the file with `data`. Throws std::system_error (or std::filesystem::filesystem_error)
    // when any step fails; the previous file is then untouched and no temporary file remains.
    void save(const boost::json::object& data) const;

    // The value under `key`, or `fallback` when the key is absent (a stored null is returned as null).
    boost::json::value get(std::string_view key, const boost::json::value& fallback = nullptr) const;
    // Loads, puts `value` under `key` (in place, or appended) and saves the whole document.
    void set(std::string_view key, boost::json::value value) const;

private:
    struct Tag {};
    JsonStore(Tag, std::filesystem::path path);

    std::filesystem::path m_path;
    // Reused between calls so that large documents do not reallocate parser buffers each time.
    std::unique_ptr<JsonReader> m_reader;
    std::unique_ptr<std::string> m_write_buffer;
};

// Writes `bytes` to `path` by way of an exclusive owner-only temporary file in the same folder
// (named vantori_<random>.tmp), forced to disk and renamed over `path`; the folder is then forced
// to disk as well so that the rename itself survives a power loss.
void write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace vantori
