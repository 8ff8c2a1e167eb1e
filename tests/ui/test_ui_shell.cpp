// The main window: start-up routing, screen swaps, closing, Logout, full screen, contact, scrolling.
#include "ui_test_support.h"

#include "core/config.h"
#include "ui/scroll_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <stdexcept>

using namespace vantori;
using namespace vantori::ui;
using namespace vantori::ui::testing;

namespace {

const QString HOME = QStringLiteral("Welcome, Adaeze Okonkwo");
const QString PROFILE = QStringLiteral("Candidate Profile");
const QString SELECTION = QStringLiteral("Select Your WASSCE Subjects");
const QString ACCESS = QStringLiteral("Candidate Access");

boost::json::object live_session()
{
    return boost::json::object{{"subject_code", "ENG"},
                               {"paper_id", "ENG-P1"},
                               {"index", 2},
                               {"flags", boost::json::array{3, 1, 3}},
                               {"timer_id", "tick"}};
}

} // namespace

class ShellTest final : public QObject {
    Q_OBJECT
private slots:
    void startupRouting_data();
    void startupRouting();
    void catalogueFailureWritesNothing();
    void failedBuilderKeepsOldScreen();
    void screenShortcutsClearedBySwitch();
    void closeApp_data();
    void closeApp();
    void windowCloseButtonAsksFirst();
    void failedSaveEndsTheClose();
    void logout_data();
    void logout();
    void fullScreenKeys();
    void contactBackTargets_data();
    void contactBackTargets();
    void contactLinks();
    void wheelRoutedOnlyUnderPointer();
    void keyboardScrolling();
    void scrollBarArrowsAreBuiltIn_data();
    void scrollBarArrowsAreBuiltIn();
    void logoCachedPerFactor();
    void accessibleNames();
    void focusInReadingOrder();
    void newScreenHasNoButtonInFocus_data();
    void newScreenHasNoButtonInFocus();
    void compactPaddingFollowsWindowWidth_data();
    void compactPaddingFollowsWindowWidth();
    void progressRowColourFollowsTheValue_data();
    void progressRowColourFollowsTheValue();
};

void ShellTest::startupRouting_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("title");
    const QByteArray profile = R"("profile": {"full_name": "Adaeze Okonkwo", "school_name": "KC"})";
    const auto with = [&](const char* selection) {
        return "{" + profile + R"(, "selected_subjects": )" + selection + "}";
    };
    QTest::newRow("fresh account") << QByteArray() << PROFILE;
    QTest::newRow("state is a list") << QByteArray("[]") << PROFILE;
    QTest::newRow("state is cut off") << QByteArray(R"({"profile": {"full_na)") << PROFILE;
    QTest::newRow("profile not a record") << QByteArray(R"({"profile": "Ada", "selected_subjects": []})") << PROFILE;
    QTest::newRow("blank name") << QByteArray(R"({"profile": {"full_name": "   "}})") << PROFILE;
    QTest::newRow("name of wrong type") << QByteArray(R"({"profile": {"full_name": ["Ada"]}})") << PROFILE;
    QTest::newRow("no selection") << ("{" + profile + "}") << SELECTION;
    QTest::newRow("selection not a list") << with(R"({"ENG": 1})") << SELECTION;
    QTest::newRow("nine without MTH") << with(R"(["ENG","BIO","CHE","PHY","ACC","ECO","GOV","CAT","LIT"])")
                                      << SELECTION;
    QTest::newRow("eight with one unknown")
        << with(R"(["ENG","MTH","BIO","CHE","PHY","ACC","ECO","XYZ"])") << SELECTION;
    QTest::newRow("eight with a repeat") << with(R"(["ENG","ENG","MTH","BIO","CHE","PHY","ACC","ECO"])") << SELECTION;
    QTest::newRow("wrong element types") << with(R"(["ENG","MTH",1,null,{},[],true,"BIO"])") << SELECTION;
    QTest::newRow("eight in lower case") << with(R"(["eng","mth","bio","che","phy","acc","eco","gov"])") << HOME;
    QTest::newRow("complete") << with(R"(["ENG","MTH","BIO","CHE","PHY","ACC","ECO","GOV","CAT"])") << HOME;
}

