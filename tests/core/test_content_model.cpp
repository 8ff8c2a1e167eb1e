#include "core/subject_bundle.h"

#include <gtest/gtest.h>

using namespace vantori;
namespace json = boost::json;

namespace {

Item item(std::string_view text)
{
    return std::make_shared<const json::object>(json::parse(text).as_object());
}

PaperConfig paper(std::string id, std::string mode = "objective")
{
    PaperConfig p;
    p.paper_id = std::move(id);
    p.delivery_mode = std::move(mode);
    return p;
}

std::vector<std::string> ids(const std::vector<Item>& items)
{
    std::vector<std::string> out;
    for (const auto& i : items)
        out.emplace_back(i->at("id").as_string());
    return out;
}

} // namespace

TEST(PaperConfig, MockCountAndBasis)
{
    struct Case {
        const char* name;
        std::optional<std::int64_t> official, draw, count;
        const char* basis;
    };
    const Case cases[] = {
        {"draw only", 0, 40, 40, "waec_aligned_configured_draw"},
        {"neither", std::nullopt, std::nullopt, std::nullopt, "unverified"},
        {"verified wins", 50, 40, 50, "verified_waec_count"},
        {"negative is none", -3, std::nullopt, std::nullopt, "unverified"},
    };
    for (const auto& c : cases) {
        PaperConfig p;
        p.official_item_count = c.official;
        p.practice_full_mock_draw = c.draw;
        EXPECT_EQ(p.mock_item_count(), c.count) << c.name;
        EXPECT_EQ(p.mock_count_basis(), c.basis) << c.name;
    }
}

TEST(PaperConfig, ContentKindFromDeliveryMode)
{
    const std::pair<const char*, const char*> cases[] = {{"objective", "objective"}, {"audio_response", "oral"},
                                                         {"aural_response", "oral"}, {"constructed_response", "essay"},
                                                         {"", "practical"},          {"practical_test", "practical"},
                                                         {"Objective", "practical"}};
    for (const auto& [mode, kind] : cases)
        EXPECT_EQ(paper("P", mode).content_kind(), kind) << mode;
}

TEST(SubjectBundle, PaperBindingsAndItemsForPaper)
{
    EXPECT_EQ(SubjectBundle::paper_bindings(*item(R"({"paper_id": "  P2 "})")), std::vector<std::string>{"P2"});
    EXPECT_TRUE(SubjectBundle::paper_bindings(*item(R"({"paper_ids": ["", "  ", null]})")).empty());
    EXPECT_EQ(SubjectBundle::paper_bindings(*item(R"({"paper_id": "P1", "paper_ids": ["P2", "P1"]})")),
              (std::vector<std::string>{"P1", "P2"}));
    EXPECT_TRUE(SubjectBundle::paper_bindings(*item(R"({"paper_ids": "P1"})")).empty()); // not a list: ignored

    SubjectBundle s;
    s.papers = {paper("P1"), paper("P2"), paper("E1", "constructed_response"), paper("E2", "constructed_response")};
    s.objective = {item(R"({"id": "a", "paper_id": "P1"})"), item(R"({"id": "b"})"),
                   item(R"({"id": "c", "paper_id": "P1", "paper_ids": ["P2"]})"),
                   item(R"({"id": "d", "paper_id": "E1"})")};
    s.essay = {item(R"({"id": "e"})")};
    s.finalise();
    EXPECT_EQ(ids(s.items_for_paper(s.papers[0])), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ids(s.items_for_paper(s.papers[1])), (std::vector<std::string>{"b", "c"}));
    // An objective item bound to an essay paper shows under no paper; unbound essays under both.
    EXPECT_EQ(ids(s.items_for_paper(s.papers[2])), std::vector<std::string>{"e"});
    EXPECT_EQ(ids(s.items_for_paper(s.papers[3])), std::vector<std::string>{"e"});
    EXPECT_EQ(s.total_items(), 5);
    EXPECT_TRUE(s.items_for_kind("nonsense").empty());
}

