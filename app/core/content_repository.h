#pragma once

#include "core/content_error.h"
#include "core/subject_bundle.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantori {

// Statuses under which a record of the approved content packs is loaded (the empty status included).
inline const std::vector<std::string>& APPROVED_RUNTIME_STATUSES()
{
    static const std::vector<std::string> statuses{"", "seed", "active", "approved", "published"};
    return statuses;
}

// The installed content catalogue: reads the index, blueprints and both content manifests, checks
// every record and cross-reference, and holds one SubjectBundle per active subject in catalogue order.
// A load yields the whole catalogue or throws and leaves the previous one in place.
class ContentRepository final {
public:
    explicit ContentRepository(std::filesystem::path v2_dir = {}, std::filesystem::path alpha_dir = {},
                               std::filesystem::path packs_dir = {});
    // The three folders below one content folder (the one holding engine_v2, legacy_alpha, packs_v2).
    static ContentRepository for_content_dir(const std::filesystem::path& content_dir);

    // Throws ContentError, or CatalogueFileError for faults outside the catalogue's rules.
    void load();

    // The subject of `code` (upper-cased first); throws ContentError "Unknown subject: {code}".
    const SubjectBundle& subject(std::string_view code) const;
    // The subjects of the given codes that exist, in the order given, matched exactly.
    std::vector<const SubjectBundle*> selected(const std::vector<std::string>& codes) const;
    // Counts of every record the two manifests register, approved or not.
    boost::json::object audit_source_records() const;

    const std::filesystem::path& v2_dir() const { return m_v2_dir; }
    const std::filesystem::path& alpha_dir() const { return m_alpha_dir; }
    const std::filesystem::path& packs_dir() const { return m_packs_dir; }
    const boost::json::object& manifest() const { return m_manifest; }
    const boost::json::object& categories() const { return m_categories; }
    const std::vector<std::shared_ptr<const SubjectBundle>>& subjects() const { return m_subjects; }

    std::int64_t content_connected_subject_count() const;
    std::int64_t content_ready_subject_count() const { return content_connected_subject_count(); }
    std::int64_t full_practice_ready_subject_count() const;
    std::int64_t connected_paper_count() const;
    std::int64_t practice_ready_paper_count() const;
    std::int64_t mapped_topic_count() const;
    std::int64_t total_content_items() const;
    std::int64_t paper_count() const;

    // The full readiness report, keys in their fixed order; `now` gives `generated_at`.
    boost::json::object
    readiness_report(std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;

private:
    std::filesystem::path m_v2_dir;
    std::filesystem::path m_alpha_dir;
    std::filesystem::path m_packs_dir;
    boost::json::object m_manifest;
    boost::json::object m_categories;
    std::vector<std::shared_ptr<const SubjectBundle>> m_subjects;
};

} // namespace vantori
