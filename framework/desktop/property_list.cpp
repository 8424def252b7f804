/*
 * Sets and reads properties by key through the object's class table, so the callers need not know
 * the concrete type.
 */
#include "framework/desktop/property_list.h"

#include "framework/runtime/exceptions.h"

namespace framework {

namespace {
const PropertyEntry& EntryFor(const Object& object, const std::string& key) {
    const PropertyEntry* entry = object.GetClass().FindProperty(key);
    if (!entry)
        Raise<RuntimeException>(object.GetClass().Name() + " has no property " + key);
    return *entry;
}
} // namespace

void ApplyPropertyList(Object& object, const PropertyList& list) {
    for (const auto& [key, value] : list.entries) {
        const PropertyEntry& entry = EntryFor(object, key);
        // The types must match exactly: an integer given for "FontSize", a float property, raises
        // instead of being converted.
        if (TypeOf(value) != entry.type)
            Raise<RuntimeException>(object.GetClass().Name() + "." + key + " takes "
                + NameOf(entry.type) + ", not " + NameOf(TypeOf(value)));
        // Entries already applied stay applied when a later one raises: in "Left", an unknown key,
        // "Top", only "Left" is set.
        entry.set(object, value);
    }
}

PropertyValue ReadProperty(const Object& object, const std::string& key) {
    return EntryFor(object, key).get(object);
}

} // namespace framework