TEST(SubjectBundle, TopicKeyReferenceAndName)
{
    EXPECT_EQ(topic_key(*item(R"({"syllabus_ref": "  ", "topic": "T1"})")), "General");
    EXPECT_EQ(topic_reference(*item(R"({"syllabus_ref": "  ", "topic": "T1"})")), "");
    EXPECT_EQ(topic_key(*item(R"({"syllabus_ref": "", "topic": " T1 "})")), "T1");
    EXPECT_EQ(topic_key(*item(R"({"topic": 7})")), "7");
    EXPECT_EQ(topic_key(*item(R"({})")), "General");

    SubjectBundle s;
    s.topics = {item(R"({"code": "T1", "name": "Cells"})"), item(R"({"code": "T2"})")};
    s.finalise();
    EXPECT_EQ(s.topic_name(nullptr), "General");
    EXPECT_EQ(s.topic_name(""), "General");
    EXPECT_EQ(s.topic_name("   "), "General");
    EXPECT_EQ(s.topic_name("XYZ"), "XYZ");
    EXPECT_EQ(s.topic_name(" T1 "), "Cells");
    EXPECT_EQ(s.topic_name("T2"), "T2");
}

TEST(SubjectBundle, AvailableTopicsOrderAndItemsForTopic)
{
    SubjectBundle s;
    s.papers = {paper("P1")};
    s.topics = {item(R"({"code": "T1", "name": "zebra", "order": 2})"),
                item(R"({"code": "T2", "name": "Apple", "order": "2"})"),
                item(R"({"code": "T3", "name": "First", "order": 1})"), item(R"({"code": "T4", "name": "beta"})")};
    s.objective = {item(R"({"id": "1", "syllabus_ref": "T1"})"), item(R"({"id": "2", "syllabus_ref": "T99"})"),
                   item(R"({"id": "3", "topic": "T2"})"),        item(R"({"id": "4"})"),
                   item(R"({"id": "5", "syllabus_ref": " "})"),  item(R"({"id": "6", "syllabus_ref": "T3"})"),
                   item(R"({"id": "7", "syllabus_ref": "T4"})"), item(R"({"id": "8", "syllabus_ref": "T1"})")};
    s.finalise();
    const auto rows = s.available_topics(s.papers[0]);
    std::vector<std::string> order;
    for (const auto& r : rows)
        order.push_back(r.code + ":" + r.name + ":" + std::to_string(r.item_count));
    // Order 1, then the two of order 2 by lower-cased name, then the unordered by name.
    EXPECT_EQ(order, (std::vector<std::string>{"T3:First:1", "T2:Apple:1", "T1:zebra:2", "T4:beta:1",
                                               "General:General:2", "T99:T99:1"}));
    EXPECT_EQ(ids(s.items_for_topic(s.papers[0], "General")), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(ids(s.items_for_topic(s.papers[0], " T1 ")), (std::vector<std::string>{"1", "8"}));
    EXPECT_EQ(s.items_for_topic(s.papers[0], "").size(), 8u);
    // Of the defined topics T1..T4 the items refer to all four; T99 and blank add nothing.
    EXPECT_EQ(s.mapped_topic_count(), 4);
}

TEST(SubjectBundle, MappedTopicCountIgnoresUnknownAndMissingReferences)
{
    SubjectBundle s;
    s.topics = {item(R"({"code": "T1"})"), item(R"({"code": "T2"})"), item(R"({"code": "T3"})")};
    s.objective = {item(R"({"id": "1", "syllabus_ref": "T1"})"), item(R"({"id": "2", "topic": "T1"})"),
                   item(R"({"id": "3", "syllabus_ref": "T9"})"), item(R"({"id": "4"})")};
    s.finalise();
    EXPECT_EQ(s.mapped_topic_count(), 1);
}
