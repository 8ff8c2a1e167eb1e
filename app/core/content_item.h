#pragma once

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantori {

// What catalogue loading and the catalogue's figures need to know about an item, worked out once
// while the item's pack is read, so that the full record is only built when something reads it.
struct ItemFacts {
    std::string id;           // trimmed
    std::string untrimmed_id; // the id read as text, when trimming changed it (messages quote it as written)
    bool has_subject = false;
    std::string subject;         // the declared subject: trimmed, upper case
    std::string status;          // trimmed, lower case
    std::string topic_reference; // syllabus_ref, else topic, else empty; trimmed
    std::vector<std::string> paper_bindings;
    std::string difficulty; // as written
    bool has_difficulty = false;
    bool has_explanation = false;     // non-blank explanation
    bool has_marking_support = false; // non-blank sample_answer, answer_guide, expected_observation or examiner_tip

    const std::string& id_as_written() const { return untrimmed_id.empty() ? id : untrimmed_id; }
    // The id as read (as text); trimmed, with the written form kept when trimming changed it.
    void set_id(std::string_view written);
    // Adds a paper binding: trimmed; empty and repeated ids add nothing.
    void bind(std::string_view paper_id);
    // The topic reference, "General" when it is empty.
    const std::string& topic_key() const;

    // Facts of a record that is already built.
    static ItemFacts of(const boost::json::object& record);
};

// A content item: the string-keyed record exactly as its pack holds it, with `answer` normalised and
// `_content_kind` / `_source_pack` added. Items are shared, cheap to copy, and compare by identity.
class Item {
public:
    struct Data;

    Item() = default;
    // An item around a record that is already built (tests, sessions read back from the state file).
    Item(std::shared_ptr<const boost::json::object> record); // NOLINT(google-explicit-constructor)
    explicit Item(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

    const boost::json::object& operator*() const { return record(); }
    const boost::json::object* operator->() const { return &record(); }
    const boost::json::object* get() const { return m_data ? &record() : nullptr; }
    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Item& other) const { return m_data == other.m_data; }

    const boost::json::object& record() const;
    const ItemFacts& facts() const;

private:
    std::shared_ptr<const Data> m_data;
};

struct Item::Data {
    ItemFacts facts;
    // The record's JSON text, inside bytes that live as long as the item (the catalogue keeps each
    // pack file's bytes), or nothing when the record is built already.
    std::string_view raw;
    std::string answer;            // normalised answer letter, or empty when the record has none to set
    std::string_view content_kind; // added unless the record has _content_kind (text owned by the catalogue)
    std::string_view source_pack;  // added unless the record has _source_pack (text owned by the catalogue)
    mutable std::shared_ptr<const boost::json::object> built;
};

} // namespace vantori
