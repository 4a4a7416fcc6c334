/*
 * Turns the parsed statements into complete, numbered rows for each table. RowGatherer first
 * declares every row and template, so that "like" can point forwards as well as back, and only
 * then builds the rows: inherited fields, own fields, defaults, "$name", and last the rows that
 * commands spell out. GatherRows then numbers each table, by an index list where the schema has an
 * "index" rule and by the places in rows.index otherwise, and sorts it by those numbers.
 */
#include "content/data/row_sources.h"

#include <algorithm>
#include <set>

#include "content/core/words.h"
#include "content/data/bilingual_text.h"

namespace brix::content {
namespace {

using Fields = std::map<std::string, Field>;

Statement WithoutVerb(Statement statement) {
    statement.words.erase(statement.words.begin());
    return statement;
}

// Runs on the merged field, so a "$name" that came from a template or a default becomes the name
// of the row that took it. Quoted texts keep theirs as it stands.
void SubstituteName(Statement& statement, const std::string& name) {
    for (std::string& word : statement.words) {
        if (!word.starts_with('"')) word = ReplaceAll(word, "$name", name);
    }
    for (Statement& child : statement.children) SubstituteName(child, name);
}

// A script may have its only command on the column's own line.
Statement Normalised(const Column& column, Statement field) {
    // Words after the column's name are a command: "when rank 3" becomes "when" with the one child
    // "rank 3", and lines below the field go along with that child. A column's name alone already
    // has its commands as children.
    if (!column.HoldsCommands() || field.words.size() == 1) return field;
    return {field.where, {column.name}, {WithoutVerb(field)}};
}

Field DefaultField(const Column& column, const Location& where) {
    // An empty default after "=" still counts and gives a field without values. Without "=" there
    // is no default, and the row has to give the column.
    if (!column.defaultWords) Fail(where, "the column " + Quoted(column.name) + " needs a value");
    Statement field{where, {column.name}, {}};
    field.words.insert(field.words.end(), column.defaultWords->begin(), column.defaultWords->end());
    return {Normalised(column, field), true};
}

// The key=value words of a row's first line and the lines below it, as one statement for each column. Texts with no
// column before them belong to the table's last text column.
std::vector<Statement> FieldStatements(const Statement& row, const TableSchema& table) {
    std::vector<Statement> fields;
    Statement body{row.where, {"text"}, {}};
    for (const Column& column : table.columns) {
        if (column.kind == Column::Kind::Text) body.words = {column.name};
    }
    for (std::size_t at = 2; at < row.words.size(); ++at) {
        if (const auto assignment = ParseAssignment(row.words[at])) {
            // Commas part the values and empty pieces are dropped, so "flags=a,,b" gives the words
            // flags, a and b.
            fields.push_back({row.where, Split(assignment->value, ","), {}});
            std::erase(fields.back().words, "");
            fields.back().words.insert(fields.back().words.begin(), assignment->key);
        } else {
            body.children.push_back({row.where, {row.words[at]}, {}});
        }
    }
    // A lone "+" belongs to the texts, while "+column" is a field of its own.
    for (const Statement& line : row.children) {
        (line.Verb().starts_with('"') || line.Verb() == "+" ? body.children : fields).push_back(line);
    }
    // Left out without loose texts, since an empty statement would override an inherited or
    // default text. A row that has loose texts and also names that text column gives it twice,
    // which Resolve refuses.
    if (!body.children.empty()) fields.push_back(body);
    return fields;
}

class RowGatherer {
public:
    explicit RowGatherer(const Schema& schema) : schema_(schema) {}

