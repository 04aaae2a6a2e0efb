#include "common/ui/RecordHandle.h"

RecordHandle::Values RecordHandle::Get(const void* record) const {
    Values values;
    values.reserve(def_->Fields().size());
    for (const FieldDef& field : def_->Fields()) values.push_back(field.get(record));
    return values;
}

void RecordHandle::Set(void* record, const Values& values) const {
    const auto& fields = def_->Fields();
    for (size_t i = 0; i < fields.size() && i < values.size(); ++i) fields[i].set(record, values[i]);
}
