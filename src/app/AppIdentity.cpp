/*
 * Hands Qt fixed names and the build's version through static setters; changing the application or
 * organization name would move the per-user data folder.
 */
#include "app/AppIdentity.h"

#include <QGuiApplication>

#include "core/BuildConfig.h"

namespace fs {

void setAppIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Fifty States"));
    QCoreApplication::setOrganizationName(QStringLiteral("FiftyStates"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fiftystates.FiftyStates"));
}

}  // namespace fs
