// The home dashboard, subject list, subject hub, content readiness and status screens.
#include "ui_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace vantori;
using namespace vantori::ui;
using namespace vantori::ui::testing;

namespace {

QStringList tile_values(Harness& harness)
{
    QStringList values;
    for (QLabel* label : harness.window().current_frame()->findChildren<QLabel*>(QStringLiteral("tile_value")))
        values << label->text();
    return values;
}

// Codes of the subject cards on display, in order.
QStringList subject_cards(Harness& harness)
{
    QStringList codes;
    for (QFrame* card : harness.window().current_frame()->findChildren<QFrame*>()) {
        if (card->objectName().startsWith(QStringLiteral("subject_card_")) && !card->isHidden())
            codes << card->objectName().mid(13);
    }
    return codes;
}

} // namespace

class CatalogueTest final : public QObject {
    Q_OBJECT
private slots:
    void homeFigures_data();
    void homeFigures();
    void homeButtons_data();
    void homeButtons();
    void selectedSubjectsInCatalogueOrder();
    void searchAndFilters_data();
    void searchAndFilters();
    void hubPaperFigures();
    void hubStartPractice_data();
    void hubStartPractice();
    void hubBackKeepsFlag();
    void readinessTotals();
    void statusRows();
};

void CatalogueTest::homeFigures_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QString>("score_line");
    QTest::addColumn<QString>("attempts");
    QTest::newRow("no attempts") << QByteArray("[]") << "Ready to begin"
                                 << "0";
    QTest::newRow("history not a list") << QByteArray(R"({"score_percent": 80})") << "Ready to begin"
                                        << "0";
    QTest::newRow("50 and 75: ties to even")
        << QByteArray(R"([{"score_percent": 50}, {"score_percent": 75.0}])") << "Average score: 62%"
        << "2";
    QTest::newRow("50 and 77") << QByteArray(R"([{"score_percent": 50}, {"score_percent": 77}])")
                               << "Average score: 64%"
                               << "2";
    QTest::newRow("damaged records count as 0")
        << QByteArray(R"([{"score_percent": 90}, {"score_percent": "x"}, 7])") << "Average score: 30%"
        << "3";
}

void CatalogueTest::homeFigures()
{
    QFETCH(QByteArray, history);
    QFETCH(QString, score_line);
    QFETCH(QString, attempts);
    Harness harness;
    // The ninth code is no longer in the catalogue: the hero shows 8.
    harness.write_raw_state(
        R"({"profile": {"full_name": "Ada Obi", "school_name": "Queens College", "exam_year": "2027"},
        "selected_subjects": ["ENG","MTH","BIO","CHE","PHY","ACC","ECO","GOV","OLD"], "attempt_history": )" +
        history + "}");
    QVERIFY(harness.start());
    QCOMPARE(harness.title(), QStringLiteral("Welcome, Ada Obi"));
    QCOMPARE(harness.label(QStringLiteral("hero_selected"))->text(), QStringLiteral("8"));
    QCOMPARE(harness.label(QStringLiteral("hero_score"))->text(), score_line);
    QCOMPARE(harness.label(QStringLiteral("hero_school"))->text(),
             QStringLiteral("Queens College  \u2022  2027 School Candidate"));
    QCOMPARE(tile_values(harness), QStringList({"37", "91", "5", attempts}));
}

void CatalogueTest::homeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("My Subjects") << "Open My Subjects"
                                 << "My WASSCE Subjects";
    QTest::newRow("All 37 Subjects") << "Open All 37 Subjects"
                                     << "Complete WASSCE Subject Catalogue";
    QTest::newRow("Subject Combination") << "Open Subject Combination"
                                         << "Select Your WASSCE Subjects";
    QTest::newRow("Attempt History") << "Open Attempt History"
                                     << "Attempt History";
    QTest::newRow("Performance Analytics") << "Open Performance Analytics"
                                           << "Performance Analytics";
    QTest::newRow("Profile & Status") << "Open Profile & Status"
                                      << "Profile and Product Status";
}