    // Works once for each gatherer, because the result is moved out at the end.
    RowSources Gather(const std::vector<Statement>& statements) {
        std::vector<Statement> rows;
        for (const Statement& statement : statements) {
            const bool isTemplate = statement.Verb() == "template";
            WordAt(statement, isTemplate ? 2 : 1, "a table and a name");
            const Statement row = isTemplate ? WithoutVerb(statement) : statement;
            Declare(row);
            if (!isTemplate) rows.push_back(row);
        }
        // Gives a table without rows an empty list, so that it still appears in the result.
        for (const auto& [name, table] : schema_.tables) sources_[name];
        for (const Statement& row : rows) AddRow(row);
        return std::move(sources_);
    }

private:
    // Rows and templates of one table share their names, while two tables may use the same name.
    void Declare(const Statement& row) {
        const std::string& name = row.words[1];
        if (!schema_.tables.contains(row.Verb())) Fail(row.where, "unknown table " + Quoted(row.Verb()));
        if (!IsName(name) || ParseInteger(name) || name == "none") Fail(row.where, Quoted(name) + " cannot name a row");
        const auto [other, isNew] = declared_.emplace(std::pair(row.Verb(), name), row);
        if (!isNew) Fail(row.where, Quoted(name) + " is already defined at " + other->second.where.ToString());
    }

    void AddRow(const Statement& statement) {
        const TableSchema& table = schema_.tables.at(statement.Verb());
        RowSource row{statement.where, statement.words[1], "", 0, Resolve(statement, {})};
        // Resolve leaves "as" out of the fields, so a place comes from the row's own statement and
        // is not inherited through "like".
        for (const Statement& field : FieldStatements(statement, table)) {
            if (field.Verb() == "as") row.place = WordAt(field, 1, "a name from rows.index");
        }
        for (const Column& column : table.columns) {
            if (!column.IsAuthored()) continue;
            if (!row.fields.contains(column.name)) row.fields[column.name] = DefaultField(column, row.where);
            Statement& field = row.fields[column.name].statement;
            // Has to come before the extraction below: a "$name" inside a spelled-out row then
            // means the row around it, not "@1".
            SubstituteName(field, row.name);
            if (column.HoldsCommands()) {
                for (Statement& command : field.children) ExtractInlineRow(command);
            }
        }
        // Stored last, so the rows that its commands spell out stand before it in the order that
        // NumberInOrder follows.
        sources_[table.name].push_back(std::move(row));
    }

    // The fields that a row or template gives, its own over those that it takes with "like".
    Fields Resolve(const Statement& row, std::set<std::string> heirs) const {
        // The names met so far on the path of "like" catch a ring such as a like b like a. Names
        // suffice, because a model is looked up in the heir's own table.
        if (!heirs.insert(row.words[1]).second) Fail(row.where, Quoted(row.words[1]) + " is like itself");
        const TableSchema& table = schema_.tables.at(row.Verb());
        const std::vector<Statement> own = FieldStatements(row, table);
        Fields fields;
        if (const auto like = std::ranges::find(own, "like", &Statement::Verb); like != own.end()) {
            const auto model = declared_.find({table.name, WordAt(*like, 1, "a row or template")});
            if (model == declared_.end()) Fail(like->where, "unknown " + table.name + " " + Quoted(like->words[1]));
            fields = Resolve(model->second, heirs);
        }
        std::set<std::string> given;
        for (const Statement& field : own) {
            // "column" and "+column" count as different here, so a row may set a column and then
            // add to it, in the order written.
            if (!given.insert(field.Verb()).second) Fail(field.where, Quoted(field.Verb()) + " is given twice");
            if (field.Verb() != "like" && field.Verb() != "as") SetField(fields, field, table);
        }
        return fields;
    }

    // "+column" adds to what the row would otherwise have.
    static void SetField(Fields& fields, Statement field, const TableSchema& table) {
        const bool adds = field.Verb().starts_with('+');
        const Column* column = table.FindColumn(field.Verb().substr(adds ? 1 : 0));
        if (!column) Fail(field.where, "the table " + table.name + " has no column " + Quoted(field.Verb()));
        field = Normalised(*column, field);
        if (adds) {
            // What was there goes first: over an inherited "a 1 2", "+a 3" gives "a 1 2 3". With
            // nothing inherited it extends the default, so the column must have one.
            const Statement before =
                (fields.contains(column->name) ? fields[column->name] : DefaultField(*column, field.where)).statement;
            field.words.insert(field.words.begin() + 1, before.words.begin() + 1, before.words.end());
            field.children.insert(field.children.begin(), before.children.begin(), before.children.end());
        }
        field.words.front() = column->name;
        fields[column->name] = {field};
    }

