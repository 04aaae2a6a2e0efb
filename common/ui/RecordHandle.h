#pragma once
// A table's record buffer seen through its dictionary: what lists and record
// forms need of a table without knowing the record's type. Values travel as
// the dictionary's field values (text, whole numbers, decimal units).
#include "common/data/Database.h"
#include "common/data/FileManager.h"
#include "common/data/TableDef.h"

#include <memory>
#include <vector>

class RecordHandle {
public:
    using Values = std::vector<FieldValue>;   // one per field, in record order

    // `buffer` is the table's record buffer (or an alias's); the database is
    // the current one at each use unless one is named.
    template <class T>
    explicit RecordHandle(T& buffer, Database* db = nullptr)
        : def_(&T::Def()),
          buffer_(static_cast<typename T::Record*>(&buffer)),
          db_(db),
          scratch_(std::make_shared<typename T::Record>()),
          blank_(Get(scratch_.get())) {}

    const TableDef& Def() const { return *def_; }
    void* Buffer() const { return buffer_; }
    Database* Db() const { return db_ ? db_ : Database::Current(); }
    // A record of the table's own type for building keys and rows; never the buffer.
    void* Scratch() const { return scratch_.get(); }

    // The file engine on the buffer, or on the scratch record, over `def`
    // (the table's own description unless a list adds an order of its own).
    FileEngine OnBuffer() const { return FileEngine(*def_, buffer_, Db()); }
    FileEngine OnScratch(const TableDef& def) const { return FileEngine(def, scratch_.get(), Db()); }

    Values Get(const void* record) const;
    void Set(void* record, const Values& values) const;
    // The values of a freshly cleared record.
    const Values& Blank() const { return blank_; }
    // Field number (1 = first) of a field name; 0 when the table has none.
    int FieldNumber(const QString& name) const { return def_->FieldIndex(name) + 1; }

private:
    const TableDef* def_;
    void* buffer_;
    Database* db_;
    std::shared_ptr<void> scratch_;
    Values blank_;
};
