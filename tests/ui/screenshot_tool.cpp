// Renders every screen of the program from a fixture state into PNG files, offscreen, at one screen size.
// Usage: vantori-screenshots <output folder> <width> <height>   (scripts/screenshots runs both sizes)
#include "fixture_state.h"

#include "ui/clock.h"
#include "ui/link_opener.h"
#include "ui/scripted_dialogs.h"
#include "ui/vantori_desktop_app.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace vantori::ui;

namespace {

void settle(int ms = 60)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: vantori-screenshots <output folder> <width> <height>\n");
        return 2;
    }
    const QString out_dir = QString::fromLocal8Bit(argv[1]);
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);

    // An offscreen screen of the requested size, so that the compact rule sees a real screen height.
    QTemporaryDir temp;
    const QString config = temp.path() + "/screen.json";
    {
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral(R"({"screens":[{"name":"Screen","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}],"windowFrameMargins":false})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("XDG_DATA_HOME", temp.path().toLocal8Bit());
    testing::write_state(temp.path(), testing::sample_state());

    QApplication app(argc, argv);
    ScriptedDialogs dialogs;
    SystemClock clock;
    RecordingLinkOpener links;
    VantoriDesktopApp window({dialogs, clock, links, testing::fixture_catalogue_dir().toStdString()});
    if (!window.is_open()) {
        std::fprintf(stderr, "the fixture catalogue did not load: %s\n",
                     dialogs.last() ? qPrintable(dialogs.last()->text) : "");
        return 1;
    }
    settle(200);
    QDir().mkpath(out_dir);
    const QString prefix = QStringLiteral("%1x%2_").arg(width).arg(height);

    const std::vector<std::pair<QString, std::function<void()>>> screens{
        {"01_onboarding", [&] { window.show_onboarding(); }},
        {"02_subject_selection", [&] { window.show_subject_selection(); }},
        {"03_home", [&] { window.show_home(); }},
        {"04_my_subjects", [&] { window.show_subjects(true); }},
        {"05_all_subjects", [&] { window.show_subjects(false); }},
        {"06_hub_eng", [&] { window.show_subject_hub("ENG"); }},
        {"07_hub_bio", [&] { window.show_subject_hub("BIO"); }},
        {"08_hub_cat", [&] { window.show_subject_hub("CAT", false); }},
        {"09_hub_pending", [&] { window.show_subject_hub("GEO", false); }},
        {"10_content_readiness", [&] { window.show_content_readiness(); }},
        {"11_contact", [&] { window.show_contact(); }},
        {"12_status", [&] { window.show_status(); }},
        {"13_practice_setup_pending", [&] { window.show_quiz_setup("ENG", "ENG-P1"); }},
        {"14_login",
         [&] {
             dialogs.set_default_answer(true);
             window._logout();
         }},
        {"15_contact_logged_out", [&] { window.show_contact(); }},
    };
    int written = 0;
    for (const auto& [name, open] : screens) {
        open();
        settle();
        const QString path = out_dir + "/" + prefix + name + ".png";
        if (window.grab().save(path))
            ++written;
        else
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
    std::printf("%d screens written to %s (window %dx%d)\n", written, qPrintable(out_dir), window.width(),
                window.height());
    return written == static_cast<int>(screens.size()) ? 0 : 1;
}
