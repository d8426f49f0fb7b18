/*
 * Serves city records from a table compiled in and built once, on the first call.
 */
#include "data/CityTable.h"

namespace fs {

namespace {

const QList<CityRecord>& builtIn()
{
    static const QList<CityRecord> records = {
#include "data/CityData.inc"
    };
    return records;
}

} // namespace

UsCityClass::UsCityClass() : m_records(builtIn()) {}

const QList<CityRecord>& UsCityClass::usCityJson() const { return m_records; }

const CityRecord* UsCityClass::find(const QString& name) const
{
    // A linear, case-sensitive scan: of two records with the same name the first is returned.
    for (const CityRecord& r : m_records)
        if (r.name == name)
            return &r;
    return nullptr;
}

int UsCityClass::size() const { return int(m_records.size()); }

} // namespace fs
