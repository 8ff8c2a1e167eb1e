#include "core/content_repository.h"

#include "core/config.h"
#include "core/json_parser.h"
#include "core/pack_reader.h"
#include "core/text.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace vantori {
namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

constexpr std::string_view INDEX_FILE = "wassce_sc_nigeria_2026.json";
constexpr std::string_view QUESTION_STRUCTURE_NAME = "waec_question_structure.json";
constexpr std::string_view LEGACY_MANIFEST = "content_manifest.json";
constexpr std::string_view PACK_MANIFEST = "manifest.json";

// Everything a load reads lives in one arena for the life of the catalogue: the parsed small files,
// the bytes of every item pack (items are built from them when first read) and the items' facts.
// Items keep the arena alive, so a session can hold on to its items even if the catalogue were replaced.
struct Arena {
    json::monotonic_resource resource;
    std::deque<json::value> documents;
    std::vector<std::shared_ptr<char[]>> pack_bytes;
    std::deque<Item::Data> items;
    std::deque<std::string> pack_paths; // as the manifests write them; items point at them
};

struct ContentBundle {
    json::object meta;
    std::vector<Item> topics;
    std::array<std::vector<Item>, 4> lists; // in content_kinds() order
};

// Subject code -> content bundle, in the order codes were first met.
struct SourceMap {
    std::vector<std::string> order;
    std::unordered_map<std::string, ContentBundle> bundles;

    ContentBundle& bundle(const std::string& code)
    {
        auto [it, inserted] = bundles.try_emplace(code);
        if (inserted)
            order.push_back(code);
        return it->second;
    }
};

bool is_approved_status(const std::string& status)
{
    const auto& approved = APPROVED_RUNTIME_STATUSES();
    return std::find(approved.begin(), approved.end(), status) != approved.end();
}

std::string join(const std::vector<std::string>& parts)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += ", ";
        out += parts[i];
    }
    return out;
}

// Present under `key` and switched off: false, null, zero or empty.
bool switched_off(const json::object& obj, std::string_view key)
{
    const json::value* v = member(obj, key);
    return v && !is_truthy(*v);
}

std::vector<std::string> role_paths(const json::object& packs, std::string_view role)
{
    const json::value* v = member(packs, role);
    if (!v)
        return {};
    if (v->is_string())
        return {read_as_text(*v)};
    std::vector<std::string> paths;
    if (v->is_array())
        for (const auto& entry : v->get_array())
            paths.push_back(read_as_text(entry));
    return paths;
}

class Loader {
public:
    Loader() : m_arena(std::make_shared<Arena>()), m_storage(&m_arena->resource) {}

    json::value& read_json(const fs::path& path)
    {
        JsonReader::Result result = m_reader.read_file(path, m_storage);
        throw_read_failure(path, result.status, result.detail);
        m_arena->documents.push_back(std::move(result.value));
        return m_arena->documents.back();
    }

    Item share(const json::object& obj) const { return Item(std::shared_ptr<const json::object>(m_arena, &obj)); }

    void throw_read_failure(const fs::path& path, JsonReader::Status status, const std::string& detail)
    {
        switch (status) {
        case JsonReader::Status::ok:
            return;
        case JsonReader::Status::missing:
            throw ContentError("Missing content file: " + path.string());
        case JsonReader::Status::invalid_json:
            throw ContentError("Invalid JSON in " + path.filename().string() + ": " + detail);
        case JsonReader::Status::not_utf8:
        case JsonReader::Status::not_a_file:
        case JsonReader::Status::unreadable:
            throw CatalogueFileError("Cannot read content file " + path.string() + ": " + detail);
        }
    }

