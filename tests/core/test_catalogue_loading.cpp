#include "core/content_repository.h"
#include "core/json_writer.h"

#include "test_support.h"

#include <gtest/gtest.h>

using namespace vantori;
namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

std::string load_error(const fs::path& dir)
{
    auto repo = ContentRepository::for_content_dir(dir);
    try {
        repo.load();
    } catch (const ContentError& e) {
        return std::string("ContentError: ") + e.what();
    } catch (const CatalogueFileError& e) {
        return std::string("CatalogueFileError: ") + e.what();
    }
    return "loaded";
}

std::vector<std::string> item_ids(const std::vector<Item>& items)
{
    std::vector<std::string> out;
    for (const auto& i : items)
        out.emplace_back(i->at("id").as_string());
    return out;
}

json::array& pack(json::value& doc)
{
    return doc.as_array();
}

} // namespace

TEST(CatalogueLoading, LoadsTheFixtureWithItsRulesAndDefaults)
{
    auto repo = ContentRepository::for_content_dir(fs::path(VANTORI_FIXTURES_DIR) / "catalogue");
    repo.load();

    std::vector<std::string> order;
    for (const auto& s : repo.subjects())
        order.push_back(s->code);
    EXPECT_EQ(order, (std::vector<std::string>{"ENG", "BIO", "MTH"})); // catalogue_order 1, "3", absent (999)
    EXPECT_EQ(repo.categories().size(), 2u);
    EXPECT_EQ(repo.manifest().at("title"), "Fixture Catalogue");

    const SubjectBundle& eng = repo.subject("eng");
    // Legacy records first; pack status " Approved " and "published" load, "draft" does not.
    EXPECT_EQ(item_ids(eng.objective), (std::vector<std::string>{"ENG-SEED-1", "ENG-OBJ-1", "ENG-OBJ-2", "ENG-OBJ-4"}));
    EXPECT_EQ(eng.objective[0]->at("answer"), "B"); // " b " normalised
    EXPECT_EQ(eng.objective[2]->at("answer"), "C");
    EXPECT_EQ(eng.objective[0]->at("_content_kind"), "objective");
    EXPECT_EQ(eng.objective[0]->at("_source_pack"), "objective/eng_seed.json");
    EXPECT_EQ(eng.essay[0]->at("_source_pack"), "ENG/eng_essay_1.json");
    // Legacy topic wins over the pack's topic of the same code; a repeated code is dropped.
    ASSERT_EQ(eng.topics.size(), 2u);
    EXPECT_EQ(eng.topics[0]->at("name"), "Vocabulary (seed name)");
    EXPECT_EQ(eng.meta.at("catalogue_order"), 1); // pack meta wins over legacy meta
    EXPECT_EQ(eng.meta.at("seed_version"), "1");
    EXPECT_EQ(eng.content_status.at("objective"), "seed");

    const PaperConfig& p1 = eng.papers[0];
    EXPECT_EQ(p1.paper_number, "1");
    EXPECT_EQ(p1.paper_code, "301/1");
    EXPECT_EQ(p1.official_item_count, 3);
    EXPECT_EQ(p1.item_count_status, "Verified.");
    EXPECT_TRUE(p1.automatic_marking);
    EXPECT_EQ(eng.papers[2].duration_minutes, 1); // 0 is raised to 1
    EXPECT_EQ(eng.papers[2].content_kind(), "oral");

    const SubjectBundle& mth = repo.subject("MTH");
    EXPECT_EQ(mth.name, "Index Maths Name");
    EXPECT_EQ(mth.phase, 2);
    EXPECT_EQ(mth.stream, "general");
    EXPECT_EQ(mth.core_status, "elective");
    EXPECT_EQ(mth.papers[0].label, "Paper");
    EXPECT_EQ(mth.papers[0].delivery_mode, "objective");
    EXPECT_EQ(mth.papers[0].response_format, "single_choice");
    EXPECT_EQ(mth.papers[0].status, "configured");
    EXPECT_EQ(mth.papers[0].duration_minutes, 90);
    EXPECT_EQ(mth.papers[0].official_item_count, std::nullopt); // "0" is not kept
    EXPECT_EQ(mth.papers[0].practice_full_mock_draw, 2);

    const SubjectBundle& bio = repo.subject("BIO");
    EXPECT_EQ(bio.category, "science");              // from the index entry
    EXPECT_EQ(bio.papers[0].official_item_count, 2); // the later blueprint replaces the earlier
    EXPECT_EQ(bio.papers[1].item_count_status, "Exact mock count awaiting verification.");
    EXPECT_EQ(bio.practical.size(), 1u);

    EXPECT_EQ(repo.selected({"MTH", "eng", "XYZ", "ENG"}).size(), 2u);
    EXPECT_EQ(repo.selected({"MTH", "eng", "XYZ", "ENG"})[1]->code, "ENG");
    try {
        repo.subject("xyz");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "Unknown subject: xyz");
    }
}

