#include <QSignalSpy>
#include <QTest>

#include "core/AudioBus.h"
#include "core/GameSound.h"

using fs::AudioBus;

class TstAudio : public QObject
{
    Q_OBJECT
private slots:
    void gainFromDecibels_data()
    {
        QTest::addColumn<double>("db");
        QTest::addColumn<double>("gain");
        QTest::newRow("0 dB") << 0.0 << 1.0;
        QTest::newRow("-20 dB") << -20.0 << 0.1;
        QTest::newRow("-40 dB") << -40.0 << 0.01;
        QTest::newRow("-80 dB is silent") << -80.0 << 0.0;
        QTest::newRow("below is silent") << -120.0 << 0.0;
    }

    void gainFromDecibels()
    {
        QFETCH(double, db);
        QFETCH(double, gain);
        QCOMPARE(AudioBus::gainForDb(db), gain);
    }

    // A sound follows the master bus while it lives, and without an audio device playing is
    // harmless and returns at once.
    void soundsFollowTheMasterBus()
    {
        AudioBus::instance()->setMasterVolumeDb(0.0);
        fs::GameSound s;
        s.setSource(QUrl("qrc:/assets/sounds/yes.wav"));
        s.setVolume(0.5);
        QSignalSpy changed(&s, &fs::GameSound::effectiveVolumeChanged);
        AudioBus::instance()->setMasterVolumeDb(-20.0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s.effectiveVolume(), 0.05);
        s.play();
        s.play();
        s.stop();
        AudioBus::instance()->setMasterVolumeDb(-80.0);
        QCOMPARE(s.effectiveVolume(), 0.0);
        s.play();

        fs::GameSound empty;  // no source: nothing to play
        empty.play();
        AudioBus::instance()->setMasterVolumeDb(std::nan(""));
        QCOMPARE(AudioBus::instance()->masterVolumeDb(), -80.0);
    }

    // Qt's sample cache hangs or corrupts the heap when the process ends during a load, and a
    // screen can go in the first milliseconds of its sounds' loads: such a load is still
    // followed, and the settle waits it out.
    void aLoadOutlivesItsSound()
    {
        const int before = fs::GameSound::loadsRunning();
        {
            fs::GameSound s;
            s.setSource(QUrl("qrc:/assets/sounds/no.wav"));  // not loaded before in this process
            QCOMPARE(fs::GameSound::loadsRunning(), before + 1);
        }
        QCOMPARE(fs::GameSound::loadsRunning(), before + 1);
        fs::GameSound::settleLoads();
        QCOMPARE(fs::GameSound::loadsRunning(), 0);
    }

    void cleanupTestCase() { fs::GameSound::settleLoads(); }
};

QTEST_MAIN(TstAudio)
#include "tst_audio.moc"
