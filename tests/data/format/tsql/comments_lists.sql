declare @a int /* a */, @b int -- b
, @c int
create procedure p @a int /* a */, @b int -- b
, @c int as return
create function f(@a int -- a
, @b int) returns @t table (x int -- x
, y int /* y */) as begin return end