void ShellTest::startupRouting()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, title);
    Harness harness;
    if (!state.isEmpty())
        harness.write_raw_state(state);
    QVERIFY(harness.start());
    QCOMPARE(harness.title(), title);
    // Routing reads only: a fresh account still has no state file.
    if (state.isEmpty())
        QVERIFY(!harness.state_file_exists());
}

void ShellTest::catalogueFailureWritesNothing()
{
    QTemporaryDir empty;
    Harness harness;
    QVERIFY(!harness.start(empty.path()));
    QVERIFY(!harness.window().is_open());
    QVERIFY(!harness.window().isVisible());
    QVERIFY(harness.window().current_frame() == nullptr);
    QCOMPARE(harness.dialogs().shown().size(), 1);
    QCOMPARE(harness.dialogs().last()->kind, QStringLiteral("error"));
    QCOMPARE(harness.dialogs().last()->title, QStringLiteral("Content Error"));
    QVERIFY(harness.dialogs().last()->text.startsWith(QStringLiteral("Missing content file: ")));
    QTest::qWait(150); // longer than the start-up routing delay: no screen may appear later either
    QVERIFY(harness.window().current_frame() == nullptr);
    QVERIFY(!harness.state_file_exists());
}

void ShellTest::failedBuilderKeepsOldScreen()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QFrame* old_frame = harness.window().current_frame();
    bool thrown = false;
    try {
        harness.window().show([](QFrame* frame) {
            new QLabel(QStringLiteral("half built"), frame);
            throw std::runtime_error("builder failed");
        });
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(harness.window().current_frame(), old_frame);
    QVERIFY(old_frame->isVisible());
    QCOMPARE(harness.title(), HOME);
    // Still usable: its buttons work.
    QVERIFY(harness.click(QStringLiteral("Open My Subjects")));
    QCOMPARE(harness.title(), QStringLiteral("My WASSCE Subjects"));
}

void ShellTest::screenShortcutsClearedBySwitch()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().QWidget::show();
    int fired = 0;
    harness.window()._bind_screen_key(QKeySequence(Qt::Key_F5), [&] { ++fired; });
    harness.window()._bind_screen_key(QKeySequence(Qt::Key_F5), [&] { fired += 10; });
    QCOMPARE(harness.window()._screen_bindings().size(), std::size_t{1});
    QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
    harness.window().activateWindow();
    QTest::keyClick(&harness.window(), Qt::Key_F5);
    QCOMPARE(fired, 10); // the later binding replaced the earlier one
    harness.window().show_subjects(true);
    QVERIFY(harness.window()._screen_bindings().empty());
    QTest::keyClick(&harness.window(), Qt::Key_F5);
    QCOMPARE(fired, 10);
}

namespace {

// Close and Logout ask the same question with and without a live session.
void session_and_answer_rows()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("answer");
    QTest::newRow("no session, yes") << false << true;
    QTest::newRow("no session, no") << false << false;
    QTest::newRow("live session, yes") << true << true;
    QTest::newRow("live session, no") << true << false;
}

} // namespace

void ShellTest::closeApp_data()
{
    session_and_answer_rows();
}

void ShellTest::closeApp()
{
    QFETCH(bool, live);
    QFETCH(bool, answer);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QTRY_VERIFY(harness.window().isVisible());
    if (live)
        harness.window().current_quiz() = live_session();
    harness.dialogs().answer_questions({answer});
    QVERIFY(harness.click(QStringLiteral("Exit")));
    const auto* asked = harness.dialogs().last();
    QVERIFY(asked);
    QCOMPARE(asked->kind, QStringLiteral("question"));
    QCOMPARE(asked->title, QStringLiteral("Exit VANTORI"));
    QCOMPARE(asked->text, live ? QStringLiteral("An examination is currently in progress. Your answers will be saved "
                                                "so you can resume later.\n\nAre you sure you want to exit the "
                                                "application?")
                               : QStringLiteral("Are you sure you want to close VANTORI?"));
    QCOMPARE(harness.window().isVisible(), !answer);
    const boost::json::object state = harness.state();
    QCOMPARE(state.contains("incomplete_session_v2"), live && answer);
    if (live && answer) {
        const auto& saved = state.at("incomplete_session_v2").as_object();
        QVERIFY(!saved.contains("timer_id"));
        QCOMPARE(saved.at("flags"), boost::json::value(boost::json::array{1, 3}));
        QVERIFY(saved.contains("saved_at"));
    }
}