TEST(CatalogueLoading, EveryContentErrorMessage)
{
    struct Case {
        const char* name;
        std::function<void(const test::CatalogueCopy&)> change;
        std::string expected; // "{dir}" stands for the copy's folder
    };
    auto set_record = [](const char* file, std::size_t index, const char* key, json::value v) {
        return [=](const test::CatalogueCopy& c) {
            c.edit(file, [&](json::value& doc) { pack(doc)[index].as_object()[key] = v; });
        };
    };
    const char* eng_pack = "packs_v2/ENG/eng_objective_3.json";
    const char* mth_pack = "packs_v2/MTH/mth_objective_3.json";
    const char* mth_def = "engine_v2/subjects/mth.json";
    const std::vector<Case> cases = {
        {"missing index", [](auto& c) { fs::remove(c.dir() / "engine_v2/wassce_sc_nigeria_2026.json"); },
         "ContentError: Missing content file: {dir}/engine_v2/wassce_sc_nigeria_2026.json"},
        {"index not json",
         [](auto& c) { c.write("engine_v2/wassce_sc_nigeria_2026.json", "{\n  \"subjects\": [,]\n}"); },
         "ContentError: Invalid JSON in wassce_sc_nigeria_2026.json: Syntax error: line 2 column 16 (char 17)"},
        {"index with a byte-order mark",
         [](auto& c) { c.write("engine_v2/wassce_sc_nigeria_2026.json", "\xEF\xBB\xBF{\"subjects\": []}"); },
         "ContentError: Invalid JSON in wassce_sc_nigeria_2026.json: Unexpected UTF-8 byte-order mark: line 1 column 1 "
         "(char 0)"},
        {"index without subjects list",
         [](auto& c) { c.write("engine_v2/wassce_sc_nigeria_2026.json", R"({"subjects": {}})"); },
         "ContentError: The Engine V2 catalogue has an invalid structure"},
        {"missing categories", [](auto& c) { fs::remove(c.dir() / "engine_v2/subject_categories.json"); },
         "ContentError: Missing content file: {dir}/engine_v2/subject_categories.json"},
        {"pack manifest shape", [](auto& c) { c.write("packs_v2/manifest.json", R"({"subjects": "ENG"})"); },
         "ContentError: {dir}/packs_v2/manifest.json has an invalid structure"},
        {"manifest names a missing file", [](auto& c) { fs::remove(c.dir() / "packs_v2/BIO/bio_practical_1.json"); },
         "ContentError: Missing content file: {dir}/packs_v2/BIO/bio_practical_1.json"},
        {"topics not a list", [](auto& c) { c.write("packs_v2/ENG/eng_topics_2500.json", "{}"); },
         "ContentError: ENG/eng_topics_2500.json must contain a JSON list"},
        {"pack not a list", [](auto& c) { c.write("packs_v2/MTH/mth_objective_3.json", "{}"); },
         "ContentError: MTH/mth_objective_3.json must contain a JSON list"},
        {"non-object record", [=](auto& c) { c.edit(mth_pack, [](json::value& d) { pack(d).emplace_back("text"); }); },
         "ContentError: MTH/mth_objective_3.json contains a non-object record"},
        {"record without id", set_record(mth_pack, 1, "id", "  "),
         "ContentError: A objective record in MTH/mth_objective_3.json has no id"},
        {"one option", set_record(mth_pack, 0, "options", json::array{"5"}),
         "ContentError: MTH-OBJ-1 must have between two and five options"},
        {"six options", set_record(mth_pack, 0, "options", json::array{"1", "2", "3", "4", "5", "6"}),
         "ContentError: MTH-OBJ-1 must have between two and five options"},
        {"options not a list", set_record(mth_pack, 0, "options", "A, B"),
         "ContentError: MTH-OBJ-1 must have between two and five options"},
        {"answer beyond the options", set_record("legacy_alpha/objective/eng_seed.json", 0, "answer", "d"),
         "ContentError: ENG-SEED-1 has invalid answer 'D'"},
        {"empty answer", set_record(mth_pack, 0, "answer", ""), "ContentError: MTH-OBJ-1 has invalid answer ''"},
        {"two-letter answer", set_record(mth_pack, 0, "answer", "AB"),
         "ContentError: MTH-OBJ-1 has invalid answer 'AB'"},
        {"blank question before a task",
         [](auto& c) {
             c.edit("packs_v2/ENG/eng_essay_1.json",
                    [](json::value& d) { pack(d)[0].as_object()["question"] = "   "; });
         },
         "ContentError: ENG-ESS-1 has no question, task or instruction"},
        {"duplicate id across legacy and packs", set_record(eng_pack, 0, "id", "ENG-SEED-1"),
         "ContentError: Duplicate content id: ENG-SEED-1"},
        {"duplicate id across subjects", set_record(mth_pack, 0, "id", " BIO-OBJ-1 "),
         "ContentError: Duplicate content id: BIO-OBJ-1"},
        {"subject definition not an object", [=](auto& c) { c.write(mth_def, "[]"); },
         "ContentError: Invalid subject definition: mth.json"},
        {"subject definition without code",
         [=](auto& c) { c.edit(mth_def, [](json::value& d) { d.as_object()["code"] = " "; }); },
         "ContentError: Missing subject code in mth.json"},
        {"duplicate subject code",
         [=](auto& c) { c.edit(mth_def, [](json::value& d) { d.as_object()["code"] = "eng"; }); },
         "ContentError: Duplicate subject code: ENG"},
        {"paper id used twice",
         [=](auto& c) {
             c.edit(mth_def, [](json::value& d) { d.at("papers").as_array()[0].as_object()["paper_id"] = "ENG_P2"; });
         },
         "ContentError: Invalid or duplicate paper id: ENG_P2"},
        {"paper without id",
         [=](auto& c) {
             c.edit(mth_def, [](json::value& d) { d.at("papers").as_array()[0].as_object().erase("paper_id"); });
         },
         "ContentError: Invalid or duplicate paper id: "},
        {"record declares another subject", set_record(eng_pack, 0, "subject", "mth"),
         "ContentError: ENG-OBJ-1 is registered under ENG but declares subject MTH"},
        {"record bound to unknown papers", set_record(mth_pack, 0, "paper_ids", json::array{"ENG_P1", "A", " "}),
         "ContentError: MTH-OBJ-1 references unknown paper id(s): A, ENG_P1"},
        {"content for an inactive subject",
         [](auto& c) {
             c.edit("engine_v2/wassce_sc_nigeria_2026.json",
                    [](json::value& d) { d.at("subjects").as_array()[2].as_object()["active"] = 0; });
         },
         "ContentError: Content manifest contains unknown subject code(s): BIO"},
        {"content for unknown subjects",
         [](auto& c) {
             c.edit("packs_v2/manifest.json", [](json::value& d) {
                 d.at("subjects").as_array().emplace_back(json::object{{"code", "zz"}, {"packs", json::object{}}});
                 d.at("subjects").as_array().emplace_back(json::object{{"code", "AA"}, {"packs", json::object{}}});
             });
         },
         "ContentError: Content manifest contains unknown subject code(s): AA, ZZ"},
        {"subject count differs",
         [](auto& c) {
             c.edit("engine_v2/wassce_sc_nigeria_2026.json",
                    [](json::value& d) { d.as_object()["subject_count"] = 37; });
         },
         "ContentError: Catalogue expected 37 subjects but loaded 3"},
        // Faults outside the catalogue's own rules name the file too.
        {"text that is not UTF-8", [=](auto& c) { c.write(mth_def, "{\"code\": \"MTH\xFF\"}"); },
         "CatalogueFileError: Cannot read content file {dir}/engine_v2/subjects/mth.json: the file is not valid UTF-8 "
         "text"},
        {"a folder in place of a file",
         [](auto& c) {
             fs::remove(c.dir() / "packs_v2/BIO/bio_practical_1.json");
             fs::create_directory(c.dir() / "packs_v2/BIO/bio_practical_1.json");
         },
         "CatalogueFileError: Cannot read content file {dir}/packs_v2/BIO/bio_practical_1.json: it is a folder, not a "
         "file"},
        {"active entry without subject file",
         [](auto& c) {
             c.edit("engine_v2/wassce_sc_nigeria_2026.json",
                    [](json::value& d) { d.at("subjects").as_array()[1].as_object().erase("subject_file"); });
         },
         "CatalogueFileError: Cannot read content file {dir}/engine_v2/: it is a folder, not a file"},
        {"papers not a list", [=](auto& c) { c.edit(mth_def, [](json::value& d) { d.as_object()["papers"] = "P1"; }); },
         "CatalogueFileError: mth.json: papers must be a list of paper definitions"},
        {"paper definition not an object",
         [=](auto& c) { c.edit(mth_def, [](json::value& d) { d.at("papers").as_array().emplace_back(3); }); },
         "CatalogueFileError: mth.json: every entry of papers must be an object"},
        {"duration holding no number",
         [=](auto& c) {
             c.edit(mth_def,
                    [](json::value& d) { d.at("papers").as_array()[0].as_object()["duration_minutes"] = "ninety"; });
         },
         "CatalogueFileError: mth.json: duration_minutes must be a whole number, not 'ninety'"},
        {"catalogue order holding no number",
         [](auto& c) {
             c.edit("engine_v2/subjects/bio.json", [](json::value& d) { d.as_object()["catalogue_order"] = "third"; });
         },
         "CatalogueFileError: bio.json: catalogue_order must be a whole number, not 'third'"},
        {"subject count holding no number",
         [](auto& c) {
             c.edit("engine_v2/wassce_sc_nigeria_2026.json",
                    [](json::value& d) { d.as_object()["subject_count"] = json::array{}; });
         },
         "CatalogueFileError: wassce_sc_nigeria_2026.json: subject_count must be a whole number, not []"},
    };
    for (const auto& c : cases) {
        test::CatalogueCopy copy;
        c.change(copy);
        std::string expected = c.expected;
        if (auto pos = expected.find("{dir}"); pos != std::string::npos)
            expected.replace(pos, 5, copy.dir().string());
        EXPECT_EQ(load_error(copy.dir()), expected) << c.name;
    }
}

