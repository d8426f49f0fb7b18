/*
 * Resolves the process-wide advert service: an installed one wins, otherwise a default is built on
 * first use and kept.
 */
#include "ads/AdService.h"

#include <QCoreApplication>
#include <QPointer>

namespace fs {
namespace {
// Both pointers clear themselves when their service is destroyed, so instance() then falls back or
// builds anew.
QPointer<AdService> g_installed;
QPointer<AdService> g_default;
AdService::Factory g_factory = nullptr;
}  // namespace

AdService* AdService::instance()
{
    if (g_installed)
        return g_installed;
    if (!g_default)
        g_default = g_factory ? g_factory(QCoreApplication::instance()) : new AdService(QCoreApplication::instance());
    return g_default;
}

void AdService::setInstance(AdService* service)
{
    g_installed = service;
}

void AdService::setDefaultFactory(Factory make)
{
    g_factory = make;
}

}  // namespace fs