void ShellTest::windowCloseButtonAsksFirst()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QTRY_VERIFY(harness.window().isVisible());
    harness.dialogs().answer_questions({false});
    harness.window().close();
    QVERIFY(harness.window().isVisible());
    QCOMPARE(harness.dialogs().last()->title, QStringLiteral("Exit VANTORI"));
    harness.dialogs().answer_questions({true});
    harness.window().close();
    QVERIFY(!harness.window().isVisible());
}

void ShellTest::failedSaveEndsTheClose()
{
    Harness harness;
    // A folder where the state file should be: no save can replace it.
    QVERIFY(QDir(harness.data_home()).mkpath(QStringLiteral("VANTORI/state.json/keep")));
    QVERIFY(harness.start());
    QTRY_VERIFY(harness.window().isVisible());
    harness.window().current_quiz() = live_session();
    harness.window()._bind_screen_key(QKeySequence(Qt::Key_F5), [] {});
    harness.dialogs().answer_questions({true});
    harness.window().close();
    QCOMPARE(harness.dialogs().last()->title, QStringLiteral("Exit VANTORI"));
    QCOMPARE(harness.dialogs().shown().size(), 1); // no dialog tells of the failed write
    QVERIFY(harness.window().isVisible());
    QVERIFY(harness.window().current_quiz().has_value());
    QCOMPARE(harness.window()._screen_bindings().size(), std::size_t{1});
}

void ShellTest::logout_data()
{
    session_and_answer_rows();
}

void ShellTest::logout()
{
    QFETCH(bool, live);
    QFETCH(bool, answer);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    if (live)
        harness.window().current_quiz() = live_session();
    harness.dialogs().answer_questions({answer});
    QVERIFY(harness.click(QStringLiteral("Logout")));
    const auto* asked = harness.dialogs().last();
    QCOMPARE(asked->title, QStringLiteral("Logout Candidate"));
    QCOMPARE(asked->text, live ? QStringLiteral("An examination is currently in progress. Your answers will be saved "
                                                "for later resumption.\n\nDo you want to log out now?")
                               : QStringLiteral("Log out of the current candidate session? Saved attempts and subject "
                                                "selections will remain on this computer."));
    QCOMPARE(harness.title(), answer ? ACCESS : HOME);
    QCOMPARE(harness.window().session_active(), !answer);
    QCOMPARE(harness.window().current_quiz().has_value(), live && !answer);
    QCOMPARE(harness.state().contains("incomplete_session_v2"), live && answer);
    // Nothing stored is removed by a Logout.
    QCOMPARE(harness.state().at("selected_subjects").as_array().size(), std::size_t{9});
    if (!answer)
        return;
    QVERIFY(!harness.button(QStringLiteral("Logout")));
    QVERIFY(!harness.button(QStringLiteral("Exit")));
    QVERIFY(harness.label_texts().contains(QStringLiteral("Kings College, Lagos  \u2022  2026 School Candidate")));
    QVERIFY(harness.click(QStringLiteral("Enter VANTORI")));
    QCOMPARE(harness.title(), HOME);
    QVERIFY(harness.window().session_active());
}

void ShellTest::fullScreenKeys()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QTRY_VERIFY(harness.window().isVisible());
    QWidget* target = harness.button(QStringLiteral("Contact"));
    QVERIFY(!harness.window()._leave_true_fullscreen()); // Escape is passed on when not in full screen
    QTest::keyClick(target, Qt::Key_F11);
    QVERIFY(harness.window().true_fullscreen());
    QTest::keyClick(target, Qt::Key_F11);
    QVERIFY(!harness.window().true_fullscreen());
    QTest::keyClick(target, Qt::Key_F11);
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!harness.window().true_fullscreen());
    QCOMPARE(harness.title(), HOME);
}

