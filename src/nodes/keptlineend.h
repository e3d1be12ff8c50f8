// The line end of a statement kept to the end of its line, through folded output. The
// Transact-SQL grammar keeps DBCC, BACKUP, SET options and the like as their words up to the
// end of their line, so output that joins lines must still end the line where such a
// statement ends: joined, the statement would take the words after it (END, ELSE, the next
// statement) when the output is read again.
#pragma once

namespace qs {

// The unit the printers of those statements write after their text while a folding run is
// active; 0 when none is. CompactLines ends the line at it and takes it out.
char16_t KeptLineEndMark() noexcept;

// Sets the mark for the life of the object; Mark 0 writes none. The caller picks a unit the
// text being printed does not hold.
class TKeptLineEndScope {
public:
  explicit TKeptLineEndScope(char16_t Mark) noexcept;
  ~TKeptLineEndScope();
  TKeptLineEndScope(const TKeptLineEndScope&) = delete;
  TKeptLineEndScope& operator=(const TKeptLineEndScope&) = delete;

private:
  char16_t saved_;
};

}  // namespace qs
