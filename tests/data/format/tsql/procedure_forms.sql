create proc p as print 1
create procedure q;2 (@a int) with recompile, encryption for replication as return
alter procedure r() as return
create procedure s @c varchar(9) = 'a' output, @p int = -5 as select 1
create procedure t @MixedCase /* id */ int as return
