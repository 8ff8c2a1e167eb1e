// The candidate profile, candidate access and subject selection screens, and what they store.
#include "ui_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace vantori;
using namespace vantori::ui;
using namespace vantori::ui::testing;

namespace {

boost::json::object profile_only()
{
    boost::json::object state = sample_state();
    state.erase("selected_subjects");
    return state;
}

QCheckBox* subject_box(Harness& harness, const char* code)
{
    return harness.window().current_frame()->findChild<QCheckBox*>(QStringLiteral("subject_") + code);
}

QLabel* status_line(Harness& harness)
{
    return harness.label(QStringLiteral("selection_status"));
}

} // namespace

class CandidateTest final : public QObject {
    Q_OBJECT
private slots:
    void profileRefusals_data();
    void profileRefusals();
    void profileSaved_data();
    void profileSaved();
    void damagedProfileLeavesFormEmpty();
    void unlistedYearKept();
    void freshSelectionStatus();
    void tenthSubjectRefused();
    void selectionRefusals_data();
    void selectionRefusals();
    void selectionStoredInCatalogueOrder();
    void unknownStoredCodeDropped();
    void selectionBackTarget_data();
    void selectionBackTarget();
    void accessScreenWithoutProfileShowsProfileForm();
    void failedWriteEndsTheActionQuietly();
};

void CandidateTest::profileRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("school");
    QTest::addColumn<QString>("warning");
    QTest::newRow("two letters with spaces") << "  Al  "
                                             << "Kings College"
                                             << "Enter the candidate's full name.";
    QTest::newRow("both empty: name first") << ""
                                            << ""
                                            << "Enter the candidate's full name.";
    QTest::newRow("one-letter school") << "Ada"
                                       << " K "
                                       << "Enter the candidate's school name.";
}

void CandidateTest::profileRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, school);
    QFETCH(QString, warning);
    Harness harness;
    QVERIFY(harness.start());
    QCOMPARE(harness.title(), QStringLiteral("Candidate Profile"));
    auto* name_field = harness.window().current_frame()->findChild<QLineEdit*>(QStringLiteral("full_name"));
    auto* school_field = harness.window().current_frame()->findChild<QLineEdit*>(QStringLiteral("school_name"));
    name_field->setText(name);
    school_field->setText(school);
    QVERIFY(harness.click(QStringLiteral("Save and Continue")));
    QCOMPARE(harness.dialogs().shown().size(), 1);
    QCOMPARE(harness.dialogs().last()->kind, QStringLiteral("warning"));
    QCOMPARE(harness.dialogs().last()->title, QStringLiteral("Candidate Profile"));
    QCOMPARE(harness.dialogs().last()->text, warning);
    QCOMPARE(harness.title(), QStringLiteral("Candidate Profile"));
    QCOMPARE(name_field->text(), name); // the input stays in place
    QVERIFY(!harness.state_file_exists());
}

void CandidateTest::profileSaved_data()
{
    QTest::addColumn<bool>("selection_stored");
    QTest::addColumn<QString>("next_title");
    QTest::newRow("first save leads to subject selection") << false << "Select Your WASSCE Subjects";
    QTest::newRow("with 8 stored codes leads home") << true << "Welcome, Ada";
}

