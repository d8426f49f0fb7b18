#include "core/SettingsWriter.h"

#include "core/WaitAnimation.h"

namespace fs {

SettingsWriter::SettingsWriter(WriteFn write, QObject* parent) : QObject(parent), m_write(std::move(write))
{
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);  // starting a thread would cost the interface thread each time
}

SettingsWriter::~SettingsWriter()
{
    flush();
}

void SettingsWriter::schedule(const settingstext::Document& doc)
{
    m_scheduled = doc;
    if (m_window)
        return;  // the window already open takes this change too
    auto* wait = new WaitAnimation(kWindowMs, this);
    connect(wait, &QAbstractAnimation::finished, this, [this, wait] {
        wait->deleteLater();
        if (m_scheduled)
            handOver();
    });
    m_window = wait;
    wait->start();
}

void SettingsWriter::flush()
{
    if (QAbstractAnimation* w = m_window.data()) {
        m_window.clear();
        w->stop();
        w->deleteLater();
    }
    if (m_scheduled)
        handOver();
    m_pool.waitForDone();
}

void SettingsWriter::handOver()
{
    bool start = false;
    {
        std::lock_guard lock(m_mutex);
        start = !m_next;  // else the task waiting to begin takes the newer document
        m_next = std::move(m_scheduled);
    }
    m_scheduled.reset();
    m_window.clear();
    if (start)
        m_pool.start([this] { writeNewest(); });
}

void SettingsWriter::writeNewest()
{
    std::optional<settingstext::Document> doc;
    {
        std::lock_guard lock(m_mutex);
        doc.swap(m_next);
    }
    if (doc)
        m_write(*doc);
}

}  // namespace fs
