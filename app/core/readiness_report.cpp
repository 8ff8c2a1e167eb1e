// Catalogue-wide readiness counts and the readiness report of ContentRepository.
#include "core/content_repository.h"

#include "core/text.h"

namespace vantori {
namespace json = boost::json;

namespace {

template <typename PaperTest>
std::int64_t count_papers(const std::vector<std::shared_ptr<const SubjectBundle>>& subjects, PaperTest test)
{
    std::int64_t n = 0;
    for (const auto& s : subjects)
        for (const auto& p : s->papers)
            if (test(s->paper_readiness(p)))
                ++n;
    return n;
}

json::array string_list(const std::vector<std::string>& texts)
{
    json::array list;
    for (const auto& t : texts)
        list.emplace_back(json::string_view(t));
    return list;
}

} // namespace

std::int64_t ContentRepository::content_connected_subject_count() const
{
    std::int64_t n = 0;
    for (const auto& s : m_subjects)
        n += s->content_ready() ? 1 : 0;
    return n;
}

std::int64_t ContentRepository::full_practice_ready_subject_count() const
{
    std::int64_t n = 0;
    for (const auto& s : m_subjects)
        n += s->fully_practice_ready() ? 1 : 0;
    return n;
}

std::int64_t ContentRepository::connected_paper_count() const
{
    return count_papers(m_subjects, [](const PaperReadiness& r) { return r.item_count > 0; });
}

std::int64_t ContentRepository::practice_ready_paper_count() const
{
    return count_papers(m_subjects, [](const PaperReadiness& r) { return r.status == "practice_ready"; });
}

std::int64_t ContentRepository::mapped_topic_count() const
{
    std::int64_t n = 0;
    for (const auto& s : m_subjects)
        n += s->mapped_topic_count();
    return n;
}

std::int64_t ContentRepository::total_content_items() const
{
    std::int64_t n = 0;
    for (const auto& s : m_subjects)
        n += s->total_items();
    return n;
}

std::int64_t ContentRepository::paper_count() const
{
    std::int64_t n = 0;
    for (const auto& s : m_subjects)
        n += static_cast<std::int64_t>(s->papers.size());
    return n;
}

json::object ContentRepository::readiness_report(std::chrono::system_clock::time_point now) const
{
    json::object report;
    report["schema_version"] = "2.0.0";
    report["generated_at"] = utc_timestamp(now);
    report["catalogue"] = m_manifest.contains("title") ? read_as_text(m_manifest, "title")
                                                       : std::string("WASSCE School Candidates Nigeria");

    json::object totals;
    totals["subjects"] = static_cast<std::int64_t>(m_subjects.size());
    totals["paper_configurations"] = paper_count();
    totals["content_connected_subjects"] = content_connected_subject_count();
    totals["fully_practice_ready_subjects"] = full_practice_ready_subject_count();
    totals["content_connected_papers"] = connected_paper_count();
    totals["practice_ready_papers"] = practice_ready_paper_count();
    totals["approved_runtime_items"] = total_content_items();
    totals["mapped_topics"] = mapped_topic_count();
    report["totals"] = std::move(totals);

    json::array subjects;
    for (const auto& s : m_subjects) {
        json::object subject;
        subject["code"] = s->code;
        subject["name"] = s->name;
        subject["category"] = s->category;
        subject["status"] = s->readiness_status();
        subject["status_label"] = s->readiness_label();
        subject["readiness_score"] = s->readiness_score();
        subject["total_items"] = s->total_items();
        subject["defined_topics"] = static_cast<std::int64_t>(s->topics.size());
        subject["mapped_topics"] = s->mapped_topic_count();
        json::array papers;
        for (const auto& p : s->papers) {
            const PaperReadiness r = s->paper_readiness(p);
            json::object paper;
            paper["paper_id"] = p.paper_id;
            paper["paper_number"] = p.paper_number;
            paper["label"] = p.label;
            paper["content_kind"] = r.content_kind;
            paper["status"] = r.status;
            paper["status_label"] = r.label;
            paper["readiness_score"] = r.score;
            paper["item_count"] = r.item_count;
            paper["target_count"] = r.target_count;
            paper["topic_count"] = r.topic_count;
            paper["mapped_item_count"] = r.mapped_item_count;
            paper["mapping_percent"] = r.mapping_percent;
            paper["support_percent"] = r.support_percent;
            paper["issues"] = string_list(r.issues);
            papers.emplace_back(std::move(paper));
        }
        subject["papers"] = std::move(papers);
        subjects.emplace_back(std::move(subject));
    }
    report["subjects"] = std::move(subjects);
    return report;
}

} // namespace vantori
