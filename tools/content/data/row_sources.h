// The rows as their authors wrote them: gathered by table, filled in from templates and defaults, and numbered.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/core/index.h"
#include "content/data/schema.h"

namespace brix::content {

struct Field {
    Statement statement;  // Its verb is the column's name.
    bool isDefault = false;
};

struct RowSource {
    Location where;
    std::string name;
    std::string place;  // The name in rows.index of the number that it asks for, if any.
    int number = 0;
    std::map<std::string, Field> fields;  // One for every authored column; a script's commands are its children.
};

// By table; each table's rows in the order of their numbers.
using RowSources = std::map<std::string, std::vector<RowSource>>;

RowSources GatherRows(const std::vector<Statement>& statements, const Schema& schema, const Index& index);

// The list that a type such as "image/seb" names.
const IndexList& IndexListOf(const Index& index, const std::string& type);

}  // namespace brix::content
