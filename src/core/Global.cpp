#include "core/Global.h"

#include <QGuiApplication>
#include <QPointer>

#include "core/AudioBus.h"
#include "core/BuildConfig.h"
#include "core/Device.h"
#include "core/SettingsFile.h"
#include "core/SettingsWriter.h"
#include "core/Translation.h"

namespace fs {
namespace {
QPointer<Global> g_instance;
}

Global::Global(QObject* parent)
    : QObject(parent),
      m_live(defaultSettings()),
      m_file(std::make_unique<SettingsFile>(SettingsFile::defaultNativePath(), QByteArray(build::kSettingsPassphrase))),
      m_writer(std::make_unique<SettingsWriter>([file = m_file.get()](const settingstext::Document& d) {
          return file->write(d);
      }))
{
    g_instance = this;
    // The last change must reach the disk before the process may go: on quit, and when the
    // platform sends the app to the background (a phone may end it there without notice).
    if (auto* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &Global::flush_settings);
        if (auto* gui = qobject_cast<QGuiApplication*>(app))
            connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
                if (s != Qt::ApplicationActive)
                    flush_settings();
            });
    }
}

Global::~Global() = default;

Global* Global::instance()
{
    return g_instance;
}

Global* Global::create(QQmlEngine* engine, QJSEngine*)
{
    if (g_instance) {
        QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
        return g_instance;
    }
    // No start-up ran (a view loaded on its own): a fresh Global on defaults, owned by QML.
    Translation::instance()->addEngine(engine);
    return new Global;
}

void Global::prepareStartUp()
{
    if (!m_keyReady.valid())
        m_keyReady = std::async(std::launch::async, [file = m_file.get()] { file->prepareKey(); });
}

void Global::startUp()
{
    if (m_keyReady.valid())
        m_keyReady.wait();
    load_settings();
    setAudio();
}

QVariant Global::get_setting(const QString& section, const QString& key) const
{
    const SettingEntry* e = m_live.entry(section, key);
    return e ? e->value : QVariant();
}

QVariant* Global::liveSetting(const QString& section, const QString& key)
{
    SettingEntry* e = m_live.entry(section, key);
    return e ? &e->value : nullptr;
}

void Global::set_setting(const QString& section, const QString& key, const QVariant& value)
{
    SettingSection* s = m_live.section(section);
    if (!s) {
        m_live.sections.append({section, {}});
        s = &m_live.sections.last();
    }
    SettingEntry* e = s->find(key);
    if (!e) {
        s->entries.append({key, QVariant(), SettingKind::Any});
        e = &s->entries.last();
    }
    auto v = conformSetting(e->kind, key, value);
    if (!v)
        return;
    e->value = *v;
    emit settingsChanged();
}

void Global::save_settings()
{
    auto& doc = m_file->document();
    for (const SettingSection& s : std::as_const(m_live.sections))
        for (const SettingEntry& e : s.entries) {
            // Written in its key's form, so a percentage merged in as 84 still goes out as 84.0.
            const auto c = e.kind == SettingKind::Any ? std::nullopt : conformSetting(e.kind, e.key, e.value);
            if (auto raw = settingstext::encodeValue(c ? *c : e.value))
                doc.setRaw(s.name, e.key, *raw);
        }
    // A failed write is only logged; the live table keeps its values for the run.
    m_writer->schedule(doc);
}

void Global::flush_settings()
{
    m_writer->flush();
}

int Global::load_settings()
{
    flush_settings();
    if (!m_file->load())
        return LOAD_ERROR_COULDNT_OPEN;
    const auto& doc = m_file->document();
    for (SettingSection& s : m_live.sections) {
        for (SettingEntry& e : s.entries) {
            const QByteArray* raw = doc.raw(s.name, e.key);
            if (!raw)
                continue;
            // A value that does not fit its key keeps what the table holds.
            if (auto v = settingstext::decodeValue(*raw))
                if (auto c = conformSetting(e.kind, e.key, *v))
                    e.value = *c;
        }
    }
    emit settingsChanged();
    return LOAD_SUCCESS;
}

void Global::reset_settings()
{
    const QString keep = QStringLiteral("settings");
    m_live.sections.removeIf([&](const SettingSection& s) { return s.name != keep; });
    for (const SettingSection& s : defaultSettings().sections)
        if (s.name != keep)
            m_live.sections.append(s);
    emit settingsChanged();
    save_settings();
}

void Global::setAudio()
{
    AudioBus::instance()->setMasterVolumeDb(AudioBus::soundToDb(get_setting(QStringLiteral("settings"), QStringLiteral("sound")).toDouble()));
}

QString Global::languageCode() const
{
    const QString lang = get_setting(QStringLiteral("settings"), QStringLiteral("lang")).toString();
    return lang.size() > 1 ? lang : Device::locale();
}

void Global::applyLanguage()
{
    const QString code = languageCode();
    Translation::instance()->setLocale(code);
    if (localWiki != code) {
        localWiki = code;
        emit localWikiChanged();
    }
}

}  // namespace fs