    SourceMap load_manifest(const fs::path& root, std::string_view name, bool approved_only)
    {
        SourceMap result;
        const fs::path manifest_path = root / name;
        std::error_code ec;
        if (!fs::exists(manifest_path, ec))
            return result;
        const json::value& manifest = read_json(manifest_path);
        const json::value* subjects = manifest.is_object() ? member(manifest.get_object(), "subjects") : nullptr;
        if (!subjects || !subjects->is_array())
            throw ContentError(manifest_path.string() + " has an invalid structure");

        for (const auto& entry_value : subjects->get_array()) {
            if (!entry_value.is_object())
                continue;
            const json::object& entry = entry_value.get_object();
            if (switched_off(entry, "enabled"))
                continue;
            const std::string code = to_upper(read_trimmed(entry, "code"));
            const json::value* packs_value = member(entry, "packs");
            if (code.empty() || !packs_value || !packs_value->is_object())
                continue;
            const json::object& packs = packs_value->get_object();
            ContentBundle& bundle = result.bundle(code);

            for (const auto& path : role_paths(packs, "meta")) {
                const json::value& meta = read_json(root / path);
                if (meta.is_object())
                    for (const auto& kv : meta.get_object())
                        bundle.meta.insert_or_assign(kv.key(), kv.value());
            }
            for (const auto& path : role_paths(packs, "topics")) {
                const json::value& topics = read_json(root / path);
                if (!topics.is_array())
                    throw ContentError(path + " must contain a JSON list");
                for (const auto& topic : topics.get_array())
                    if (topic.is_object())
                        bundle.topics.push_back(share(topic.get_object()));
            }
            for (std::size_t k = 0; k < content_kinds().size(); ++k) {
                const std::string& kind = content_kinds()[k];
                for (const auto& path : role_paths(packs, kind)) {
                    PackReader::Result pack = m_packs.read(root / path);
                    throw_read_failure(root / path, pack.status, pack.detail);
                    if (!pack.is_list)
                        throw ContentError(path + " must contain a JSON list");
                    m_arena->pack_bytes.push_back(pack.bytes);
                    const std::string& source = m_arena->pack_paths.emplace_back(path);
                    for (auto& record : pack.records) {
                        if (approved_only && !is_approved_status(record.facts.status))
                            continue;
                        check_record(record, kind, source);
                        bundle.lists[k].push_back(keep(record, kind, source));
                    }
                    if (pack.first_non_object != SIZE_MAX)
                        throw ContentError(path + " contains a non-object record");
                }
            }
        }
        return result;
    }

    // Checks one record of an item pack in the order its faults are reported.
    static void check_record(const PackReader::Record& record, const std::string& kind, const std::string& source)
    {
        const std::string& id = record.facts.id;
        if (id.empty())
            throw ContentError("A " + kind + " record in " + source + " has no id");
        if (kind == "objective" || kind == "oral") {
            if (record.option_count < 2 || record.option_count > 5)
                throw ContentError(id + " must have between two and five options");
            const std::string& answer = record.answer;
            const bool valid = answer.size() == 1 && answer[0] >= 'A' && answer[0] - 'A' < record.option_count;
            if (!valid)
                throw ContentError(id + " has invalid answer '" + answer + "'");
        }
        if (!record.has_wording)
            throw ContentError(id + " has no question, task or instruction");
    }

    // The checked record as an item: its answer normalised and its kind and source added when built.
    Item keep(PackReader::Record& record, const std::string& kind, const std::string& source)
    {
        Item::Data& data = m_arena->items.emplace_back();
        data.facts = std::move(record.facts);
        data.raw = record.raw;
        if (kind == "objective" || kind == "oral")
            data.answer = record.answer;
        if (!record.has_content_kind)
            data.content_kind = kind;
        if (!record.has_source_pack)
            data.source_pack = source;
        return Item(std::shared_ptr<const Item::Data>(m_arena, &data));
    }

    // Drops the legacy bundles of subjects whose pack meta asks to replace them.
    static void drop_replaced_legacy(SourceMap& legacy, const SourceMap& packs)
    {
        for (const auto& code : packs.order) {
            const ContentBundle& pack = packs.bundles.at(code);
            if (!present_and_not_empty(pack.meta, "replace_legacy_content"))
                continue;
            if (legacy.bundles.erase(code))
                legacy.order.erase(std::find(legacy.order.begin(), legacy.order.end(), code));
        }
    }

    SourceMap merge(std::initializer_list<SourceMap*> sources)
    {
        SourceMap merged;
        std::unordered_set<std::string> seen_ids;
        std::unordered_map<std::string, std::unordered_set<std::string>> topic_codes;
        for (SourceMap* source : sources) {
            for (const auto& code : source->order) {
                ContentBundle& from = source->bundles.at(code);
                ContentBundle& into = merged.bundle(code);
                for (const auto& kv : from.meta)
                    into.meta.insert_or_assign(kv.key(), kv.value());
                auto& codes = topic_codes[code];
                for (const Item& topic : from.topics) {
                    std::string topic_code = read_trimmed(*topic, "code");
                    if (!topic_code.empty() && codes.insert(topic_code).second)
                        into.topics.push_back(topic);
                }
                for (std::size_t k = 0; k < from.lists.size(); ++k) {
                    for (const Item& record : from.lists[k]) {
                        const std::string& id = record.facts().id;
                        if (!seen_ids.insert(id).second)
                            throw ContentError("Duplicate content id: " + id);
                        into.lists[k].push_back(record);
                    }
                }
            }
        }
        return merged;
    }

