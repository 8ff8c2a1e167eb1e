#pragma once

#include <boost/json.hpp>

#include <QString>

namespace vantori::ui::testing {

// The small catalogue of the desktop tests (37 subjects, content on ENG, MTH, BIO, ACC and CAT).
QString fixture_catalogue_dir();

// A candidate with a profile, a complete selection of 9 subjects and two marked attempts.
boost::json::object sample_state();

// Writes `text` as the state file in `data_home`/VANTORI, for damaged-file cases.
void write_state_text(const QString& data_home, const QByteArray& text);
void write_state(const QString& data_home, const boost::json::object& state);
// The state document as stored now (empty when there is none or it is not an object).
boost::json::object read_state(const QString& data_home);

} // namespace vantori::ui::testing
