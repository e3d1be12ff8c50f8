// Generated SQL for the benchmarks: realistic scripts of each dialect, and statements of one
// growing shape (a long IN list, a long AND chain, many comments, long token texts) for the
// scaling checks.
#pragma once

#include <cstddef>
#include <string>

namespace qs::benchgen {

enum class Dialect { Mssql, Oracle, MySQL, Msaccess, Generic };

const char* DialectName(Dialect D);

// A script of about Units UTF-16 code units: queries with joins, grouping, subqueries and
// CASE, INSERT, UPDATE, DELETE and CREATE TABLE, comments and blank lines; MSSQL adds
// Transact-SQL batches, Oracle adds PL/SQL blocks ended by "/" and SQL*Plus commands.
// The same Seed gives the same text.
std::u16string Script(Dialect D, size_t Units, unsigned Seed = 1);

// The same without Transact-SQL batches, PL/SQL blocks and SQL*Plus commands: statements
// that one SQL grammar parses as a list.
std::u16string SqlScript(Dialect D, size_t Units, unsigned Seed = 1);

// A script of about Units UTF-16 code units as schema files and migrations hold it: short
// statements one after another. Each migration opens with comments, creates one or two tables
// (column constraints; primary key, foreign key, unique and check table constraints), their
// indexes, adds a column and a constraint to an earlier table, inserts a few seed rows one
// statement each, and runs a short SELECT, UPDATE and DELETE; in each dialect's own forms
// (Transact-SQL batches end with GO, Oracle scripts have SQL*Plus PROMPT lines and COMMIT).
// MS Access has no ALTER TABLE, DEFAULT or CHECK here: its DDL gets tables and indexes only.
// Lines end with LF. The same Seed gives the same text.
std::u16string SchemaScript(Dialect D, size_t Units, unsigned Seed = 1);

// Number of statements Script, SqlScript or SchemaScript put into its last result (a SQL*Plus
// command or a GO counts as one).
size_t LastScriptStatements();

// One SELECT whose WHERE holds an IN list of N numbers.
std::u16string LongInList(int N);
// One SELECT whose WHERE is N comparisons joined by AND.
std::u16string LongAndChain(int N);
// N small statements, each preceded by a block comment and followed by a line comment.
std::u16string ManyComments(int N);
// One SELECT of a few columns whose string literal, quoted name and comment are each about
// N code units long.
std::u16string LongTokens(int N);
// An Oracle PL/SQL block of N assignments and calls inside BEGIN ... END, ended by "/".
std::u16string PlsqlBlock(int N);

}  // namespace qs::benchgen
