#pragma once

#include "tl_decoding.h"

#include <QJsonArray>
#include <QStringList>

#include <type_traits>

// Reads the lists of one getter or task-API reply. An entry of the wrong JSON
// type (an element that is not an object, a string list entry that is not a
// string, an id that is not a number) is malformed: it is left out rather than
// read as an empty value, the entries after it and the other lists are still
// read, and the decoder reports false. Nested lists are read through the same
// reader, so a malformed entry deep inside drops only itself.
class TLListReader
{
public:
    // The entry reader fills one element; when it takes a third argument it
    // is given this reader for the element's own lists.
    template <typename Element, typename ReadEntry>
    void append(const QJsonValue &arrayValue, QList<Element> *list, ReadEntry readEntry)
    {
        const auto readWithLists = [&](const TLJsonReader &entry, Element *element) {
            if constexpr (std::is_invocable_v<ReadEntry, const TLJsonReader &, Element *, TLListReader *>)
                return runReader(readEntry, entry, element, this);
            else
                return runReader(readEntry, entry, element);
        };
        if (!appendElements(entriesOfType(arrayValue, QJsonValue::Object), list, readWithLists))
            m_wellFormed = false;
    }

    // Appends one key of every object entry, read on the variant path.
    void appendKey(const QJsonValue &arrayValue, const char *key, QList<QString> *values);
    void appendStrings(const QJsonValue &arrayValue, QList<QString> *values);
    // Ids given as numbers or as strings of digits.
    void appendIds(const QJsonValue &arrayValue, QList<quint64> *ids);

    bool wellFormed() const { return m_wellFormed; }

private:
    // The entries of one JSON type, in array order; a value that is not an
    // array has none.
    QJsonArray entriesOfType(const QJsonValue &arrayValue, QJsonValue::Type type);

    bool m_wellFormed = true;
};

// The frame of a decoder whose record holds lists: what the reader of the
// root object returns, and false when a list entry was malformed.
template <typename Out, typename ReadObject>
bool decodeObjectWithLists(const char *json, Out *out, ReadObject readObject)
{
    return decodeJsonObject(json, out, [&](const TLJsonReader &root, Out *record) {
        TLListReader lists;
        const bool read = runReader(readObject, root, record, &lists);
        return read && lists.wellFormed();
    });
}

enum class ListKey
{
    AnyValue,    // a missing key or another value gives no entries
    MustBeArray, // otherwise false, with the caller's list untouched
};

// The frame of a getter whose reply is one list under `key`, appended to the
// caller's list.
template <typename Element, typename ReadEntry>
bool decodeListReply(const char *json, QList<Element> *out, const char *key, ListKey rule, ReadEntry readEntry)
{
    return decodeObjectWithLists(json, out, [&](const TLJsonReader &root, QList<Element> *list, TLListReader *lists) {
        if (rule == ListKey::MustBeArray && !root.isArray(key))
            return false;
        lists->append(root.value(key), list, readEntry);
        return true;
    });
}