void CatalogueTest::homeButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QCOMPARE(harness.button(button)->text(), QStringLiteral("OPEN  \u2192"));
    QVERIFY(harness.click(button));
    QCOMPARE(harness.title(), title);
    QVERIFY(harness.click(QStringLiteral("Back")));
    QCOMPARE(harness.title(), QStringLiteral("Welcome, Adaeze Okonkwo"));
}

void CatalogueTest::selectedSubjectsInCatalogueOrder()
{
    boost::json::object state = sample_state();
    state["selected_subjects"] = boost::json::array{"ENG", "BIO", "MTH"};
    Harness harness(state);
    QVERIFY(harness.start());
    harness.window().show_subjects(true);
    QCOMPARE(subject_cards(harness), QStringList({"ENG", "MTH", "BIO"}));
    auto* category = harness.window().current_frame()->findChild<QComboBox*>(QStringLiteral("category"));
    QStringList categories;
    for (int i = 0; i < category->count(); ++i)
        categories << category->itemText(i);
    QCOMPARE(categories, QStringList({"All", "Core", "Science"}));
    QCOMPARE(harness.label(QStringLiteral("match_count"))->text(), QStringLiteral("3 subjects"));
}

void CatalogueTest::searchAndFilters_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("readiness");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("search by code, blanks round it") << "  bio "
                                                     << "All"
                                                     << "All" << QStringList{"BIO"};
    QTest::newRow("search by name, mixed case") << "MaThEm"
                                                << "All"
                                                << "All" << QStringList{"MTH", "FMA"};
    QTest::newRow("category") << ""
                              << "Religion"
                              << "All" << QStringList{"CRS", "ISS"};
    QTest::newRow("category of two words") << ""
                                           << "Performing Arts"
                                           << "All" << QStringList{"MUS"};
    QTest::newRow("fully practice ready") << ""
                                          << "All"
                                          << "Fully Practice Ready" << QStringList{"CAT"};
    QTest::newRow("connected") << ""
                               << "All"
                               << "Content Connected" << QStringList{"ENG", "MTH", "BIO", "ACC"};
    QTest::newRow("all three") << "math"
                               << "Core"
                               << "Content Connected" << QStringList{"MTH"};
    QTest::newRow("nothing") << "zzz"
                             << "All"
                             << "All" << QStringList{};
}

void CatalogueTest::searchAndFilters()
{
    QFETCH(QString, search);
    QFETCH(QString, category);
    QFETCH(QString, readiness);
    QFETCH(QStringList, codes);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().show_subjects(false);
    QCOMPARE(subject_cards(harness).size(), 37);
    QFrame* frame = harness.window().current_frame();
    QTest::keyClicks(frame->findChild<QLineEdit*>(QStringLiteral("search")), search);
    frame->findChild<QComboBox*>(QStringLiteral("category"))->setCurrentText(category);
    frame->findChild<QComboBox*>(QStringLiteral("readiness"))->setCurrentText(readiness);
    QCOMPARE(subject_cards(harness), codes);
    const QString count =
        codes.size() == 1 ? QStringLiteral("1 subject") : QStringLiteral("%1 subjects").arg(codes.size());
    QCOMPARE(harness.label(QStringLiteral("match_count"))->text(), count);
    QCOMPARE(harness.label(QStringLiteral("no_match")) != nullptr, codes.isEmpty());
    if (codes.isEmpty())
        QCOMPARE(harness.label(QStringLiteral("no_match"))->text(), QStringLiteral("No subject matches this filter."));
}