TEST(CatalogueLoading, WhatLoadsBesideTheRules)
{
    struct Case {
        const char* name;
        std::function<void(const test::CatalogueCopy&)> change;
    };
    const std::vector<Case> cases = {
        {"an invalid draft pack record is skipped unchecked",
         [](auto& c) {
             c.edit("packs_v2/MTH/mth_objective_3.json", [](json::value& d) {
                 d.as_array().emplace_back(json::object{{"id", ""}, {"status", "Draft"}});
             });
         }},
        {"missing manifests contribute nothing",
         [](auto& c) {
             fs::remove(c.dir() / "legacy_alpha/content_manifest.json");
             fs::remove(c.dir() / "packs_v2/manifest.json");
         }},
        {"a subject count that is absent accepts any number",
         [](auto& c) {
             c.edit("engine_v2/wassce_sc_nigeria_2026.json",
                    [](json::value& d) { d.as_object().erase("subject_count"); });
         }},
        {"an objective item bound to an essay paper of its own subject",
         [](auto& c) {
             c.edit("packs_v2/ENG/eng_objective_3.json",
                    [](json::value& d) { d.as_array()[0].as_object()["paper_id"] = "ENG_P2"; });
         }},
    };
    for (const auto& c : cases) {
        test::CatalogueCopy copy;
        c.change(copy);
        EXPECT_EQ(load_error(copy.dir()), "loaded") << c.name;
    }
}