    const std::shared_ptr<Arena>& arena() const { return m_arena; }

private:
    JsonReader m_reader;
    PackReader m_packs;
    std::shared_ptr<Arena> m_arena;
    json::storage_ptr m_storage;
};

std::int64_t whole_field(const json::value& value, std::string_view field, const std::string& where)
{
    if (auto whole = to_whole(value))
        return *whole;
    throw CatalogueFileError(where + ": " + std::string(field) + " must be a whole number, not " +
                             (value.is_string() ? "'" + read_as_text(value) + "'" : read_as_text(value)));
}

// A blueprint count: kept only when present and above 0.
std::optional<std::int64_t> positive_count(const json::object& blueprint, std::string_view field,
                                           const std::string& where)
{
    const json::value* v = member(blueprint, field);
    if (!v || v->is_null() || (v->is_string() && trim(read_as_text(*v)).empty()))
        return std::nullopt;
    const std::int64_t n = whole_field(*v, field, where);
    return n > 0 ? std::optional<std::int64_t>(n) : std::nullopt;
}

PaperConfig build_paper(const json::object& def, const json::object* blueprint, const std::string& where)
{
    PaperConfig p;
    p.paper_id = read_trimmed(def, "paper_id");
    p.paper_number = read_as_text(def, "paper_number");
    p.paper_code = read_as_text(def, "waec_paper_code");
    p.label = def.contains("label") ? read_as_text(def, "label") : "Paper";
    p.duration_minutes = 1;
    if (present_and_not_empty(def, "duration_minutes"))
        p.duration_minutes =
            std::max<std::int64_t>(1, whole_field(*member(def, "duration_minutes"), "duration_minutes", where));
    p.delivery_mode = def.contains("delivery_mode") ? read_as_text(def, "delivery_mode") : "objective";
    p.response_format = def.contains("response_format") ? read_as_text(def, "response_format") : "single_choice";
    p.automatic_marking = present_and_not_empty(def, "automatic_marking");
    if (const auto* modes = member(def, "practice_modes"); modes && modes->is_array())
        for (const auto& m : modes->get_array())
            p.practice_modes.push_back(read_as_text(m));
    p.status = def.contains("status") ? read_as_text(def, "status") : "configured";
    p.item_count_status = "Exact mock count awaiting verification.";
    if (blueprint) {
        const std::string bp_where = std::string(QUESTION_STRUCTURE_NAME) + " (" + p.paper_id + ")";
        p.official_item_count = positive_count(*blueprint, "official_item_count", bp_where);
        p.practice_full_mock_draw = positive_count(*blueprint, "practice_full_mock_draw", bp_where);
        if (blueprint->contains("item_count_status"))
            p.item_count_status = read_as_text(*blueprint, "item_count_status");
    }
    return p;
}

// A subject field taken from the definition when the key is present, else from the index entry when
// present there, else the default.
const json::value* definition_or_entry(const json::object& def, const json::object& entry, std::string_view key)
{
    if (const auto* v = member(def, key))
        return v;
    return member(entry, key);
}

} // namespace

ContentRepository::ContentRepository(fs::path v2_dir, fs::path alpha_dir, fs::path packs_dir)
    : m_v2_dir(v2_dir.empty() ? resource_path(V2_CATALOGUE_DIR) : std::move(v2_dir)),
      m_alpha_dir(alpha_dir.empty() ? resource_path(ALPHA_DATA_DIR) : std::move(alpha_dir)),
      m_packs_dir(packs_dir.empty() ? resource_path(CONTENT_PACKS_DIR) : std::move(packs_dir))
{
}

ContentRepository ContentRepository::for_content_dir(const fs::path& content_dir)
{
    return ContentRepository(content_dir / "engine_v2", content_dir / "legacy_alpha", content_dir / "packs_v2");
}

