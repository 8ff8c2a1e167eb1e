#include "fixture_state.h"

#include "core/json_store.h"
#include "core/json_writer.h"

#include <QDir>
#include <QFile>

namespace vantori::ui::testing {

QString fixture_catalogue_dir()
{
    return QStringLiteral(VANTORI_UI_FIXTURE_DIR);
}

boost::json::object sample_state()
{
    boost::json::object profile;
    profile["full_name"] = "Adaeze Okonkwo";
    profile["school_name"] = "Kings College, Lagos";
    profile["exam_year"] = "2026";
    profile["candidate_type"] = "School Candidate";
    profile["updated_at"] = "2026-03-01T14:05:09";
    boost::json::object state;
    state["profile"] = profile;
    state["selected_subjects"] = boost::json::array{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV", "CAT"};
    state["attempt_history"] =
        boost::json::array{boost::json::object{{"score_percent", 50.0}}, boost::json::object{{"score_percent", 75.0}}};
    return state;
}

void write_state_text(const QString& data_home, const QByteArray& text)
{
    QDir(data_home).mkpath(QStringLiteral("VANTORI"));
    QFile file(data_home + QStringLiteral("/VANTORI/state.json"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

void write_state(const QString& data_home, const boost::json::object& state)
{
    write_state_text(data_home, QByteArray::fromStdString(write_json_pretty(state)));
}

boost::json::object read_state(const QString& data_home)
{
    return JsonStore::at_path((data_home + QStringLiteral("/VANTORI/state.json")).toStdString()).load();
}

} // namespace vantori::ui::testing