TEST(CatalogueLoading, RecordsAreBuiltWithEveryKeyWhenFirstRead)
{
    test::CatalogueCopy copy;
    std::string deep = "1";
    for (int i = 0; i < 40; ++i)
        deep = "[" + deep + "]";
    copy.write("packs_v2/MTH/mth_objective_3.json",
               R"([{"id": "MTH-X", "question": "Q \"quoted\" \u00e9", "options": ["a", "b"], "answer": " a ",
                    "extra": )" +
                   deep + R"(, "_source_pack": "kept", "extra": {"last": true}}])");
    auto repo = ContentRepository::for_content_dir(copy.dir());
    repo.load();
    const json::object& record = *repo.subject("MTH").objective[0];
    EXPECT_EQ(record.at("question"), "Q \"quoted\" é");
    EXPECT_EQ(record.at("answer"), "A");
    EXPECT_EQ(record.at("_source_pack"), "kept");
    EXPECT_EQ(record.at("_content_kind"), "objective");
    EXPECT_EQ(record.at("extra"), json::parse(R"({"last": true})")); // a repeated key keeps its last value
    std::vector<std::string> keys;
    for (const auto& kv : record)
        keys.emplace_back(kv.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "question", "options", "answer", "extra", "_source_pack",
                                              "_content_kind"}));
}