void ShellTest::contactBackTargets_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("back_title");
    QTest::addColumn<bool>("session_actions");
    QTest::newRow("before any profile") << "no profile" << PROFILE << false;
    QTest::newRow("after Logout") << "logged out" << ACCESS << false;
    QTest::newRow("normal session") << "active" << HOME << true;
}

void ShellTest::contactBackTargets()
{
    QFETCH(QString, situation);
    QFETCH(QString, back_title);
    QFETCH(bool, session_actions);
    Harness harness(situation == "no profile" ? std::nullopt : std::optional(sample_state()));
    QVERIFY(harness.start());
    if (situation == "logged out") {
        harness.dialogs().answer_questions({true});
        QVERIFY(harness.click(QStringLiteral("Logout")));
        QCOMPARE(harness.title(), ACCESS);
    }
    QVERIFY(harness.click(QStringLiteral("Contact")));
    QCOMPARE(harness.title(), QStringLiteral("Contact VANTORI"));
    QVERIFY(!harness.button(QStringLiteral("Contact")));
    QCOMPARE(harness.button(QStringLiteral("Logout")) != nullptr, session_actions);
    QCOMPARE(harness.button(QStringLiteral("Exit")) != nullptr, session_actions);
    QVERIFY(harness.click(QStringLiteral("Back")));
    QCOMPARE(harness.title(), back_title);
}

void ShellTest::contactLinks()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().show_contact();
    QVERIFY(harness.click(QStringLiteral("Call ") + QString::fromUtf8(CONTACT_PHONE.data(), CONTACT_PHONE.size())));
    QVERIFY(harness.click(QStringLiteral("Email VANTORI")));
    QCOMPARE(harness.links().opened().size(), 2);
    QCOMPARE(harness.links().opened()[0].toString(), QStringLiteral("tel:+2349012345678"));
    QCOMPARE(harness.links().opened()[1].toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:support@orvalis.example?subject=VANTORI%20Support"));
    QVERIFY(harness.dialogs().shown().isEmpty());

    harness.links().set_opens(false);
    QVERIFY(harness.click(QStringLiteral("Email VANTORI")));
    QCOMPARE(harness.dialogs().last()->kind, QStringLiteral("information"));
    QCOMPARE(harness.dialogs().last()->title, QStringLiteral("VANTORI Contact"));
    QCOMPARE(harness.dialogs().last()->text, QStringLiteral("Email VANTORI at support@orvalis.example."));
    QVERIFY(harness.click(QStringLiteral("Call 09012345678")));
    QCOMPARE(harness.dialogs().last()->text, QStringLiteral("Call VANTORI on 09012345678."));
    QCOMPARE(harness.title(), QStringLiteral("Contact VANTORI"));
}

void ShellTest::wheelRoutedOnlyUnderPointer()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QTRY_VERIFY(harness.window().isVisible());
    harness.window().show_subjects(false);
    QTRY_VERIFY(harness.window().current_frame()->isVisible());
    auto* scroll = harness.window().current_frame()->findChild<ScrollFrame*>();
    QVERIFY(scroll);
    QScrollBar* bar = scroll->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 200);
    auto* category = harness.window().current_frame()->findChild<QComboBox*>(QStringLiteral("category"));
    const auto wheel = [](QWidget* target, int delta) {
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    QVERIFY(!scroll->routes_wheel());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(scroll->viewport(), &enter);
    QVERIFY(scroll->routes_wheel());
    QCOMPARE(QApplication::focusWidget(), scroll);
    const QWidget* card = scroll->inner()->findChild<QFrame*>(QStringLiteral("subject_card_BIO"));
    wheel(const_cast<QWidget*>(card), -240); // two notches toward the user
    QCOMPARE(bar->value(), 2 * ScrollFrame::UNIT_PIXELS);
    wheel(const_cast<QWidget*>(card), 60); // less than a notch scrolls one unit down
    QCOMPARE(bar->value(), 3 * ScrollFrame::UNIT_PIXELS);
    wheel(category, 120); // while routed, a field outside the list does not change and the list scrolls
    QCOMPARE(category->currentIndex(), 0);
    QCOMPARE(bar->value(), 2 * ScrollFrame::UNIT_PIXELS);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(scroll->viewport(), &leave);
    QVERIFY(!scroll->routes_wheel());
    wheel(const_cast<QWidget*>(card), -120);
    QCOMPARE(bar->value(), 2 * ScrollFrame::UNIT_PIXELS);
    // A replaced screen's container stops routing with its destruction.
    QApplication::sendEvent(scroll->viewport(), &enter);
    QPointer<ScrollFrame> old = scroll;
    harness.window().show_home();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
}

