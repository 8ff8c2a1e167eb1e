// Figures, texts, refusals and colour rules of the screens, computed without widgets.
#include "core/candidate_profile.h"
#include "core/catalogue_views.h"
#include "core/content_repository.h"
#include "core/home_figures.h"
#include "core/shell_rules.h"
#include "core/subject_selection.h"

#include <gtest/gtest.h>

namespace json = boost::json;
using namespace vantori;

namespace {

bool known(std::string_view code)
{
    static const std::vector<std::string> codes{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV", "CAT", "LIT"};
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const ContentRepository& fixture()
{
    static const ContentRepository repository = [] {
        ContentRepository r = ContentRepository::for_content_dir(VANTORI_FIXTURES_DIR "/ui/catalogue");
        r.load();
        return r;
    }();
    return repository;
}

std::vector<const SubjectBundle*> all_subjects()
{
    std::vector<const SubjectBundle*> subjects;
    for (const auto& s : fixture().subjects())
        subjects.push_back(s.get());
    return subjects;
}

} // namespace

// ---- Profile and start-up routing ----

TEST(CandidateProfile, ProfileNeedsARecordWithANonBlankName)
{
    EXPECT_FALSE(has_profile(json::value()));
    EXPECT_FALSE(has_profile(json::parse(R"("Ada")")));
    EXPECT_FALSE(has_profile(json::parse(R"({"full_name": "  "})")));
    EXPECT_FALSE(has_profile(json::parse(R"({"full_name": ["Ada"]})")));
    EXPECT_TRUE(has_profile(json::parse(R"({"full_name": "Ada"})")));
}

TEST(CandidateProfile, ViewDefaultsForMissingOrDamagedMembers)
{
    const ProfileView empty = profile_view(json::parse("[1, 2]"));
    EXPECT_EQ(empty.full_name, "Candidate");
    EXPECT_EQ(empty.school_name, "");
    EXPECT_EQ(empty.exam_year, "2026");
    const ProfileView damaged = profile_view(json::parse(R"({"full_name": {}, "school_name": 7, "exam_year": 2027})"));
    EXPECT_EQ(damaged.full_name, "Candidate");
    EXPECT_EQ(damaged.school_name, "7");
    EXPECT_EQ(damaged.exam_year, "2027");
}

TEST(CandidateProfile, Refusals)
{
    struct Row {
        const char* name;
        const char* school;
        std::optional<std::string> warning;
    };
    const Row rows[] = {
        {"  Al  ", "Kings", "Enter the candidate's full name."},
        {"", "", "Enter the candidate's full name."},
        {"Ada", " K ", "Enter the candidate's school name."},
        {"Ada", "KC", std::nullopt},
        {"Obí", "Éa", std::nullopt}, // counted in characters, not bytes
        {"Ọ́ ", "KC", "Enter the candidate's full name."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(profile_refusal(row.name, row.school), row.warning) << row.name << " / " << row.school;
}

TEST(CandidateProfile, RecordMembersInOrder)
{
    const json::object record = make_profile_record("  Ada Obi ", " KC ", "", "2026-03-01T14:05:09");
    EXPECT_EQ(json::serialize(record), R"({"full_name":"Ada Obi","school_name":"KC","exam_year":"2026",)"
                                       R"("candidate_type":"School Candidate","updated_at":"2026-03-01T14:05:09"})");
}

TEST(CandidateProfile, StoredSelection)
{
    EXPECT_TRUE(stored_selection(json::parse(R"({"ENG": 1})"), known).empty());
    EXPECT_EQ(stored_selection(json::parse(R"(["mth", "XYZ", "ENG", 5, null, "eng", "BIO"])"), known),
              (std::vector<std::string>{"MTH", "ENG", "BIO"}));
}

TEST(CandidateProfile, StartupRoutingTable)
{
    const json::value profile = json::parse(R"({"full_name": "Ada"})");
    const std::vector<std::string> complete{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV"};
    std::vector<std::string> without_mth = complete;
    without_mth[1] = "LIT";
    const std::vector<std::string> ten{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV", "CAT", "LIT"};
    EXPECT_EQ(startup_screen(json::value(), true, complete), StartupScreen::onboarding);
    EXPECT_EQ(startup_screen(profile, false, complete), StartupScreen::login);
    EXPECT_EQ(startup_screen(profile, true, without_mth), StartupScreen::subject_selection);
    EXPECT_EQ(startup_screen(profile, true, {complete.begin(), complete.end() - 1}), StartupScreen::subject_selection);
    EXPECT_EQ(startup_screen(profile, true, ten), StartupScreen::subject_selection);
    EXPECT_EQ(startup_screen(profile, true, complete), StartupScreen::home);
}

// ---- Subject selection ----

TEST(SubjectSelection, CategoryOrder)
{
    EXPECT_EQ(selection_category_order({"vocational", "zeta_arts", "core", "science", "alpha", "core"}),
              (std::vector<std::string>{"core", "science", "vocational", "alpha", "zeta_arts"}));
}

TEST(SubjectSelection, TicksStatusAndSave)
{
    const std::vector<std::string> catalogue{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV", "CAT", "LIT"};
    SubjectSelection selection(catalogue, {});
    EXPECT_EQ(selection.status_text(), "Selected: 2 subjects  \u2022  Electives: 0 of 6 or 7");
    EXPECT_EQ(selection.status_colours().background, ColourRole::LIGHT_GOLD);
    EXPECT_EQ(selection.save_refusal(), "Select exactly 8 or 9 subjects in total.");
    for (const char* code : {"LIT", "CAT", "GOV", "ECO", "ACC", "PHY", "CHE"})
        EXPECT_EQ(selection.tick(code), std::nullopt);
    EXPECT_EQ(selection.tick("BIO"), "A candidate may select a maximum of 9 subjects.");
    EXPECT_FALSE(selection.is_ticked("BIO"));
    EXPECT_EQ(selection.status_text(), "Selected: 9 subjects  \u2022  Electives: 7 of 6 or 7");
    EXPECT_EQ(selection.status_colours().text, ColourRole::NAVY);
    selection.untick("ENG"); // compulsory subjects stay ticked
    EXPECT_TRUE(selection.is_ticked("ENG"));
    EXPECT_EQ(selection.save_refusal(), std::nullopt);
    EXPECT_EQ(selection.codes_to_store(),
              (std::vector<std::string>{"ENG", "MTH", "CHE", "PHY", "ACC", "ECO", "GOV", "CAT", "LIT"}));
}

TEST(SubjectSelection, StoredCodesOutsideTheCatalogueAreNotTicked)
{
    SubjectSelection selection({"ENG", "MTH", "BIO"}, {"BIO", "OLD"});
    EXPECT_EQ(selection.ticked_count(), 3u);
    EXPECT_FALSE(selection.is_ticked("OLD"));
}

TEST(SubjectSelection, CompulsorySubjectMissingFromTheCatalogueRefusesTheSave)
{
    const std::vector<std::string> catalogue{"ENG", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV", "CAT", "LIT"};
    SubjectSelection selection(catalogue, {"BIO", "CHE", "PHY", "ACC", "ECO", "GOV", "CAT"});
    EXPECT_EQ(selection.ticked_count(), 8u);
    EXPECT_EQ(selection.save_refusal(), "English Language and General Mathematics are compulsory.");
}

TEST(SubjectSelection, Ribbons)
{
    EXPECT_EQ(subject_ribbon_text("ENG"), "Subject \u2022 ENG \u2022 Core");
    EXPECT_EQ(subject_ribbon_text("BIO"), "Subject \u2022 BIO");
    EXPECT_EQ(subject_ribbon_role("MTH"), ColourRole::NAVY);
    EXPECT_EQ(subject_ribbon_role("BIO"), ColourRole::ROYAL_BLUE);
}

// ---- Home ----

TEST(HomeFigures, AverageAndHeroLine)
{
    struct Row {
        const char* history;
        const char* line;
        std::int64_t count;
    };
    const Row rows[] = {
        {"[]", "Ready to begin", 0},
        {R"({"a": 1})", "Ready to begin", 0},
        {R"([{"score_percent": 50}, {"score_percent": 75}])", "Average score: 62%", 2},
        {R"([{"score_percent": 50}, {"score_percent": 77}])", "Average score: 64%", 2},
        {R"([{"score_percent": 90}, {}, "x"])", "Average score: 30%", 3},
    };
    for (const Row& row : rows) {
        const HomeFigures figures = home_figures(json::parse(row.history));
        EXPECT_EQ(hero_score_line(figures), row.line) << row.history;
        EXPECT_EQ(figures.attempt_count, row.count) << row.history;
    }
}

// ---- Subject list, hub and readiness ----

TEST(CatalogueViews, FiltersAndCounts)
{
    const auto subjects = all_subjects();
    const auto codes = [](const std::vector<const SubjectBundle*>& kept) {
        std::vector<std::string> out;
        for (const SubjectBundle* s : kept)
            out.push_back(s->code);
        return out;
    };
    EXPECT_EQ(codes(filter_subjects(subjects, "  BiO ", "All", "All")), (std::vector<std::string>{"BIO"}));
    EXPECT_EQ(codes(filter_subjects(subjects, "", "Performing Arts", "All")), (std::vector<std::string>{"MUS"}));
    EXPECT_EQ(codes(filter_subjects(subjects, "", "All", "Fully Practice Ready")), (std::vector<std::string>{"CAT"}));
    EXPECT_EQ(filter_subjects(subjects, "", "All", "Content Pending").size(), 32u);
    EXPECT_EQ(match_count_text(1), "1 subject");
    EXPECT_EQ(match_count_text(0), "0 subjects");
    const auto categories = category_filter_values(subjects);
    EXPECT_EQ(categories.front(), "All");
    EXPECT_NE(std::find(categories.begin(), categories.end(), "Performing Arts"), categories.end());
    EXPECT_TRUE(std::is_sorted(categories.begin() + 1, categories.end()));
}

TEST(CatalogueViews, SubjectCard)
{
    const SubjectBundle& eng = fixture().subject("ENG");
    EXPECT_EQ(subject_card_line(eng), "Core  \u2022  3 papers  \u2022  16 approved items  \u2022  4/4 mapped topics");
    EXPECT_EQ(subject_badge_text(eng), "CONTENT CONNECTED \u2022 32%");
    EXPECT_EQ(subject_badge_colours("content_connected").background, ColourRole::LIGHT_GOLD);
    EXPECT_EQ(subject_badge_colours("content_pending").text, ColourRole::MUTED);
    EXPECT_EQ(subject_bar_fraction(0), 0.0);
    EXPECT_DOUBLE_EQ(subject_bar_fraction(1), 0.02);
    EXPECT_DOUBLE_EQ(subject_bar_fraction(48), 0.48);
    EXPECT_EQ(subject_bar_role("practice_ready"), ColourRole::SUCCESS);
    EXPECT_EQ(subject_bar_role("content_connected"), ColourRole::GOLD);
}

TEST(CatalogueViews, OnePaperOneItemKeepsPapersPlural)
{
    SubjectBundle s;
    s.code = "ONE";
    s.name = "One";
    s.category = "creative_arts";
    PaperConfig paper;
    paper.paper_id = "ONE-P1";
    paper.paper_number = "1";
    paper.label = "Practical";
    paper.delivery_mode = "practical_test";
    s.papers.push_back(paper);
    s.practical.push_back(std::make_shared<const json::object>(
        json::parse(R"({"id": "X1", "task": "Do it.", "syllabus_ref": "T1"})").as_object()));
    s.finalise();
    EXPECT_EQ(subject_card_line(s),
              "Creative Arts  \u2022  1 papers  \u2022  1 approved item  \u2022  0/0 mapped topics");
    EXPECT_EQ(hub_subtitle(s), "ONE  \u2022  Creative Arts  \u2022  1 configured papers");
    const PaperReadiness r = s.paper_readiness(s.papers[0]);
    EXPECT_EQ(
        paper_detail_line(s.papers[0], r),
        "Code \u2014  \u2022  1 minutes  \u2022  Practical Test  \u2022  WAEC Mock Awaiting Verification  \u2022  "
        "Bank 1/60 items  \u2022  1 topic  \u2022  Mapping 0%  \u2022  Support 0%");
    EXPECT_EQ(practice_target(s.papers[0], r.item_count), PracticeTarget::written_items);
    EXPECT_EQ(paper_ribbon_role(r), ColourRole::ROYAL_BLUE);
    EXPECT_EQ(paper_badge_colours(r).text, ColourRole::WARNING);
}

TEST(CatalogueViews, HubAndPracticeTargets)
{
    const SubjectBundle& eng = fixture().subject("ENG");
    EXPECT_EQ(hub_summary_line(eng),
              "READINESS  32%    \u2022    APPROVED CONTENT  16 ITEMS    \u2022    MAPPED TOPICS  4/4");
    EXPECT_EQ(hub_status_message("content_pending"),
              "The paper structure is configured; approved moderated content has not yet been connected.");
    const PaperConfig& objective = eng.papers[0];
    const PaperConfig& essay = eng.papers[1];
    const PaperConfig& oral = eng.papers[2];
    EXPECT_EQ(practice_target(objective, 12), PracticeTarget::quiz_setup);
    EXPECT_EQ(practice_target(oral, 4), PracticeTarget::quiz_setup);
    EXPECT_EQ(practice_target(essay, 0), PracticeTarget::none);
    const PaperReadiness pending = eng.paper_readiness(essay);
    EXPECT_EQ(paper_ribbon_text(essay, pending), "Paper 2 \u2022 Essay \u2022 CONTENT PENDING");
    EXPECT_EQ(paper_ribbon_role(pending), ColourRole::MID_NAVY);
    EXPECT_EQ(paper_badge_text(pending), "READINESS SCORE  0%");
    const SubjectBundle& cat = fixture().subject("CAT");
    EXPECT_EQ(paper_ribbon_role(cat.paper_readiness(cat.papers[0])), ColourRole::SUCCESS);
}

TEST(CatalogueViews, ReadinessScreen)
{
    const json::object report = fixture().readiness_report();
    const auto tiles = readiness_tiles(report.at("totals").as_object());
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0].value, "5");
    EXPECT_EQ(tiles[1].value, "9/91");
    EXPECT_EQ(tiles[1].label, "Connected papers");
    EXPECT_EQ(tiles[2].value, "102");
    EXPECT_EQ(tiles[3].value, "19");
    EXPECT_EQ(tiles[3].accent, ColourRole::SUCCESS);
    EXPECT_EQ(readiness_tiles(json::object{})[1].value, "0/0");
    EXPECT_EQ(readiness_paper_line(fixture().subject("ENG")),
              "P1: 12 items / 48%  |  P2: 0 items / 0%  |  P3: 4 items / 47%");
    EXPECT_EQ(readiness_paper_line(SubjectBundle{}), "");
    EXPECT_EQ(readiness_subject_ribbon(fixture().subject("CAT")), "CAT \u2022 FULLY PRACTICE READY \u2022 100%");
    EXPECT_EQ(readiness_subject_role("content_connected"), ColourRole::ROYAL_BLUE);
}

// ---- Shell rules ----

TEST(ShellRules, CompactLayout)
{
    EXPECT_TRUE(compact_layout(768, 1366, 768));
    EXPECT_TRUE(compact_layout(768, 1, 1));
    EXPECT_FALSE(compact_layout(1080, 1920, 1050));
    EXPECT_FALSE(compact_layout(1080, 1, 1));
    EXPECT_TRUE(compact_layout(1080, 1100, 1050));
    EXPECT_TRUE(compact_layout(1080, 1920, 760));
    EXPECT_FALSE(compact_layout(1080, 1181, 761));
}

TEST(ShellRules, FramePaddingAndWindowSize)
{
    const FramePadding narrow = screen_frame_padding(1100, true);
    EXPECT_EQ(narrow.left, 16);
    EXPECT_EQ(narrow.top, 8);
    EXPECT_EQ(narrow.bottom, 7);
    const FramePadding wide = screen_frame_padding(1920, false);
    EXPECT_EQ(wide.right, 24);
    EXPECT_EQ(wide.top, 18);
    EXPECT_EQ(wide.bottom, 16);
    EXPECT_EQ(initial_window_size(800, 500).width, 900);
    EXPECT_EQ(initial_window_size(800, 500).height, 560);
    EXPECT_EQ(initial_window_size(1920, 1080).width, 1440);
    EXPECT_EQ(initial_window_size(1920, 1080).height, 900);
}

TEST(ShellRules, LogoFactor)
{
    EXPECT_EQ(logo_reduction_factor(512, 60), 9);
    EXPECT_EQ(logo_reduction_factor(512, 56), 9);
    EXPECT_EQ(logo_reduction_factor(512, 10), 21); // below 24 counts as 24
    EXPECT_EQ(logo_reduction_factor(16, 88), 1);
    EXPECT_EQ(logo_reduction_factor(100, 40), 2); // 2.5 ties to even
    EXPECT_EQ(subsampled_size(512, 9), 57);
    EXPECT_EQ(subsampled_size(512, 1), 512);
}

TEST(ShellRules, ProgressRow)
{
    EXPECT_EQ(progress_row_text(49.5), "50%");
    EXPECT_EQ(progress_row_role(49.5), ColourRole::GOLD);
    EXPECT_EQ(progress_row_text(50.5), "50%");
    EXPECT_EQ(progress_row_role(50.5), ColourRole::ROYAL_BLUE);
    EXPECT_DOUBLE_EQ(progress_row_fraction(0), 0.02);
    EXPECT_DOUBLE_EQ(progress_row_fraction(-5), 0.02);
    EXPECT_DOUBLE_EQ(progress_row_fraction(140), 1.0);
    EXPECT_EQ(progress_row_text(12, " pts"), "12 pts");
}

TEST(ShellRules, WheelUnits)
{
    EXPECT_EQ(wheel_scroll_units(120), -1);
    EXPECT_EQ(wheel_scroll_units(-240), 2);
    EXPECT_EQ(wheel_scroll_units(60), 1); // less than a notch scrolls down, like -120
    EXPECT_EQ(wheel_scroll_units(0), 1);
    EXPECT_EQ(wheel_scroll_units(-180), 1);
}

TEST(ShellRules, AccessMarginAndContact)
{
    EXPECT_EQ(access_card_margin(1000), 100);
    EXPECT_EQ(access_card_margin(-5), 0);
    EXPECT_EQ(contact_back_target(false, true), ContactBack::onboarding);
    EXPECT_EQ(contact_back_target(true, false), ContactBack::login);
    EXPECT_EQ(contact_back_target(true, true), ContactBack::home);
    EXPECT_EQ(contact_phone_link(), "tel:+2349012345678");
    EXPECT_EQ(contact_email_link(), "mailto:support@orvalis.example?subject=VANTORI%20Support");
    EXPECT_EQ(contact_phone_fallback(), "Call VANTORI on 09012345678.");
    EXPECT_EQ(contact_email_fallback(), "Email VANTORI at support@orvalis.example.");
}