void ContentRepository::load()
{
    Loader loader;

    // 1. The index.
    const fs::path index_path = m_v2_dir / INDEX_FILE;
    const json::value& index_value = loader.read_json(index_path);
    const json::value* index_subjects =
        index_value.is_object() ? member(index_value.get_object(), "subjects") : nullptr;
    if (!index_subjects || !index_subjects->is_array())
        throw ContentError("The Engine V2 catalogue has an invalid structure");
    const json::object& index = index_value.get_object();

    // 2. Categories.
    json::object categories;
    const std::string categories_file =
        index.contains("categories_file") ? read_as_text(index, "categories_file") : "subject_categories.json";
    {
        const json::value& cats = loader.read_json(m_v2_dir / categories_file);
        const json::array* list = nullptr;
        if (cats.is_array())
            list = &cats.get_array();
        else if (cats.is_object())
            if (const auto* c = member(cats.get_object(), "categories"); c && c->is_array())
                list = &c->get_array();
        if (list)
            for (const auto& entry : *list)
                if (entry.is_object() && present_and_not_empty(entry.get_object(), "code"))
                    categories.insert_or_assign(read_as_text(entry.get_object(), "code"), entry);
    }

    // 3. Blueprints by paper id; a later one replaces an earlier one.
    std::unordered_map<std::string, const json::object*> blueprints;
    {
        const json::value& structure = loader.read_json(m_v2_dir / QUESTION_STRUCTURE_NAME);
        if (structure.is_object())
            if (const auto* list = member(structure.get_object(), "paper_blueprints"); list && list->is_array())
                for (const auto& bp : list->get_array())
                    if (bp.is_object())
                        if (std::string id = read_trimmed(bp.get_object(), "paper_id"); !id.empty())
                            blueprints[id] = &bp.get_object();
    }

    // 4-7. Legacy seed content, then the approved packs, merged.
    SourceMap legacy = loader.load_manifest(m_alpha_dir, LEGACY_MANIFEST, false);
    SourceMap packs = loader.load_manifest(m_packs_dir, PACK_MANIFEST, true);
    Loader::drop_replaced_legacy(legacy, packs);
    SourceMap merged = loader.merge({&legacy, &packs});

    // 8. Subjects in index order.
    struct Loaded {
        std::shared_ptr<SubjectBundle> bundle;
        std::string file_name;
    };
    std::vector<Loaded> loaded;
    std::unordered_set<std::string> codes;
    std::unordered_set<std::string> paper_ids;
    for (const auto& entry_value : index_subjects->get_array()) {
        if (!entry_value.is_object())
            continue;
        const json::object& entry = entry_value.get_object();
        if (switched_off(entry, "active"))
            continue;
        const fs::path def_path = m_v2_dir / read_as_text(entry, "subject_file");
        const std::string file_name = def_path.filename().string();
        const json::value& def_value = loader.read_json(def_path);
        if (!def_value.is_object())
            throw ContentError("Invalid subject definition: " + file_name);
        const json::object& def = def_value.get_object();

        const std::string code = to_upper(read_trimmed(def, "code"));
        if (code.empty())
            throw ContentError("Missing subject code in " + file_name);
        if (!codes.insert(code).second)
            throw ContentError("Duplicate subject code: " + code);

        auto bundle = std::make_shared<SubjectBundle>();
        bundle->code = code;
        if (const auto* papers = member(def, "papers")) {
            if (!papers->is_array())
                throw CatalogueFileError(file_name + ": papers must be a list of paper definitions");
            for (const auto& paper_value : papers->get_array()) {
                if (!paper_value.is_object())
                    throw CatalogueFileError(file_name + ": every entry of papers must be an object");
                const json::object& paper_def = paper_value.get_object();
                const std::string paper_id = read_trimmed(paper_def, "paper_id");
                if (paper_id.empty() || !paper_ids.insert(paper_id).second)
                    throw ContentError("Invalid or duplicate paper id: " + paper_id);
                auto bp = blueprints.find(paper_id);
                bundle->papers.push_back(
                    build_paper(paper_def, bp == blueprints.end() ? nullptr : bp->second, file_name));
            }
        }

        ContentBundle content;
        if (auto it = merged.bundles.find(code); it != merged.bundles.end())
            content = std::move(it->second);
        for (const auto& list : content.lists) {
            for (const Item& record : list) {
                const ItemFacts& facts = record.facts();
                const std::string& declared = facts.has_subject ? facts.subject : code;
                if (!declared.empty() && declared != code)
                    throw ContentError(facts.id_as_written() + " is registered under " + code +
                                       " but declares subject " + declared);
                std::vector<std::string> unknown;
                for (const auto& id : facts.paper_bindings)
                    if (!bundle->paper(id))
                        unknown.push_back(id);
                if (!unknown.empty()) {
                    std::sort(unknown.begin(), unknown.end());
                    throw ContentError(facts.id_as_written() + " references unknown paper id(s): " + join(unknown));
                }
            }
        }

        if (present_and_not_empty(def, "name"))
            bundle->name = read_as_text(def, "name");
        else if (present_and_not_empty(entry, "name"))
            bundle->name = read_as_text(entry, "name");
        else
            bundle->name = code;
        if (const auto* v = definition_or_entry(def, entry, "category"))
            bundle->category = read_as_text(*v);
        if (const auto* v = definition_or_entry(def, entry, "stream"))
            bundle->stream = read_as_text(*v);
        if (const auto* v = definition_or_entry(def, entry, "phase"))
            bundle->phase = whole_field(*v, "phase", file_name);
        if (const auto* v = definition_or_entry(def, entry, "core_status"))
            bundle->core_status = read_as_text(*v);
        bundle->meta = def;
        for (const auto& kv : content.meta)
            bundle->meta.insert_or_assign(kv.key(), kv.value());
        if (const auto* status = member(def, "content_status"); status && status->is_object())
            bundle->content_status = status->get_object();
        bundle->topics = std::move(content.topics);
        bundle->objective = std::move(content.lists[0]);
        bundle->oral = std::move(content.lists[1]);
        bundle->essay = std::move(content.lists[2]);
        bundle->practical = std::move(content.lists[3]);
        loaded.push_back(Loaded{std::move(bundle), file_name});
    }

    // 9. Content for codes that loaded no subject.
    std::vector<std::string> unknown_codes;
    for (const auto& code : merged.order)
        if (!codes.count(code))
            unknown_codes.push_back(code);
    if (!unknown_codes.empty()) {
        std::sort(unknown_codes.begin(), unknown_codes.end());
        throw ContentError("Content manifest contains unknown subject code(s): " + join(unknown_codes));
    }

    // 10. The expected number of subjects.
    if (const auto* expected = member(index, "subject_count"); expected && !expected->is_null()) {
        const std::int64_t want = whole_field(*expected, "subject_count", std::string(INDEX_FILE));
        if (want != static_cast<std::int64_t>(loaded.size()))
            throw ContentError("Catalogue expected " + std::to_string(want) + " subjects but loaded " +
                               std::to_string(loaded.size()));
    }

    // 12 (computed before anything is replaced, so a bad order leaves the old catalogue too).
    std::vector<std::pair<std::int64_t, std::size_t>> order;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        std::int64_t key = 999;
        if (const auto* v = member(loaded[i].bundle->meta, "catalogue_order"); v && !v->is_null())
            key = whole_field(*v, "catalogue_order", loaded[i].file_name);
        order.emplace_back(key, i);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::shared_ptr<const SubjectBundle>> subjects;
    subjects.reserve(loaded.size());
    for (const auto& [key, i] : order) {
        loaded[i].bundle->finalise();
        subjects.push_back(std::move(loaded[i].bundle));
    }

    // 11-12. Only now is anything replaced.
    m_manifest = index;
    m_categories = std::move(categories);
    m_subjects = std::move(subjects);
}

