#pragma once
#include <QImage>
#include <QString>

namespace fs {

// Map pictures are large and every map screen uses the same ones: load each once per process
// (QImage is implicitly shared, so screens hold cheap copies).
namespace MapImages {
QImage load(const QString& path);
}

}  // namespace fs