void CatalogueTest::hubPaperFigures()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().show_subject_hub("ENG");
    QCOMPARE(harness.title(), QStringLiteral("English Language"));
    QCOMPARE(harness.label(QStringLiteral("header_subtitle"))->text(),
             QStringLiteral("ENG  \u2022  Core  \u2022  3 configured papers"));
    QCOMPARE(harness.label(QStringLiteral("hub_summary_line"))->text(),
             QStringLiteral("READINESS  32%    \u2022    APPROVED CONTENT  16 ITEMS    \u2022    MAPPED TOPICS  4/4"));
    QCOMPARE(harness.label(QStringLiteral("hub_status_message"))->text(),
             QStringLiteral("Approved seed content is connected. More moderated items are required before full "
                            "practice readiness."));
    QFrame* frame = harness.window().current_frame();
    QStringList ribbons;
    QStringList details;
    for (QLabel* label : frame->findChildren<QLabel*>(QStringLiteral("ribbon")))
        ribbons << label->text();
    for (QLabel* label : frame->findChildren<QLabel*>(QStringLiteral("paper_detail")))
        details << label->text();
    QCOMPARE(ribbons, QStringList({"PAPER 1 \u2022 OBJECTIVE \u2022 SEED CONNECTED",
                                   "PAPER 2 \u2022 ESSAY \u2022 CONTENT PENDING",
                                   "PAPER 3 \u2022 TEST OF ORALS \u2022 SEED CONNECTED"}));
    QCOMPARE(details[0],
             QStringLiteral("Code 011  \u2022  60 minutes  \u2022  Objective  \u2022  WAEC Mock 80  \u2022  "
                            "Bank 12/200 items  \u2022  4 topics  \u2022  Mapping 100%  \u2022  Support 100%"));
    QCOMPARE(details[1],
             QStringLiteral("Code 012  \u2022  120 minutes  \u2022  Constructed Response  \u2022  WAEC Mock "
                            "Awaiting Verification  \u2022  Bank 0/60 items  \u2022  0 topics  \u2022  "
                            "Mapping 0%  \u2022  Support 0%"));
    QVERIFY(harness.button(QStringLiteral("Start Practice Objective")));
    QAbstractButton* pending = harness.button(QStringLiteral("Content in Production"));
    QVERIFY(pending && !pending->isEnabled());

    harness.window().show_subject_hub("CAT", false);
    details.clear();
    for (QLabel* label : harness.window().current_frame()->findChildren<QLabel*>(QStringLiteral("paper_detail")))
        details << label->text();
    QVERIFY(details[0].startsWith(QStringLiteral("Code \u2014  \u2022  180 minutes  \u2022  Practical Test")));
    QCOMPARE(harness.label(QStringLiteral("hub_status_message"))->text(),
             QStringLiteral("All configured papers currently meet the Phase 2A practice-readiness standard."));
}

void CatalogueTest::hubStartPractice_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("objective: practice setup") << "ENG"
                                               << "Start Practice Objective"
                                               << "Practice Setup";
    QTest::newRow("oral: practice setup") << "ENG"
                                          << "Start Practice Test of Orals"
                                          << "Practice Setup";
    QTest::newRow("essay: written items") << "MTH"
                                          << "Start Practice Essay"
                                          << "Written Items";
    QTest::newRow("practical: written items") << "BIO"
                                              << "Start Practice Practical"
                                              << "Written Items";
}

void CatalogueTest::hubStartPractice()
{
    QFETCH(QString, code);
    QFETCH(QString, button);
    QFETCH(QString, title);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().show_subject_hub(code.toStdString(), false);
    QVERIFY(harness.click(button));
    QCOMPARE(harness.title(), title);
    // Back returns to the hub, which then leads to the candidate's own subjects.
    QVERIFY(harness.click(QStringLiteral("Back")));
    QVERIFY(harness.click(QStringLiteral("Back")));
    QCOMPARE(harness.title(), QStringLiteral("My WASSCE Subjects"));
}

