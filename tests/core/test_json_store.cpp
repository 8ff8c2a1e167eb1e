#include "core/config.h"
#include "core/json_store.h"
#include "core/json_writer.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

using namespace vantori;
namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

std::vector<std::string> temporaries(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".tmp")
            names.push_back(e.path().filename().string());
    return names;
}

class StoreTest : public ::testing::Test {
protected:
    test::TempDir tmp;
    fs::path file = tmp.path() / "state.json";
    JsonStore store = JsonStore::at_path(file);
};

} // namespace

TEST_F(StoreTest, WritesTheGoldenFileForm)
{
    // Every rule of the file form in one document: order kept, nested layout, empty containers on
    // one line, raw UTF-8, escapes only where JSON needs them, integers and floats, no final newline.
    json::object doc;
    doc["profile"] =
        json::object{{"full_name", "Adébáyọ̀ Ọlá"}, {"school", "Queen's College, Yaba"}, {"exam_year", 2026}};
    doc["selected_subjects"] = json::array{"ENG", "MTH"};
    doc["incomplete_session_v2"] = nullptr;
    doc["attempt_history"] = json::array{json::object{{"score", 100.0},
                                                      {"percent", 66.67},
                                                      {"flags", json::array{}},
                                                      {"answers", json::object{}},
                                                      {"note", "line\n\"q\"\t\\"},
                                                      {"ok", true},
                                                      {"deadline", 1767225600.5}}};
    doc["مفتاح"] = "قيمة";
    store.save(doc);
    EXPECT_EQ(test::read_file(file), test::read_file(fs::path(VANTORI_FIXTURES_DIR) / "state" / "golden_state.json"));
    EXPECT_EQ(store.load(), doc);
}

TEST(JsonWriter, EscapesEveryCharacterWhereverItStands)
{
    // Escapes are found a block at a time; put each kind at every offset of a long text.
    const std::string specials[] = {"\"", "\\", "\n", "\t", std::string(1, '\0'), "\x1f", "\x7f", "é", "\xE2\x80\xA8"};
    const auto by_hand = [](const std::string& text) {
        std::string out = "\"";
        for (unsigned char c : text) {
            if (c == '"' || c == '\\')
                out += std::string("\\") + static_cast<char>(c);
            else if (c == '\n')
                out += "\\n";
            else if (c == '\t')
                out += "\\t";
            else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else
                out += static_cast<char>(c);
        }
        return out + "\"";
    };
    for (const auto& special : specials)
        for (std::size_t at = 0; at < 40; ++at) {
            const std::string text = std::string(at, 'a') + special + std::string(37 - at % 17, 'b');
            EXPECT_EQ(write_json_pretty(json::value(text)), by_hand(text)) << at;
        }
}

TEST_F(StoreTest, FreshAccountReadsDefaultsAndCreatesNoFile)
{
    EXPECT_EQ(store.get("profile", json::object{{"x", 1}}), (json::object{{"x", 1}}));
    EXPECT_TRUE(store.get("profile").is_null());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StoreTest, UnusableFilesReadAsEmptyAndTheNextSetKeepsOnlyItsKey)
{
    const std::pair<const char*, std::string> cases[] = {
        {"list", "[]"},
        {"string", "\"text\""},
        {"null", "null"},
        {"number", "42"},
        {"invalid utf-8", "{\"profile\": \"\xC3\x28\"}"},
        {"cut-off json", "{\"profile\": {\"full_name\": \"A"},
        {"byte-order mark", "\xEF\xBB\xBF{\"profile\": 1}"},
        {"empty file", ""},
    };
    for (const auto& [name, bytes] : cases) {
        test::write_file(file, bytes);
        EXPECT_TRUE(store.load().empty()) << name;
        EXPECT_EQ(store.get("profile", "default"), json::value("default")) << name;
        store.set("selected_subjects", json::array{"ENG"});
        EXPECT_EQ(store.load(), (json::object{{"selected_subjects", json::array{"ENG"}}})) << name;
    }
}

TEST_F(StoreTest, StoredNullIsNotTheDefault)
{
    store.set("incomplete_session_v2", nullptr);
    EXPECT_TRUE(store.get("incomplete_session_v2", "default").is_null());
}

TEST_F(StoreTest, UnknownKeysKeepTheirPlaceAndReplacedKeysTheirs)
{
    test::write_file(file, R"({"profile": 1, "from_a_later_version": {"x": [1, 2.5]}, "attempt_history": []})");
    store.set("profile", json::object{{"full_name", "Ada"}});
    store.set("attempt_history", json::array{1});
    store.set("selected_subjects", json::array{"ENG"});
    json::object doc = store.load();
    std::vector<std::string> keys;
    for (const auto& kv : doc)
        keys.emplace_back(kv.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"profile", "from_a_later_version", "attempt_history", "selected_subjects"}));
    EXPECT_EQ(doc["from_a_later_version"], json::parse(R"({"x": [1, 2.5]})"));
}

