#pragma once
#include <QFile>

#include "QuickFixture.h"
#include "data/MapArt.h"
#include "data/StateTable.h"
#include "camera/MapScreen.h"
#include "map/StateMapItem.h"

// The generated fifty-state table and its pictures; tests of real places skip without them.
inline bool haveRealMap()
{
    return fs::UsStateClass().size() == 50 && QFile::exists(QString::fromLatin1(fs::mapart::kColorIdPath)) &&
           QFile::exists(QString::fromLatin1(fs::mapart::kTexturePath));
}

#define REQUIRE_REAL_MAP()                                                  \
    do {                                                                    \
        if (!haveRealMap())                                                 \
            QSKIP("the generated state table and map pictures are missing"); \
    } while (0)

// The map sandbox screen in a real window.
struct MapFixture : QuickFixture
{
    explicit MapFixture(QSize size = {900, 700}) : QuickFixture(size)
    {
        screen = qobject_cast<fs::MapScreen*>(open(QStringLiteral("mapSandbox")));
    }
    fs::MapScreen* screen = nullptr;
};
