#include "ui/clock.h"
#include "ui/link_opener.h"
#include "ui/qt_dialogs.h"
#include "ui/vantori_desktop_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vantori::ui::QtDialogs dialogs;
    vantori::ui::SystemClock clock;
    vantori::ui::DesktopLinkOpener links;
    vantori::ui::VantoriDesktopApp window({dialogs, clock, links, {}});
    // A catalogue that failed to load has been reported and closed the window: no event loop.
    if (!window.is_open())
        return 1;
    return app.exec();
}