    // A command that cites a talk, news or message may spell it out instead, which makes a nameless row of it.
    void ExtractInlineRow(Statement& command) {
        const EnumCase* opcode = schema_.FindCase("command", command.Verb());
        const bool spellsOut = std::ranges::any_of(WordsOf(command), &Word::IsQuoted);
        if (!spellsOut || !opcode || opcode->arguments.size() != 1 || !schema_.tables.contains(opcode->arguments[0])) {
            return;
        }
        // If command x takes one argument, of table t, then x "Hi" adds the row t @1 "Hi" and
        // becomes x @1. One count serves all tables, and AddRow comes back here for commands
        // inside the new row.
        const std::string name = "@" + std::to_string(++inlineRows_);
        Statement row = command;
        row.words.front() = opcode->arguments[0];
        row.words.insert(row.words.begin() + 1, name);
        AddRow(row);
        command = {command.where, {command.Verb(), name}, {}};
    }

    const Schema& schema_;
    std::map<std::pair<std::string, std::string>, Statement> declared_;
    RowSources sources_;
    int inlineRows_ = 0;
};

// Rows that the index lists have its numbers, and the others follow its last.
void NumberByIndex(std::vector<RowSource>& rows, const IndexList& list) {
    // With a last entry of 7, unlisted rows get 8, 9 and so on. This relies on the last entry
    // having the highest number, or a new row could take a listed one.
    int next = list.Entries().empty() ? 0 : list.Entries().back().number + 1;
    for (RowSource& row : rows) {
        const IndexEntry* entry = list.Find(row.name);
        row.number = entry ? entry->number : next++;
    }
}

// Rows that ask for a place have it, and the others fill the rest in the order of the sources.
void NumberInOrder(std::vector<RowSource>& rows, const TableSchema& table, const IndexList& places) {
    std::set<int> taken;
    if (const Statement* skip = table.FindRule("skip")) taken.insert(Range::Parse(skip->words[1], skip->where).least);
    for (RowSource& row : rows) {
        if (row.place.empty()) continue;
        row.number = places.NumberOf(row.place, row.where);
        if (!taken.insert(row.number).second) Fail(row.where, "another row is already " + Quoted(row.place));
    }
    int next = 0;
    // Places are claimed before this pass, so the rest flow around them: for rows a, b, c where b
    // asks for 0, a gets 1 and c gets 2. If 1 is skipped, they get 2 and 3.
    for (RowSource& row : rows) {
        while (taken.contains(next)) ++next;
        if (row.place.empty()) row.number = next++;
    }
    for (const IndexEntry& place : places.Entries()) {
        // With 5 rows, a place numbered 5 or more is refused, even if no row asks for it. An empty
        // table is let off.
        if (!rows.empty() && place.number >= std::ssize(rows)) {
            Fail(place.where, "the table " + table.name + " has only " + std::to_string(rows.size()) + " rows");
        }
    }
}

}  // namespace

RowSources GatherRows(const std::vector<Statement>& statements, const Schema& schema, const Index& index) {
    RowSources sources = RowGatherer(schema).Gather(statements);
    for (auto& [name, rows] : sources) {
        const TableSchema& table = schema.tables.at(name);
        if (const Statement* rule = table.FindRule("index")) {
            NumberByIndex(rows, IndexListOf(index, rule->words[1]));
        } else {
            NumberInOrder(rows, table, index.List("rows", name));
        }
        // Sorting has to follow the numbering, which reads the rows in source order.
        std::ranges::sort(rows, {}, &RowSource::number);
    }
    return sources;
}

const IndexList& IndexListOf(const Index& index, const std::string& type) {
    // A type without a slash is both parts, so "x" means the list x of x.
    const std::vector<std::string> path = Split(type, "/");
    return index.List(path.front(), path.back());
}

}  // namespace brix::content