TEST(CatalogueLoading, PackMetaCanReplaceLegacyContent)
{
    test::CatalogueCopy copy;
    copy.edit("packs_v2/ENG/eng_objective_3.json",
              [](json::value& d) { d.as_array()[0].as_object()["id"] = "ENG-SEED-1"; });
    EXPECT_EQ(load_error(copy.dir()), "ContentError: Duplicate content id: ENG-SEED-1");

    copy.edit("packs_v2/ENG/eng_meta_2500.json",
              [](json::value& d) { d.as_object()["replace_legacy_content"] = true; });
    auto repo = ContentRepository::for_content_dir(copy.dir());
    repo.load();
    const SubjectBundle& eng = repo.subject("ENG");
    EXPECT_EQ(item_ids(eng.objective), (std::vector<std::string>{"ENG-SEED-1", "ENG-OBJ-2", "ENG-OBJ-4"}));
    EXPECT_EQ(eng.objective[0]->at("_source_pack"), "ENG/eng_objective_3.json");
    EXPECT_EQ(eng.topics[0]->at("name"), "Vocabulary"); // the seed topics are gone too
    EXPECT_FALSE(eng.meta.contains("seed_version"));
}

TEST(CatalogueLoading, EqualOrdersKeepIndexOrderAndAFailedLoadKeepsTheOldCatalogue)
{
    test::CatalogueCopy copy;
    copy.edit("engine_v2/subjects/bio.json", [](json::value& d) { d.as_object()["catalogue_order"] = 1; });
    auto repo = ContentRepository::for_content_dir(copy.dir());
    repo.load();
    ASSERT_EQ(repo.subjects().size(), 3u);
    EXPECT_EQ(repo.subjects()[0]->code, "ENG");
    EXPECT_EQ(repo.subjects()[1]->code, "BIO");
    const Item kept = repo.subjects()[0]->objective[0];

    copy.write("engine_v2/subjects/mth.json", "[]");
    EXPECT_THROW(repo.load(), ContentError);
    EXPECT_EQ(repo.subjects().size(), 3u);
    EXPECT_EQ(repo.subject("MTH").papers.size(), 1u);
    EXPECT_EQ(kept->at("id"), "ENG-SEED-1");
}

TEST(CatalogueLoading, AuditCountsEveryRegisteredRecordAndChecksUnapprovedOnes)
{
    auto repo = ContentRepository::for_content_dir(fs::path(VANTORI_FIXTURES_DIR) / "catalogue");
    EXPECT_EQ(repo.audit_source_records(),
              (json::object{{"registered_records", 13}, {"approved_records", 11}, {"non_runtime_records", 2}}));
    EXPECT_TRUE(repo.subjects().empty()); // auditing loads nothing into the repository

    test::CatalogueCopy copy;
    copy.edit("packs_v2/ENG/eng_objective_3.json",
              [](json::value& d) { d.as_array()[2].as_object()["options"] = json::array{}; });
    auto faulty = ContentRepository::for_content_dir(copy.dir());
    EXPECT_NO_THROW(faulty.load());
    try {
        faulty.audit_source_records();
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "ENG-OBJ-3 must have between two and five options");
    }
}

TEST(CatalogueLoading, ReadinessReportKeysCountsAndTitle)
{
    test::CatalogueCopy copy;
    copy.edit("engine_v2/wassce_sc_nigeria_2026.json", [](json::value& d) { d.as_object().erase("title"); });
    auto repo = ContentRepository::for_content_dir(copy.dir());
    repo.load();
    using namespace std::chrono;
    const json::object report = repo.readiness_report(system_clock::time_point(seconds(1772373909)));
    std::vector<std::string> keys;
    for (const auto& kv : report)
        keys.emplace_back(kv.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"schema_version", "generated_at", "catalogue", "totals", "subjects"}));
    EXPECT_EQ(report.at("generated_at"), "2026-03-01T14:05:09+00:00");
    EXPECT_EQ(report.at("catalogue"), "WASSCE School Candidates Nigeria");
    EXPECT_EQ(write_json_compact(report.at("totals")),
              R"({"subjects": 3, "paper_configurations": 6, "content_connected_subjects": 3, )"
              R"("fully_practice_ready_subjects": 0, "content_connected_papers": 6, "practice_ready_papers": 0, )"
              R"("approved_runtime_items": 12, "mapped_topics": 4})");
    const json::object& mth = report.at("subjects").as_array()[2].as_object();
    EXPECT_EQ(
        write_json_compact(mth.at("papers")),
        R"([{"paper_id": "MTH_P1", "paper_number": "1", "label": "Paper", "content_kind": "objective", )"
        R"("status": "seed_connected", "status_label": "SEED CONNECTED", "readiness_score": 38, "item_count": 3, )"
        R"("target_count": 200, "topic_count": 2, "mapped_item_count": 2, "mapping_percent": 67, )"
        R"("support_percent": 100, "issues": ["Add at least 197 more moderated item(s) to reach the readiness )"
        R"(volume target.", "Map at least 80% of the items to approved syllabus topics."]}])");
}
