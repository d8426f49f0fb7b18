#pragma once
#include <QByteArrayView>

namespace fs {

// Whether Qt's translator can read these .qm bytes without stepping outside them. QTranslator
// checks only the outer blocks when it loads and trusts every offset and length inside when it
// looks a text up, so a damaged file crashes the first lookup. This walks every path a lookup
// can take: the context hash table and its chains, each hash entry's message and each field
// of it. A file that names other files to load (dependencies) is refused too: the game's own
// files never do, and a file must not choose what else gets opened.
bool isSoundQm(QByteArrayView qm);

}  // namespace fs
