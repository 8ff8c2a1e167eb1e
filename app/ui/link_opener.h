#pragma once

#include <QList>
#include <QUrl>

namespace vantori::ui {

// Hands links (tel:, mailto:, local files) to the desktop; false when nothing opened them.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const QUrl& url) = 0;
};

class DesktopLinkOpener final : public LinkOpener {
public:
    bool open(const QUrl& url) override;
};

// Records the links and answers with a fixed result (tests and screenshots).
class RecordingLinkOpener final : public LinkOpener {
public:
    explicit RecordingLinkOpener(bool opens = true) : m_opens(opens) {}
    bool open(const QUrl& url) override
    {
        m_opened.append(url);
        return m_opens;
    }
    void set_opens(bool opens) { m_opens = opens; }
    const QList<QUrl>& opened() const { return m_opened; }

private:
    bool m_opens;
    QList<QUrl> m_opened;
};

} // namespace vantori::ui
