// The figures the bundled catalogue must keep, so that a later edit cannot quietly break them.
#include "core/content_repository.h"

#include <gtest/gtest.h>

#include <set>

using namespace vantori;

namespace {

const ContentRepository& catalogue()
{
    static ContentRepository repo = [] {
        auto r = ContentRepository::for_content_dir(std::filesystem::path(VANTORI_SOURCE_DIR) / "content");
        r.load();
        return r;
    }();
    return repo;
}

} // namespace

TEST(InstalledCatalogue, HasAllThirtySevenSubjectsWithTheCorePairFirst)
{
    const std::set<std::string> expected{"ACC", "AGR", "ARA", "BEC", "BIO", "CAT", "CHE", "CHG", "CIV", "COM",
                                         "CRS", "DGT", "ECO", "ENG", "FDG", "FMA", "FND", "FRE", "GEO", "GOV",
                                         "HAU", "HED", "HIS", "HOM", "IGB", "ISS", "LIT", "LSF", "MKT", "MTH",
                                         "MUS", "PED", "PHY", "SPV", "TDG", "VAT", "YOR"};
    std::set<std::string> codes;
    for (const auto& s : catalogue().subjects())
        codes.insert(s->code);
    EXPECT_EQ(codes, expected);
    ASSERT_GE(catalogue().subjects().size(), 2u);
    EXPECT_EQ(catalogue().subjects()[0]->code, "ENG");
    EXPECT_EQ(catalogue().subjects()[1]->code, "MTH");
    EXPECT_EQ(catalogue().subject("ENG").name, "English Language");
    EXPECT_EQ(catalogue().subject("MTH").name, "General Mathematics");
}

TEST(InstalledCatalogue, EverySubjectCanBePractisedAndMocked)
{
    for (const auto& s : catalogue().subjects()) {
        EXPECT_GE(s->topics.size(), 12u) << s->code;
        bool has_choice_paper = false;
        for (const auto& p : s->papers) {
            const auto items = s->items_for_paper(p);
            const std::string kind = p.content_kind();
            if (kind == "objective" || kind == "oral") {
                has_choice_paper = true;
                ASSERT_TRUE(p.mock_item_count().has_value()) << p.paper_id;
                EXPECT_GE(static_cast<std::int64_t>(items.size()), *p.mock_item_count()) << p.paper_id;
                for (const auto& item : items)
                    EXPECT_TRUE(item.facts().has_explanation) << item.facts().id;
            } else {
                EXPECT_GE(items.size(), 8u) << p.paper_id;
                for (const auto& item : items) {
                    EXPECT_TRUE(item.facts().has_marking_support) << item.facts().id;
                    EXPECT_FALSE(read_trimmed(*item, "examiner_tip").empty()) << item.facts().id;
                }
            }
            for (const auto& item : items)
                EXPECT_TRUE(s->topic_map().count(item.facts().topic_reference))
                    << item.facts().id << " has no defined topic";
        }
        EXPECT_TRUE(has_choice_paper) << s->code;
    }
}

TEST(InstalledCatalogue, ThePracticeReadyPapersStayReady)
{
    // English Language and General Mathematics must be; the others reached it and should not slip back.
    const char* papers[] = {"ENG_P1", "ENG_P2", "ENG_P3", "MTH_P1", "MTH_P2", "AGR_P1", "BIO_P1", "CHE_P1",
                            "FMA_P1", "HED_P1", "PED_P1", "PHY_P1", "ACC_P1", "COM_P1", "ECO_P1", "MKT_P1",
                            "CIV_P1", "GEO_P1", "GOV_P1", "HIS_P1", "LIT_P1", "CRS_P1", "ISS_P1", "YOR_P1",
                            "TDG_P1", "FND_P1", "HOM_P1", "MUS_P1", "VAT_P1"};
    for (const char* paper_id : papers) {
        const SubjectBundle& s = catalogue().subject(std::string_view(paper_id).substr(0, 3));
        const PaperConfig* p = s.paper(paper_id);
        ASSERT_NE(p, nullptr) << paper_id;
        const PaperReadiness r = s.paper_readiness(*p);
        EXPECT_EQ(r.status, "practice_ready") << paper_id;
        EXPECT_TRUE(r.issues.empty()) << paper_id;
    }
    EXPECT_EQ(catalogue().subject("ENG").paper("ENG_P3")->content_kind(), "oral");
    // Every paper of the compulsory pair, the written ones included.
    EXPECT_TRUE(catalogue().subject("ENG").fully_practice_ready());
    EXPECT_TRUE(catalogue().subject("MTH").fully_practice_ready());
}