const SubjectBundle& ContentRepository::subject(std::string_view code) const
{
    const std::string wanted = to_upper(code);
    for (const auto& s : m_subjects)
        if (s->code == wanted)
            return *s;
    throw ContentError("Unknown subject: " + std::string(code));
}

std::vector<const SubjectBundle*> ContentRepository::selected(const std::vector<std::string>& codes) const
{
    std::vector<const SubjectBundle*> result;
    for (const auto& code : codes)
        for (const auto& s : m_subjects)
            if (s->code == code) {
                result.push_back(s.get());
                break;
            }
    return result;
}

json::object ContentRepository::audit_source_records() const
{
    Loader loader;
    SourceMap legacy = loader.load_manifest(m_alpha_dir, LEGACY_MANIFEST, false);
    SourceMap packs = loader.load_manifest(m_packs_dir, PACK_MANIFEST, false);
    Loader::drop_replaced_legacy(legacy, packs);
    SourceMap merged = loader.merge({&legacy, &packs});
    std::int64_t registered = 0;
    std::int64_t approved = 0;
    for (const auto& code : merged.order)
        for (const auto& list : merged.bundles.at(code).lists)
            for (const Item& record : list) {
                ++registered;
                if (is_approved_status(record.facts().status))
                    ++approved;
            }
    json::object result;
    result["registered_records"] = registered;
    result["approved_records"] = approved;
    result["non_runtime_records"] = registered - approved;
    return result;
}

} // namespace vantori