void CatalogueTest::hubBackKeepsFlag()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().show_subjects(false);
    // An unknown code fails before any screen is built; the list stays.
    QVERIFY_THROWS_EXCEPTION(ContentError, harness.window().show_subject_hub("XYZ"));
    QCOMPARE(harness.title(), QStringLiteral("Complete WASSCE Subject Catalogue"));
    QVERIFY(harness.click(QStringLiteral("Open Subject Chemistry")));
    QCOMPARE(harness.title(), QStringLiteral("Chemistry"));
    QVERIFY(harness.click(QStringLiteral("Back")));
    QCOMPARE(harness.title(), QStringLiteral("Complete WASSCE Subject Catalogue"));
    // The list starts afresh: no search text, every subject.
    QCOMPARE(subject_cards(harness).size(), 37);
}

void CatalogueTest::readinessTotals()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().show_subjects(true);
    QVERIFY(harness.click(QStringLiteral("Readiness Overview")));
    QCOMPARE(harness.title(), QStringLiteral("Subject and Paper Readiness"));
    QCOMPARE(tile_values(harness), QStringList({"5", "9/91", "102", "19"}));
    QFrame* frame = harness.window().current_frame();
    const auto line_of = [&](const char* code) {
        auto* card = frame->findChild<QFrame*>(QStringLiteral("readiness_card_") + code);
        return card->findChild<QLabel*>(QStringLiteral("paper_line"))->text();
    };
    QCOMPARE(line_of("ENG"), QStringLiteral("P1: 12 items / 48%  |  P2: 0 items / 0%  |  P3: 4 items / 47%"));
    QCOMPARE(line_of("CHE"), QStringLiteral("P1: 0 items / 0%  |  P2: 0 items / 0%  |  P3: 0 items / 0%"));
    QCOMPARE(frame->findChild<QFrame*>(QStringLiteral("readiness_card_CAT"))->findChild<QLabel*>("ribbon")->text(),
             QStringLiteral("CAT \u2022 FULLY PRACTICE READY \u2022 100%"));
    QVERIFY(harness.click(QStringLiteral("Inspect Chemistry")));
    QCOMPARE(harness.title(), QStringLiteral("Chemistry"));
    QVERIFY(harness.click(QStringLiteral("Back")));
    QCOMPARE(harness.title(), QStringLiteral("Complete WASSCE Subject Catalogue"));
    QVERIFY(harness.click(QStringLiteral("Readiness Overview")));
    QVERIFY(harness.click(QStringLiteral("Back")));
    QCOMPARE(harness.title(), QStringLiteral("Complete WASSCE Subject Catalogue"));
}

void CatalogueTest::statusRows()
{
    boost::json::object state = sample_state();
    state.erase("selected_subjects");
    state["selected_subjects"] = boost::json::array{"ENG", "MTH", "BIO", "CHE", "PHY", "ACC", "ECO", "GOV"};
    Harness harness(state);
    QVERIFY(harness.start());
    QVERIFY(harness.click(QStringLiteral("Open Profile & Status")));
    QStringList values;
    for (QLabel* label : harness.window().current_frame()->findChildren<QLabel*>(QStringLiteral("status_value")))
        values << label->text();
    QCOMPARE(values,
             QStringList({"Adaeze Okonkwo", "Kings College, Lagos", "WASSCE for School Candidates, Nigeria", "8",
                          "3.3.4", "Tolulope Adeyemi", "Chinedu Okafor", "09012345678", "support@orvalis.example"}));
    QVERIFY(harness.click(QStringLiteral("Edit Subject Combination")));
    QCOMPARE(harness.title(), QStringLiteral("Select Your WASSCE Subjects"));

    Harness without(std::optional(boost::json::object{{"profile", sample_state().at("profile")}}));
    QVERIFY(without.start());
    without.window().show_status();
    QCOMPARE(without.window().current_frame()->findChildren<QLabel*>(QStringLiteral("status_value"))[3]->text(),
             QStringLiteral("0"));
    QVERIFY(without.click(QStringLiteral("Edit Candidate Profile")));
    QCOMPARE(without.title(), QStringLiteral("Candidate Profile"));
}

QTEST_MAIN(CatalogueTest)
#include "test_ui_catalogue.moc"