void CandidateTest::profileSaved()
{
    QFETCH(bool, selection_stored);
    QFETCH(QString, next_title);
    boost::json::object state;
    state["keep_me"] = "unknown key";
    if (selection_stored)
        state["selected_subjects"] = boost::json::array{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV"};
    Harness harness(state);
    QVERIFY(harness.start());
    harness.window()
        .current_frame()
        ->findChild<QLineEdit*>(QStringLiteral("full_name"))
        ->setText(QStringLiteral(" Ada "));
    harness.window()
        .current_frame()
        ->findChild<QLineEdit*>(QStringLiteral("school_name"))
        ->setText(QStringLiteral("Élé"));
    harness.window()
        .current_frame()
        ->findChild<QComboBox*>(QStringLiteral("exam_year"))
        ->setCurrentText(QStringLiteral("2027"));
    QVERIFY(harness.click(QStringLiteral("Save and Continue")));
    QVERIFY(harness.dialogs().shown().isEmpty());
    QCOMPARE(harness.title(), next_title);
    const boost::json::object stored = harness.state();
    QCOMPARE(stored.begin()->key(), std::string_view("keep_me"));
    const boost::json::object& profile = stored.at("profile").as_object();
    QStringList keys;
    for (const auto& member : profile)
        keys << QString::fromStdString(std::string(member.key()));
    QCOMPARE(keys, QStringList({"full_name", "school_name", "exam_year", "candidate_type", "updated_at"}));
    QCOMPARE(profile.at("full_name"), boost::json::value("Ada"));
    QCOMPARE(profile.at("school_name"), boost::json::value("Élé"));
    QCOMPARE(profile.at("exam_year"), boost::json::value("2027"));
    QCOMPARE(profile.at("candidate_type"), boost::json::value("School Candidate"));
    QVERIFY(profile.at("updated_at").as_string().starts_with("2026-03-01T"));
}

void CandidateTest::damagedProfileLeavesFormEmpty()
{
    Harness harness;
    harness.write_raw_state(R"({"profile": ["Ada", "KC"], "selected_subjects": "ENG"})");
    QVERIFY(harness.start());
    QCOMPARE(harness.title(), QStringLiteral("Candidate Profile"));
    QFrame* frame = harness.window().current_frame();
    QCOMPARE(frame->findChild<QLineEdit*>(QStringLiteral("full_name"))->text(), QString());
    QCOMPARE(frame->findChild<QComboBox*>(QStringLiteral("exam_year"))->currentText(), QStringLiteral("2026"));
}

void CandidateTest::unlistedYearKept()
{
    boost::json::object state = sample_state();
    state["profile"].as_object()["exam_year"] = "2030";
    Harness harness(state);
    QVERIFY(harness.start());
    harness.window().show_onboarding();
    QCOMPARE(harness.window().current_frame()->findChild<QComboBox*>(QStringLiteral("exam_year"))->currentText(),
             QStringLiteral("2030"));
    QVERIFY(harness.click(QStringLiteral("Save and Continue")));
    QCOMPARE(harness.state().at("profile").at("exam_year"), boost::json::value("2030"));
}

void CandidateTest::freshSelectionStatus()
{
    Harness harness(profile_only());
    QVERIFY(harness.start());
    QCOMPARE(harness.title(), QStringLiteral("Select Your WASSCE Subjects"));
    QCOMPARE(status_line(harness)->text(), QStringLiteral("Selected: 2 subjects  \u2022  Electives: 0 of 6 or 7"));
    QCOMPARE(status_line(harness)->property("bg").toString(), QStringLiteral("LIGHT_GOLD"));
    QCOMPARE(status_line(harness)->property("fg").toString(), QStringLiteral("WARNING"));
    QVERIFY(subject_box(harness, "ENG")->isChecked());
    QVERIFY(!subject_box(harness, "ENG")->isEnabled());
    QVERIFY(!subject_box(harness, "MTH")->isEnabled());
    QVERIFY(!subject_box(harness, "BIO")->isChecked());
}

void CandidateTest::tenthSubjectRefused()
{
    Harness harness(sample_state()); // nine stored
    QVERIFY(harness.start());
    harness.window().show_subject_selection();
    QCOMPARE(status_line(harness)->property("bg").toString(), QStringLiteral("LIGHT_BLUE"));
    QCheckBox* tenth = subject_box(harness, "LIT");
    tenth->click();
    QVERIFY(!tenth->isChecked());
    QCOMPARE(harness.dialogs().last()->kind, QStringLiteral("warning"));
    QCOMPARE(harness.dialogs().last()->title, QStringLiteral("Subject Selection"));
    QCOMPARE(harness.dialogs().last()->text, QStringLiteral("A candidate may select a maximum of 9 subjects."));
    QCOMPARE(status_line(harness)->text(), QStringLiteral("Selected: 9 subjects  \u2022  Electives: 7 of 6 or 7"));
    // Unticking is always allowed, and then the tenth one fits.
    subject_box(harness, "CAT")->click();
    tenth->click();
    QVERIFY(tenth->isChecked());
    QCOMPARE(harness.dialogs().shown().size(), 1);
}

void CandidateTest::selectionRefusals_data()
{
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QString>("warning");
    QTest::newRow("seven subjects") << QStringList{"BIO", "CHE", "PHY", "ACC", "ECO"}
                                    << "Select exactly 8 or 9 subjects in total.";
    QTest::newRow("only the two fixed") << QStringList{} << "Select exactly 8 or 9 subjects in total.";
}

void CandidateTest::selectionRefusals()
{
    QFETCH(QStringList, ticks);
    QFETCH(QString, warning);
    Harness harness(profile_only());
    QVERIFY(harness.start());
    for (const QString& code : ticks)
        subject_box(harness, code.toLatin1().constData())->click();
    QVERIFY(harness.click(QStringLiteral("Save Subject Combination")));
    QCOMPARE(harness.dialogs().last()->title, QStringLiteral("Subject Selection"));
    QCOMPARE(harness.dialogs().last()->text, warning);
    QCOMPARE(harness.title(), QStringLiteral("Select Your WASSCE Subjects"));
    QVERIFY(!harness.state().contains("selected_subjects"));
}

void CandidateTest::selectionStoredInCatalogueOrder()
{
    Harness harness(profile_only());
    QVERIFY(harness.start());
    for (const char* code : {"CAT", "GOV", "ACC", "BIO", "ECO", "PHY"})
        subject_box(harness, code)->click();
    QCOMPARE(status_line(harness)->text(), QStringLiteral("Selected: 8 subjects  \u2022  Electives: 6 of 6 or 7"));
    QCOMPARE(status_line(harness)->property("bg").toString(), QStringLiteral("LIGHT_BLUE"));
    QVERIFY(harness.click(QStringLiteral("Save Subject Combination")));
    QCOMPARE(harness.dialogs().last()->kind, QStringLiteral("information"));
    QCOMPARE(harness.dialogs().last()->title, QStringLiteral("Subjects Saved"));
    QCOMPARE(harness.dialogs().last()->text, QStringLiteral("8 WASSCE subjects have been saved."));
    QCOMPARE(harness.title(), QStringLiteral("Welcome, Adaeze Okonkwo"));
    QCOMPARE(harness.state().at("selected_subjects"),
             boost::json::value(boost::json::array{"ENG", "MTH", "BIO", "PHY", "ACC", "ECO", "GOV", "CAT"}));
}

void CandidateTest::unknownStoredCodeDropped()
{
    boost::json::object state = sample_state();
    state["selected_subjects"] = boost::json::array{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "XYZ", "bio"};
    Harness harness(state);
    QVERIFY(harness.start());
    QCOMPARE(harness.title(), QStringLiteral("Select Your WASSCE Subjects")); // 7 known distinct codes
    QCOMPARE(status_line(harness)->text(), QStringLiteral("Selected: 7 subjects  \u2022  Electives: 5 of 6 or 7"));
    subject_box(harness, "GOV")->click();
    QVERIFY(harness.click(QStringLiteral("Save Subject Combination")));
    QCOMPARE(harness.state().at("selected_subjects"),
             boost::json::value(boost::json::array{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV"}));
}

void CandidateTest::selectionBackTarget_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("back_title");
    QTest::newRow("stored selection complete") << true << "Welcome, Adaeze Okonkwo";
    QTest::newRow("stored selection incomplete") << false << "Candidate Profile";
}

void CandidateTest::selectionBackTarget()
{
    QFETCH(bool, complete);
    QFETCH(QString, back_title);
    Harness harness(complete ? sample_state() : profile_only());
    QVERIFY(harness.start());
    harness.window().show_subject_selection();
    subject_box(harness, "CAT")->click(); // unsaved ticks are discarded
    QVERIFY(harness.click(QStringLiteral("Back")));
    QCOMPARE(harness.title(), back_title);
    if (complete)
        QCOMPARE(harness.state().at("selected_subjects").as_array().size(), std::size_t{9});
}

void CandidateTest::accessScreenWithoutProfileShowsProfileForm()
{
    Harness harness;
    QVERIFY(harness.start());
    harness.window().show_login();
    QCOMPARE(harness.title(), QStringLiteral("Candidate Profile"));
    QVERIFY(!harness.button(QStringLiteral("Exit")));
    QVERIFY(harness.button(QStringLiteral("Contact")));
}

void CandidateTest::failedWriteEndsTheActionQuietly()
{
    Harness harness;
    // A folder where the state file should be: it cannot be read, and no save can replace it.
    QVERIFY(QDir(harness.data_home()).mkpath(QStringLiteral("VANTORI/state.json/keep")));
    QVERIFY(harness.start());
    QCOMPARE(harness.title(), QStringLiteral("Candidate Profile"));
    harness.window()
        .current_frame()
        ->findChild<QLineEdit*>(QStringLiteral("full_name"))
        ->setText(QStringLiteral("Ada"));
    harness.window()
        .current_frame()
        ->findChild<QLineEdit*>(QStringLiteral("school_name"))
        ->setText(QStringLiteral("KC"));
    QVERIFY(harness.click(QStringLiteral("Save and Continue")));
    QVERIFY(harness.dialogs().shown().isEmpty());
    QCOMPARE(harness.title(), QStringLiteral("Candidate Profile"));
    QVERIFY(QDir(harness.data_home() + QStringLiteral("/VANTORI/state.json/keep")).exists());
    const QStringList strays = QDir(harness.data_home() + QStringLiteral("/VANTORI")).entryList({"*.tmp"});
    QVERIFY(strays.isEmpty());
}

QTEST_MAIN(CandidateTest)
#include "test_ui_candidate.moc"
