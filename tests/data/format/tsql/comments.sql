print 1 -- after print
set nocount on -- why
drop table t /* gone */
exec p @a = 1, @b = 2 /* last */
declare @x int -- counter
, @y int
if @x = 1 -- test
  begin /* b */ print 2 end /* e */ else print 3
create procedure q @p /* id */ int, @q -- line
  int as return
