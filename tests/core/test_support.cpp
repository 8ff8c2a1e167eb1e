#include "test_support.h"

#include "core/json_writer.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace vantori::test {
namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::random_device rd;
    for (int i = 0; i < 100; ++i) {
        fs::path candidate = fs::temp_directory_path() / ("vantori_test_" + std::to_string(rd()));
        if (fs::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Restore write permission first, in case a test made the folder read-only.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CatalogueCopy::CatalogueCopy()
{
    fs::copy(fs::path(VANTORI_FIXTURES_DIR) / "catalogue", m_tmp.path(), fs::copy_options::recursive);
}

void CatalogueCopy::write(const std::string& relative, std::string_view bytes) const
{
    write_file(m_tmp.path() / relative, bytes);
}

void CatalogueCopy::edit(const std::string& relative, const std::function<void(boost::json::value&)>& change) const
{
    boost::json::value doc = boost::json::parse(read_file(m_tmp.path() / relative));
    change(doc);
    write(relative, write_json_pretty(doc));
}

} // namespace vantori::test
