#include "core/subject_bundle.h"

#include <gtest/gtest.h>

using namespace vantori;
namespace json = boost::json;

namespace {

struct Spec {
    int mapped = 0;                      // items referring to T1
    int unreferenced = 0;                // items with no topic reference
    int supported = 0;                   // of all items, how many carry support
    std::vector<std::string> other_refs; // one further item per reference
};

SubjectBundle subject_with(const std::string& mode, const Spec& spec)
{
    SubjectBundle s;
    PaperConfig p;
    p.paper_id = "P";
    p.delivery_mode = mode;
    s.papers = {p};
    s.topics = {std::make_shared<const json::object>(json::object{{"code", "T1"}})};
    const std::string kind = p.content_kind();
    std::vector<std::string> refs(static_cast<std::size_t>(spec.mapped), "T1");
    refs.insert(refs.end(), static_cast<std::size_t>(spec.unreferenced), "");
    refs.insert(refs.end(), spec.other_refs.begin(), spec.other_refs.end());
    std::vector<Item> items;
    for (std::size_t i = 0; i < refs.size(); ++i) {
        json::object o{{"id", "I" + std::to_string(i)}};
        if (!refs[i].empty())
            o["syllabus_ref"] = refs[i];
        if (static_cast<int>(i) < spec.supported)
            o[kind == "objective" || kind == "oral" ? "explanation" : "sample_answer"] = "why";
        items.push_back(std::make_shared<const json::object>(std::move(o)));
    }
    (kind == "objective" ? s.objective : kind == "oral" ? s.oral : kind == "essay" ? s.essay : s.practical) = items;
    s.finalise();
    return s;
}

} // namespace

TEST(Readiness, PaperFiguresStatusAndIssues)
{
    struct Case {
        const char* name;
        std::string mode;
        Spec spec;
        std::int64_t mapping, support, score;
        const char* status;
        std::vector<std::string> issues;
    };
    const std::string volume100 = "Add at least 100 more moderated item(s) to reach the readiness volume target.";
    const std::string map = "Map at least 80% of the items to approved syllabus topics.";
    const std::string support = "Add explanations or marking support to at least 80% of the items.";
    const Case cases[] = {
        {"half volume, ties to even", "objective", {100, 0, 100, {}}, 100, 100, 72, "seed_connected", {volume100}},
        {"79.5 rounds up to 80", "objective", {159, 41, 160, {}}, 80, 80, 91, "practice_ready", {}},
        {"78.5 rounds down to 78", "objective", {157, 43, 160, {}}, 78, 80, 90, "seed_connected", {map}},
        {"volume capped", "objective", {0, 400, 0, {}}, 0, 0, 55, "seed_connected", {map, support}},
        {"essay half way",
         "constructed_response",
         {15, 15, 15, {}},
         50,
         50,
         50,
         "seed_connected",
         {"Add at least 30 more moderated item(s) to reach the readiness volume target.", map, support}},
        {"no items",
         "objective",
         {},
         0,
         0,
         0,
         "content_pending",
         {"No approved runtime items are connected to this paper."}},
    };
    for (const auto& c : cases) {
        const SubjectBundle s = subject_with(c.mode, c.spec);
        const PaperReadiness r = s.paper_readiness(s.papers[0]);
        EXPECT_EQ(r.mapping_percent, c.mapping) << c.name;
        EXPECT_EQ(r.support_percent, c.support) << c.name;
        EXPECT_EQ(r.score, c.score) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.issues, c.issues) << c.name;
    }
}

TEST(Readiness, SupportCountsOnlyTheFieldsOfTheKind)
{
    SubjectBundle s;
    PaperConfig obj, ess;
    obj.paper_id = "O";
    obj.delivery_mode = "objective";
    ess.paper_id = "E";
    ess.delivery_mode = "constructed_response";
    s.papers = {obj, ess};
    s.objective = {std::make_shared<const json::object>(json::object{{"id", "1"}, {"examiner_tip", "tip"}})};
    s.essay = {std::make_shared<const json::object>(json::object{{"id", "2"}, {"explanation", "why"}}),
               std::make_shared<const json::object>(json::object{{"id", "3"}, {"expected_observation", " seen "}})};
    s.finalise();
    EXPECT_EQ(s.paper_readiness(s.papers[0]).support_percent, 0);
    EXPECT_EQ(s.paper_readiness(s.papers[1]).support_percent, 50);
}

TEST(Readiness, UnrecognisedReferencesListFirstEightAndGeneralCountsOnlyAsATopic)
{
    Spec spec{1, 1, 0, {"Z9", "General", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "General"}};
    const SubjectBundle s = subject_with("objective", spec);
    const PaperReadiness r = s.paper_readiness(s.papers[0]);
    ASSERT_FALSE(r.issues.empty());
    EXPECT_EQ(r.issues.back(), "Unrecognised topic reference(s): A1, A2, A3, A4, A5, A6, A7, A8");
    EXPECT_EQ(r.topic_count, 11); // T1, General, Z9, A1..A8
    EXPECT_EQ(r.mapped_item_count, 1);
}

TEST(Readiness, SubjectStatusLabelAndScore)
{
    SubjectBundle none;
    none.finalise();
    EXPECT_EQ(none.readiness_status(), "content_pending");
    EXPECT_EQ(none.readiness_score(), 0);
    EXPECT_FALSE(none.content_ready());
    EXPECT_FALSE(none.fully_practice_ready());

    // One practice-ready paper and one without items.
    SubjectBundle s = subject_with("objective", {200, 0, 200, {}});
    PaperConfig empty;
    empty.paper_id = "EMPTY";
    empty.delivery_mode = "practical";
    s.papers.push_back(empty);
    s.finalise();
    EXPECT_EQ(s.paper_readiness(s.papers[0]).status, "practice_ready");
    EXPECT_EQ(s.readiness_status(), "content_connected");
    EXPECT_EQ(s.readiness_label(), "CONTENT CONNECTED");
    EXPECT_EQ(s.readiness_score(), 50); // (100 + 0) / 2
    EXPECT_TRUE(s.content_ready());

    const SubjectBundle ready = subject_with("objective", {200, 0, 200, {}});
    EXPECT_EQ(ready.readiness_label(), "FULLY PRACTICE READY");
}
