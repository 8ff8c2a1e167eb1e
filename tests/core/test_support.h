#pragma once

#include <boost/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vantori::test {

// A fresh, empty temporary folder, removed again when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);

// A copy of the small fixture catalogue that a test may change file by file.
class CatalogueCopy {
public:
    CatalogueCopy();
    std::filesystem::path dir() const { return m_tmp.path(); }
    // Replaces a file (path relative to the content folder) with raw bytes.
    void write(const std::string& relative, std::string_view bytes) const;
    // Parses a file, lets `change` edit it and writes it back.
    void edit(const std::string& relative, const std::function<void(boost::json::value&)>& change) const;

private:
    TempDir m_tmp;
};

} // namespace vantori::test