void ShellTest::keyboardScrolling()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().show_subjects(false);
    QTRY_VERIFY(harness.window().current_frame()->isVisible());
    auto* scroll = harness.window().current_frame()->findChild<ScrollFrame*>();
    QScrollBar* bar = scroll->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 200);
    QTest::keyClick(scroll, Qt::Key_Down);
    QCOMPARE(bar->value(), ScrollFrame::UNIT_PIXELS);
    QTest::keyClick(scroll, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(scroll, Qt::Key_PageUp);
    QCOMPARE(bar->value(), bar->maximum() - bar->pageStep());
    QTest::keyClick(scroll, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
}

void ShellTest::scrollBarArrowsAreBuiltIn_data()
{
    QTest::addColumn<QString>("image");
    QTest::newRow("up") << ":/vantori/scroll_arrow_up.png";
    QTest::newRow("down") << ":/vantori/scroll_arrow_down.png";
}

void ShellTest::scrollBarArrowsAreBuiltIn()
{
    // The style sheet draws a scroll bar's arrows only from these images: a lost one leaves a blank button.
    QFETCH(QString, image);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("url(") + image + QStringLiteral(")")));
    const QImage arrow(image);
    QVERIFY(!arrow.isNull());
    QCOMPARE(arrow.pixelColor(arrow.width() / 2, arrow.height() / 2).name(QColor::HexRgb).toUpper(),
             QStringLiteral("#071B3D"));
}

void ShellTest::logoCachedPerFactor()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    const QPixmap a = harness.window()._brand_logo_image(60);
    const std::size_t cached = harness.window().logo_cache_size();
    const QPixmap b = harness.window()._brand_logo_image(56);
    QCOMPARE(harness.window().logo_cache_size(), cached); // both factor 9: one image
    QCOMPARE(a.size(), QSize(57, 57));
    QCOMPARE(a.cacheKey(), b.cacheKey());
    QCOMPARE(harness.window()._brand_logo_image(10).size(), QSize(25, 25)); // below 24 counts as 24: factor 21
}

void ShellTest::accessibleNames()
{
    Harness harness(sample_state());
    QVERIFY(harness.start());
    const std::vector<std::function<void()>> screens{[&] { harness.window().show_onboarding(); },
                                                     [&] { harness.window().show_subject_selection(); },
                                                     [&] { harness.window().show_home(); },
                                                     [&] { harness.window().show_subjects(false); },
                                                     [&] { harness.window().show_subject_hub("BIO"); },
                                                     [&] { harness.window().show_contact(); },
                                                     [&] { harness.window().show_status(); },
                                                     [&] { harness.window().show_content_readiness(); },
                                                     [&] { harness.window().show_login(); }};
    for (const auto& open : screens) {
        open();
        QFrame* frame = harness.window().current_frame();
        for (QWidget* widget : frame->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                                 qobject_cast<QComboBox*>(widget) || widget->objectName() == "card_title";
            if (control && !widget->accessibleName().isEmpty())
                continue;
            if (control)
                QFAIL(qPrintable(QStringLiteral("no accessible name on %1 in %2")
                                     .arg(widget->metaObject()->className(), harness.title())));
        }
    }
}

