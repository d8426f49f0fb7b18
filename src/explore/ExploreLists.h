#pragma once
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "explore/ExploreRowModel.h"

namespace fs {

class UsCityClass;
class UsFlagSheetClass;
class UsStateClass;

// The explore side lists and their search: the four lists, built once in their orders, and the
// search text, whose misses are hidden in the list shown.
class ExploreLists : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the explore screen")
    Q_PROPERTY(fs::ExploreRowModel* stateRows READ stateRows CONSTANT)
    Q_PROPERTY(fs::ExploreRowModel* populationRows READ populationRows CONSTANT)
    Q_PROPERTY(fs::ExploreRowModel* areaRows READ areaRows CONSTANT)
    Q_PROPERTY(fs::ExploreRowModel* cityRows READ cityRows CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)
public:
    ExploreLists(const UsStateClass& states, const UsCityClass& cities, const UsFlagSheetClass& sheet,
                 QObject* parent = nullptr);

    ExploreRowModel* stateRows() const { return m_stateRows; }
    ExploreRowModel* populationRows() const { return m_popRows; }
    ExploreRowModel* areaRows() const { return m_areaRows; }
    ExploreRowModel* cityRows() const { return m_cityRows; }

    QString searchText() const { return m_search; }
    void setSearchText(const QString& t);
    // The keys of the shown list that the search hides.
    QVariantMap hiddenRows() const { return m_hidden; }
    // Another list is shown ("states", "cities", "population", "territory"): the search starts empty.
    void show(const QString& list);

    // The translated name of a row's key (the search matches it).
    static QString rowName(const QString& list, const QString& key);

signals:
    void searchChanged();

private:
    void refilter();

    ExploreRowModel* m_stateRows = new ExploreRowModel(this);
    ExploreRowModel* m_popRows = new ExploreRowModel(this);
    ExploreRowModel* m_areaRows = new ExploreRowModel(this);
    ExploreRowModel* m_cityRows = new ExploreRowModel(this);
    QString m_shown = QStringLiteral("states");
    QString m_search;
    QVariantMap m_hidden;
};

}  // namespace fs
