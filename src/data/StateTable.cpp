#include "data/StateTable.h"

#include <QHash>

namespace fs {

namespace {

// Built once per process; each UsStateClass copies the implicitly shared list.
const QList<StateRecord>& builtIn()
{
    static const QList<StateRecord> records = {
#include "data/StateData.inc"
    };
    return records;
}

} // namespace

UsStateClass::UsStateClass() : m_records(builtIn()) {}

const QList<StateRecord>& UsStateClass::txtJson() const { return m_records; }

const StateRecord* UsStateClass::find(const QString& name) const
{
    for (const StateRecord& r : m_records)
        if (r.name == name)
            return &r;
    return nullptr;
}

int UsStateClass::size() const { return int(m_records.size()); }

} // namespace fs