TEST_F(StoreTest, AccentedTextIsStoredAsUtf8Bytes)
{
    store.set("profile", json::object{{"school", "Collège Saint-Étienne, Ọ̀yọ́"}});
    const std::string bytes = test::read_file(file);
    EXPECT_NE(bytes.find("Collège Saint-Étienne, Ọ̀yọ́"), std::string::npos);
    EXPECT_EQ(bytes.find("\\u"), std::string::npos);
    EXPECT_EQ(store.get("profile").at("school"), "Collège Saint-Étienne, Ọ̀yọ́");
}

TEST_F(StoreTest, SavedFileIsOwnerOnlyAndNoTemporaryRemains)
{
    store.set("profile", json::object{});
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
    EXPECT_TRUE(temporaries(tmp.path()).empty());
}

TEST_F(StoreTest, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser; the full-disk case below covers failure";
    store.set("profile", json::object{{"full_name", "Ada"}});
    const std::string before = test::read_file(file);
    fs::permissions(tmp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(store.set("profile", json::object{{"full_name", "Bola"}}), std::system_error);
    fs::permissions(tmp.path(), fs::perms::owner_all);
    EXPECT_EQ(test::read_file(file), before);
    EXPECT_TRUE(temporaries(tmp.path()).empty());
}

TEST_F(StoreTest, WriteThatRunsOutOfSpaceLeavesTheOldFileAndNoTemporary)
{
    // A file-size limit makes writes fail the way a full disk does, for the superuser too.
    store.set("profile", json::object{{"full_name", "Ada"}});
    const std::string before = test::read_file(file);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(store.set("attempt_history", json::array{std::string(4096, 'x')}), std::system_error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(test::read_file(file), before);
    EXPECT_TRUE(temporaries(tmp.path()).empty());
}

TEST(StoreFailure, FailedReplaceOrFolderLeavesEverythingAsItWasAndNoTemporary)
{
    // Works for the superuser too: a replace onto a non-empty folder fails after the temporary file
    // has been written and forced to disk, and a folder that cannot be created fails before.
    test::TempDir tmp;
    const fs::path target = tmp.path() / "state.json";
    fs::create_directories(target / "occupied");
    EXPECT_THROW(write_file_atomically(target, "{}"), std::system_error);
    EXPECT_TRUE(fs::is_directory(target / "occupied"));
    EXPECT_TRUE(temporaries(tmp.path()).empty());

    test::write_file(tmp.path() / "plain_file", "x");
    JsonStore store = JsonStore::at_path(tmp.path() / "plain_file" / "state.json");
    EXPECT_THROW(store.set("profile", json::object{}), std::system_error);
    EXPECT_EQ(test::read_file(tmp.path() / "plain_file"), "x");
}

TEST(UserDataDir, FollowsXdgDataHomeAndFallsBackToLocalShare)
{
    test::TempDir tmp;
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const std::string saved_xdg = old_xdg ? old_xdg : "";
    const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";

    setenv("XDG_DATA_HOME", (tmp.path() / "xdg").c_str(), 1);
    EXPECT_EQ(user_data_dir(), tmp.path() / "xdg" / "VANTORI");
    EXPECT_TRUE(fs::is_directory(tmp.path() / "xdg" / "VANTORI"));
    EXPECT_EQ(user_data_dir(), tmp.path() / "xdg" / "VANTORI"); // an existing folder is fine

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", tmp.path().c_str(), 1);
    EXPECT_EQ(user_data_dir(), tmp.path() / ".local" / "share" / "VANTORI");

    // Constructing a store creates the folder even though nothing is saved.
    setenv("XDG_DATA_HOME", (tmp.path() / "fresh").c_str(), 1);
    JsonStore store;
    EXPECT_TRUE(fs::is_directory(tmp.path() / "fresh" / "VANTORI"));
    EXPECT_EQ(store.path(), tmp.path() / "fresh" / "VANTORI" / "state.json");

    setenv("HOME", saved_home.c_str(), 1);
    if (old_xdg)
        setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(ResourcePath, FindsTheTreeThatHoldsTheCatalogueAndTheCode)
{
    EXPECT_TRUE(fs::equivalent(resource_path(), fs::path(VANTORI_SOURCE_DIR)));
    EXPECT_TRUE(fs::exists(resource_path(V2_CATALOGUE_DIR) / "wassce_sc_nigeria_2026.json"));
    EXPECT_EQ(resource_path(QUESTION_STRUCTURE_FILE),
              resource_path() / "content/engine_v2/waec_question_structure.json");
}
