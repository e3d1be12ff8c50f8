while @a = 1 and @b = 2 or @c = 3 print 1
create procedure p @c int varying output, @p int = 5 output, @v int varying = 1 output as return
create function f(@a int) returns int begin return @a end
set @v = (select max(a) from t where b = 1)
return (select a from t where b = 1)
fetch c into @a
fetch global c
fetch absolute 5 from global c into @a, @b, @c
set nocount on
lbl:
exec p
exec @rc = p -1, @x out
