#include "ui/link_opener.h"

#include <QDesktopServices>

namespace vantori::ui {

bool DesktopLinkOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace vantori::ui