void ShellTest::focusInReadingOrder()
{
    Harness harness;
    QVERIFY(harness.start());
    QCOMPARE(harness.title(), PROFILE);
    // The keyboard focus chain of the window, from the first control of the screen.
    QStringList order;
    QWidget* widget = harness.window().current_frame();
    for (int guard = 0; guard < 200; ++guard) {
        widget = widget->nextInFocusChain();
        if (widget == harness.window().current_frame())
            break;
        if (widget->isVisibleTo(&harness.window()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            harness.window().current_frame()->isAncestorOf(widget))
            order << widget->accessibleName();
    }
    QCOMPARE(order,
             QStringList({"Contact", "Candidate Full Name", "School Name", "Examination Year", "Save and Continue"}));
}

void ShellTest::newScreenHasNoButtonInFocus_data()
{
    // A button with the focus is drawn in its active colours: the first button of a new screen must not
    // light up as if under the pointer, whichever control had the focus on the old screen.
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("title");
    QTest::newRow("home to subject list") << "Open My Subjects"
                                          << "Open My Subjects"
                                          << "My WASSCE Subjects";
    QTest::newRow("home to status") << "Open Profile & Status"
                                    << "Open Profile & Status"
                                    << "Profile and Product Status";
    QTest::newRow("home to contact") << "Contact"
                                     << "Contact"
                                     << "Contact VANTORI";
    QTest::newRow("focus elsewhere, home to catalogue") << "Logout"
                                                        << "Open All 37 Subjects"
                                                        << "Complete WASSCE Subject Catalogue";
}

void ShellTest::newScreenHasNoButtonInFocus()
{
    QFETCH(QString, focused);
    QFETCH(QString, pressed);
    QFETCH(QString, title);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
    harness.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&harness.window()));
    harness.button(focused)->setFocus(Qt::TabFocusReason); // as the keyboard would
    QVERIFY(harness.button(focused)->hasFocus());
    QVERIFY(harness.click(pressed));
    QCOMPARE(harness.title(), title);
    QWidget* now = QApplication::focusWidget();
    QVERIFY2(!qobject_cast<QAbstractButton*>(now),
             qPrintable(QStringLiteral("focus on %1").arg(now ? now->accessibleName() : QString())));
    // Buttons on the new screen are still reached with Tab, and a click does not leave one in focus.
    QAbstractButton* back = harness.button(QStringLiteral("Back"));
    QVERIFY(back ? back->focusPolicy() & Qt::TabFocus : true);
    QAbstractButton* exit = harness.button(QStringLiteral("Exit"));
    QTest::mouseClick(exit, Qt::LeftButton); // the scripted answer is No: the screen stays
    QVERIFY(!exit->hasFocus());
}

void ShellTest::compactPaddingFollowsWindowWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("side");
    QTest::newRow("1100 wide") << 1100 << 16;
    QTest::newRow("1300 wide") << 1300 << 24;
}

void ShellTest::compactPaddingFollowsWindowWidth()
{
    QFETCH(int, width);
    QFETCH(int, side);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    harness.window().showNormal();
    harness.window().resize(width, 700);
    QVERIFY(harness.window()._compact_ui()); // 700 high
    harness.window().show_login();
    const QMargins margins = harness.window().current_frame()->layout()->contentsMargins();
    QCOMPARE(margins.left(), side);
    QCOMPARE(margins.top(), 8);
    QCOMPARE(margins.bottom(), 7);
    // The access card keeps a tenth of the window width free on either side.
    auto* card = harness.window().current_frame()->findChild<QFrame*>(QStringLiteral("access_card"));
    QTRY_COMPARE(card->geometry().left(), side + width / 10);
}

void ShellTest::progressRowColourFollowsTheValue_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::newRow("49.5 shows 50 but is gold") << 49.5 << "50%"
                                               << "GOLD";
    QTest::newRow("50.5 shows 50 in blue") << 50.5 << "50%"
                                           << "ROYAL_BLUE";
    QTest::newRow("below zero keeps a sliver") << -3.0 << "-3%"
                                               << "GOLD";
}

void ShellTest::progressRowColourFollowsTheValue()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    Harness harness(sample_state());
    QVERIFY(harness.start());
    QWidget* host = nullptr;
    harness.window().show([&](QFrame* frame) {
        host = new QWidget(frame);
        new QVBoxLayout(host);
        harness.window()._progress_row(host, QStringLiteral("Biology"), number);
        frame->layout()->addWidget(host);
    });
    QCOMPARE(host->findChild<QLabel*>(QStringLiteral("progress_figure"))->text(), text);
    QCOMPARE(host->findChild<QFrame*>(QStringLiteral("progress_fill"))->property("bg").toString(), colour);
    QVERIFY(!harness.window().windowIcon().isNull());
}

QTEST_MAIN(ShellTest)
#include "test_ui_shell.moc"
